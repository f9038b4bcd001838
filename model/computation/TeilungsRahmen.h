// The frame of an upright or lying member at a division position (posts and joists): the rotation
// R(plan direction of the carrier plane, 0, pitch) x R(Winkel1, Winkel2, Winkel3) of the kernel's
// three-angle form, its columns the member's x, y and z; the reference point the division's origin
// moved by the position's value along the division's direction.
#pragma once

#include "geometry/Punkt.h"
#include "platform/base/Types.h"

class CHolzMuster;
class CTeilung;
class CTraegerFlaeche;

void BerechneTeilungsRahmen(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug, const CTraegerFlaeche& flaeche,
                            const CTeilung& teilung, double dPosition, const CHolzMuster& muster);
