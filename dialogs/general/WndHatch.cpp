/*
 * Runs the drag of a hatch from the pattern list to the active sheet. OnSchraffurZiehen starts it
 * once the sheet has answered 1, and from then on the mouse is captured, so moves and the release
 * arrive here even when the pointer is outside. OnMouseMove and OnLButtonUp do nothing unless
 * m_bZiehend is set, and BeendeZiehen undoes flag, cursor and capture together. The active sheet
 * is looked up anew at each step, since it may be gone.
 */
#include "dialogs/general/WndHatch.h"

#include "dialogs/general/DialogFrame.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowDC.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "values/text/LanguageStrings.h"

BEGIN_MESSAGE_MAP(CWndHatch, CWndDragDrop)
ON_WM_CREATE()
ON_WM_ERASEBKGND()
ON_CBN_SELCHANGE(CWndHatch::kStiftListe, &CWndHatch::OnStiftGewaehlt)
ON_MESSAGE(WM_SCHRAFFUR_ZIEHEN, &CWndHatch::OnSchraffurZiehen)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace
{
HCURSOR Cursor(UINT nId)
{
    return AfxGetApp() ? AfxGetApp()->LoadCursor(nId) : nullptr;
}
} // namespace

BOOL CWndHatch::Create(CWnd* pBlatt)
{
    const LPCTSTR pszKlasse = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW);
    const CString titel = LoadLanguageString(IDS_SCHRAFFUREN);
    if (!CreateEx(WS_EX_DLGMODALFRAME, pszKlasse, titel, WS_CHILD | WS_CAPTION | WS_SYSMENU,
                  CRect(0, 0, 100, 500), pBlatt, GetId()))
        return FALSE;
    SetWindowText(titel);
    return TRUE;
}

int CWndHatch::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWndDragDrop::OnCreate(lpCreateStruct) == -1)
        return -1;
    CRect client;
    GetClientRect(&client);
    const std::vector<int> stifte{17, 18, 19, 20, 21, 22, 23, 24};
    // Failure of either list gives -1, which makes Windows abandon the creation of the picker.
    if (!m_stifte.Create(this, kStiftListe, stifte, CRect(5, 5, client.Width() - 11, 300), 0) ||
        !m_schraffuren.Create(this, kSchraffurListe, CRect(5, 35, client.Width() - 11, client.Height() - 30)))
        return -1;
    // The patterns start in pen 17, the first of the list; later choices come through
    // OnStiftGewaehlt.
    m_schraffuren.SetStift(stifte.front());
    return 0;
}

BOOL CWndHatch::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void CWndHatch::OnStiftGewaehlt()
{
    m_schraffuren.SetStift(m_stifte.GetSelPen());
}

LRESULT CWndHatch::OnSchraffurZiehen(WPARAM wParam, LPARAM)
{
    CWnd* pBlatt = CDialogFrame::Get().GetAktivesBlattFenster();
    if (!pBlatt || pBlatt->SendMessage(WM_SCHRAFFUR_ANBIETEN, wParam, m_stifte.GetSelPen()) != 1)
        return 0;
    m_bZiehend = TRUE;
    m_nSchraffur = static_cast<int>(wParam);
    // SetCursor answers the cursor shown until now, which BeendeZiehen puts back.
    m_hVorher = SetCursor(Cursor(IDC_SCHRAFFUR_IM_FENSTER));
    SetCapture();
    return 0;
}

// Needed because captured mouse messages also carry points outside the client area, even negative
// ones.
BOOL CWndHatch::IstUeberMir(CPoint point) const
{
    CRect client;
    GetClientRect(&client);
    return client.PtInRect(point);
}

LPARAM CWndHatch::ImBlatt(const CWnd& von, CWnd& blatt, CPoint point)
{
    von.ClientToScreen(&point);
    blatt.ScreenToClient(&point);
    // Packed as mouse messages carry a point, x in the low word and y in the high word.
    return MAKELPARAM(point.x, point.y);
}

void CWndHatch::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bZiehend)
        return;
    CWnd* pBlatt = CDialogFrame::Get().GetAktivesBlattFenster();
    if (IstUeberMir(point) || !pBlatt)
    {
        SetCursor(Cursor(IDC_SCHRAFFUR_IM_FENSTER));
        return;
    }
    SetCursor(Cursor(IDC_SCHRAFFUR_AUF_BLATT));
    pBlatt->SendMessage(WM_MOUSEMOVE, nFlags, ImBlatt(*this, *pBlatt, point));
}

void CWndHatch::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bZiehend)
        return;
    CWnd* pBlatt = CDialogFrame::Get().GetAktivesBlattFenster();
    if (IstUeberMir(point) || !pBlatt)
        CDialogFrame::Get().BeendeWerkzeug(0);
    else
        pBlatt->PostMessage(WM_LBUTTONUP, nFlags, ImBlatt(*this, *pBlatt, point));
    // The release was posted, not sent, so the drag ends here without waiting for the sheet to
    // handle it.
    BeendeZiehen();
    CDialogFrame::Get().UpdateAktivesBlatt(kUpdateHinweis, nullptr);
}

void CWndHatch::BeendeZiehen()
{
    m_bZiehend = FALSE;
    SetCursor(m_hVorher);
    m_hVorher = nullptr;
    ReleaseCapture();
}
