// The arcs of a curved dormer's front (bat, round and ox-eye kinds), as the panel layouts on
// carrier planes and the dormer's own construction of its curved kinds ask for them. Points are
// (x across the dormer, y along the main roof's fall line, z height).
#pragma once

#include "geometry/Punkt.h"
#include "platform/base/Types.h"

#include <vector>

class CGaupe;
class CGaupenProfil;

struct SFrontBogen
{
    CPunkt mitte;
    double dRadius = 0.0;
    double dVon = 0.0;
    double dBis = 0.0;
    BOOL bSeite = FALSE;
    // Whether the arc spans more than the tolerance between its heights.
    BOOL bGueltig = TRUE;
};

// What the arcs read beside the dormer: the storey height, the roof carrier plane under the
// dormer (its pitch and its reference point's height), the main roof's profile for the widened
// ox-eye and the widening the dormer's construction stored (0 when it gives none).
struct SFrontBogenUmgebung
{
    double dGeschossHoehe = 0.0;
    double dDachNeigung = 0.0;
    double dDachBezugsHoehe = 0.0;
    const CGaupenProfil* pProfil = nullptr;
    double dAufweitung = 0.0;
};

// The switches of one request: the side, the full radius (else less the reduction), the distance
// as given (else plus the added distance), and the widened arcs.
struct SFrontBogenWahl
{
    BOOL bSeite = FALSE;
    BOOL bVollerRadius = TRUE;
    BOOL bAbstand = TRUE;
    double dZusatz = 0.0;
    double dReduktion = 0.0;
    BOOL bAufweiten = FALSE;
};

// Appends the arcs of the dormer's front at the distance d along the fall line: two for the bat
// kind (the first for the opposite side), one for the round and the ox-eye kinds, none for the
// others or without a roof plane under the dormer (pUmgebung null). The array's count afterwards.
int BerechneFrontBogen(std::vector<SFrontBogen>& boegen, const CGaupe& gaupe,
                       const SFrontBogenUmgebung* pUmgebung, double d, const SFrontBogenWahl& wahl);
