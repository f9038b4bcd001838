// The roof-timber sheet's rafter tables: the table of all rafters, of the fixed rafters and of the
// single rafters of one roof plane.
#include "app/views/BlattHolz.h"
#include "app/views/SparrenTabelle.h"
#include "model/carriers/TraegerFlaeche.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/tools/WZAuswahl.h"
#include "sprache/common/ids/CommandIds.h"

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
            CWZSparrenTabelleHolzWahl::Oeffne(nBefehl, *this, *pFlaeche);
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
