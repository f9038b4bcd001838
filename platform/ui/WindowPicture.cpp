#include "platform/ui/WindowPicture.h"

#include "platform/ui/Wnd.h"
#include "platform/ui/WxBridge.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/window.h>

#include <dlfcn.h>

namespace
{
// The window drawn by the toolkit into a picture of its own, at once and whatever the display has
// shown yet; the toolkit's drawing libraries are loaded with it, so their functions are found in
// the program.
wxBitmap PictureOf(wxWindow& window)
{
    using CreateSurface = void* (*)(int, int, int);
    using CreateContext = void* (*)(void*);
    using Destroy = void (*)(void*);
    using DrawWidget = void (*)(void*, void*);
    using PixbufFromSurface = GdkPixbuf* (*)(void*, int, int, int, int);
    struct Allocation
    {
        int x, y, width, height;
    };
    using Allocate = void (*)(void*, Allocation*);
    constexpr int kArgb32 = 0; // cairo's format of 32-bit pixels with alpha
    const auto createSurface =
        reinterpret_cast<CreateSurface>(dlsym(RTLD_DEFAULT, "cairo_image_surface_create"));
    const auto createContext = reinterpret_cast<CreateContext>(dlsym(RTLD_DEFAULT, "cairo_create"));
    const auto destroyContext = reinterpret_cast<Destroy>(dlsym(RTLD_DEFAULT, "cairo_destroy"));
    const auto destroySurface = reinterpret_cast<Destroy>(dlsym(RTLD_DEFAULT, "cairo_surface_destroy"));
    const auto drawWidget = reinterpret_cast<DrawWidget>(dlsym(RTLD_DEFAULT, "gtk_widget_draw"));
    const auto pixbufFromSurface =
        reinterpret_cast<PixbufFromSurface>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_from_surface"));
    const auto getAllocation = reinterpret_cast<Allocate>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocation"));
    const auto sizeAllocate = reinterpret_cast<Allocate>(dlsym(RTLD_DEFAULT, "gtk_widget_size_allocate"));
    if (!createSurface || !createContext || !destroyContext || !destroySurface || !drawWidget ||
        !pixbufFromSurface || !getAllocation || !sizeAllocate)
        return wxBitmap();
    // A window whose layout the toolkit has only queued (its next frame would do it) is laid out
    // in its place now: the toolkit draws nothing of a window still waiting for it.
    Allocation allocation{};
    getAllocation(window.GetHandle(), &allocation);
    const wxSize size = window.GetSize();
    if (allocation.width == size.x && allocation.height == size.y)
        sizeAllocate(window.GetHandle(), &allocation);
    void* pSurface = createSurface(kArgb32, size.x, size.y);
    void* pContext = createContext(pSurface);
    drawWidget(window.GetHandle(), pContext);
    destroyContext(pContext);
    GdkPixbuf* pPixbuf = pixbufFromSurface(pSurface, 0, 0, size.x, size.y);
    destroySurface(pSurface);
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
