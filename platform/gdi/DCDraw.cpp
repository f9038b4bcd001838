// Lines, figures, fills and pixels of device contexts. On a picture in memory a primitive costs
// what it touches inside the surface and the clip: thin lines are written straight onto the
// surface, figures and wide pens mark a mask with the runs of rows they cover. On a printed page
// they become paths, unless their raster operation reads the page.
#include "platform/gdi/DC.h"

#include "platform/gdi/DCImpl.h"
#include "platform/gdi/RasterStroke.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>

namespace
{
// Device points of a primitive, without a heap block for the few points of lines and rectangles.
class DevicePoints
{
public:
    DevicePoints(const DCImpl& dc, const POINT* pPoints, int nCount)
    {
        if (nCount > static_cast<int>(m_inline.size()))
        {
            m_heap.reset(new POINT[static_cast<size_t>(nCount)]);
            m_pPoints = m_heap.get();
        }
        for (int i = 0; i < nCount; ++i)
            m_pPoints[i] = dc.ToDevice(pPoints[i]);
    }
    DevicePoints(const DevicePoints&) = delete;
    DevicePoints& operator=(const DevicePoints&) = delete;

    const POINT* Data() const { return m_pPoints; }

private:
    std::array<POINT, 4> m_inline;
    std::unique_ptr<POINT[]> m_heap;
    POINT* m_pPoints = m_inline.data();
};

// The box of the points widened by the margin, right and bottom included, cut to where drawing
// may go.
RECT VisibleBox(const DCImpl& dc, const POINT* pPoints, int nCount, int margin)
{
    long long left = pPoints[0].x, top = pPoints[0].y, right = left, bottom = top;
    for (int i = 1; i < nCount; ++i)
    {
        left = std::min<long long>(left, pPoints[i].x);
        top = std::min<long long>(top, pPoints[i].y);
        right = std::max<long long>(right, pPoints[i].x);
        bottom = std::max<long long>(bottom, pPoints[i].y);
    }
    const RECT box{RasterSaturate(left - margin), RasterSaturate(top - margin),
                   RasterSaturate(right + margin + 1), RasterSaturate(bottom + margin + 1)};
    return RasterIntersect(box, dc.DrawBox());
}

// The rectangle of two logical corners in device pixels, ordered.
RECT DeviceRect(const DCImpl& dc, int x1, int y1, int x2, int y2)
{
    const POINT a = dc.ToDevice({x1, y1});
    const POINT b = dc.ToDevice({x2, y2});
    return NormalizedRect({a.x, a.y, b.x, b.y});
}

RECT WidenedBox(const DCImpl& dc, const RECT& r, int margin)
{
    const RECT box{RasterSaturate(1LL * r.left - margin), RasterSaturate(1LL * r.top - margin),
                   RasterSaturate(1LL * r.right + margin), RasterSaturate(1LL * r.bottom + margin)};
    return RasterIntersect(box, dc.DrawBox());
}

// The writes of a figure's mask: the pen on its pixels, the background on the gaps of styled lines
// when opaque, the brush inside.
RasterWrites MaskWrites(const DCImpl& dc)
{
    RasterWrites writes;
    writes[RasterMask::Fore] = dc.ThinPen().dash;
    if (dc.bkMode == OPAQUE)
        writes[RasterMask::Back] = dc.Write(dc.bkColor);
    writes[RasterMask::Filled] = dc.Write(dc.brush.data->brush.lbColor);
    return writes;
}

void AddOutline(RasterMask& mask, const POINT* pPoints, int nCount, bool bClosed, const PenShape& pen,
                int& phase)
{
    for (int i = 0; i + 1 < nCount; ++i)
        mask.Line(pPoints[i], pPoints[i + 1], pen.width, pen.dashes, phase);
    if (bClosed && nCount > 1)
        mask.Line(pPoints[nCount - 1], pPoints[0], pen.width, pen.dashes, phase);
    else if (nCount > 0 && pen.width > 1)
        mask.Disc(pPoints[nCount - 1].x, pPoints[nCount - 1].y, pen.width);
}

// The colours an operation leaves on a page whatever lies below: its raster operation does not
// read the page.
PrintPen PagePen(const DCImpl& dc, const PenShape& pen, long long phase)
{
    PrintPen printPen;
    printPen.color = RasterOp2(dc.rop2, dc.pen.data->pen.lopnColor, 0);
    printPen.width = pen.width;
    printPen.dashes = pen.dashes;
    printPen.phase = phase;
    printPen.bGaps = dc.bkMode == OPAQUE;
    printPen.gapColor = RasterOp2(dc.rop2, dc.bkColor, 0);
    return printPen;
}

COLORREF PageFill(const DCImpl& dc)
{
    return RasterOp2(dc.rop2, dc.brush.data->brush.lbColor, 0);
}

// On a printed page, an operation whose raster operation reads the page goes through pictures of
// the page; answers whether it went that way.
template <class Draw> bool ThroughPagePicture(DCImpl& dc, const RECT& box, Draw draw)
{
    if (!dc.page || !RasterOp2UsesDest(dc.rop2))
        return false;
    if (dc.rop2 != R2_NOP)
        dc.DrawOnPagePicture(box, draw);
    return true;
}

// A path of device points with the selected pen, its dashes from the phase.
void Stroke(DCImpl& dc, const POINT* pPoints, int nCount, bool bClosed, const PenShape& pen, long long phase)
{
    if (dc.page)
    {
        dc.page->Stroke(pPoints, nCount, bClosed, PagePen(dc, pen, phase));
        return;
    }
    if (!dc.surface)
        return;
    // A thin line written straight onto the surface sets the pixels the mask would, as long as no
    // pixel is written twice or writing twice changes nothing.
    if (pen.width == 1 &&
        ((nCount == 2 && !bClosed) || (pen.dashes.empty() && dc.ThinPen().dash.Idempotent())))
    {
        for (int i = 0; i + 1 < nCount || (bClosed && i < nCount); ++i)
            phase += RasterThinLine(*dc.surface, dc.Clip(), pPoints[i], pPoints[i + 1 < nCount ? i + 1 : 0],
                                    dc.ThinPen(), phase);
        return;
    }
    const RECT box = VisibleBox(dc, pPoints, nCount, pen.width);
    if (RasterIsEmpty(box))
        return;
    RasterMask mask(box);
    int maskPhase = static_cast<int>(phase % kDashCycle);
    AddOutline(mask, pPoints, nCount, bClosed, pen, maskPhase);
    RasterPaint(*dc.surface, mask, MaskWrites(dc), dc.Clip());
}

// A region filled with the colour, whatever the drawing mode.
void FillDeviceRegion(DCImpl& dc, const RasterRegion& region, COLORREF color)
{
    if (dc.page)
        dc.page->FillRegion(region, color);
    else if (dc.surface)
        RasterFill(*dc.surface, region, RasterWrite::Of(R2_COPYPEN, dc.surface->Stored(color)), dc.Clip());
}

// The outline of a figure with the pen and its inside with the brush. When both write whatever
// lies below and the outline is a closed path of a thin solid pen, the inside is filled and the
// path drawn over it, which leaves what the mask leaves; otherwise they go through a mask of the box.
template <class Outline, class Inside>
void PaintFigure(DCImpl& dc, const RECT& box, const POINT* pPath, int nPath, Outline outline, Inside inside)
{
    const PenShape pen = dc.Pen();
    const RasterWrite fill = dc.Write(dc.brush.data->brush.lbColor);
    if (!pen.visible)
    {
        // Without an outline the inside's spans are the figure's pixels, each painted once.
        if (dc.HasBrush())
            RasterFill(*dc.surface, inside(box), fill, dc.Clip());
        return;
    }
    if (pPath && pen.width == 1 && pen.dashes.empty() && fill.keep == 0 && dc.ThinPen().dash.keep == 0)
    {
        if (dc.HasBrush())
            RasterFill(*dc.surface, inside(box), fill, dc.Clip());
        Stroke(dc, pPath, nPath, true, pen, 0);
        return;
    }
    RasterMask mask(box);
    outline(mask);
    if (dc.HasBrush())
        mask.Fill(inside(box), RasterMask::Filled);
    RasterPaint(*dc.surface, mask, MaskWrites(dc), dc.Clip());
}

// The arc's path for the raster: points about a pixel apart from the start to the end angle. A
// stretch farther from the box than its points move meanwhile is passed over and ends a run, so
// that an arc of any size costs what its part near the box costs; each run comes with the dash
// phase it starts with, a skipped stretch counted by its chord.
struct ArcRun
{
    std::vector<POINT> points;
    long long phase;
};

std::vector<ArcRun> ArcRuns(double cx, double cy, double rx, double ry, double start, double sweep,
                            const RECT& box)
{
    const long long steps = std::max<long long>(8, static_cast<long long>(sweep * std::max(rx, ry)));
    auto chebyshev = [](POINT a, POINT b)
    { return std::max(std::llabs(1LL * a.x - b.x), std::llabs(1LL * a.y - b.y)); };
    std::vector<ArcRun> runs;
    long long phase = 0;
    POINT last{};
    bool bHaveLast = false;
    bool bNewRun = true;
    for (long long i = 0; i <= steps;)
    {
        const double a = start + sweep * static_cast<double>(i) / static_cast<double>(steps);
        const double x = cx + rx * std::cos(a);
        const double y = cy - ry * std::sin(a);
        const POINT p{RasterSaturate(std::llround(x)), RasterSaturate(std::llround(y))};
        // Exact points move at most a pixel a step, rounded ones stay within half a pixel of them:
        // the points of the next far - 4 steps, and the lines between them, stay outside the box.
        const double far = std::max({box.left - x, x - box.right, box.top - y, y - box.bottom, 0.0});
        if (far > 8 && i < steps)
        {
            if (bHaveLast)
                phase += chebyshev(p, last);
            last = p;
            bHaveLast = true;
            bNewRun = true;
            i += std::min(static_cast<long long>(far) - 4, steps - i);
            continue;
        }
        if (bNewRun)
        {
            if (bHaveLast)
                phase += chebyshev(p, last);
            runs.push_back({{p}, phase});
            bNewRun = false;
        }
        else if (p.x != last.x || p.y != last.y)
        {
            phase += chebyshev(p, last);
            runs.back().points.push_back(p);
        }
        last = p;
        bHaveLast = true;
        ++i;
    }
    return runs;
}
// The polyline of logical points with the selected pen, its dashes from the phase.
BOOL DrawPolyline(DCImpl& dc, const POINT* pPoints, int nCount, long long phase)
{
    if (!pPoints || nCount < 2)
        return FALSE;
    const PenShape pen = dc.Pen();
    if (!pen.visible)
        return TRUE;
    const DevicePoints device(dc, pPoints, nCount);
    if (dc.page && ThroughPagePicture(dc, VisibleBox(dc, device.Data(), nCount, pen.width),
                                      [&] { DrawPolyline(dc, pPoints, nCount, phase); }))
        return TRUE;
    Stroke(dc, device.Data(), nCount, false, pen, phase);
    return TRUE;
}

// A line of logical points, as polylines draw it; out of line, so that the lines that go straight
// onto the surface keep their values in registers and store little.
[[gnu::noinline]] BOOL DrawLine(DCImpl& dc, POINT from, POINT to, long long phase)
{
    const POINT points[2] = {from, to};
    return DrawPolyline(dc, points, 2, phase);
}
} // namespace

CPoint CDC::MoveTo(int x, int y)
{
    m_pImpl->dashPhase = 0;
    return CPoint(std::exchange(m_pImpl->position, POINT{x, y}));
}

CPoint CDC::GetCurrentPosition() const
{
    return CPoint(m_pImpl->position);
}

BOOL CDC::LineTo(int x, int y)
{
    DCImpl& dc = *m_pImpl;
    const POINT from = dc.position;
    const long long phase = dc.dashPhase;
    const long long length = std::max(std::llabs(1LL * x - from.x), std::llabs(1LL * y - from.y));
    dc.dashPhase = (phase + length) % kDashCycle;
    dc.position = {x, y};
    // Plans draw their lines by the thousand with thin pens onto pictures: those go straight on.
    if (const RasterThinPen* pThin = dc.ThinPenInPixels())
    {
        RasterThinLine(*dc.surface, dc.Clip(), dc.ToDeviceInPixels(from), dc.ToDeviceInPixels({x, y}), *pThin,
                       phase);
        return TRUE;
    }
    return DrawLine(dc, from, {x, y}, phase);
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount)
{
    return DrawPolyline(*m_pImpl, lpPoints, nCount, m_pImpl->dashPhase);
}

BOOL CDC::Polygon(const POINT* lpPoints, int nCount)
{
    if (!lpPoints || nCount < 2)
        return FALSE;
    DCImpl& dc = *m_pImpl;
    const PenShape pen = dc.Pen();
    const DevicePoints device(dc, lpPoints, nCount);
    const RECT box = VisibleBox(dc, device.Data(), nCount, pen.width);
    if (ThroughPagePicture(dc, box, [&] { Polygon(lpPoints, nCount); }))
        return TRUE;
    const bool bWinding = dc.polyFillMode == WINDING;
    if (dc.page)
    {
        if (dc.HasBrush())
            dc.page->FillPolygon(device.Data(), nCount, bWinding, PageFill(dc));
        if (pen.visible)
            dc.page->Stroke(device.Data(), nCount, true, PagePen(dc, pen, 0));
        return TRUE;
    }
    if (!dc.surface || RasterIsEmpty(box))
        return TRUE;
    PaintFigure(
        dc, box, device.Data(), nCount,
        [&](RasterMask& mask)
        {
            int phase = 0;
            AddOutline(mask, device.Data(), nCount, true, pen, phase);
        },
        [&](const RECT& within) { return RasterRegion::Polygon(device.Data(), nCount, bWinding, &within); });
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    DCImpl& dc = *m_pImpl;
    const RECT r = DeviceRect(dc, x1, y1, x2, y2);
    const PenShape pen = dc.Pen();
    const RECT box = WidenedBox(dc, r, pen.width);
    if (ThroughPagePicture(dc, box, [&] { Rectangle(x1, y1, x2, y2); }))
        return TRUE;
    // The outline runs on the rectangle's outermost pixels, right and bottom excluded.
    const POINT outline[4] = {
        {r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
    // Without a pen the filled part is one pixel smaller, as the framework fills it.
    const int shrink = pen.visible ? 0 : 1;
    const RECT inside{r.left, r.top, r.right - shrink, r.bottom - shrink};
    if (dc.page)
    {
        if (dc.HasBrush())
            dc.page->FillRegion(RasterRegion(inside), PageFill(dc));
        if (pen.visible)
            dc.page->Stroke(outline, 4, true, PagePen(dc, pen, 0));
        return TRUE;
    }
    if (!dc.surface || RasterIsEmpty(box))
        return TRUE;
    if (!dc.HasBrush())
    {
        if (pen.visible)
            Stroke(dc, outline, 4, true, pen, 0);
        return TRUE;
    }
    PaintFigure(
        dc, box, outline, 4,
        [&](RasterMask& mask)
        {
            int phase = 0;
            AddOutline(mask, outline, 4, true, pen, phase);
        },
        [&](const RECT& within) { return RasterRegion(RasterIntersect(inside, within)); });
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    DCImpl& dc = *m_pImpl;
    const RECT r = DeviceRect(dc, x1, y1, x2, y2);
    const RECT box = RasterIntersect(r, dc.DrawBox());
    if (ThroughPagePicture(dc, box, [&] { Ellipse(x1, y1, x2, y2); }))
        return TRUE;
    const PenShape pen = dc.Pen();
    if (dc.page)
    {
        const COLORREF fill = PageFill(dc);
        const PrintPen outline = PagePen(dc, pen, 0);
        dc.page->Ellipse(r, dc.HasBrush() ? &fill : nullptr, pen.visible ? &outline : nullptr);
        return TRUE;
    }
    if (!dc.surface || RasterIsEmpty(box))
        return TRUE;
    PaintFigure(
        dc, box, nullptr, 0, [&](RasterMask& mask) { mask.EllipseOutline(r, pen.width); },
        [&](const RECT& within) { return RasterRegion::Ellipse(r, &within); });
    return TRUE;
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    DCImpl& dc = *m_pImpl;
    const RECT r = DeviceRect(dc, x1, y1, x2, y2);
    const POINT from = dc.ToDevice({x3, y3});
    const POINT to = dc.ToDevice({x4, y4});
    const PenShape pen = dc.Pen();
    const double rx = (static_cast<double>(r.right) - r.left - 1) / 2.0;
    const double ry = (static_cast<double>(r.bottom) - r.top - 1) / 2.0;
    if (!pen.visible || rx < 0 || ry < 0)
        return TRUE;
    const double cx = r.left + rx;
    const double cy = r.top + ry;
    // Angles counter-clockwise on the screen, whose y points down.
    auto angle = [&](POINT p) { return std::atan2(-(p.y - cy), p.x - cx); };
    const double start = angle(from);
    double sweep = angle(to) - start;
    if (sweep <= 0)
        sweep += 2 * std::numbers::pi;
    const RECT box = WidenedBox(dc, r, pen.width);
    if (ThroughPagePicture(dc, box, [&] { Arc(x1, y1, x2, y2, x3, y3, x4, y4); }))
        return TRUE;
    if (dc.page)
    {
        dc.page->Arc(r, start, sweep, PagePen(dc, pen, 0));
        return TRUE;
    }
    if (!dc.surface || RasterIsEmpty(box))
        return TRUE;
    const RECT near{RasterSaturate(1LL * box.left - pen.width), RasterSaturate(1LL * box.top - pen.width),
                    RasterSaturate(1LL * box.right + pen.width),
                    RasterSaturate(1LL * box.bottom + pen.width)};
    const std::vector<ArcRun> runs = ArcRuns(cx, cy, rx, ry, start, sweep, near);
    if (runs.size() == 1 && runs.front().points.size() < 2)
        return TRUE;
    RasterMask mask(box);
    for (const ArcRun& run : runs)
    {
        int phase = static_cast<int>(run.phase % kDashCycle);
        for (size_t i = 0; i + 1 < run.points.size(); ++i)
            mask.Line(run.points[i], run.points[i + 1], pen.width, pen.dashes, phase);
    }
    // The arc's end point belongs to it.
    const POINT end = runs.back().points.back();
    mask.Disc(end.x, end.y, pen.width);
    RasterPaint(*dc.surface, mask, MaskWrites(dc), dc.Clip());
    return TRUE;
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    if (!lpRect || !pBrush || !pBrush->Data() || pBrush->Data()->brush.lbStyle == BS_NULL)
        return;
    CRect rect(*lpRect);
    LPtoDP(&rect);
    FillDeviceRegion(*m_pImpl, RasterRegion(NormalizedRect(rect)), pBrush->Data()->brush.lbColor);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    if (!lpRect)
        return;
    SetBkColor(clr);
    CBrush brush(clr);
    FillRect(lpRect, &brush);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    const CRect rect(x, y, RasterSaturate(1LL * x + cx), RasterSaturate(1LL * y + cy));
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    const LONG l = lpRect->left, t = lpRect->top;
    const LONG r = lpRect->right, b = lpRect->bottom;
    const CRect top(l, t, RasterSaturate(r - 1LL), RasterSaturate(t + 1LL));
    const CRect left(l, t, RasterSaturate(l + 1LL), RasterSaturate(b - 1LL));
    const CRect right(RasterSaturate(r - 1LL), t, r, b);
    const CRect bottom(l, RasterSaturate(b - 1LL), r, b);
    FillSolidRect(&top, clrTopLeft);
    FillSolidRect(&left, clrTopLeft);
    FillSolidRect(&right, clrBottomRight);
    FillSolidRect(&bottom, clrBottomRight);
}

BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush)
{
    if (!pRgn || !pRgn->Data() || !pBrush || !pBrush->Data() || (!m_pImpl->surface && !m_pImpl->page))
        return FALSE;
    // Filling copies the brush whatever the drawing mode.
    FillDeviceRegion(*m_pImpl, pRgn->Data()->region, pBrush->Data()->brush.lbColor);
    return TRUE;
}

BOOL CDC::InvertRgn(CRgn* pRgn)
{
    if (!pRgn || !pRgn->Data() || !m_pImpl->surface)
        return FALSE;
    RasterFill(*m_pImpl->surface, pRgn->Data()->region, RasterWrite::Of(R2_NOT, 0), m_pImpl->Clip());
    return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor)
{
    DCImpl& dc = *m_pImpl;
    const POINT p = dc.ToDevice({x, y});
    const RECT extent = dc.Extent();
    if (!PtInRect(&extent, p) || (dc.effectiveClip && !dc.effectiveClip->Contains(p.x, p.y)))
        return CLR_INVALID;
    if (dc.page)
    {
        dc.page->FillRegion(RasterRegion(RECT{p.x, p.y, p.x + 1, p.y + 1}), crColor);
        return crColor & kRasterWhite;
    }
    RasterSurface& surface = *dc.surface;
    surface.At(p.x, p.y) = surface.Stored(crColor);
    surface.MarkDirty({p.x, p.y, p.x + 1, p.y + 1});
    return surface.At(p.x, p.y);
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const DCImpl& dc = *m_pImpl;
    const POINT p = dc.ToDevice({x, y});
    const RECT extent = dc.Extent();
    if (!PtInRect(&extent, p))
        return CLR_INVALID;
    if (dc.page)
        return dc.page->Picture({p.x, p.y, p.x + 1, p.y + 1}).At(0, 0);
    return dc.surface->At(p.x, p.y);
}

COLORREF SetPixel(HDC hDC, int x, int y, COLORREF crColor)
{
    CDC* pDC = CDC::FromHandle(hDC);
    return pDC ? pDC->SetPixel(x, y, crColor) : CLR_INVALID;
}

BOOL LineDDA(int nXStart, int nYStart, int nXEnd, int nYEnd, LINEDDAPROC lpLineFunc, LPARAM lpData)
{
    if (!lpLineFunc)
        return FALSE;
    // The same pixels as a thin pen draws, in their order from the start.
    const RasterLine line({nXStart, nYStart}, {nXEnd, nYEnd});
    line.Walk(0, line.Steps(), [&](int x, int y) { lpLineFunc(x, y, lpData); });
    return TRUE;
}
