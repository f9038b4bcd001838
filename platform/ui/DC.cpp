/*
 * Implements device contexts that draw in software on a raster surface, which belongs to a window
 * or to a selected bitmap. Drawing calls convert logical points to device pixels, collect the
 * shape in a mask of fore, back and filled pixels, and paint it through the clip with the colours
 * of pen, brush or text. Block transfers and single pixels write to the surface directly and mark
 * what they changed. The pen, brush, font, mapping and clip kept in DCImpl steer all of this.
 * Window contexts show the finished surface when they are destroyed.
 */
#include "platform/ui/DC.h"

#include "platform/base/StringArray.h"
#include "platform/ui/DCImpl.h"
#include "platform/ui/PaintBridge.h"
#include "platform/ui/PrintJob.h"
#include "platform/ui/TextRaster.h"
#include "platform/ui/Wnd.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace
{
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Device pixels per logical unit of the fixed metric modes (y grows upwards).
double UnitsPerInch(int nMapMode)
{
    // The answer is logical units per inch: at 25.4 mm to the inch, tenths of a millimetre give
    // 254 and hundredths 2540. Modes other than MM_LOMETRIC get 2540, so Scale handles MM_TEXT
    // before it asks.
    return nMapMode == MM_LOMETRIC ? 254.0 : 2540.0;
}

std::shared_ptr<GdiData> StockData(int nIndex)
{
    return CGdiObject::FromHandle(GetStockObject(nIndex))->Data();
}

SelectedObject Stock(int nIndex)
{
    // Both halves come from the same stock object: the data that drawing reads and the object that
    // SelectObject later hands back as the old one.
    return {StockData(nIndex), CGdiObject::FromHandle(GetStockObject(nIndex))};
}

// The cosmetic dash patterns of the styled pens, in pixels on and off.
std::vector<int> Dashes(UINT style)
{
    switch (style)
    {
    case PS_DASH:
        return {18, 6};
    case PS_DOT:
        return {3, 3};
    case PS_DASHDOT:
        return {9, 6, 3, 6};
    case PS_DASHDOTDOT:
        return {9, 3, 3, 3, 3, 3};
    default:
        // An empty list means a line without gaps, which is what solid pens get.
        return {};
    }
}

// Needs at least one point. The result excludes its right and bottom edges, hence the extra 1:
// points (2,3) and (5,3) with margin 1 give left 1, top 2, right 7, bottom 5.
RECT BoundsOf(const POINT* pPoints, int nCount, int margin)
{
    RECT box{pPoints[0].x, pPoints[0].y, pPoints[0].x, pPoints[0].y};
    for (int i = 1; i < nCount; ++i)
        box = {std::min(box.left, pPoints[i].x), std::min(box.top, pPoints[i].y),
               std::max(box.right, pPoints[i].x), std::max(box.bottom, pPoints[i].y)};
    return {box.left - margin, box.top - margin, box.right + margin + 1, box.bottom + margin + 1};
}

// Puts the edges in order. Callers may pass corners either way round, and the metric modes turn y
// over, so converted rectangles often arrive upside down.
RECT Normalized(RECT r)
{
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

// Frame of a rectangle: the rectangle less the rectangle shrunk by the size.
RasterRegion FrameRegion(const RECT& rect, SIZE size)
{
    // A rectangle 0,0,100,50 with size 2,2 has the inner part 2,2,98,48, which leaves a frame two
    // pixels thick.
    const RECT inner{rect.left + size.cx, rect.top + size.cy, rect.right - size.cx, rect.bottom - size.cy};
    return RasterRegion::Combine(RasterRegion(rect), RasterRegion(inner), RGN_DIFF);
}
} // namespace

// Must run after each change of clip or paintClip, since drawing looks only at effectiveClip. With
// neither set the result has no value, which means unclipped; an empty region, in contrast, lets
// nothing through.
void DCImpl::UpdateClip()
{
    if (clip && paintClip)
        effectiveClip = RasterRegion::Combine(*clip, *paintClip, RGN_AND);
    else if (clip)
        effectiveClip = clip;
    else
        effectiveClip = paintClip;
}

// ---- construction

CDC::CDC() : m_pImpl(new DCImpl)
{
    // Pen, brush and font are filled from the start because PenOf, HasBrush and DeviceFont read
    // their data without checking for null.
    m_pImpl->pen = Stock(BLACK_PEN);
    m_pImpl->brush = Stock(WHITE_BRUSH);
    m_pImpl->font = Stock(SYSTEM_FONT);
}

CDC::~CDC()
{
    delete m_pPrintJob;
    delete m_pImpl;
}

CDC* CDC::FromHandle(HDC hDC)
{
    // A context's handle is the address of its CDC, as AttachWindow and CreateCompatibleDC set it.
    // Only such handles may be passed, and only while the CDC lives; null gives null.
    return reinterpret_cast<CDC*>(hDC);
}

bool CDC::AttachWindow(CWnd* pWnd)
{
    m_pImpl->window = pWnd;
    m_pImpl->surface = pWnd ? TamWindowSurface(pWnd) : nullptr;
    m_pImpl->caps = TamScreenCaps();
    // The handle is set even when the window has no surface. Drawing then has nowhere to go, and
    // the functions test the surface themselves.
    m_hDC = m_hAttribDC = reinterpret_cast<HDC>(this);
    return m_pImpl->surface != nullptr;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    // A context that already has a handle is refused, so its surface and bitmap are not replaced;
    // DeleteDC must come first.
    if (m_hDC)
        return FALSE;
    m_pImpl->memory = true;
    // The new context takes the resolution of the one it is made for, so metric modes scale alike
    // in both. Without one it takes the screen's.
    m_pImpl->caps = pDC ? pDC->m_pImpl->caps : TamScreenCaps();
    m_pImpl->printing = false;
    // The initial bitmap: one monochrome pixel, as the framework's memory contexts start.
    auto initial = std::make_shared<GdiData>(GdiKind::Bitmap);
    initial->bitmap = std::make_shared<RasterSurface>(1, 1, true);
    // The initial bitmap has data but no object, so GetCurrentBitmap answers null until a bitmap
    // is selected.
    m_pImpl->bitmap = {initial, nullptr};
    m_pImpl->surface = initial->bitmap;
    m_hDC = m_hAttribDC = reinterpret_cast<HDC>(this);
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC)
        return FALSE;
    // The handle goes first, which also keeps the destructors of the window contexts from showing
    // the surface. DCImpl stays until the CDC itself is destroyed, so attributes can still be
    // read.
    m_hDC = m_hAttribDC = nullptr;
    delete m_pPrintJob;
    m_pPrintJob = nullptr;
    m_pImpl->printing = false;
    // Releases this context's share of the surface; a bitmap object that shares the pixels keeps
    // them.
    m_pImpl->surface.reset();
    m_pImpl->bitmap = {};
    return TRUE;
}

BOOL CDC::IsPrinting() const
{
    return m_pImpl->printing;
}

// ---- objects

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    // An object without data, such as one never created, changes nothing and gives null.
    if (!pObject || !pObject->Data())
        return nullptr;
    // The slot shares ownership of the data, so drawing still works if the object gives its data
    // up while selected. The object's own address is kept without ownership, merely to be returned
    // later.
    const std::shared_ptr<GdiData> data = pObject->Data();
    SelectedObject* pSlot = nullptr;
    switch (data->kind)
    {
    case GdiKind::Pen:
        pSlot = &m_pImpl->pen;
        break;
    case GdiKind::Brush:
        pSlot = &m_pImpl->brush;
        break;
    case GdiKind::Font:
        pSlot = &m_pImpl->font;
        break;
    case GdiKind::Bitmap:
        // Only memory contexts draw on bitmaps.
        if (!m_pImpl->memory)
            return nullptr;
        pSlot = &m_pImpl->bitmap;
        // Drawing from now on changes the bitmap's own pixels, because context and bitmap share
        // one surface.
        m_pImpl->surface = data->bitmap;
        break;
    case GdiKind::Region:
        // A region is copied as the clip rather than held in a slot, so there is no old object to
        // return.
        SelectClipRgn(static_cast<CRgn*>(pObject));
        return nullptr;
    }
    CGdiObject* pOld = pSlot->object;
    *pSlot = {data, pObject};
    return pOld;
}

CPen* CDC::SelectObject(CPen* pPen)
{
    // The downcast holds because a slot receives objects of its own kind only: a pen can replace
    // nothing but a pen. The cast to CGdiObject picks the general overload and keeps this one from
    // calling itself.
    return static_cast<CPen*>(SelectObject(static_cast<CGdiObject*>(pPen)));
}
CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return static_cast<CBrush*>(SelectObject(static_cast<CGdiObject*>(pBrush)));
}
CFont* CDC::SelectObject(CFont* pFont)
{
    return static_cast<CFont*>(SelectObject(static_cast<CGdiObject*>(pFont)));
}
CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return static_cast<CBitmap*>(SelectObject(static_cast<CGdiObject*>(pBitmap)));
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    return SelectObject(CGdiObject::FromHandle(GetStockObject(nIndex)));
}

CPen* CDC::GetCurrentPen() const
{
    return static_cast<CPen*>(m_pImpl->pen.object);
}
CBrush* CDC::GetCurrentBrush() const
{
    return static_cast<CBrush*>(m_pImpl->brush.object);
}
CFont* CDC::GetCurrentFont() const
{
    return static_cast<CFont*>(m_pImpl->font.object);
}
CBitmap* CDC::GetCurrentBitmap() const
{
    return static_cast<CBitmap*>(m_pImpl->bitmap.object);
}

// ---- attributes

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    return std::exchange(m_pImpl->textColor, crColor);
}
COLORREF CDC::GetTextColor() const
{
    return m_pImpl->textColor;
}
COLORREF CDC::SetBkColor(COLORREF crColor)
{
    return std::exchange(m_pImpl->bkColor, crColor);
}
COLORREF CDC::GetBkColor() const
{
    return m_pImpl->bkColor;
}
int CDC::SetBkMode(int nBkMode)
{
    // An unknown mode is refused with 0 and the current one stays; Paint and TextOut rely on the
    // mode being one of these two.
    if (nBkMode != TRANSPARENT && nBkMode != OPAQUE)
        return 0;
    return std::exchange(m_pImpl->bkMode, nBkMode);
}
int CDC::GetBkMode() const
{
    return m_pImpl->bkMode;
}
int CDC::SetROP2(int nDrawMode)
{
    // The sixteen drawing modes form one unbroken range, so comparing with both ends is enough.
    if (nDrawMode < R2_BLACK || nDrawMode > R2_WHITE)
        return 0;
    return std::exchange(m_pImpl->rop2, nDrawMode);
}
int CDC::GetROP2() const
{
    return m_pImpl->rop2;
}
UINT CDC::SetTextAlign(UINT nFlags)
{
    return std::exchange(m_pImpl->textAlign, nFlags);
}
UINT CDC::GetTextAlign() const
{
    return m_pImpl->textAlign;
}
int CDC::SetPolyFillMode(int nPolyFillMode)
{
    if (nPolyFillMode != ALTERNATE && nPolyFillMode != WINDING)
        return 0;
    return std::exchange(m_pImpl->polyFillMode, nPolyFillMode);
}

// ---- mapping

int CDC::SetMapMode(int nMapMode)
{
    // Just these three modes are known to Scale. The origins are kept on a change, so the same
    // viewport origin still applies in the new mode.
    if (nMapMode != MM_TEXT && nMapMode != MM_LOMETRIC && nMapMode != MM_HIMETRIC)
        return 0;
    return std::exchange(m_pImpl->mapMode, nMapMode);
}
int CDC::GetMapMode() const
{
    return m_pImpl->mapMode;
}
CPoint CDC::SetViewportOrg(int x, int y)
{
    // The viewport origin is in device pixels and the window origin in logical units; ToDevice and
    // ToLogical depend on that difference.
    return CPoint(std::exchange(m_pImpl->viewportOrg, POINT{x, y}));
}
CPoint CDC::GetViewportOrg() const
{
    return CPoint(m_pImpl->viewportOrg);
}
CPoint CDC::SetWindowOrg(int x, int y)
{
    return CPoint(std::exchange(m_pImpl->windowOrg, POINT{x, y}));
}
CPoint CDC::GetWindowOrg() const
{
    return CPoint(m_pImpl->windowOrg);
}

namespace
{
// Device pixels per logical unit, signed (y of the metric modes points up).
void Scale(const DCImpl& dc, double& sx, double& sy)
{
    if (dc.mapMode == MM_TEXT)
    {
        sx = sy = 1.0;
        return;
    }
    // At 96 pixels per inch MM_LOMETRIC gives 96 / 254, about 0.378 pixels per unit, so 254 units
    // make an inch of 96 pixels.
    sx = dc.caps.logPixelsX / UnitsPerInch(dc.mapMode);
    sy = -dc.caps.logPixelsY / UnitsPerInch(dc.mapMode);
}

POINT ToDevice(const DCImpl& dc, POINT p)
{
    double sx, sy;
    Scale(dc, sx, sy);
    // The window origin comes off before scaling and the viewport origin is added after it. With
    // MM_LOMETRIC at 96 pixels per inch, window origin 0,0 and viewport origin 0,100, the point
    // (254,254) lands on pixel (96,4).
    return {static_cast<LONG>(std::lround((p.x - dc.windowOrg.x) * sx)) + dc.viewportOrg.x,
            static_cast<LONG>(std::lround((p.y - dc.windowOrg.y) * sy)) + dc.viewportOrg.y};
}

POINT ToLogical(const DCImpl& dc, POINT p)
{
    double sx, sy;
    Scale(dc, sx, sy);
    // Undoes ToDevice in reverse order. Both round to whole numbers, so a point taken there and
    // back may differ by the rounding where a pixel spans several units.
    return {static_cast<LONG>(std::lround((p.x - dc.viewportOrg.x) / sx)) + dc.windowOrg.x,
            static_cast<LONG>(std::lround((p.y - dc.viewportOrg.y) / sy)) + dc.windowOrg.y};
}

// A logical length as whole device pixels, at least one.
int DeviceWidth(const DCImpl& dc, int nWidth)
{
    double sx, sy;
    Scale(dc, sx, sy);
    // The lower limit keeps a pen visible whose width scales to less than half a pixel.
    return std::max(1, static_cast<int>(std::lround(nWidth * std::abs(sx))));
}
} // namespace

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const
{
    for (int i = 0; i < nCount; ++i)
        lpPoints[i] = ToDevice(*m_pImpl, lpPoints[i]);
}
void CDC::LPtoDP(LPRECT lpRect) const
{
    // A RECT is laid out as two points, left-top and right-bottom, and is converted as such. The
    // result is not put in order: in the metric modes top and bottom may change places, so callers
    // normalize it.
    LPtoDP(reinterpret_cast<LPPOINT>(lpRect), 2);
}
void CDC::LPtoDP(SIZE* lpSize) const
{
    // Sizes ignore both origins and the sign of the scale, so a positive height stays positive in
    // the modes whose y points up.
    double sx, sy;
    Scale(*m_pImpl, sx, sy);
    *lpSize = {static_cast<LONG>(std::lround(lpSize->cx * std::abs(sx))),
               static_cast<LONG>(std::lround(lpSize->cy * std::abs(sy)))};
}
void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const
{
    for (int i = 0; i < nCount; ++i)
        lpPoints[i] = ToLogical(*m_pImpl, lpPoints[i]);
}
void CDC::DPtoLP(LPRECT lpRect) const
{
    DPtoLP(reinterpret_cast<LPPOINT>(lpRect), 2);
}
void CDC::DPtoLP(SIZE* lpSize) const
{
    // Divides by the magnitude of the scale, so extents measured in pixels come back as positive
    // logical lengths; the text functions report their sizes this way.
    double sx, sy;
    Scale(*m_pImpl, sx, sy);
    *lpSize = {static_cast<LONG>(std::lround(lpSize->cx / std::abs(sx))),
               static_cast<LONG>(std::lround(lpSize->cy / std::abs(sy)))};
}

int CDC::GetDeviceCaps(int nIndex) const
{
    const DeviceCaps& caps = m_pImpl->caps;
    switch (nIndex)
    {
    case TECHNOLOGY:
        return caps.technology;
    case HORZRES:
        return caps.horzRes;
    case VERTRES:
        return caps.vertRes;
    case HORZSIZE:
        // Derived from pixels and resolution, so the three always agree: 1920 pixels at 96 per
        // inch give 508 mm.
        return static_cast<int>(std::lround(caps.horzRes * 25.4 / caps.logPixelsX));
    case VERTSIZE:
        return static_cast<int>(std::lround(caps.vertRes * 25.4 / caps.logPixelsY));
    case LOGPIXELSX:
        return caps.logPixelsX;
    case LOGPIXELSY:
        return caps.logPixelsY;
    case BITSPIXEL:
        // The depth follows the surface now in use, so it changes when a bitmap of the other sort
        // is selected. Without a surface it is 32.
        return m_pImpl->surface && m_pImpl->surface->monochrome ? 1 : 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1;
    case RASTERCAPS:
        return RC_BITBLT | RC_STRETCHBLT;
    case PHYSICALWIDTH:
        return caps.physicalWidth;
    case PHYSICALHEIGHT:
        return caps.physicalHeight;
    case PHYSICALOFFSETX:
        return caps.physicalOffsetX;
    case PHYSICALOFFSETY:
        return caps.physicalOffsetY;
    default:
        return 0;
    }
}

// ---- clipping

int CDC::SelectClipRgn(CRgn* pRgn)
{
    // The region is copied, so later changes to pRgn do not move the clip. Regions are taken in
    // device pixels and not converted.
    if (pRgn && pRgn->Data())
        m_pImpl->clip = pRgn->Data()->region;
    else
        m_pImpl->clip.reset();
    m_pImpl->UpdateClip();
    // No clip at all counts as one simple region. A region with no area answers NULLREGION, and
    // several rectangles make a complex one.
    if (!m_pImpl->effectiveClip)
        return SIMPLEREGION;
    if (m_pImpl->effectiveClip->IsEmpty())
        return NULLREGION;
    return m_pImpl->effectiveClip->Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

int CDC::GetClipBox(LPRECT lpRect) const
{
    // Without a surface the box stays empty, since there is nothing to draw on.
    RECT box{0, 0, 0, 0};
    if (m_pImpl->surface)
        box = {0, 0, m_pImpl->surface->width, m_pImpl->surface->height};
    if (m_pImpl->effectiveClip)
    {
        CRect clipped;
        // The outer bounds stand for the whole region, so the box can include pixels that a
        // complex clip shuts out.
        const RECT bounds = m_pImpl->effectiveClip->Bounds();
        clipped.IntersectRect(&box, &bounds);
        box = clipped;
    }
    // The box in logical units, ordered.
    DPtoLP(&box);
    *lpRect = Normalized(box);
    return CRect(box).IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

// ---- drawing

namespace
{
struct PenShape
{
    bool visible;
    int width;
    std::vector<int> dashes;
};

PenShape PenOf(const DCImpl& dc)
{
    const LOGPEN& pen = dc.pen.data->pen;
    // A null pen is reported as not visible with width 0, so it adds no margin to the masks sized
    // from it.
    if (pen.lopnStyle == PS_NULL)
        return {false, 0, {}};
    // Widths 0 and 1 mean one pixel in each mapping mode. Others scale: 10 units of MM_LOMETRIC at
    // 96 pixels per inch become 4 pixels.
    const int width = pen.lopnWidth.x <= 1 ? 1 : DeviceWidth(dc, pen.lopnWidth.x);
    // Wide pens are solid, as the framework draws them.
    return {true, width, width == 1 ? Dashes(pen.lopnStyle) : std::vector<int>{}};
}

bool HasBrush(const DCImpl& dc)
{
    return dc.brush.data->brush.lbStyle != BS_NULL;
}

// Puts a mask on the surface with the pen's colour for fore pixels, the background colour for back
// pixels and the brush's colour for filled ones. Without a surface it does nothing, yet the
// calling shapes still report success.
void Paint(DCImpl& dc, const RasterMask& mask, int nRop2)
{
    if (!dc.surface)
        return;
    const RasterColors colors{dc.pen.data->pen.lopnColor, dc.bkMode == OPAQUE ? dc.bkColor : 0,
                              dc.brush.data->brush.lbColor};
    // Gaps of styled lines are left alone in transparent mode.
    if (dc.bkMode == TRANSPARENT)
    {
        // A second mask is built without the back pixels instead of giving them a colour, because
        // the drawing mode would otherwise combine them with what is already there.
        RasterMask visible(mask.Box());
        const RECT& box = mask.Box();
        for (LONG y = box.top; y < box.bottom; ++y)
            for (LONG x = box.left; x < box.right; ++x)
                if (const unsigned char m = mask.Get(x, y); m != RasterMask::Back)
                    visible.Set(x, y, m);
        RasterPaint(*dc.surface, visible, colors, nRop2, dc.effectiveClip ? &*dc.effectiveClip : nullptr);
        return;
    }
    RasterPaint(*dc.surface, mask, colors, nRop2, dc.effectiveClip ? &*dc.effectiveClip : nullptr);
}

// Joins the points in order with the pen; phase runs on from segment to segment, so a dash pattern
// continues round the corners. A closed outline gets a last line back to the first point, while an
// open one with a wide pen ends in a disc.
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
} // namespace

CPoint CDC::MoveTo(int x, int y)
{
    // A new starting point begins the dash pattern afresh; LineTo calls that follow one another
    // carry it on.
    m_pImpl->dashPhase = 0;
    return CPoint(std::exchange(m_pImpl->position, POINT{x, y}));
}

CPoint CDC::GetCurrentPosition() const
{
    return CPoint(m_pImpl->position);
}

BOOL CDC::LineTo(int x, int y)
{
    const POINT points[2] = {m_pImpl->position, {x, y}};
    // Polyline works on a copy of the phase, so it is advanced here. A line from (0,0) to (10,4)
    // adds 10, the longer of the two distances, and the next line picks up the pattern there.
    const int phase = m_pImpl->dashPhase;
    const BOOL bDone = Polyline(points, 2);
    m_pImpl->dashPhase =
        phase + std::max(std::abs(points[1].x - points[0].x), std::abs(points[1].y - points[0].y));
    // The position moves even when nothing was painted, for instance with a null pen.
    m_pImpl->position = {x, y};
    return bDone;
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount)
{
    // One point makes no line and fails, whereas a null pen succeeds without drawing.
    if (!lpPoints || nCount < 2)
        return FALSE;
    const PenShape pen = PenOf(*m_pImpl);
    if (!pen.visible)
        return TRUE;
    // Conversion is done on a copy, since the caller's points are const and stay logical.
    std::vector<POINT> device(lpPoints, lpPoints + nCount);
    LPtoDP(device.data(), nCount);
    RasterMask mask(BoundsOf(device.data(), nCount, pen.width));
    int phase = m_pImpl->dashPhase;
    AddOutline(mask, device.data(), nCount, false, pen, phase);
    Paint(*m_pImpl, mask, m_pImpl->rop2);
    return TRUE;
}

BOOL CDC::Polygon(const POINT* lpPoints, int nCount)
{
    if (!lpPoints || nCount < 2)
        return FALSE;
    const PenShape pen = PenOf(*m_pImpl);
    std::vector<POINT> device(lpPoints, lpPoints + nCount);
    LPtoDP(device.data(), nCount);
    RasterMask mask(BoundsOf(device.data(), nCount, pen.width));
    // A closed shape starts its own dash pattern and leaves the one of MoveTo and LineTo alone.
    int phase = 0;
    if (pen.visible)
        AddOutline(mask, device.data(), nCount, true, pen, phase);
    // The inside is filled even with a null pen. The fill mode decides about overlaps: in a
    // five-pointed star drawn in one stroke, ALTERNATE leaves the middle empty and WINDING fills
    // it.
    if (HasBrush(*m_pImpl))
        mask.Fill(RasterRegion::Polygon(device.data(), nCount, m_pImpl->polyFillMode == WINDING),
                  RasterMask::Filled);
    Paint(*m_pImpl, mask, m_pImpl->rop2);
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    POINT corners[2] = {{x1, y1}, {x2, y2}};
    LPtoDP(corners, 2);
    const RECT r = Normalized({corners[0].x, corners[0].y, corners[1].x, corners[1].y});
    const PenShape pen = PenOf(*m_pImpl);
    // The margin of one pen width leaves room for the part of a wide outline that falls outside
    // the rectangle.
    RasterMask mask({r.left - pen.width, r.top - pen.width, r.right + pen.width, r.bottom + pen.width});
    if (pen.visible)
    {
        // The outline runs on the rectangle's outermost pixels, right and bottom excluded.
        const POINT outline[4] = {
            {r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
        int phase = 0;
        AddOutline(mask, outline, 4, true, pen, phase);
    }
    if (HasBrush(*m_pImpl))
    {
        // Without a pen the filled part is one pixel smaller, as the framework fills it.
        const int shrink = pen.visible ? 0 : 1;
        // For a device rectangle from 0 to 10 this fills pixels 0 to 9 each way with a pen, and 0
        // to 8 without.
        mask.Fill(RasterRegion({r.left, r.top, r.right - shrink, r.bottom - shrink}), RasterMask::Filled);
    }
    Paint(*m_pImpl, mask, m_pImpl->rop2);
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    POINT corners[2] = {{x1, y1}, {x2, y2}};
    LPtoDP(corners, 2);
    const RECT r = Normalized({corners[0].x, corners[0].y, corners[1].x, corners[1].y});
    const PenShape pen = PenOf(*m_pImpl);
    RasterMask mask(r);
    if (pen.visible)
        mask.EllipseOutline(r, pen.width);
    if (HasBrush(*m_pImpl))
        mask.Fill(RasterRegion::Ellipse(r), RasterMask::Filled);
    Paint(*m_pImpl, mask, m_pImpl->rop2);
    return TRUE;
}

// Draws the part of the ellipse in the first two points' rectangle that runs counter-clockwise
// from the direction of the third point to that of the fourth. The last two points give directions
// from the centre only and need not lie on the curve.
BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    POINT points[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    LPtoDP(points, 4);
    const RECT r = Normalized({points[0].x, points[0].y, points[1].x, points[1].y});
    const PenShape pen = PenOf(*m_pImpl);
    // One is taken off because the right and bottom edges are excluded: a width of 11 gives radius
    // 5 around pixel 5, so the curve spans pixels 0 to 10. An empty rectangle yields a negative
    // radius and draws nothing.
    const double rx = (r.right - r.left - 1) / 2.0;
    const double ry = (r.bottom - r.top - 1) / 2.0;
    if (!pen.visible || rx < 0 || ry < 0)
        return TRUE;
    const double cx = r.left + rx;
    const double cy = r.top + ry;
    // Angles counter-clockwise on the screen, whose y points down.
    auto angle = [&](POINT p) { return std::atan2(-(p.y - cy), p.x - cx); };
    const double start = angle(points[2]);
    double sweep = angle(points[3]) - start;
    // Makes the sweep run forwards. From 90 to 0 degrees the difference is -90 and becomes 270;
    // equal directions become a full turn, so the whole ellipse is drawn.
    if (sweep <= 0)
        sweep += 2 * std::numbers::pi;
    // Roughly one step for each pixel along the curve, with at least 8 so that tiny arcs keep
    // their shape.
    const int steps = std::max(8, static_cast<int>(sweep * std::max(rx, ry)));
    std::vector<POINT> path;
    for (int i = 0; i <= steps; ++i)
    {
        const double a = start + sweep * i / steps;
        const POINT p{static_cast<LONG>(std::lround(cx + rx * std::cos(a))),
                      static_cast<LONG>(std::lround(cy - ry * std::sin(a)))};
        // Neighbouring steps often round to the same pixel; dropping repeats keeps segments of no
        // length out of the outline.
        if (path.empty() || p.x != path.back().x || p.y != path.back().y)
            path.push_back(p);
    }
    // An arc that shrinks to a single pixel is left undrawn and still counts as success.
    if (path.size() < 2)
        return TRUE;
    RasterMask mask(BoundsOf(path.data(), static_cast<int>(path.size()), pen.width));
    int phase = 0;
    AddOutline(mask, path.data(), static_cast<int>(path.size()), false, pen, phase);
    // The arc's end point belongs to it.
    mask.Disc(path.back().x, path.back().y, pen.width);
    Paint(*m_pImpl, mask, m_pImpl->rop2);
    return TRUE;
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    if (!lpRect || !pBrush || !pBrush->Data() || pBrush->Data()->brush.lbStyle == BS_NULL)
        return;
    CRgn region;
    CRect rect(*lpRect);
    // FillRgn takes its region in device pixels, so the logical rectangle is converted here first,
    // and put in order because the metric modes turn it over.
    LPtoDP(&rect);
    rect = Normalized(rect);
    region.CreateRectRgnIndirect(&rect);
    FillRgn(&region, pBrush);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    if (!lpRect)
        return;
    // The background colour stays changed after the call, which later opaque text and styled lines
    // will show.
    SetBkColor(clr);
    CBrush brush(clr);
    FillRect(lpRect, &brush);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    const CRect rect(x, y, x + cx, y + cy);
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    const int cx = lpRect->right - lpRect->left;
    const int cy = lpRect->bottom - lpRect->top;
    // The strips share out the corners: for a 10 by 10 rectangle the top strip covers x 0 to 8 and
    // the left one y 0 to 8, so the top-right and bottom-left pixels take clrBottomRight. The last
    // strip also leaves that colour as the background colour.
    FillSolidRect(lpRect->left, lpRect->top, cx - 1, 1, clrTopLeft);
    FillSolidRect(lpRect->left, lpRect->top, 1, cy - 1, clrTopLeft);
    FillSolidRect(lpRect->right - 1, lpRect->top, 1, cy, clrBottomRight);
    FillSolidRect(lpRect->left, lpRect->bottom - 1, cx, 1, clrBottomRight);
}

BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush)
{
    if (!pRgn || !pRgn->Data() || !pBrush || !pBrush->Data() || !m_pImpl->surface)
        return FALSE;
    // The region is used as it is, in device pixels, whatever the mapping mode.
    const RasterRegion& region = pRgn->Data()->region;
    RasterMask mask(region.Bounds());
    mask.Fill(region, RasterMask::Filled);
    // Filling copies the brush whatever the drawing mode.
    const RasterColors colors{0, 0, pBrush->Data()->brush.lbColor};
    RasterPaint(*m_pImpl->surface, mask, colors, R2_COPYPEN,
                m_pImpl->effectiveClip ? &*m_pImpl->effectiveClip : nullptr);
    return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor)
{
    const POINT p = ToDevice(*m_pImpl, {x, y});
    RasterSurface* pSurface = m_pImpl->surface.get();
    // A pixel outside the surface or the clip is refused with CLR_INVALID and nothing changes.
    if (!pSurface || !pSurface->Contains(p.x, p.y) ||
        (m_pImpl->effectiveClip && !m_pImpl->effectiveClip->Contains(p.x, p.y)))
        return CLR_INVALID;
    pSurface->At(p.x, p.y) = pSurface->Stored(crColor);
    pSurface->MarkDirty({p.x, p.y, p.x + 1, p.y + 1});
    // Answers the colour as stored, which on a monochrome surface can differ from the one asked
    // for.
    return pSurface->At(p.x, p.y);
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const POINT p = ToDevice(*m_pImpl, {x, y});
    const RasterSurface* pSurface = m_pImpl->surface.get();
    // Reading tests the surface alone; the clip limits drawing, not what can be read.
    if (!pSurface || !pSurface->Contains(p.x, p.y))
        return CLR_INVALID;
    return pSurface->At(p.x, p.y);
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
    RasterLineSteps({nXStart, nYStart}, {nXEnd, nYEnd}, [&](int x, int y) { lpLineFunc(x, y, lpData); });
    return TRUE;
}

// ---- text

namespace
{
// The font at its device height.
LOGFONT DeviceFont(const DCImpl& dc)
{
    LOGFONT font = dc.font.data->font;
    double sx, sy;
    Scale(dc, sx, sy);
    // Scaling by the magnitude keeps the sign of the height, which tells character height from
    // cell height: -40 in MM_LOMETRIC at 96 pixels per inch becomes -15. A width of 0, the font's
    // own choice, stays 0.
    font.lfHeight = static_cast<LONG>(std::lround(font.lfHeight * std::abs(sy)));
    font.lfWidth = static_cast<LONG>(std::lround(font.lfWidth * std::abs(sx)));
    return font;
}
} // namespace

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    if (!lpszString || nCount < 0)
        return FALSE;
    const CString text(lpszString, nCount);
    const bool bUpdate = (m_pImpl->textAlign & TA_UPDATECP) != 0;
    // With TA_UPDATECP the current position is the origin and the arguments x and y are ignored.
    const POINT origin = ToDevice(*m_pImpl, bUpdate ? m_pImpl->position : POINT{x, y});
    const TextPicture picture = TamRenderText(DeviceFont(*m_pImpl), text);
    // The reference point within the text's cell.
    int ux = 0;
    // The whole of TA_CENTER is compared because it contains the bit of TA_RIGHT; a plain bit test
    // would take right-aligned text for centred. TA_BASELINE and TA_BOTTOM below are related in
    // the same way.
    if ((m_pImpl->textAlign & TA_CENTER) == TA_CENTER)
        ux = picture.width / 2;
    else if (m_pImpl->textAlign & TA_RIGHT)
        ux = picture.width;
    int uy = 0;
    if ((m_pImpl->textAlign & TA_BASELINE) == TA_BASELINE)
        uy = picture.ascent;
    else if (m_pImpl->textAlign & TA_BOTTOM)
        uy = picture.height;
    // The escapement counts tenths of a degree, counter-clockwise. At 900 the cosine is 0 and the
    // sine 1, so the cell's top right corner lies straight above the origin and the text runs
    // upwards.
    const double angle = m_pImpl->font.data->font.lfEscapement / 10.0 * std::numbers::pi / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // The cell's corners on the device, to bound the mask.
    POINT corners[4];
    const int cornerX[4] = {0, picture.width, picture.width, 0};
    const int cornerY[4] = {0, 0, picture.height, picture.height};
    for (int i = 0; i < 4; ++i)
    {
        const double u = cornerX[i] - ux;
        const double v = cornerY[i] - uy;
        corners[i] = {origin.x + static_cast<LONG>(std::lround(u * c + v * s)),
                      origin.y + static_cast<LONG>(std::lround(-u * s + v * c))};
    }
    // The margin of 1 takes up the rounding of the turned corners, so no edge pixel of the cell
    // falls outside the mask.
    RasterMask mask(BoundsOf(corners, 4, 1));
    const RECT& box = mask.Box();
    for (LONG y0 = box.top; y0 < box.bottom; ++y0)
        for (LONG x0 = box.left; x0 < box.right; ++x0)
        {
            // Back from the device pixel's centre to the cell.
            const double dx = x0 + 0.5 - origin.x;
            const double dy = y0 + 0.5 - origin.y;
            // Applies the inverse of the turn used for the corners. Going from each device pixel
            // back to the cell leaves no holes in turned text, as going from the ink forwards
            // could.
            const int u = static_cast<int>(std::floor(dx * c - dy * s)) + ux;
            const int v = static_cast<int>(std::floor(dx * s + dy * c)) + uy;
            if (u < 0 || v < 0 || u >= picture.width || v >= picture.height)
                continue;
            // The ink is stored row by row, width values to a row; the test above keeps u and v
            // inside it.
            if (picture.ink[static_cast<size_t>(v) * picture.width + u])
                mask.Set(x0, y0, RasterMask::Fore);
            else
                mask.Set(x0, y0, RasterMask::Back);
        }
    if (m_pImpl->surface)
    {
        // Text paints with the text colour, and its cell with the background colour when opaque.
        const RasterColors colors{m_pImpl->textColor, m_pImpl->bkColor, 0};
        RasterMask shown(box);
        for (LONG y0 = box.top; y0 < box.bottom; ++y0)
            for (LONG x0 = box.left; x0 < box.right; ++x0)
                if (const unsigned char m = mask.Get(x0, y0);
                    m == RasterMask::Fore || (m == RasterMask::Back && m_pImpl->bkMode == OPAQUE))
                    shown.Set(x0, y0, m);
        // Text is copied whatever drawing mode SetROP2 has set, but the clip still applies.
        RasterPaint(*m_pImpl->surface, shown, colors, R2_COPYPEN,
                    m_pImpl->effectiveClip ? &*m_pImpl->effectiveClip : nullptr);
    }
    if (bUpdate)
    {
        // The picture's width is in pixels while the position is logical, so it is converted
        // before it is added.
        SIZE advance{picture.width, 0};
        DPtoLP(&advance);
        m_pImpl->position.x += advance.cx;
    }
    return TRUE;
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    if (!lpszString || nCount < 0)
        return CSize(0, 0);
    // Measures with the same device font that TextOut draws with and converts back to logical
    // units, so layouts made from the result fit the drawn text in the metric modes too.
    const TextPicture picture = TamMeasureText(DeviceFont(*m_pImpl), CString(lpszString, nCount));
    SIZE size{picture.width, picture.height};
    DPtoLP(&size);
    return CSize(size);
}

// Lays text out in a rectangle: strips the mnemonic marks, splits the lines, measures them and
// draws each with TextOut. Answers the height of all lines, also when only measuring with
// DT_CALCRECT. A negative nCount means the string runs to its terminator.
int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    if (!lpszString || !lpRect)
        return 0;
    CString text = nCount < 0 ? CString(lpszString) : CString(lpszString, nCount);
    if (!(nFormat & DT_NOPREFIX))
    {
        // "&x" marks a mnemonic and "&&" stands for "&".
        CString plain;
        for (int i = 0; i < text.GetLength(); ++i)
        {
            // Skips the mark and takes the next character as it is: "&File" becomes "File" and "A
            // && B" becomes "A & B". A lone "&" at the very end has nothing to mark and stays.
            if (text[i] == '&' && i + 1 < text.GetLength())
                ++i;
            plain += text[i];
        }
        text = plain;
    }
    CStringArray lines;
    if (nFormat & DT_SINGLELINE)
        lines.Add(text);
    else
    {
        int start = 0;
        // The loop goes one past the last character so that the final line is added without a line
        // break after it. "a\r\nb" gives "a" and "b", and "a\n" gives "a" and an empty line.
        for (int i = 0; i <= text.GetLength(); ++i)
            if (i == text.GetLength() || text[i] == '\n')
            {
                CString line = text.Mid(start, i - start);
                line.TrimRight("\r");
                lines.Add(line);
                start = i + 1;
            }
    }
    // One height serves for all lines, so empty ones take up room as well.
    const CSize lineSize = GetTextExtent("X", 1);
    const int lineHeight = lineSize.cy;
    int width = 0;
    for (int i = 0; i < lines.GetSize(); ++i)
        width = std::max(width, static_cast<int>(GetTextExtent(lines[i]).cx));
    const int height = lineHeight * static_cast<int>(lines.GetSize());
    // Only right and bottom are set, from the corner passed in; nothing is drawn and no state of
    // the context changes.
    if (nFormat & DT_CALCRECT)
    {
        lpRect->right = lpRect->left + width;
        lpRect->bottom = lpRect->top + height;
        return height;
    }
    int y = lpRect->top;
    if (nFormat & DT_SINGLELINE)
    {
        if (nFormat & DT_VCENTER)
            y = (lpRect->top + lpRect->bottom - lineHeight) / 2;
        else if (nFormat & DT_BOTTOM)
            y = lpRect->bottom - lineHeight;
    }
    // The program's own clip is saved, not the effective one, so that UpdateClip can join it with
    // the paint clip again at the end.
    const std::optional<RasterRegion> savedClip = m_pImpl->clip;
    if (!(nFormat & DT_NOCLIP))
    {
        // The clip is kept in device pixels, so a converted copy of the rectangle is used and the
        // caller's stays logical.
        CRect device(*lpRect);
        LPtoDP(&device);
        device = Normalized(device);
        RasterRegion region(device);
        // The rectangle narrows an existing clip and does not replace it; otherwise text could
        // appear where the program had shut drawing out.
        m_pImpl->clip = savedClip ? RasterRegion::Combine(*savedClip, region, RGN_AND) : region;
        m_pImpl->UpdateClip();
    }
    // The x and y worked out below are top left corners, so other alignments must not apply. This
    // also turns TA_UPDATECP off, with which TextOut would ignore them.
    const UINT savedAlign = SetTextAlign(TA_LEFT | TA_TOP);
    for (int i = 0; i < lines.GetSize(); ++i, y += lineHeight)
    {
        const int cx = GetTextExtent(lines[i]).cx;
        int x = lpRect->left;
        // Each line is centred by its own width: 40 wide between 10 and 110 starts at (120 - 40) /
        // 2 = 40.
        if (nFormat & DT_CENTER)
            x = (lpRect->left + lpRect->right - cx) / 2;
        else if (nFormat & DT_RIGHT)
            x = lpRect->right - cx;
        TextOut(x, y, lines[i]);
    }
    SetTextAlign(savedAlign);
    m_pImpl->clip = savedClip;
    m_pImpl->UpdateClip();
    return height;
}

// ---- block transfers

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    // A transfer with equal sizes on both sides is a stretch by 1. If the two contexts map
    // differently, the pixels are still scaled, since the sizes are logical.
    return StretchBlt(x, y, nWidth, nHeight, pSrcDC, xSrc, ySrc, nWidth, nHeight, dwRop);
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop)
{
    // There is no source here, so an operation that needs one fails in StretchBlt with FALSE.
    return StretchBlt(x, y, nWidth, nHeight, nullptr, 0, 0, 0, 0, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop)
{
    RasterSurface* pDest = m_pImpl->surface.get();
    // The operation code decides whether a source is needed; when it is not, pSrcDC may be null
    // and the source arguments are ignored.
    const bool bSource = RasterOpUsesSource(dwRop);
    if (!pDest || (bSource && (!pSrcDC || !pSrcDC->m_pImpl->surface)))
        return FALSE;
    POINT destCorners[2] = {{x, y}, {x + nWidth, y + nHeight}};
    LPtoDP(destCorners, 2);
    const RECT dest = Normalized({destCorners[0].x, destCorners[0].y, destCorners[1].x, destCorners[1].y});
    // Corners that change places mean a mirrored transfer, from a negative size or from a mode
    // whose y points up. The target is put in order for the loop, and the flags remember the
    // direction.
    const bool bFlipX = destCorners[1].x < destCorners[0].x;
    const bool bFlipY = destCorners[1].y < destCorners[0].y;
    RECT source{0, 0, 0, 0};
    std::vector<COLORREF> sourcePixels;
    const RasterSurface* pSource = nullptr;
    if (bSource)
    {
        pSource = pSrcDC->m_pImpl->surface.get();
        POINT srcCorners[2] = {{xSrc, ySrc}, {xSrc + nSrcWidth, ySrc + nSrcHeight}};
        pSrcDC->LPtoDP(srcCorners, 2);
        // The source corners are not put in order: a negative width or height then makes the
        // sampling below step backwards through the picture.
        source = {srcCorners[0].x, srcCorners[0].y, srcCorners[1].x, srcCorners[1].y};
        // A copy, so that a transfer within one picture reads the pixels as they were.
        sourcePixels = pSource->pixels;
    }
    const COLORREF pattern = m_pImpl->brush.data->brush.lbColor;
    const int destW = dest.right - dest.left;
    const int destH = dest.bottom - dest.top;
    RECT touched{0, 0, 0, 0};
    const RasterRegion* pClip = m_pImpl->effectiveClip ? &*m_pImpl->effectiveClip : nullptr;
    // An empty target never enters the loop, so the divisions by destW and destH are not reached
    // with 0.
    for (int j = 0; j < destH; ++j)
        for (int i = 0; i < destW; ++i)
        {
            const int dx = dest.left + i;
            const int dy = dest.top + j;
            if (!pDest->Contains(dx, dy) || (pClip && !pClip->Contains(dx, dy)))
                continue;
            COLORREF src = 0;
            if (bSource)
            {
                // On a mirrored axis the steps count from the far end: in a target 4 pixels wide,
                // i = 0 reads as step 3.
                const int fi = bFlipX ? destW - 1 - i : i;
                const int fj = bFlipY ? destH - 1 - j : j;
                // Samples at the middle of each target pixel. Stretching 2 pixels to 4 gives 0.25,
                // 0.75, 1.25 and 1.75, so the source pixels read are 0, 0, 1, 1.
                const int sx =
                    source.left +
                    static_cast<int>(std::floor((fi + 0.5) * (source.right - source.left) / destW));
                const int sy =
                    source.top +
                    static_cast<int>(std::floor((fj + 0.5) * (source.bottom - source.top) / destH));
                // Where the source has no pixel, the target keeps what it had.
                if (!pSource->Contains(sx, sy))
                    continue;
                src = sourcePixels[static_cast<size_t>(sy) * pSource->width + sx];
                // Monochrome and colour pictures meet through the contexts' colours.
                if (pSource->monochrome && !pDest->monochrome)
                    src = src == kWhite ? m_pImpl->bkColor : m_pImpl->textColor;
                else if (!pSource->monochrome && pDest->monochrome)
                    src = src == (pSrcDC->m_pImpl->bkColor & kWhite) ? kWhite : 0;
            }
            COLORREF& pixel = pDest->At(dx, dy);
            // The old target pixel takes part in the operation, so the result is worked out before
            // it is overwritten.
            pixel = pDest->Stored(RasterOp3(dwRop, pDest->Stored(pattern), src, pixel));
            CRect one(dx, dy, dx + 1, dy + 1);
            // Grows one rectangle round the pixels really written, so clipped or skipped parts are
            // not reported as changed beyond that rectangle.
            touched = CRect(touched).IsRectEmpty() ? one : (CRect(touched) | one);
        }
    pDest->MarkDirty(touched);
    return TRUE;
}

// Moves a drag frame by inverting pixels: drawing the same frame twice with one pattern restores
// the picture. A caller therefore passes the last frame, its size and its brush exactly as drawn
// before, and a null lpRect to remove the frame at the end.
void CDC::DrawDragRect(LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast, CBrush* pBrush,
                       CBrush* pBrushLast)
{
    if (!m_pImpl->surface)
        return;
    RasterRegion frame = lpRect ? FrameRegion(Normalized(*lpRect), size) : RasterRegion();
    RasterRegion last = lpRectLast ? FrameRegion(Normalized(*lpRectLast), sizeLast) : RasterRegion();
    // Where both frames lie with one pattern, nothing changes; otherwise the old one goes first.
    const bool bSamePattern = pBrush == pBrushLast;
    std::vector<std::pair<RasterRegion, CBrush*>> steps;
    // Pixels in both frames would be inverted twice and end unchanged; leaving them out gives the
    // same picture without touching them.
    if (bSamePattern)
        steps.emplace_back(RasterRegion::Combine(frame, last, RGN_XOR), pBrush);
    else
    {
        steps.emplace_back(std::move(last), pBrushLast);
        steps.emplace_back(std::move(frame), pBrush);
    }
    RasterSurface& surface = *m_pImpl->surface;
    const RasterRegion* pClip = m_pImpl->effectiveClip ? &*m_pImpl->effectiveClip : nullptr;
    for (const auto& [region, pStepBrush] : steps)
    {
        for (const RECT& r : region.Rects())
            for (LONG y = r.top; y < r.bottom; ++y)
                for (LONG x = r.left; x < r.right; ++x)
                {
                    if (!surface.Contains(x, y) || (pClip && !pClip->Contains(x, y)))
                        continue;
                    // The halftone pattern: every other pixel, alternating by row.
                    const COLORREF pattern = pStepBrush && pStepBrush->Data()
                                                 ? pStepBrush->Data()->brush.lbColor
                                                 : (((x + y) & 1) ? kWhite : 0);
                    COLORREF& pixel = surface.At(x, y);
                    // The surface's own pixel is inverted with the pattern, so nothing needs
                    // saving under the frame.
                    pixel = surface.Stored(RasterOp3(PATINVERT, surface.Stored(pattern), 0, pixel));
                }
        surface.MarkDirty(region.Bounds());
    }
}

// ---- window contexts

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    // Without a surface no painting is begun, and m_ps is not filled in here.
    if (!AttachWindow(pWnd))
        return;
    bool bErase = false;
    m_ps.hdc = m_hDC;
    m_ps.rcPaint = TamBeginPaint(pWnd, &bErase);
    m_ps.fErase = bErase;
    // The paint clip is set before the erase message, so that erasing too stays within the area to
    // be painted. It is kept apart from the program's clip, which SelectClipRgn can therefore
    // change without painting outside.
    GetImpl()->paintClip = RasterRegion(m_ps.rcPaint);
    GetImpl()->UpdateClip();
    // A nonzero answer from the window means that it has erased the background itself.
    if (bErase && !pWnd->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(m_hDC)))
        m_ps.fErase = TRUE; // the background is still to be erased by the painting
    else
        m_ps.fErase = FALSE;
}

CPaintDC::~CPaintDC()
{
    // The handler may have destroyed the window while painting, so its handle is checked before
    // the surface is shown. The CWnd object itself must outlive the context, as its handle is read
    // here.
    if (m_hDC && IsWindow(m_pWnd->m_hWnd))
        TamShowWindowSurface(m_pWnd);
}

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    // No paint clip is set, so drawing can reach the window's whole surface, and no erase message
    // is sent.
    AttachWindow(pWnd);
}

CClientDC::~CClientDC()
{
    // What was drawn is handed to the display here, so a client context should not be kept longer
    // than the drawing takes.
    if (m_hDC && IsWindow(m_pWnd->m_hWnd))
        TamShowWindowSurface(m_pWnd);
}
