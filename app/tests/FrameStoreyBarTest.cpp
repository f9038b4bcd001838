// The storey bar of the main frame: filling, choosing the edited storey, visibility and snapshots.
#include "app/tests/FrameTestSupport.h"

#include "core/RefPointer.h"
#include "core/ScopedInstall.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/FrameIds.h"

#include <optional>
#include <sstream>

namespace
{
class FrameStoreyBar : public FrameProjectTest
{
protected:
    void SetUp() override
    {
        FrameProjectTest::SetUp();
        // A skip or fatal failure in the base class returns here normally, so it has to be checked
        // before m_pMain is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_pBar = m_pMain->GetGeschossBar();
        ASSERT_NE(m_pBar, nullptr);
        // From here on the bar gets its storeys from m_Storeys. The optional lets the installation
        // start after the base set-up instead of when the fixture is constructed.
        m_StoreysInstall.emplace(&m_Storeys);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the fake storeys are taken out before the base
        // class clears up.
        m_StoreysInstall.reset();
        FrameProjectTest::TearDown();
    }

    std::vector<std::string> Entries(CListBox* pList)
    {
        std::vector<std::string> entries;
        for (int i = 0; i < pList->GetCount(); ++i)
        {
            CString text;
            pList->GetText(i, text);
            entries.push_back(std::string(text));
        }
        return entries;
    }

    // What the user sees of a bar's controls: per control its id, kind, place in the bar, text and
    // states.
    static std::vector<std::string> DescribeControls(const CWnd& bar)
    {
        CRect barRect;
        bar.GetWindowRect(barRect);
        std::vector<std::string> controls;
        for (CWnd* pChild = bar.GetWindow(GW_CHILD); pChild; pChild = pChild->GetWindow(GW_HWNDNEXT))
        {
            CRect rect;
            pChild->GetWindowRect(rect);
            // Positions are taken relative to the bar, so two bars at different places in the
            // frame give equal descriptions.
            rect.OffsetRect(-barRect.left, -barRect.top);
            CString text;
            pChild->GetWindowText(text);
            std::ostringstream line;
            line << pChild->GetDlgCtrlID() << ' ' << pChild->GetRuntimeClass()->m_lpszClassName << ' '
                 << rect.left << ',' << rect.top << ' ' << rect.Width() << 'x' << rect.Height() << " \""
                 << text.GetString() << "\" style " << std::hex << pChild->GetStyle() << std::dec
                 << (pChild->IsWindowEnabled() ? " enabled" : " disabled")
                 << (pChild->IsWindowVisible() ? " visible" : " hidden");
            controls.push_back(line.str());
        }
        return controls;
    }

    CGeschossBar* m_pBar = nullptr;
    FakeStoreys m_Storeys;
    std::optional<CScopedInstall<CGeschossServices>> m_StoreysInstall;
};

TEST_F(FrameStoreyBar, ARoofGroundWithoutPlansIsListedOnlyInTheWallSheet)
{
    m_Storeys.Add("Roof Ground", true, 0);
    // This storey has the wall property that the first fill below asks for.
    m_Storeys.Add("Ground floor").m_bWall = true;
    m_pBar->FillGeschossListe(TRUE, TRUE, FALSE, FALSE);
    EXPECT_EQ(Entries(m_pBar->GetEditList()), std::vector<std::string>{"Ground floor"});
    EXPECT_EQ(Entries(m_pBar->GetShowList()), std::vector<std::string>{"Ground floor"});
    // Nothing was chosen: entry 0 becomes the edited one, and the sheet edits the roof ground.
    EXPECT_EQ(m_pBar->GetEditList()->GetCurSel(), 0);
    // Calling back() on an empty vector is undefined, so the test stops here if the sheet was told
    // nothing.
    ASSERT_FALSE(m_Sheet.m_CurrentStoreys.empty());
    EXPECT_EQ(m_Sheet.m_CurrentStoreys.back(), "Roof Ground");

    FakeSheet wall("CBlattWand");
    // The sheet needs the same project, since the fill takes its storeys from the project of the
    // open sheet.
    wall.m_pProject = m_pProject;
    m_pMain->RegisterBlatt(&wall);
    m_pBar->FillGeschossListe(TRUE, TRUE, FALSE, FALSE);
    EXPECT_EQ(Entries(m_pBar->GetEditList()), (std::vector<std::string>{"Roof Ground", "Ground floor"}));
    m_pMain->UnregisterBlatt(&wall);
    // Puts the fixture's sheet back as the open one, as it was when the test began.
    m_pMain->RegisterBlatt(&m_Sheet);
}

TEST_F(FrameStoreyBar, FillingKeepsTheEditedStoreyAndCreatesAMissingRoofGround)
{
    m_Storeys.Add("Ground floor").m_bJoists = true;
    m_Storeys.Add("Upper floor").m_bJoists = true;
    m_Storeys.Add("Attic");
    // The third flag asks for storeys with joists; Attic has none and is left out.
    m_pBar->FillGeschossListe(FALSE, FALSE, TRUE, FALSE);
    EXPECT_EQ(Entries(m_pBar->GetEditList()), (std::vector<std::string>{"Ground floor", "Upper floor"}));
    ASSERT_NE(m_Storeys.GetDachgrundGeschoss(m_pProject), nullptr)
        << "the bar makes sure a roof ground exists";
    EXPECT_EQ(m_Storeys.GetDachgrundGeschoss(m_pProject)->GetName(), CString("Roof Ground"));

    m_pBar->SetEditGeschoss("Upper floor");
    EXPECT_EQ(m_pBar->GetEditGeschoss(), m_Storeys.Find("Upper floor"));
    EXPECT_EQ(m_Sheet.m_CurrentStoreys.back(), "Upper floor");
    m_pBar->FillGeschossListe(FALSE, FALSE, TRUE, FALSE);
    EXPECT_EQ(m_pBar->GetEditGeschoss(), m_Storeys.Find("Upper floor")) << "kept across a refill";
    // A result of 0 means that nothing had to be chosen. The null project does no harm here
    // because a storey is edited already.
    EXPECT_EQ(m_pBar->EnsureEditGeschoss(nullptr), 0) << "one is edited already";
}

TEST_F(FrameStoreyBar, AnEmptyOrLockedEditListChoosesNothing)
{
    m_pBar->ClearGeschossListe(FALSE);
    // Forgets what earlier steps told the sheet, so that the check for silence below covers this
    // call alone.
    m_Sheet.m_CurrentStoreys.clear();
    // The missing roof ground is made, but without plans it is not listed: nothing to choose.
    EXPECT_EQ(m_pBar->EnsureEditGeschoss(m_pProject), -1);
    ASSERT_NE(m_Storeys.GetDachgrundGeschoss(m_pProject), nullptr);
    EXPECT_EQ(m_pBar->GetEditList()->GetCount(), 0);
    EXPECT_TRUE(m_Sheet.m_CurrentStoreys.empty()) << "the sheet is told nothing";

    m_Storeys.Add("Ground floor");
    m_pBar->AddGeschoss(m_Storeys.Find("Ground floor"), TRUE, TRUE);
    // Clearing with TRUE also locks the Edit list. The entry has to be added again, and it then
    // stands in a disabled list.
    m_pBar->ClearGeschossListe(TRUE);
    m_pBar->AddGeschoss(m_Storeys.Find("Ground floor"), TRUE, TRUE);
    EXPECT_FALSE(m_pBar->GetEditList()->IsWindowEnabled());
    EXPECT_TRUE(m_pBar->GetShowList()->IsWindowEnabled());
    EXPECT_EQ(m_pBar->EnsureEditGeschoss(m_pProject), -1) << "locked";
    m_pBar->LockEditList(FALSE);
    // The three results are 1 for a storey chosen now, 0 for one edited already and -1 when none
    // can be chosen. Unlocking alone is enough here; the entry is still in the list.
    EXPECT_EQ(m_pBar->EnsureEditGeschoss(m_pProject), 1);
    EXPECT_EQ(m_pBar->GetEditList()->GetCurSel(), 0);
}

TEST_F(FrameStoreyBar, VisibilityFollowsTheShowListAndTheEditListWhileItIsEnabled)
{
    FakeStorey& ground = m_Storeys.Add("Ground floor");
    FakeStorey& upper = m_Storeys.Add("Upper floor");
    // Show and edit marks are kept in the storey, and AddGeschoss selects the new entries by them,
    // so they are set before the lists are filled.
    upper.m_nShow = 1;
    ground.m_nEdit = 1;
    m_pBar->ClearGeschossListe(FALSE);
    m_pBar->AddGeschoss(&ground, TRUE, TRUE);
    m_pBar->AddGeschoss(&upper, TRUE, TRUE);
    EXPECT_TRUE(m_pBar->IsEditGeschoss(&ground));
    EXPECT_TRUE(m_pBar->IsGeschossSichtbar(&upper));
    EXPECT_TRUE(m_pBar->IsGeschossSichtbar(&ground)) << "edited, with the Edit list enabled";
    std::vector<CBarStorey*> visible;
    EXPECT_EQ(m_pBar->GetSichtbareGeschosse(visible, false), 2);
    m_pBar->LockEditList(TRUE);
    // The ground floor is selected in the Edit list alone. Once that list is disabled its
    // selection no longer counts, and one visible storey of two is left.
    EXPECT_FALSE(m_pBar->IsGeschossSichtbar(&ground));
    visible.clear();
    EXPECT_EQ(m_pBar->GetSichtbareGeschosse(visible, false), 1);
    EXPECT_EQ(visible.front(), &upper);

    // The user selects the ground floor in the Show list.
    m_pBar->GetShowList()->SetSel(0, TRUE);
    // Selecting from code does not make a list box notify its parent, so the message that a user's
    // click would cause is sent by hand.
    m_pBar->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GESCHOSS_SHOW, LBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(m_pBar->GetShowList()->m_hWnd));
    // One entry is expected: the newly selected storey is reported, not the upper floor, which was
    // shown before.
    EXPECT_EQ(m_Sheet.m_Visibility, std::vector<std::string>{"Ground floor+"});
    EXPECT_EQ(ground.m_nShow, 1);
    EXPECT_EQ(m_Sheet.m_nDiscarded, 1);

    // And the upper floor in the Edit list.
    m_pBar->LockEditList(FALSE);
    m_pBar->GetEditList()->SetCurSel(1);
    m_pBar->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GESCHOSS_EDIT, LBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(m_pBar->GetEditList()->m_hWnd));
    EXPECT_EQ(upper.m_nEdit, 1);
    // One storey is edited at a time, so choosing the upper floor takes the mark from the ground
    // floor.
    EXPECT_EQ(ground.m_nEdit, 0);
    EXPECT_EQ(m_Sheet.m_CurrentStoreys.back(), "Upper floor");
}

TEST_F(FrameStoreyBar, ASnapshotComesBackWithItsSelectionsAndItsLock)
{
    FakeStorey& ground = m_Storeys.Add("Ground floor");
    FakeStorey& upper = m_Storeys.Add("Upper floor");
    ground.m_nShow = 1;
    upper.m_nEdit = 1;
    for (BOOL bLocked : {FALSE, TRUE})
    {
        m_pBar->ClearGeschossListe(FALSE);
        m_pBar->AddGeschoss(&ground, TRUE, TRUE);
        m_pBar->AddGeschoss(&upper, TRUE, TRUE);
        m_pBar->LockEditList(bLocked);
        // Taken after locking, because the snapshot records the lock along with the entries and
        // their selections.
        const CGeschossBarListe snapshot(*m_pBar);
        ASSERT_EQ(snapshot.m_Eintraege.size(), 2u);
        EXPECT_EQ(snapshot.m_Eintraege[0]->m_nShow, 1);
        EXPECT_EQ(snapshot.m_Eintraege[1]->m_nEdit, 1);

        m_pBar->ClearGeschossListe(FALSE);
        // Makes the bar remember a name that no storey has. The selection found after restoring
        // must then come from the snapshot, not from the bar's memory.
        m_pBar->MarkEditGeschoss("nothing");
        m_pBar->RestoreListe(snapshot);
        EXPECT_EQ(Entries(m_pBar->GetShowList()), (std::vector<std::string>{"Ground floor", "Upper floor"}));
        EXPECT_EQ(m_pBar->GetShowList()->GetSel(0), 1);
        EXPECT_EQ(m_pBar->GetShowList()->GetSel(1), 0);
        EXPECT_EQ(m_pBar->GetEditList()->GetCurSel(), 1);
        // Clearing with FALSE left the list unlocked, so in the second round the lock can come
        // only from the snapshot.
        EXPECT_EQ(m_pBar->GetEditList()->IsWindowEnabled() != FALSE, !bLocked) << bLocked;
    }
}
TEST_F(FrameStoreyBar, TheHiddenBarShowsWhenFirstShownTheControlsOfABarMadeVisible)
{
    // The frame makes its bar hidden; a twin from the same template is made visible at once.
    CGeschossBar twin;
    // WS_VISIBLE is what sets this twin apart: it has its controls at once and so supplies the
    // expected descriptions.
    ASSERT_TRUE(twin.Create(m_pMain, IDD_GESCHOSSBAR, CBRS_TOP | WS_VISIBLE, ID_GESCHOSS_BAR));
    const std::vector<std::string> expected = DescribeControls(twin);
    ASSERT_EQ(expected.size(), 4U) << "two labels and two lists";

    EXPECT_EQ(m_pBar->GetWindow(GW_CHILD), nullptr) << "the start makes no controls nobody sees";
    m_pMain->ShowControlBar(m_pBar, TRUE, FALSE);
    // Compares id, class, place, size, text, style and states of the controls, in the order of the
    // child windows.
    EXPECT_EQ(DescribeControls(*m_pBar), expected);
    m_pMain->ShowControlBar(m_pBar, FALSE, FALSE);
    EXPECT_EQ(DescribeControls(*m_pBar).size(), expected.size()) << "hiding again keeps the controls";
    // The frame lists the twin among its bars until its window goes.
    twin.DestroyWindow();
}

} // namespace
