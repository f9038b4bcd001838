// The wall-plane set: its planes stretched to the wall's length, and the areas that openings,
// sills, bottom plates, corner studs, purlins, purlin supports and members against the wall take
// out of the wall plane.
#include "model/computation/sets/GesbeFlaArten.h"

#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/PfettenAuflager.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/Berechnungsabfragen.h"
#include "model/computation/sets/WandSetDienste.h"
#include "model/corners/EckeWandWand.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Wand.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPosition.h"
#include "model/walls/WandPlatten.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <vector>

namespace
{
// The wall windows, then the doors, of the store that the test picks, each given to f.
template <class Test, class ProOeffnung> void FuerWandOeffnungen(Test&& test, ProOeffnung&& f)
{
    // Two full walks instead of one, so that what f appends has the windows' areas ahead of the
    // doors'.
    for (const bool bFenster : {true, false})
    {
        CTypIter<CAuswechslung> iter(FALSE);
        for (const CAuswechslung* pOeffnung = iter.GetNext(); pOeffnung; pOeffnung = iter.GetNext())
            if ((bFenster ? pOeffnung->IsWandFenster() : pOeffnung->IsTuer()) && test(*pOeffnung))
                f(*pOeffnung);
    }
}

void AddWennFlaeche(CTraegerArray& ziel, const CRefPointer<CTraegerFlaeche>& pFlaeche)
{
    // Null is accepted, so a projection that came to nothing can be handed in without a test at
    // the caller.
    if (pFlaeche && !pFlaeche->IsLeer())
        ziel.Add(pFlaeche);
}

// A new carrier plane through the plane's outer corners dropped onto the geometric plane.
CRefPointer<CTraegerFlaeche> ProjiziereAuf(const CTraegerFlaeche& flaeche, const CEbene& ebene)
{
    CRefObjectArray<CObjPunkt> punkte;
    const CKurve* pKurve = flaeche.GetAussenKurve();
    for (int i = 1; pKurve && i <= pKurve->GetAnzahlKanten(); ++i)
        if (const CObjKante* pKante = pKurve->GetKante(i); pKante && pKante->GetAnfangsPunkt())
        {
            // The corner is copied before it is projected; the source plane keeps its own points.
            CPunkt p = *pKante->GetAnfangsPunkt();
            ebene.ProjiziereSenkrecht(p);
            punkte.Add(new CObjPunkt(p));
        }
    CRefPointer<CTraegerFlaeche> pProjektion(new CTraegerFlaeche);
    // Fewer than three corners span no area, and an outline that cannot be set from the points is
    // given up as well; both end as null.
    if (punkte.GetSize() < 3 || !pProjektion->SetPunkteBereinigt(punkte, TRUE))
        return nullptr;
    return pProjektion;
}

// The unit direction of the edge as its curve runs; FALSE for a point.
BOOL Richtung(const CObjKante& kante, CPunkt& richtung)
{
    if (!kante.GetAnfangsPunkt() || !kante.GetEndPunkt())
        return FALSE;
    richtung = *kante.GetEndPunkt() - *kante.GetAnfangsPunkt();
    return richtung.Normiere();
}

// The points whose projections onto d bound the wall: the outline of its first layer and, for an
// inner wall, where the oblique T-corners it runs into cut its long sides.
std::vector<CPunkt> WandPunkte(CWand& wand, CPunkt& d)
{
    CPunkt p1, p2, p3, p4;
    wand.GetSchichtABCD(wand.GetErsteSchichtNr(), p1, p2, p3, p4);
    std::vector<CPunkt> punkte{p1, p2, p3, p4};
    // d runs along the side from p3 to p4 and is the axis on which the caller measures the wall
    // and the set alike.
    d = p4 - p3;
    d.Normiere();
    if (!wand.IsInnenWand())
        return punkte;
    // The corner planes are cut with the two sides along d only. Their points come on top of the
    // four outline corners, so they can widen the measured range but never narrow it.
    const CKante seiten[] = {CKante(p1, p2, TRUE), CKante(p3, p4, TRUE)};
    CTypIter<CEckeWandWand> iter(FALSE);
    for (const CEckeWandWand* pEcke = iter.GetNext(); pEcke; pEcke = iter.GetNext())
    {
        CEbene ebene;
        if (!pEcke->GetAndereWand(&wand) ||
            !CWandSetDienste::Get().GetEinlaufSchnittEbene(*pEcke, wand, ebene))
            continue;
        for (const CKante& seite : seiten)
            if (const CRefPointer<CObjPunkt> pSchnitt(ebene.GetSchnittpunkt(seite)); pSchnitt)
                punkte.push_back(*pSchnitt);
    }
    return punkte;
}
} // namespace

CWand* CGesbeFla_Wand::GetWand() const
{
    const CTraegerFlaeche* pBasis = GetBezugsFlaeche();
    return pBasis ? pBasis->GetWand() : nullptr;
}

// Does the set's share of each computation stage in two ways: some calls change the set's own
// planes (dormer adaptation, stretching, edge sills), the FF_ calls append areas to fehlFlaechen
// and leave the planes alone. nSeite matters to the panel stages only, pNachbarHolzArr to the
// infill stage only. A stage not listed changes nothing.
void CGesbeFla_Wand::SammleFehlFlaechen(DWORD dwStufe, CTraegerArray& fehlFlaechen,
                                        const Feld_Ptr<CHolz>* pNachbarHolzArr, int nSeite)
{
    const CWandSetDienste& dienste = CWandSetDienste::Get();
    switch (dwStufe)
    {
    case kStufeSchwellen:
        // Only a plane with a dormer behind it has the set adapted; for any other the query gives
        // null and the planes stay.
        if (CTraegerFlaeche* pBasis = GetBezugsFlaeche())
            if (CGaupe* pGaupe = dienste.GetGaupenSeite(*pBasis))
                dienste.PasseWandSetAn(*pGaupe, *this);
        FF_Oeffnungen(fehlFlaechen);
        break;
    case kStufeKantenSchwellen:
        DehneAufWandlaenge();
        if (!IstBauvorhabenArt2())
            FF_Oeffnungen(fehlFlaechen);
        // With FALSE, supports whose switch is set are left out, unlike in the main computation
        // below.
        FF_PfettenAuflager(fehlFlaechen, FALSE);
        FF_FlaechenPos(fehlFlaechen, IDS_KIND_SILL);
        break;
    case kStufeEckstiele:
        // The edge sills are cut out before the stretch, because the stretch measures the set's
        // extent and looks for its end edges on the planes as they are then.
        BerechneRandHoelzer();
        DehneAufWandlaenge();
        FF_Oeffnungen(fehlFlaechen);
        FF_KantenPos(fehlFlaechen, IDS_KIND_SILL);
        FF_FlaechenPos(fehlFlaechen, IDS_KIND_SILL);
        FF_NachbarHoelzer(fehlFlaechen, {IDS_KIND_SILL, IDS_KIND_PURLIN});
        break;
    case kStufePlatten:
    case kStufePlatten2:
        // Panels are looked up, not made: a side without a panel object contributes no openings.
        if (CWand* pWand = GetWand())
            if (const CWandPlatten* pPlatten = dienste.FindeWandPlatten(*pWand, nSeite))
                FF_Plattenoeffnungen(fehlFlaechen, *pPlatten);
        break;
    case kStufeBerechnen:
    {
        // Neither openings nor stretching belong to this stage. Corner studs are taken out twice
        // over, as base positions of the wall and as neighbouring members lying against it.
        BerechneRandHoelzer();
        FF_KantenPos(fehlFlaechen, IDS_KIND_SILL);
        FF_FlaechenPos(fehlFlaechen, IDS_KIND_SILL);
        FF_PfettenAuflager(fehlFlaechen, TRUE);
        CArray<DWORD> eckstiele;
        eckstiele.Add(IDS_KIND_CORNER_STUD);
        FF_BasePos(fehlFlaechen, eckstiele);
        FF_NachbarHoelzer(fehlFlaechen, {IDS_KIND_SILL, IDS_KIND_CORNER_STUD, IDS_KIND_PURLIN});
        break;
    }
    case kStufeGefache:
        BerechneRandHoelzer();
        // Nothing is appended to fehlFlaechen here; the infill is computed from the set's planes
        // after the edge sills have been cut out.
        if (CTraegerFlaeche* pBasis = GetBezugsFlaeche())
            dienste.BerechneGefache(*pBasis, *this, TRUE, pNachbarHolzArr);
        break;
    default:
        break;
    }
}

CGaupe* CWandSetDienste::GetGaupenSeite(const CTraegerFlaeche& flaeche) const
{
    CGaupe* pGaupe = nullptr;
    int nSeite = 0;
    // The side number is needed for the call only and is dropped; the dormer counts only when the
    // call succeeds.
    return flaeche.GetGaupenSeite(pGaupe, nSeite) ? pGaupe : nullptr;
}

void CWandSetDienste::BerechneGefache(CTraegerFlaeche& flaeche, CGesbeFla& set, BOOL bSammeln,
                                      const Feld_Ptr<CHolz>* pNachbarHolzArr) const
{
    // The default hands the work straight back to the set, so an installed service can put its own
    // computation in between.
    set.BerechneGefache(flaeche, bSammeln, pNachbarHolzArr);
}

// Cuts the edge sills that stand off from their edge out of the set's own planes instead of
// reporting them as areas. All their planes are gathered first and the set is cut once after the
// walk; with none found it stays untouched.
void CGesbeFla_Wand::BerechneRandHoelzer()
{
    CTraegerArray schwellen;
    CTypIter<CKantenPosition> iter(TRUE);
    for (const CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
    {
        const auto* pSchwelle = dynamic_cast<const CKantenSchwelle*>(pPosition->GetMuster());
        // A sill within GeoEps of its edge is passed over here. The position must also belong to
        // this set, since the walk covers the whole store.
        if (pPosition->GetNameID() != IDS_KIND_SILL || !pSchwelle || pSchwelle->GetAbstand() <= GeoEps() ||
            !IsPositionZugehoerig(*pPosition))
            continue;
        CRefPointer<CTraegerFlaeche> pFlaeche;
        if (CWandSetDienste::Get().GetSchwellenFehlFlaeche(*pPosition, pFlaeche) && pFlaeche)
            schwellen.Add(pFlaeche);
    }
    if (schwellen.GetSize() > 0)
        VerschneideFlaechen(schwellen);
}

void CGesbeFla_Wand::FF_Oeffnungen(CTraegerArray& fehlFlaechen) const
{
    // An opening's area is worked out for a division, so a reference plane without one gets no
    // openings cut out.
    const CTeilung* pTeilung = FindeTeilungZuKennung(GetBezugsFlaeche());
    if (!pTeilung)
        return;
    FuerWandOeffnungen([&](const CAuswechslung& oeffnung)
                       { return IsFlaecheZugehoerig(oeffnung.GetTraegerFlaeche()); },
                       [&](const CAuswechslung& oeffnung)
                       {
                           CRefPointer<CTraegerFlaeche> pFehl;
                           if (oeffnung.GetFehlFlaeche(*pTeilung, pFehl))
                               AddWennFlaeche(fehlFlaechen, pFehl);
                       });
}

BOOL CWandSetDienste::GetAuflagerFehlFlaeche(const CPfettenAuflager& auflager,
                                             CRefPointer<CTraegerFlaeche>& flaeche) const
{
    return auflager.ErzeugeFehlFlaeche(flaeche);
}

// The wall is taken from the division's carrier plane, and only a CPfostenTeilung will do; with
// any other division no support is cut out. With bAlle FALSE, supports whose switch is set are
// skipped.
void CGesbeFla_Wand::FF_PfettenAuflager(CTraegerArray& fehlFlaechen, BOOL bAlle) const
{
    const auto* pTeilung = dynamic_cast<const CPfostenTeilung*>(FindeTeilungZuKennung(GetBezugsFlaeche()));
    const CTraegerFlaeche* pTeilungsFlaeche = pTeilung ? pTeilung->GetTraegerFlaeche() : nullptr;
    const CWand* pWand = pTeilungsFlaeche ? pTeilungsFlaeche->GetWand() : nullptr;
    if (!pWand)
        return;
    const CWandSetDienste& dienste = CWandSetDienste::Get();
    const std::vector<CPfettenAuflager*> auflager = CPfettenAuflager::FindeAuflagerAnWand(*pWand);
    for (auto it = auflager.rbegin(); it != auflager.rend(); ++it)
    {
        // The class is compared exactly, so supports of a derived class are left out.
        if ((*it)->GetRuntimeClass() != RUNTIME_CLASS(CPfettenAuflager) ||
            (!bAlle && dienste.IsAuflagerGeschaltet(**it)))
            continue;
        CRefPointer<CTraegerFlaeche> pFehl;
        if (dienste.GetAuflagerFehlFlaeche(**it, pFehl) && pFehl)
            fehlFlaechen.Add(pFehl);
    }
}

void CGesbeFla_Wand::FF_Plattenoeffnungen(CTraegerArray& fehlFlaechen, const CWandPlatten& platten) const
{
    const CTraegerFlaeche* pBasis = GetBezugsFlaeche();
    const CTeilung* pTeilung = FindeTeilungZuKennung(pBasis);
    // The set's first plane gives the target of the projection below, so it must exist before any
    // opening is visited.
    if (!pTeilung || GetSize() == 0 || !GetAt(m_nBase))
        return;
    CEbene ebene;
    GetAt(m_nBase)->GetEbene(ebene);
    const CWandSetDienste& dienste = CWandSetDienste::Get();
    FuerWandOeffnungen(
        [&](const CAuswechslung& oeffnung)
        {
            const CTraegerFlaeche* pFlaeche = oeffnung.GetTraegerFlaeche();
            // Openings are matched by identity object, not by plane, so one lying on another plane
            // with the same identity counts too.
            return pFlaeche && pFlaeche->GetKennungsObjekt() == pBasis->GetKennungsObjekt();
        },
        [&](const CAuswechslung& oeffnung)
        {
            CRefPointer<CTraegerFlaeche> pFehl;
            // Null is ruled out before the projection, which dereferences the area. The result is
            // tested again on adding, as it can be null or empty after being dropped onto the
            // first plane.
            if (dienste.GetPlattenFehlFlaeche(oeffnung, *pTeilung, platten, pFehl) && pFehl &&
                !pFehl->IsLeer())
                AddWennFlaeche(fehlFlaechen, ProjiziereAuf(*pFehl, ebene));
        });
}

void CGesbeFla_Wand::FF_NachbarHoelzer(CTraegerArray& fehlFlaechen, std::initializer_list<UINT> arten) const
{
    CTraegerFlaeche* pBasis = GetBezugsFlaeche();
    if (!pBasis)
        return;
    const CWandSetDienste& dienste = CWandSetDienste::Get();
    CTypIter<CHolz> iter(TRUE);
    for (const CHolz* pHolz = iter.GetNext(); pHolz; pHolz = iter.GetNext())
        for (const UINT nArt : arten)
            if (pHolz->GetBezeichnungsId() == nArt)
            {
                // The result is not needed: a member lying against the plane appends its areas
                // itself. Leaving the loop keeps a kind listed twice from appending them twice.
                dienste.HolzLiegtAn(*pHolz, *pBasis, fehlFlaechen);
                break;
            }
}

// Compares the wall's extent along d, wmin to wmax, with the set's, fmin to fmax, and moves
// vertical end edges outwards where the set falls short. It never shortens: a set reaching past
// the wall keeps its overhang.
void CGesbeFla_Wand::DehneAufWandlaenge()
{
    CWand* pWand = GetWand();
    if (!GetBezugsFlaeche() || !pWand)
        return;
    CPunkt d;
    // The range starts inside out so that the first point sets both ends. WandPunkte gives at
    // least four points; their projections are taken to lie within a million of the origin.
    double wmin = 1000000.0;
    double wmax = -1000000.0;
    for (const CPunkt& p : WandPunkte(*pWand, d))
    {
        wmin = std::min(wmin, p.Skalarprodukt(d));
        wmax = std::max(wmax, p.Skalarprodukt(d));
    }
    double fmin = 0.0;
    double fmax = 0.0;
    // The planes stay as they are when the set has no extent, when it already covers the wall, or
    // when it has no width, since then its start and end edges could not be told apart.
    if (!GetAusdehnungInRichtung(d, fmin, fmax) || !(fmin > wmin || fmax < wmax) || IsZero(fmax - fmin))
        return;
    // Moves the plane's first vertical edge at the set's end at dEnde by dVerschiebung along d;
    // whether a move took effect.
    const auto dehneEnde = [&](CTraegerFlaeche& flaeche, CKurve& kurve, double dEnde, double dVerschiebung)
    {
        const CPunkt* pNormale = flaeche.GetNormale();
        for (int i = 1; pNormale && i <= kurve.GetAnzahlKanten(); ++i)
        {
            CObjKante* pKante = kurve.GetKante(i);
            CPunkt richtung;
            // In a unit direction a z of 1 or -1 means vertical, whichever way the outline runs;
            // the edge must also lie exactly at the end in question.
            if (!pKante || !Richtung(*pKante, richtung) || !IsZero(std::fabs(richtung.z) - 1.0) ||
                !IsZero(pKante->GetAnfangsPunkt()->Skalarprodukt(d) - dEnde))
                continue;
            // The edge moves to its own left by a signed distance; to the left lies d or -d.
            const double dSeite = pNormale->Kreuzprodukt(richtung).Skalarprodukt(d) < 0.0 ? -1.0 : 1.0;
            CObjKante* pNeu = nullptr;
            // For a start at 100 to be moved by -100 with -d on the left, dSeite is -1 and the
            // edge moves 100 to its left, to 0. A move counts only if the new edge has left dEnde;
            // otherwise the caller's loop would find the same edge again and never end.
            if (flaeche.VerschiebeKante(pKante, dSeite * dVerschiebung, &pNeu) && pNeu &&
                pNeu->GetAnfangsPunkt() && !IsZero(pNeu->GetAnfangsPunkt()->Skalarprodukt(d) - dEnde))
                return true;
        }
        return false;
    };
    // The carrier body's own planes stay as they are; the set works on copies.
    CTraegerArray kopien(*this, TRUE);
    for (int i = kopien.m_nBase; i <= kopien.GetUpperBound(); ++i)
    {
        CTraegerFlaeche* pFlaeche = kopien.GetAt(i);
        // Each round moves at most one edge, the start before the end, then measures all copies
        // again. With a wall from 0 to 5000 and copies from 100 to 4900, the first round brings
        // the start to 0, the second the end to 5000, and the third finds no gap and stops.
        for (bool bWeiter = pFlaeche != nullptr; bWeiter;)
        {
            // Fetched anew in every round, as moving an edge may have changed the outline.
            CKurve* pKurve = pFlaeche->GetAussenKurve();
            const bool bLueckeAnfang = fmin > wmin && !IsZero(wmin - fmin);
            const bool bLueckeEnde = fmax < wmax && !IsZero(fmax - wmax);
            bWeiter = pKurve && ((bLueckeAnfang && dehneEnde(*pFlaeche, *pKurve, fmin, wmin - fmin)) ||
                                 (bLueckeEnde && dehneEnde(*pFlaeche, *pKurve, fmax, wmax - fmax)));
            kopien.GetAusdehnungInRichtung(d, fmin, fmax);
        }
    }
    // The set is emptied first, so the stretched copies take the place of its planes instead of
    // joining them.
    RemoveAll();
    Uebernehme(kopien, FALSE);
}
