/*
 * Ties a device context to a window's backing picture for as long as it lives, and on destruction
 * asks the window to show what was drawn, provided that window still exists.
 */
#include "platform/ui/WindowDC.h"

#include "platform/gdi/DCImpl.h"
#include "platform/ui/PaintBridge.h"
#include "platform/ui/Wnd.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    if (!AttachScreenSurface(pWnd ? TamWindowSurface(pWnd) : nullptr))
        return;
    bool bErase = false;
    m_ps.hdc = m_hDC;
    m_ps.rcPaint = TamBeginPaint(pWnd, &bErase);
    m_ps.fErase = bErase;
    // The clip goes in before WM_ERASEBKGND is sent, because the default erasing fills the
    // context's clip box.
    GetImpl()->paintClip = RasterRegion(m_ps.rcPaint);
    GetImpl()->UpdateClip();
    if (bErase && !pWnd->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(m_hDC)))
        m_ps.fErase = TRUE; // the background is still to be erased by the painting
    else
        m_ps.fErase = FALSE;
}

CPaintDC::~CPaintDC()
{
    if (m_hDC && m_pWnd && IsWindow(m_pWnd->m_hWnd))
        TamShowWindowSurface(m_pWnd);
}

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    AttachScreenSurface(pWnd ? TamWindowSurface(pWnd) : nullptr);
}

CClientDC::~CClientDC()
{
    if (m_hDC && m_pWnd && IsWindow(m_pWnd->m_hWnd))
        TamShowWindowSurface(m_pWnd);
}
