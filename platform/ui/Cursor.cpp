#include "platform/ui/Cursor.h"

#include "platform/ui/Wnd.h"
#include "platform/ui/WxBridge.h"

#include <wx/app.h>
#include <wx/cursor.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <map>

namespace
{
// A cursor handle is the address of its entry; entries live as long as the program.
struct CursorEntry
{
    wxStockCursor stock;
};

CWnd* g_pCursorTarget = nullptr;
HCURSOR g_hCurrent = nullptr;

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
    static std::map<UINT_PTR, CursorEntry> entries;
    const auto id = reinterpret_cast<UINT_PTR>(lpszCursorName);
    if (id != 32512 && StockOf(id) == wxCURSOR_ARROW)
        return nullptr;
    CursorEntry& entry = entries.try_emplace(id, CursorEntry{StockOf(id)}).first->second;
    return reinterpret_cast<HCURSOR>(&entry);
}

void TamSetCursorTarget(CWnd* pWnd)
{
    g_pCursorTarget = pWnd;
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    const HCURSOR hOld = g_hCurrent;
    g_hCurrent = hCursor;
    if (!TamToolkitReady())
        return hOld;
    wxWindow* pWindow = TamWxWindow(g_pCursorTarget ? g_pCursorTarget : CWnd::GetCapture());
    if (!pWindow)
        pWindow = wxFindWindowAtPoint(wxGetMousePosition());
    if (pWindow)
    {
        const auto* pEntry = reinterpret_cast<const CursorEntry*>(hCursor);
        pWindow->SetCursor(pEntry ? wxCursor(pEntry->stock) : wxCursor(wxCURSOR_BLANK));
    }
    return hOld;
}

HCURSOR GetCursor()
{
    return g_hCurrent;
}

BOOL GetCursorPos(LPPOINT lpPoint)
{
    if (!TamToolkitReady())
        return FALSE;
    const wxPoint pt = wxGetMousePosition();
    *lpPoint = {pt.x, pt.y};
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    wxWindow* pTop = TamToolkitReady() ? wxTheApp->GetTopWindow() : nullptr;
    if (!pTop)
        return FALSE;
    const wxPoint client = pTop->ScreenToClient(wxPoint(x, y));
    pTop->WarpPointer(client.x, client.y);
    return TRUE;
}
