// The geometry phase of the building computation: the roof carrier planes recomputed when the roof
// changed, every roof-plane definition given its purlin position and rafter division on them, the
// roof objects re-bound, the default roof timber made, the outline planes of the current storey
// rebuilt; it ends with the roof member phase.
#include "model/computation/driver/Abarbeitung.h"

#include "geometry/NumberFunctions.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/driver/DachBerechnungsDienste.h"
#include "model/computation/object/FirstLinie.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/members/Hobeln.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Gaupe.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KanPosBuffer.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Pfette.h"
#include "model/roof/Aufschiebling.h"
#include "model/roof/Dach.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/settings/HolzmakroEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <set>
#include <vector>

namespace
{
constexpr int kAlleBereiche = CGesamtBerechnung::kBereichDaecher | CGesamtBerechnung::kBereichWaende |
                              CGesamtBerechnung::kBereichDecken;

// Whether the timber macros are switched on for the project's kind.
bool HolzmakrosAn()
{
    const CHolzmakroEinstellungen* pEinstellungen = GetEinstellungen<CHolzmakroEinstellungen>();
    // Missing settings count as switched off. Otherwise the project's kind picks one of two
    // separate switches, so the macros can be on for one kind and off for the other.
    if (!pEinstellungen)
        return false;
    return (IstBauvorhabenArt2() ? pEinstellungen->m_HolzmakroaktivHRB : pEinstellungen->m_Holzmakroaktiv) !=
           0;
}

// The first cut of the pattern's head, made square when there is none.
CAbschnittMuster& ErsterSchnitt(CRefPointer<CKopfMuster>& pKopf)
{
    // The pointer is taken by reference, so a head made here stays in the caller's pattern. A
    // missing head and a head without cuts are handled one after the other, which guarantees that
    // element 0 exists. The returned reference points into the head and must not outlive it.
    if (!pKopf)
        pKopf = new CKopfMuster(CAbschnittMuster::kRechtwinklig, 0.0);
    if (pKopf->GetAnzahl() == 0)
        pKopf->AddAbschnitt(CAbschnittMuster::kRechtwinklig, 0.0);
    return pKopf->GetElement(0);
}

// The first cut of the head becomes one of the kind, keeping its offset.
void SetzeErstenSchnitt(CRefPointer<CKopfMuster>& pKopf, int nArt)
{
    CAbschnittMuster& schnitt = ErsterSchnitt(pKopf);
    // The offset is read as an argument, before the cut is changed. A cut with offset 30 keeps 30
    // under its new kind, and one just made by ErsterSchnitt has 0.
    schnitt.SetzeSchnitt(nArt, schnitt.GetVersatz());
}
} // namespace

void CGesamtBerechnung::BerechneGeometrie(BOOL bDachGeometrie)
{
    CDachBerechnungsDienste& dienste = CDachBerechnungsDienste::Get();
    CGeschoss* pGeschoss = CBerechnungsPhasen::Get().GetAktuellesGeschoss();
    // The lambda writes the result through a reference. Should the step end before the assignment,
    // FALSE remains and the run goes on as if the planes had not changed.
    BOOL bNeu = FALSE;
    VersucheSchritt("ErneuereDachTraegerFlaechen", [&] { bNeu = ErneuereDachTraegerFlaechen(); });
    BOOL bVollBerechnung = FALSE;
    if (bNeu)
    {
        VersucheSchritt("BerechneBogenGaupen", [&] { BerechneBogenGaupen(); });
        // ErneuereDachTraegerFlaechen has already reset the body once. This second reset comes
        // after the arched dormers and before the layers are computed.
        ResetDachKoerper();
        if (pGeschoss)
            VersucheSchritt("BerechneDachSchichtKoerper", [&] { BerechneDachSchichtKoerper(*pGeschoss); });
        // New planes set the flag themselves, so BindeDachObjekte runs further down even if the
        // caller passed FALSE.
        m_dwFlags |= kDachGeometrie;
        if (m_bVollBerechnung && HolzmakrosAn())
            SetBereich(kAlleBereiche, IstBauvorhabenArt2(), nullptr);
        // The wish for a full computation is used up here but needed once more after
        // InitDachflaechen, hence the local copy. Without new planes this block is skipped and the
        // member stays set for a later run.
        bVollBerechnung = m_bVollBerechnung;
        m_bVollBerechnung = FALSE;
        VersucheSchritt("BildeFirstKanten",
                        [&] { BildeFirstKanten(GetFirstLinien(), GetTraegerMultiPlane()); });
        VersucheSchritt("AktualisiereDachSchichten", [&] { dienste.AktualisiereDachSchichten(); });
    }
    // The caller can ask for the roof objects to be bound again although the planes are unchanged.
    if (bDachGeometrie)
        m_dwFlags |= kDachGeometrie;
    // This step runs in every case and must precede the head patterns: it binds the definitions to
    // their planes, and SetSparrenKopfMuster reads the rafter divisions of those definitions.
    VersucheSchritt("InitDachflaechen", [&] { InitDachflaechen(); });
    if (bVollBerechnung)
        VersucheSchritt("SetSparrenKopfMuster", [&] { SetSparrenKopfMuster(); });
    if (m_dwFlags & (kDachGeometrie | kDaecher))
        BindeDachObjekte();
    // Only kDaecher makes standard timber. A run with kDachGeometrie alone binds the existing
    // objects and creates none here.
    if (m_dwFlags & kDaecher)
        VersucheSchritt("ErzeugeDachStandardHoelzer",
                        [&] { dienste.ErzeugeDachStandardHoelzer((m_dwFlags & kArt2) != 0); });
    // The boarding the calculator saw may be gone with the roof planes: the next use makes it anew.
    m_pHobeln = nullptr;
    // Without a current storey, or with one that does not ask to be computed again, the outline
    // planes stay as they are.
    if (pGeschoss && pGeschoss->IsNeuBerechnen())
        VersucheSchritt("ErzeugeUmrissTraegerFlaechen",
                        [&] { ErzeugeUmrissTraegerFlaechen(GetUmrissFlaechen(), FALSE); });
    // The member phase closes the method without a condition, so it follows even when no roof
    // plane was renewed.
    BerechneDachHoelzer();
}

BOOL CGesamtBerechnung::ErneuereDachTraegerFlaechen()
{
    // The reset comes before the body is fetched, so the planes below are not computed into the
    // earlier state.
    ResetDachKoerper();
    CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    if (!pKoerper)
        return FALSE;
    // The sills are taken into the buffer before the planes are computed and bound to the body
    // after it. The binding also happens when the result is FALSE, since it does not depend on
    // bNeu.
    CKanPosBuffer schwellen(IDS_KIND_SILL);
    const BOOL bNeu = BerechneDachTraegerFlaechen(*pKoerper) != 0;
    schwellen.BindeNeuImTraegerKoerper(*pKoerper);
    return bNeu;
}

void CGesamtBerechnung::InitDachflaechen()
{
    // The remembered body is dropped so that the next line fetches it anew and does not go on with
    // the old pointer.
    VergissTraegerMultiPlane();
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    if (!pKoerper)
        return;
    std::set<const CTraegerFlaeche*> imKoerper;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(pKoerper->GetFlaeche(i)))
        {
            // Every carrier plane of the body is noted, with or without a roof definition. The set
            // compares addresses, so it answers whether exactly this plane object is still part of
            // the body.
            imKoerper.insert(pFlaeche);
            if (auto* pDefinition = dynamic_cast<CDachflaechenDialogTyp*>(pFlaeche->GetKennungsObjekt()))
                pDefinition->BindeAnTraegerFlaeche(*pFlaeche);
        }
    // A purlin left on a roof plane the roof no longer has (its side turned into a gable) was
    // moved onto none: its members go with the plane.
    for (const CPtr<CFlaechenPosition>& pPfette : SammleImSpeicher<CFlaechenPosition>(
             TRUE,
             [&](const CFlaechenPosition& position)
             {
                 // All conditions must hold: the plane still calls itself a roof plane, is absent
                 // from the body, the pattern is a purlin and there are members to delete. A
                 // purlin whose plane is in the body keeps its members. The hits are gathered
                 // before the first deletion, which is why each is checked with IstNochDa before
                 // its turn.
                 const CTraegerFlaeche* pFlaeche = position.GetTraegerFlaeche();
                 return pFlaeche && pFlaeche->IsDachflaeche() && !imKoerper.contains(pFlaeche) &&
                        dynamic_cast<const CPfette*>(position.GetMuster()) && position.GetHolzAnzahl() > 0;
             }))
        if (IstNochDa(pPfette))
            pPfette->LoescheAlleHoelzer();
}

void CGesamtBerechnung::SetSparrenKopfMuster()
{
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    // The loop condition also tests the body, so a missing one ends the method without work.
    for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const auto* pFlaeche = dynamic_cast<const CTraegerFlaeche*>(pKoerper->GetFlaeche(i));
        const auto* pDefinition =
            pFlaeche ? dynamic_cast<const CDachflaechenDialogTyp*>(pFlaeche->GetKennungsObjekt()) : nullptr;
        // Each link may be missing: plane, definition, division, pattern. A null is carried down
        // to pMuster, and one test there skips the plane.
        const CTeilung* pTeilung = pDefinition ? pDefinition->GetSparrenTeilung() : nullptr;
        CHolzMuster* pMuster = pTeilung ? pTeilung->GetMuster() : nullptr;
        if (!pMuster)
            continue;
        if (const auto* pSeite = dynamic_cast<const CKonstruktionsDachflaechenDialogTyp*>(pDefinition))
        {
            // Only the start of the rafter is set, and only for the three roof kinds named. For
            // the others ErsterSchnitt is not even called, so no head is created and an existing
            // cut stays.
            switch (pSeite->GetDachart())
            {
            case CKonstruktionsDachflaechenDialogTyp::kPfettenDachTraufeNull:
                // The level cut replaces the kind of the first cut only; further cuts of the head
                // are left alone.
                SetzeErstenSchnitt(pMuster->m_pKopfMusterAnfang, CAbschnittMuster::kWaagerecht);
                break;
            case CKonstruktionsDachflaechenDialogTyp::kSparrenDachMitUeberstand:
            case CKonstruktionsDachflaechenDialogTyp::kSparrenDachOhneUeberstand:
                SetzeErstenSchnitt(pMuster->m_pKopfMusterAnfang, CAbschnittMuster::kRechtwinklig);
                break;
            default:
                break;
            }
        }
        else if (const auto* pAufschiebling = dynamic_cast<const CAufschiebling*>(pDefinition))
        {
            // The sprocket gets both ends set: a level cut at the start, and at the end an angle
            // taken from the main roof.
            SetzeErstenSchnitt(pMuster->m_pKopfMusterAnfang, CAbschnittMuster::kWaagerecht);
            // The sprocket's upper end lies on the main roof: a free angle of its pitch, turned down.
            CAbschnittMuster& ende = ErsterSchnitt(pMuster->m_pKopfMusterEnde);
            const CKonstruktionsDachflaechenDialogTyp* pHaupt = pAufschiebling->GetHauptflaeche();
            // The pitch must be in radians, as half a turn is taken from it: 40 degrees is 0.698,
            // and 0.698 - 3.142 gives -2.443, that is -140 degrees. Without a main roof plane the
            // cut keeps the angle it has; the offset is kept in both cases.
            ende.SetzeWinkelSchnitt(pHaupt ? pHaupt->GetNeigung() - kPi : ende.GetWinkel(),
                                    ende.GetVersatz());
        }
    }
}

void CGesamtBerechnung::BindeDachObjekte()
{
    // One copy of the flags serves all the updates below, so a change to the member on the way
    // does not reach the later objects.
    const DWORD dwFlags = m_dwFlags;
    m_LuegenBalken.StartId(IDS_BERECHNUNG_DACHHOELZER, 5);
    AktualisiereEinzeln(SammleImSpeicher<CTeilung>(FALSE,
                                                   [](const CTeilung& teilung) {
                                                       // Rafter, tie and cleat divisions are named one by
                                                       // one; a division that is none of them is not
                                                       // updated here.
                                                       return teilung.IsSparrenTeilung() ||
                                                              teilung.IsZangenTeilung() ||
                                                              teilung.IsKnaggenTeilung();
                                                   }),
                        "CTeilung::Aktualisieren",
                        [dwFlags](CTeilung& teilung) { teilung.Aktualisieren(dwFlags); });
    m_LuegenBalken.Schritt();
    AktualisiereEinzeln(SammleImSpeicher<CAuswechslung>(
                            FALSE,
                            [](const CAuswechslung& oeffnung)
                            {
                                // Roof windows and chimneys are taken wherever they lie, even
                                // without a plane. An ordinary window counts only when its plane
                                // exists and is a roof plane, so windows in walls are left out.
                                const CTraegerFlaeche* pFlaeche = oeffnung.GetTraegerFlaeche();
                                return oeffnung.IsDachFenster() || oeffnung.IsKamin() ||
                                       (oeffnung.IsFenster() && pFlaeche && pFlaeche->IsDachflaeche());
                            }),
                        "CAuswechslung::AktualisiereStoerung",
                        [](CAuswechslung& oeffnung) { oeffnung.AktualisiereStoerung(); });
    m_LuegenBalken.Schritt();
    // Dormers come from the current storey alone, not from a search in memory like the other
    // objects. Without a storey they are passed over and the progress still moves on.
    if (const CGeschoss* pGeschoss = CBerechnungsPhasen::Get().GetAktuellesGeschoss())
    {
        CRefObjectArray<CGaupe> gaupen;
        pGeschoss->GetGaupen(gaupen);
        for (int i = gaupen.m_nBase; i <= gaupen.GetUpperBound(); ++i)
            if (CGaupe* pGaupe = gaupen.GetAt(i))
                VersucheSchritt("CGaupe::Aktualisieren", [&] { pGaupe->Aktualisieren(dwFlags); });
    }
    m_LuegenBalken.Schritt();
    AktualisiereEinzeln(
        SammleImSpeicher<CBasePosition>(FALSE,
                                        [](const CBasePosition& position)
                                        {
                                            // Positions belonging to a division are left out, as
                                            // the divisions were updated in the first step. Of the
                                            // rest, those without a plane, on a roof plane or on a
                                            // plane in state Alt are taken: a position on a wall
                                            // plane is updated if that plane is Alt and ignored
                                            // otherwise.
                                            const CTraegerFlaeche* pFlaeche = position.GetTraegerFlaeche();
                                            return !dynamic_cast<const CTeilungsPosition*>(&position) &&
                                                   (!pFlaeche || pFlaeche->IsDachflaeche() ||
                                                    pFlaeche->GetZustand() == CTraegerFlaeche::Alt);
                                        }),
        "CBasePosition::Aktualisieren",
        [dwFlags](CBasePosition& position) { position.Aktualisieren(dwFlags); });
    m_LuegenBalken.Schritt();
    m_LuegenBalken.Ende();
}
