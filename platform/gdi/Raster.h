// The pixels that device contexts draw on, and the exact raster arithmetic of the framework's
// drawing modes. Toolkit-free: a surface is a plain array of 0x00BBGGRR values. Every operation
// costs what it touches inside the surface and the clip: lines are walked only where they are
// visible, masks hold the runs of rows their figure covers, and regions are span lists.
#pragma once

#include "platform/base/ColorRef.h"
#include "platform/base/Rect.h"
#include "platform/gdi/RasterLine.h"
#include "platform/gdi/RasterRegion.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

constexpr COLORREF kRasterWhite = 0x00FFFFFF;

// A coordinate kept within the 32-bit range.
inline LONG RasterSaturate(long long value)
{
    return static_cast<LONG>(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
}

// The rectangles' meet and the box around both, empty rectangles taking no part.
inline bool RasterIsEmpty(const RECT& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}
inline RECT RasterIntersect(const RECT& a, const RECT& b)
{
    const RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
                 a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    return RasterIsEmpty(r) ? RECT{0, 0, 0, 0} : r;
}
inline RECT RasterUnion(const RECT& a, const RECT& b)
{
    if (RasterIsEmpty(a))
        return RasterIsEmpty(b) ? RECT{0, 0, 0, 0} : b;
    if (RasterIsEmpty(b))
        return a;
    return {a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
            a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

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

    RECT Box() const { return {0, 0, width, height}; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    COLORREF& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    COLORREF* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const COLORREF* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
    // Keeps the overlapping part, fills the rest with the colour.
    void Resize(int cx, int cy, COLORREF fill);
    void MarkDirty(const RECT& rect) { dirty = RasterUnion(dirty, RasterIntersect(rect, Box())); }
    // The same for a rectangle on the surface, not empty. Once the changed part covers what is
    // drawn, nothing is written: a store per line would hold up drawing.
    void GrowDirty(const RECT& rect)
    {
        if (RasterIsEmpty(dirty))
        {
            dirty = rect;
            return;
        }
        if (rect.left < dirty.left)
            dirty.left = rect.left;
        if (rect.top < dirty.top)
            dirty.top = rect.top;
        if (rect.right > dirty.right)
            dirty.right = rect.right;
        if (rect.bottom > dirty.bottom)
            dirty.bottom = rect.bottom;
    }
    // The colour as this surface stores it: black or white on a monochrome surface.
    COLORREF Stored(COLORREF color) const
    {
        if (!monochrome)
            return color & kRasterWhite;
        // The nearer of black and white.
        const int sum = GetRValue(color) + GetGValue(color) + GetBValue(color);
        return sum >= 383 ? kRasterWhite : 0;
    }
};

// Colours between the framework's 0x00BBGGRR and the 0x00RRGGBB of pictures that cairo shows.
constexpr std::uint32_t RasterToXrgb(COLORREF color)
{
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}
constexpr COLORREF RasterFromXrgb(std::uint32_t pixel)
{
    return ((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
}

// Raster operations: binary ones of pens (R2_ codes) and ternary ones of block transfers.
constexpr COLORREF RasterOp2(int nRop2, COLORREF pen, COLORREF dest)
{
    // The code less one is the truth table over (pen, destination) bit pairs.
    const unsigned table = static_cast<unsigned>(nRop2 - 1) & 0xF;
    auto where = [table](unsigned entry) -> COLORREF { return (table >> entry) & 1 ? kRasterWhite : 0; };
    return ((~pen & ~dest & where(0)) | (~pen & dest & where(1)) | (pen & ~dest & where(2)) |
            (pen & dest & where(3))) &
           kRasterWhite;
}
COLORREF RasterOp3(DWORD dwRop, COLORREF pattern, COLORREF source, COLORREF dest);
// Whether a ternary operation reads its source, and whether it reads the destination.
bool RasterOpUsesSource(DWORD dwRop);
bool RasterOpUsesDest(DWORD dwRop);
// Whether a binary operation reads the destination.
bool RasterOp2UsesDest(int nRop2);

// A binary raster operation with its pen colour fixed: each bit of the destination is kept,
// flipped, cleared or set, so the operation is one and and one xor per pixel.
struct RasterWrite
{
    COLORREF keep = kRasterWhite;
    COLORREF flip = 0;

    static constexpr RasterWrite Of(int nRop2, COLORREF pen)
    {
        // Bit by bit the result is the destination bit kept or inverted, or a constant: the
        // operation on a black and on a white destination.
        const unsigned table = static_cast<unsigned>(nRop2 - 1) & 0xF;
        auto where = [table](unsigned entry) -> COLORREF { return (table >> entry) & 1 ? kRasterWhite : 0; };
        const COLORREF onBlack = ((~pen & where(0)) | (pen & where(2))) & kRasterWhite;
        const COLORREF onWhite = ((~pen & where(1)) | (pen & where(3))) & kRasterWhite;
        return {onBlack ^ onWhite, onBlack};
    }
    // Whether writing a pixel twice gives what writing it once gives.
    bool Idempotent() const { return (keep & flip) == 0; }
};

// A ternary raster operation with its pattern fixed: the result from the four combinations of
// source and destination bits.
struct RasterBlend
{
    std::array<COLORREF, 4> terms{};

    static RasterBlend Of(DWORD dwRop, COLORREF pattern);
    COLORREF operator()(COLORREF source, COLORREF dest) const
    {
        return (~source & ~dest & terms[0]) | (~source & dest & terms[1]) | (source & ~dest & terms[2]) |
               (source & dest & terms[3]);
    }
};

// Hands the parts of the box that the clip region lets through to the action (the box itself
// without one).
template <class Action> void RasterClipped(const RECT& box, const RasterRegion* pClip, Action action)
{
    if (box.left >= box.right || box.top >= box.bottom)
        return;
    if (pClip)
        pClip->ForEachRect(box, action);
    else
        action(box);
}

// The on and off lengths of a styled pen in steps; empty for a solid pen.
using RasterDashes = std::span<const int>;

// Where a walk along a styled pen's pattern stands.
class RasterDashWalk
{
public:
    RasterDashWalk(RasterDashes dashes, long long phase);
    bool On() const { return m_dashes.empty() || m_index % 2 == 0; }
    // The steps left of the dash or gap (not for a solid pen).
    int Left() const { return m_left; }
    // Moves on by steps, at most those left of the dash or gap.
    void Skip(int steps)
    {
        if (m_dashes.empty())
            return;
        m_left -= steps;
        if (m_left == 0)
        {
            m_index = (m_index + 1) % m_dashes.size();
            m_left = m_dashes[m_index];
        }
    }
    void Step() { Skip(1); }

private:
    RasterDashes m_dashes;
    size_t m_index = 0;
    int m_left = 0;
};
// The pattern's period in steps; 0 for a solid pen.
constexpr int RasterDashPeriod(RasterDashes dashes)
{
    int period = 0;
    for (const int length : dashes)
        period += length;
    return period;
}

// The pixels one drawing operation touches inside its box: each is left alone, or painted with the
// foreground (pen, text), the background (gaps of styled lines, opaque text cells) or the fill (the
// brush inside a figure). Each pixel is painted once, the foreground before the background before
// the fill, so that inverting operations invert every pixel exactly once. A figure is marked only
// as far as it reaches into the box, as runs of rows: a mask costs what its figure covers, not
// its box, and overlapping marks are resolved once, when the mask is read as runs.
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
    // The pixels [left, right) of row y, of one kind.
    struct Run
    {
        LONG y;
        LONG left;
        LONG right;
        unsigned char kind;
    };
    explicit RasterMask(const RECT& box);

    const RECT& Box() const { return m_box; }
    unsigned char Get(int x, int y) const;
    void Set(int x, int y, unsigned char value);
    // A line from (x1, y1) to (x2, y2) without its last point; dashes by the pattern of on and off
    // lengths (empty: solid), continued from the phase, which moves on by the line's steps; wide
    // pens stamp a disc of the width on every pixel of the line.
    void Line(POINT from, POINT to, int nWidth, RasterDashes dashes, int& phase);
    void Disc(int cx, int cy, int nWidth);
    void Fill(const RasterRegion& region, unsigned char value = Fore);
    // The pixels of an ellipse's outline of the width inside its box (right and bottom excluded).
    void EllipseOutline(const RECT& box, int nWidth);
    // The marked pixels as disjoint runs, row by row from the top, each pixel in a run of the
    // first kind that marks it.
    std::vector<Run> Runs() const;

private:
    // Marks the pixels [left, right) of row y that lie in the box.
    void SetRun(long long y, long long left, long long right, unsigned char value);
    // The union of the discs on the steps [first, last) of a line.
    void DiscsAlong(const RasterLine& line, long long first, long long last, int nWidth);

    RECT m_box;
    // As marked, rows in any order and overlapping.
    std::vector<Run> m_marks;
};

// What one drawing operation writes on the pixels of each kind of its mask; None is left alone.
using RasterWrites = std::array<RasterWrite, 4>;
// Paints a mask onto a surface, inside the clip region when given.
void RasterPaint(RasterSurface& surface, const RasterMask& mask, const RasterWrites& writes,
                 const RasterRegion* pClip);
// Fills a region's pixels with one write, inside the clip region when given.
void RasterFill(RasterSurface& surface, const RasterRegion& region, RasterWrite write,
                const RasterRegion* pClip);
