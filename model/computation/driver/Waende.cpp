// The wall phase: the storeys that need it, the wall planes of changed dormers with the
// timber-frame choice of their divisions, the layer connections and wall layers, the wall timber
// bound and updated, the construction pass, the walls' dependants, then the wall member step.
#include "model/computation/object/GesamtBerechnung.h"

#include "core/RefObjectArray.h"
#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/HRBTeilung.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/driver/WandBerechnungsDienste.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Gaupe.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KanPosBuffer.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Pfette.h"
#include "model/walls/FachwerkLage.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <exception>
#include <memory>

namespace
{
// The dormer sides whose walls carry stud divisions, in the order they are bound, and the back.
constexpr int kGaupenSeiten[] = {4, 1, 2};
// Kept out of the list above: the back wall's division is converted together with the others, but
// it is not bound to a side plane.
constexpr int kRueckseite = 3;

// Null both for a side without a wall and for a wall without a division, so callers need only one
// test.
CPfostenTeilung* PfostenTeilungDerSeite(CGaupe& gaupe, int nSeite)
{
    CWand* pWand = gaupe.GetHausseite(nSeite);
    return pWand ? pWand->GetPfostenTeilung() : nullptr;
}

// The division takes the first carrier plane of the identity, or none when it has no plane.
void BindeAnKennung(CTeilung& teilung, const CKennungsObject* pKennung, const CTraegerMultiPlane& koerper)
{
    // Without an identity, or with one the body does not know, the list is null or empty and the
    // division loses its former plane. Its axis is then left as it was, since there is no plane to
    // take it from.
    const CTraegerPtrArray* pListe = pKennung ? koerper.FindKennungsListe(pKennung) : nullptr;
    CTraegerFlaeche* pErste = pListe && pListe->GetSize() > 0 ? pListe->GetAt(pListe->m_nBase) : nullptr;
    teilung.SetTraegerFlaeche(pErste);
    if (pErste)
        teilung.SetzeAchseAusTraegerFlaeche();
}
// The walls of the storey: house sides, inner walls and, on the current storey, the dormers'.
CRefObjectArray<CWand> WaendeDesGeschosses(const CGeschoss& geschoss)
{
    CRefObjectArray<CWand> waende;
    geschoss.GetAlleWaende(waende, &geschoss == CBerechnungsPhasen::Get().GetAktuellesGeschoss(), FALSE);
    return waende;
}

template <class ProWand> void FuerJedeWand(const CRefObjectArray<CGeschoss>& geschosse, ProWand&& f)
{
    for (int g = geschosse.m_nBase; g <= geschosse.GetUpperBound(); ++g)
        if (const CGeschoss* pGeschoss = geschosse.GetAt(g))
        {
            // The walls are fetched into a local array before the first call, so the function runs
            // over a fixed list even if it changes the storey.
            const CRefObjectArray<CWand> waende = WaendeDesGeschosses(*pGeschoss);
            for (int w = waende.m_nBase; w <= waende.GetUpperBound(); ++w)
                if (CWand* pWand = waende.GetAt(w))
                    f(*pWand);
        }
}

// A position's carrier plane fails the wall test: a wall plane or a dormer's front or cheek plane
// of a dirty wall.
bool AufDirtyWand(const CBasePosition& position)
{
    const CTraegerFlaeche* pFlaeche = position.GetTraegerFlaeche();
    const CWand* pWand = pFlaeche ? pFlaeche->GetWand() : nullptr;
    // A position without a plane, on a plane without a wall or on a wall not due for computation
    // answers false, which makes InitWandHoelzer update it.
    if (!pWand || !pWand->IsBerechnen())
        return false;
    // The wall alone does not decide: a plane of a dirty wall that is of none of these four kinds
    // also answers false.
    const int nArt = pFlaeche->GetArt();
    return nArt == CTraegerFlaeche::kArtWand || nArt == CTraegerFlaeche::kArtGaupenFront ||
           nArt == CTraegerFlaeche::kArtGaupenWand2 || nArt == CTraegerFlaeche::kArtGaupenWand4;
}
} // namespace

void CBerechnungsPhasen::BerechneWaende(BOOL bStandardHoelzer, BOOL bSchichtHoelzer)
{
    // Works only while a computation is running; otherwise the call does nothing.
    if (CGesamtBerechnung* pBerechnung = CGesamtBerechnung::GetLaufende())
        pBerechnung->BerechneWaende(bStandardHoelzer, bSchichtHoelzer);
}

void CBerechnungsPhasen::BerechneWandHoelzer()
{
    if (CGesamtBerechnung* pBerechnung = CGesamtBerechnung::GetLaufende())
        pBerechnung->BerechneWandHoelzerSchritt();
}

void CGesamtBerechnung::BerechneWaende(BOOL bStandardHoelzer, BOOL bSchichtHoelzer)
{
    if (!GetBauvorhaben())
        return;
    CRefObjectArray<CGeschoss> geschosse;
    // Collecting also marks the walls of the storeys found, so it has to come before the steps
    // that ask whether a wall is dirty.
    SammleGeschosse(geschosse);
    BerechneWandHoelzer(geschosse, bStandardHoelzer, bSchichtHoelzer);
}

void CGesamtBerechnung::AlleWaendeDirtySetzen(CGeschoss& geschoss)
{
    // The list is a member only for the length of the storey's call, so that walls can be reported
    // into it from outside this method.
    m_pGemeldeteWaende = std::make_unique<CRefObjectArray<CWand>>();
    // The walls reported before a failure are marked, and the failure goes on to the caller.
    std::exception_ptr pFehler;
    try
    {
        geschoss.AlleWaendeDirtySetzen();
    }
    catch (...)
    {
        // The failure is kept beyond the catch block, because the dependants must still be marked
        // before it is thrown again.
        pFehler = std::current_exception();
    }
    // Taking the list out of the member ends the reporting before the marking starts; the marking
    // then works on a list nothing else adds to.
    const std::unique_ptr<CRefObjectArray<CWand>> pGemeldet = std::move(m_pGemeldeteWaende);
    MarkiereWandAbhaengige(*pGemeldet);
    if (pFehler)
        std::rethrow_exception(pFehler);
}

void CGesamtBerechnung::SammleGeschosse(CRefObjectArray<CGeschoss>& geschosse)
{
    CBauvorhaben* pProjekt = GetBauvorhaben();
    if (!pProjekt)
        return;
    CRefObjectArray<CGeschoss> alle;
    pProjekt->GetGeschosse(alle, TRUE);
    // Storeys are taken from the last to the first, which is also the order of the resulting list.
    for (int i = alle.GetUpperBound(); i >= alle.m_nBase; --i)
    {
        CGeschoss* pGeschoss = alle.GetAt(i);
        if (!pGeschoss)
            continue;
        // Changed roof geometry concerns every storey, marked or not. With storeys A, B and C and
        // only B marked, the list is B; with the roof geometry flag set it is C, B, A.
        if (!pGeschoss->IsNeuBerechnen() && (m_dwFlags & kDachGeometrie))
            pGeschoss->SetNeuBerechnen(TRUE);
        if (pGeschoss->IsNeuBerechnen())
        {
            AlleWaendeDirtySetzen(*pGeschoss);
            geschosse.Add(pGeschoss);
        }
    }
    const CGeschoss* pAktuell = CBerechnungsPhasen::Get().GetAktuellesGeschoss();
    // The binder storey follows the current storey: it is recomputed whenever that one is, and it
    // comes last in the list.
    if (pAktuell && pAktuell->IsNeuBerechnen())
        if (CGeschoss* pBinder = pProjekt->GetBinderGeschoss(FALSE))
        {
            pBinder->SetNeuBerechnen(TRUE);
            geschosse.Add(pBinder);
        }
}

void CGesamtBerechnung::BerechneWandHoelzer(CRefObjectArray<CGeschoss>& geschosse, BOOL bStandardHoelzer,
                                            BOOL bSchichtHoelzer)
{
    // The steps below use the carrier body without testing it again. On this return the storeys
    // keep their marks, since these are cleared only at the end.
    if (!m_pTraegerMultiPlane)
        return;
    CWandBerechnungsDienste& dienste = CWandBerechnungsDienste::Get();
    // Dormers go first because this step may mark the current storey, and that mark is read
    // further down when the storey joins the list.
    VersucheSchritt("BerechneGaupenWaende", [&] { BerechneGaupenWaende(); });
    // The bottom plates keep their edges across the rebuilt wall planes.
    std::unique_ptr<CKanPosBuffer> pSchwellen;
    // The buffer must exist before BerechneWandSchichten makes the wall planes anew. The dormer
    // step has its own buffer, which is gone by now.
    if (geschosse.GetSize() > 0)
        pSchwellen = std::make_unique<CKanPosBuffer>(IDS_KIND_SILL);
    if (IstBauvorhabenArt2())
        VersucheSchritt("BerechneSchichtAnschluesse", [&] { BerechneSchichtAnschluesse(geschosse); });
    VersucheSchritt("BerechneWandSchichten", [&] { BerechneWandSchichten(geschosse); });
    // A storey marked only by the dormer step was not collected earlier. Its connections and
    // layers were done in that step, so it joins only here, for the timber and the marking of
    // dependants.
    if (CGeschoss* pAktuell = CBerechnungsPhasen::Get().GetAktuellesGeschoss();
        pAktuell && pAktuell->HatGueltigenHausGrund() && pAktuell->IsNeuBerechnen())
        geschosse.Add(pAktuell);
    // Rebinding needs the new wall planes in the body, so it follows the wall layers; it precedes
    // InitWandHoelzer, which updates the positions.
    if (pSchwellen)
        pSchwellen->BindeNeuImTraegerKoerper(*m_pTraegerMultiPlane);
    pSchwellen.reset();
    VersucheSchritt("InitWandHoelzer", [&] { InitWandHoelzer(geschosse); });
    // The construction pass depends on the wall flag, while the steps around it run in any case.
    if (m_dwFlags & kWaende)
        VersucheSchritt(
            "Konstruktionsdurchlauf", [&]
            { dienste.Konstruktionsdurchlauf((m_dwFlags & kArt2) != 0, bStandardHoelzer, bSchichtHoelzer); });
    // The dependants are marked before the wall member step, so that this step already meets the
    // marks.
    VersucheSchritt("MarkiereWandAbhaengige", [&] { MarkiereWandAbhaengige(geschosse); });
    VersucheSchritt("BerechneWandHoelzerSchritt", [&] { BerechneWandHoelzerSchritt(); });
    if (CBauvorhaben* pProjekt = GetBauvorhaben())
    {
        // The storeys are asked for anew instead of using the list, so the mark goes from every
        // one of them. Clearing stands last because the steps above still read it.
        CRefObjectArray<CGeschoss> alle;
        pProjekt->GetGeschosse(alle, TRUE);
        for (int i = alle.GetUpperBound(); i >= alle.m_nBase; --i)
            if (CGeschoss* pGeschoss = alle.GetAt(i))
                pGeschoss->SetNeuBerechnen(FALSE);
        // The binder storey is fetched on its own here, as in SammleGeschosse.
        if (CGeschoss* pBinder = pProjekt->GetBinderGeschoss(FALSE))
            pBinder->SetNeuBerechnen(FALSE);
    }
}

void CGesamtBerechnung::BerechneGaupenWaende()
{
    CGeschoss* pAktuell = CBerechnungsPhasen::Get().GetAktuellesGeschoss();
    CRefObjectArray<CGaupe> alle;
    if (!pAktuell || !m_pTraegerMultiPlane || !pAktuell->GetGaupen(alle))
        return;
    // Only marked dormers are worked on. With none marked the method leaves before it makes a
    // buffer or touches the current storey's mark.
    std::vector<CGaupe*> gaupen;
    for (int i = alle.m_nBase; i <= alle.GetUpperBound(); ++i)
        if (CGaupe* pGaupe = alle.GetAt(i); pGaupe && pGaupe->m_nMarkiert)
            gaupen.push_back(pGaupe);
    if (gaupen.empty())
        return;
    CRefObjectArray<CGeschoss> geschosse;
    geschosse.Add(pAktuell);
    // Made before the loop, because the loop already renews the dormers' wall planes; the
    // rebinding comes after the layers below.
    std::unique_ptr<CKanPosBuffer> pSchwellen = std::make_unique<CKanPosBuffer>(IDS_KIND_SILL);
    CWandBerechnungsDienste& dienste = CWandBerechnungsDienste::Get();
    m_LuegenBalken.StartId(IDS_BERECHNUNG_GAUPENWAENDE, static_cast<int>(gaupen.size()));
    for (CGaupe* pGaupe : gaupen)
    {
        BindeGaupenSeiten(*pGaupe);
        dienste.ErneuereGaupenWaende(*pGaupe, *m_pTraegerMultiPlane);
        // The timber-frame choice of the dormer decides the variant of its walls' divisions.
        if (const CPfostenTeilung* pVorne = PfostenTeilungDerSeite(*pGaupe, 1))
        {
            // The front wall's division stands for the whole dormer. If the choice is 1 and the
            // front has a plain stud division, true differs from false and all four sides are
            // converted; if both agree, none is. Without a front division nothing is converted.
            const bool bHRB = pGaupe->m_Holzrahmen.m_Value == 1;
            if (bHRB != (dynamic_cast<const CHRBTeilung*>(pVorne) != nullptr))
                for (const int nSeite : {1, 4, 2, kRueckseite})
                    if (CWand* pWand = pGaupe->GetHausseite(nSeite); pWand && pWand->GetPfostenTeilung())
                        bHRB ? CHRBTeilung::WandleInHRBTeilung(*pWand)
                             : CHRBTeilung::WandleInPfostenTeilung(*pWand);
        }
        // The divisions are fetched again after the conversion, as a pointer taken before it may
        // no longer be the wall's division.
        for (const int nSeite : kGaupenSeiten)
            if (CPfostenTeilung* pTeilung = PfostenTeilungDerSeite(*pGaupe, nSeite))
            {
                const CTraegerFlaeche* pSeite = dienste.GetGaupenSeitenFlaeche(*pGaupe, nSeite);
                // The identity is that of the side plane, not of the wall. A side without a plane
                // passes null, which unbinds the division.
                BindeAnKennung(*pTeilung, pSeite ? pSeite->GetKennungsObjekt() : nullptr,
                               *m_pTraegerMultiPlane);
            }
        m_LuegenBalken.Schritt();
    }
    m_LuegenBalken.Ende();
    // The dormer's storey in every project, also outside kind 2.
    BerechneSchichtAnschluesse(geschosse);
    BerechneWandSchichten(geschosse);
    pSchwellen->BindeNeuImTraegerKoerper(*m_pTraegerMultiPlane);
    pSchwellen.reset();
    // The mark outlives this method: it lets BerechneWandHoelzer take the current storey into its
    // list for the later steps.
    pAktuell->SetNeuBerechnen(TRUE);
    InitWandHoelzer(geschosse);
}

void CGesamtBerechnung::BerechneSchichtAnschluesse(const CRefObjectArray<CGeschoss>& geschosse)
{
    CWandBerechnungsDienste& dienste = CWandBerechnungsDienste::Get();
    m_LuegenBalken.StartId(IDS_BERECHNUNG_SCHICHTANSCHLUESSE, static_cast<int>(geschosse.GetSize()));
    for (int g = geschosse.m_nBase; g <= geschosse.GetUpperBound(); ++g)
        if (CGeschoss* pGeschoss = geschosse.GetAt(g))
        {
            dienste.BerechneSchichtAnschluesse(*pGeschoss);
            CRefObjectArray<CWand> seiten;
            // Only the house sides are marked, after the service has worked out the storey's
            // connections; inner walls are not touched here.
            pGeschoss->GetHausseiten(seiten, FALSE, FALSE);
            for (int i = seiten.m_nBase; i <= seiten.GetUpperBound(); ++i)
                if (CWand* pSeite = seiten.GetAt(i))
                    pSeite->MakeDirty();
            m_LuegenBalken.Schritt();
        }
    m_LuegenBalken.Ende();
}

void CGesamtBerechnung::BerechneWandSchichten(const CRefObjectArray<CGeschoss>& geschosse)
{
    CWandBerechnungsDienste& dienste = CWandBerechnungsDienste::Get();
    m_LuegenBalken.StartId(IDS_BERECHNUNG_WAENDE, static_cast<int>(geschosse.GetSize()));
    for (int g = geschosse.m_nBase; g <= geschosse.GetUpperBound(); ++g)
    {
        CGeschoss* pGeschoss = geschosse.GetAt(g);
        if (!pGeschoss)
            continue;
        // The storey's carrier planes are made before its walls are visited, since BindeAnKennung
        // looks the planes up in this body. The body must exist; both calling methods test it
        // first.
        pGeschoss->WandTraegerErzeugen(*m_pTraegerMultiPlane, GetDachKoerperArray(), FALSE);
        const CRefObjectArray<CWand> waende = WaendeDesGeschosses(*pGeschoss);
        for (int w = waende.m_nBase; w <= waende.GetUpperBound(); ++w)
        {
            CWand* pWand = waende.GetAt(w);
            if (!pWand)
                continue;
            // Layers are updated for every wall, also for one without a stud division, which
            // leaves the loop only afterwards.
            dienste.AktualisiereWandSchichten(*pWand);
            CPfostenTeilung* pTeilung = pWand->GetPfostenTeilung();
            if (!pTeilung)
                continue;
            // A dormer's walls lie on its side planes; its back wall keeps its plane.
            const CKennungsObject* pKennung = pWand;
            if (auto* pGaupe = dynamic_cast<CGaupe*>(pWand->GetHausGrund()))
            {
                // On side 4 the identity becomes that of the dormer's side plane; on side 3 the
                // loop goes on at once and the division keeps its binding. A wall that is not a
                // dormer's uses itself as identity.
                const int nSeite = pGaupe->FindeHausseite(pWand);
                if (nSeite != 1 && nSeite != 2 && nSeite != 4)
                    continue;
                const CTraegerFlaeche* pSeite = dienste.GetGaupenSeitenFlaeche(*pGaupe, nSeite);
                pKennung = pSeite ? pSeite->GetKennungsObjekt() : nullptr;
            }
            BindeAnKennung(*pTeilung, pKennung, *m_pTraegerMultiPlane);
        }
        m_LuegenBalken.Schritt();
    }
    m_LuegenBalken.Ende();
}

void CGesamtBerechnung::InitWandHoelzer(const CRefObjectArray<CGeschoss>& geschosse)
{
    if (geschosse.GetSize() == 0)
        return;
    m_LuegenBalken.StartId(IDS_BERECHNUNG_WANDHOELZER, 4);
    FuerJedeWand(geschosse,
                 [&](CWand& wand)
                 {
                     if (CPfostenTeilung* pTeilung = wand.GetPfostenTeilung())
                     {
                         // The axis is set from the wall first, so that the update below already
                         // works with it.
                         pTeilung->SetAchseVonWand(wand);
                         pTeilung->Aktualisieren(m_dwFlags);
                     }
                 });
    m_LuegenBalken.Schritt();
    {
        // The openings are not limited to the given storeys. Those without a plane or on a wall
        // plane are updated; openings on other planes, such as roof planes, are passed over.
        CTypIter<CAuswechslung> iter(FALSE);
        for (CAuswechslung* pOeffnung = iter.GetNext(); pOeffnung; pOeffnung = iter.GetNext())
            if (const CTraegerFlaeche* pFlaeche = pOeffnung->GetTraegerFlaeche();
                !pFlaeche || pFlaeche->GetArt() == CTraegerFlaeche::kArtWand)
                pOeffnung->AktualisiereStoerung();
    }
    {
        // These also are updated regardless of the storeys in the list, with the full flags; the
        // roof flag is taken out only for the positions below.
        CTypIter<CFachwerkLage> iter(FALSE);
        for (CFachwerkLage* pLage = iter.GetNext(); pLage; pLage = iter.GetNext())
            pLage->Aktualisieren(m_dwFlags);
    }
    m_LuegenBalken.Schritt();
    // The roof phase has let the roof's edge positions go and the timber macros have made them
    // anew since: the roof flag must not take those again here.
    const DWORD dwFlags = m_dwFlags & ~kDaecher;
    CTypIter<CBasePosition> iter(FALSE);
    for (CBasePosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
    {
        // A position on a dirty wall is normally passed over, with one exception: a purlin whose
        // LageArt is 2 is updated there too. A position without a plane is always updated, because
        // AufDirtyWand answers false for it.
        const auto* pPfette = dynamic_cast<const CPfette*>(pPosition->GetMuster());
        if (!AufDirtyWand(*pPosition) || (pPfette && pPfette->GetLageArt() == 2))
            pPosition->Aktualisieren(dwFlags);
    }
    m_LuegenBalken.Ende();
}

void CGesamtBerechnung::MarkiereWandAbhaengige(const CRefObjectArray<CGeschoss>& geschosse)
{
    CRefObjectArray<CWand> waende;
    // The walls of all storeys are gathered first, so the marking runs once over the whole list,
    // through the same overload that AlleWaendeDirtySetzen uses for reported walls.
    FuerJedeWand(geschosse, [&](CWand& wand) { waende.Add(&wand); });
    MarkiereWandAbhaengige(waende);
}
