// The pixels that device contexts draw on, and the exact raster arithmetic of the framework's
// drawing modes. Toolkit-free: a surface is a plain array of 0x00BBGGRR values.
#pragma once

#include "platform/base/Rect.h"
#include "platform/base/ColorRef.h"

#include <vector>

// A picture in memory: a window's backing picture, a bitmap's pixels or a printer page. A
// monochrome surface holds only black and white.
struct RasterSurface
{
    RasterSurface(int cx, int cy, bool bMonochrome);

    int width;
    int height;
    bool monochrome;
    std::vector<COLORREF> pixels;
    // The part changed since it was last shown.
    RECT dirty{0, 0, 0, 0};

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    COLORREF& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // Keeps the overlapping part, fills the rest with the colour.
    void Resize(int cx, int cy, COLORREF fill);
    void MarkDirty(const RECT& rect);
    // The colour as this surface stores it: black or white on a monochrome surface.
    COLORREF Stored(COLORREF color) const;
};

// The pixels of a thin line from one point up to, without, the other, handed in their order to
// the action.
template <class Visit> void RasterLineSteps(POINT from, POINT to, Visit visit)
{
    const int dx = to.x > from.x ? to.x - from.x : from.x - to.x;
    const int dy = -(to.y > from.y ? to.y - from.y : from.y - to.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    int err = dx + dy;
    int x = from.x;
    int y = from.y;
    while (x != to.x || y != to.y)
    {
        visit(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy)
        {
            err += dy;
            x += sx;
        }
        if (e2 <= dx)
        {
            err += dx;
            y += sy;
        }
    }
}

// A set of device pixels as disjoint rectangles (the row spans of a polygon, or a single rectangle).
class RasterRegion
{
public:
    RasterRegion() = default;
    explicit RasterRegion(const RECT& rect);
    static RasterRegion Polygon(const POINT* pPoints, int nCount, bool bWinding);
    static RasterRegion Ellipse(const RECT& box);

    bool Contains(int x, int y) const;
    bool IsEmpty() const { return m_rects.empty(); }
    RECT Bounds() const;
    const std::vector<RECT>& Rects() const { return m_rects; }
    void Offset(int dx, int dy);
    // Combinations with the framework's codes (and, or, xor, difference, copy).
    static RasterRegion Combine(const RasterRegion& a, const RasterRegion& b, int nMode);

private:
    std::vector<RECT> m_rects;
};

// The pixels one drawing operation touches inside its box: each is left alone, or painted with the
// foreground (pen, text), the background (gaps of styled lines, opaque text cells) or the fill (the
// brush inside a figure). Each pixel is painted once, the foreground before the background before
// the fill, so that inverting operations invert every pixel exactly once.
class RasterMask
{
public:
    enum : unsigned char
    {
        None = 0,
        Fore = 1,
        Back = 2,
        Filled = 3
    };
    explicit RasterMask(const RECT& box);

    const RECT& Box() const { return m_box; }
    unsigned char Get(int x, int y) const;
    void Set(int x, int y, unsigned char value);
    // A line from (x1, y1) to (x2, y2) without its last point; dashes by the pattern of on and off
    // lengths (empty: solid), continued from the phase; wide pens stamp a disc of the width.
    void Line(POINT from, POINT to, int nWidth, const std::vector<int>& dashes, int& phase);
    void Disc(int cx, int cy, int nWidth);
    void Fill(const RasterRegion& region, unsigned char value = Fore);
    // The pixels of an ellipse's outline of the width inside its box (right and bottom excluded).
    void EllipseOutline(const RECT& box, int nWidth);

private:
    RECT m_box;
    std::vector<unsigned char> m_bits;
};

// Raster operations: binary ones of pens (R2_ codes) and ternary ones of block transfers.
COLORREF RasterOp2(int nRop2, COLORREF pen, COLORREF dest);
COLORREF RasterOp3(DWORD dwRop, COLORREF pattern, COLORREF source, COLORREF dest);
// Whether a ternary operation reads its source.
bool RasterOpUsesSource(DWORD dwRop);

// Paints a mask onto a surface with the operation, inside the clip region when given.
struct RasterColors
{
    COLORREF fore;
    COLORREF back;
    COLORREF fill;
};
void RasterPaint(RasterSurface& surface, const RasterMask& mask, const RasterColors& colors, int nRop2,
                 const RasterRegion* pClip);
