// The two reference edges of a carrier plane that the members filling a wall face (bays, braces,
// nogs) are laid out from, such as its lowest edge and its farthest edge along the wall, with the
// edges before them on the outer boundary.
#pragma once

#include "platform/base/Types.h"

class CPunkt;
class CTraegerFlaeche;
class CTraegerKante;

// The edges F and S of the plane's outer boundary and the edges before them. bUntenZuerst ranks
// the lowest edge first (a sloped or vertical plane) or the lower one among equal positions (a
// horizontal plane). All four are cleared first; true when all four were found.
bool FindeBezugsKanten(const CTraegerFlaeche& flaeche, CTraegerKante*& pVorF, CTraegerKante*& pF,
                       CTraegerKante*& pVorS, CTraegerKante*& pS, BOOL bUntenZuerst);

// The start points of F and S (the end points of the edges before them); 1, or 0 with the points
// untouched when the edges are not found.
int GetBezugsPunkte(const CTraegerFlaeche& flaeche, CPunkt& p1, CPunkt& p2, BOOL bUntenZuerst);
