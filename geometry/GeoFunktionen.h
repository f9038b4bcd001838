// Small recurring questions of the member, roof, wall and drawing code, answered on the kernel's
// value types: do two ranges overlap, which of two points is lower, where do two edges cross (in
// plan or in space), where do three planes meet, and where does a point dropped onto a plane land.
// Results go to out-parameters, which stay untouched when the answer is false.
#pragma once

#include "geometry/Ebene.h"
#include "geometry/Kante.h"

class CObjKante;

// lo = the larger start, hi = the smaller end (the ranges need not be ordered); whether hi ≥ lo, so
// that touching ranges overlap.
BOOL IntervalleUeberlappen(double& lo, double& hi, double a1, double e1, double a2, double e2);
// The same with an overlap longer than the tolerance: hi > lo + eps.
BOOL IntervalleUeberlappenEcht(double& lo, double& hi, double a1, double e1, double a2, double e2);
BOOL IntervalleUeberlappenEcht(double a1, double e1, double a2, double e2);

// The point's (x, y) turned about the origin by the angle, then moved by the centre's (x, y).
void DreheVerschiebeXY(CPunkt& p, const CPunkt& zentrum, double dWinkel);

// The lower of two points by z, then x, then y, each compared with the tolerance; point 1 wins a
// full tie. nWelcher tells which (1 or 2).
void GetTieferenPunkt(CPunkt& out, const CPunkt& p1, const CPunkt& p2, int& nWelcher);
// The lower of an edge's start (1) and end (2) point; false when the edge lacks one.
BOOL GetTieferenKantenPunkt(CPunkt& out, const CKante& k, int& nWelcher);

// Whether the two vectors do not point the same way: their dot product is below 10·eps.
BOOL IstNichtGleichgerichtet(const CPunkt& a, const CPunkt& b);
// Whether the two directions stand square to each other within 0.1°: the dot product of their unit
// vectors lies strictly between cos(90.1°) and cos(89.9°). A vector without length is square to
// nothing.
BOOL IstRechtwinklig(const CPunkt& a, const CPunkt& b);

// Whether the angle between the directions differs from π/2 by less than the tolerance in
// degrees, in either orientation; whether the angle between a and b, or between a and −b, is below
// it. The angle is CPunkt::GetWinkel's, 0 with a vector shorter than eps.
BOOL IstSenkrechtWinkel(const CPunkt& a, const CPunkt& b, double dGrad);
BOOL IstParallelGrad(const CPunkt& a, const CPunkt& b, double dGrad);
// The vector's direction of unit length, the zero direction for a vector without length.
CPunkt Einheitsrichtung(CPunkt v);
// Whether the edge's two faces meet in a concave fold: with d the edge's unit direction, n_f the normal
// of the face that runs along it and n_b the other's, (d × n_f) · n_b ≤ −0.1. False for an edge
// without a face on both sides.
BOOL IstKonkav(const CObjKante& kante);

// Where the plan lines through the edges' starts and ends cross, at the height of edge 1's start
// (written first, also when there is no crossing); an edge that is no segment gives no line.
BOOL SchnittpunktKantenXY(CPunkt& out, const CKante& k1, const CKante& k2);
// The crossing point of the two edges' carrier lines.
BOOL SchnittpunktGeraden(CPunkt& out, const CKante& k1, const CKante& k2);
// The crossing point within both edges' bounds.
BOOL SchnittpunktKanten(CPunkt& out, const CKante& k1, const CKante& k2);
// The one point common to three planes; false when a plane is missing or not a plane, or the
// planes meet in no single point.
BOOL SchnittpunktDreiEbenen(CPunkt& out, const CEbene* e1, const CEbene* e2, const CEbene* e3);

// Moves the point onto the plane: vertically, or along the normal when the plane stands vertical.
// A line that does not meet the plane leaves the point where it was.
void LotePunktAufEbene(CPunkt& p, const CEbene& ebene);
