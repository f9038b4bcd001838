// What a changed, new or deleted member, division, position or layer makes stale: the handlers only
// mark (or reset mode bytes); none computes members. The next run recomputes what they marked.
#include "core/FeldPtr.h"
#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/BalkenTeilung.h"
#include "model/computation/HRBTeilung.h"
#include "model/computation/PfettenAuflager.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenTeilung.h"
#include "model/computation/driver/Abarbeitung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/KehlBohle.h"
#include "model/roofmembers/GratSparren.h"
#include "model/settings/SettingFunctions.h"
#include "model/walls/Gefach.h"
#include "model/walls/WandPlatten.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <typeinfo>

namespace
{
// The planes a member of the position touches: its position's plane and the two beside it.
std::array<CTraegerFlaeche*, 3> BeruehrteFlaechen(const CBasePosition& position)
{
    // The array has three fixed slots, the position's own plane first. Each may be null, so
    // callers have to test before they use one.
    std::array<CTraegerFlaeche*, 3> flaechen{position.GetTraegerFlaeche(), nullptr, nullptr};
    position.GetTraegerFlaechen(flaechen[1], flaechen[2]);
    return flaechen;
}

// Whether the tie division has a tie-beam trimmer in its plane.
BOOL HatZangenWechsel(const CZangenTeilung& teilung)
{
    CTypIter<CZangenWechsel> iter(TRUE);
    // Stops at the first match. The trimmer counts only if its plane names exactly this division,
    // compared by address.
    for (const CZangenWechsel* pWechsel = iter.GetNext(); pWechsel; pWechsel = iter.GetNext())
        if (const CTraegerFlaeche* pFlaeche = pWechsel->GetTraegerFlaeche();
            pFlaeche && pFlaeche->GetZangenTeilung() == &teilung)
            return TRUE;
    return FALSE;
}

// Compares the exact run-time type: an object of a class derived from T does not match, as it
// would with dynamic_cast. Null gives FALSE.
template <class T> BOOL IstGenau(const CObject* pObjekt)
{
    return pObjekt && typeid(*pObjekt) == typeid(T);
}

// Mode 1 counts as edited and so does any deletion, whatever the mode. HolzGeaendert mostly sets
// the mode back to 0 after marking, so with four members of one edited position the first call
// marks and the next three, if not deletions, return early.
BOOL IstBearbeitet(const CDialogTarget& position, int nGrund)
{
    return position.m_byModus == 1 || nGrund == CGesamtBerechnung::kGrundGeloescht;
}

// The first joist division of the plane's identity, or null.
CBalkenTeilung* FindeBalkenTeilung(const CTraegerFlaeche* pFlaeche)
{
    // Planes are matched by their identity object and not by address, so two plane objects sharing
    // one identity lead to the same division. A plane without an identity finds nothing.
    const CKennungsObject* pKennung = pFlaeche ? pFlaeche->GetKennungsObjekt() : nullptr;
    if (!pKennung)
        return nullptr;
    CTypIter<CBalkenTeilung> iter;
    for (CBalkenTeilung* pTeilung = iter.GetNext(); pTeilung; pTeilung = iter.GetNext())
        if (const CTraegerFlaeche* pEigene = pTeilung->GetEigeneTraegerFlaeche();
            pEigene && pEigene->GetKennungsObjekt() == pKennung)
            return pTeilung;
    return nullptr;
}
} // namespace

// Sorts by the member's kind and marks what depends on it. Joists, studs and struts pass their
// change on regardless of the mode; the other kinds handled here do so only when the position was
// edited or the member deleted.
void CGesamtBerechnung::HolzGeaendert(CHolz* pHolz, int nGrund)
{
    if (!pHolz)
        return;
    // Set before the position is looked up, so the numbers also become stale for a member without
    // one.
    m_bHRBNummernVeraltet = TRUE;
    CBasePosition* pPosition = pHolz->GetPosition();
    if (!pPosition)
        return;
    const BOOL bBearbeitet = IstBearbeitet(*pPosition, nGrund);
    CTraegerFlaeche* pFlaeche = pPosition->GetTraegerFlaeche();
    switch (pHolz->GetBezeichnungsId())
    {
    case IDS_KIND_JOIST:
        m_Buffer.MarkiereGefachPositionen(pFlaeche, IDS_KIND_FREE_JOIST);
        return;
    case IDS_KIND_EDGE_JOIST:
        if (!bBearbeitet)
            return;
        m_Buffer.MarkiereGefachPositionen(pFlaeche, IDS_KIND_FREE_JOIST);
        SetBerechnen(FindeBalkenTeilung(pFlaeche), 1);
        return;
    case IDS_KIND_STUD:
    {
        CTraegerFlaeche* pErste = nullptr;
        CTraegerFlaeche* pZweite = nullptr;
        pPosition->GetTraegerFlaechen(pErste, pZweite);
        // Three planes times three kinds make nine marking calls: a stud bounds the bays on its
        // own plane and on the two beside it, and struts, nogs and wall braces lie in those bays.
        for (const CTraegerFlaeche* pEbene : {pFlaeche, pErste, pZweite})
            for (const UINT nGefach : {IDS_KIND_STRUT, IDS_KIND_NOG, IDS_KIND_WALL_BRACE})
                m_Buffer.MarkiereGefachPositionen(pEbene, nGefach);
        return;
    }
    case IDS_KIND_STRUT:
        MarkiereRiegelDerLage(*pPosition);
        return;
    case IDS_KIND_SILL:
        // Returns before the mode is reset, so a plate without a plane keeps its mode.
        if (!pFlaeche || !bBearbeitet)
            return;
        SchwelleGeaendert(*pPosition);
        // Ends the edited state once the dependents are marked. Resetting earlier would do no harm
        // to this call, which has already read the mode, but leaving it out would make later
        // changes mark everything again.
        pPosition->m_byModus = 0;
        return;
    case IDS_KIND_DOUBLE_TIE:
        if (!bBearbeitet)
            return;
        // The tie division is recomputed only if a trimmer lies in its plane; the mode is reset in
        // either case.
        if (auto* pZangen = dynamic_cast<CZangenTeilung*>(pPosition->GetTeilung());
            pZangen && HatZangenWechsel(*pZangen))
            SetBerechnen(pZangen, 1);
        pPosition->m_byModus = 0;
        return;
    case IDS_KIND_RAFTER:
        if (!bBearbeitet)
            return;
        if (CTeilung* pEigene = pPosition->GetTeilung())
        {
            const auto* pTeilungsPosition = dynamic_cast<const CTeilungsPosition*>(pPosition);
            // The divisions that follow are drawn in only if the position hangs on a division
            // point. Otherwise just the tie divisions belonging to the rafter's own division are
            // marked.
            MarkiereFolgendeTeilungen(*pEigene, pTeilungsPosition && pTeilungsPosition->GetTeilungsPunkt(),
                                      1);
        }
        pPosition->m_byModus = 0;
        return;
    case IDS_KIND_HIP_RAFTER:
        if (!bBearbeitet)
            return;
        // A hip rafter lies on the edge between two planes, so the divisions on both sides are
        // marked; a side without a plane is skipped.
        if (const CTraegerKante* pKante = pPosition->GetTraegerKante())
            for (const CTraegerFlaeche* pEbene : {pKante->GetFlaecheP(), pKante->GetFlaecheQ()})
                if (pEbene)
                    SetBerechnen(pEbene->GetTeilung(), 0);
        pPosition->m_byModus = 0;
        return;
    case IDS_KIND_EDGE_RAFTER:
        if (!bBearbeitet)
            return;
        // A position that is no edge position, or has no plane, marks nothing here and only loses
        // its mode.
        if (dynamic_cast<const CKantenPosition*>(pPosition) && pFlaeche)
        {
            if (const CTraegerKante* pKante = pPosition->GetTraegerKante())
                for (const CTraegerFlaeche* pSeite : BeruehrteFlaechen(*pPosition))
                {
                    // Created anew for each plane, so edge rafters found on one side are not
                    // marked again with the next. The position's own plane and the position itself
                    // are left out.
                    std::vector<CKantenPosition*> kantenPositionen;
                    if (pSeite && pSeite != pFlaeche)
                        CKantenPosition::SammleKantenSparren(*pKante, pSeite, kantenPositionen);
                    for (CKantenPosition* pAndere : kantenPositionen)
                        if (pAndere != pPosition)
                            SetGeaendert(pAndere, 0);
                }
            SetBerechnen(pFlaeche->GetTeilung(), 0);
            m_Buffer.MarkierePositionen(pFlaeche, {IDS_KIND_PURLIN, IDS_KIND_HIP_RAFTER});
        }
        pPosition->m_byModus = 0;
        return;
    case IDS_KIND_PURLIN:
        if (!bBearbeitet)
            return;
        PfetteGeaendert(*pPosition);
        {
            const CGeschoss* pAktuell = CBerechnungsPhasen::Get().GetAktuellesGeschoss();
            CRefObjectArray<CWand> waende(1);
            SammleBeruehrteWaende(*pHolz, waende);
            // Only storeys other than the current one are flagged. If no storey is current, the
            // storeys of all touched walls are.
            for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
                if (CGeschoss* pGeschoss = waende.GetAt(i)->GetGeschoss(); pGeschoss && pGeschoss != pAktuell)
                    pGeschoss->SetNeuBerechnen(TRUE);
        }
        {
            CRefObjectArray<CHolz> hoelzer;
            // Goes over all members of the purlin position, not just the changed one, because each
            // can rest on walls of its own.
            pPosition->SammleHoelzer(hoelzer);
            for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
                if (const CHolz* pHolzDerPfette = hoelzer.GetAt(i))
                    CPfettenAuflager::MarkiereWaende(*pHolzDerPfette);
        }
        pPosition->m_byModus = 0;
        return;
    default:
        return;
    }
}

// Marks the divisions that depend on the given one, but not that one itself. The tie divisions are
// collected after the extension, so those of the added divisions are included.
void CGesamtBerechnung::MarkiereFolgendeTeilungen(CTeilung& teilung, BOOL bErweitern, BYTE byModus)
{
    Feld_Ptr<CTeilung> teilungen;
    teilungen.Add(&teilung);
    if (bErweitern)
        ErweitereTeilungen(teilungen);
    Feld_Ptr<CZangenTeilung> zangen;
    SammleZangenTeilungen(zangen, teilungen);
    // Starts one past the base to skip the triggering division: a list of A, B and C marks B and
    // C. This relies on ErweitereTeilungen leaving the first entry in place. Without extension the
    // loop does nothing.
    for (int i = teilungen.m_nBase + 1; i <= teilungen.GetUpperBound(); ++i)
        SetBerechnen(teilungen.GetAt(i), byModus);
    for (int i = zangen.m_nBase; i <= zangen.GetUpperBound(); ++i)
        SetBerechnen(zangen.GetAt(i), byModus);
}

// Needs the member still intact, since its kind and position are read at the end. First the
// references to it are dropped, then its dependents are marked.
void CGesamtBerechnung::HolzGeloescht(CHolz& holz)
{
    // The member can be listed more than once. The search starts afresh after each removal, so a
    // removed entry's position is never used again.
    for (POSITION eintrag = m_pHolzListe->FindeEintrag(&holz); eintrag;
         eintrag = m_pHolzListe->FindeEintrag(&holz))
        m_pHolzListe->RemoveAt(eintrag);
    for (const CPtr<CBandLage>& pLage :
         SammleImSpeicher<CBandLage>(TRUE, [&](const CBandLage& lage) { return lage.GetHolz() == &holz; }))
    {
        if (!IstNochDa(pLage))
            continue;
        // The layer lets go of the member before the nogs, struts and wall braces on its plane are
        // marked for the next run.
        pLage->VergissHolz();
        for (const UINT nGefach : {IDS_KIND_NOG, IDS_KIND_STRUT, IDS_KIND_WALL_BRACE})
            m_Buffer.MarkiereGefachPositionen(pLage->GetTraegerFlaeche(), nGefach);
    }
    // The deletion reason makes the position count as edited whatever its mode, so the dependents
    // are marked even for a member that was never edited.
    HolzGeaendert(&holz, kGrundGeloescht);
}

void CGesamtBerechnung::TeilungGeaendert(CTeilung& teilung, int nGrund)
{
    // Comes before the kind is examined, so a deleted division of any kind leaves the buffer,
    // including those for which nothing else happens here.
    if (nGrund == kGrundGeloescht)
        m_Buffer.EntferneTeilung(teilung);
    if (teilung.IsPfostenTeilung())
    {
        // Other stud divisions have no panels to follow them and end here.
        if (!dynamic_cast<const CHRBTeilung*>(&teilung))
            return;
        // Panels that are not divided, or of a kind without studs at their joints, follow the
        // frame's studs.
        std::vector<CWandPlatten*> platten;
        static_cast<const CPfostenTeilung&>(teilung).SammleWandPlatten(platten);
        for (auto it = platten.rbegin(); it != platten.rend(); ++it)
            if ((*it)->GetPlattenTeilung() == 0 || (*it)->GetPlattenArt() == 0)
                SetSchichtGeaendert(*it);
        return;
    }
    if (!teilung.IsSparrenTeilung())
        return;
    // Any mode other than 0 counts here, unlike IstBearbeitet, which accepts only 1: a rafter
    // division with mode 2 still marks its followers.
    if (teilung.m_byModus != 0 || nGrund == kGrundGeloescht)
    {
        MarkiereFolgendeTeilungen(teilung, TRUE, 0);
        m_Buffer.MarkierePositionen(teilung.GetEigeneTraegerFlaeche(),
                                    {IDS_KIND_EDGE_RAFTER, IDS_KIND_HIP_RAFTER});
    }
    // Reached by rafter divisions only; the stud branch and other kinds return earlier and keep
    // their mode.
    teilung.m_byModus = 0;
}

// Reasons other than deletion leave the buffer untouched, and no dependents are marked here.
void CGesamtBerechnung::LageEntfernt(CFachwerkLage& lage, int nGrund)
{
    if (nGrund == kGrundGeloescht)
        m_Buffer.EntferneLage(lage);
}

void CGesamtBerechnung::MarkiereRiegelDerLage(const CBasePosition& strebe)
{
    // A strut that is no bay position or belongs to no layer has no nogs to mark.
    const auto* pGefachPosition = dynamic_cast<const CGefachPosition*>(&strebe);
    const CFachwerkLage* pLage = pGefachPosition ? pGefachPosition->GetLage() : nullptr;
    if (!pLage)
        return;
    Feld_Ptr<CBasePosition> positionen;
    pLage->SammleGefachPositionen(positionen);
    for (int i = positionen.m_nBase; i <= positionen.GetUpperBound(); ++i)
        if (CBasePosition* pPosition = positionen.GetAt(i);
            pPosition && IstGenau<CRiegel>(pPosition->GetMuster()))
            SetGeaendert(pPosition, 1);
}

void CGesamtBerechnung::SchwelleGeaendert(CBasePosition& schwelle)
{
    // A plate can touch up to three planes; those without a wall are skipped, and on the rest the
    // stud division is marked.
    for (const CTraegerFlaeche* pFlaeche : BeruehrteFlaechen(schwelle))
        if (CWand* pWand = pFlaeche ? pFlaeche->GetWand() : nullptr)
            MarkiereWandTeilung(*pWand, TRUE);
    // Only projects of kind 2 go on to mark the other plates on the same plane. With three plates
    // on it, a change to one marks the other two; the changed one is excluded by address.
    if (!IstBauvorhabenArt2())
        return;
    const CTraegerFlaeche* pEigene = schwelle.GetTraegerFlaeche();
    for (const CPtr<CBasePosition>& pAndere :
         SammleImSpeicher<CBasePosition>(FALSE,
                                         [&](const CBasePosition& position)
                                         {
                                             return &position != &schwelle &&
                                                    position.GetNameID() == IDS_KIND_SILL &&
                                                    position.GetTraegerFlaeche() == pEigene;
                                         }))
        if (IstNochDa(pAndere))
            SetGeaendert(pAndere, 0);
}

// A wall without a stud division marks nothing, not even its panels. For a CHRBTeilung the panels
// are marked before the division.
void CGesamtBerechnung::MarkiereWandTeilung(CWand& wand, BOOL bZaehlen)
{
    CPfostenTeilung* pTeilung = wand.GetPfostenTeilung();
    if (!pTeilung)
        return;
    if (dynamic_cast<CHRBTeilung*>(pTeilung))
    {
        for (const CPtr<CWandPlatten>& pPlatten : SammleImSpeicher<CWandPlatten>(
                 TRUE, [&](const CWandPlatten& platten) { return platten.GetWand() == &wand; }))
            if (bZaehlen)
                SetGeaendert(pPlatten, 1);
            else
                pPlatten->m_nMarkiert = 1;
    }
    SetBerechnen(pTeilung, 1);
}

void CGesamtBerechnung::PfetteGeaendert(const CBasePosition& pfette)
{
    // Tie divisions with a purlin joint other than 0 are marked for any purlin, before the test
    // below can end the method.
    for (const CPtr<CZangenTeilung>& pZangen : SammleImSpeicher<CZangenTeilung>(
             TRUE, [](const CZangenTeilung& zangen) { return zangen.GetPfettenStoss() != 0; }))
        if (IstNochDa(pZangen))
            SetBerechnen(pZangen, 1);
    const BOOL bKantenPfette = dynamic_cast<const CKantenPosition*>(&pfette) != nullptr;
    // A purlin on an edge always continues. Any other purlin does so only with automatic hip
    // rafters switched on.
    if (!bKantenPfette && !IsGratSparrenAutomatisch())
        return;
    for (const CPtr<CKantenPosition>& pKante : SammleImSpeicher<CKantenPosition>(
             TRUE,
             [&](const CKantenPosition& kante)
             {
                 const CHolzMuster* pMuster = kante.GetMuster();
                 // A hip rafter follows the purlins only with its foot square to the roof plane.
                 if (const auto* pGrat = dynamic_cast<const CGratSparren*>(pMuster))
                     return pGrat->IstFussSchnittRechtwinklig() != FALSE;
                 // A CKehlBohle follows any purlin that gets this far; edge rafters follow only a
                 // purlin that itself lies on an edge.
                 return dynamic_cast<const CKehlBohle*>(pMuster) ||
                        (bKantenPfette && kante.GetNameID() == IDS_KIND_EDGE_RAFTER);
             }))
        if (IstNochDa(pKante))
            SetGeaendert(pKante, 0);
}
