// The pop-up tool groups of the main frame's tool bars: the hover timer, the group's window and its
// buttons, choosing, closing, tips and the drawing of the buttons.
#include "app/frame/BtnPopup.h"
#include "app/frame/DynaBtn.h"
#include "app/frame/TamrolToolBar.h"
#include "app/tests/FrameTestSupport.h"
#include "platform/gdi/Bitmap.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/SystemMetrics.h"
#include "sprache/common/ids/FrameIds.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

namespace
{
// Bars by their index in the main frame.
constexpr int kGeneralBar = 0;
constexpr int kMeasureBar = 1;
constexpr int kCadBar = 8;

// A main frame whose update handlers enable the commands of the groups under test (those in
// m_Disabled disabled, those in m_Checked checked) and which records the commands it receives.
class RecordingFrame : public CountingMainFrame
{
public:
    // Only the listed ids, and of those only the update and command notifications, are answered
    // here; everything else takes the normal route. The update passes in these tests are sent with
    // TRUE, which makes MFC disable a button that has no handler, so an id missing from the list
    // would show up grey.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override
    {
        static const std::set<UINT> handled = {34537, 36324, 34330, 34331, 36029, 20004, 20002,
                                               33511, 33512, 20115, 20171, 33558, 20117, 20118};
        if (!handled.count(nID) || (nCode != CN_UPDATE_COMMAND_UI && nCode != CN_COMMAND))
            return CountingMainFrame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
        // With pHandlerInfo set, MFC only asks whether a handler exists. Answering before the
        // branch below keeps such a query out of m_Commands, where it would look like a command
        // that ran.
        if (pHandlerInfo)
            return TRUE;
        if (nCode == CN_COMMAND)
            m_Commands.push_back(nID);
        else
        {
            auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
            // Enable is called for each listed id with either value, so a command taken out of
            // m_Disabled comes back at the next update.
            pCmdUI->Enable(!m_Disabled.count(nID));
            if (m_Checked.count(nID))
                pCmdUI->SetCheck(1);
        }
        return TRUE;
    }

    // The handler reads this set only when an update arrives, so a change shows on a bar after the
    // next update pass, not at once.
    std::set<UINT> m_Disabled;
    std::set<UINT> m_Checked;
    // Kept in order of arrival and with repeats, so comparing it with a one-element vector proves
    // that a command ran exactly once.
    std::vector<UINT> m_Commands;
};

// The tests share one main frame and leave it as they found it.
class UiToolBarPopup : public TamrolAppTest
{
protected:
    // The shared frame has to go before the base class tears down, because its destructor still
    // pumps messages and writes to the application it refers to.
    static void TearDownTestSuite()
    {
        s_pShared.reset();
        TamrolAppTest::TearDownTestSuite();
    }
    void SetUp() override
    {
        TamrolAppTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Made by the first test that gets this far and reused afterwards, since googletest builds
        // a new fixture object for each test. If loading failed, the object stays with a null
        // frame and later tests stop at the assertion below instead of trying again.
        if (!s_pShared)
            s_pShared = std::make_unique<SharedFrame>(*s_pApp);
        m_pRecording = s_pShared->m_pFrame;
        ASSERT_NE(m_pRecording, nullptr);
        m_pRecording->m_Disabled.clear();
        m_pRecording->m_Checked.clear();
        m_pRecording->m_Commands.clear();
        for (int nBar : {kGeneralBar, kMeasureBar, kCadBar})
        {
            // A test that stopped at a failed assertion may have left its pop-up open and holding
            // the mouse. It is closed before SetMode builds the buttons again, which also puts the
            // first member of a switching group back on its button.
            Bar(nBar).SendMessage(WM_CLOSEPOPUP);
            Bar(nBar).SetMode(TRUE, FALSE);
        }
        // Runs the handlers against the sets just emptied, so that a button disabled by an earlier
        // test is enabled before this one rests the mouse on it.
        m_pRecording->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
        // The bars outlive the test: none may still take the mouse to rest on the button an
        // earlier test left it on.
        for (int nBar : {kGeneralBar, kMeasureBar, kCadBar})
            MoveOff(Bar(nBar));
    }

    // The frame with the library and the profile it was made with.
    struct SharedFrame
    {
        // The members are built in the order they are declared, so the language library is loaded
        // and the profile is in place before LoadFrame runs in the body. On the way out the
        // destructor body closes the frame first, and only then do the profile and the library go.
        explicit SharedFrame(CTamrolApp& app) : m_App(app), m_Profile(app)
        {
            // There is no delete on the failure path: an MFC frame whose window cannot be created
            // deletes itself. The pointer is therefore stored in m_pFrame only after loading has
            // succeeded.
            auto* pFrame = new RecordingFrame;
            if (!pFrame->LoadFrame(IDR_MAINFRAME))
                return;
            m_pFrame = pFrame;
            m_App.m_pMainWnd = m_pFrame;
            m_pFrame->ShowWindow(SW_SHOW);
        }
        ~SharedFrame()
        {
            if (!m_pFrame)
                return;
            // Closing destroys the window, and an MFC frame deletes itself with it, so nothing is
            // deleted here. The pump lets messages still queued be handled before the
            // application's pointer to the frame is cleared.
            m_pFrame->SendMessage(WM_CLOSE);
            AfxPumpMessages();
            m_App.m_pMainWnd = nullptr;
        }

        CTamrolApp& m_App;
        ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
        FrameProfile m_Profile;
        RecordingFrame* m_pFrame = nullptr;
    };
    // Null until the first SetUp that is not skipped, and null again after the suite.
    inline static std::unique_ptr<SharedFrame> s_pShared;

    CTamrolToolBar& Bar(int nBar) { return m_pRecording->GetToolBar(nBar); }

    // The button's rectangle in screen coordinates.
    static CRect ButtonRect(CTamrolToolBar& bar, UINT nCommand)
    {
        CRect rect;
        // The lookup goes by the id the button carries at the moment. After a choice in a
        // switching group that is the chosen id, so a button found as 20115 before must be asked
        // for as 20171 afterwards.
        bar.GetItemRect(bar.CommandToIndex(nCommand), &rect);
        bar.ClientToScreen(&rect);
        return rect;
    }

    // The mouse comes to rest on the button.
    static void MoveOnto(CTamrolToolBar& bar, UINT nCommand)
    {
        CPoint centre = ButtonRect(bar, nCommand).CenterPoint();
        // ButtonRect answers in screen coordinates while the message carries client coordinates of
        // the bar, hence the way back.
        bar.ScreenToClient(&centre);
        SendMouse(bar, WM_MOUSEMOVE, centre);
    }

    // The mouse leaves the bar's buttons, as it does before it comes back to a button.
    static void MoveOff(CTamrolToolBar& bar)
    {
        CRect rect;
        bar.GetClientRect(&rect);
        // The point is 100 pixels below the client area, so it meets no button however the bar is
        // laid out: with a height of 30 it is (5, 130).
        SendMouse(bar, WM_MOUSEMOVE, CPoint(5, rect.Height() + 100));
    }

    // Rests on the button for the longest delay of a pop-up; answers whether its pop-up opened.
    bool OpenByHovering(CTamrolToolBar& bar, UINT nCommand)
    {
        // Leaving first makes the next move an arrival on the button, even if the mouse was
        // already resting there from an earlier step.
        MoveOff(bar);
        MoveOnto(bar, nCommand);
        return OpensWithin(bar, 500);
    }

    // Whether a pop-up opens while the time passes.
    bool OpensWithin(CTamrolToolBar& bar, UINT nMilliseconds)
    {
        // The time is advanced on the test clock rather than waited for, which lets a test tell 49
        // ms from 50. A pop-up that was open beforehand also answers true, so callers close theirs
        // first.
        m_Clock.Advance(nMilliseconds);
        return bar.GetPopup() != nullptr;
    }

    // A mouse message to the pop-up at a point in screen coordinates.
    static void SendMouseAt(CBtnPopup& popup, UINT message, CPoint ptScreen)
    {
        // The open pop-up holds the mouse capture and so receives moves and clicks anywhere on the
        // screen. The converted point may therefore be negative or lie beyond the pop-up, as it
        // does for a point on the tool-bar button.
        popup.ScreenToClient(&ptScreen);
        SendMouse(popup, message, ptScreen);
    }

    static CPoint ButtonCentre(CWnd& button)
    {
        CRect rect;
        button.GetWindowRect(&rect);
        return rect.CenterPoint();
    }

    // Both messages go to the pop-up, as they would under capture, and not to the button's own
    // window. Callers then pump until the bar has no pop-up left, and must not use the reference
    // after that.
    static void Click(CBtnPopup& popup, CPoint ptScreen)
    {
        SendMouseAt(popup, WM_LBUTTONDOWN, ptScreen);
        SendMouseAt(popup, WM_LBUTTONUP, ptScreen);
    }

    UiTestClock m_Clock;
    // Not owned: SetUp copies it from the shared frame, which outlives the test.
    RecordingFrame* m_pRecording = nullptr;
};

TEST_F(UiToolBarPopup, AHeadOpensAfter50MsAndASwitchingMemberAfter500Ms)
{
    struct Case
    {
        int nBar;
        UINT nCommand;
        long nDelay;
    };
    // 34537 is the head of a group and 20115 a member that switches the button.
    for (const Case& c : {Case{kGeneralBar, 34537, 50}, Case{kCadBar, 20115, 500}})
    {
        CTamrolToolBar& bar = Bar(c.nBar);
        MoveOnto(bar, c.nCommand);
        // One millisecond short of the delay nothing may be open, and the next one must open it:
        // 49 and then 1 for the head, 499 and then 1 for the member.
        EXPECT_FALSE(OpensWithin(bar, static_cast<UINT>(c.nDelay - 1))) << c.nCommand;
        EXPECT_TRUE(OpensWithin(bar, 1)) << c.nCommand;
        // Closed before the next case, so that its pop-up does not keep the mouse while another
        // bar is tested.
        bar.SendMessage(WM_CLOSEPOPUP);
    }
}

TEST_F(UiToolBarPopup, AClickLeavingOrADisabledButtonOpensNothing)
{
    CTamrolToolBar& cad = Bar(kCadBar);
    // A click before the time is up.
    MoveOnto(cad, 20115);
    // 800 ms would be well past the member's delay of 500, so a pop-up that stays shut shows that
    // the button release ended the wait.
    cad.SendMessage(WM_LBUTTONUP);
    EXPECT_FALSE(OpensWithin(cad, 800));
    // Leaving for a button without a group before the time is up.
    MoveOnto(cad, 20078);
    // 20086 is the button without a group. Moving there must drop the wait begun on 20078 and
    // start none of its own.
    MoveOnto(cad, 20086);
    EXPECT_FALSE(OpensWithin(cad, 800));
    // A disabled head.
    m_pRecording->m_Disabled.insert(34537);
    CTamrolToolBar& general = Bar(kGeneralBar);
    // The style changes only when the update handler runs, so the pass has to follow the
    // insertion. The assertion after it makes sure the head really is disabled; otherwise the last
    // check would prove nothing.
    m_pRecording->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
    ASSERT_TRUE(general.GetButtonStyle(general.CommandToIndex(34537)) & TBBS_DISABLED);
    MoveOnto(general, 34537);
    // Six times the head's delay of 50 ms.
    EXPECT_FALSE(OpensWithin(general, 300));
}

TEST_F(UiToolBarPopup, TheGroupsButtonsStandInTableOrderAndRows)
{
    CTamrolToolBar& bar = Bar(kGeneralBar);
    // Entered before the pop-up opens, because its buttons are checked for the handler's answer as
    // soon as it is there.
    m_pRecording->m_Checked.insert(34331);
    ASSERT_TRUE(OpenByHovering(bar, 34537));
    CBtnPopup& popup = *bar.GetPopup();
    // [36324, 34330, 34331 / 36029 / 20004, 20002], small buttons of 23 x 21.
    struct Expected
    {
        int nCommand;
        int x;
        int y;
    };
    // Each position is 2 plus the buttons before it: x grows by 23 per column and y by 21 per row.
    // The third button of the first row is at 2 + 2 * 23 = 48, and the third row starts at 2 + 2 *
    // 21 = 44.
    const Expected expected[] = {{36324, 2, 2},  {34330, 25, 2}, {34331, 48, 2},
                                 {36029, 2, 23}, {20004, 2, 44}, {20002, 25, 44}};
    ASSERT_EQ(popup.GetButtonCount(), 6);
    CRect client;
    // Despite the variable's name this is the whole window in screen coordinates, frame included.
    // That is why the frame's width and height are added to each expected position below.
    popup.GetWindowRect(&client);
    // Asked of the system, since the thickness of a dialog frame depends on the machine's
    // settings.
    const int fx = GetSystemMetrics(SM_CXDLGFRAME);
    const int fy = GetSystemMetrics(SM_CYDLGFRAME);
    for (int i = 0; i < 6; ++i)
    {
        CDynaBtn& button = *popup.GetButton(i);
        EXPECT_EQ(button.GetDlgCtrlID(), expected[i].nCommand);
        CRect rect;
        button.GetWindowRect(&rect);
        EXPECT_EQ(rect.Size(), CSize(23, 21)) << expected[i].nCommand;
        EXPECT_EQ(rect.TopLeft(), client.TopLeft() + CSize(fx + expected[i].x, fy + expected[i].y))
            << expected[i].nCommand;
        // m_nPressed is a number compared with a truth value: 1 is expected for 34331 and 0 for
        // the other five.
        EXPECT_EQ(button.m_nPressed, expected[i].nCommand == 34331) << "checked by its handler";
        EXPECT_TRUE(button.IsWindowEnabled());
    }
    // Sized round the buttons and placed under the tool-bar button of a bar docked at the top.
    const CRect rcButton = ButtonRect(bar, 34537);
    // Three columns end at 2 + 3 * 23 = 71 and three rows at 2 + 3 * 21 = 65. The frame counts
    // twice, once for each side, and 4 more pixels are added in both directions.
    EXPECT_EQ(client, CRect(rcButton.left, rcButton.bottom, rcButton.left + 71 + 2 * fx + 4,
                            rcButton.bottom + 65 + 2 * fy + 4));
    EXPECT_TRUE(popup.IsWindowVisible());
    EXPECT_EQ(CWnd::GetCapture(), &popup);
}

TEST_F(UiToolBarPopup, ThePopupOpensOnTheSideAwayFromTheFramesEdge)
{
    CTamrolToolBar& bar = Bar(kMeasureBar);
    // Back at the top the bar joins its own row again, for the tests that share the frame.
    CRect home;
    // Must be read before the first docking moves the bar; the last case hands it back as the
    // place to dock.
    bar.GetWindowRect(&home);
    struct Case
    {
        UINT nDockBar;
        DWORD dwSide;
    };
    // The top comes last, so the bar ends on the side where the other tests expect it.
    for (const Case& c :
         {Case{AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM}, Case{AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT},
          Case{AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT}, Case{AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP}})
    {
        m_pRecording->DockControlBar(&bar, c.nDockBar, c.dwSide == CBRS_ALIGN_TOP ? &home : nullptr);
        // Until the toolkit has laid the bar out along its new side.
        const bool bUpright = (c.dwSide & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0;
        // The docking side alone is not enough to wait for, since the bar may still have its old
        // shape. It must also stand taller than wide at the left or right, and lie flat at the top
        // or bottom, before button positions mean anything.
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                CRect rect;
                bar.GetWindowRect(&rect);
                return bar.GetDockingSide() == c.dwSide && (rect.Height() > rect.Width()) == bUpright;
            }))
            << c.nDockBar;
        ASSERT_TRUE(OpenByHovering(bar, 33511)) << c.nDockBar;
        const CRect button = ButtonRect(bar, 33511);
        CRect popup;
        bar.GetPopup()->GetWindowRect(&popup);
        // In each case the pop-up touches the button on the side facing the frame's middle. With a
        // button whose left is 1000 and a pop-up 79 wide, a bar at the right puts the pop-up's
        // left at 921; at the bottom its height is taken off the button's top in the same way.
        switch (c.dwSide)
        {
        case CBRS_ALIGN_BOTTOM:
            EXPECT_EQ(popup.TopLeft(), CPoint(button.left, button.top - popup.Height()));
            break;
        case CBRS_ALIGN_LEFT:
            EXPECT_EQ(popup.TopLeft(), CPoint(button.right, button.top));
            break;
        case CBRS_ALIGN_RIGHT:
            EXPECT_EQ(popup.TopLeft(), CPoint(button.left - popup.Width(), button.top));
            break;
        default:
            EXPECT_EQ(popup.TopLeft(), CPoint(button.left, button.bottom));
            break;
        }
        bar.SendMessage(WM_CLOSEPOPUP);
    }
}

TEST_F(UiToolBarPopup, ASwitchingChoiceTakesOverTheButtonAndRuns)
{
    CTamrolToolBar& bar = Bar(kCadBar);
    // The index is kept because the command on this button is about to change; looking up 20115
    // after the choice would no longer find it.
    const int nIndex = bar.CommandToIndex(20115);
    ASSERT_TRUE(OpenByHovering(bar, 20115));
    CBtnPopup* pPopup = bar.GetPopup();
    ASSERT_EQ(pPopup->GetButtonCount(), 5);
    EXPECT_EQ(pPopup->GetButton(0)->m_nPressed, 1) << "the command on the tool-bar button";
    // The raw handle is copied because the pop-up object is gone once it has closed, while
    // IsWindow can still be asked about a handle.
    const HWND hPopup = pPopup->m_hWnd;
    Click(*pPopup, ButtonCentre(*pPopup->GetButton(1)));
    ASSERT_TRUE(PumpUntil([&] { return bar.GetPopup() == nullptr; }));
    EXPECT_FALSE(IsWindow(hPopup));
    EXPECT_EQ(bar.GetItemID(nIndex), 20171u);
    // The choice both changes the button and runs the command, once; the id it replaced does not
    // run.
    EXPECT_EQ(m_pRecording->m_Commands, std::vector<UINT>{20171});

    // The next pop-up shows the chosen member pressed.
    ASSERT_TRUE(OpenByHovering(bar, 20171));
    // The pressed mark follows the command now on the tool-bar button: it has moved from the first
    // member to the second.
    EXPECT_EQ(bar.GetPopup()->GetButton(0)->m_nPressed, 0);
    EXPECT_EQ(bar.GetPopup()->GetButton(1)->m_nPressed, 1);
    bar.SendMessage(WM_CLOSEPOPUP);
    // Building the buttons again brings back the table's first member.
    bar.SetMode(TRUE, FALSE);
    EXPECT_EQ(bar.GetItemID(nIndex), 20115u);
}

TEST_F(UiToolBarPopup, AHeadChoiceRunsButLeavesTheHeadAndADisabledButtonIgnoresClicks)
{
    CTamrolToolBar& bar = Bar(kGeneralBar);
    const int nIndex = bar.CommandToIndex(34537);
    m_pRecording->m_Disabled.insert(34330);
    ASSERT_TRUE(OpenByHovering(bar, 34537));
    CBtnPopup* pPopup = bar.GetPopup();
    // Buttons are numbered in table order from 0, so 1 is the disabled 34330 and 4, used further
    // down, is 20004.
    EXPECT_FALSE(pPopup->GetButton(1)->IsWindowEnabled());
    Click(*pPopup, ButtonCentre(*pPopup->GetButton(1)));
    ASSERT_TRUE(PumpUntil([&] { return bar.GetPopup() == nullptr; })) << "the pop-up closes all the same";
    EXPECT_TRUE(m_pRecording->m_Commands.empty());

    ASSERT_TRUE(OpenByHovering(bar, 34537));
    // Fetched again, since the earlier pop-up was destroyed when it closed.
    pPopup = bar.GetPopup();
    Click(*pPopup, ButtonCentre(*pPopup->GetButton(4)));
    ASSERT_TRUE(PumpUntil([&] { return bar.GetPopup() == nullptr; }));
    EXPECT_EQ(m_pRecording->m_Commands, std::vector<UINT>{20004});
    // Unlike a switching group, a head keeps its own id on the button after a member has run.
    EXPECT_EQ(bar.GetItemID(nIndex), 34537u);
}

TEST_F(UiToolBarPopup, TheMouseHighlightsButtonsAndLeavingClosesWithoutACommand)
{
    CTamrolToolBar& bar = Bar(kCadBar);
    ASSERT_TRUE(OpenByHovering(bar, 20115));
    CBtnPopup& popup = *bar.GetPopup();
    CDynaBtn& second = *popup.GetButton(1);
    SendMouseAt(popup, WM_MOUSEMOVE, ButtonCentre(second));
    EXPECT_EQ(popup.GetHotButton(), &second);
    EXPECT_EQ(second.m_nHot, 1);
    EXPECT_EQ(bar.GetHotItem(), -1);
    // Back on the tool-bar button: no pop-up button is highlighted, the tool-bar button is.
    const CRect rcButton = ButtonRect(bar, 20115);
    // The point lies outside the pop-up, but the message still goes to it because it has the
    // capture. The bar's hot item can thus only change if the pop-up passes the move on.
    SendMouseAt(popup, WM_MOUSEMOVE, rcButton.CenterPoint());
    EXPECT_EQ(popup.GetHotButton(), nullptr);
    EXPECT_EQ(second.m_nHot, 0);
    EXPECT_EQ(bar.GetHotItem(), bar.CommandToIndex(20115));
    // A click on the tool-bar button runs its command.
    Click(popup, rcButton.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return bar.GetPopup() == nullptr; }));
    EXPECT_EQ(m_pRecording->m_Commands, std::vector<UINT>{20115});

    // Outside both: closed, nothing run, the mouse given back.
    m_pRecording->m_Commands.clear();
    ASSERT_TRUE(OpenByHovering(bar, 20115));
    CRect rcPopup;
    bar.GetPopup()->GetWindowRect(&rcPopup);
    // 40 pixels past the lower right corner.
    SendMouseAt(*bar.GetPopup(), WM_MOUSEMOVE, CPoint(rcPopup.right + 40, rcPopup.bottom + 40));
    // Checked before any pumping: the capture is given up during the move itself, while the window
    // may take until the message loop runs to disappear.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return bar.GetPopup() == nullptr; }));
    // One more round of messages, so that a command posted late would be recorded before the list
    // is checked for being empty.
    AfxPumpMessages();
    EXPECT_TRUE(m_pRecording->m_Commands.empty());
}

TEST_F(UiToolBarPopup, TheCloseMessageDestroysAndForgetsThePopup)
{
    CTamrolToolBar& bar = Bar(kMeasureBar);
    ASSERT_TRUE(OpenByHovering(bar, 33511));
    const HWND hPopup = bar.GetPopup()->m_hWnd;
    // Sent, not posted, so the pop-up must be gone when the call returns; no pumping is needed
    // before the checks.
    EXPECT_EQ(bar.SendMessage(WM_CLOSEPOPUP), 0);
    EXPECT_EQ(bar.GetPopup(), nullptr);
    EXPECT_FALSE(IsWindow(hPopup));
    EXPECT_EQ(bar.SendMessage(WM_CLOSEPOPUP), 0) << "closing twice does no harm";
}

TEST_F(UiToolBarPopup, AButtonsTipIsTheSecondPartOfItsCommandString)
{
    CTamrolToolBar& bar = Bar(kMeasureBar);
    ASSERT_TRUE(OpenByHovering(bar, 33511));
    CBtnPopup& popup = *bar.GetPopup();
    // A command string with its prompt, a line break and the tip.
    ASSERT_TRUE(popup.AddButton(61744, -1, 0, FALSE));
    CString commandString;
    ASSERT_TRUE(commandString.LoadString(61744));
    // Only the first line break separates prompt and tip; the tip itself may contain more, as this
    // one does. The exact text is asserted next, because without a break Find gives -1 and Mid(0)
    // would return the whole string.
    const CString tip = commandString.Mid(commandString.Find('\n') + 1);
    ASSERT_EQ(tip, CString("File not found.\nCheck the file name and try again."));

    TOOLTIPTEXTA ttt{};
    // With TTF_IDISHWND the id is the tool's window handle and not a command number. The button
    // just added is the last one.
    ttt.hdr.idFrom = reinterpret_cast<UINT_PTR>(popup.GetButton(popup.GetButtonCount() - 1)->m_hWnd);
    ttt.hdr.code = TTN_NEEDTEXTA;
    ttt.lpszText = ttt.szText;
    ttt.uFlags = TTF_IDISHWND;
    EXPECT_TRUE(popup.SendMessage(WM_NOTIFY, ttt.hdr.idFrom, reinterpret_cast<LPARAM>(&ttt)));
    EXPECT_EQ(CString(ttt.szText), tip);
    EXPECT_EQ(ttt.hinst, AfxGetResourceHandle());
    // A tool that is no window of the pop-up gets no answer.
    ttt.hdr.idFrom = 0;
    EXPECT_FALSE(popup.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&ttt)));
}

TEST(UiToolBarPopupTip, TheTipIsCutToTheBuffer)
{
    // The lengths sit on either side of the limit: szText holds 80 characters, of which one is the
    // terminating zero, so 79 fit and 80 do not.
    const CString tip79(std::string(79, 'a').c_str());
    const CString tip80(std::string(80, 'b').c_str());
    struct Case
    {
        CString commandString;
        CString tip;
    };
    // These cover a plain tip, no line break, a second break that stays in the tip, the longest
    // tip that fits, one character too many, and an empty prompt before an 81-character tip.
    const Case cases[] = {
        {"Prompt\nTip", "Tip"},
        {"Prompt only", ""},
        {"Prompt\nTip\nmore", "Tip\nmore"},
        {"Prompt\n" + tip79, tip79},
        {"Prompt\n" + tip80, tip80.Left(79)},
        {"\n" + tip80 + "c", tip80.Left(79)},
    };
    for (const Case& c : cases)
    {
        TOOLTIPTEXTA ttt{};
        // A buffer full of x shows up both a missing terminator and a prompt without a tip that
        // leaves the buffer untouched instead of emptying it.
        std::memset(ttt.szText, 'x', sizeof ttt.szText);
        CBtnPopup::CopyTipText(c.commandString, ttt);
        EXPECT_EQ(CString(ttt.szText), c.tip) << c.commandString;
    }
}

// The frame of a pop-up button over its picture, in a memory context.
class UiDynaBtnDrawing : public UiTest
{
protected:
    // Two opposite corners are enough to tell the frames apart: light above and dark below is
    // raised, the reverse is sunken, and the face colour in both means no frame.
    struct Drawing
    {
        COLORREF topLeft;
        COLORREF bottomRight;
        int nGrey; // pixels of the disabled picture's grey
    };

    // The button never gets a window: the state is set in its fields and DrawItem is called
    // directly with a hand-made DRAWITEMSTRUCT.
    Drawing Draw(int nHot, int nPressed, UINT nState)
    {
        CDynaBtn button;
        EXPECT_TRUE(button.LoadBitmaps(IDB_POPUP_20171, 0, 0, IDB_POPUP_20171_DISABLED));
        button.m_nHot = nHot;
        button.m_nPressed = nPressed;
        CDC dc;
        CBitmap picture;
        EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
        // A new memory context holds only a monochrome bitmap of one pixel. A 32-bit one of the
        // button's size has to be selected, or the colours could not be read back.
        EXPECT_TRUE(picture.CreateBitmap(23, 21, 1, 32, nullptr));
        dc.SelectObject(&picture);
        DRAWITEMSTRUCT dis{ODT_BUTTON,      20171,          0, ODA_DRAWENTIRE, nState, nullptr,
                           dc.GetSafeHdc(), {0, 0, 23, 21}, 0};
        button.DrawItem(&dis);
        // (22, 20) is the last pixel of a 23 x 21 picture.
        Drawing drawing{dc.GetPixel(0, 0), dc.GetPixel(22, 20), 0};
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 23; ++x)
                drawing.nGrey += dc.GetPixel(x, y) == RGB(0x80, 0x80, 0x80);
        return drawing;
    }

    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
};

TEST_F(UiDynaBtnDrawing, HotIsRaisedPressedIsSunkenAndDisabledHasNoFrame)
{
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // If the system's colours were equal, raised and sunken could not be told apart.
    ASSERT_NE(highlight, shadow);
    struct Case
    {
        int nHot;
        int nPressed;
        UINT nState;
        COLORREF topLeft;
        COLORREF bottomRight;
    };
    // The fourth row shows that hot wins over pressed, and the last that disabled wins over both.
    const Case cases[] = {
        {0, 0, 0, face, face},        {1, 0, 0, highlight, shadow},     {0, 1, 0, shadow, highlight},
        {1, 1, 0, highlight, shadow}, {1, 1, ODS_DISABLED, face, face},
    };
    for (const Case& c : cases)
    {
        const Drawing drawing = Draw(c.nHot, c.nPressed, c.nState);
        EXPECT_EQ(drawing.topLeft, c.topLeft) << c.nHot << c.nPressed << c.nState;
        EXPECT_EQ(drawing.bottomRight, c.bottomRight) << c.nHot << c.nPressed << c.nState;
    }
    EXPECT_EQ(Draw(0, 0, 0).nGrey, 0) << "the picture in its colours";
    EXPECT_GT(Draw(0, 0, ODS_DISABLED).nGrey, 10) << "the greyed picture";
}

TEST(UiToolBarPopupPictures, EveryPopupPictureOfEveryTableIsInEveryLanguage)
{
    for (const char* library : {"Sprache.DLL", "SpracheE.DLL", "SpracheI.DLL"})
    {
        ScopedLanguageLibrary language(library);
        ASSERT_TRUE(language.IsLoaded()) << library;
        for (UINT nBar : {59394u, 59395u, 59397u, 59398u, 59399u, 59400u, 59401u, 59402u, 59403u})
            for (bool bLarge : {false, true})
            {
                const ToolButtonEntry* pTable = nullptr;
                UINT nStrip = 0;
                // Fills in the table's first entry, which the loops below follow until the closing
                // entry with command -1.
                ASSERT_TRUE(FindToolTable(nBar, true, bLarge, pTable, nStrip));
                for (const ToolButtonEntry* pEntry = pTable; pEntry->nCommand != -1; ++pEntry)
                {
                    // Members of a switching group or of a head's group stand in a pop-up and
                    // have both pictures, of the button's size.
                    bool bHeaded = false;
                    // The whole table is searched for a head, not just the entries before, so the
                    // order of a group does not matter. An entry is headed if its nGroup is the
                    // command of an entry marked kToolGroupHead.
                    for (const ToolButtonEntry* pHead = pTable; pHead->nCommand != -1; ++pHead)
                        bHeaded |= pHead->nCommand == pEntry->nGroup && (pHead->nFlags & kToolGroupHead);
                    // A head stays on the bar and is left out even if it is marked as switching.
                    const bool bInPopup =
                        !(pEntry->nFlags & kToolGroupHead) && ((pEntry->nFlags & kToolSwitching) || bHeaded);
                    // Checked both ways: a member without a picture fails, and so does an entry
                    // outside the pop-ups that names one.
                    EXPECT_EQ(pEntry->nPopupBitmap != -1, bInPopup) << nBar << " " << pEntry->nCommand;
                    if (!bInPopup)
                        continue;
                    for (int nBitmap : {pEntry->nPopupBitmap, pEntry->nDisabledBitmap})
                    {
                        CBitmap bitmap;
                        ASSERT_TRUE(bitmap.LoadBitmap(static_cast<UINT>(nBitmap)))
                            << library << " " << pEntry->nCommand << " " << nBitmap;
                        BITMAP info{};
                        bitmap.GetBitmap(&info);
                        EXPECT_EQ(info.bmWidth, bLarge ? 33 : 23) << nBitmap;
                        EXPECT_EQ(info.bmHeight, bLarge ? 31 : 21) << nBitmap;
                    }
                }
            }
    }
}
} // namespace
