/*
 * Carries an angle drag from capture to release. Start takes the capture and draws the first
 * figure; each move draws the old figure again to erase it, turns the display and draws the new
 * one; the release erases the last. Drawing inverts, so these calls must stay paired, with the
 * angle unchanged between a figure and its erasure.
 */
#include "sheets/GoiWinkelWnd.h"

#include "dialogs/graphics/DlgWinkelEingabe.h"
#include "graphics/objects/GoiWinkel.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/WindowDC.h"
#include "sheets/ArbeitsBlatt.h"

BEGIN_MESSAGE_MAP(CGoiWinkel_Wnd, CWnd)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CGoiWinkel_Wnd::CGoiWinkel_Wnd(CArbeitsBlatt& blatt, CArbeitsBereich& bereich, CGoiWinkel& anzeige)
    : m_Blatt(blatt), m_Bereich(bereich), m_Anzeige(anzeige)
{
}

CGoiWinkel_Wnd::~CGoiWinkel_Wnd()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CGoiWinkel_Wnd::Create()
{
    // Shown but without extent: the toolkit gives the capture only to a shown window.
    return CWnd::Create(AfxRegisterWndClass(CS_DBLCLKS), "CGoiWinkel_Wnd", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0),
                        &m_Blatt, 0);
}

void CGoiWinkel_Wnd::ZeichneZiehFigur()
{
    CClientDC dc(&m_Blatt);
    m_Anzeige.ZeichneZiehFigur(&dc);
}

void CGoiWinkel_Wnd::Start()
{
    CWnd* pVorher = SetCapture();
    // If this window already held the capture, nobody is remembered; otherwise the release would
    // hand the capture back to this window.
    m_pVorherigeCapture = pVorher == this ? nullptr : pVorher;
    ZeichneZiehFigur();
}

void CGoiWinkel_Wnd::OnMouseMove(UINT, CPoint point)
{
    if (!m_Anzeige.IsZiehen())
        return;
    ZeichneZiehFigur();
    // The point arrives relative to this window and goes through screen coordinates into those of
    // the sheet.
    ClientToScreen(&point);
    m_Blatt.ScreenToClient(&point);
    const CPunkt2D welt = m_Bereich.BlattZuWelt(m_Blatt.GeraetZuBlatt(point.x, point.y));
    m_Anzeige.Ziehe(m_Bereich.RueckProjektion(welt, 0.0));
    ZeichneZiehFigur();
}

void CGoiWinkel_Wnd::OnLButtonUp(UINT, CPoint)
{
    if (!m_Anzeige.IsZiehen())
        return;
    ZeichneZiehFigur();
    if (m_pVorherigeCapture)
        m_pVorherigeCapture->SetCapture();
    else
        ReleaseCapture();
    m_pVorherigeCapture = nullptr;
    // The angle is handed on before the drag ends, and the sheet is rebuilt only after both.
    m_Anzeige.Uebernimm(m_Anzeige.GetWinkel());
    m_Anzeige.BeendeZiehen();
    m_Blatt.OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
}

void CGoiWinkel_Wnd::OnLButtonDblClk(UINT, CPoint)
{
    CDlgWinkelEingabe dialog(&m_Blatt, m_Anzeige);
    if (FrageWinkel(dialog) == IDOK)
        m_Blatt.OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
}

INT_PTR CGoiWinkel_Wnd::FrageWinkel(CDlgWinkelEingabe& dialog)
{
    return dialog.DoModal();
}
