// How far the corners of areas and of a body's faces lie from planes, whether two areas in
// parallel planes overlap, the areas on either side of a model edge, and copies of a body's
// vertices. Ranges start at the first corner's value; outputs stay untouched when the answer is
// false (no corner, no outer curve).
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/Ebene.h"
#include "platform/base/Array.h"

class CFlaeche;
class CMultiPlane;
class CObjKante;

// Range of the signed distances of the start points of the area's edges, over all its curves.
BOOL GetEckenAbstandsbereich(double& dMin, double& dMax, const CFlaeche& flaeche, const CEbene& ebene);
// The same over every face of the body; false when it has no face or a face has no corner.
BOOL GetKoerperEckenAbstandsbereich(double& dMin, double& dMax, const CMultiPlane& koerper,
                                    const CEbene& ebene);
// Ranges of the signed distances of the outer curve's corners to two planes at once.
BOOL GetFlaechenAbstaende(double& dMin1, double& dMax1, double& dMin2, double& dMax2, const CFlaeche& flaeche,
                          const CEbene& ebene1, const CEbene& ebene2);
// The same over every area of the array that has an outer curve.
BOOL GetFlaechenAbstaende(double& dMin1, double& dMax1, double& dMin2, double& dMax2,
                          const CRefObjectArray<CFlaeche>& flaechen, const CEbene& ebene1,
                          const CEbene& ebene2);
// Whether the two areas lie in parallel planes and their corners overlap by more than the tolerance
// along both directions.
BOOL ParalleleFlaechenUeberlappen(const CFlaeche& f1, const CFlaeche& f2, const CPunkt& richtung1,
                                  const CPunkt& richtung2);

// The area the edge runs along (its forward curve's) and the one it runs against; whether both exist.
BOOL GetNachbarFlaechen(CFlaeche*& pFlaeche1, CFlaeche*& pFlaeche2, const CObjKante& kante);

// Appends a copy of every vertex of the body (a point marked as an edge end); the array's count.
// The caller frees the copies with LoeschePunktZeiger.
int SammleKantenEndpunkte(CArray<CPunkt*>& punkte, const CMultiPlane& koerper);
// Deletes every point the array holds and empties it.
void LoeschePunktZeiger(CArray<CPunkt*>& punkte);
