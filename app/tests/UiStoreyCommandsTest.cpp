// Edit > Ground Plan: a new storey, the edited storey's heights and the general roof height, each
// through its dialog over the main frame, written into the project of the active sheet (pictures
// ui-storey-command-<dialog>.png).
#include "app/tests/FrameTestSupport.h"
#include "app/tests/ModalCloser.h"

#include "dialogs/groundplan/DlgDachgrundWohnraum.h"
#include "dialogs/groundplan/DlgEtage.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wandhoehe.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowPicture.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/text/LanguageStrings.h"

namespace storey_commands_test
{
void Type(CWnd& dialog, int nId, const char* text)
{
    dialog.SetDlgItemText(nId, text);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nId, EN_CHANGE), 0);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nId, EN_KILLFOCUS), 0);
}

class UiStoreyCommands : public FrameProjectTest
{
protected:
    // Sends the command with a closer armed for a dialog of class T: fill enters the values, a picture
    // is taken, then OK. Answers whether the dialog was shown.
    template <class T> bool RunDialog(UINT nCommand, const char* picture, const std::function<void(T&)>& fill)
    {
        CModalCloser closer(
            [&](CWnd& wnd)
            {
                auto* pDialog = dynamic_cast<T*>(&wnd);
                if (!pDialog)
                    return false;
                fill(*pDialog);
                // The first dialog of a frame can take a moment to be drawn.
                PumpUntil([] { return false; }, 300);
                EXPECT_TRUE(SaveWindowPicture(pDialog, picture)) << picture;
                pDialog->SendMessage(WM_COMMAND, IDOK);
                // A dialog that refused its input is cancelled, so that the test goes on.
                if (pDialog->IsWindowVisible())
                {
                    ADD_FAILURE() << picture << " stayed open";
                    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
                }
                return true;
            });
        closer.Arm();
        m_pMain->SendMessage(WM_COMMAND, nCommand);
        const bool bShown = closer.m_nClosed == 1;
        closer.DestroyWindow();
        return bShown;
    }

    CString EditedStorey() const
    {
        const CBarStorey* pStorey = m_pMain->GetGeschossBar()->GetEditGeschoss();
        return pStorey ? pStorey->GetName() : CString();
    }
};

TEST_F(UiStoreyCommands, ANewStoreyIsEditedAndItsHeightsChangeThroughEditFloor)
{
    for (UINT nCommand : {ID_STOREY_NEW, ID_STOREY_EDIT, ID_ROOF_GROUND_HEIGHT})
    {
        CString entry;
        EXPECT_GT(m_pMain->GetMenu()->GetMenuString(nCommand, entry, MF_BYCOMMAND), 0) << nCommand;
    }
    ASSERT_TRUE(
        RunDialog<CDlgEtage>(ID_STOREY_NEW, "ui-storey-command-new.png",
                             [](CDlgEtage& dialog)
                             {
                                 // A name that is none of the offered ones.
                                 dialog.SetDlgItemText(IDC_ETAGE_NAME, "Loft");
                                 Type(dialog, IDC_ETAGE_UNTEN, "2.8");
                                 Type(dialog, IDC_ETAGE_WAND, "2.5");
                             }));
    CGeschoss* pStorey = m_pProject->FindeGeschoss("Loft");
    ASSERT_NE(pStorey, nullptr);
    EXPECT_DOUBLE_EQ(pStorey->GetWandhoehe()->GetUntereHoehe(), 2.8);
    EXPECT_DOUBLE_EQ(pStorey->GetWandhoehe()->GetWandhoehe(), 2.5);
    EXPECT_STREQ(EditedStorey(), "Loft") << "the new storey is the one edited";

    CRefObjectArray<CGeschoss> before;
    const int nBefore = m_pProject->GetGeschosse(before, FALSE);
    ASSERT_TRUE(RunDialog<CDlgEtage>(ID_STOREY_EDIT, "ui-storey-command-edit.png",
                                     [](CDlgEtage& dialog)
                                     {
                                         EXPECT_FALSE(dialog.GetDlgItem(IDC_ETAGE_NAME)->IsWindowEnabled());
                                         CString name;
                                         dialog.GetDlgItemText(IDC_ETAGE_NAME, name);
                                         EXPECT_STREQ(name, "Loft") << "the storey's own name";
                                         Type(dialog, IDC_ETAGE_WAND, "2.7");
                                     }));
    EXPECT_DOUBLE_EQ(pStorey->GetWandhoehe()->GetWandhoehe(), 2.7);
    EXPECT_DOUBLE_EQ(pStorey->GetWandhoehe()->GetUntereHoehe(), 2.8) << "unchanged values stay";
    CRefObjectArray<CGeschoss> after;
    EXPECT_EQ(m_pProject->GetGeschosse(after, FALSE), nBefore) << "an edit makes no storey";
}

TEST_F(UiStoreyCommands, TheGeneralRoofHeightIsTheRoofGroundsLowerHeight)
{
    CGeschoss* pRoofGround = m_pProject->NeuesGeschoss(LoadLanguageString(IDS_DACHGRUND), 5.0, 0.2, 2.5, 2.5);
    ASSERT_TRUE(pRoofGround->IsDachgrund());
    // Confirmed without a change, nothing is stored.
    pRoofGround->GetWandhoehe()->m_UntereHoehe.m_Changed = false;
    ASSERT_TRUE(RunDialog<CDlgDachgrund>(ID_ROOF_GROUND_HEIGHT, "ui-storey-command-roof-height.png",
                                         [](CDlgDachgrund& dialog)
                                         {
                                             CString text;
                                             dialog.GetDlgItemText(IDC_ETAGE_UNTEN, text);
                                             EXPECT_DOUBLE_EQ(atof(text), 5.0);
                                         }));
    EXPECT_FALSE(pRoofGround->GetWandhoehe()->m_UntereHoehe.m_Changed);
    ASSERT_TRUE(RunDialog<CDlgDachgrund>(ID_ROOF_GROUND_HEIGHT, "ui-storey-command-roof-height.png",
                                         [](CDlgDachgrund& dialog)
                                         { Type(dialog, IDC_ETAGE_UNTEN, "6.25"); }));
    EXPECT_DOUBLE_EQ(pRoofGround->GetWandhoehe()->GetUntereHoehe(), 6.25);
}
} // namespace storey_commands_test
