// Owner-drawn list entries and coloured controls: the control's parent is asked to measure and
// draw entries (WM_MEASUREITEM, WM_DRAWITEM) and to choose a control's colours (WM_CTLCOLOR...);
// unless it answers itself, the request goes back to the control's own MeasureItem and DrawItem.
#pragma once

#include "platform/gdi/DC.h"
#include "platform/ui/Messages.h"

constexpr UINT WM_DRAWITEM = 0x002B;
constexpr UINT WM_MEASUREITEM = 0x002C;
constexpr UINT WM_CTLCOLOREDIT = 0x0133;
constexpr UINT WM_CTLCOLORSTATIC = 0x0138;

// Control kinds, actions and states of a draw request.
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_FOCUS = 0x0010;
constexpr UINT ODS_COMBOBOXEDIT = 0x1000;

// The kinds of control whose colours OnCtlColor chooses.
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_STATIC = 6;

struct DRAWITEMSTRUCT
{
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    DWORD_PTR itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

struct MEASUREITEMSTRUCT
{
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;
    DWORD_PTR itemData;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

// System colours: of the highlighted entry, and of buttons with their 3D edges.
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;
COLORREF GetSysColor(int nIndex);

#define ON_WM_DRAWITEM()                                                                                     \
    TAM_ON_WM(WM_DRAWITEM, self->OnDrawItem((int)wParam, reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));        \
              return TRUE;)
#define ON_WM_MEASUREITEM()                                                                                  \
    TAM_ON_WM(WM_MEASUREITEM,                                                                                \
              self->OnMeasureItem((int)wParam, reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));               \
              return TRUE;)
// OnCtlColor(CDC*, CWnd*, UINT nCtlColor) answers the brush of the control's background; the text
// colour is the context's.
#define TAM_ON_CTLCOLOR(message, kind)                                                                       \
    TAM_ON_WM(message, return reinterpret_cast<LRESULT>(self->OnCtlColor(                                    \
                           CDC::FromHandle((HDC)wParam), CWnd::FromHandle((HWND)lParam), kind));)
#define ON_WM_CTLCOLOR()                                                                                     \
    TAM_ON_CTLCOLOR(WM_CTLCOLOREDIT, CTLCOLOR_EDIT) TAM_ON_CTLCOLOR(WM_CTLCOLORSTATIC, CTLCOLOR_STATIC)
