// Private to the platform layer: a printed page in vector form. A printer context draws on it in
// the printer's device pixels; lines, figures, text and pictures are kept as paths, glyphs and
// images, and go into the PDF as such, so that a printout is sharp and small and its text can be
// selected. Raster operations that read what lies below are not the page's: the printer context
// does them on a picture of the part of the page (Picture) and places the pixels they changed
// back on it (PlaceChanges).
#pragma once

#include "platform/base/String.h"
#include "platform/ui/GdiObject.h"
#include "platform/ui/Raster.h"

#include <optional>

using cairo_surface_t = struct _cairo_surface;
using cairo_t = struct _cairo;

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
    PrintPage(int width, int height);
    ~PrintPage();
    PrintPage(const PrintPage&) = delete;
    PrintPage& operator=(const PrintPage&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Blank paper.
    void Clear();
    // The clip region of the following drawing; null for none.
    void SetClip(const RasterRegion* pClip);

    // A path through the centres of its pixels.
    void Stroke(const POINT* pPoints, int nCount, bool bClosed, const PrintPen& pen);
    void FillPolygon(const POINT* pPoints, int nCount, bool bWinding, COLORREF color);
    void FillRegion(const RasterRegion& region, COLORREF color);
    // The ellipse in the box: filled when a fill is given, outlined inside the box by the pen.
    void Ellipse(const RECT& box, const COLORREF* pFill, const PrintPen* pPen);
    // The part of the ellipse through the centres of the box's outermost pixels from the start
    // angle through the sweep, counter-clockwise on the page.
    void Arc(const RECT& box, double start, double sweep, const PrintPen& pen);
    void Text(const PrintText& text);
    // A picture of final colours stretched onto the rectangle; a rectangle of negative width or
    // height mirrors it.
    void Image(const RasterSurface& picture, const RECT& dest);

    // The page's pixels in the part.
    RasterSurface Picture(const RECT& part) const;
    // Places the pixels in which after differs from before, both pictures of the part at the point.
    void PlaceChanges(const RasterSurface& before, const RasterSurface& after, POINT at);

    // The drawing, to be written into a document.
    cairo_surface_t* Recording() const { return m_pRecording; }

private:
    void Begin();
    void ApplyClip();
    void RegionPath(const RasterRegion& region);
    void SetColor(COLORREF color);
    void StrokeSegments(const POINT* pPoints, int nCount, bool bClosed, const PrintPen& pen);

    int m_width;
    int m_height;
    cairo_surface_t* m_pRecording = nullptr;
    cairo_t* m_pCairo = nullptr;
    std::optional<RasterRegion> m_clip;
};
