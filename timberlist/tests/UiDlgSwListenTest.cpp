// The "Saw Mill lists" dialog: a pair selected in one list leaves the other, the rows follow the
// lists' pairs, the name shown in the chooser as it is typed, the saw tooth strength in
// millimetres, and a picture in each language.
#include "core/ScopedInstall.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "timberlist/masterdata/DlgSwListen.h"
#include "timberlist/masterdata/Stammdaten.h"
#include "timberlist/rows/RowHolz.h"

#include <gtest/gtest.h>

namespace ui_dlg_sw_listen_test
{
// Süd starts with the pair KVH / si and Nord with none, so a pair moving from one list to the
// other shows in both. Tests find Süd at index 0 and Nord at index 1 of m_SwListen.
class UiDlgSwListen : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_Daten.LadeStammdaten(m_Ordner / ""));
        CSwListe sued;
        // The literal is split because a hex escape takes in every hex digit that follows it, and
        // the "d" would be read as one.
        sued.m_strName = "S\xFC"
                         "d";
        sued.m_Kombinationen.push_back({"KVH", "si"});
        CSwListe nord;
        nord.m_strName = "Nord";
        // Stored in metres: 0.004 is what the dialog shows as 4.00 mm.
        nord.m_dSaegeblatt = 0.004;
        m_Daten.m_SwListen = {sued, nord};
    }
    // Finds a row by its exact text, so the tests need not know the order of the pairs; -1 if no
    // row has it, which callers must rule out before they use the index.
    static int Eintrag(const CListBox& paare, const char* pszText)
    {
        for (int i = 0; i < paare.GetCount(); ++i)
        {
            CString text;
            paare.GetText(i, text);
            if (text == pszText)
                return i;
        }
        return -1;
    }

    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    RecordedMessageBoxes m_Boxen;
    ScratchFolder m_Ordner;
    // Must stay declared before m_Installiert, which holds its address and, being destroyed first,
    // lets go of it while it still exists.
    CQvStammdaten m_Daten;
    CScopedInstall<CQvDienste> m_Installiert{&m_Daten};
};

TEST_F(UiDlgSwListen, APairSelectedInOneListLeavesTheOtherAndTheRowsFollow)
{
    CDlgSwListen dialog(m_Daten, nullptr);
    ASSERT_TRUE(dialog.Create(CDlgSwListen::IDD, nullptr));
    ChooseComboRow(dialog, IDC_ADR_LIST, 1);
    EXPECT_EQ(dialog.GetItemText(IDC_QV_SW_NAME), CString("Nord"));
    EXPECT_EQ(dialog.GetItemText(IDC_QV_SW_SAW_KERF), CString("4.00"));
    auto& paare = *static_cast<CListBox*>(dialog.GetDlgItem(IDC_QV_SW_PAIRS));
    const int nKvh = Eintrag(paare, "KVH / si");
    ASSERT_GE(nKvh, 0);
    // The box offers the pair although it belongs to Süd; being unselected says only that Nord
    // does not have it.
    EXPECT_EQ(paare.GetSel(nKvh), 0) << "Nord has no pair yet";
    paare.SetSel(nKvh, TRUE);
    // SetSel changes the selection without notifying the parent, so the test sends the
    // notification a user's click would cause.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QV_SW_PAIRS, LBN_SELCHANGE), 0);
    // Typed with a decimal comma and in millimetres; after OK it is expected as 5.5 / 1000 =
    // 0.0055 m.
    dialog.SetItemText(IDC_QV_SW_SAW_KERF, "5,5");
    dialog.SetItemText(IDC_QV_SW_NAME, "Nord 2");
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QV_SW_NAME, EN_CHANGE), 0);
    // Read before OK is clicked: the chooser's row has to follow the typing, not the saving.
    EXPECT_EQ(RowTexts(*static_cast<CComboBox*>(dialog.GetDlgItem(IDC_ADR_LIST)))[1], CString("Nord 2"));
    ClickButton(dialog, IDOK);
    dialog.DestroyWindow();

    ASSERT_EQ(m_Daten.m_SwListen.size(), 2u);
    EXPECT_TRUE(m_Daten.m_SwListen[0].m_Kombinationen.empty()) << "the pair left the other list";
    EXPECT_TRUE(m_Daten.m_SwListen[1].HasKombination("KVH", "si"));
    EXPECT_DOUBLE_EQ(m_Daten.m_SwListen[1].m_dSaegeblatt, 0.0055);
    // The row carries no list name of its own; the lookup goes by its two classes and must give
    // the new name.
    CRowHolz holz;
    holz.m_strSchnittKlasse = "KVH";
    holz.m_strQualitaetsKlasse = "si";
    CString strName;
    EXPECT_TRUE(m_Daten.GetSwListeName(holz, strName));
    EXPECT_EQ(strName, CString("Nord 2")) << "the rows of the pair show the list";

    // Deselected, the pair is in no list.
    CDlgSwListen wieder(m_Daten, nullptr);
    ASSERT_TRUE(wieder.Create(CDlgSwListen::IDD, nullptr));
    ChooseComboRow(wieder, IDC_ADR_LIST, 1);
    auto& paare2 = *static_cast<CListBox*>(wieder.GetDlgItem(IDC_QV_SW_PAIRS));
    // GetSel gives LB_ERR, a negative number, for a bad index, so asking for more than 0 also
    // stops the test when the pair is not found.
    ASSERT_GT(paare2.GetSel(Eintrag(paare2, "KVH / si")), 0);
    paare2.SetSel(Eintrag(paare2, "KVH / si"), FALSE);
    wieder.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QV_SW_PAIRS, LBN_SELCHANGE), 0);
    ClickButton(wieder, IDOK);
    wieder.DestroyWindow();
    // Both lists are checked, since the pair must not fall back to Süd, where it was at first.
    for (const CSwListe& liste : m_Daten.m_SwListen)
        EXPECT_FALSE(liste.HasKombination("KVH", "si"));
}

TEST_F(UiDlgSwListen, ThePictures)
{
    InJederSprache(
        [&](const CString& strEndung)
        {
            // Built inside the callback, so there is a new dialog for each language, and the
            // suffix keeps the pictures' names apart.
            CDlgSwListen dialog(m_Daten, nullptr);
            EXPECT_TRUE(DialogBild(dialog, CDlgSwListen::IDD, "ui-saw-mill-lists" + strEndung));
        });
}
} // namespace ui_dlg_sw_listen_test
