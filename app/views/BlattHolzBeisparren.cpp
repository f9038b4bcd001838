// The roof-timber sheet's shim rafters: "Insert shim" picks the lower and the upper bounding edge
// on the top view and shifts the shim rafter to its place between them (WZBeisparren.h); the edges
// are those of the selected rafter plane, which is picked first when none is selected. A shim
// rafter whose dialog ends without it staying is deleted here, when the dialog posts it.
#include "app/views/BlattHolz.h"

#include "app/views/WZBeisparren.h"
#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/BeisparrenTeilungsPosition.h"
#include "model/computation/Teilung.h"
#include "model/services/LoeschDienste.h"
#include "sheets/BefehlsFehler.h"
#include "sprache/common/ids/BeisparrenIds.h"
#include "sprache/common/ids/KaminIds.h"

#include <vector>

void CBlattHolz::OnBeisparrenEinfuegen()
{
    try
    {
        KillAlleWerkzeuge();
        VerwirfNeueZangenTeilung();
        VerwirfNeuePosition();
        if (CTeilung::FindeTeilung(dynamic_cast<CTraegerFlaeche*>(GetAuswahlHolz(0))))
            StarteBeisparrenKantenwahl();
        else
        {
            SetAuswahl({}, {});
            StarteDachflaechenWahl(ID_BEISPARREN_EINFUEGEN, 1, {ID_SEL_DACHFLAECHE}, SparrenFlaechen());
        }
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattHolz::OnBeisparrenEinfuegen");
    }
}

void CBlattHolz::StarteBeisparrenKantenwahl()
{
    m_pAktuelleTeilung = CTeilung::FindeTeilung(dynamic_cast<CTraegerFlaeche*>(GetAuswahlHolz(0)));
    m_bEingabeBeendet =
        !CWZ_Beisparren_Kantenwahl::Starte(ID_BEISPARREN_UNTERE_KANTE, this, GetBereich(0), nullptr, FALSE);
}

BOOL CBlattHolz::BeisparrenWahlBeendet(const CWZBase& tool)
{
    if (tool.GetToolID() != ID_BEISPARREN_EINFUEGEN)
        return FALSE;
    UebernimmAuswahl(tool);
    if (GetAuswahlHolz(0))
        StarteBeisparrenKantenwahl();
    return TRUE;
}

void CBlattHolz::OnBeisparrenVerwerfen()
{
    std::vector<CRefPointer<CBeisparrenTeilungsPosition>> ungueltige;
    CTypIter<CBeisparrenTeilungsPosition> iter;
    while (CBeisparrenTeilungsPosition* pPosition = iter.GetNext())
        if (const CBeisparren* pMuster = pPosition->GetBeisparren();
            !pMuster || !pMuster->IstQuerschnittGueltig())
            ungueltige.emplace_back(pPosition);
    for (const CRefPointer<CBeisparrenTeilungsPosition>& pPosition : ungueltige)
    {
        // The shim rafter's pattern is its own: it goes with it.
        const CRefPointer<CBeisparren> pMuster(pPosition->GetBeisparren());
        CLoeschDienste::Get().LoeschePosition(pPosition);
        if (pMuster && pMuster->IsInDataBase())
            pMuster->RemoveFromDataBase();
    }
    Aktualisieren();
}
