/*
 * Keeps the state of a device context and maps between logical and device units. CDC forwards to
 * its DCImpl, which holds the selected objects, the attributes, the clip regions and the surface
 * or print page drawn on. Two results are derived from that state: the resolved pen, which setters
 * report as outdated through PenChanged or BackgroundChanged, and the effective clip, which
 * UpdateClip recomputes. Code that changes an input of either must trigger the matching call. A
 * context has a handle from AttachScreenSurface or CreateCompatibleDC until DeleteDC.
 */
#include "platform/gdi/DC.h"

#include "platform/gdi/DCImpl.h"
#include "platform/gdi/PrintJob.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace
{
// Device pixels per logical unit of the fixed metric modes (y grows upwards).
double UnitsPerInch(int nMapMode)
{
    // An inch is 25.4 mm: 254 units of 0.1 mm in MM_LOMETRIC, 2540 units of 0.01 mm in
    // MM_HIMETRIC. MM_TEXT has no such unit, and Scale handles it before calling this.
    return nMapMode == MM_LOMETRIC ? 254.0 : 2540.0;
}

std::shared_ptr<GdiData> StockData(int nIndex)
{
    return CGdiObject::FromHandle(GetStockObject(nIndex))->Data();
}

SelectedObject SelectedStock(int nIndex)
{
    // The object pointer is kept beside the data, so the first SelectObject can answer the stock
    // object for the caller to restore.
    return {StockData(nIndex), CGdiObject::FromHandle(GetStockObject(nIndex))};
}

// Sets an attribute that the drawn pen follows from; answers the old value.
template <class Value> Value SetPenAttribute(DCImpl& dc, Value& attribute, Value value)
{
    if (attribute != value)
        dc.PenChanged();
    return std::exchange(attribute, value);
}

// The same for an attribute of the background.
template <class Value> Value SetBackgroundAttribute(DCImpl& dc, Value& attribute, Value value)
{
    if (attribute != value)
        dc.BackgroundChanged();
    return std::exchange(attribute, value);
}

} // namespace

// Joins the program's clip with the paint clip. A null region means no limit, while an empty one
// lets nothing through, so the two must not be mixed up. Call it after either region changes,
// because DrawBox reads the joined result.
void DCImpl::UpdateClip()
{
    if (clip && paintClip)
        effectiveClip = RasterRegion::Combine(*clip, *paintClip, RGN_AND);
    else if (clip)
        effectiveClip = clip;
    else
        effectiveClip = paintClip;
    if (page)
        page->SetClip(Clip());
}

// ---- construction

CDC::CDC() : m_pImpl(new DCImpl)
{
    // Resolve reads the pen's data without a test, so this slot must be filled from the start.
    m_pImpl->pen = SelectedStock(BLACK_PEN);
    m_pImpl->brush = SelectedStock(WHITE_BRUSH);
    m_pImpl->font = SelectedStock(SYSTEM_FONT);
}

CDC::~CDC()
{
    delete m_pPrintJob;
    delete m_pImpl;
}

CDC* CDC::FromHandle(HDC hDC)
{
    // A handle is the address of its CDC, as the functions that set m_hDC write it. The cast
    // therefore needs no table, and null gives null.
    return reinterpret_cast<CDC*>(hDC);
}

bool CDC::AttachScreenSurface(std::shared_ptr<RasterSurface> surface)
{
    m_pImpl->surface = std::move(surface);
    m_pImpl->caps = ScreenDevice::Get().Caps();
    m_pImpl->PenChanged();
    m_hDC = m_hAttribDC = reinterpret_cast<HDC>(this);
    return m_pImpl->surface != nullptr;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    // A context that already has a handle must go through DeleteDC first.
    if (m_hDC)
        return FALSE;
    m_pImpl->memory = true;
    // Taking over the source's resolution makes metric units come out at the same pixel size in
    // both contexts.
    m_pImpl->caps = pDC ? pDC->m_pImpl->caps : ScreenDevice::Get().Caps();
    m_pImpl->printing = false;
    // The initial bitmap: one monochrome pixel, as the framework's memory contexts start.
    auto initial = std::make_shared<GdiData>(GdiKind::Bitmap);
    initial->bitmap = std::make_shared<RasterSurface>(1, 1, true);
    // No CBitmap stands for this pixel, so GetCurrentBitmap and the first selection of a bitmap
    // answer null.
    m_pImpl->bitmap = {initial, nullptr};
    m_pImpl->surface = initial->bitmap;
    m_pImpl->PenChanged();
    m_hDC = m_hAttribDC = reinterpret_cast<HDC>(this);
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC)
        return FALSE;
    // Clearing the handle makes a second call answer FALSE and lets CreateCompatibleDC succeed
    // again. Pen, brush and font stay selected.
    m_hDC = m_hAttribDC = nullptr;
    m_pImpl->printing = false;
    m_pImpl->surface.reset();
    m_pImpl->PenChanged();
    m_pImpl->page = nullptr;
    delete m_pPrintJob;
    m_pPrintJob = nullptr;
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
    if (!pObject || !pObject->Data())
        return nullptr;
    // The slot shares ownership of the data, so drawing does not depend on the object keeping it.
    // The object itself is held by a bare pointer and must live as long as callers may get it
    // back.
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
        // The surface must change together with the slot, or drawing would still go to the former
        // bitmap.
        m_pImpl->surface = data->bitmap;
        break;
    case GdiKind::Region:
        // A region has no slot and becomes the clip instead, so null here does not mean failure.
        SelectClipRgn(static_cast<CRgn*>(pObject));
        return nullptr;
    }
    CGdiObject* pOld = pSlot->object;
    *pSlot = {data, pObject};
    // The resolved pen depends on the pen and the surface, not on brush or font.
    if (pSlot == &m_pImpl->pen || pSlot == &m_pImpl->bitmap)
        m_pImpl->PenChanged();
    return pOld;
}

CPen* CDC::SelectObject(CPen* pPen)
{
    // The cast to CGdiObject* picks the general overload; without it this function would call
    // itself. The cast back holds because the slot is chosen by the object's kind.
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
    // The text colour plays no part in the resolved pen, so nothing has to be reported.
    return std::exchange(m_pImpl->textColor, crColor);
}
COLORREF CDC::GetTextColor() const
{
    return m_pImpl->textColor;
}
COLORREF CDC::SetBkColor(COLORREF crColor)
{
    return SetBackgroundAttribute(*m_pImpl, m_pImpl->bkColor, crColor);
}
COLORREF CDC::GetBkColor() const
{
    return m_pImpl->bkColor;
}
int CDC::SetBkMode(int nBkMode)
{
    // An unknown mode changes nothing, and 0 tells the caller so, since it is neither of the two
    // modes.
    if (nBkMode != TRANSPARENT && nBkMode != OPAQUE)
        return 0;
    return SetBackgroundAttribute(*m_pImpl, m_pImpl->bkMode, nBkMode);
}
int CDC::GetBkMode() const
{
    return m_pImpl->bkMode;
}
int CDC::SetROP2(int nDrawMode)
{
    if (nDrawMode < R2_BLACK || nDrawMode > R2_WHITE)
        return 0;
    return SetPenAttribute(*m_pImpl, m_pImpl->rop2, nDrawMode);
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
    // Other modes must be refused here, because UnitsPerInch would treat them as MM_HIMETRIC.
    if (nMapMode != MM_TEXT && nMapMode != MM_LOMETRIC && nMapMode != MM_HIMETRIC)
        return 0;
    // The mode sets the scale and with it the pen's width in pixels, so the pen has to be resolved
    // again.
    return SetPenAttribute(*m_pImpl, m_pImpl->mapMode, nMapMode);
}
int CDC::GetMapMode() const
{
    return m_pImpl->mapMode;
}
CPoint CDC::SetViewportOrg(int x, int y)
{
    // Moving an origin leaves widths alone, so the resolved pen stays valid.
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

void DCImpl::Scale(double& sx, double& sy) const
{
    if (mapMode == MM_TEXT)
    {
        sx = sy = 1.0;
        return;
    }
    // At 96 pixels per inch MM_LOMETRIC gives 96 / 254, about 0.378 pixels per unit. The vertical
    // scale is negative because logical y grows upwards and device y downwards.
    sx = caps.logPixelsX / UnitsPerInch(mapMode);
    sy = -caps.logPixelsY / UnitsPerInch(mapMode);
}

// Subtracts the window origin, scales, rounds, then adds the viewport origin, which is in pixels.
// At 96 pixels per inch in MM_LOMETRIC with both origins 0, (254, -254) becomes (96, 96).
// Subtracting in double keeps distant points from overflowing.
POINT DCImpl::ToDeviceScaled(POINT p) const
{
    double sx, sy;
    Scale(sx, sy);
    return {RasterSaturate(std::llround((static_cast<double>(p.x) - windowOrg.x) * sx) + viewportOrg.x),
            RasterSaturate(std::llround((static_cast<double>(p.y) - windowOrg.y) * sy) + viewportOrg.y)};
}

// Reverses ToDeviceScaled, except for what rounding lost: with that same scale, logical 1 becomes
// pixel 0 and comes back as 0.
POINT DCImpl::ToLogical(POINT p) const
{
    double sx, sy;
    Scale(sx, sy);
    return {RasterSaturate(std::llround((static_cast<double>(p.x) - viewportOrg.x) / sx) + windowOrg.x),
            RasterSaturate(std::llround((static_cast<double>(p.y) - viewportOrg.y) / sy) + windowOrg.y)};
}

int DCImpl::DeviceWidth(int nWidth) const
{
    double sx, sy;
    Scale(sx, sy);
    // Uses the horizontal scale for the whole pen. At 96 pixels per inch in MM_LOMETRIC, width 10
    // is 3.78 and becomes 4; a width that rounds to 0 still gives one pixel.
    return static_cast<int>(std::clamp<long long>(std::llround(nWidth * std::abs(sx)), 1, kMostPenWidth));
}

// Works out the drawn pen from the selected pen, mapping, background and drawing mode and stores
// it in resolvedPen. A PS_NULL pen keeps the shape that draws nothing.
void DCImpl::Resolve() const
{
    const LOGPEN& logPen = pen.data->pen;
    PenShape shape{false, 0, {}};
    if (logPen.lopnStyle != PS_NULL)
    {
        // Widths of 0 and 1 mean one pixel in any mapping mode, so they skip the scaling.
        const int width = logPen.lopnWidth.x <= 1 ? 1 : DeviceWidth(logPen.lopnWidth.x);
        // Wide pens are solid, as the framework draws them.
        shape = {true, width, width == 1 ? PenDashes(logPen.lopnStyle) : RasterDashes{}};
    }
    // The gaps of a dashed pen take the background colour in OPAQUE mode; otherwise they stay as
    // they are.
    const bool bGaps = !shape.dashes.empty() && bkMode == OPAQUE;
    const RasterThinPen thin{Write(logPen.lopnColor), bGaps ? Write(bkColor) : RasterWrite{}, bGaps,
                             shape.dashes};
    resolvedPen = ResolvedPen{shape, thin};
}

RECT DCImpl::Extent() const
{
    if (surface)
        return surface->Box();
    if (page)
        return {0, 0, page->Width(), page->Height()};
    return {0, 0, 0, 0};
}

RECT DCImpl::DrawBox() const
{
    const RECT extent = Extent();
    // This is the box around the clip, so with a clip of several parts it can contain pixels that
    // the clip excludes.
    return effectiveClip ? RasterIntersect(extent, effectiveClip->Bounds()) : extent;
}

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const
{
    for (int i = 0; i < nCount; ++i)
        lpPoints[i] = m_pImpl->ToDevice(lpPoints[i]);
}
void CDC::LPtoDP(LPRECT lpRect) const
{
    // A RECT is laid out as two points, left-top and right-bottom. In the metric modes the
    // conversion turns y around, so top and bottom may change order.
    LPtoDP(reinterpret_cast<LPPOINT>(lpRect), 2);
}
void CDC::LPtoDP(SIZE* lpSize) const
{
    double sx, sy;
    // A size has no position, so the origins are left out, and the absolute scale keeps its sign.
    m_pImpl->Scale(sx, sy);
    *lpSize = {static_cast<LONG>(std::lround(lpSize->cx * std::abs(sx))),
               static_cast<LONG>(std::lround(lpSize->cy * std::abs(sy)))};
}
void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const
{
    for (int i = 0; i < nCount; ++i)
        lpPoints[i] = m_pImpl->ToLogical(lpPoints[i]);
}
void CDC::DPtoLP(LPRECT lpRect) const
{
    DPtoLP(reinterpret_cast<LPPOINT>(lpRect), 2);
}
void CDC::DPtoLP(SIZE* lpSize) const
{
    double sx, sy;
    m_pImpl->Scale(sx, sy);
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
        // Derives millimetres from pixels: 1920 pixels at 96 per inch give 508.
        return static_cast<int>(std::lround(caps.horzRes * 25.4 / caps.logPixelsX));
    case VERTSIZE:
        return static_cast<int>(std::lround(caps.vertRes * 25.4 / caps.logPixelsY));
    case LOGPIXELSX:
        return caps.logPixelsX;
    case LOGPIXELSY:
        return caps.logPixelsY;
    case BITSPIXEL:
        return m_pImpl->surface && m_pImpl->surface->monochrome ? 1 : 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        // The platform's answer for devices with more than 8 bits per pixel.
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
    // Null, or a region object without data, removes the program's clip. The paint clip stays in
    // force, so the result can still be limited.
    if (pRgn && pRgn->Data())
        m_pImpl->clip = pRgn->Data()->region;
    else
        m_pImpl->clip.reset();
    m_pImpl->UpdateClip();
    if (!m_pImpl->effectiveClip)
        return SIMPLEREGION;
    if (m_pImpl->effectiveClip->IsEmpty())
        return NULLREGION;
    return m_pImpl->effectiveClip->IsRectangle() ? SIMPLEREGION : COMPLEXREGION;
}

int CDC::GetClipBox(LPRECT lpRect) const
{
    // DrawBox is in device units and already cut by the effective clip.
    RECT box = m_pImpl->DrawBox();
    // The box in logical units, ordered.
    DPtoLP(&box);
    *lpRect = NormalizedRect(box);
    return CRect(box).IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}
