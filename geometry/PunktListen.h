// Measures of point lists: ranges of projections and plane distances, the Newell normal and area
// of a polygon, and the plane that carries a point list.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/Ebene.h"
#include "geometry/ObjKante.h"
#include "platform/base/Array.h"

// Start values of a range; when no value is met the range stays inverted (min > max).
inline constexpr double dBereichStartMin = 1000000.0;
inline constexpr double dBereichStartMax = -1000000.0;

// Range of p·richtung over the points.
void GetPunkteAusdehnung(const CRefObjectArray<CObjPunkt>& punkte, const CPunkt& richtung, double& dMin,
                         double& dMax);
// Range of signed distances from the plane.
void GetPunkteAbstandsbereich(const CRefObjectArray<CObjPunkt>& punkte, const CEbene& ebene, double& dMin,
                              double& dMax);
// Range of start·richtung and end·richtung over the edges.
void GetKantenAusdehnung(const CRefObjectArray<CObjKante>& kanten, const CPunkt& richtung, double& dMin,
                         double& dMax);

// Newell normal (unit when the polygon has an area) and area, points taken cyclically; false
// with fewer than 3 points.
BOOL GetNormaleUndInhalt(const CPunkt* const* ppPunkte, int nAnzahl, CPunkt& normale, double& dInhalt);
// The same over the points of an array; false and nothing written for an empty array.
BOOL GetNormaleUndInhalt(const CArray<CPunkt*, CPunkt*>& punkte, CPunkt& normale, double& dInhalt);
BOOL GetNormaleUndInhalt(const CRefObjectArray<CObjPunkt>& punkte, CPunkt& normale, double& dInhalt);
// The same over the edges' start points; false unless there are more than 2 and an area.
BOOL GetNormaleUndInhalt(const CRefObjectMemberArray<CObjKante>& kanten, CPunkt& normale, double& dInhalt);
// True when the points lie in one plane, which is then written into ebene (normal and distance).
BOOL BildeAusgleichsEbene(const CPunkt* const* ppPunkte, int nAnzahl, CEbene& ebene);
