// What a wall that is made, changed or deleted makes stale. Walls of the storey the sheets show are
// recomputed with their storey; a deleted one there only asks for the whole building anew.
#include "geometry/Ebene.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/HRBTeilung.h"
#include "model/computation/PfettenAuflager.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/driver/Abarbeitung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/object/WandAbhaengige.h"
#include "model/corners/EckeWandWand.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/layers/Schichten.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Gaupe.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/Pfette.h"
#include "model/positions/Schwelle.h"
#include "model/services/LoeschDienste.h"
#include "model/walls/FachwerkLage.h"
#include "model/walls/WandPlatten.h"

#include <algorithm>
#include <cmath>

namespace
{
// A purlin touches a wall it runs along, within its height band and near its plane.
constexpr double kParallelGrad = 3.0;
// Serves twice: as slack below and above the wall's height band, and as the limit, itself
// excluded, for the distance from the wall's plane.
constexpr double kBeruehrAbstand = 0.35;
// The purlin kind of a purlin resting on a wall.
constexpr int kWandPfette = 2;

// A wall whose first layer is solid or of log planks carries no timber frame: what the frame
// needs is deleted or left to the user.
BOOL HatMassiveErsteSchicht(CWand& wand)
{
    // A wall without layers, or without a layer 0, counts as not solid, so its frame is still
    // recomputed.
    const CSchichten* pSchichten = wand.GetSchichten();
    if (!pSchichten || !pSchichten->HatSchicht(0))
        return FALSE;
    const CSchicht* pErste = pSchichten->GetAt(0);
    return pErste && (pErste->IsMassivschicht() || pErste->IsBlockbohlenschicht());
}

// These are the same two relations under which CWandAbhaengige files positions. A further relation
// has to be added in both places, or the marking never gets the position as a candidate.
BOOL LiegtAufWand(const CBasePosition& position, const CWand& wand)
{
    const CTraegerFlaeche* pFlaeche = position.GetTraegerFlaeche();
    return position.GetWand() == &wand || (pFlaeche && pFlaeche->GetWand() == &wand);
}

} // namespace

// Sorts a wall event by storey and reason. Ordinary walls of the current storey stop early, while
// dormer walls go on to the switch whatever their storey. An inactive computation or a wall
// without a house ground ignores the event.
void CGesamtBerechnung::WandGeaendert(CWand& wand, int nGrund)
{
    if (!IsAktiv())
        return;
    const CHausGrund* pHausGrund = wand.GetHausGrund();
    if (!pHausGrund)
        return;
    const BOOL bGaupe = dynamic_cast<const CGaupe*>(pHausGrund) != nullptr;
    const BOOL bAktuell = pHausGrund->GetGeschoss() == CBerechnungsPhasen::Get().GetAktuellesGeschoss();
    // This has to stand before the return below, or deleting an ordinary wall of the current
    // storey would leave no trace.
    if (bAktuell && nGrund == kGrundGeloescht)
        m_dwFlags |= kDachGeometrie;
    if (bAktuell && !bGaupe)
        return;
    switch (nGrund)
    {
    case kGrundErzeugt:
        ErzeugePfostenTeilung(wand);
        break;
    case kGrundGeaendert:
        // While a collecting list is set, the wall is just noted there and nothing is marked yet.
        // Otherwise it goes in as a list of one, at the cost of a store walk for this single wall.
        if (m_pGemeldeteWaende)
            m_pGemeldeteWaende->Add(&wand);
        else
        {
            CRefObjectArray<CWand> waende;
            waende.Add(&wand);
            MarkiereWandAbhaengige(waende);
        }
        break;
    case kGrundGeloescht:
        WandEntfernt(wand);
        break;
    default:
        break;
    }
}

// One index serves the whole list, so 20 walls cost one walk of the positions instead of 20. It is
// not refreshed between walls: a sill deleted for an earlier wall is still filed for a later one,
// but its pointer has emptied and Positionen leaves it out.
void CGesamtBerechnung::MarkiereWandAbhaengige(const CRefObjectArray<CWand>& waende)
{
    const CWandAbhaengige abhaengige;
    for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
        if (CWand* pWand = waende.GetAt(i))
            MarkiereWandAbhaengige(*pWand, abhaengige);
}

void CGesamtBerechnung::MarkiereWandAbhaengige(CWand& wand, const CWandAbhaengige& abhaengige)
{
    const BOOL bMassiv = HatMassiveErsteSchicht(wand);
    // The cast also yields null for a wall without a division, so such walls and those with
    // another type of division skip this step.
    if (auto* pHRB = dynamic_cast<CHRBTeilung*>(wand.GetPfostenTeilung()))
    {
        if (bMassiv)
            pHRB->SetzeManuell();
        else
            MarkiereWandTeilung(wand, FALSE);
    }
    // The supports are fetched once and used twice: to find further candidates, and below to tell
    // whether a purlin really rests on this wall.
    const std::vector<CPfettenAuflager*> auflager = abhaengige.Auflager(wand);
    for (const CPtr<CBasePosition>& pPosition : abhaengige.Positionen(wand, auflager))
    {
        // Deleting one sill in this loop may take later candidates along, so each is checked again
        // just before use.
        if (!IstNochDa(pPosition))
            continue;
        const CHolzMuster* pMuster = pPosition->GetMuster();
        // Two groups end up here: division positions, even when they lie on the wall, and
        // positions that came in through a support but lie elsewhere. None of them reaches the
        // sill handling below.
        if (dynamic_cast<const CTeilungsPosition*>(static_cast<CBasePosition*>(pPosition)) ||
            !LiegtAufWand(*pPosition, wand))
        {
            // Elsewhere only a wall purlin resting on this wall follows it.
            const auto* pPfette = dynamic_cast<const CPfette*>(pMuster);
            // A purlin of another kind is passed over even when a support here carries it. The
            // supports are searched last, once pattern and kind fit.
            if (pPfette && pPfette->GetLageArt() == kWandPfette &&
                std::any_of(auflager.begin(), auflager.end(),
                            [&](const CPfettenAuflager* pAuflager)
                            { return pAuflager->TraegtPosition(pPosition); }))
                SetGeaendert(pPosition, 1);
            continue;
        }
        const BOOL bSchwelle =
            dynamic_cast<const CSchwelle*>(pMuster) || dynamic_cast<const CKantenSchwelle*>(pMuster);
        // A solid first layer needs no sill, so the sill goes; on a framed wall the same sill is
        // just marked as changed, like every other position that gets this far.
        if (bSchwelle && bMassiv)
            CLoeschDienste::Get().LoeschePosition(pPosition);
        else
            SetGeaendert(pPosition, 1);
    }
}

// Removes what hangs on a wall outside the current storey. The steps that use SammleImSpeicher
// gather their objects before deleting any, so no deletion disturbs a running search, and
// IstNochDa skips objects that an earlier deletion took along.
void CGesamtBerechnung::WandEntfernt(CWand& wand)
{
    const CHausGrund* pHausGrund = wand.GetHausGrund();
    if (pHausGrund && pHausGrund->GetGeschoss() == CBerechnungsPhasen::Get().GetAktuellesGeschoss())
    {
        m_dwFlags |= kDachGeometrie;
        return;
    }
    // Holds a reference to the wall to the end, since the deletions below may release others while
    // the wall is still being compared and asked.
    const CRefPointer<CWand> pHalten(&wand);
    // A corner that can name another wall opposite this one has this wall as one of its partners.
    for (const CPtr<CEckeWandWand>& pEcke : SammleImSpeicher<CEckeWandWand>(
             FALSE, [&](const CEckeWandWand& ecke) { return ecke.GetAndereWand(&wand) != nullptr; }))
        if (IstNochDa(pEcke))
            pEcke->RemoveFromDataBase();
    for (const CPtr<CWandPlatten>& pPlatten : SammleImSpeicher<CWandPlatten>(
             TRUE, [&](const CWandPlatten& platten) { return platten.GetWand() == &wand; }))
        if (IstNochDa(pPlatten))
            pPlatten->RemoveFromDataBase();
    // The local reference keeps the division alive once the wall lets go of it; the wall is
    // detached first so that it no longer points to a division being deleted.
    if (const CRefPointer<CPfostenTeilung> pTeilung(wand.GetPfostenTeilung()); pTeilung)
    {
        wand.SetPfostenTeilung(nullptr);
        CLoeschDienste::Get().LoescheTeilung(pTeilung);
    }
    for (const CPtr<CFachwerkLage>& pLage :
         SammleImSpeicher<CFachwerkLage>(FALSE,
                                         [&](const CFachwerkLage& lage)
                                         {
                                             const CTraegerFlaeche* pFlaeche = lage.GetTraegerFlaeche();
                                             return pFlaeche && pFlaeche->GetWand() == &wand;
                                         }))
        if (IstNochDa(pLage))
            CLoeschDienste::Get().LoescheFachwerkLage(pLage);
    for (CPfettenAuflager* pAuflager : CPfettenAuflager::FindeAuflagerAnWand(wand))
        CPfettenAuflager::LoescheAuflager(*pAuflager);
    // Searched after the division and the supports are gone, so positions deleted with them no
    // longer turn up. The test is LiegtAufWand alone: a purlin that merely rested on the wall is
    // not picked here.
    for (const CPtr<CBasePosition>& pPosition : SammleImSpeicher<CBasePosition>(
             FALSE, [&](const CBasePosition& position) { return LiegtAufWand(position, wand); }))
        if (IstNochDa(pPosition))
            CLoeschDienste::Get().LoeschePosition(pPosition);
    for (const CPtr<CAuswechslung>& pOeffnung : SammleImSpeicher<CAuswechslung>(
             FALSE, [&](const CAuswechslung& oeffnung) { return oeffnung.GetWand() == &wand; }))
        if (IstNochDa(pOeffnung))
            CLoeschDienste::Get().LoescheAuswechslung(pOeffnung);
}

// Appends to the list without emptying it. A member without a body, or a missing building project,
// adds nothing.
void CGesamtBerechnung::SammleBeruehrteWaende(const CHolz& holz, CRefObjectArray<CWand>& waende)
{
    const CBauvorhaben* pBauvorhaben = GetBauvorhaben();
    if (!holz.GetKoerper() || !pBauvorhaben)
        return;
    CPunkt richtung;
    holz.GetRichtungX(richtung);
    CPunkt a;
    CPunkt b;
    holz.HuellKoerper(a, b);
    // The two box corners come in no assumed order of height, so lower and upper end are taken by
    // comparison.
    const double dUnten = std::min(a.z, b.z);
    const double dOben = std::max(a.z, b.z);
    const CGeschoss* pAktuell = CBerechnungsPhasen::Get().GetAktuellesGeschoss();
    CRefObjectArray<CWand> alle(1);
    pBauvorhaben->GetAlleWaende(alle, FALSE, FALSE);
    // Runs from the last wall to the first, so the walls are appended in reverse of the project's
    // order.
    for (int i = alle.GetUpperBound(); i >= alle.m_nBase; --i)
    {
        CWand* pWand = alle.GetAt(i);
        const CHausGrund* pHausGrund = pWand ? pWand->GetHausGrund() : nullptr;
        const CWandhoehe* pHoehe = pWand ? pWand->GetWandhoehe() : nullptr;
        // Walls of the current storey are left out because they are recomputed with it; walls
        // lacking a house ground or a height cannot be judged.
        if (!pHausGrund || !pHoehe || pHausGrund->GetGeschoss() == pAktuell)
            continue;
        const CPunkt wandRichtung = pWand->GetRichtung();
        if (!wandRichtung.IsParallelWinkel(richtung, kParallelGrad))
            continue;
        // A wall from 0 to 2.5 gets the band -0.35 to 2.85: a member whose underside is at 2.8
        // passes, one at 2.9 does not, and one exactly on the limit still does.
        const double dWandUnten = pHoehe->GetUntereHoehe() - kBeruehrAbstand;
        const double dWandOben = pHoehe->GetUntereHoehe() + pHoehe->GetWandhoehe() + kBeruehrAbstand;
        if (dOben < dWandUnten || dUnten > dWandOben)
            continue;
        // The plane stands upright through the wall's point A, spanned by the wall's direction and
        // the vertical. One box corner near it is enough, on either side, as the absolute distance
        // counts.
        const CEbene ebene(pWand->GetA(), wandRichtung, CPunkt(0, 0, 1));
        if (std::fabs(ebene.Abstand(a)) < kBeruehrAbstand || std::fabs(ebene.Abstand(b)) < kBeruehrAbstand)
            waende.Add(pWand);
    }
}
