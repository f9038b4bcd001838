// Ranges of a body's points along a direction or across a plane, and the quick touch test of two
// bodies: both point sets projected onto the normals of the bodies' face planes, the bodies apart
// as soon as one normal separates the two ranges.
#pragma once

#include "geometry/solids/MultiPlane.h"

#include <vector>

// Range of start · direction over every edge of every curve of every face; false, with the outputs
// untouched, when there is no point or walking the body fails.
BOOL GetKoerperAusdehnung(const CMultiPlane& koerper, const CPunkt& richtung, double& dMin, double& dMax);
// Range of the signed distances of the same points to the plane, widened from min = 1000000 and
// max = −1000000.
void GetKoerperAbstandsbereich(const CMultiPlane& koerper, const CEbene& ebene, double& dMin, double& dMax);

// Range of the signed distances of the points of a set to the plane; untouched for an empty set.
void GetPunktmengenAbstandsbereich(const CEbene& ebene, const CTHashSet<CObjPunkt>& punkte, double& dMin,
                                   double& dMax);
// Whether the two ranges overlap with half the tolerance added at every end: a positive tolerance
// lets bodies apart by less than it count, a negative one asks for more than its size of overlap.
BOOL BereicheUeberlappen(double dMinA, double dMaxA, double dMinB, double dMaxB, double dToleranz);
// The same for the ranges of two point sets; an empty set ranges from 100000 down to −100000, a
// missing one gives false.
BOOL PunktmengenUeberlappen(const CEbene& ebene, const CTHashSet<CObjPunkt>* pA,
                            const CTHashSet<CObjPunkt>* pB, double dToleranz);
// The same for two point arrays; false when either has no point.
BOOL PunktfelderUeberlappen(const CEbene& ebene, const std::vector<const CPunkt*>& a,
                            const std::vector<const CPunkt*>& b, double dToleranz);
// Whether no face plane of either body separates their point sets; false when a body is missing.
BOOL KoerperUeberschneidenSich(const CMultiPlane* pA, const CMultiPlane* pB, double dToleranz);
// Appends each vertex of the body once (the point objects themselves).
void SammleEckpunkte(CRefObjectArray<CObjPunkt>& punkte, const CMultiPlane& koerper);
