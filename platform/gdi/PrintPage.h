// Private to the platform layer: a printed page in vector form. A printer context draws on it in
// the printer's device pixels; the print service behind the context keeps lines, figures, text and
// pictures as paths, glyphs and images, so that a printout is sharp and small and its text can be
// selected. Raster operations that read what lies below are not the page's: the printer context
// does them on a picture of the part of the page (Picture) and places the pixels they changed
// back on it (PlaceChanges).
#pragma once

#include "platform/base/String.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Raster.h"

// A pen on the page: its colour and width in device pixels; a thin styled pen has its dashes,
// counted in steps of the raster path, continued from the phase, and opaque gaps have a colour.
struct PrintPen
{
    COLORREF color = 0;
    int width = 1;
    RasterDashes dashes;
    long long phase = 0;
    bool bGaps = false;
    COLORREF gapColor = 0;
};

// Text on the page: the font at its device size, its reference point and the offset of that
// point in the text's cell, the angle counter-clockwise in radians.
struct PrintText
{
    LOGFONT font;
    CString text;
    POINT origin;
    POINT reference;
    double angle;
    COLORREF color;
};

class PrintPage
{
public:
    PrintPage(int width, int height) : m_width(width), m_height(height) {}
    virtual ~PrintPage() = default;
    PrintPage(const PrintPage&) = delete;
    PrintPage& operator=(const PrintPage&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Blank paper.
    virtual void Clear() = 0;
    // The clip region of the following drawing; null for none.
    virtual void SetClip(const RasterRegion* pClip) = 0;

    // A path through the centres of its pixels.
    virtual void Stroke(const POINT* pPoints, int nCount, bool bClosed, const PrintPen& pen) = 0;
    virtual void FillPolygon(const POINT* pPoints, int nCount, bool bWinding, COLORREF color) = 0;
    virtual void FillRegion(const RasterRegion& region, COLORREF color) = 0;
    // The ellipse in the box: filled when a fill is given, outlined inside the box by the pen.
    virtual void Ellipse(const RECT& box, const COLORREF* pFill, const PrintPen* pPen) = 0;
    // The part of the ellipse through the centres of the box's outermost pixels from the start
    // angle through the sweep, counter-clockwise on the page.
    virtual void Arc(const RECT& box, double start, double sweep, const PrintPen& pen) = 0;
    virtual void Text(const PrintText& text) = 0;
    // A picture of final colours stretched onto the rectangle; a rectangle of negative width or
    // height mirrors it.
    virtual void Image(const RasterSurface& picture, const RECT& dest) = 0;

    // The page's pixels in the part.
    virtual RasterSurface Picture(const RECT& part) const = 0;
    // Places the pixels in which after differs from before, both pictures of the part at the point.
    virtual void PlaceChanges(const RasterSurface& before, const RasterSurface& after, POINT at) = 0;

private:
    int m_width;
    int m_height;
};
