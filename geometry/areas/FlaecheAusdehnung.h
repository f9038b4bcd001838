// Ranges of an area's corners along a direction or from a plane, projecting an area onto a plane,
// whether a convex area holds another, classifying a point against areas, and clipping an area with a plane.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/Ebene.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/curves/Kurve.h"

#include <vector>

// Calls f with the start point of every edge of the curve, each edge seen along it without turning
// an edge that another curve shares; an edge without a start point is passed over.
template <class F> void FuerJedeEcke(const CKurve& kurve, F f)
{
    for (int j = 1; j <= kurve.GetAnzahlKanten(); ++j)
        if (const CPunkt* p = kurve.GetKante(j, TRUE)->GetAnfangsPunkt(&kurve))
            f(*p);
}

// The same for every curve of the area.
template <class F> void FuerJedeEcke(const CFlaeche& flaeche, F f)
{
    for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
        if (const CKurve* pKurve = flaeche.GetKurve(k))
            FuerJedeEcke(*pKurve, f);
}

// The corners of the area's outer curve, in the order FuerJedeEcke walks them, no edge turned.
std::vector<CPunkt> UmrissEcken(const CFlaeche& flaeche);

// Widens the range [dMin, dMax] to take x.
inline void Erweitere(double x, double& dMin, double& dMax)
{
    if (x > dMax)
        dMax = x;
    if (x < dMin)
        dMin = x;
}

// Range of start·richtung over every edge of every curve; min and max start at 1000000 and
// −1000000 and stay so without edges.
void GetFlaechenAusdehnung(const CFlaeche& flaeche, const CPunkt& richtung, double& dMin, double& dMax);
// Range of the signed distances of the same points from the plane.
void GetFlaechenAbstandsbereich(const CFlaeche& flaeche, const CEbene& ebene, double& dMin, double& dMax);
// A new area of the same kind on a new set, every corner moved along richtung onto the plane;
// null when the outer curve gives no area or richtung runs along the plane.
void ProjiziereFlaecheAufEbene(CFlaeche& flaeche, CFlaeche*& pNeu, const CEbene& ebene,
                               const CPunkt& richtung);
// Whether the area is one convex outline that holds every corner of the other area, on it or
// inside within GeoEps, both lying in one plane, and whose holes the other keeps clear of (its
// outline then convex too): cut with it, the other keeps all.
bool UmschliesstKonvex(const CFlaeche& aussen, const CFlaeche& innen);
// Whether the convex polygon (corners in order, in the plane of the unit normal n) keeps more than
// GeoEps clear of the other polygon: each of the other's corners that far outside one of its sides,
// each of its own that far from the other's sides and outside it, and no sides crossing.
bool HaeltAbstandKonvex(const std::vector<CPunkt>& konvex, const std::vector<CPunkt>& vieleck,
                        const CPunkt& n);
// 1 inside one of the areas, −1 on a boundary, 0 outside; the point is first moved along richtung
// onto the first area's plane.
int KlassifizierePunktFlaechen(const CPunkt& p, const CRefObjectArray<CFlaeche>& flaechen,
                               const CPunkt& richtung);
// Appends the areas that remain of the area on the plane's non-positive side.
void SchneidePoligonMitEbene(const CEbene& ebene, CFlaeche* pFlaeche, CRefObjectArray<CFlaeche>& ergebnis);
