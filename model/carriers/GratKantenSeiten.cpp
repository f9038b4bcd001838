/*
 * Tells for each of an edge's two planes whether it falls away from the edge or rises from it.
 * Both side functions first align the edge and fetch its planes, then take the raw value from the
 * plane's normal. GetSeitenwert negates that value and, for one case at the edge's start, also
 * weighs the eaves corners and lowest heights of both planes. Aligning acts on the caller's edge,
 * so sides A and B and the start point refer to its aligned state.
 */
#include "model/carriers/GratKantenSeiten.h"

#include "geometry/Matrix.h"
#include "geometry/Parameter.h"
#include "geometry/areas/FlaechenAbstaende.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerRahmen.h"

#include <cmath>
#include <utility>

namespace
{
// Level within twenty times the tolerance: an eaves edge may come out of the roof solver that far
// off.
constexpr double kTraufeckHoehenFaktor = 20.0;

struct SGratSeitenFlaechen
{
    CTraegerFlaeche* pA = nullptr;
    CTraegerFlaeche* pB = nullptr;
};

// The edge aligned to its face, with its two planes in that order.
SGratSeitenFlaechen GratSeitenFlaechen(CTraegerKante& kante)
{
    kante.Ausrichten();
    CFlaeche* pErste = nullptr;
    CFlaeche* pZweite = nullptr;
    GetNachbarFlaechen(pErste, pZweite, kante);
    // A neighbour that is no carrier plane becomes null and is treated like a missing one.
    return {dynamic_cast<CTraegerFlaeche*>(pErste), dynamic_cast<CTraegerFlaeche*>(pZweite)};
}

int GratRohWert(const CTraegerKante& kante, const CTraegerFlaeche* pFlaeche, BOOL bSeiteB)
{
    const CPunkt* pNormale = pFlaeche ? pFlaeche->GetNormale() : nullptr;
    if (!pNormale)
        return 0;
    const CPunkt richtung = kante.GetRichtung();
    const CPunkt n(pNormale->x, pNormale->y, pNormale->z);
    // The two sides use opposite products so that falling away gives a negative z on both. For a
    // level edge along +x, normal (0, 0.6, 0.8) on side A and (0, -0.6, 0.8) on side B both give z
    // = -0.6 and thus 1; a level plane gives 0.
    const CPunkt dreh = bSeiteB ? richtung.Kreuzprodukt(n) : n.Kreuzprodukt(richtung);
    const CMatrix rahmen(kante.GetWinkelXY(), kante.GetNeigungswinkel(), 0.0, TRUE);
    return rahmen.Multipliziere(dreh).z < -GeoEps() ? 1 : 0;
}

double TiefsteHoeheVon(const CTraegerFlaeche& flaeche)
{
    double dMin = 0.0, dMax = 0.0;
    flaeche.GetHoehenbereich(dMin, dMax);
    return dMin;
}
} // namespace

int GetRohSeitenwert(CTraegerKante& kante, BOOL bSeiteB)
{
    const SGratSeitenFlaechen flaechen = GratSeitenFlaechen(kante);
    return GratRohWert(kante, bSeiteB ? flaechen.pB : flaechen.pA, bSeiteB);
}

BOOL IstTraufEcke(const CPunkt& punkt, const CTraegerFlaeche& flaeche)
{
    const CKurve* pUmriss = flaeche.GetAussenKurve();
    if (!pUmriss)
        return FALSE;
    const double eps = GeoEps();
    for (int i = 1; i <= pUmriss->GetAnzahlKanten(); ++i)
    {
        // Read as stored, and turned here along the outline: turning the shared edge itself would
        // turn it for the other plane too.
        const CObjKante* pKante = pUmriss->GetKante(i, TRUE);
        // The edge runs against this outline when the outline is only its backward curve; an edge
        // that has the outline on both sides is read as stored.
        const bool bGegen = pKante &&
                            pKante->GetKurveRueckwaerts() == static_cast<const CRefObject*>(pUmriss) &&
                            pKante->GetKurveVorwaerts() != static_cast<const CRefObject*>(pUmriss);
        const CPunkt* pAnfang = pKante ? pKante->GetAnfangsPunkt() : nullptr;
        const CPunkt* pEnde = pKante ? pKante->GetEndPunkt() : nullptr;
        if (bGegen)
            std::swap(pAnfang, pEnde);
        if (!pAnfang || !pEnde || std::abs(pAnfang->z - pEnde->z) >= kTraufeckHoehenFaktor * eps)
            continue;
        CPunkt anfang(pAnfang->x, pAnfang->y, pAnfang->z);
        CPunkt ende(pEnde->x, pEnde->y, pEnde->z);
        // Compared before the ends are moved into the plane's frame, because punkt is not moved
        // with them.
        const bool bAmAnfang = anfang.Abstand(punkt) <= eps;
        const bool bAmEnde = ende.Abstand(punkt) <= eps;
        TransformiereZwischenObjekten(anfang, nullptr, &flaeche);
        TransformiereZwischenObjekten(ende, nullptr, &flaeche);
        // In a rectangular outline the level edge from x = 0 to 5 counts, the opposite one from 5
        // to 0 does not. An edge with both ends within the tolerance of the point is passed over.
        if (ende.x + eps > anfang.x && bAmAnfang != bAmEnde)
            return TRUE;
    }
    return FALSE;
}

int GetSeitenwert(CTraegerKante& kante, BOOL bSeiteB)
{
    const SGratSeitenFlaechen flaechen = GratSeitenFlaechen(kante);
    const int nRoh = GratRohWert(kante, bSeiteB ? flaechen.pB : flaechen.pA, bSeiteB);
    const int nNegiert = nRoh ? 0 : 1;
    const CPunkt* pAnfang = kante.GetAnfangsPunkt();
    // Without its own plane the raw value is 0, so the answer here is 1.
    if (!flaechen.pA || !flaechen.pB || !pAnfang)
        return nNegiert;
    const CPunkt anfang(pAnfang->x, pAnfang->y, pAnfang->z);
    const BOOL bTraufeA = IstTraufEcke(anfang, *flaechen.pA);
    const BOOL bTraufeB = IstTraufEcke(anfang, *flaechen.pB);
    // Only a foot on the other plane's eaves alone tells the sides apart by how low they reach.
    const BOOL bNurAndere = bSeiteB ? (bTraufeA && !bTraufeB) : (bTraufeB && !bTraufeA);
    if (!bNurAndere)
        return nNegiert;
    const CTraegerFlaeche& eigene = bSeiteB ? *flaechen.pB : *flaechen.pA;
    const CTraegerFlaeche& andere = bSeiteB ? *flaechen.pA : *flaechen.pB;
    // If A falls away (raw 1) and the start lies on B's eaves only, lowest heights of 2.0 for A
    // and 2.5 for B give 1; equal heights give the negated 0.
    return TiefsteHoeheVon(eigene) + GeoEps() < TiefsteHoeheVon(andere) ? nRoh : nNegiert;
}
