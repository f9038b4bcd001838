#include "platform/ui/WindowPicture.h"

#include "platform/ui/ToolkitNative.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WxBridge.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/window.h>

#include <cairo.h>

namespace
{
// The window drawn by the toolkit into a picture of its own, at once and whatever the display has
// shown yet.
wxBitmap PictureOf(wxWindow& window)
{
    const TamToolkitNative* pToolkit = TamToolkit();
    if (!pToolkit)
        return wxBitmap();
    // A window whose layout the toolkit has only queued (its next frame would do it) is laid out
    // in its place and at its size now: the toolkit draws nothing of a window still waiting for it,
    // and a new top-level window's allocation may not have caught up with its size yet.
    TamToolkitAllocation allocation{};
    pToolkit->widgetGetAllocation(window.GetHandle(), &allocation);
    const wxSize size = window.GetSize();
    allocation.width = size.x;
    allocation.height = size.y;
    pToolkit->widgetSizeAllocate(window.GetHandle(), &allocation);
    cairo_surface_t* pSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y);
    cairo_t* pContext = cairo_create(pSurface);
    pToolkit->widgetDraw(window.GetHandle(), pContext);
    cairo_destroy(pContext);
    GdkPixbuf* pPixbuf = pToolkit->pixbufFromSurface(pSurface, 0, 0, size.x, size.y);
    cairo_surface_destroy(pSurface);
    return pPixbuf ? wxBitmap(pPixbuf) : wxBitmap();
}
} // namespace

BOOL SaveWindowPicture(CWnd* pWnd, LPCTSTR lpszPath)
{
    wxWindow* pWindow = pWnd ? TamWxWindow(pWnd) : nullptr;
    if (!pWindow || !pWindow->IsShownOnScreen())
        return FALSE;
    const wxBitmap picture = PictureOf(*pWindow);
    if (!picture.IsOk())
        return FALSE;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    return picture.SaveFile(lpszPath, wxBITMAP_TYPE_PNG);
}

namespace
{
BOOL ReadPicture(const wxBitmap& picture, std::vector<COLORREF>& pixel, int& nBreite, int& nHoehe)
{
    if (!picture.IsOk())
        return FALSE;
    const wxImage image = picture.ConvertToImage();
    nBreite = image.GetWidth();
    nHoehe = image.GetHeight();
    pixel.resize(static_cast<std::size_t>(nBreite) * nHoehe);
    const unsigned char* pRgb = image.GetData();
    for (std::size_t i = 0; i < pixel.size(); ++i)
        pixel[i] = RGB(pRgb[3 * i], pRgb[3 * i + 1], pRgb[3 * i + 2]);
    return TRUE;
}
} // namespace

BOOL ReadWindowPicture(CWnd* pWnd, std::vector<COLORREF>& pixel, int& nBreite, int& nHoehe)
{
    wxWindow* pWindow = pWnd ? TamWxWindow(pWnd) : nullptr;
    if (!pWindow || !pWindow->IsShownOnScreen())
        return FALSE;
    return ReadPicture(PictureOf(*pWindow), pixel, nBreite, nHoehe);
}

BOOL ReadScreenPicture(CWnd* pWnd, std::vector<COLORREF>& pixel, int& nBreite, int& nHoehe)
{
    wxWindow* pWindow = pWnd ? TamWxWindow(pWnd) : nullptr;
    if (!pWindow || !pWindow->IsShownOnScreen())
        return FALSE;
    const wxSize size = pWindow->GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return FALSE;
    const wxPoint origin = pWindow->ClientToScreen(wxPoint(0, 0));
    wxBitmap shot(size.x, size.y, 24);
    {
        wxScreenDC screen;
        wxMemoryDC memory(shot);
        memory.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
    }
    return ReadPicture(shot, pixel, nBreite, nHoehe);
}
