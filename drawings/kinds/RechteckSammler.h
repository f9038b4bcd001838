// CRechteckSammler: the extent of a number of graphic objects or drawing points in an area, united
// one by one; objects that answer no rectangle add nothing.
#pragma once

#include "geometry/Rect2D.h"

class CArbeitsBereich;
class CGraphObj;

class CRechteckSammler
{
public:
    // Starts empty; the rectangle is emptied.
    CRechteckSammler(const CArbeitsBereich* pBereich, CRect2D& rect);
    void Vereinige(CGraphObj* pObjekt);
    // A point of the area's drawing coordinates.
    void Vereinige(const CPunkt2D& p);
    // Whether some object answered a rectangle.
    bool IsLeer() const { return m_bLeer; }
    // An empty extent becomes the rectangle (-1, -1)-(10, 10), the window of a drawing of nothing.
    void StandardWennLeer();

private:
    const CArbeitsBereich* m_pBereich;
    CRect2D& m_Rect;
    bool m_bLeer = true;
};
