// The working records of the body booleans' slab sweep: the cut segments of one slab, the
// cross-section loops that the planar boolean leaves for it, and the polygon faces from which the
// result body is built.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "geometry/bodybooleans/FlaechenZuordnung.h"
#include "geometry/bodybooleans/InfoKante.h"

#include <vector>

// The line along which a corner of a cross-section moves through its slab: its place at the slab's
// mid-height and its change per unit of height.
struct Ecklinie
{
    CPunkt p;
    CPunkt v = CPunkt(0.0, 0.0, 0.0);
    double dMitte = 0.0;

    CPunkt Bei(double z) const { return p + (z - dMitte) * v; }
};

// A face cut at a slab's mid-height: the segment with the lines its two ends move along.
struct SchichtSegment
{
    CRefPointer<CInfoKante> kante;
    Ecklinie anfang;
    Ecklinie ende;
};

// A corner of a cross-section loop and the edge that starts there: the face it lies in and every
// input face it was cut from.
struct SchichtEcke
{
    Ecklinie linie;
    CFlaeche* pFlaeche = nullptr;
    FlaechenListe flaechen;
};

// Loops of one cross-section face: the outer loop first (anticlockwise seen from above), then holes.
using SchichtSchleife = std::vector<SchichtEcke>;
using SchichtFlaeche = std::vector<SchichtSchleife>;

struct SchichtErgebnis
{
    int nStatus = 0;
    std::vector<SchichtFlaeche> flaechen;
};

// A face of the result before it enters the body: its loops as points (outer loop first, holes
// against it) and the input faces it lies in.
using Polygon = std::vector<CPunkt>;
struct PolygonFlaeche
{
    std::vector<Polygon> schleifen;
    FlaechenListe quellen;
};

// The loops of a cross-section face at height z.
std::vector<Polygon> SchleifenBei(const SchichtFlaeche& flaeche, double z);
// Twice the signed area of the loop seen from above.
double FlaechenInhaltXY(const Polygon& p);
