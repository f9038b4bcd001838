// A face line of a wall in the plan: the wall's reference line moved sideways by a face's offset,
// and the corner where two such lines meet.
#pragma once

#include "geometry/Punkt.h"

struct CWandLinie
{
    CPunkt anfang;
    CPunkt ende;

    // The line moved by dVersatz to the right of its direction, looking from start to end.
    CWandLinie Versetzt(double dVersatz) const;
    // The unit direction in the plan; zero for a line without length.
    CPunkt RichtungXY() const;
};

// Where the two lines cross in the plan, at the height of line 2's start. False when they are
// parallel (the sine of their angle below the kernel tolerance) or one has no length: there is
// no corner, and the caller takes an end of a line instead.
bool SchneideWandLinien(const CWandLinie& linie1, const CWandLinie& linie2, CPunkt& schnitt);
