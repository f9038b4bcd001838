// The contexts of windows. They draw on the window's backing picture, which the window shows when
// the context is released or the window is painted.
#pragma once

#include "platform/gdi/DC.h"
#include "platform/ui/CmdTarget.h"

class CWnd;

struct PAINTSTRUCT
{
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};

// The context of WM_PAINT: clipped to the part to repaint, which it validates; the background is
// erased first (WM_ERASEBKGND) when the invalidation asked for it.
class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;
    PAINTSTRUCT m_ps{};

protected:
    CWnd* m_pWnd;
};

// A context of a window's client area, drawing at once.
class CClientDC : public CDC
{
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    CWnd* m_pWnd;
};

// A context of the whole window; the platform's windows have no frame of their own to draw on, so
// it is the client area.
class CWindowDC : public CClientDC
{
public:
    explicit CWindowDC(CWnd* pWnd) : CClientDC(pWnd) {}
};

// Paint messages in message maps.
#define ON_WM_PAINT() TAM_ON_WM(WM_PAINT, self->OnPaint(); return 0;)
#define ON_WM_ERASEBKGND() TAM_ON_WM(WM_ERASEBKGND, return self->OnEraseBkgnd(CDC::FromHandle((HDC)wParam));)
