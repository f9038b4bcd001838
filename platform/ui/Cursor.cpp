/*
 * Hands out mouse cursors as opaque handles, applies them to toolkit windows and answers or moves
 * the pointer position. LoadCursor tries the standard shapes first and then decodes a resource;
 * both keep their results in maps whose entry addresses serve as the handles. SetCursor remembers
 * the handle and puts its cursor on the target window, the capturing window or the one under the
 * pointer. Position calls go to the simulated pointer while there is one, and otherwise to the
 * display's.
 */
#include "platform/ui/Cursor.h"

#include "platform/res/ImageResource.h"
#include "platform/res/Resource.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WxBridge.h"

#include <wx/app.h>
#include <wx/cursor.h>
#include <wx/imagbmp.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <map>
#include <optional>

namespace
{
// A cursor handle is the address of its entry; entries live as long as the program.
struct CursorEntry
{
    wxCursor cursor;
};

// Held as a bare pointer that SetCursor follows, so it must be set back to null before its window
// goes away.
CWnd* g_pCursorTarget = nullptr;
HCURSOR g_hCurrent = nullptr;
// Having a value is itself the switch: while it is set, no function here reads or moves the real
// pointer.
std::optional<wxPoint> g_simulatedPointer;

wxPoint PointerPosition()
{
    return g_simulatedPointer ? *g_simulatedPointer : wxGetMousePosition();
}

wxStockCursor StockOf(UINT_PTR id)
{
    switch (id)
    {
    case 32513:
        return wxCURSOR_IBEAM;
    case 32514:
        return wxCURSOR_WAIT;
    case 32515:
        return wxCURSOR_CROSS;
    case 32516:
        return wxCURSOR_POINT_LEFT;
    case 32642:
    case 32643:
        return wxCURSOR_SIZENWSE;
    case 32644:
        return wxCURSOR_SIZEWE;
    case 32645:
        return wxCURSOR_SIZENS;
    case 32646:
        return wxCURSOR_SIZING;
    case 32648:
        return wxCURSOR_NO_ENTRY;
    case 32649:
        return wxCURSOR_HAND;
    case 32650:
        return wxCURSOR_ARROWWAIT;
    case 32651:
        return wxCURSOR_QUESTION_ARROW;
    default:
        return wxCURSOR_ARROW;
    }
}
} // namespace

HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName)
{
    // A std::map does not move its entries when others are added, so the addresses given out as
    // handles stay good.
    static std::map<UINT_PTR, CursorEntry> entries;
    const auto id = reinterpret_cast<UINT_PTR>(lpszCursorName);
    // StockOf answers the arrow for unknown ids too, so an arrow for any id but 32512 means the
    // name is not a standard one.
    if ((id != 32512 && StockOf(id) == wxCURSOR_ARROW) || !TamToolkitReady())
        return nullptr;
    auto it = entries.find(id);
    if (it == entries.end())
        it = entries.emplace(id, CursorEntry{wxCursor(StockOf(id))}).first;
    return reinterpret_cast<HCURSOR>(&it->second);
}

HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpszCursorName)
{
    if (HCURSOR hStandard = LoadStandardCursor(lpszCursorName))
        return hStandard;
    if (!TamToolkitReady())
        return nullptr;
    // Resource cursors live as long as the program, one per library and name.
    static std::map<std::pair<HINSTANCE, CString>, CursorEntry> entries;
    const HINSTANCE hLibrary = hInstance ? hInstance : AfxGetResourceHandle();
    CString key;
    // Number 101 becomes the key "#101", so numbered and named resources share one map.
    if (IS_INTRESOURCE(lpszCursorName))
        key.Format("#%u", static_cast<unsigned>(reinterpret_cast<UINT_PTR>(lpszCursorName)));
    else
        key = lpszCursorName;
    if (auto it = entries.find({hLibrary, key}); it != entries.end())
        return reinterpret_cast<HCURSOR>(&it->second);
    // A failed load is not remembered, so the next call for the same name tries again.
    const std::optional<CImageResource> image = CImageResource::LoadCursor(lpszCursorName, hLibrary);
    if (!image)
        return nullptr;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_CUR))
        wxImage::AddHandler(new wxCURHandler);
    wxMemoryInputStream stream(image->bytes.data(), image->bytes.size());
    wxImage picture(stream, wxBITMAP_TYPE_CUR);
    if (!picture.IsOk())
        return nullptr;
    // The hot spot must be set before the wxCursor is built, because its constructor reads it from
    // the image's options.
    picture.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, image->nHotSpotX);
    picture.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, image->nHotSpotY);
    CursorEntry& entry =
        entries.emplace(std::make_pair(hLibrary, key), CursorEntry{wxCursor(picture)}).first->second;
    return reinterpret_cast<HCURSOR>(&entry);
}

void TamSetCursorTarget(CWnd* pWnd)
{
    g_pCursorTarget = pWnd;
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    const HCURSOR hOld = g_hCurrent;
    // Remembered even before the toolkit is ready, so GetCursor answers it although no window
    // shows it yet.
    g_hCurrent = hCursor;
    if (!TamToolkitReady())
        return hOld;
    wxWindow* pWindow = TamWxWindow(g_pCursorTarget ? g_pCursorTarget : CWnd::GetCapture());
    if (!pWindow)
        pWindow = wxFindWindowAtPoint(PointerPosition());
    if (pWindow)
    {
        const auto* pEntry = reinterpret_cast<const CursorEntry*>(hCursor);
        // A null handle hides the pointer by way of a blank cursor.
        pWindow->SetCursor(pEntry ? pEntry->cursor : wxCursor(wxCURSOR_BLANK));
    }
    return hOld;
}

HCURSOR GetCursor()
{
    return g_hCurrent;
}

BOOL GetCursorPos(LPPOINT lpPoint)
{
    if (!g_simulatedPointer && !TamToolkitReady())
        return FALSE;
    const wxPoint pt = PointerPosition();
    *lpPoint = {pt.x, pt.y};
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    if (g_simulatedPointer)
    {
        g_simulatedPointer = wxPoint(x, y);
        return TRUE;
    }
    wxWindow* pTop = TamToolkitReady() ? wxTheApp->GetTopWindow() : nullptr;
    if (!pTop)
        return FALSE;
    // WarpPointer counts from the window's client area, hence the conversion from screen
    // coordinates.
    const wxPoint client = pTop->ScreenToClient(wxPoint(x, y));
    pTop->WarpPointer(client.x, client.y);
    return TRUE;
}

void AfxSimulatePointer(BOOL bSimulate)
{
    // Switching on twice keeps the position already reached; only a fresh start puts it at (0, 0).
    if (!bSimulate)
        g_simulatedPointer.reset();
    else if (!g_simulatedPointer)
        g_simulatedPointer = wxPoint(0, 0);
}
