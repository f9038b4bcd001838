// The check of a built roof against its ground plan: seen from above its sloped faces cover the
// plan once and stay within it, every eaves stretch is the edge of exactly one sloped face along
// its whole length, and a closed body is closed, its floor under the whole plan. The roof
// intersection holds every body it builds to it, so that a roof that is not sound stops with an
// error instead of being kept.
//
// A plane may lean out over its wall, as a dormer's back runs up the main roof behind it: the
// roof then reaches beyond the plan there, its faces in that plane face down, and seen from above
// they lie under the faces that reach out over them. Such an underside counts against the faces
// over it: the faces' areas seen from above, the undersides' taken off, still make the plan's,
// and a face may reach out of the plan only over an underside.
#pragma once

#include "geometry/Punkt.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/curves/Kurve.h"

#include <memory>
#include <utility>
#include <vector>

class CAusmittlung;
class CKennungsObject;
class CMultiPlane;

// Calls f with the start and end point of each boundary piece of every curve of the face, from the
// piece that closes the curve on. The points are read as plain values: the check reads every face of
// every roof it is given, and shared point objects would cost an allocation each.
template <class F> void FuerJedenRand(const CFlaeche& flaeche, F&& f)
{
    for (int c = 0; c < flaeche.GetAnzahlKurven(); ++c)
    {
        CPunkt* pPunkte = nullptr;
        const int n = flaeche.GetKurve(c)->GetPunkte(pPunkte, nullptr);
        const std::unique_ptr<CPunkt[]> punkte(pPunkte);
        for (int i = 0; i < n; ++i)
            f(punkte[(i + n - 1) % n], punkte[i]);
    }
}

// A ground plan as the check reads it.
struct SDachGrundriss
{
    // The corners seen from above, in ring order.
    std::vector<CPunkt> ecken;
    // The eaves stretches, level at their heights, each to be the edge of exactly one sloped face.
    std::vector<std::pair<CPunkt, CPunkt>> traufen;
    // Per eaves stretch the house side it belongs to; may be empty or hold nulls.
    std::vector<CKennungsObject*> kennungen;
    // The planes of the sides that lean out over their walls, with their downward normals.
    struct SUeberhang
    {
        CPunkt normale;
        double d;
    };
    std::vector<SUeberhang> ueberhaenge;
};

// What the check found: the first fault, or none.
struct SDachBefund
{
    enum Mangel
    {
        Keiner,
        // The plan has fewer than three corners: the eaves ring of the graph does not close.
        KeinGrundriss,
        // The sloped faces cover dIst of the plan's dSoll seen from above.
        Deckung,
        // Seen from above, the piece of the plan at punkt, beside an edge of face nFlaeche, lies
        // under several sloped faces, under one face more than once or under one turned over
        // (nFlaechen counts the layers, a turned one as two).
        Doppelt,
        // The floor of a closed body covers dIst of dSoll.
        Boden,
        // A closed body has open edges.
        Offen,
        // Face nFlaeche faces down without being the floor.
        Verkehrt,
        // Face nFlaeche reaches the point outside the plan.
        Ausserhalb,
        // Eaves stretch nTraufe bounds nFlaechen sloped faces, or not along its whole length.
        Traufe
    };
    Mangel nMangel = Keiner;
    double dIst = 0.0;
    double dSoll = 0.0;
    int nFlaeche = 0;
    CPunkt punkt;
    int nTraufe = -1;
    int nFlaechen = 0;

    explicit operator bool() const { return nMangel == Keiner; }
};

// Seen from above, the sloped faces cover the plan's area (a boundary within the tolerance of its
// place changes the area by at most the tolerance times the plan's perimeter) and no piece of the
// plan lies under two of them, twice under one or under one turned over: faces folded over each other
// can add up to the plan's area and still leave a piece of it bare. With bBoden the floor covers it
// too.
SDachBefund PruefeDeckung(const CMultiPlane& koerper, const SDachGrundriss& grundriss, bool bBoden);
// No face but the floor faces down, seen from above every sloped face stays within the plan, and
// every eaves stretch is the edge of exactly one sloped face over its whole length. A roof that covers the
// plan's area can still fail this: a face reaching out of the plan may make up for an eaves side left without
// a face.
SDachBefund PruefeFlaechen(const CMultiPlane& koerper, const SDachGrundriss& grundriss);
// Both, and a closed body (bGeschlossen) must be closed: open edges that only need to share their
// overlaps are joined on the way.
SDachBefund PruefeDach(CMultiPlane& koerper, const SDachGrundriss& grundriss, bool bGeschlossen);

// The plan of the driver's roof graph: its eaves ring seen from above, from the first profile's
// start node round to it again, the eaves of its sides, where they are level and above the
// floor level: a normal profile's along the side, where its lowest sloped plane stands over the
// side's corners or, beside a neighbour whose eaves lie lower, from where the corner's line reaches
// that plane over the wall; a compound's between the points where the lines at the side's corners
// reach that plane; and the planes of its profiles that lean out over their walls. No corners when
// the ring does not close.
SDachGrundriss TraufGrundriss(const CAusmittlung& ausmittlung);
