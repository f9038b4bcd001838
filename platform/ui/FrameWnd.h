// Frame windows: the top-level window with its menu, bars and the view inside.
#pragma once

#include "platform/res/AcceleratorTable.h"
#include "platform/ui/ControlBar.h"

class CControlBar;
class CDocument;
class CMenu;
class CView;
struct FrameImpl;

inline const CRect rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

class CFrameWnd : public CWnd
{
    DECLARE_DYNAMIC(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the frame with the menu, accelerators and title of that resource id.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, CMenu* pMenu = nullptr,
                CCreateContext* pContext = nullptr);

    virtual CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // The frame that holds the active view: itself here, the active child in an MDI frame.
    virtual CFrameWnd* GetActiveFrame() { return this; }
    virtual void ActivateFrame(int nCmdShow = -1);
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void UpdateFrameTitleForDocument(LPCTSTR lpszDocName);
    virtual void RecalcLayout(BOOL bNotify = TRUE);

    // The menu bar; the frame shows the menu but does not own it.
    CMenu* GetMenu() const { return m_pMenuShown; }
    BOOL SetMenu(CMenu* pMenu);
    void DrawMenuBar();
    // The frame's own menu, loaded by LoadFrame; shown while no child frame brings its own.
    CMenu* m_pMenuDefault = nullptr;

    // Accelerators: key (virtual key code and FVIRTKEY/FCONTROL/FSHIFT/FALT flags) to command id.
    BOOL LoadAccelTable(UINT nIDResource);
    void SetAccelerators(const ACCEL* pAccel, int nCount);

    void EnableDocking(DWORD dwDockStyle);
    // The bars' places and visibility in the application profile, in sections whose names begin
    // with the profile name; loading a layout that names other bars leaves those as they are.
    void SaveBarState(LPCTSTR lpszProfileName) const;
    void LoadBarState(LPCTSTR lpszProfileName);
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    CControlBar* GetControlBar(UINT nID);
    // The window that shows menu prompts and idle texts: the status bar.
    virtual CWnd* GetMessageBar();
    void SetMessageText(LPCTSTR lpszText);
    // The status text of an id: the idle message for AFX_IDS_IDLEMESSAGE, else the command's prompt,
    // the first field of its string.
    virtual void GetMessageString(UINT nID, CString& rMessage) const;

    // Commands go to the active view (and its document), then to the frame, then to the application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL m_bAutoMenuEnable = TRUE;

    // For the platform layer: the frame's toolkit state.
    FrameImpl* GetFrameImpl() const { return m_pFrameImpl; }

protected:
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    BOOL CreatePeer(CREATESTRUCT& cs) override;
    // Frames belong to their window.
    void PostNcDestroy() override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    // WM_SETMESSAGESTRING: the status text of the id in wParam, or the text lParam points to.
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);

    CView* m_pViewActive = nullptr;
    UINT m_nIDHelp = 0;
    CString m_strTitle;

    DECLARE_MESSAGE_MAP()

private:
    friend struct FrameImpl;
    FrameImpl* m_pFrameImpl;
    CMenu* m_pMenuShown = nullptr;
    bool m_bInDestructor = false;
};

// While it lives, docking, showing and hiding the frame's bars lay nothing out; its end lays the frame
// out once if a bar changed. For a frame that sets up several bars that need no places between.
class CBarLayoutHold
{
public:
    explicit CBarLayoutHold(CFrameWnd& frame);
    ~CBarLayoutHold();
    CBarLayoutHold(const CBarLayoutHold&) = delete;
    CBarLayoutHold& operator=(const CBarLayoutHold&) = delete;

private:
    FrameImpl& m_frameImpl;
};
