/*
 * Puts tool bars and status bars on the toolkit's own bar windows and keeps them in step with the
 * frame's commands. Each bar holds its own list of buttons or panes; the toolkit window is filled
 * from that list, so indexes refer to the list while toolkit calls go by translated command ids or
 * field numbers. Creation stores the style flags, makes the window through CreatePeer and then
 * registers the bar with its frame. Clicks travel to the frame as WM_COMMAND, and
 * WM_IDLEUPDATECMDUI travels back through small CCmdUI adapters that set the enabled state, checks
 * and texts.
 */
#include "platform/ui/ControlBar.h"

#include "platform/res/ImageResource.h"
#include "platform/res/Resource.h"
#include "platform/res/ToolBarResource.h"
#include "platform/ui/FrameImpl.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuData.h"
#include "platform/ui/WxBridge.h"

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/statusbr.h>
#include <wx/tooltip.h>

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kButtonSize = 16;
constexpr int kDefaultPaneWidth = 100;

// The picture a button has until a real one is placed. The alpha plane holds one byte per pixel,
// 16 * 16 = 256 in all, and zero in each makes the whole picture transparent.
wxBitmap BlankButton()
{
    wxImage image(kButtonSize, kButtonSize);
    image.InitAlpha();
    std::memset(image.GetAlpha(), 0, kButtonSize * kButtonSize);
    return wxBitmap(image);
}

// The toolkit's bar, with its highlight of the button under the mouse open to the program.
class ToolBarPeer : public wxAuiToolBar
{
public:
    using wxAuiToolBar::SetHoverItem;
    using wxAuiToolBar::wxAuiToolBar;
};

// Carries the answers of update handlers to one tool of the bar. OnUpdateCmdUI sets m_nID before
// each button; m_bChanged collects whether a redraw is needed, so that an idle pass without
// changes paints nothing.
class ToolCmdUI : public CCmdUI
{
public:
    explicit ToolCmdUI(wxAuiToolBar* pBar) : m_pBar(pBar) {}
    void Enable(BOOL bOn) override
    {
        // Set even when the state stays the same: it records that the enabled state has been
        // decided.
        m_bEnableChanged = TRUE;
        const int id = TamWxMenuId(m_nID);
        if (m_pBar->GetToolEnabled(id) != (bOn != FALSE))
        {
            m_pBar->EnableTool(id, bOn != FALSE);
            m_bChanged = true;
        }
    }
    void SetCheck(int nCheck) override
    {
        wxAuiToolBarItem* pItem = m_pBar->FindTool(TamWxMenuId(m_nID));
        if (!pItem)
            return;
        // The toolkit toggles check items but not plain ones, so a button becomes a check item the
        // first time a handler sets its check, even to 0. Any nonzero nCheck, 2 included, shows as
        // pressed.
        if (pItem->GetKind() != wxITEM_CHECK)
            pItem->SetKind(wxITEM_CHECK);
        if (m_pBar->GetToolToggled(pItem->GetId()) != (nCheck != 0))
        {
            m_pBar->ToggleTool(pItem->GetId(), nCheck != 0);
            m_bChanged = true;
        }
    }
    void SetText(LPCTSTR) override {}
    bool m_bChanged = false;

private:
    wxAuiToolBar* m_pBar;
};

// Carries the answers of update handlers to one status bar pane, found by m_nIndex rather than by
// id. A pane has no checked look, so SetCheck does nothing.
class PaneCmdUI : public CCmdUI
{
public:
    explicit PaneCmdUI(CStatusBar* pBar) : m_pBar(pBar) {}
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        UINT nID = 0;
        UINT nStyle = 0;
        int cxWidth = 0;
        m_pBar->GetPaneInfo(static_cast<int>(m_nIndex), nID, nStyle, cxWidth);
        // Only the disabled bit changes; the other style bits, the id and the width are handed
        // back as they were read. The comparison below spares a new layout of all panes on each
        // idle pass.
        const UINT nNewStyle = bOn ? (nStyle & ~SBPS_DISABLED) : (nStyle | SBPS_DISABLED);
        if (nNewStyle != nStyle)
            m_pBar->SetPaneInfo(static_cast<int>(m_nIndex), nID, nNewStyle, cxWidth);
    }
    void SetCheck(int) override {}
    void SetText(LPCTSTR lpszText) override { m_pBar->SetPaneText(static_cast<int>(m_nIndex), lpszText); }

private:
    CStatusBar* m_pBar;
};
} // namespace

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CControlBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

void CControlBar::SetBarStyle(DWORD dwStyle)
{
    m_dwBarStyle = dwStyle;
}

// Called once the window exists, because the frame is found through the window's parents. Without
// a parent frame the bar is not registered anywhere.
void CControlBar::AttachToFrame()
{
    if (CFrameWnd* pFrame = GetParentFrame())
        TamAddControlBar(pFrame, this);
}

// The side is asked of the docking manager each time, not stored, so it follows the user's
// dragging. The answer is 0 for a floating bar, for one the manager does not know and for a frame
// without a manager.
DWORD CControlBar::GetDockingSide() const
{
    CFrameWnd* pFrame = GetParentFrame();
    wxAuiManager* pAui = pFrame && pFrame->GetFrameImpl() ? pFrame->GetFrameImpl()->pAui : nullptr;
    wxWindow* pWindow = TamWxWindow(this);
    if (!pAui || !pWindow)
        return 0;
    // For an unknown window the manager answers an invalid pane rather than failing, hence the
    // IsOk test.
    const wxAuiPaneInfo& pane = pAui->GetPane(pWindow);
    if (!pane.IsOk() || !pane.IsDocked())
        return 0;
    switch (pane.dock_direction)
    {
    case wxAUI_DOCK_TOP:
        return CBRS_ALIGN_TOP;
    case wxAUI_DOCK_BOTTOM:
        return CBRS_ALIGN_BOTTOM;
    case wxAUI_DOCK_LEFT:
        return CBRS_ALIGN_LEFT;
    case wxAUI_DOCK_RIGHT:
        return CBRS_ALIGN_RIGHT;
    default:
        return 0;
    }
}

CControlBar::~CControlBar()
{
    // The window's own end in the base class would no longer reach this class's DestroyWindow.
    if (m_hWnd)
        CControlBar::DestroyWindow();
}

// Both the docking manager and the toolkit's frame keep pointers to the bar's window, so they must
// let go of it before the base class destroys it. Turned round, they would hold a dangling
// pointer.
BOOL CControlBar::DestroyWindow()
{
    if (CFrameWnd* pFrame = GetParentFrame(); pFrame && m_hWnd)
        TamRemoveControlBar(pFrame, this);
    if (auto* pFrame = dynamic_cast<wxFrame*>(TamWxWindow(GetParent())))
        if (pFrame->GetStatusBar() && pFrame->GetStatusBar() == TamWxWindow(this))
            pFrame->SetStatusBar(nullptr);
    return CWnd::DestroyWindow();
}

// wParam says whether commands without a handler are to be disabled. Hidden bars are skipped, so
// their buttons may show an old state until the first idle pass after they appear.
LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if (IsWindowVisible())
        if (CFrameWnd* pTarget = GetParentFrame())
            OnUpdateCmdUI(pTarget, static_cast<BOOL>(wParam));
    return 0;
}

// ---- tool bar

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect, UINT nID)
{
    // Bar flags are taken from the low word and window styles from the high word. The gripper flag
    // is picked out separately so that it survives the low-word mask. This must come before
    // Create, since CreatePeer reads the gripper and alignment flags.
    m_dwBarStyle = (dwStyle & 0xFFFF) | (dwStyle & CBRS_GRIPPER) | (dwCtrlStyle & TBSTYLE_FLAT);
    if (!CWnd::Create(nullptr, nullptr, (dwStyle & 0xFFFF0000) | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd,
                      nID))
        return FALSE;
    AttachToFrame();
    return TRUE;
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

// Makes the toolkit bar and connects its mouse and tool events to this object. Orientation and
// gripper are fixed here from m_dwBarStyle; a later SetBarStyle only stores its flags.
BOOL CToolBar::CreatePeer(CREATESTRUCT& cs)
{
    wxWindow* pParent = TamWxWindow(cs.pParent);
    if (!pParent)
        return FALSE;
    long style = wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_PLAIN_BACKGROUND;
    if (m_dwBarStyle & CBRS_GRIPPER)
        style |= wxAUI_TB_GRIPPER;
    if (m_dwBarStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT))
        style |= wxAUI_TB_VERTICAL;
    auto* pBar = new ToolBarPeer(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style);
    pBar->SetToolBitmapSize(wxSize(kButtonSize, kButtonSize));
    TamAttachWx(this, pBar);
    // Clicks go to the frame as commands, like menu commands.
    pBar->Bind(wxEVT_TOOL,
               [this](wxCommandEvent& event)
               {
                   // Tool ids are toolkit ids and must be turned back into command ids. The high
                   // word and lParam are 0, as for a command from a menu. The event is not
                   // skipped, so it does not climb on to the parent windows.
                   if (CFrameWnd* pFrame = GetParentFrame())
                       pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(TamCommandId(event.GetId()), 0), 0);
               });
    pBar->Bind(wxEVT_MOTION,
               [this](wxMouseEvent& event)
               {
                   // Skipping lets the toolkit's own handler see the movement too; without it the
                   // highlight under the mouse would stop working.
                   event.Skip();
                   const int nIndex = HitTest(CPoint(event.GetX(), event.GetY()));
                   ShowFlyByPrompt(nIndex >= 0 ? GetItemID(nIndex) : 0);
               });
    pBar->Bind(wxEVT_LEAVE_WINDOW,
               [this](wxMouseEvent& event)
               {
                   event.Skip();
                   ShowFlyByPrompt(0);
               });
    return TRUE;
}

// Shows the prompt of the button under the mouse in the frame, or the idle message for nID 0. The
// mouse reports many moves over one button; remembering the last id sends a single message for
// each change.
void CToolBar::ShowFlyByPrompt(UINT nID)
{
    if (!(GetBarStyle() & CBRS_FLYBY) || nID == m_nFlyByID)
        return;
    m_nFlyByID = nID;
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SendMessage(WM_SETMESSAGESTRING, nID != 0 ? nID : AFX_IDS_IDLEMESSAGE);
}

// Fails only when the tool bar resource itself is missing. With a missing or unreadable bitmap the
// buttons still work, with blank pictures, and the answer is TRUE.
BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    const std::optional<CToolBarResource> bar = CToolBarResource::Load(MAKEINTRESOURCE(nIDResource));
    if (!bar)
        return FALSE;
    SetButtons(bar->commands.data(), static_cast<int>(bar->commands.size()));
    // The pictures are one strip, one button width per button that is not a separator; the
    // framework's button grey (192, 192, 192) is transparent.
    const std::optional<CImageResource> bitmap = CImageResource::LoadBitmap(MAKEINTRESOURCE(nIDResource));
    if (!bitmap)
        return TRUE;
    wxMemoryInputStream stream(bitmap->bytes.data(), bitmap->bytes.size());
    wxImage strip(stream, wxBITMAP_TYPE_BMP);
    if (!strip.IsOk() || bar->nButtonWidth == 0)
        return TRUE;
    // The mask has to be set before InitAlpha, which turns masked pixels into fully transparent
    // ones and makes the rest opaque. The copy below then needs only the alpha plane.
    strip.SetMaskColour(192, 192, 192);
    strip.InitAlpha();
    const int cx = bar->nButtonWidth;
    // A strip lower than the declared button height limits the height, so that the cut-outs stay
    // within the picture.
    const int cy = std::min<int>(bar->nButtonHeight, strip.GetHeight());
    std::vector<std::vector<BYTE>> pictures;
    std::vector<ButtonImage> images;
    // Counts pictures, while i counts buttons. For button, separator, button the indexes 0 and 2
    // take slots 0 and 1.
    int slot = 0;
    for (int i = 0; i < GetCount(); ++i)
    {
        if (m_buttons[static_cast<std::size_t>(i)].nStyle & TBBS_SEPARATOR)
            continue;
        // Stops when the strip has run out. With 16-pixel buttons a strip 48 wide serves three;
        // the fourth would need (3 + 1) * 16 = 64, so it and those after it stay blank.
        if ((slot + 1) * cx > strip.GetWidth())
            break;
        const wxImage picture = strip.GetSubImage(wxRect(slot * cx, 0, cx, cy));
        std::vector<BYTE>& rgba = pictures.emplace_back(static_cast<std::size_t>(cx * cy * 4));
        const unsigned char* const pRgb = picture.GetData();
        const unsigned char* const pAlpha = picture.GetAlpha();
        for (int p = 0; p < cx * cy; ++p)
        {
            rgba[4 * p] = pRgb[3 * p];
            rgba[4 * p + 1] = pRgb[3 * p + 1];
            rgba[4 * p + 2] = pRgb[3 * p + 2];
            rgba[4 * p + 3] = pAlpha[p];
        }
        // The entry points into the inner vector's buffer. That buffer stays where it is when the
        // outer vector grows, because inner vectors are moved, but pictures must live until
        // SetButtonImages returns.
        images.push_back({i, rgba.data()});
        ++slot;
    }
    SetButtonImages(images, cx, cy);
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    return SetButtons(lpIDArray, nIDCount, {}, 0, 0);
}

// Replaces the whole button list. A null lpIDArray gives nIDCount separators. FALSE can mean that
// some images could not be placed; the new buttons are kept even then.
BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount, const std::vector<ButtonImage>& images, int cx,
                          int cy)
{
    m_buttons.clear();
    for (int i = 0; i < nIDCount; ++i)
    {
        const UINT nID = lpIDArray ? lpIDArray[i] : ID_SEPARATOR;
        m_buttons.push_back({nID, nID == ID_SEPARATOR ? TBBS_SEPARATOR : TBBS_BUTTON});
    }
    return Rebuild(images, cx, cy);
}

// Takes the tip from a command string, which is the part after the first line break. For "Open a
// file\nOpen" the break is at 11 and Mid(12) gives "Open"; a string without a break has no tip.
CString TamCommandTip(const CString& commandString)
{
    const int nBreak = commandString.Find('\n');
    return nBreak >= 0 ? commandString.Mid(nBreak + 1) : CString();
}

// Fills the toolkit bar anew from m_buttons. Every tool starts with the blank picture and in its
// default state, so pictures, enabled states and checks have to be set after this call. Without a
// window the list alone is kept, and that counts as success if no images were asked for.
BOOL CToolBar::Rebuild(const std::vector<ButtonImage>& images, int cx, int cy)
{
    auto* pBar = static_cast<wxAuiToolBar*>(TamWxWindow(this));
    if (!pBar)
        return images.empty();
    pBar->ClearTools();
    const wxBitmap blank = BlankButton();
    for (const Button& button : m_buttons)
    {
        if (button.nStyle & TBBS_SEPARATOR)
            pBar->AddSeparator();
        else
        {
            CString commandString;
            commandString.LoadString(button.nID);
            pBar->AddTool(TamWxMenuId(button.nID), wxEmptyString, blank,
                          TamToWx(TamCommandTip(commandString)),
                          (button.nStyle & TBBS_CHECKBOX) ? wxITEM_CHECK : wxITEM_NORMAL);
        }
    }
    // Pictures go in before Realize, which computes the layout from the tools' sizes.
    const bool bAllSet = images.empty() || PlaceButtonImages(images, cx, cy) == images.size();
    pBar->Realize();
    return bAllSet;
}

BOOL CToolBar::SetButtonImage(int nIndex, const BYTE* pRgba, int cx, int cy)
{
    return SetButtonImages({{nIndex, pRgba}}, cx, cy);
}

// Answers TRUE only if every image found its button. Those that could be placed stay in place when
// others fail, and the bar is laid out again only if something was placed.
BOOL CToolBar::SetButtonImages(const std::vector<ButtonImage>& images, int cx, int cy)
{
    auto* pBar = static_cast<wxAuiToolBar*>(TamWxWindow(this));
    if (!pBar || cx <= 0 || cy <= 0)
        return FALSE;
    const std::size_t nPlaced = PlaceButtonImages(images, cx, cy);
    if (nPlaced > 0)
        pBar->Realize();
    return nPlaced == images.size();
}

// Copies pictures into the tools and answers how many were placed. Entries with an index out of
// range or without pixels are passed over. It does not lay out the bar; the callers call Realize
// afterwards.
std::size_t CToolBar::PlaceButtonImages(const std::vector<ButtonImage>& images, int cx, int cy)
{
    auto* pBar = static_cast<wxAuiToolBar*>(TamWxWindow(this));
    if (!pBar || cx <= 0 || cy <= 0)
        return 0;
    std::size_t nPlaced = 0;
    for (const ButtonImage& button : images)
    {
        if (button.nIndex < 0 || button.nIndex >= GetCount() || !button.pRgba)
            continue;
        wxImage image(cx, cy);
        image.InitAlpha();
        // The image's planes are fetched once: each fetch is a call into the toolkit.
        unsigned char* const pRgb = image.GetData();
        unsigned char* const pAlpha = image.GetAlpha();
        for (int i = 0; i < cx * cy; ++i)
        {
            // Input pixels are four bytes, red, green, blue and alpha, while the toolkit keeps
            // colour and alpha in separate planes. Pixel 2 goes from bytes 8 to 11 into pRgb[6] to
            // pRgb[8] and pAlpha[2].
            pRgb[3 * i] = button.pRgba[4 * i];
            pRgb[3 * i + 1] = button.pRgba[4 * i + 1];
            pRgb[3 * i + 2] = button.pRgba[4 * i + 2];
            pAlpha[i] = button.pRgba[4 * i + 3];
        }
        pBar->SetToolBitmap(TamWxMenuId(m_buttons[static_cast<std::size_t>(button.nIndex)].nID),
                            wxBitmap(image));
        ++nPlaced;
    }
    if (nPlaced > 0)
        pBar->SetToolBitmapSize(wxSize(cx, cy));
    return nPlaced;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<std::size_t>(nIndex)].nID
                                              : ID_SEPARATOR;
}

// Answers the first match if an id occurs twice. Separators are left out, so looking for
// ID_SEPARATOR gives -1 rather than the first gap.
int CToolBar::CommandToIndex(UINT nIDFind) const
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i].nID == nIDFind && !(m_buttons[i].nStyle & TBBS_SEPARATOR))
            return static_cast<int>(i);
    return -1;
}

// The rectangle is empty when there is no window or no such button. The toolkit gives position and
// size, the caller gets edges: x 10 and width 23 become left 10 and right 33.
void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    *lpRect = {0, 0, 0, 0};
    auto* pBar = static_cast<wxAuiToolBar*>(TamWxWindow(this));
    if (!pBar || nIndex < 0 || nIndex >= GetCount())
        return;
    const wxRect rect = pBar->GetToolRect(TamWxMenuId(GetItemID(nIndex)));
    *lpRect = {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

// The point is in the bar window's own coordinates. Separators and empty space give -1.
int CToolBar::HitTest(POINT point) const
{
    auto* pBar = static_cast<wxAuiToolBar*>(TamWxWindow(this));
    const wxAuiToolBarItem* pItem = pBar ? pBar->FindToolByPosition(point.x, point.y) : nullptr;
    if (!pItem || pItem->GetKind() == wxITEM_SEPARATOR)
        return -1;
    return CommandToIndex(TamCommandId(pItem->GetId()));
}

void CToolBar::SetHotItem(int nIndex)
{
    // The cast to ToolBarPeer, the class CreatePeer made, is needed because SetHoverItem is
    // protected in the toolkit's class. A null item, from an index out of range or a separator,
    // removes the highlight.
    auto* pBar = static_cast<ToolBarPeer*>(TamWxWindow(this));
    if (!pBar)
        return;
    wxAuiToolBarItem* pItem = nIndex >= 0 && nIndex < GetCount() && !(GetButtonStyle(nIndex) & TBBS_SEPARATOR)
                                  ? pBar->FindTool(TamWxMenuId(GetItemID(nIndex)))
                                  : nullptr;
    pBar->SetHoverItem(pItem);
}

// Reads the highlight from the tools themselves, so it finds a button lit by the mouse as well as
// one set by SetHotItem.
int CToolBar::GetHotItem() const
{
    auto* pBar = static_cast<wxAuiToolBar*>(TamWxWindow(this));
    if (!pBar)
        return -1;
    for (int i = 0; i < GetCount(); ++i)
        if (GetItemID(i) != ID_SEPARATOR)
            if (const wxAuiToolBarItem* pItem = pBar->FindTool(TamWxMenuId(GetItemID(i)));
                pItem && (pItem->GetState() & wxAUI_BUTTON_STATE_HOVER))
                return i;
    return -1;
}

// The list stores only the kind of button; disabled and checked are read from the live tool.
// Without a window only the stored kind is answered.
UINT CToolBar::GetButtonStyle(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return 0;
    UINT nStyle = m_buttons[static_cast<std::size_t>(nIndex)].nStyle;
    if (auto* pBar = static_cast<wxAuiToolBar*>(TamWxWindow(this)); pBar && !(nStyle & TBBS_SEPARATOR))
    {
        const int id = TamWxMenuId(GetItemID(nIndex));
        nStyle |= pBar->GetToolEnabled(id) ? 0 : TBBS_DISABLED;
        nStyle |= pBar->GetToolToggled(id) ? TBBS_CHECKED : 0;
    }
    return nStyle;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    // Only the kind is kept in the list. The disabled and checked bits live in the tool, so they
    // are applied after Rebuild, which would otherwise reset them.
    m_buttons[static_cast<std::size_t>(nIndex)].nStyle = nStyle & (TBBS_SEPARATOR | TBBS_CHECKBOX);
    Rebuild();
    if (auto* pBar = static_cast<wxAuiToolBar*>(TamWxWindow(this)); pBar && !(nStyle & TBBS_SEPARATOR))
    {
        const int id = TamWxMenuId(GetItemID(nIndex));
        pBar->EnableTool(id, !(nStyle & TBBS_DISABLED));
        pBar->ToggleTool(id, (nStyle & TBBS_CHECKED) != 0);
        pBar->Refresh();
    }
}

// Offers each button's command to pTarget, with one adapter reused for all of them. Separators
// keep their place in m_nIndex but are not asked about. The bar is redrawn once at the end, not
// per button.
void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    auto* pBar = static_cast<wxAuiToolBar*>(TamWxWindow(this));
    if (!pBar)
        return;
    ToolCmdUI state(pBar);
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(m_buttons.size());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex)
    {
        const Button& button = m_buttons[state.m_nIndex];
        if (button.nStyle & TBBS_SEPARATOR)
            continue;
        state.m_nID = button.nID;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
    if (state.m_bChanged)
        pBar->Refresh();
}

// ---- status bar

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    m_dwBarStyle = dwStyle & 0xFFFF;
    if (!CWnd::Create(nullptr, nullptr, (dwStyle & 0xFFFF0000) | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd,
                      nID))
        return FALSE;
    AttachToFrame();
    return TRUE;
}

// The parent must be a toolkit frame, since only a frame can hold the status bar; with another
// parent creation fails.
BOOL CStatusBar::CreatePeer(CREATESTRUCT& cs)
{
    auto* pFrame = dynamic_cast<wxFrame*>(TamWxWindow(cs.pParent));
    if (!pFrame)
        return FALSE;
    auto* pBar = new wxStatusBar(pFrame, wxID_ANY, wxSTB_DEFAULT_STYLE);
    pFrame->SetStatusBar(pBar);
    // Menu prompts are the frame's business (WM_MENUSELECT), not the toolkit's.
    pFrame->SetStatusBarPane(-1);
    TamAttachWx(this, pBar);
    // Panes with a tip show it while the pointer is over them.
    pBar->Bind(wxEVT_MOTION,
               [this, pBar](wxMouseEvent& event)
               {
                   event.Skip();
                   for (std::size_t i = 0; i < m_panes.size(); ++i)
                   {
                       wxRect rect;
                       if (pBar->GetFieldRect(static_cast<int>(i), rect) &&
                           rect.Contains(event.GetPosition()))
                       {
                           const wxString tip = TamToWx(m_panes[i].tip);
                           // The tip is set only when it differs, so that moving within a pane
                           // does not set it again with each event. An empty tip replaces that of
                           // the pane left before.
                           if (pBar->GetToolTipText() != tip)
                               pBar->SetToolTip(tip);
                           return;
                       }
                   }
               });
    return TRUE;
}

// Replaces all panes. A count below 1 is refused before the old panes are cleared, so they remain.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    auto* pBar = static_cast<wxStatusBar*>(TamWxWindow(this));
    if (!pBar || nIDCount < 1)
        return FALSE;
    m_panes.clear();
    for (int i = 0; i < nIDCount; ++i)
    {
        const UINT nID = lpIDArray ? lpIDArray[i] : ID_SEPARATOR;
        // A pane is as wide as the string of its id, which also is its first text.
        CString text;
        if (nID != ID_SEPARATOR)
            text.LoadString(nID);
        // The 12 extra pixels keep the text off the borders: a text 30 wide gives a pane of 42.
        // Separators and ids without a string get 100. The first pane stretches, so its width is
        // stored as 0.
        const int cxWidth = text.IsEmpty() ? kDefaultPaneWidth : pBar->GetTextExtent(TamToWx(text)).x + 12;
        m_panes.push_back(
            {nID, i == 0 ? SBPS_NOBORDERS | SBPS_STRETCH : SBPS_NORMAL, i == 0 ? 0 : cxWidth, text, {}});
    }
    // The field count must be set first, because the layout and the texts both address fields by
    // number.
    pBar->SetFieldsCount(nIDCount);
    ApplyPaneLayout();
    for (int i = 0; i < nIDCount; ++i)
        pBar->SetStatusText(TamToWx(m_panes[static_cast<std::size_t>(i)].text), i);
    return TRUE;
}

// Pushes the widths and borders of all panes to the toolkit, which takes them as whole arrays with
// one entry per field.
void CStatusBar::ApplyPaneLayout()
{
    auto* pBar = static_cast<wxStatusBar*>(TamWxWindow(this));
    if (!pBar || m_panes.empty())
        return;
    std::vector<int> widths;
    std::vector<int> borders;
    for (const Pane& pane : m_panes)
    {
        // A negative width means a share of the space left over, so several stretching panes of -1
        // divide it equally.
        widths.push_back(pane.nStyle & SBPS_STRETCH ? -1 : pane.cxWidth);
        // Panes are sunken unless they ask for no border or a raised one.
        borders.push_back(pane.nStyle & SBPS_NOBORDERS ? wxSB_FLAT
                          : pane.nStyle & SBPS_POPOUT  ? wxSB_RAISED
                                                       : wxSB_SUNKEN);
    }
    pBar->SetStatusWidths(static_cast<int>(widths.size()), widths.data());
    pBar->SetStatusStyles(static_cast<int>(borders.size()), borders.data());
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (std::size_t i = 0; i < m_panes.size(); ++i)
        if (m_panes[i].nID == nIDFind)
            return static_cast<int>(i);
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < static_cast<int>(m_panes.size())
               ? m_panes[static_cast<std::size_t>(nIndex)].nID
               : ID_SEPARATOR;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    *lpRect = {0, 0, 0, 0};
    auto* pBar = static_cast<wxStatusBar*>(TamWxWindow(this));
    wxRect rect;
    if (pBar && nIndex >= 0 && nIndex < static_cast<int>(m_panes.size()) && pBar->GetFieldRect(nIndex, rect))
        *lpRect = {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_panes.size()))
    {
        nID = 0;
        nStyle = 0;
        cxWidth = 0;
        return;
    }
    const Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    nID = pane.nID;
    nStyle = pane.nStyle;
    cxWidth = pane.cxWidth;
}

// Changes id, style and width together. The text stays in the pane while it is disabled, so
// enabling the pane brings it back; the field is written only when the disabled bit really
// changes.
void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_panes.size()))
        return;
    Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    const bool bWasDisabled = (pane.nStyle & SBPS_DISABLED) != 0;
    pane.nID = nID;
    pane.nStyle = nStyle;
    pane.cxWidth = cxWidth;
    ApplyPaneLayout();
    // A disabled pane shows no text.
    if (bWasDisabled != ((nStyle & SBPS_DISABLED) != 0))
        if (auto* pBar = static_cast<wxStatusBar*>(TamWxWindow(this)))
            pBar->SetStatusText(nStyle & SBPS_DISABLED ? wxString() : TamToWx(pane.text), nIndex);
}

// Null counts as empty text. An unchanged text is a success without a redraw, which matters as
// update handlers may set the same text at every idle pass. For a disabled pane the text is stored
// and appears once the pane is enabled.
BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL)
{
    auto* pBar = static_cast<wxStatusBar*>(TamWxWindow(this));
    if (!pBar || nIndex < 0 || nIndex >= static_cast<int>(m_panes.size()))
        return FALSE;
    Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    if (pane.text == (lpszNewText ? lpszNewText : ""))
        return TRUE;
    pane.text = lpszNewText;
    if (!(pane.nStyle & SBPS_DISABLED))
        pBar->SetStatusText(TamToWx(pane.text), nIndex);
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < static_cast<int>(m_panes.size())
               ? m_panes[static_cast<std::size_t>(nIndex)].text
               : CString();
}

void CStatusBar::SetTipText(int nIndex, LPCTSTR lpszTipText)
{
    if (nIndex >= 0 && nIndex < static_cast<int>(m_panes.size()))
        m_panes[static_cast<std::size_t>(nIndex)].tip = lpszTipText;
}

// FALSE goes to DoUpdate whatever the caller asked for, so a pane whose id has no handler is not
// disabled and keeps its text.
void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    PaneCmdUI state(this);
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(m_panes.size());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex)
    {
        state.m_nID = m_panes[state.m_nIndex].nID;
        // The message pane belongs to the frame's prompts, not to a handler.
        if (state.m_nID != ID_SEPARATOR)
            state.DoUpdate(pTarget, FALSE);
    }
}
