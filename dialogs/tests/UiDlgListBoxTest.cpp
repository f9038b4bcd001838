// The list dialog: a sorting list keeps each entry's data with its text, a forced multiple choice
// shows the second list and gives every chosen row in the list's order, an empty list chooses
// nothing, a double click acts as OK (pictures ui-list-<D|E|I>.png).
#include "dialogs/handmade/DlgListBox.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace
{
// Provides the English texts and the three timbers that most of the tests fill their dialog with.
class UiDlgListBox : public UiTest
{
protected:
    // The dialog has a list for single and one for multiple choice, and both exist whichever is
    // shown; the id picks the one meant.
    static CListBox& List(CWnd& dialog, int nId) { return *static_cast<CListBox*>(dialog.GetDlgItem(nId)); }
    // Balken (data 1), Latte (2), Sparren (3), added out of order.
    static void AddTimbers(CDlgListBox& dialog, BOOL bPreselectLatte)
    {
        // The data count down as the entries go in, so that after sorting each row holds its own
        // number plus one.
        dialog.AddEntry("Sparren", FALSE, 3);
        dialog.AddEntry("Latte", bPreselectLatte, 2);
        dialog.AddEntry("Balken", FALSE, 1);
    }

    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
};
} // namespace

TEST_F(UiDlgListBox, SortedSingleListKeepsDataWithItsTextAndOpensOnThePreselectedEntry)
{
    CDlgListBox dialog(CDlgListBox::IDD, nullptr, "Members", "Choose a member");
    AddTimbers(dialog, TRUE);
    ASSERT_TRUE(dialog.Create(CDlgListBox::IDD));
    EXPECT_EQ(WindowText(dialog), CString("Members")) << "the template's caption replaced";
    EXPECT_EQ(WindowText(*dialog.GetDlgItem(CDlgListBox::kPrompt)), CString("Choose a member"));
    CListBox& list = List(dialog, CDlgListBox::kSingleList);
    EXPECT_TRUE(list.IsWindowVisible());
    EXPECT_FALSE(dialog.GetDlgItem(CDlgListBox::kMultipleList)->IsWindowVisible());
    // Sorted, the rows are Balken, Latte and Sparren with 1, 2 and 3. Had the data stayed in the
    // order of adding, row 0 would hold 3.
    for (int nRow = 0; nRow < 3; ++nRow)
    {
        CString text;
        list.GetText(nRow, text);
        EXPECT_EQ(list.GetItemData(nRow), static_cast<DWORD_PTR>(nRow + 1)) << text;
    }
    EXPECT_EQ(list.GetCurSel(), 1) << "Latte, preselected";

    // The row is selected first, because the message sent next only reports a double click and
    // moves no selection.
    list.SetCurSel(2);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CDlgListBox::kSingleList, LBN_DBLCLK),
                       reinterpret_cast<LPARAM>(list.m_hWnd));
    EXPECT_EQ(dialog.GetChosenRow(), 2) << "a double click acts as OK";
    EXPECT_EQ(dialog.GetChosenText(), CString("Sparren"));
    // OK may already have destroyed the window, so it is destroyed here only if a handle is left.
    if (dialog.m_hWnd)
        dialog.DestroyWindow();
}

TEST_F(UiDlgListBox, ForcedMultipleChoiceGivesEveryChosenRowInTheListsOrder)
{
    CDlgListBox dialog(CDlgListBox::IDD, nullptr, "Members", "");
    // Multiple choice is set before Create, and the dialog then opens with the second list visible
    // and the first hidden.
    dialog.SetMultiSelect(TRUE);
    AddTimbers(dialog, TRUE);
    // Added last but sorted between Latte and Sparren, so the rows are Balken 0, Latte 1, Pfette 2
    // and Sparren 3. Its data of 4 at row 2 shows that data and rows are reported separately.
    dialog.AddEntry("Pfette", TRUE, 4);
    ASSERT_TRUE(dialog.Create(CDlgListBox::IDD));
    EXPECT_FALSE(dialog.GetDlgItem(CDlgListBox::kSingleList)->IsWindowVisible());
    CListBox& list = List(dialog, CDlgListBox::kMultipleList);
    EXPECT_TRUE(list.IsWindowVisible());
    EXPECT_EQ(list.GetSelCount(), 2) << "both preselected entries";
    // Adds Balken to the two preselected rows. It is selected last and still comes first in the
    // answer, which follows the rows and not the order of choosing.
    list.SetSel(0, TRUE);
    dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(dialog.GetChosenTexts(), (std::vector<CString>{"Balken", "Latte", "Pfette"}));
    // Texts, rows and data run in parallel: the same index in each of the three belongs to the
    // same entry.
    EXPECT_EQ(dialog.GetChosenRows(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(dialog.GetChosenData(), (std::vector<DWORD>{1, 2, 4}));
    if (dialog.m_hWnd)
        dialog.DestroyWindow();
}

TEST_F(UiDlgListBox, WithoutEntriesNothingIsChosen)
{
    // Both kinds of list must answer alike when empty: row -1, an empty text and no texts, even
    // after OK.
    for (const BOOL bMultiple : {FALSE, TRUE})
    {
        CDlgListBox dialog(CDlgListBox::IDD, nullptr, "Members", "");
        dialog.SetMultiSelect(bMultiple);
        ASSERT_TRUE(dialog.Create(CDlgListBox::IDD));
        dialog.SendMessage(WM_COMMAND, IDOK);
        EXPECT_EQ(dialog.GetChosenRow(), -1);
        EXPECT_TRUE(dialog.GetChosenText().IsEmpty());
        EXPECT_TRUE(dialog.GetChosenTexts().empty());
        if (dialog.m_hWnd)
            dialog.DestroyWindow();
    }
}

TEST_F(UiDlgListBox, PicturesInEveryLanguage)
{
    for (const char* language : {"", "E", "I"})
    {
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        CDlgListBox dialog(CDlgListBox::IDD, nullptr, "Storeys", "Select active floor");
        // Nothing is preselected here, so the pictures show the list as it opens without a choice.
        AddTimbers(dialog, FALSE);
        ASSERT_TRUE(dialog.Create(CDlgListBox::IDD));
        dialog.ShowWindow(SW_SHOW);
        // Lets the shown window handle its waiting messages before its picture is taken.
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowPicture(&dialog, CString("ui-list-") + (*language ? language : "D") + ".png"));
        dialog.DestroyWindow();
    }
}
