// Drawing in sheet coordinates (metres on paper) through a work area: symbols whose size is fixed
// on paper or on the screen, whatever the drawing's scale.
#pragma once

#include "geometry/Punkt.h"
#include "geometry/Punkt2D.h"
#include "platform/base/Rect.h"

class CDC;
class CZeichenBereich;

// The sheet point as a model point at depth 0 of the area.
CPunkt BlattZuModell(const CZeichenBereich& bereich, const CPunkt2D& p);
// The sheet point in device pixels of the area's window.
POINT BlattZuGeraet(const CZeichenBereich& bereich, const CPunkt2D& p);
// The line between two sheet points with the selected pen, not inverted.
void ZeichneLinieBlatt(const CZeichenBereich& bereich, CDC* pDC, const CPunkt2D& a, const CPunkt2D& b);
