// The roof-timber sheet's rafter tables: the table of all rafters, of the fixed rafters and of the
// single rafters of one roof plane.
#include "app/views/BlattHolz.h"
#include "app/views/SparrenTabelle.h"
#include "model/carriers/TraegerFlaeche.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/tools/WZAuswahl.h"
#include "sprache/common/ids/CommandIds.h"

#include <utility>

bool CBlattHolz::IstTabellenBefehl(UINT nBefehl)
{
    return nBefehl == ID_SPARREN_TABELLE || nBefehl == ID_FESTSPARREN_TABELLE ||
           nBefehl == ID_EINZELSPARREN_TABELLE;
}

BOOL CBlattHolz::OnSparrenTabelle(UINT nBefehl)
{
    if (!DarfBefehlStarten())
        return TRUE;
    try
    {
        CTraegerFlaeche* pFlaeche = dynamic_cast<CTraegerFlaeche*>(GetAuswahlHolz(0));
        BeendeEingabe();
        if (pFlaeche)
        {
            m_bEingabeBeendet = TRUE;
            std::erase_if(m_Tabellen, [](HWND hTabelle) { return !IsWindow(hTabelle); });
            if (HWND hTabelle = CWZSparrenTabelleHolzWahl::Oeffne(nBefehl, *this, *pFlaeche))
                m_Tabellen.push_back(hTabelle);
        }
        else
            StarteDachflaechenWahl(nBefehl, 1);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattHolz::OnSparrenTabelle");
    }
    return TRUE;
}

BOOL CBlattHolz::TabellenWahlBeendet(const CWZBase& tool)
{
    if (!IstTabellenBefehl(tool.GetToolID()))
        return FALSE;
    UebernimmAuswahl(tool);
    // The pick ends the running input first: the table opens once it has gone.
    PostMessage(WM_COMMAND, tool.GetToolID());
    return TRUE;
}

void CBlattHolz::SchliesseTabellen()
{
    // A table the user closed has left the windows: its handle names none.
    for (HWND hTabelle : std::exchange(m_Tabellen, {}))
        if (CWnd* pTabelle = CWnd::FromHandle(hTabelle))
            pTabelle->DestroyWindow();
}

CSparrenTabelle* CBlattHolz::GetOffeneTabelle(UINT nBefehl) const
{
    for (auto it = m_Tabellen.rbegin(); it != m_Tabellen.rend(); ++it)
        if (auto* pTabelle = dynamic_cast<CSparrenTabelle*>(CWnd::FromHandle(*it));
            pTabelle && pTabelle->GetTabelle().GetTabNr() == static_cast<int>(nBefehl))
            return pTabelle;
    return nullptr;
}
