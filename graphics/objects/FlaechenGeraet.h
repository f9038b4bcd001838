// A face's curves in device pixels of a work area: its polygons, the fill of the face with its holes
// cut out, and the pick region of its outer curve.
#pragma once

#include "platform/base/ColorRef.h"
#include "platform/base/Rect.h"

#include <vector>

class CDC;
class CFlaeche;
class CKurve;
class CZeichenBereich;

// The start point of every edge read along the curve, in device pixels of the area.
std::vector<POINT> GeraeteEcken(const CKurve& kurve, const CZeichenBereich& bereich);

// Fills the face in the colour, its outer curve less its holes, without an outline.
void FuelleFlaeche(const CFlaeche& flaeche, const CZeichenBereich& bereich, CDC& dc, COLORREF farbe);

// The outer curve's polygon in device pixels with its box. It is kept for as long as the device
// images of the vertices stay the same, so that zooming, scrolling or moving a vertex builds it anew.
class CFlaechenPickRegion
{
public:
    // Takes the vertices as they map now; the region is built anew when they differ.
    void Aktualisiere(std::vector<POINT> ecken);
    // Whether the pixel lies in the box (right and bottom border excluded) and its centre inside
    // the polygon by the winding rule.
    bool Enthaelt(POINT p) const;

private:
    std::vector<POINT> m_Ecken;
    RECT m_Box{0, 0, 0, 0};
    bool m_bGebaut = false;
};
