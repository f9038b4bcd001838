// The roof-timber sheet's shim rafters: "Insert shim" picks the lower and the upper bounding edge
// on the top view and shifts the shim rafter to its place between them (WZBeisparren.h); the edges
// are those of the selected rafter plane, which is picked first when none is selected. A shim
// rafter whose dialog ends without it staying is deleted here, when the dialog posts it. The ridge
// purlin of a shed dormer is picked on its line (WZFirstpfetteSchleppgaupe.h) and deleted here as
// the shim rafter when its dialog ends without it.
#include "app/views/BlattHolz.h"

#include "app/views/WZBeisparren.h"
#include "app/views/WZFirstpfetteSchleppgaupe.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/BeisparrenTeilungsPosition.h"
#include "model/computation/Teilung.h"
#include "model/positions/OhneQuerschnittLoeschen.h"
#include "model/roofmembers/FirstpfetteSchleppgaupe.h"
#include "sheets/BefehlsFehler.h"
#include "sprache/common/ids/BeisparrenIds.h"
#include "sprache/common/ids/KaminIds.h"
#include "sprache/common/ids/KantenPfetteIds.h"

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

// The shim rafters and shed-dormer ridge purlins whose dialog left them without a cross-section.
void CBlattHolz::OnBeisparrenVerwerfen()
{
    LoescheOhneQuerschnitt<CBeisparrenTeilungsPosition>();
    LoescheOhneQuerschnitt<CFirstpfetteSchleppgaupePosition>();
    Aktualisieren();
}

void CBlattHolz::OnFirstpfetteSchleppgaupe()
{
    try
    {
        KillAlleWerkzeuge();
        SetAuswahl({}, {});
        m_bEingabeBeendet =
            !CWZ_FirstpfetteSchleppgaupe_KantenWahl::Starte(ID_FIRSTPFETTE_SCHLEPPGAUPE, this, GetBereich(0));
    }
    catch (...)
    {
        MeldeBefehlsFehler("CBlattHolz::OnFirstpfetteSchleppgaupe");
    }
}
