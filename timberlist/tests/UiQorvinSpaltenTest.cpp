// The columns, sorting and sums in the running timber-list program: the column records kept in the
// program's profile from one run to the next, the units chosen in "Column Settings", layout files
// loaded whole or refused with the program's message, the criteria of "Sort Macro" kept in the
// profile, the sums dialog's lines, and a picture of each dialog in each language.
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/columns/DlgLayout.h"
#include "timberlist/columns/SpaltenLayout.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/frame/QvMainFrame.h"
#include "timberlist/sorting/DlgExtSort.h"
#include "timberlist/sums/DlgSumme.h"
#include "timberlist/tests/UiQorvin.h"
#include "timberlist/view/QvView.h"

#include <gtest/gtest.h>

namespace ui_qorvin_spalten_test
{
// A test may call Starte more than once on the same scratch home; View() then finds the new run's
// view, while the profile file carries over what the run before left.
class UiQorvinSpalten : public UiQorvin
{
protected:
    // Both pointers are followed unchecked, so a test must have seen Starte succeed and must not
    // have called Beende yet.
    CQvView& View() { return *m_App.GetMainFrame()->GetQvView(); }
    std::string Profil() const { return m_Home.Get("Tamrol/INITS/QORVIN.INI"); }
};

// Two runs share one profile: the first changes units and a title, the second must show them with
// no dialog opened.
TEST_F(UiQorvinSpalten, TheColumnSettingsGiveEachGroupItsUnitAndDecimalsAndTheProfileKeepsThem)
{
    ASSERT_TRUE(Starte(m_strListe));
    {
        CDlgLayout dialog(View().GetSpalten(), &View());
        ASSERT_TRUE(dialog.Create(CDlgLayout::IDD, &View()));
        EXPECT_TRUE(dialog.IsChecked(IDC_QV_WIDTH_M)) << "the width's metres";
        EXPECT_TRUE(dialog.IsChecked(IDC_QV_AREA_DEC3));
        ClickRadioButton(dialog, IDC_QV_WIDTH_CM);
        ClickRadioButton(dialog, IDC_QV_WIDTH_DEC1);
        ClickRadioButton(dialog, IDC_QV_AREA_MM);
        ClickButton(dialog, IDOK);
    }
    // The dialog is driven here without the menu command, so the refresh is sent by hand before
    // the row's text is read.
    View().OnUpdate(nullptr, CQvView::kNeuBerechnen, nullptr);
    const CQvSpalten& spalten = View().GetSpalten();
    // In a column record the fifth number is the decimals and the sixth the unit: 1,2 is one
    // decimal in centimetres, while the untouched length keeps 3,1, three decimals in metres.
    EXPECT_EQ(spalten[5].ToText(), CString("5,70,1,0,1,2,1,Height")) << "the height goes with the width";
    EXPECT_EQ(spalten[15].m_nEinheit, CSpalte::kMillimeter);
    EXPECT_EQ(spalten[6].ToText(), CString("6,70,1,0,3,1,1,Length")) << "the lengths kept theirs";
    // Row 0 is the header and row 1 the comment, so the timber row is 2. Its 0.08 m and 0.16 m
    // read 8,0 and 16,0; the 38 characters end inside the length 2,500.
    EXPECT_EQ(Zeile(View(), 2).Left(38), CString("1 | Sparren | 7 | 4 | 8,0 | 16,0 | 2,5"));
    View().GetSpalten()[4].SetTitle("Breite");
    Beende();
    EXPECT_NE(Profil().find("[Columns]\r\nColumn0=0,25,1,1,-1,0,0,Nr.\r\n"), std::string::npos) << Profil();
    EXPECT_NE(Profil().find("Column4=4,70,1,0,1,2,1,Breite\r\n"), std::string::npos) << Profil();
    // Fonts have keys of their own beside the columns; 24 is the last column type, CSpalte::kTypen
    // - 1.
    EXPECT_NE(Profil().find("ColFont24=-13,0,0,0,400,0,0,0,0,3,2,1,34,100,0,Arial\r\n"), std::string::npos);

    ASSERT_TRUE(Starte(m_strListe));
    EXPECT_EQ(View().GetSpalten()[4].ToText(), CString("4,70,1,0,1,2,1,Breite"));
    EXPECT_EQ(Zeile(View(), 0).Left(33), CString("Nr. | Description  | Mach.Nr.  | "));
    // The header joins the stored title and the stored unit, so this one text shows that both came
    // back.
    EXPECT_NE(Zeile(View(), 0).Find("| Breite [cm] |"), -1);
    Beende();
}

TEST_F(UiQorvinSpalten, ALayoutLoadsWholeOrIsRefusedWithTheProgramsMessageAndChangesNothing)
{
    ASSERT_TRUE(Starte(m_strListe));
    // A copy, so that changing the volume's record leaves the view as it is until the layout is
    // loaded.
    CQvSpalten gespeichert = View().GetSpalten();
    gespeichert[8].FromText("8,70,1,0,0,2,3,Volumen");
    const CString strPfad = m_Home / "listen/volumen.lay";
    ASSERT_TRUE(SchreibeLayout(strPfad, gespeichert));

    const std::string bytes = m_Home.Get("listen/volumen.lay");
    // The same layout less its last byte: a file cut short by a single byte must already be
    // refused.
    View().LadeLayout(m_Home.Put("listen/kurz.lay", bytes.substr(0, bytes.size() - 1)));
    EXPECT_EQ(m_Boxen.Texts(), std::vector<std::string>{"Error in layout table file"});
    EXPECT_EQ(m_Boxen.Captions(), std::vector<std::string>{"File error"});
    EXPECT_EQ(View().GetSpalten()[8].ToText(), CString("8,70,1,0,3,1,3,Vol"));

    EXPECT_TRUE(View().LadeLayout(strPfad));
    EXPECT_EQ(View().GetSpalten()[8].ToText(), CString("8,70,1,0,0,2,3,Volumen"));
    // 0.08 x 0.16 x 2.5 m times 4 pieces is 0.128 cubic metres, which is 128000 cubic centimetres
    // with no decimals.
    EXPECT_NE(Zeile(View(), 2).Find("| 128000 |"), -1) << Zeile(View(), 2);
    // Still the one message of the refused file; the good one added none.
    EXPECT_EQ(m_Boxen.Texts().size(), 1u);
    Beende();
    EXPECT_NE(Profil().find("lastFile=" + std::string(strPfad) + "\r\n"), std::string::npos) << Profil();
}

TEST_F(UiQorvinSpalten, SortMacroWritesItsCriteriaAndShowsThemAgainAndNoneDisablesItsDirection)
{
    ASSERT_TRUE(Starte(m_strListe));
    {
        CDlgExtSort dialog(&View());
        ASSERT_TRUE(dialog.Create(CDlgExtSort::IDD, &View()));
        EXPECT_FALSE(IsItemEnabled(dialog, IDC_QV_ASCENDING1)) << "\"None\" by default";
        // The row number is the column type, except row 0, "None", which is stored as -1.
        ChooseComboRow(dialog, IDC_QV_CRITERION1, 5); // Height
        EXPECT_TRUE(IsItemEnabled(dialog, IDC_QV_ASCENDING1));
        ChooseComboRow(dialog, IDC_QV_CRITERION2, 6); // Length
        ClickRadioButton(dialog, IDC_QV_DESCENDING2);
        ClickButton(dialog, IDOK);
    }
    // Three pairs of column type and direction, 1 ascending and 0 descending. The untouched third
    // criterion stays -1,1.
    EXPECT_NE(Profil().find("ExtSort=5,1,6,0,-1,1\r\n"), std::string::npos) << Profil();
    {
        CDlgExtSort dialog(&View());
        ASSERT_TRUE(dialog.Create(CDlgExtSort::IDD, &View()));
        EXPECT_EQ(DialogItemText(dialog, IDC_QV_CRITERION1), CString("Height"));
        EXPECT_EQ(DialogItemText(dialog, IDC_QV_CRITERION2), CString("Length"));
        EXPECT_TRUE(dialog.IsChecked(IDC_QV_DESCENDING2));
        EXPECT_FALSE(IsItemEnabled(dialog, IDC_QV_ASCENDING3));
        ChooseComboRow(dialog, IDC_QV_CRITERION1, 0);
        EXPECT_FALSE(IsItemEnabled(dialog, IDC_QV_DESCENDING1));
        ChooseComboRow(dialog, IDC_QV_CRITERION3, 21);
        ClickButton(dialog, IDOK);
    }
    // Taking away the first criterion does not move the others up: the second pair stays 6,0 and
    // the first keeps its direction 1.
    EXPECT_NE(Profil().find("ExtSort=-1,1,6,0,21,1\r\n"), std::string::npos) << "the timber type";
    Beende();
}

TEST_F(UiQorvinSpalten, TheSumsDialogListsTheLinesAndSelectsTheFirst)
{
    ASSERT_TRUE(Starte(m_strListe));
    CDlgSumme dialog(SummenZeilen(View().BerechneSummen()), &View());
    ASSERT_TRUE(dialog.Create(CDlgSumme::IDD, &View()));
    const auto& liste = *static_cast<CListBox*>(dialog.GetDlgItem(IDC_QV_SUM_LINES));
    const std::vector<CString> zeilen = RowTexts(liste);
    ASSERT_EQ(zeilen.size(), 3u) << "the group of the one row, an empty line, the total";
    // The group runs from number 1 to number 1 and has 4 pieces.
    EXPECT_EQ(zeilen[0].Left(17), CString("   1 -    1    4 "));
    EXPECT_EQ(zeilen[1], CString());
    EXPECT_EQ(liste.GetCurSel(), 0);
    // The dialog object lives until the test returns, but its parent view ends with Beende, so its
    // window goes first.
    dialog.DestroyWindow();
    Beende();
}

TEST_F(UiQorvinSpalten, ThePictures)
{
    ASSERT_TRUE(Starte(m_strListe));
    InJederSprache(
        [&](const CString& strEndung)
        {
            // The dialogs are made inside the callback, so each language gets new ones, and the
            // ending keeps its pictures apart from the others'.
            CDlgLayout layout(View().GetSpalten(), &View());
            EXPECT_TRUE(DialogBild(layout, CDlgLayout::IDD, "ui-column-settings" + strEndung));
            CDlgExtSort sortieren(&View());
            EXPECT_TRUE(DialogBild(sortieren, CDlgExtSort::IDD, "ui-sort-macro" + strEndung));
            CDlgSumme summen(SummenZeilen(View().BerechneSummen()), &View());
            EXPECT_TRUE(DialogBild(summen, CDlgSumme::IDD, "ui-sums" + strEndung));
        });
    Beende();
}
} // namespace ui_qorvin_spalten_test
