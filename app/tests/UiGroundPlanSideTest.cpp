// The house side's dialog in the running program: "Edit current building side..." of the menu
// "Edit > Ground Plan" opens the ground-plan input with the dialog of its current side, a new
// ground plan's first side on an empty roof-ground storey; cancelling that new side deletes it. A
// picture of the dialog in the program: ui-tamrol-buildingside.png.
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/Blaetter.h"
#include "dialogs/generated/DialogUmgebungFenster.h"
#include "dialogs/generated/GenericDialog.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "platform/ui/WindowPicture.h"
#include "values/target/DialogUmgebung.h"

#include <gtest/gtest.h>

namespace ui_ground_plan_side_test
{
class UiGroundPlanSide : public TamrolShownSheetTest
{
protected:
    // The generated dialogs reach the frame and their windows, as the program's tables install them.
    CTamrolDialogFrame m_DialogFrame;
    CDialogUmgebungFenster m_Fenster;
    CScopedInstall<CDialogFrame> m_FrameInstall{&m_DialogFrame};
    CScopedInstall<CDialogUmgebung> m_FensterInstall{&m_Fenster};

    CGeschoss* Dachgrund() const
    {
        CBauvorhaben* pProjekt = GetBauvorhaben();
        return pProjekt ? pProjekt->GetDachgrundGeschoss() : nullptr;
    }
    static int Seiten(const CGeschoss& geschoss)
    {
        int n = 0;
        for (int g = 1; g <= geschoss.GetAnzahlHausGruende(); ++g)
            n += geschoss.GetHausGrund(g)->GetAnzahlHausseiten();
        return n;
    }
};

TEST_F(UiGroundPlanSide, TheMenuOpensTheCurrentSidesDialogAndCancelDeletesANewSide)
{
    CString text;
    ASSERT_GT(
        m_pFrame->GetMenu()->GetMenuString(CBlattGrundeingabe::kBefehlSeiteBearbeiten, text, MF_BYCOMMAND),
        0);
    EXPECT_EQ(text, CString("Edit current building side..."));
    EXPECT_TRUE(IsMenuEntryEnabled(*m_pFrame, CBlattGrundeingabe::kBefehlSeiteBearbeiten));
    CGeschoss* pDachgrund = Dachgrund();
    ASSERT_NE(pDachgrund, nullptr);
    ASSERT_EQ(Seiten(*pDachgrund), 0);

    m_pFrame->SendMessage(WM_COMMAND, CBlattGrundeingabe::kBefehlSeiteBearbeiten);
    AfxPumpMessages();
    EXPECT_NE(dynamic_cast<CBlattGrundeingabe*>(m_pFrame->GetAktivesBlatt()), nullptr);
    EXPECT_EQ(Seiten(*pDachgrund), 1) << "a new ground plan with its first side";
    auto* pDialog = dynamic_cast<CGenericDialog*>(CDialogUmgebung::Get().GetGenericDialog());
    ASSERT_NE(pDialog, nullptr);
    CString titel;
    pDialog->GetWindowText(titel);
    EXPECT_EQ(titel.Left(16), CString("Building Side 1:"));
    AfxPumpMessages();
    EXPECT_TRUE(SaveWindowPicture(pDialog, "ui-tamrol-buildingside.png"));

    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    AfxPumpMessages();
    EXPECT_EQ(Seiten(*pDachgrund), 0) << "the side the dialog made is gone";
}
} // namespace ui_ground_plan_side_test
