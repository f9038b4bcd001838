// The "Setup printer page" dialog: the settings shown, OK writing the margin and the switches in the
// profile's form, a margin that is no number of millimetres refused, Cancel keeping them; a picture in
// each language.
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "timberlist/printing/DlgSeite.h"

#include <gtest/gtest.h>

namespace ui_dlg_seite_test
{
class UiDlgSeite : public UiTest
{
protected:
    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    RecordedMessageBoxes m_Boxen;
};

TEST_F(UiDlgSeite, OkWritesTheMarginAndSwitchesAndARefusedMarginKeepsTheDialog)
{
    if (IsSkipped())
        return;
    CQvSeitenEinstellung seite;
    CDlgSeite dialog(seite, nullptr);
    ASSERT_TRUE(dialog.Create(CDlgSeite::IDD, nullptr));
    EXPECT_EQ(dialog.GetItemText(IDC_QV_TOP_MARGIN), CString("10"));
    EXPECT_TRUE(dialog.IsChecked(IDC_QV_PRINT_SENDER));
    EXPECT_TRUE(dialog.IsChecked(IDC_QV_PRINT_GRID));
    dialog.SetItemText(IDC_QV_TOP_MARGIN, "-5");
    ClickButton(dialog, IDOK);
    EXPECT_EQ(m_Boxen.Texts().size(), 1u);
    EXPECT_EQ(seite.m_nObererRand, 10);
    dialog.SetItemText(IDC_QV_TOP_MARGIN, "15");
    dialog.CheckDlgButton(IDC_QV_PRINT_GRID, BST_UNCHECKED);
    ClickButton(dialog, IDOK);
    EXPECT_EQ(seite.RaenderText(), CString("0,0,0,0,15,1,0,1"));
    EXPECT_EQ(seite.AbsenderText(), CString("1"));
    dialog.DestroyWindow();

    CDlgSeite abgebrochen(seite, nullptr);
    ASSERT_TRUE(abgebrochen.Create(CDlgSeite::IDD, nullptr));
    abgebrochen.SetItemText(IDC_QV_TOP_MARGIN, "30");
    ClickButton(abgebrochen, IDCANCEL);
    EXPECT_EQ(seite.m_nObererRand, 15);
    abgebrochen.DestroyWindow();
}

TEST_F(UiDlgSeite, ThePictures)
{
    if (IsSkipped())
        return;
    InJederSprache(
        [&](const CString& strEndung)
        {
            CQvSeitenEinstellung seite;
            CDlgSeite dialog(seite, nullptr);
            EXPECT_TRUE(DialogBild(dialog, CDlgSeite::IDD, "ui-page-setup" + strEndung));
        });
}
} // namespace ui_dlg_seite_test
