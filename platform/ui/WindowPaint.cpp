// The backing pictures of windows: every device context of a window draws on it, and the window
// shows it. WM_PAINT is sent for the parts invalidated (or never painted), as the framework sends it.
#include "platform/ui/DCImpl.h"
#include "platform/ui/PaintBridge.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WxBridge.h"

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/window.h>

#include <unordered_map>

namespace
{
struct WindowPaint
{
    std::shared_ptr<RasterSurface> surface;
    CRect invalid;
    bool erase = false;
    bool painting = false;
};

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
    surface->dirty = {0, 0, 0, 0};
    const wxRect box = pWindow->GetUpdateRegion().GetBox();
    TamBlitSurface(dc, *surface, {box.x, box.y, box.x + box.width, box.y + box.height}, box.x, box.y);
}
} // namespace

void TamBlitSurface(wxDC& dc, const RasterSurface& surface, const RECT& part, int x, int y)
{
    CRect shown;
    const CRect all(0, 0, surface.width, surface.height);
    if (!shown.IntersectRect(&part, &all))
        return;
    wxImage image(shown.Width(), shown.Height(), false);
    unsigned char* pData = image.GetData();
    for (int row = shown.top; row < shown.bottom; ++row)
        for (int column = shown.left; column < shown.right; ++column)
        {
            const COLORREF color = surface.At(column, row);
            *pData++ = GetRValue(color);
            *pData++ = GetGValue(color);
            *pData++ = GetBValue(color);
        }
    dc.DrawBitmap(wxBitmap(image), x + shown.left - part.left, y + shown.top - part.top);
}

DeviceCaps TamScreenCaps()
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
    const RECT dirty = pState->surface->dirty;
    if (CRect(dirty).IsRectEmpty())
        return;
    pState->surface->dirty = {0, 0, 0, 0};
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

void TamBindPaint(CWnd* pWnd, wxWindow* pWindow)
{
    PaintStates()[pWnd];
    pWindow->SetBackgroundStyle(wxBG_STYLE_PAINT);
    pWindow->Bind(wxEVT_PAINT, [pWindow](wxPaintEvent& e) { OnPaintEvent(e, pWindow); });
}
