// Small queries on profiles, plane nodes and chains that the parts of the step engine share.
#pragma once

#include "platform/base/Types.h"

#include <vector>

class CDachKnoten;
class CEbenenKnoten;
class CEbenenProfil;
class CObjPunkt;
class CPunkt;
class CStepKnoten;

namespace stepengine
{
// How far below the level, in tolerances, the heights of the events at one point of many planes
// spread: the lines through it are computed each from two of them.
constexpr double kStreuung = 10.0;

// Whether the point is the corner's, as one object or at one position; false without a corner.
BOOL IstPunkt(const CObjPunkt* pPunkt, const CObjPunkt* pEcke);

// The plane node of the profile that applies at the height z.
CEbenenKnoten* KnotenAuf(const CEbenenProfil& profil, double z);

// The roof plane of a side that is a wall with one sloped plane on it; null for any other side.
const CEbenenKnoten* EinzigeDachebene(const CEbenenProfil& profil);

// Where the chain, rising from its start, stands at the height z; false where no segment of it
// that is a line holds that height.
BOOL PunktAufKette(const CDachKnoten* pKette, double z, CPunkt& rPunkt);

// Whether the planes of two sides run parallel or against each other at one pitch: they meet, if
// at all, in a level line, the ridge of one roof.
BOOL LaufenGleich(const CEbenenKnoten& a, const CEbenenKnoten& b);

// Whether two of the planes run as LaufenGleich tells. Sorted by the direction their normals face
// seen from above, each plane is compared only with those whose direction lies close enough to its
// own for the test to hold, not with every other.
bool ZweiLaufenGleich(const std::vector<const CEbenenKnoten*>& ebenen);

// Whether the plane node's plane stands upright: a wall of its side, the first or a step wall (the
// state IstSenkrecht reads marks only the first).
BOOL IstWand(const CEbenenKnoten& knoten);

// The wall of a gable side: a profile of that one vertical plane; null for any other side.
const CEbenenKnoten* GiebelWand(const CEbenenProfil& profil);

// Whether every side of the step node's ring rises from its wall in a single sloped plane or is a
// gable: no rules of walls with steps meet the lines of such a ring.
BOOL NurSchraegenUndGiebel(const CStepKnoten& k);

// Whether the corner is the foot a split left, where the line that ran into a face beyond ended: the
// corner's own line starts there.
BOOL AmTeilungspunkt(const CStepKnoten& k);

// Whether the two planes are walls of one plane through the point, facing opposite ways.
BOOL EineWandGegenueber(const CEbenenKnoten& a, const CEbenenKnoten& b, const CPunkt& punkt);
} // namespace stepengine
