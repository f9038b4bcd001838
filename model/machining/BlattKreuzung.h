// The steps of a crossing of two members in a plane spanned by their axes that the lap and the
// connection mortising share: a member's body points, its footprint in that plane and where the
// lines of two footprints' sides meet.
#pragma once

#include "geometry/Ebene.h"
#include "geometry/Punkt.h"

#include <vector>

class CBearbeitetesHolz;

namespace blatt_kreuzung
{
// The corners of the member's body, in the body's order; empty without a body.
std::vector<CPunkt> KoerperPunkte(const CBearbeitetesHolz& holz);

// The range both members' bodies share across the plane; false when they share none by more than
// the tolerance.
bool GemeinsamerBereich(const CBearbeitetesHolz& a, const CBearbeitetesHolz& b, const CEbene& ebene,
                        double& dLo, double& dHi);

// The point where the line through p along u meets the line through q along v, both in the plane
// with normal n; false for parallel lines.
bool Geradenschnitt(const CPunkt& p, const CPunkt& u, const CPunkt& q, const CPunkt& v, const CPunkt& n,
                    CPunkt& out);

// The two diagonal corners of the member's footprint in the plane (d a unit vector in it), ordered
// by their distance from the plane through the reference point spanned by d and the plane's normal.
void Fussabdruck(const std::vector<CPunkt>& punkte, const CPunkt& d, const CEbene& lap, const CPunkt& bezug,
                 CPunkt& k1, CPunkt& k2);
} // namespace blatt_kreuzung
