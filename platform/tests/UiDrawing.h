// For the platform's own window tests, which see the toolkit: waiting until a window is on the
// display, and its picture for the eye.
#pragma once

#include "UiTestSupport.h"

#include "platform/ui/WxBridge.h"

#include <wx/bitmap.h>
#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/image.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <dlfcn.h>

// Has the window's top-level window drawn again and waits until the toolkit has drawn it: the
// toolkit draws a top-level window with all its children in one pass.
inline bool WaitUntilDrawn(CWnd& wnd)
{
    class PaintWatch : public wxEventFilter
    {
    public:
        explicit PaintWatch(wxWindow* pTop) : m_pTop(pTop) { wxEvtHandler::AddFilter(this); }
        ~PaintWatch() override { wxEvtHandler::RemoveFilter(this); }
        int FilterEvent(wxEvent& event) override
        {
            if (event.GetEventType() == wxEVT_PAINT)
                if (auto* pWindow = dynamic_cast<wxWindow*>(event.GetEventObject()))
                    m_bDrawn |= wxGetTopLevelParent(pWindow) == m_pTop;
            return Event_Skip;
        }
        bool m_bDrawn = false;

    private:
        wxWindow* m_pTop;
    };

    wxWindow* pWindow = TamWxWindow(&wnd);
    wxWindow* pTop = pWindow ? wxGetTopLevelParent(pWindow) : nullptr;
    if (!pTop)
        return false;
    PaintWatch watch(pTop);
    pTop->Refresh();
    return PumpUntil([&] { return watch.m_bDrawn; });
}

// Saves the pixels of a shown window with its children as a PNG file. They are read from the display
// server by the toolkit's drawing library, which the toolkit has loaded: a grab of the whole screen
// is not refreshed for a later window of the same program.
inline bool SaveWindowPicture(CWnd& wnd, const char* path)
{
    using WidgetWindow = void* (*)(void*);
    using PixbufFromWindow = GdkPixbuf* (*)(void*, int, int, int, int);
    const auto widgetWindow = reinterpret_cast<WidgetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    const auto pixbufFromWindow =
        reinterpret_cast<PixbufFromWindow>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_from_window"));
    wxWindow* pWindow = TamWxWindow(&wnd);
    if (!widgetWindow || !pixbufFromWindow || !pWindow)
        return false;
    const wxSize size = pWindow->GetSize();
    GdkPixbuf* pPixbuf = pixbufFromWindow(widgetWindow(pWindow->GetHandle()), 0, 0, size.x, size.y);
    if (!pPixbuf)
        return false;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    return wxBitmap(pPixbuf).SaveFile(path, wxBITMAP_TYPE_PNG);
}
