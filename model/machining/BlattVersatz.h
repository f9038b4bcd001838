// The step geometry of the lap with step. The joint member A (the lap's first member) ends at the
// comb member B; the shoulders of the lap carry steps of length w and depth D, so that ridges of the
// comb engage notches of the joint. From the crossing's corners c1, c2 (one diagonal) and P3, P4
// (A's sides cut with B's, the other diagonal) come the step vectors: V1 from c1 such that c2 lies at
// distance w from the plane through c1 with normal V1, that is c1 + V1 on the circle over the
// diagonal c1–c2 (Thales); V4 the same from P4 towards P3. Q1 and Q2, D inside A's sides on those
// planes, give the slanted step faces p9 (through P3) and q10 (through c2).
#pragma once

#include "geometry/Ebene.h"
#include "geometry/Punkt.h"

struct CBlattVersatzPunkte
{
    CPunkt c1, c2, P3, P4;
    CPunkt V1, V4, p9, q10;
};

// The step geometry in the lap plane from the crossing's corners and both lap-end directions, for
// step depth D and step length w. False when a diagonal is shorter than w, so that no step of that
// length fits (the circle construction has no point there), or the planes do not meet.
bool BerechneVersatzPunkte(const CEbene& lap, const CPunkt& c1, const CPunkt& c2, const CPunkt& dA,
                           const CPunkt& dB, double D, double w, CBlattVersatzPunkte& out);
