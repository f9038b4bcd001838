#include "app/shell/BlattFrame.h"

#include "app/shell/MainFrame.h"
#include "app/views/BlattEinpassung.h"
#include "app/views/ProjektModell.h"
#include "dialogs/general/LastError.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowDC.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/FrameSheet.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ShellIds.h"

#include <algorithm>
#include <climits>
#include <cmath>

IMPLEMENT_DYNCREATE(CBlattFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CBlattFrame, CMDIChildWnd)
ON_WM_SIZE()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_PAINT()
ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace
{
// The frame styles a sheet frame does without: system menu, minimise and maximise boxes and the
// document title in the caption.
constexpr DWORD kOhneStile = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | FWS_ADDTOTITLE;

// A failed step of the menu building is reported and the building goes on.
void MenuFehler(const CString& text)
{
    MessageBox(nullptr, text, "PANIC", MB_OK);
    ShowLastError();
}

void PruefeA(bool bOk)
{
    if (!bOk)
        MenuFehler("CreateDynamenu Failed in A_FRAME");
}

// The main frame's active sheet, which need not be the one in this frame.
CArbeitsBlatt* AktivesArbeitsBlatt()
{
    return dynamic_cast<CArbeitsBlatt*>(GetAktivesBlatt());
}

// Sheet units to bar units, truncated; beyond what a bar counts the bar's end.
int ZuScrollEinheiten(double dWert)
{
    const double dEinheiten = dWert * CBlattFrame::kScrollEinheiten;
    if (std::isnan(dEinheiten))
        return 0;
    return static_cast<int>(std::clamp(dEinheiten, double(INT_MIN), double(INT_MAX)));
}
} // namespace

BOOL CBlattFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style = (cs.style & ~kOhneStile) | WS_MAXIMIZE;
    return CMDIChildWnd::PreCreateWindow(cs);
}

BOOL CBlattFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                            CCreateContext* pContext)
{
    // The menus of sheet frames are replaced at run time, so a template may name a menu that is gone.
    if (CDocTemplate* pTemplate = pContext ? pContext->m_pNewDocTemplate : nullptr)
        if (CMenu* pMenu = pTemplate->GetSharedMenu(); pMenu && !IsMenu(pMenu->GetSafeHmenu()))
            pTemplate->SetSharedMenu(nullptr);
    return CMDIChildWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

BOOL CBlattFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    CWnd* pView = CreateView(pContext, AFX_IDW_PANE_FIRST);
    if (!pView)
        return FALSE;
    m_pBlatt = dynamic_cast<CArbeitsBlatt*>(pView);
    SetActiveView(static_cast<CView*>(pView));
    return TRUE;
}

void CBlattFrame::OnSize(UINT, int cx, int cy)
{
    // The frame always fills the main frame's client area; only the view is fitted.
    FitView(cx, cy);
}

void CBlattFrame::OnPaint()
{
    // White beside a view that keeps its page's aspect.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    dc.FillSolidRect(client, RGB(255, 255, 255));
}

void CBlattFrame::OnClose()
{
    // The dialog over the dialog bar belongs to the sheet that is closing.
    if (auto* pMain = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        pMain->CancelHostedDialog();
    CMDIChildWnd::OnClose();
}

void CBlattFrame::FitView(int cx, int cy)
{
    auto* pMain = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    CArbeitsBlatt* pAktiv = AktivesArbeitsBlatt();
    if (!m_pBlatt || !pAktiv)
        return;
    BlattSeite seite;
    seite.dBreite = pAktiv->GetBlattBreite();
    seite.dHoehe = pAktiv->GetBlattHoehe();
    seite.dRandbereich = pAktiv->GetRandbereichBreite();
    seite.bListe = pAktiv->IsListenBlatt() != FALSE;
    // An open generated dialog covers a visible margin strip.
    seite.bRandVerdeckt = pAktiv->HatRandbereich() && pMain->GetGenericDialog() != nullptr;
    const BlattEinpassung einpassung = EinpassenInFenster(seite, cx, cy);
    pAktiv->SetSeitePixel(einpassung.nFlaecheBreite, einpassung.nFlaecheHoehe);
    m_pBlatt->SetWindowPos(nullptr, 0, 0, einpassung.nViewBreite, einpassung.nViewHoehe, SWP_NOZORDER);
}

void CBlattFrame::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    OnScroll(SB_HORZ, nSBCode);
    CMDIChildWnd::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CBlattFrame::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    OnScroll(SB_VERT, nSBCode);
    CMDIChildWnd::OnVScroll(nSBCode, nPos, pScrollBar);
}

CBlattFrame::ScrollCentre CBlattFrame::GetScrollCentre(int nBar, UINT nSBCode) const
{
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(nBar, &info, SIF_ALL);
    ScrollCentre lage{};
    lage.dMin = info.nMin / kScrollEinheiten;
    lage.dMax = info.nMax / kScrollEinheiten;
    lage.dPage = info.nPage / kScrollEinheiten;
    int nPos = 0;
    if (nSBCode == SB_THUMBPOSITION || nSBCode == SB_THUMBTRACK)
        nPos = info.nTrackPos;
    else if (nSBCode <= SB_ENDSCROLL)
        nPos = info.nPos;
    const double dPos = nPos / kScrollEinheiten;
    lage.dCentre = nBar == SB_HORZ ? dPos + lage.dPage / 2 : (lage.dMax - lage.dMin) - dPos - lage.dPage / 2;
    return lage;
}

void CBlattFrame::SetScrollCentre(int nBar, double dCentre, double dPage, double dMin, double dMax)
{
    const double dPos = nBar == SB_HORZ ? dCentre - dPage / 2 : (dMax - dMin) - dCentre - dPage / 2;
    SCROLLINFO info{sizeof(SCROLLINFO),
                    SIF_RANGE | SIF_PAGE | SIF_POS,
                    ZuScrollEinheiten(dMin),
                    ZuScrollEinheiten(dMax),
                    static_cast<UINT>(ZuScrollEinheiten(dPage)),
                    ZuScrollEinheiten(dPos),
                    0};
    // The bar keeps the position within its range.
    SetScrollInfo(nBar, &info, TRUE);
}

void CBlattFrame::OnScroll(int nBar, UINT nSBCode)
{
    CArbeitsBlatt* pBlatt = AktivesArbeitsBlatt();
    if (!pBlatt)
        return;
    const ScrollCentre lage = GetScrollCentre(nBar, nSBCode);
    CPunkt2D untenLinks;
    CPunkt2D obenRechts;
    pBlatt->GetSichtbarerBereich(untenLinks, obenRechts);
    CPunkt2D mitte = pBlatt->GetMitte();
    const bool bHorz = nBar == SB_HORZ;
    const double dSichtbar = bHorz ? obenRechts.x - untenLinks.x : obenRechts.y - untenLinks.y;
    const double dZeile = 0.1 * std::fabs(dSichtbar);
    const double dSeite = 0.9 * std::fabs(dSichtbar);
    // Up and left move the view towards the top and the left of the sheet, whose y axis points up.
    const double dHoch = bHorz ? -1.0 : 1.0;
    double dCentre = lage.dCentre;
    switch (nSBCode)
    {
    case SB_LINEUP:
        dCentre += dHoch * dZeile;
        break;
    case SB_LINEDOWN:
        dCentre -= dHoch * dZeile;
        break;
    case SB_PAGEUP:
        dCentre += dHoch * dSeite;
        break;
    case SB_PAGEDOWN:
        dCentre -= dHoch * dSeite;
        break;
    case SB_THUMBPOSITION:
        // Read above from the track position.
        break;
    case SB_TOP:
        // The top of the vertical bar is the top of the sheet, its largest y.
        dCentre = bHorz ? lage.dMin : lage.dMax;
        break;
    case SB_BOTTOM:
        dCentre = bHorz ? lage.dMax : lage.dMin;
        break;
    default:
        // A dragged thumb moves the sheet only when released; the end of an action moves nothing.
        return;
    }
    const bool bListe = pBlatt->IsListenBlatt() != FALSE;
    if (!bListe)
        pBlatt->MitteZuSeite(mitte);
    SetScrollCentre(nBar, dCentre, dSichtbar, lage.dMin, lage.dMax);
    // Read back from the bar's position, so that its limits hold for the sheet too.
    (bHorz ? mitte.x : mitte.y) = GetScrollCentre(nBar, SB_ENDSCROLL).dCentre;
    if (!bListe)
        pBlatt->MitteZuFenster(mitte);
    pBlatt->SetAnsichtZustand(mitte, pBlatt->GetZoom(), FALSE);
    pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisMittelpunkt, nullptr);
}

void CBlattFrame::SetzeScrollBars(const CArbeitsBlatt& blatt, bool bAnzeigen)
{
    if (!bAnzeigen)
    {
        // A bar without a range is hidden.
        SCROLLINFO leer{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
        SetScrollInfo(SB_HORZ, &leer, TRUE);
        SetScrollInfo(SB_VERT, &leer, TRUE);
        return;
    }
    CPunkt2D untenLinks;
    CPunkt2D obenRechts;
    blatt.GetSichtbarerBereich(untenLinks, obenRechts);
    const CPunkt2D mitte = (untenLinks + obenRechts) * 0.5;
    SetScrollCentre(SB_HORZ, mitte.x, obenRechts.x - untenLinks.x, 0.0, blatt.GetBlattBreite());
    SetScrollCentre(SB_VERT, mitte.y, obenRechts.y - untenLinks.y, 0.0, blatt.GetBlattHoehe());
}

void CBlattFrame::CreateDynaMenu(UINT nMenuId)
{
    auto pMenu = std::make_unique<CMenu>();
    PruefeA(pMenu->LoadMenu(IDR_MAINFRAME) != FALSE);
    if (nMenuId != 0)
    {
        CMenu sheetMenu;
        PruefeA(sheetMenu.LoadMenu(nMenuId) != FALSE);
        // The sheet's pop-ups move over one by one, so the next one is always the first.
        for (UINT nPos = 0; CMenu* pPopup = sheetMenu.GetSubMenu(0); ++nPos)
        {
            PruefeA(pPopup->GetMenuItemCount() != 0);
            if (nMenuId == IDR_ZV_MENU && nPos == 1)
                FilterMenu(pPopup, pMenu->GetSubMenu(4), FALSE);
            const HMENU hPopup = pPopup->GetSafeHmenu();
            PruefeA(IsMenu(hPopup) != FALSE);
            CString title;
            sheetMenu.GetMenuString(0, title, MF_BYPOSITION);
            sheetMenu.RemoveMenu(0, MF_BYPOSITION);
            PruefeA(pMenu->InsertMenu(nPos + 2, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(hPopup),
                                      title) != FALSE);
        }
    }
    m_pMenuShared = pMenu.get();
    if (CMDIFrameWnd* pMain = GetMDIFrame(); pMain && pMain->MDIGetActive() == this)
        pMain->MDISetMenu(m_pMenuShared, nullptr);
    // The menu shown before is not needed once the new one is in place.
    m_pDynaMenu = std::move(pMenu);
}

BOOL CBlattFrame::MenuHasText(const CString& text, CMenu* pMenu)
{
    const int nCount = pMenu ? pMenu->GetMenuItemCount() : 0;
    for (int i = 0; i < nCount; ++i)
    {
        CString title;
        pMenu->GetMenuString(static_cast<UINT>(i), title, MF_BYPOSITION);
        if (title == text || MenuHasText(text, pMenu->GetSubMenu(i)))
            return TRUE;
    }
    return FALSE;
}

void CBlattFrame::FilterMenu(CMenu* pMenu, CMenu* pReference, BOOL bNested)
{
    if (!pMenu)
        return;
    // At the top level the first and the last item stay without a test.
    const int nLast = bNested ? 0 : 1;
    for (int i = bNested ? 0 : 1; i < pMenu->GetMenuItemCount() - nLast;)
    {
        CString title;
        pMenu->GetMenuString(static_cast<UINT>(i), title, MF_BYPOSITION);
        if (!MenuHasText(title, pReference))
        {
            pMenu->DeleteMenu(static_cast<UINT>(i), MF_BYPOSITION);
            continue;
        }
        if (CMenu* pPopup = pMenu->GetSubMenu(i))
            FilterMenu(pPopup, pReference, TRUE);
        ++i;
    }
    if (bNested)
        return;
    // The last item (Architecture) lists one section entry per section line of the project.
    CMenu* pArchitektur = pMenu->GetSubMenu(pMenu->GetMenuItemCount() - 1);
    CMenu* pSchnitte = pArchitektur ? pArchitektur->GetSubMenu(1) : nullptr;
    if (!pSchnitte)
        return;
    const int nSchnitte = GetProjektModell().GetSchnittlinienAnzahl();
    if (nSchnitte == 0)
        pArchitektur->DeleteMenu(1, MF_BYPOSITION);
    else
        for (int i = pSchnitte->GetMenuItemCount() - 1; i >= nSchnitte; --i)
            pSchnitte->DeleteMenu(static_cast<UINT>(i), MF_BYPOSITION);
}
