// CBlattFrame: the child frame of every sheet inside the main frame. It is always maximised, sizes
// the sheet's view to the aspect ratio of its page, moves the sheet's view centre with its scroll
// bars and builds the main frame's menu from the main menu and the sheet's own menu.
#pragma once

#include "platform/ui/MDIWnd.h"
#include "platform/ui/Menu.h"

#include <memory>

class CArbeitsBlatt;

class CBlattFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CBlattFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;

    // Builds and shows the main frame's menu for this sheet: the main menu with the top-level
    // pop-ups of the sheet menu nMenuId (0 for none) inserted after its first two.
    void CreateDynaMenu(UINT nMenuId);
    // Sizes the view inside a client area of cx × cy pixels.
    void FitView(int cx, int cy);

    // A scroll bar (SB_HORZ, SB_VERT) in sheet units: one bar unit is 1/10000 of a sheet unit, and
    // the vertical bar runs downwards while the sheet's y axis points up.
    static constexpr double kScrollEinheiten = 10000.0;
    struct ScrollCentre
    {
        double dCentre;
        double dPage;
        double dMin;
        double dMax;
    };
    // The centre of the bar's page: at the thumb's track position for SB_THUMBTRACK and
    // SB_THUMBPOSITION, at the bar's position for the other codes, at 0 for unknown ones.
    ScrollCentre GetScrollCentre(int nBar, UINT nSBCode) const;
    // Sets range, page and position so that the page lies around dCentre; the bar keeps the
    // position between the range's start and its last full page.
    void SetScrollCentre(int nBar, double dCentre, double dPage, double dMin, double dMax);
    // Moves the active sheet's view centre by a scroll action; a dragged thumb moves it only when
    // released.
    void OnScroll(int nBar, UINT nSBCode);
    // Shows both scroll bars around the part of the page that the sheet shows, or, when the
    // program's setting has none, hides them.
    void SetzeScrollBars(const CArbeitsBlatt& blatt, bool bAnzeigen);

    // Deletes every item of pMenu whose title pReference does not hold; at the top level the first
    // and last items stay, and the last one's Section pop-up is cut to the project's section lines.
    static void FilterMenu(CMenu* pMenu, CMenu* pReference, BOOL bNested);
    // Whether some item of pMenu or of its pop-ups is titled exactly text.
    static BOOL MenuHasText(const CString& text, CMenu* pMenu);

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnPaint();
    void OnClose();

    DECLARE_MESSAGE_MAP()

private:
    CArbeitsBlatt* m_pBlatt = nullptr;
    // The menu this frame shows in the main frame; it lives as long as the frame.
    std::unique_ptr<CMenu> m_pDynaMenu;
};
