// Owner-drawn and bitmap buttons, and what the pop-up tool groups need of the framework beside
// them: the tool bar's hit test and highlight, pop-up windows, child tips and 3D rectangles.
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/res/Library.h"
#include "platform/ui/BitmapButton.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WxBridge.h"
#include "sprache/common/ids/FileDialogIds.h"

#include <wx/event.h>
#include <wx/window.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
// The tested button's control id; the pictures of the English language library are 16 x 15 each.
constexpr UINT kButtonID = 1001;

// Records the buttons' draw requests and notifications; draws them itself when asked to.
class ButtonParent : public CWnd
{
public:
    bool bDrawsItself = false;
    std::vector<DRAWITEMSTRUCT> drawn;
    std::vector<WPARAM> commands;

protected:
    void OnDrawItem(int, LPDRAWITEMSTRUCT lpDraw)
    {
        // The record is copied, so the tests can look at it after the handler has returned.
        if (bDrawsItself)
            drawn.push_back(*lpDraw);
        else
            Default();
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commands.push_back(wParam);
        return CWnd::OnCommand(wParam, lParam);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ButtonParent, CWnd)
ON_WM_DRAWITEM()
END_MESSAGE_MAP()

class RecordingButton : public CButton
{
public:
    std::vector<DRAWITEMSTRUCT> drawn;
    void DrawItem(LPDRAWITEMSTRUCT lpDraw) override { drawn.push_back(*lpDraw); }
};

// Gives the tip of its child kButtonID only.
class TipOwner : public CWnd
{
public:
    std::vector<UINT_PTR> asked;

protected:
    // TRUE says that a tip was given; FALSE leaves the child without one.
    BOOL OnTip(UINT, NMHDR* pNMHDR, LRESULT*)
    {
        auto* pTTT = reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR);
        asked.push_back(pNMHDR->idFrom);
        // idFrom is a window handle only when TTF_IDISHWND is set, so the flag is tested before
        // the cast.
        if (!(pTTT->uFlags & TTF_IDISHWND) ||
            CWnd::FromHandle(reinterpret_cast<HWND>(pNMHDR->idFrom))->GetDlgCtrlID() !=
                static_cast<int>(kButtonID))
            return FALSE;
        std::strcpy(pTTT->szText, "Add to favourites");
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

// The range takes in every 32-bit id because the requests carry window handles, whose values are
// not known beforehand.
BEGIN_MESSAGE_MAP(TipOwner, CWnd)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFFFFFF, &TipOwner::OnTip)
END_MESSAGE_MAP()

class UiButtons : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // A skip inside the base SetUp returns only from that function, so it has to be asked for
        // here before windows are made.
        if (IsSkipped())
            return;
        if (!m_Library.IsLoaded())
            GTEST_SKIP() << "no English language library in the program folder";
        ASSERT_TRUE(
            m_parent.Create(nullptr, "buttons", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
        m_parent.ShowWindow(SW_SHOW);
    }
    // The test framework calls this after a skipped SetUp too.
    void TearDown() override { m_parent.DestroyWindow(); }

    // A mouse button event on the control's toolkit window at the point (client coordinates).
    static void Mouse(CWnd& control, wxEventType type, int x, int y)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(x, y));
        event.SetEventObject(TamWxWindow(&control));
        // The event is handled before ProcessEvent returns, so a test can check the notifications
        // at once without pumping messages.
        TamWxWindow(&control)->GetEventHandler()->ProcessEvent(event);
    }

    ButtonParent m_parent;
    ScopedLanguageLibrary m_Library{"SpracheE"};
};

TEST_F(UiButtons, AnOwnerDrawnButtonIsDrawnByItsParentOrElseByItself)
{
    RecordingButton button;
    ASSERT_TRUE(
        button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 40, 30), &m_parent, kButtonID));
    ASSERT_TRUE(PumpUntil([&] { return !button.drawn.empty(); }));
    const DRAWITEMSTRUCT& dis = button.drawn.back();
    EXPECT_EQ(dis.CtlType, ODT_BUTTON);
    EXPECT_EQ(dis.CtlID, kButtonID);
    EXPECT_EQ(dis.hwndItem, button.m_hWnd);
    // The rectangle is in the button's own coordinates: (10, 10, 40, 30) in the parent becomes 30
    // by 20 starting at 0, 0.
    EXPECT_EQ(CRect(dis.rcItem), CRect(0, 0, 30, 20));
    EXPECT_EQ(dis.itemState & ODS_DISABLED, 0u);
    ASSERT_NE(CDC::FromHandle(dis.hDC), nullptr);

    button.EnableWindow(FALSE);
    // Drops the records made while the button was enabled. Nothing invalidates it here, so the
    // wait below also shows that disabling alone brings a redraw.
    button.drawn.clear();
    ASSERT_TRUE(PumpUntil([&] { return !button.drawn.empty(); }));
    EXPECT_EQ(button.drawn.back().itemState & ODS_DISABLED, ODS_DISABLED);

    // A parent that draws the button keeps the request.
    m_parent.bDrawsItself = true;
    // Emptied so that the last check proves the button was not asked to draw once the parent had
    // done it.
    button.drawn.clear();
    button.Invalidate();
    ASSERT_TRUE(PumpUntil([&] { return !m_parent.drawn.empty(); }));
    EXPECT_EQ(m_parent.drawn.back().CtlID, kButtonID);
    EXPECT_TRUE(button.drawn.empty());
}

TEST_F(UiButtons, AnOwnerDrawnButtonIsClickedWhenReleasedOverIt)
{
    RecordingButton button;
    ASSERT_TRUE(
        button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 40, 30), &m_parent, kButtonID));
    ASSERT_TRUE(PumpUntil([&] { return button.IsWindowVisible() != FALSE; }));
    // The button is 30 by 20, so 5, 5 lies on it and 100, 100 further down lies outside.
    Mouse(button, wxEVT_LEFT_DOWN, 5, 5);
    Mouse(button, wxEVT_LEFT_UP, 5, 5);
    ASSERT_EQ(m_parent.commands.size(), 1u);
    // The low word carries the control id and the high word the notification code.
    EXPECT_EQ(m_parent.commands[0], MAKEWPARAM(kButtonID, BN_CLICKED));
    // Pressed, then released away from it: no click.
    Mouse(button, wxEVT_LEFT_DOWN, 5, 5);
    Mouse(button, wxEVT_LEFT_UP, 100, 100);
    EXPECT_EQ(m_parent.commands.size(), 1u);
}

TEST_F(UiButtons, ABitmapButtonShowsThePictureOfItsState)
{
    CBitmapButton button;
    ASSERT_TRUE(
        button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 50, 50), &m_parent, kButtonID));
    EXPECT_FALSE(button.LoadBitmaps(0, IDB_FAV_ADD_PRESSED)) << "the normal picture is required";
    // The order is normal, pressed, focused, disabled. The 0 leaves the focus picture out, and the
    // drawing below then falls back to the normal one.
    ASSERT_TRUE(button.LoadBitmaps(IDB_FAV_ADD, IDB_FAV_ADD_PRESSED, 0, IDB_EXT_ALL));
    // Shrinks the button from 50 by 50 to the size of its picture.
    button.SizeToContent();
    CRect client;
    button.GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(16, 15));

    // The picture of each state, drawn in a context of its own for comparison.
    auto draw = [&](UINT nState)
    {
        CDC dc;
        CBitmap picture;
        EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
        EXPECT_TRUE(picture.CreateBitmap(16, 15, 1, 32, nullptr));
        dc.SelectObject(&picture);
        DRAWITEMSTRUCT dis{ODT_BUTTON,      kButtonID,      0, ODA_DRAWENTIRE, nState, button.m_hWnd,
                           dc.GetSafeHdc(), {0, 0, 16, 15}, 0};
        // DrawItem is called directly with a made-up state, so the button need not really be
        // pressed, focused or disabled. It draws into the memory context, whose 16 x 15 = 240
        // pixels are then read row by row.
        button.DrawItem(&dis);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x)
                pixels.push_back(dc.GetPixel(x, y));
        return pixels;
    };
    const std::vector<COLORREF> normal = draw(0);
    EXPECT_NE(draw(ODS_SELECTED), normal);
    EXPECT_NE(draw(ODS_DISABLED), normal);
    EXPECT_NE(draw(ODS_DISABLED), draw(ODS_SELECTED));
    EXPECT_EQ(draw(ODS_FOCUS), normal) << "no focus picture loaded";
    // The pictures' button grey shows as the system's button face.
    EXPECT_EQ(std::count(normal.begin(), normal.end(), RGB(192, 192, 192)), 0);
    // Together with the count of 0 above, this can hold only while the system's button face is a
    // colour other than RGB(192, 192, 192).
    EXPECT_GT(std::count(normal.begin(), normal.end(), GetSysColor(COLOR_BTNFACE)), 0);
}

TEST_F(UiButtons, ChildTipsComeFromTheOwnersAnswer)
{
    TipOwner owner;
    ASSERT_TRUE(owner.Create(nullptr, "tips", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &m_parent, 7));
    CButton tipped;
    CButton silent;
    ASSERT_TRUE(tipped.Create("a", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &owner, kButtonID));
    ASSERT_TRUE(silent.Create("b", WS_CHILD | WS_VISIBLE, CRect(50, 0, 90, 20), &owner, kButtonID + 1));
    TamEnableChildToolTips(&owner);
    // Both children are asked during the enabling call itself, once each and in the order they
    // were created; no mouse movement or message pumping is needed.
    EXPECT_EQ(owner.asked, (std::vector<UINT_PTR>{reinterpret_cast<UINT_PTR>(tipped.m_hWnd),
                                                  reinterpret_cast<UINT_PTR>(silent.m_hWnd)}));
    EXPECT_EQ(TamFromWx(TamWxWindow(&tipped)->GetToolTipText()), CString("Add to favourites"));
    EXPECT_TRUE(TamWxWindow(&silent)->GetToolTipText().empty());
    // Switching the tips off also clears the text that was already set on the child.
    TamEnableChildToolTips(&owner, FALSE);
    EXPECT_TRUE(TamWxWindow(&tipped)->GetToolTipText().empty());
}

TEST_F(UiButtons, ToolBarHitTestAndHighlight)
{
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, "bar", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200)));
    CToolBar bar;
    ASSERT_TRUE(
        bar.CreateEx(pFrame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0), 59394));
    // Item indexes count the separator: 101 is item 0, the separator 1, 102 item 2 and 103 item 3.
    const UINT buttons[] = {101, ID_SEPARATOR, 102, 103};
    bar.SetButtons(buttons, 4);
    pFrame->DockControlBar(&bar);
    pFrame->ShowWindow(SW_SHOW);
    CRect third;
    // The item rectangles are empty until the frame has laid out its bar, which needs messages to
    // be pumped.
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            bar.GetItemRect(3, &third);
            return !third.IsRectEmpty();
        }));
    EXPECT_EQ(bar.HitTest(third.CenterPoint()), 3);
    CRect first;
    bar.GetItemRect(0, &first);
    EXPECT_EQ(bar.HitTest(first.TopLeft()), 0);
    // The point is meant to fall on item 1, between item 0 and item 2. If the separator were 8
    // wide and a button 24, the middle between items 0 and 3 would lie 16 past item 0; 12 back
    // leaves 4, inside the separator. Other widths may need another offset.
    EXPECT_EQ(bar.HitTest(CPoint((first.right + third.left) / 2 - 12, first.top + 2)), -1) << "separator";
    EXPECT_EQ(bar.HitTest(CPoint(third.right + 200, third.top)), -1);
    EXPECT_EQ(bar.GetHotItem(), -1);
    bar.SetHotItem(2);
    EXPECT_EQ(bar.GetHotItem(), 2);
    // Item 2 is still highlighted here, so the answer -1 shows that naming a separator clears the
    // highlight instead of keeping the old one.
    bar.SetHotItem(1);
    EXPECT_EQ(bar.GetHotItem(), -1) << "a separator is never highlighted";
    // The frame was made with new and is ended through DestroyWindow, not delete; the bar is a
    // local object and is still there at this point.
    pFrame->DestroyWindow();
}

TEST_F(UiButtons, APopupWindowFloatsOutsideItsOwnerInScreenCoordinates)
{
    CWnd owner;
    ASSERT_TRUE(owner.Create(nullptr, "owner", WS_CHILD | WS_VISIBLE, CRect(10, 10, 30, 30), &m_parent, 7));
    CWnd popup;
    // Created with an empty rectangle; its place and size come from SetWindowPos once the owner's
    // screen position is known.
    ASSERT_TRUE(popup.CreateEx(0, nullptr, "xxx", WS_POPUP | WS_DLGFRAME, CRect(0, 0, 0, 0), &owner, 0));
    EXPECT_EQ(popup.GetParent(), &owner);
    CRect rcOwner;
    owner.GetWindowRect(&rcOwner);
    popup.SetWindowPos(nullptr, rcOwner.left + 5, rcOwner.bottom + 5, 120, 80, SWP_NOZORDER);
    popup.ShowWindow(SW_SHOW);
    ASSERT_TRUE(PumpUntil([&] { return popup.IsWindowVisible() != FALSE; }));
    CRect window;
    popup.GetWindowRect(&window);
    // The right edge is 5 + 120 = 125 from the owner's left and the bottom edge 5 + 80 = 85 below
    // the owner's bottom, although the owner is only 20 by 20.
    EXPECT_EQ(window, CRect(rcOwner.left + 5, rcOwner.bottom + 5, rcOwner.left + 125, rcOwner.bottom + 85))
        << "larger than its owner, not clipped by it";
    CRect client;
    popup.GetClientRect(&client);
    // The dialog frame takes its width on both sides: with a frame of 3, a window 120 wide would
    // have a client area of 114.
    EXPECT_EQ(client.Width(), window.Width() - 2 * GetSystemMetrics(SM_CXDLGFRAME));
    EXPECT_EQ(client.Height(), window.Height() - 2 * GetSystemMetrics(SM_CYDLGFRAME));
    // It goes with its owner.
    const HWND hPopup = popup.m_hWnd;
    owner.DestroyWindow();
    EXPECT_FALSE(IsWindow(hPopup));
}

TEST_F(UiButtons, APopupWithACaptionIsAToolWindowThatGoesWithItsOwner)
{
    CWnd owner;
    ASSERT_TRUE(owner.Create(nullptr, "owner", WS_CHILD | WS_VISIBLE, CRect(10, 10, 30, 30), &m_parent, 7));
    CWnd tabelle;
    // Unlike the pop-up above, this one gets its rectangle at creation and has a caption, whose
    // text must come back from GetWindowText.
    ASSERT_TRUE(tabelle.CreateEx(0, nullptr, "Table", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
                                 CRect(40, 50, 240, 150), &owner, 0));
    EXPECT_EQ(tabelle.GetParent(), &owner);
    tabelle.ShowWindow(SW_SHOW);
    ASSERT_TRUE(PumpUntil([&] { return tabelle.IsWindowVisible() != FALSE; }));
    CString titel;
    tabelle.GetWindowText(titel);
    EXPECT_EQ(titel, CString("Table"));
    const HWND hTabelle = tabelle.m_hWnd;
    // Only the owner is destroyed; the pop-up's handle must become invalid through that alone.
    owner.DestroyWindow();
    EXPECT_FALSE(IsWindow(hTabelle));
}

TEST(UiDraw3dRect, TopAndLeftInOneColourBottomAndRightInTheOther)
{
    CDC dc;
    CBitmap picture;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(picture.CreateBitmap(8, 6, 1, 32, nullptr));
    dc.SelectObject(&picture);
    // A third colour as ground shows that neither the inside nor the surroundings of the rectangle
    // are painted.
    dc.FillSolidRect(0, 0, 8, 6, RGB(0, 0, 255));
    // Right and bottom are exclusive: the frame covers columns 1 to 6 and rows 1 to 4 of the 8 by
    // 6 picture.
    const CRect rect(1, 1, 7, 5);
    dc.Draw3dRect(&rect, RGB(255, 255, 255), RGB(128, 128, 128));
    const COLORREF w = RGB(255, 255, 255), g = RGB(128, 128, 128), b = RGB(0, 0, 255);
    // Two corners are shared by both colours, and the second one wins: top right at 6, 1 and
    // bottom left at 1, 4 are grey.
    const COLORREF expected[6][8] = {
        {b, b, b, b, b, b, b, b}, {b, w, w, w, w, w, g, b}, {b, w, b, b, b, b, g, b},
        {b, w, b, b, b, b, g, b}, {b, g, g, g, g, g, g, b}, {b, b, b, b, b, b, b, b},
    };
    // The table is indexed row first, while GetPixel takes the column first.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(dc.GetPixel(x, y), expected[y][x]) << x << "," << y;
}
} // namespace
