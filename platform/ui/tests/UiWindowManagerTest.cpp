// Frames under a window manager, as the user's desktop shows them: the toolkit shows a new top-level
// window only once the manager has told it the window's borders. The window tests share one display
// without a manager, so a test here runs again on a display of its own with Openbox.
#include "platform/ui/tests/ToolkitDiagnostics.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "platform/ui/tests/WindowManagerDisplay.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ToolkitNative.h"
#include "platform/ui/WxBridge.h"

#include <wx/window.h>

#include <cstdlib>

namespace ui_window_manager_test
{
// The answer comes from the native widget behind the wx window, so it tells what the toolkit has
// really put on the display, not what ShowWindow asked for. Without the toolkit's native functions
// it is false, and a wait for mapping then runs into its time limit.
bool IsMapped(const CWnd& wnd)
{
    const TamToolkitNative* pToolkit = TamToolkit();
    return pToolkit && pToolkit->widgetGetMapped(TamWxWindow(&wnd)->GetHandle());
}

// The caller owns the returned menu bar; the test deletes it once the frame that carried it is
// destroyed.
CMenu* MenuBarOfSeveralPopups()
{
    auto* pMenu = new CMenu;
    pMenu->CreateMenu();
    for (const char* title : {"&File", "&Edit", "&Graphics", "&View", "&Extras", "&Window", "&Help"})
    {
        CMenu popup;
        popup.CreatePopupMenu();
        popup.AppendMenu(MF_STRING, 30001, "&Item");
        // Detach hands the popup's handle to the bar. The local CMenu ends with each pass of the
        // loop and must not hold the popup any more by then.
        pMenu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), title);
    }
    return pMenu;
}
} // namespace ui_window_manager_test

using namespace ui_window_manager_test;

class UiWindowManager : public UiTest
{
};

TEST_F(UiWindowManager, AFrameWithAMenuBarIsShownHiddenAndResizedWithoutAToolkitWarning)
{
    // The first run only starts the second one and returns. The steps below run in the child
    // process, where the manager is present.
    if (!RunsOnItsOwnDisplay())
        return RunTheTestOnItsOwnDisplay();
    struct Case
    {
        const char* name;
        int nCmdShow;
    };
    for (const Case& c : {Case{"shown", SW_SHOW}, Case{"maximised", SW_SHOWMAXIMIZED}})
    {
        // A fresh recorder for each case, so that a message of the first case is not counted
        // against the second.
        ToolkitDiagnostics diagnostics;
        auto* pFrame = new CFrameWnd;
        ASSERT_TRUE(pFrame->Create(nullptr, "Under a window manager", WS_OVERLAPPEDWINDOW,
                                   CRect(0, 0, 800, 600), nullptr, MenuBarOfSeveralPopups()));
        pFrame->ShowWindow(c.nCmdShow);
        EXPECT_TRUE(PumpUntil([&] { return IsMapped(*pFrame); })) << c.name;
        pFrame->ShowWindow(SW_HIDE);
        EXPECT_TRUE(PumpUntil([&] { return !IsMapped(*pFrame); })) << c.name;
        pFrame->ShowWindow(SW_SHOW);
        EXPECT_TRUE(PumpUntil([&] { return IsMapped(*pFrame); })) << c.name;
        pFrame->MoveWindow(CRect(10, 10, 500, 300));
        CRect rect;
        // The manager decides on the move and the new size arrives later with the messages, so the
        // width is polled. The rectangle runs from 10 to 500, which makes 490.
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                pFrame->GetWindowRect(rect);
                return rect.Width() == 490;
            }))
            << c.name;
        // The streamed text is evaluated only when the expectation fails, so front() is not
        // reached with an empty list.
        EXPECT_TRUE(diagnostics.Messages().empty()) << c.name << ": " << diagnostics.Messages().front();
        // Fetched while the frame still exists, because it cannot be asked after DestroyWindow.
        CMenu* pMenu = pFrame->GetMenu();
        pFrame->DestroyWindow();
        delete pMenu;
    }
}

TEST_F(UiWindowManager, ADialogWithoutCaptionShowsAtItsPointWithoutAFrame)
{
    if (!RunsOnItsOwnDisplay())
        return RunTheTestOnItsOwnDisplay();
    const CPoint punkt(200, 150);
    // The pass with a caption is the counter-check: it shows that the measured difference does
    // grow when the manager adds a frame.
    for (const bool bTitel : {false, true})
    {
        CDialogTemplate t;
        t.style = WS_POPUP | DS_MODALFRAME | (bTitel ? WS_CAPTION : 0);
        t.cx = 46, t.cy = 92;
        t.nPointSize = 8;
        t.strFaceName = "MS Sans Serif";
        CDialog dlg;
        ASSERT_TRUE(dlg.CreateIndirect(t));
        // SWP_NOSIZE makes the two zeros for width and height count for nothing; only the position
        // is set, before the dialog is first shown.
        dlg.SetWindowPos(nullptr, punkt.x, punkt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        dlg.ShowWindow(SW_SHOW);
        ASSERT_TRUE(PumpUntil([&] { return IsMapped(dlg); })) << bTitel;
        wxWindow* pWindow = TamWxWindow(&dlg);
        // The manager tells a frame's borders only after mapping: wait for the caption's.
        const auto rahmen = [pWindow] { return pWindow->GetSize().y - pWindow->GetClientSize().y; };
        if (bTitel)
            EXPECT_TRUE(PumpUntil([&] { return rahmen() > 10; })) << "a caption's frame";
        else
        {
            // The condition is never true, so this handles messages for the full 300 ms and its
            // answer is ignored. A frame that the manager adds late would otherwise be missed by
            // the check below.
            PumpUntil([] { return false; }, 300);
            EXPECT_LE(rahmen(), 2) << "no frame of the window manager";
            const wxPoint ecke = pWindow->GetScreenPosition();
            // The deviations in both directions are added: a corner at (201, 151) gives 2 and
            // passes, one at (202, 151) gives 3 and fails.
            EXPECT_LE(std::abs(ecke.x - punkt.x) + std::abs(ecke.y - punkt.y), 2) << "at its point";
        }
        dlg.DestroyWindow();
    }
}
