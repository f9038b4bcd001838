// Private to the platform layer: the backing pictures of windows between device contexts and
// the toolkit's painting.
#pragma once

#include "platform/gdi/Raster.h"

#include <memory>

class CWnd;
class wxDC;
class wxWindow;

// The window's backing picture at its client size, made on first use; a new or resized picture
// invalidates the whole window. Null for a window without a toolkit window.
std::shared_ptr<RasterSurface> TamWindowSurface(CWnd* pWnd);
// The colour a window's background is erased with.
COLORREF TamWindowBackground(CWnd* pWnd);
// Takes the invalid part of the window for painting (empty when none) and whether to erase it.
RECT TamBeginPaint(CWnd* pWnd, bool* pbErase);
// Shows the changed part of the backing picture on the screen.
void TamShowWindowSurface(CWnd* pWnd);
// The paint event of a window with a backing picture: WM_PAINT for its invalid part, then the
// picture onto the screen.
void TamBindPaint(CWnd* pWnd, wxWindow* pWindow);

// Adds to the window's invalid part (all of it when null) and has the toolkit paint it.
void TamInvalidate(CWnd* pWnd, const RECT* pRect, bool bErase);
// Takes away from the window's invalid part (all of it when null).
void TamValidate(CWnd* pWnd, const RECT* pRect);
// The invalid part's box; empty when none.
RECT TamUpdateRect(CWnd* pWnd);
// Paints the invalid part now (WM_PAINT), if there is one.
void TamUpdateWindow(CWnd* pWnd);
// Drops the painting state of a window that goes.
void TamForgetWindowPaint(CWnd* pWnd);
// The painting state (backing picture, invalid part) passes to the object that subclassed the window.
void TamMoveWindowPaint(CWnd* pFrom, CWnd* pTo);
// Draws the part of a picture (its box) onto a toolkit context at the point.
void TamBlitSurface(wxDC& dc, const RasterSurface& surface, const RECT& part, int x, int y);
