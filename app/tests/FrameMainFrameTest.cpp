// The main frame: its bars, the one open sheet, the placement and bar layout in the profile, the
// status panes and the values it keeps in the settings.
#include "app/tests/FrameTestSupport.h"

#include "app/shell/AppServices.h"
#include "app/tests/DocumentTestSupport.h"
#include "dialogs/general/DialogFrame.h"
#include "dialogs/general/WindowPlacement.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Profile.h"
#include "platform/ui/Dialog.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ConstructionIds.h"
#include "sprache/common/ids/MessageIds.h"
#include "sprache/common/ids/ShellIds.h"
#include "values/target/GenericDialogLink.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <set>
#include <vector>

namespace
{
class FrameMainFrame : public FrameTest
{
protected:
    // Reads the stored settings directly, past the frame, so a test sees what was really written.
    std::string Profile(const char* section, const char* key)
    {
        return m_pProfile->m_Settings.Get(section, key);
    }
};

TEST_F(FrameMainFrame, CreationMakesEveryBarWithItsIdCaptionAndVisibility)
{
    CMainFrame* pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    struct BarCase
    {
        int nIndex;
        UINT nID;
        const char* caption;
        bool bVisible;
    };
    // Index and id do not rise together: index 2 has 59398 and index 3 has 59397. Code that
    // computes the id from the index would therefore pick the wrong bar.
    const BarCase bars[] = {
        {0, 59394, "General functions", true},  {1, 59395, "Measure bar", true},
        {2, 59398, "Timber processing", false}, {3, 59397, "3D-Toolbox", false},
        {4, 59401, "Architecture", false},      {5, 59399, "Positioning", true},
        {6, 59400, "Navigation", true},         {7, 59402, "Wall with measures", true},
        {8, 59403, "CAD-tools", true},
    };
    for (const BarCase& bar : bars)
    {
        CTamrolToolBar& toolBar = pFrame->GetToolBar(bar.nIndex);
        EXPECT_EQ(static_cast<UINT>(toolBar.GetDlgCtrlID()), bar.nID);
        // Lookup by index and lookup by id must lead to the same object, not merely to bars that
        // look alike.
        EXPECT_EQ(pFrame->GetControlBar(bar.nID), &toolBar);
        CString caption;
        toolBar.GetWindowText(caption);
        EXPECT_EQ(caption, CString(bar.caption));
        EXPECT_EQ(toolBar.IsWindowVisible() != FALSE, bar.bVisible) << bar.caption;
        EXPECT_GT(toolBar.GetCount(), 0) << bar.caption;
    }
    CTamrolToolBar& general = pFrame->GetToolBar(0);
    EXPECT_EQ(general.GetItemID(0), static_cast<UINT>(ID_FILE_NEW));
    // Separators take up a position of their own, so they count when a button is addressed by
    // index.
    EXPECT_EQ(general.GetItemID(5), static_cast<UINT>(ID_SEPARATOR)) << "a separator after print";

    ASSERT_NE(pFrame->GetGeschossBar(), nullptr);
    EXPECT_EQ(pFrame->GetGeschossBar()->GetDlgCtrlID(), 34014);
    EXPECT_FALSE(pFrame->GetGeschossBar()->IsWindowVisible()) << "sheets show the storey bar";
    CString caption;
    pFrame->GetGeschossBar()->GetWindowText(caption);
    EXPECT_EQ(caption, CString("Floor selection"));
    EXPECT_EQ(pFrame->GetDialogBar().GetDlgCtrlID(), 102);
    EXPECT_FALSE(pFrame->GetDialogBar().IsWindowVisible()) << "no generated dialog is open";

    CTamrolStatusBar& status = pFrame->GetStatusBar();
    const UINT panes[] = {ID_SEPARATOR, 32793, 32794, 32790, 32791, 32792, 32802};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(status.GetItemID(i), panes[i]) << i;
    EXPECT_EQ(status.GetPaneText(0), CString("Press F1 for help."));
    EXPECT_EQ(pFrame->GetMessageBar(), &status);
}

TEST_F(FrameMainFrame, ClosingKeepsThePlacementAndALayoutForNineBars)
{
    CMainFrame* pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    pFrame->MoveWindow(40, 30, 900, 640);
    // A state of -1 flips the bar. The measure bar is visible after creation, so this hides it.
    pFrame->ToggleBar(ID_VIEW_MEASURE_BAR, -1);
    EXPECT_FALSE(pFrame->GetToolBar(1).IsWindowVisible());
    // The placement and the bar layout are written on closing, so the profile is read after this
    // call.
    CloseFrame();

    const std::string placement = Profile("Settings", "WindowPos");
    WINDOWPLACEMENT written{};
    ASSERT_TRUE(ParsePlacement(placement.c_str(), written)) << placement;
    EXPECT_EQ(written.flags, 0u) << "not maximised";
    // The frame was placed at x = 40 with width 900, and the width is the difference of the stored
    // edges, whatever the left edge is.
    EXPECT_EQ(written.rcNormalPosition.right - written.rcNormalPosition.left, 900);
    EXPECT_EQ(Profile("Settings", "ToolbarAnzahl"), "9");

    // The layout comes back: the measure bar stays hidden.
    pFrame = OpenFrame();
    // This second frame starts from the profile the first one left, which is what makes it a test
    // of reading as well as writing.
    ASSERT_NE(pFrame, nullptr);
    EXPECT_FALSE(pFrame->GetToolBar(1).IsWindowVisible());
    CRect rect;
    pFrame->GetWindowRect(rect);
    EXPECT_EQ(rect.Width(), 900);
    CloseFrame();

    // A layout saved for another number of tool bars is never applied.
    m_pProfile->m_Settings.Put("Settings", "ToolbarAnzahl", "8");
    pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(pFrame->GetToolBar(1).IsWindowVisible());
}

TEST_F(FrameMainFrame, APlacementWithoutAllTenNumbersIsNotApplied)
{
    // The last four numbers are left, top, right and bottom of the normal window, so the width is
    // 310 - 10 = 300.
    m_pProfile->m_Settings.Put("Settings", "WindowPos", "0,1,-1,-1,-1,-1,10,20,310,220");
    CMainFrame* pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    CRect rect;
    pFrame->GetWindowRect(rect);
    EXPECT_EQ(rect.Width(), 300);
    EXPECT_EQ(pFrame->GetErsteAnzeige(SW_SHOWNORMAL), SW_SHOWNORMAL) << "shown as it was kept";
    CloseFrame();

    // Must follow CloseFrame, which stores a placement of its own under the same key. The text is
    // the earlier one without its last number; the nine that remain are not applied in part.
    m_pProfile->m_Settings.Put("Settings", "WindowPos", "0,1,-1,-1,-1,-1,10,20,310");
    pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    pFrame->GetWindowRect(rect);
    EXPECT_NE(rect.Width(), 300) << "nine numbers leave the default placement";
    // The start asked for a normal window and gets a maximised one, since no placement was
    // applied. An explicit request such as minimised is passed through unchanged.
    EXPECT_EQ(pFrame->GetErsteAnzeige(SW_SHOWNORMAL), SW_SHOWMAXIMIZED) << "no placement kept: maximised";
    EXPECT_EQ(pFrame->GetErsteAnzeige(SW_SHOWMINIMIZED), SW_SHOWMINIMIZED) << "as the start asked";
}

TEST_F(FrameMainFrame, OneSheetIsOpenAndLeavingAnInputSheetRecomputesAsItMust)
{
    CountingMainFrame* pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->GetAktivesBlatt(), nullptr);
    EXPECT_FALSE(pFrame->IsSpecialToolbarVisible());
    // No sheet is open, so the signal has no receiver; the call just has to return.
    pFrame->SignalAktivesBlatt(1);

    struct Step
    {
        const char* opened;
        int nRecalculations; // after opening it
    };
    // Ground plan → wall: none; wall → ground plan: none; ground plan → 3D: one; 3D → dormer: none;
    // dormer → ground plan: none; ground plan → dormer: one; dormer → 3D: one; 3D → wall: none;
    // wall → 3D: one.
    const Step steps[] = {{"CBlattGrundeingabe", 0}, {"CBlattWand", 0},      {"CBlattGrundeingabe", 0},
                          {"CBlatt3DAnsicht", 1},    {"CBlattGaupen", 1},    {"CBlattGrundeingabe", 1},
                          {"CBlattGaupen", 2},       {"CBlatt3DAnsicht", 3}, {"CBlattWand", 3},
                          {"CBlatt3DAnsicht", 4}};
    // The frame keeps plain pointers to the sheets. Holding them through unique_ptr keeps their
    // addresses fixed while the vector grows, and keeps a replaced sheet alive during the switch
    // to the next one.
    std::vector<std::unique_ptr<FakeSheet>> sheets;
    for (const Step& step : steps)
    {
        sheets.push_back(std::make_unique<FakeSheet>(step.opened));
        // The previous sheet is not unregistered first: registering a new one replaces it, and the
        // recomputation due on leaving happens inside this call.
        pFrame->RegisterBlatt(sheets.back().get());
        EXPECT_EQ(pFrame->GetAktivesBlatt(), sheets.back().get()) << step.opened;
        EXPECT_EQ(pFrame->FindBlatt(step.opened), sheets.back().get());
        EXPECT_EQ(pFrame->m_nRecalculations, step.nRecalculations) << "after opening " << step.opened;
    }
    // CBlattWand was opened twice in the steps, but the last step replaced it.
    EXPECT_EQ(pFrame->FindBlatt("CBlattWand"), nullptr) << "only one sheet is open";
    EXPECT_EQ(pFrame->FindBlatt("CBlatt3dansicht"), nullptr) << "names compare exactly";

    pFrame->SignalAktivesBlatt(4);
    EXPECT_EQ(sheets.back()->m_Signals, std::vector<int>{4});
    FakeSheet other("CBlattHolz");
    // This sheet was never registered. Unregistering compares the pointer with the open sheet and
    // must not simply clear whatever is open.
    pFrame->UnregisterBlatt(&other);
    EXPECT_EQ(pFrame->GetAktivesBlatt(), sheets.back().get()) << "an unknown sheet changes nothing";
    pFrame->UnregisterBlatt(sheets.back().get());
    EXPECT_EQ(pFrame->GetAktivesBlatt(), nullptr);
}

TEST_F(FrameMainFrame, TheSheetsSpecialToolBarIsToggledAndRemembered)
{
    CMainFrame* pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    // The number 385 ties the sheet to its tool bar, here the one at index 2, and also forms the
    // settings key SpecialToolbar385.
    FakeSheet timber("CBlattHolz", 385);
    pFrame->RegisterBlatt(&timber);
    CTamrolToolBar& timberBar = pFrame->GetToolBar(2);
    // Opening the sheet does not show its tool bar by itself; with nothing remembered it stays
    // hidden until it is toggled.
    EXPECT_FALSE(timberBar.IsWindowVisible());
    EXPECT_TRUE(pFrame->ToggleBar(ID_VIEW_SPECIAL_TOOLBAR, -1));
    EXPECT_TRUE(timberBar.IsWindowVisible());
    EXPECT_TRUE(pFrame->IsSpecialToolbarVisible());
    // The bar is visible already. A state of 1 sets rather than flips, so it stays; -1 would have
    // hidden it.
    pFrame->ToggleBar(ID_VIEW_SPECIAL_TOOLBAR, 1);
    EXPECT_TRUE(timberBar.IsWindowVisible()) << "a state of 1 shows";

    // Leaving first stores whether the bar is visible and then hides it. The order matters: stored
    // after hiding, the value would be 0 every time. The second call finds the bar hidden and does
    // store 0.
    pFrame->LeaveSpecialToolbar(385, TRUE);
    EXPECT_EQ(m_pProfile->m_Settings.Get("Settings", "SpecialToolbar385"), "1");
    EXPECT_FALSE(timberBar.IsWindowVisible());
    pFrame->LeaveSpecialToolbar(385, TRUE);
    EXPECT_EQ(m_pProfile->m_Settings.Get("Settings", "SpecialToolbar385"), "0");

    pFrame->ToggleBar(ID_VIEW_STATUS_BAR_TOGGLE, -1);
    EXPECT_FALSE(pFrame->GetStatusBar().IsWindowVisible());
    pFrame->ToggleBar(ID_VIEW_STATUS_BAR_TOGGLE, -1);
    EXPECT_TRUE(pFrame->GetStatusBar().IsWindowVisible());
    // The sheet is a local object and the frame outlives this body, so the frame has to drop its
    // pointer before the sheet is gone.
    pFrame->UnregisterBlatt(&timber);
}

TEST_F(FrameMainFrame, PanesShowPositionMeasuresAndTheIdleText)
{
    CMainFrame* pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    CTamrolStatusBar& status = pFrame->GetStatusBar();
    const CPunkt2D point(1.5, -2.25);
    pFrame->ShowCursorPosition(&point);
    EXPECT_EQ(status.GetPaneText(1), CString("x:1.500"));
    EXPECT_EQ(status.GetPaneText(2), CString("y:-2.250"));
    // A null pointer stands for no position and empties the pane instead of leaving the last
    // coordinates.
    pFrame->ShowCursorPosition(nullptr);
    EXPECT_EQ(status.GetPaneText(1), CString());
    // The arguments do not follow the order of the panes: the first, 2.5, goes to pane 5, while
    // 30.0 and 45.25 go to panes 3 and 4. As 45.25 is exact in binary, one decimal is a tie, and
    // the expected result is the even digit, 45.2.
    pFrame->ShowMeasureValues(2.5, 30.0, 45.25);
    EXPECT_EQ(status.GetPaneText(3), CString("GW: 30.0"));
    EXPECT_EQ(status.GetPaneText(4), CString("HW: 45.2"));
    EXPECT_EQ(status.GetPaneText(5), CString("s: 2.50"));

    EXPECT_EQ(pFrame->GetIdleText(), CString("Press F1 for help."));
    pFrame->SetIdleText("Pick the first corner");
    EXPECT_EQ(status.GetPaneText(0), CString("Pick the first corner"));
    // Writes the pane past the idle text, as a marker. If SetIdleText drew an unchanged text
    // again, the marker would be overwritten.
    status.SetPaneText(0, "a prompt");
    pFrame->SetIdleText("Pick the first corner");
    EXPECT_EQ(status.GetPaneText(0), CString("a prompt")) << "the same idle text redraws nothing";

    // The progress display lies over the panes while it runs and leaves them as they were.
    status.SetTextId(402);
    status.StartProgress(0.0, 3.0);
    status.SetProgress(3.0);
    EXPECT_TRUE(status.IsProgressActive());
    EXPECT_EQ(status.GetProgressText(), CString("Measure bar"));
    status.EndProgress();
    // Pending messages are handled before the panes are read, so a late redraw that changed their
    // text would be noticed.
    AfxPumpMessages();
    EXPECT_EQ(status.GetPaneText(0), CString("a prompt"));
    EXPECT_EQ(status.GetPaneText(5), CString("s: 2.50"));
}

TEST_F(FrameMainFrame, GridValuesLiveInTheSettingsAndTheFactorIsAtLeastOne)
{
    CMainFrame* pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    pFrame->SetRasterOrigin(CPunkt2D(1.25, -3.0));
    pFrame->SetRasterStep(CPunkt2D(0.5, 0.625));
    EXPECT_DOUBLE_EQ(pFrame->GetRasterOrigin().x, 1.25);
    EXPECT_DOUBLE_EQ(pFrame->GetRasterOrigin().y, -3.0);
    EXPECT_DOUBLE_EQ(pFrame->GetRasterStep().y, 0.625);
    // Values below 1 read back as 1, while 3 comes back unchanged. The check covers setter and
    // getter together and does not fix which of the two applies the limit.
    for (auto [nSet, nGot] : {std::pair{0, 1}, std::pair{-4, 1}, std::pair{3, 3}})
    {
        pFrame->SetRasterFaktor(nSet);
        EXPECT_EQ(pFrame->GetRasterFaktor(), nGot) << nSet;
    }
}

// Contexts 7 and 9 differ, so a frame that mixed up the two getters would be caught. The state is
// nonzero because 0 is what the frame answers without a dialog.
struct FakeGenericDialog : CGenericDialogLink
{
    int GetGenDlgState() const override { return 3; }
    int GetGenDlgContext1() const override { return 7; }
    int GetGenDlgContext2() const override { return 9; }
    int GetCurrentPage() const override { return 0; }
    void SetCurrentPage(int) override {}
    void ReRead() override {}
    void SetCaption(const CString&) override {}
    void SetButtons(const ExtraButtons&, CWnd*) override {}
};

TEST_F(FrameMainFrame, OneGeneratedDialogAtATime)
{
    CMainFrame* pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->GetGenDlgState(), 0);
    FakeGenericDialog first, second;
    pFrame->SetGenericDialog(&first);
    EXPECT_EQ(pFrame->GetGenDlgContext1(), 7);
    EXPECT_EQ(pFrame->GetGenDlgContext2(), 9);
    try
    {
        pFrame->SetGenericDialog(&second);
        // Reached only if the call above did not throw, which makes a missing refusal fail the
        // test.
        ADD_FAILURE() << "a second dialog is refused";
    }
    catch (CNotSupportedException* e)
    {
        // MFC exceptions are thrown as pointers, and the handler that ends one has to release it
        // with Delete.
        e->Delete();
    }
    // The refusal must come before anything is changed, so the first dialog is still the linked
    // one.
    EXPECT_EQ(pFrame->GetGenericDialog(), &first);
    // A null link frees the place. Without this step the second dialog would be refused again.
    pFrame->SetGenericDialog(nullptr);
    EXPECT_EQ(pFrame->GetGenDlgState(), 0);
    pFrame->SetGenericDialog(&second);
    EXPECT_EQ(pFrame->GetGenericDialog(), &second);
    // Both dialogs are locals, so the link is cleared before they go out of scope.
    pFrame->SetGenericDialog(nullptr);
}

TEST_F(FrameMainFrame, AFailedRecomputationIsShownAsTheNumberedErrorOfItsText)
{
    CountingMainFrame* pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    // Nothing hands this object to the frame. It receives the message boxes while it exists, so it
    // is made before the first call that can show one.
    ScriptedUser user;
    FakeSheet wall("CBlattWand"), view("CBlatt3DAnsicht");
    pFrame->RegisterBlatt(&wall);
    // Set after the wall sheet is open, so the failure strikes the recomputation that the next
    // sheet triggers.
    pFrame->m_nFailingText = IDS_ERROR;
    // Leaving the wall input recomputes the building.
    pFrame->RegisterBlatt(&view);
    EXPECT_EQ(pFrame->m_nRecalculations, 1);
    ASSERT_EQ(user.m_Messages.size(), 1u);
    EXPECT_STREQ(user.m_Messages[0].strCaption, "Tamrol E:8011");
    // The expected text is loaded by its id and so follows the language table, while the caption,
    // with its number, is compared literally.
    EXPECT_STREQ(user.m_Messages[0].strText, LoadLanguageString(IDS_ERROR));
    // The error is handled inside RegisterBlatt. If it escaped, the old sheet would be left and
    // the new one not yet active.
    EXPECT_EQ(pFrame->GetAktivesBlatt(), &view) << "the sheet opens all the same";
    // The wall sheet needs no such call, since opening the view has already replaced it.
    pFrame->UnregisterBlatt(&view);
}

TEST_F(FrameMainFrame, ClosingTellsTheOpenSheet)
{
    CMainFrame* pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    FakeSheet sheet("CBlatt3DAnsicht");
    pFrame->RegisterBlatt(&sheet);
    pFrame->NotifyBlaetter(CDialogFrame::kNotifyFrameClosing, 0);
    EXPECT_EQ(sheet.m_nFrameClosing, 1);
    // Another code must pass without effect, so the count stays at 1 from the call before.
    pFrame->NotifyBlaetter(12, 0);
    EXPECT_EQ(sheet.m_nFrameClosing, 1) << "other codes do nothing";
    pFrame->UnregisterBlatt(&sheet);
}

TEST_F(FrameMainFrame, AHostedDialogLiesOverTheDialogBarUntilTheBarIsHidden)
{
    CMainFrame* pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_ABOUTBOX, pFrame));
    pFrame->ShowDialogOverDialogBar(&dialog, TRUE);
    // The positions are read once the pending messages are handled, since showing the bar can move
    // it.
    AfxPumpMessages();
    EXPECT_TRUE(pFrame->GetDialogBar().IsWindowVisible());
    CRect bar, hosted;
    pFrame->GetDialogBar().GetWindowRect(bar);
    dialog.GetWindowRect(hosted);
    // Top left corner and width must match the bar; the height is left open.
    EXPECT_EQ(hosted.TopLeft(), bar.TopLeft());
    EXPECT_EQ(hosted.Width(), bar.Width());

    // Cancelling the hosted dialog forgets it; a second cancel reaches nobody.
    pFrame->CancelHostedDialog();
    pFrame->CancelHostedDialog();
    pFrame->HideDialogBar();
    EXPECT_FALSE(pFrame->GetDialogBar().IsWindowVisible());
    // The dialog object is a local, so its window is destroyed here, while both still exist.
    dialog.DestroyWindow();
}
} // namespace

namespace
{
// The shown tool bars, each with its rectangle in the frame's client area.
std::vector<CRect> ShownToolBars(CMainFrame& frame)
{
    std::vector<CRect> rects;
    // The result follows the index of the bars, not their place on the screen, so a caller
    // interested in neighbours has to sort it.
    for (int i = 0; i < CMainFrame::kToolBarCount; ++i)
        if (CTamrolToolBar& bar = frame.GetToolBar(i); bar.IsWindowVisible())
        {
            CRect rect;
            bar.GetWindowRect(rect);
            // Window rectangles are in screen coordinates. Converted, they can be compared
            // directly with the frame's client rectangle.
            frame.ScreenToClient(rect);
            rects.push_back(rect);
        }
    return rects;
}

TEST_F(FrameMainFrame, ToolBarsShareRowsInsideTheWindowAndFollowTheirButtons)
{
    CMainFrame* pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    pFrame->SetWindowPos(nullptr, 0, 0, 1200, 700, SWP_NOZORDER);
    AfxPumpMessages();
    CRect client;
    pFrame->GetClientRect(client);
    std::vector<CRect> bars = ShownToolBars(*pFrame);
    // Six is the number of bars marked visible at creation: indices 0, 1, 5, 6, 7 and 8.
    ASSERT_EQ(bars.size(), 6u);
    std::set<LONG> rows;
    for (const CRect& bar : bars)
    {
        EXPECT_LE(bar.right, client.right) << "no bar runs out of the window";
        rows.insert(bar.top);
    }
    // Bars in the same row have the same top edge. Fewer distinct tops than bars means that at
    // least two stand side by side.
    EXPECT_LT(rows.size(), bars.size()) << "some bars share a row";
    // The bars hidden until their sheet opens leave no gap in front of the shown ones.
    std::sort(bars.begin(), bars.end(),
              [](const CRect& a, const CRect& b)
              { return a.top != b.top ? a.top < b.top : a.left < b.left; });
    // After sorting by row and then from left to right, a bar is measured against the right edge
    // of its predecessor, or against the client edge if it opens a row. Up to 4 pixels of gap are
    // accepted: after a bar ending at 200, a left edge of 204 passes and 205 fails.
    for (std::size_t i = 0; i < bars.size(); ++i)
    {
        const bool bFirstInRow = i == 0 || bars[i - 1].top != bars[i].top;
        const LONG nExpectedLeft = bFirstInRow ? client.left : bars[i - 1].right;
        EXPECT_LE(bars[i].left - nExpectedLeft, 4)
            << "bar " << i << " at " << bars[i].left << ", " << bars[i].top;
    }

    // Large symbols make the buttons bigger; the docked bar grows with them at once.
    CTamrolToolBar& general = pFrame->GetToolBar(0);
    CRect small;
    general.GetWindowRect(small);
    general.SetMode(FALSE, TRUE);
    CRect large;
    // No messages are pumped between SetMode and this measurement, so the new layout has to be
    // done inside the call itself.
    general.GetWindowRect(large);
    EXPECT_GT(large.Height(), small.Height());
    EXPECT_GT(large.Width(), small.Width());
    general.SetMode(FALSE, FALSE);
    CRect back;
    general.GetWindowRect(back);
    EXPECT_EQ(back.Size(), small.Size()) << "and shrinks back";
}

TEST_F(FrameMainFrame, TheCompleteRecalculationRunsOnlyAfterTheUsersYes)
{
    CountingMainFrame* pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    ScriptedUser user;
    user.m_nAnswer = IDNO;
    pFrame->RecalculateAll();
    // The answer No ends the command before the recomputation, but the question has still been
    // shown and counted.
    EXPECT_EQ(pFrame->m_nCompleteRecalculations, 0);
    ASSERT_EQ(user.m_Messages.size(), 1u);
    EXPECT_EQ(user.m_Messages[0].strText, CString("Are you sure?"));
    EXPECT_EQ(user.m_Messages[0].strCaption, CString("Complete recalculation"))
        << "the command's prompt alone";
    // The mask cuts out the button set, so an icon or default button in the same value does not
    // disturb the comparison.
    EXPECT_EQ(user.m_Messages[0].nType & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    user.m_nAnswer = IDYES;
    pFrame->RecalculateAll();
    EXPECT_EQ(pFrame->m_nCompleteRecalculations, 1);
    // A failing recomputation is told, not thrown.
    pFrame->m_nFailingText = 569;
    pFrame->RecalculateAll();
    EXPECT_EQ(pFrame->m_nCompleteRecalculations, 2);
    // Four messages so far: the question answered No, the question answered Yes, and the question
    // and error of the failing run.
    EXPECT_EQ(user.m_Messages.size(), 4u);
    // So is a member whose body cannot be built, by what failed.
    pFrame->m_nFailingText = 0;
    // The first kind of failure is switched off, so that the message below can come only from the
    // construction.
    pFrame->m_nFailingConstruction = IDS_KONSTRUKTION_HOLZKOERPER;
    pFrame->RecalculateAll();
    EXPECT_EQ(pFrame->m_nCompleteRecalculations, 3);
    // The last run adds its question and its error, 4 + 2 = 6, which puts the error at index 5.
    ASSERT_EQ(user.m_Messages.size(), 6u);
    EXPECT_EQ(user.m_Messages[5].strText,
              CString("The body of a member could not be built from the end polygons of its cross-section."));
}
} // namespace
