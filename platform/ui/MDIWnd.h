// Multiple-document frames: the main frame whose client area holds child frames, and the child
// frames, each with its document's view. A child frame fills the client area; the active child's
// menu takes the place of the main frame's menu while it is active.
#pragma once

#include "platform/ui/FrameWnd.h"

class CMDIChildWnd;

// Command ids of the window list that the frame adds to its window menu.
constexpr UINT AFX_IDM_FIRST_MDICHILD = 0xFF00;

class CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(CMDIFrameWnd)
public:
    CMDIFrameWnd() = default;

    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate);
    void MDINext();
    // Shows the child's menu (null: the frame's own) with the window list in pWindowMenu.
    CMenu* MDISetMenu(CMenu* pFrameMenu, CMenu* pWindowMenu);
    // The popup that gets the window list: the one before the last popup of the menu, if any.
    CMenu* GetWindowMenuPopup(CMenu* pMenuBar) const;

    CFrameWnd* GetActiveFrame() override;
    CView* GetActiveView() const override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    friend class CMDIChildWnd;
    void AddChild(CMDIChildWnd* pChild);
    void RemoveChild(CMDIChildWnd* pChild);
    // Brings the window list of the shown menu up to date, and the bar when the list changed.
    void UpdateWindowList();
    // Puts the window list into pMenu's window popup; whether the list changed.
    bool FillWindowList(CMenu* pMenu);
    std::vector<CMDIChildWnd*> m_children; // in activation order, the active one first
};

class CMDIChildWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(CMDIChildWnd)
public:
    CMDIChildWnd() = default;

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    CMDIFrameWnd* GetMDIFrame() const;
    void MDIActivate();
    void MDIDestroy();
    void ActivateFrame(int nCmdShow = -1) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    // The menu this child shows in the main frame while active (its template's menu).
    CMenu* m_pMenuShared = nullptr;

protected:
    BOOL CreatePeer(CREATESTRUCT& cs) override;
    void OnDestroy();

    DECLARE_MESSAGE_MAP()
};
