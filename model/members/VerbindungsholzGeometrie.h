// Where a connecting timber between two members starts and ends. It starts on the axis of the first
// member at a distance from one of its ends and runs to the axis of the second at an angle to the
// first (the axes as CHolz::GetAchse gives them: the centre line of the body's box along X).
//
// The end codes say which end is meant: for the first member 5 measures the distance from its start
// (the side of the smaller coordinate along X), 6 from its end; for the second member 5 turns its
// direction round. A pick gives code 5 when the picked point lies on the negative side of a plane
// that contains the viewing direction, else 6 (VerbindungsEnde).
//
// The end point: with P1 the start point, h the unit direction from P1 towards the chosen end, A and
// B the feet of the common perpendicular of both axes (A on the first, B on the second), X2 the
// second member's direction, G = X1 · X2, s = |A − P1|, D = |B − A|² and c = cos α, the end point
// P2 = B + x·X2 makes the angle α with h where
//   (G² − c²)·x² + 2·G·s·(1 − c²)·x + s²·(1 − c²) − D·c² = 0.
// Squaring the cosine lets in the roots of the mirrored angle, so a root whose angle misses α by more
// than 1e-10 is turned when its negative fits better. The larger root is taken, the smaller for a
// negative angle. When even that root misses α by more than 1e-6 rad, x is searched from 0 in steps
// that start at 1 and reverse and halve whenever the miss changes sign or grows, for at most 1000
// steps; a failed search ends at B, or, when the axes meet, one unit from P1 at the angle α from h
// in the plane of both members.
#pragma once

#include "geometry/Punkt.h"

class CHolz;

// The end codes of a connecting timber at a member.
constexpr int kVerbindungsEndeAnfang = 5;
constexpr int kVerbindungsEndeEnde = 6;

// The end code of the member picked at the model point p in a view along v. Without a first member
// the plane passes through the middle of the member's axis, contains v and v × X and has X on its
// positive side; with one it passes through the middle of the first member's axis, contains v and
// that member's X and has the picked member's X on its positive side. 5 on or below the plane, 6
// above it or when the plane cannot be formed (the member, or the first one, seen end-on).
int VerbindungsEnde(const CPunkt& p, const CPunkt& v, const CHolz& holz, const CHolz* pErstes);

struct SVerbindungsPunkte
{
    CPunkt anfang;
    CPunkt ende;
};

// The start and end point of the connecting timber at dAbstand along the first member from the end
// of nEnde1, at the angle dWinkel (radians; its sign chooses the root). False when a member has no
// body to take its axis from.
bool VerbindungsEndpunkte(const CHolz& erstes, int nEnde1, const CHolz& zweites, int nEnde2, double dAbstand,
                          double dWinkel, SVerbindungsPunkte& punkte);

// The distance and angle that give the stored points back: the signed distance of the start point
// from the box face of the first member at the end of nEnde1, and the angle in [0, π] between the
// direction into the member from there and the timber's direction from its end to its start. False
// without a body.
bool VerbindungsWerte(const CHolz& erstes, int nEnde1, const CPunkt& anfang, const CPunkt& ende,
                      double& dAbstand, double& dWinkel);
