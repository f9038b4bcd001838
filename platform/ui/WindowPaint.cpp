// The backing pictures of windows: every device context of a window draws on it, and the window
// shows it. WM_PAINT is sent for the parts invalidated (or never painted), as the framework sends it.
// The screen takes a copy of the picture in cairo's pixel layout, into which only the changed part
// is converted; painting the window hands the copy's part to the toolkit's cairo context as it is.
// The display is the device contexts' screen.
#include "platform/gdi/DeviceCaps.h"
#include "platform/ui/PaintBridge.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WxBridge.h"

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/graphics.h>
#include <wx/window.h>

#include <cairo.h>

#include <cstdint>
#include <unordered_map>

namespace
{
struct CairoSurfaceRelease
{
    void operator()(cairo_surface_t* pSurface) const { cairo_surface_destroy(pSurface); }
};
using CairoPicture = std::unique_ptr<cairo_surface_t, CairoSurfaceRelease>;

struct WindowPaint
{
    std::shared_ptr<RasterSurface> surface;
    // The picture as the screen takes it, up to date but for the surface's changed part.
    CairoPicture shown;
    CRect invalid;
    bool erase = false;
    bool painting = false;
};

// Converts the part of the picture into the cairo picture at the point.
void Convert(const RasterSurface& surface, const RECT& part, cairo_surface_t* pImage, int x, int y)
{
    cairo_surface_flush(pImage);
    unsigned char* pData = cairo_image_surface_get_data(pImage);
    const int stride = cairo_image_surface_get_stride(pImage);
    for (LONG row = part.top; row < part.bottom; ++row)
    {
        auto* pOut =
            reinterpret_cast<std::uint32_t*>(pData + static_cast<ptrdiff_t>(row - part.top + y) * stride) + x;
        const COLORREF* pIn = surface.Row(row) + part.left;
        for (LONG n = part.right - part.left; n > 0; --n)
            *pOut++ = RasterToXrgb(*pIn++);
    }
    cairo_surface_mark_dirty(pImage);
}

// Paints the box of the cairo picture, placed at the point, onto a toolkit context.
void PaintPicture(wxDC& dc, cairo_surface_t* pImage, const RECT& box, int x, int y)
{
    wxGraphicsContext* pContext = dc.GetGraphicsContext();
    if (!pContext)
        return;
    auto* pCairo = static_cast<cairo_t*>(pContext->GetNativeContext());
    cairo_save(pCairo);
    cairo_set_source_surface(pCairo, pImage, x, y);
    cairo_rectangle(pCairo, box.left, box.top, box.right - box.left, box.bottom - box.top);
    cairo_fill(pCairo);
    cairo_restore(pCairo);
}

std::unordered_map<const CWnd*, WindowPaint>& PaintStates()
{
    static auto* states = new std::unordered_map<const CWnd*, WindowPaint>;
    return *states;
}

WindowPaint* StateOf(const CWnd* pWnd)
{
    auto it = PaintStates().find(pWnd);
    return it == PaintStates().end() ? nullptr : &it->second;
}

void OnPaintEvent(wxPaintEvent&, wxWindow* pWindow)
{
    wxPaintDC dc(pWindow);
    auto* pWnd = static_cast<CWnd*>(pWindow->GetClientData());
    if (!pWnd)
        return;
    const std::shared_ptr<RasterSurface> surface = TamWindowSurface(pWnd);
    WindowPaint* pState = StateOf(pWnd);
    if (!surface || !pState)
        return;
    if (!pState->invalid.IsRectEmpty())
    {
        const HWND hWnd = pWnd->m_hWnd;
        pState->painting = true;
        TamDispatch(pWnd, WM_PAINT, 0, 0, nullptr);
        if (!IsWindow(hWnd))
            return;
        pState = StateOf(pWnd);
        if (!pState)
            return;
        pState->painting = false;
    }
    // The screen's copy takes the changed part, then shows the part to paint.
    if (!pState->shown || cairo_image_surface_get_width(pState->shown.get()) != surface->width ||
        cairo_image_surface_get_height(pState->shown.get()) != surface->height)
    {
        pState->shown.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, surface->width, surface->height));
        surface->dirty = surface->Box();
    }
    const RECT changed = surface->dirty;
    Convert(*surface, changed, pState->shown.get(), changed.left, changed.top);
    surface->dirty = {0, 0, 0, 0};
    const wxRect box = pWindow->GetUpdateRegion().GetBox();
    PaintPicture(dc, pState->shown.get(),
                 CRect(box.x, box.y, box.GetRight() + 1, box.GetBottom() + 1) & surface->Box(), 0, 0);
}

// The display as the screen device: its size in pixels.
class ToolkitScreen final : public ScreenDevice
{
public:
    DeviceCaps Caps() const override
    {
        DeviceCaps caps;
        if (TamToolkitReady())
        {
            const wxRect screen = wxDisplay(0u).GetGeometry();
            caps.horzRes = screen.width;
            caps.vertRes = screen.height;
        }
        return caps;
    }
};
} // namespace

void TamBlitSurface(wxDC& dc, const RasterSurface& surface, const RECT& part, int x, int y)
{
    const CRect shown = CRect(part) & surface.Box();
    if (shown.IsRectEmpty())
        return;
    const CairoPicture image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, shown.Width(), shown.Height()));
    Convert(surface, shown, image.get(), 0, 0);
    const int left = x + shown.left - part.left;
    const int top = y + shown.top - part.top;
    PaintPicture(dc, image.get(), {left, top, left + shown.Width(), top + shown.Height()}, left, top);
}

void TamInstallScreen()
{
    static auto* s_pScreen = new ToolkitScreen;
    ScreenDevice::Install(s_pScreen);
}

COLORREF TamWindowBackground(CWnd* pWnd)
{
    wxWindow* pWindow = TamWxWindow(pWnd);
    if (!pWindow)
        return RGB(255, 255, 255);
    const wxColour colour = pWindow->GetBackgroundColour();
    return RGB(colour.Red(), colour.Green(), colour.Blue());
}

std::shared_ptr<RasterSurface> TamWindowSurface(CWnd* pWnd)
{
    wxWindow* pWindow = TamWxWindow(pWnd);
    if (!pWindow)
        return nullptr;
    WindowPaint* pState = StateOf(pWnd);
    if (!pState)
        return nullptr;
    WindowPaint& state = *pState;
    const wxSize size = pWindow->GetClientSize();
    if (!state.surface)
    {
        state.surface = std::make_shared<RasterSurface>(size.x, size.y, false);
        std::fill(state.surface->pixels.begin(), state.surface->pixels.end(), TamWindowBackground(pWnd));
    }
    else if (state.surface->width == size.x && state.surface->height == size.y)
        return state.surface;
    else
        state.surface->Resize(size.x, size.y, TamWindowBackground(pWnd));
    // A new picture has nothing of the window yet: all of it is to be painted.
    state.invalid = CRect(0, 0, size.x, size.y);
    state.erase = true;
    return state.surface;
}

RECT TamBeginPaint(CWnd* pWnd, bool* pbErase)
{
    WindowPaint* pState = StateOf(pWnd);
    *pbErase = false;
    if (!pState)
        return {0, 0, 0, 0};
    const RECT rect = pState->invalid;
    *pbErase = pState->erase;
    pState->invalid.SetRectEmpty();
    pState->erase = false;
    return rect;
}

void TamShowWindowSurface(CWnd* pWnd)
{
    WindowPaint* pState = StateOf(pWnd);
    wxWindow* pWindow = TamWxWindow(pWnd);
    if (!pState || !pState->surface || !pWindow || pState->painting)
        return;
    // The changed part stays marked until the paint takes it into the screen's copy.
    const RECT dirty = pState->surface->dirty;
    if (CRect(dirty).IsRectEmpty())
        return;
    pWindow->RefreshRect(wxRect(dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top),
                         false);
}

void TamInvalidate(CWnd* pWnd, const RECT* pRect, bool bErase)
{
    wxWindow* pWindow = TamWxWindow(pWnd);
    if (!pWindow)
        return;
    if (!TamWindowSurface(pWnd))
    {
        // Windows that the toolkit paints itself.
        if (pRect)
            pWindow->RefreshRect(
                wxRect(pRect->left, pRect->top, pRect->right - pRect->left, pRect->bottom - pRect->top),
                bErase);
        else
            pWindow->Refresh(bErase);
        return;
    }
    WindowPaint& state = *StateOf(pWnd);
    const CRect all(0, 0, state.surface->width, state.surface->height);
    CRect rect = pRect ? CRect(*pRect) : all;
    rect.NormalizeRect();
    rect &= all;
    if (rect.IsRectEmpty())
        return;
    state.invalid = state.invalid.IsRectEmpty() ? rect : (state.invalid | rect);
    state.erase = state.erase || bErase;
    pWindow->RefreshRect(wxRect(rect.left, rect.top, rect.Width(), rect.Height()), false);
}

void TamValidate(CWnd* pWnd, const RECT* pRect)
{
    WindowPaint* pState = StateOf(pWnd);
    if (!pState)
        return;
    // The invalid part is kept as a box: validating a part of it that covers it clears it.
    if (pRect && !CRect(*pRect).IsRectEmpty())
    {
        CRect cover;
        cover.IntersectRect(&pState->invalid, pRect);
        if (!cover.EqualRect(&pState->invalid))
            return;
    }
    pState->invalid.SetRectEmpty();
    pState->erase = false;
}

RECT TamUpdateRect(CWnd* pWnd)
{
    const WindowPaint* pState = StateOf(pWnd);
    return pState ? RECT(pState->invalid) : RECT{0, 0, 0, 0};
}

void TamUpdateWindow(CWnd* pWnd)
{
    if (TamWindowSurface(pWnd) && !CRect(TamUpdateRect(pWnd)).IsRectEmpty())
        pWnd->SendMessage(WM_PAINT);
}

void TamForgetWindowPaint(CWnd* pWnd)
{
    PaintStates().erase(pWnd);
}

void TamMoveWindowPaint(CWnd* pFrom, CWnd* pTo)
{
    auto it = PaintStates().find(pFrom);
    if (it == PaintStates().end())
        return;
    WindowPaint state = std::move(it->second);
    PaintStates().erase(it);
    PaintStates()[pTo] = std::move(state);
}

void TamBindPaint(CWnd* pWnd, wxWindow* pWindow)
{
    PaintStates()[pWnd];
    pWindow->SetBackgroundStyle(wxBG_STYLE_PAINT);
    pWindow->Bind(wxEVT_PAINT, [pWindow](wxPaintEvent& e) { OnPaintEvent(e, pWindow); });
}
