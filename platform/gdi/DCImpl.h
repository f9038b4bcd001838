// Private to the platform layer: the state of a device context, and what its drawing operations
// share: the mapping to device pixels, the pen as drawn and the parts of the device that drawing
// may touch.
#pragma once

#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/GdiData.h"
#include "platform/gdi/PrintPage.h"
#include "platform/gdi/RasterStroke.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

struct SelectedObject
{
    std::shared_ptr<GdiData> data;
    CGdiObject* object = nullptr;
};

// The selected pen as the device draws it: visible or not, its width in device pixels and the
// dashes of a thin styled pen.
struct PenShape
{
    bool visible;
    int width;
    RasterDashes dashes;
};

// The cosmetic dash patterns of the styled pens, in pixels on and off.
inline constexpr std::array<int, 2> kDashPattern{18, 6};
inline constexpr std::array<int, 2> kDotPattern{3, 3};
inline constexpr std::array<int, 4> kDashDotPattern{9, 6, 3, 6};
inline constexpr std::array<int, 6> kDashDotDotPattern{9, 3, 3, 3, 3, 3};

inline RasterDashes PenDashes(UINT style)
{
    switch (style)
    {
    case PS_DASH:
        return kDashPattern;
    case PS_DOT:
        return kDotPattern;
    case PS_DASHDOT:
        return kDashDotPattern;
    case PS_DASHDOTDOT:
        return kDashDotDotPattern;
    default:
        return {};
    }
}

// Every dash pattern's period divides it, so a phase may be kept modulo it.
constexpr int kDashCycle = 24;
static_assert(kDashCycle % RasterDashPeriod(kDashPattern) == 0 &&
              kDashCycle % RasterDashPeriod(kDotPattern) == 0 &&
              kDashCycle % RasterDashPeriod(kDashDotPattern) == 0 &&
              kDashCycle % RasterDashPeriod(kDashDotDotPattern) == 0);
// The widest pen in device pixels; wider ones are drawn this wide.
constexpr int kMostPenWidth = 1 << 15;

// The rectangle with its corners ordered.
inline RECT NormalizedRect(RECT r)
{
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

struct DCImpl
{
    // What drawing goes to: a picture in memory (a window's backing picture or a bitmap), or for
    // printers the page in vector form, which the print job keeps.
    std::shared_ptr<RasterSurface> surface;
    PrintPage* page = nullptr;
    bool memory = false;
    bool printing = false;
    DeviceCaps caps;

    SelectedObject pen;
    SelectedObject brush;
    SelectedObject font;
    SelectedObject bitmap;

    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    UINT textAlign = TA_LEFT | TA_TOP;
    int polyFillMode = ALTERNATE;
    int mapMode = MM_TEXT;
    POINT viewportOrg{0, 0};
    POINT windowOrg{0, 0};
    POINT position{0, 0}; // logical
    long long dashPhase = 0;

    // The selected clip region and the part being painted, in device pixels, and their meet.
    std::optional<RasterRegion> clip;
    std::optional<RasterRegion> paintClip;
    std::optional<RasterRegion> effectiveClip;
    void UpdateClip();
    const RasterRegion* Clip() const { return effectiveClip ? &*effectiveClip : nullptr; }

    // The device's pixels: the surface's or the page's; and the part of them that drawing may
    // touch, cut to the clip region's bounds.
    RECT Extent() const;
    RECT DrawBox() const;

    // Device pixels per logical unit, signed (y of the metric modes points up).
    void Scale(double& sx, double& sy) const;
    // Points between logical units and device pixels; far points stay at the ends of the range.
    POINT ToDevice(POINT p) const { return mapMode == MM_TEXT ? ToDeviceInPixels(p) : ToDeviceScaled(p); }
    // The same when logical units are pixels, which only the origins move.
    POINT ToDeviceInPixels(POINT p) const
    {
        // Most contexts keep both origins together.
        if (viewportOrg.x == windowOrg.x && viewportOrg.y == windowOrg.y)
            return p;
        return {RasterSaturate(1LL * p.x - windowOrg.x + viewportOrg.x),
                RasterSaturate(1LL * p.y - windowOrg.y + viewportOrg.y)};
    }
    // The same for the metric modes.
    POINT ToDeviceScaled(POINT p) const;
    POINT ToLogical(POINT p) const;
    // A logical length as whole device pixels, at least one.
    int DeviceWidth(int nWidth) const;
    // The selected pen as drawn; thin pens with the writes of their dashes and gaps on the surface.
    const PenShape& Pen() const { return Resolved().shape; }
    const RasterThinPen& ThinPen() const { return Resolved().thin; }
    // The thin pen when lines in pixels may go straight onto the surface with it and it is
    // resolved already; null otherwise.
    const RasterThinPen* ThinPenInPixels() const
    {
        return resolvedPen && resolvedPen->shape.width == 1 && surface && !page && mapMode == MM_TEXT
                   ? &resolvedPen->thin
                   : nullptr;
    }
    // The colour's write with the drawing mode, as the surface stores the colour.
    RasterWrite Write(COLORREF color) const
    {
        return RasterWrite::Of(rop2, surface ? surface->Stored(color) : color & kRasterWhite);
    }
    bool HasBrush() const { return brush.data->brush.lbStyle != BS_NULL; }

    // On a printed page, draws an operation that reads the pixels below it (a raster operation
    // the page cannot do) on pictures of the part of the page in the box, in tiles, and places the
    // pixels it changed back on the page; the operation runs on the raster path meanwhile.
    void DrawOnPagePicture(const RECT& box, const std::function<void()>& draw);

    // To be called whenever the pen, the surface or an attribute the drawn pen follows from
    // changes: the drawing mode, the background, the mapping or the device's resolution.
    void PenChanged() { resolvedPen.reset(); }
    // The same for the background's mode and colour, which only the gaps of styled pens show: a
    // resolved solid pen stays, as lines that set the background around each one keep it.
    void BackgroundChanged()
    {
        if (resolvedPen && !resolvedPen->shape.dashes.empty())
            resolvedPen.reset();
    }

private:
    // The pen resolved for drawing: lines are drawn by the thousand between changes of the pen or
    // the attributes.
    struct ResolvedPen
    {
        PenShape shape;
        RasterThinPen thin;
    };
    const ResolvedPen& Resolved() const
    {
        if (!resolvedPen)
            Resolve();
        return *resolvedPen;
    }
    void Resolve() const;
    mutable std::optional<ResolvedPen> resolvedPen;
};
