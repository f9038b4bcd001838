// The member pattern tests' helper: the first orientation angle, by which a division turns its
// pattern's members square to its carrier plane.
#pragma once

#include "model/positions/HolzMuster.h"

inline double ErsterWinkel(const CHolzMuster& muster)
{
    double dWinkel1 = 0.0;
    double dWinkel2 = 0.0;
    double dWinkel3 = 0.0;
    muster.GetWinkel(dWinkel1, dWinkel2, dWinkel3);
    return dWinkel1;
}
