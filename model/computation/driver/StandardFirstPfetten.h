// The ridge purlins the timber macros make when their "Ridge purlins" page is on: a purlin on an
// edge of the page's section, depths and cleats on every ridge of the carrier body that has none.
#pragma once

class CHolzmakroEinstellungen;
class CKantenPfette;
class CTraegerMultiPlane;

// The page's width and thickness, both depths its timber above, the cleats of its width, thickness
// and insertion depth in arrangement 2.
void SetzeFirstPfettenVorgaben(CKantenPfette& muster, const CHolzmakroEinstellungen& seite);

// On every carrier edge of kind 3 whose two planes exist and that carries no purlin on an edge
// yet, a stored pattern of the page's values and a stored edge position, marked for the
// computation. The number made.
int ErzeugeStandardFirstPfetten(CTraegerMultiPlane& koerper, const CHolzmakroEinstellungen& seite);
