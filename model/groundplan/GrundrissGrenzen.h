// What a ground plan can be built from. Every way in checks against these limits alike: the import
// of a measurement file, the point entry of the exterior walls and the values of a house side, so
// that the roof computation never meets an outline it cannot close or numbers it cannot use.
#pragma once

#include "geometry/Punkt.h"
#include "platform/base/Types.h"

#include <span>

namespace GrundrissGrenzen
{
// Metres from the origin; beyond them the point tolerance no longer tells corners apart.
inline constexpr double kGroessterBetrag = 1.0e5;
inline constexpr double kGroessteWandstaerke = 10.0;

// A finite coordinate within kGroessterBetrag of the origin.
bool IsKoordinate(double d);
bool IsPunkt(const CPunkt& punkt);
// A finite wall thickness from 0 to kGroessteWandstaerke.
bool IsWandstaerke(double dStaerke);
// A side or wall length longer than the point tolerance and at most kGroessterBetrag: a shorter
// one joins two corners that coincide, a negative one turns the wall round.
bool IsSeitenlaenge(double dLaenge);
// A finite wall height from 0 to kGroessterBetrag; the heights below and above a wall (the top of
// the ceiling below, the distance to the roof) are coordinates and may lie below 0.
bool IsWandhoehe(double dHoehe);
// A finite roof pitch from flat to vertical (radians, the vertical within the tolerance).
bool IsNeigung(double dNeigung);

// Why the corners of a closed outline, in order with the last side running back to the first
// corner, cannot bound a ground plan: the text id of the message (fewer than three corners, a
// corner out of range, a side without length, no enclosed area); 0 when they can.
UINT UmrissFehler(std::span<const CPunkt> ecken);
// Whether such an outline runs clockwise in plan; the ground plan runs counter-clockwise.
bool IsImUhrzeigersinn(std::span<const CPunkt> ecken);
} // namespace GrundrissGrenzen
