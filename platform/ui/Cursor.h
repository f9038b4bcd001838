// Mouse cursors: the system's standard shapes and the pointer position.
#pragma once

#include "platform/res/Library.h"
#include "platform/ui/Messages.h"

// Standard cursor names, passed where a resource name is expected.
inline const LPCTSTR IDC_ARROW = reinterpret_cast<LPCTSTR>(32512);
inline const LPCTSTR IDC_IBEAM = reinterpret_cast<LPCTSTR>(32513);
inline const LPCTSTR IDC_WAIT = reinterpret_cast<LPCTSTR>(32514);
inline const LPCTSTR IDC_CROSS = reinterpret_cast<LPCTSTR>(32515);
inline const LPCTSTR IDC_UPARROW = reinterpret_cast<LPCTSTR>(32516);
inline const LPCTSTR IDC_SIZENWSE = reinterpret_cast<LPCTSTR>(32642);
inline const LPCTSTR IDC_SIZENESW = reinterpret_cast<LPCTSTR>(32643);
inline const LPCTSTR IDC_SIZEWE = reinterpret_cast<LPCTSTR>(32644);
inline const LPCTSTR IDC_SIZENS = reinterpret_cast<LPCTSTR>(32645);
inline const LPCTSTR IDC_SIZEALL = reinterpret_cast<LPCTSTR>(32646);
inline const LPCTSTR IDC_NO = reinterpret_cast<LPCTSTR>(32648);
inline const LPCTSTR IDC_HAND = reinterpret_cast<LPCTSTR>(32649);
inline const LPCTSTR IDC_APPSTARTING = reinterpret_cast<LPCTSTR>(32650);
inline const LPCTSTR IDC_HELP = reinterpret_cast<LPCTSTR>(32651);

// The cursor of a standard name; null for other names.
HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName);
// A cursor of the resources of hInstance (the resource handle when null), or a standard cursor;
// null when there is none.
HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpszCursorName);

// Sets the cursor of the window under the pointer (during WM_SETCURSOR: of the window asked);
// answers the previous cursor.
HCURSOR SetCursor(HCURSOR hCursor);
HCURSOR GetCursor();
BOOL GetCursorPos(LPPOINT lpPoint);
BOOL SetCursorPos(int x, int y);
// For tests, which send their mouse messages to the windows instead of moving the display's one
// pointer: while on, the pointer is a position of the layer's own that SetCursorPos moves and
// GetCursorPos answers.
void AfxSimulatePointer(BOOL bSimulate);
