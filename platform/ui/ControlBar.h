// Control bars of a frame: tool bars, the status bar and dialog bars, docked at the frame's edges.
#pragma once

#include "platform/ui/Wnd.h"

#include <vector>

// Bar styles.
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
constexpr DWORD CBRS_BORDER_TOP = 0x0200;
constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;
constexpr DWORD CBRS_GRIPPER = 0x00400000;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
constexpr DWORD CBRS_LEFT = CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT;
constexpr DWORD CBRS_RIGHT = CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT;
constexpr DWORD TBSTYLE_FLAT = 0x0800;

// Window ids of the frame's standard parts.
constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;
constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81C;
constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81D;
constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81E;
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;
constexpr UINT ID_SEPARATOR = 0;

// Status pane styles.
constexpr UINT SBPS_NORMAL = 0x0000;
constexpr UINT SBPS_NOBORDERS = 0x0100;
constexpr UINT SBPS_POPOUT = 0x0200;
constexpr UINT SBPS_DISABLED = 0x04000000;
constexpr UINT SBPS_STRETCH = 0x08000000;

class CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
public:
    DWORD GetBarStyle() const { return m_dwBarStyle; }
    void SetBarStyle(DWORD dwStyle);
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle; }
    DWORD GetDockStyle() const { return m_dwDockStyle; }
    // The frame's side the bar is docked at now (CBRS_ALIGN_TOP, _BOTTOM, _LEFT or _RIGHT); 0 while
    // it floats or is not docked.
    DWORD GetDockingSide() const;
    // Brings the bar's items up to their command-UI handlers, routed through pTarget.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;
    BOOL DestroyWindow() override;
    // A bar deleted before its frame leaves the frame's bars, so that the frame's close does not reach it.
    ~CControlBar() override;

protected:
    CControlBar() = default;
    // Joins the parent frame's bars once the window exists.
    void AttachToFrame();
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    DWORD m_dwBarStyle = 0;
    DWORD m_dwDockStyle = 0;

    DECLARE_MESSAGE_MAP()
};

// The tip of a command's string ("prompt\ntip"): all after the first line break, empty without one.
CString TamCommandTip(const CString& commandString);

// A tool bar: buttons with command ids, separators where the id is ID_SEPARATOR.
class CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar() = default;
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                UINT nID = AFX_IDW_TOOLBAR);
    // The buttons and their pictures from the tool-bar resource of that id.
    BOOL LoadToolBar(UINT nIDResource);
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    // Pictures of the buttons: one image per button, drawn by the program, cx by cy pixels in RGBA.
    BOOL SetButtonImage(int nIndex, const BYTE* pRgba, int cx, int cy);
    // The pictures of several buttons at once: the toolkit lays the bar out once for all of them
    // instead of once a picture. FALSE when one of them has no button; the others are set.
    struct ButtonImage
    {
        int nIndex;
        const BYTE* pRgba;
    };
    BOOL SetButtonImages(const std::vector<ButtonImage>& images, int cx, int cy);
    // The buttons together with their pictures, laid out once for both; as SetButtonImages, FALSE
    // when a picture has no button.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount, const std::vector<ButtonImage>& images, int cx,
                    int cy);
    // The index of the button at the point (client coordinates); -1 over a separator or no button.
    int HitTest(POINT point) const;
    // The button shown highlighted as under the mouse; -1 for none.
    void SetHotItem(int nIndex);
    int GetHotItem() const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    BOOL CreatePeer(CREATESTRUCT& cs) override;

private:
    struct Button
    {
        UINT nID;
        UINT nStyle;
    };
    // The toolkit's tools anew from the buttons, with the pictures given (the others blank), then
    // laid out.
    BOOL Rebuild(const std::vector<ButtonImage>& images = {}, int cx = 0, int cy = 0);
    // Gives the toolkit's tools their pictures without laying the bar out; answers how many had a button.
    std::size_t PlaceButtonImages(const std::vector<ButtonImage>& images, int cx, int cy);
    // With the fly-by style: the command under the pointer, whose prompt the frame shows; 0 for none.
    void ShowFlyByPrompt(UINT nID);
    std::vector<Button> m_buttons;
    UINT m_nFlyByID = 0;
};

// Button styles and states of a tool bar.
constexpr UINT TBBS_BUTTON = 0x0000;
constexpr UINT TBBS_SEPARATOR = 0x0001;
constexpr UINT TBBS_CHECKBOX = 0x0002;
constexpr UINT TBBS_CHECKED = 0x0100;
constexpr UINT TBBS_DISABLED = 0x0400;

class CStatusBar : public CControlBar
{
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar() = default;
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);
    // One pane per id; the first, ID_SEPARATOR, is the message pane that stretches.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;
    // Tool tip of a pane.
    void SetTipText(int nIndex, LPCTSTR lpszTipText);

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    BOOL CreatePeer(CREATESTRUCT& cs) override;

private:
    struct Pane
    {
        UINT nID;
        UINT nStyle;
        int cxWidth;
        CString text;
        CString tip;
    };
    void ApplyPaneLayout();
    std::vector<Pane> m_panes;
};
