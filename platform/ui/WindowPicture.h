// The picture of a shown window, drawn by the toolkit as the display would show it, saved as a PNG
// file: for a look at a window, as the window tests leave them in their working folder.
#pragma once

#include "platform/base/ColorRef.h"
#include "platform/base/Types.h"

#include <vector>

class CWnd;

// FALSE when the window is not shown or the file cannot be written.
BOOL SaveWindowPicture(CWnd* pWnd, LPCTSTR lpszPath);

// The window as the toolkit draws it, whatever the display shows yet (windows of other bindings
// left out), top row first; FALSE when the window is not shown.
BOOL ReadWindowPicture(CWnd* pWnd, std::vector<COLORREF>& pixel, int& nBreite, int& nHoehe);

// The window's client area as the display shows it (windows of other bindings, such as OpenGL
// canvases, included), top row first; FALSE when the window is not shown.
BOOL ReadScreenPicture(CWnd* pWnd, std::vector<COLORREF>& pixel, int& nBreite, int& nHoehe);
