// The hip and valley rafters the timber macros make when their "Hip rafters" page is on: a pattern
// of the page's section on every hip or valley edge of the carrier body that has none yet.
#pragma once

class CTraegerMultiPlane;

// On every carrier edge of kind 1 or 2 whose two planes exist and neither is a side plane of a
// curved dormer, and that carries no hip rafter yet, a stored pattern (edge constructor) with the
// page's width and thickness and a stored edge position, marked for the computation. The number
// made.
int ErzeugeStandardGratSparren(CTraegerMultiPlane& koerper, double dBreite, double dStaerke);
