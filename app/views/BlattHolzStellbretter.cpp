// The roof-timber sheet's stillage boards (submenu "Rafters > Stillage Board"): boards along the
// wall edges of all roof planes (all selected at the start) or of the picked ones, whose first new
// board's dialog opens; the picked planes' boards deleted, single boards left; a single board
// between two rafters (WZStellbrett.h); single boards picked for their deletion.
#include "app/views/BlattHolz.h"

#include "app/views/WZStellbrett.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/members/Holz.h"
#include "model/roofmembers/Stellbrett.h"
#include "model/services/LoeschDienste.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/tools/WZAuswahl.h"
#include "sprache/common/ids/StellbrettIds.h"

#include <vector>

namespace
{
// The plane picks, each keyed by its command.
bool IstFlaechenWahl(UINT nToolId)
{
    return nToolId == ID_STELLBRETT_ALLE_PROFILE || nToolId == ID_STELLBRETT_GEWAEHLTE_PROFILE ||
           nToolId == ID_STELLBRETT_PROFILE_LOESCHEN;
}
} // namespace

bool CBlattHolz::IstStellbrettWahl(UINT nToolId)
{
    return IstFlaechenWahl(nToolId) || nToolId == ID_STELLBRETT_LOESCHWAHL;
}

BOOL CBlattHolz::OnStellbrettBefehl(UINT nBefehl)
{
    if (!DarfBefehlStarten())
        return TRUE;
    try
    {
        BeendeEingabe();
        switch (nBefehl)
        {
        case ID_STELLBRETT_ALLE_PROFILE:
            StarteDachflaechenWahl(nBefehl, 0, {}, StellbrettDachflaechen(),
                                   CWZGOAuswahlBase::kAlleBeimStart);
            break;
        case ID_STELLBRETT_GEWAEHLTE_PROFILE:
        case ID_STELLBRETT_PROFILE_LOESCHEN:
            StarteDachflaechenWahl(nBefehl, 0, {}, StellbrettDachflaechen());
            break;
        case ID_STELLBRETT_KANTEN:
            m_bEingabeBeendet = !CWZ_Stellbrett_KantenWahl::Starte(this, GetBereich(0));
            break;
        case ID_STELLBRETT_KANTEN_LOESCHEN:
            StarteHolzWahl(
                ID_STELLBRETT_LOESCHWAHL,
                [](const CHolz& holz)
                { return holz.GetPosition() && holz.GetPosition()->GetNameID() == IDS_KIND_SETTING_BOARD; },
                0, {ID_STELLBRETT_LOESCHWAHL}, CWZGOAuswahlBase::kKeinEinzelStart);
            break;
        default:
            break;
        }
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattHolz::OnStellbrettBefehl");
    }
    return TRUE;
}

void CBlattHolz::StellbrettKetteBeendet()
{
    m_bEingabeBeendet = TRUE;
    EntferneSelektionen();
}

BOOL CBlattHolz::StellbrettWahlBeendet(const CWZBase& tool)
{
    const UINT nToolId = tool.GetToolID();
    if (!IstStellbrettWahl(nToolId))
        return FALSE;
    try
    {
        if (IstFlaechenWahl(nToolId))
        {
            UebernimmAuswahl(tool);
            std::vector<CTraegerFlaeche*> flaechen;
            for (int i = 0; CRefObject* pGewaehlt = GetAuswahlHolz(i); ++i)
                if (auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(pGewaehlt))
                    flaechen.push_back(pFlaeche);
            if (nToolId == ID_STELLBRETT_PROFILE_LOESCHEN)
                LoescheStellbretter(flaechen);
            else
                ErzeugeStellbretter(flaechen, &CStellbrettFlaechenPosition::DialogBestaetigt);
            RemoveSelektion(nToolId);
            SetAuswahl({}, {});
        }
        else
        {
            // One piece's position holds every piece of its board.
            std::vector<CRefPointer<CBasePosition>> positionen;
            for (CHolz* pHolz : GewaehlteHoelzer(tool))
                if (CBasePosition* pPosition = pHolz ? pHolz->GetPosition() : nullptr)
                    positionen.emplace_back(pPosition);
            for (const CRefPointer<CBasePosition>& pPosition : positionen)
                if (pPosition->IsInDataBase())
                    CLoeschDienste::Get().LoeschePosition(pPosition);
        }
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CWZ_Stellbrett_HolzWahl::TCB_OnEnd  ");
    }
    m_bEingabeBeendet = TRUE;
    Aktualisieren();
    return TRUE;
}
