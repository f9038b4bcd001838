// The dialog-item conveniences on a dialog made at run time: enabling, showing, check states and
// texts, with missing controls and null windows skipped.
#include "dialogs/general/DialogItems.h"
#include "dialogs/tests/ControlsDialogTest.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/MessageIds.h"

namespace window_helpers_dialog_items_test
{
namespace
{
// These ids tie the template to the tests. IDC_MISSING is left out of the template, so a lookup
// for it finds no control.
constexpr int IDC_LABEL = 1001;
constexpr int IDC_VALUE = 1002;
constexpr int IDC_THREE_STATE = 1003;
constexpr int IDC_TWO_STATE = 1004;
constexpr int IDC_MISSING = 1999;
// Texts of the German library.
constexpr UINT kMissingId = 64999;

// Builds the template in memory, so the tests need no resource file. The three-state button
// accepts BST_INDETERMINATE, which CheckStates relies on, while the check box beside it has two
// states only.
CDialogTemplate ItemsTemplate()
{
    CDialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    t.cx = 120, t.cy = 80;
    t.nPointSize = 8;
    t.strFaceName = "MS Sans Serif";
    t.strCaption = "Items";
    t.items = {DialogItem("Static", "Label", IDC_LABEL, SS_LEFT, 7, 7, 100, 12),
               DialogItem("Edit", "", IDC_VALUE, ES_LEFT, 7, 22, 100, 12),
               DialogItem("Button", "Three", IDC_THREE_STATE, BS_AUTO3STATE, 7, 37, 100, 12),
               DialogItem("Button", "Two", IDC_TWO_STATE, BS_AUTOCHECKBOX, 7, 52, 100, 12)};
    return t;
}

// Supplies the template to the base fixture, whose m_Dialog the tests then work on. ItemText reads
// a control back independently of the helpers under test.
class WindowHelpersTest : public UiTemplateDialogTest
{
protected:
    CDialogTemplate Template() const override { return ItemsTemplate(); }
    CString ItemText(int nId) const { return DialogItemText(m_Dialog, nId); }
};
} // namespace

TEST_F(WindowHelpersTest, EnableAndShowControls)
{
    CWnd* pValue = m_Dialog.GetDlgItem(IDC_VALUE);
    // The result tells the state before the call, not whether the call succeeded: nonzero means
    // that the control was disabled until now. Disabling an enabled control therefore gives FALSE,
    // and enabling it again gives TRUE.
    EXPECT_FALSE(EnableDlgItem(&m_Dialog, IDC_VALUE, FALSE)); // was enabled
    EXPECT_FALSE(pValue->IsWindowEnabled());
    EXPECT_TRUE(EnableDlgItem(&m_Dialog, IDC_VALUE, TRUE)); // was disabled
    EXPECT_TRUE(pValue->IsWindowEnabled());

    ShowDlgItem(&m_Dialog, IDC_LABEL, FALSE);
    EXPECT_FALSE(m_Dialog.GetDlgItem(IDC_LABEL)->IsWindowVisible());
    // The flag counts as shown for values other than 1 too; here 7 brings the label back.
    ShowDlgItem(&m_Dialog, IDC_LABEL, 7);
    EXPECT_TRUE(m_Dialog.GetDlgItem(IDC_LABEL)->IsWindowVisible());

    // A missing control and a null dialog both answer FALSE, the same result as for a control that
    // was enabled.
    EXPECT_FALSE(EnableDlgItem(&m_Dialog, IDC_MISSING, FALSE));
    EXPECT_FALSE(EnableDlgItem(nullptr, IDC_VALUE, FALSE));
    ShowDlgItem(&m_Dialog, IDC_MISSING, FALSE);
    ShowDlgItem(nullptr, IDC_LABEL, FALSE);
    // The label was visible before the null-dialog call asked to hide it, so finding it visible
    // shows that the call did nothing.
    EXPECT_TRUE(m_Dialog.GetDlgItem(IDC_LABEL)->IsWindowVisible());
}

TEST_F(WindowHelpersTest, CheckStates)
{
    // Each row is set and then read back in two ways. The indeterminate state is returned as such
    // by GetDlgCheck but does not count as checked. For the missing control a set of BST_CHECKED
    // is dropped and reads back as BST_UNCHECKED.
    const struct
    {
        int id;
        UINT set;
        UINT state;
        bool checked;
    } cases[] = {
        {IDC_THREE_STATE, BST_CHECKED, BST_CHECKED, true},
        {IDC_THREE_STATE, BST_INDETERMINATE, BST_INDETERMINATE, false},
        {IDC_THREE_STATE, BST_UNCHECKED, BST_UNCHECKED, false},
        {IDC_TWO_STATE, BST_CHECKED, BST_CHECKED, true},
        {IDC_TWO_STATE, BST_UNCHECKED, BST_UNCHECKED, false},
        {IDC_MISSING, BST_CHECKED, BST_UNCHECKED, false},
    };
    for (const auto& c : cases)
    {
        SetDlgCheck(&m_Dialog, c.id, c.set);
        EXPECT_EQ(GetDlgCheck(&m_Dialog, c.id), c.state) << c.id << " set to " << c.set;
        // Comparing with FALSE first turns the BOOL into a bool, so a nonzero result other than 1
        // still matches.
        EXPECT_EQ(IsDlgChecked(&m_Dialog, c.id) != FALSE, c.checked) << c.id << " set to " << c.set;
    }

    // Any non-zero flag checks.
    SetDlgCheckBool(&m_Dialog, IDC_TWO_STATE, 5);
    EXPECT_EQ(GetDlgCheck(&m_Dialog, IDC_TWO_STATE), static_cast<UINT>(BST_CHECKED));
    SetDlgCheckBool(&m_Dialog, IDC_TWO_STATE, FALSE);
    EXPECT_EQ(GetDlgCheck(&m_Dialog, IDC_TWO_STATE), static_cast<UINT>(BST_UNCHECKED));

    // Setting through a null dialog is ignored, and reading through one reports zero, the same
    // value as unchecked.
    SetDlgCheck(nullptr, IDC_TWO_STATE, BST_CHECKED);
    SetDlgCheckBool(nullptr, IDC_TWO_STATE, TRUE);
    EXPECT_EQ(GetDlgCheck(nullptr, IDC_TWO_STATE), 0u);
    EXPECT_FALSE(IsDlgChecked(nullptr, IDC_TWO_STATE));
}

TEST_F(WindowHelpersTest, NumbersAndTexts)
{
    CWnd* pValue = m_Dialog.GetDlgItem(IDC_VALUE);
    // Three decimals are shown, rounded rather than cut: 1234.5678 becomes 1234.568. A small
    // negative number keeps its sign, so -0.0004 shows as -0.000.
    const struct
    {
        double x;
        LPCTSTR shown;
    } numbers[] = {{2.5, "2.500"}, {1234.5678, "1234.568"}, {-0.0004, "-0.000"}, {0.0, "0.000"}};
    for (const auto& n : numbers)
    {
        SetWindowTextDouble(pValue, n.x);
        EXPECT_STREQ(ItemText(IDC_VALUE), n.shown) << n.x;
    }

    // Windows-1252 texts arrive unchanged.
    SetWindowTextStr(pValue, "Gehrung 45° für Öffnung");
    EXPECT_STREQ(ItemText(IDC_VALUE), "Gehrung 45° für Öffnung");
    SetDlgItemTextStr(&m_Dialog, IDC_LABEL, "Sparren");
    EXPECT_STREQ(ItemText(IDC_LABEL), "Sparren");

    // None of these four calls has a window to write to. The label still reading Sparren shows
    // that the text was not sent elsewhere.
    SetWindowTextDouble(nullptr, 1.0);
    SetWindowTextStr(nullptr, "x");
    SetDlgItemTextStr(&m_Dialog, IDC_MISSING, "x");
    SetDlgItemTextStr(nullptr, IDC_LABEL, "x");
    EXPECT_STREQ(ItemText(IDC_LABEL), "Sparren");
}

TEST_F(WindowHelpersTest, TextsOfTheLanguageLibrary)
{
    // The library has to be loaded before the lookups by id; the assertion stops the test here,
    // because the texts below would otherwise fail without telling the reason.
    ScopedLanguageLibrary german("Sprache.DLL");
    ASSERT_TRUE(german.IsLoaded());

    SetDlgItemTextId(&m_Dialog, IDC_LABEL, IDS_ERROR);
    EXPECT_STREQ(ItemText(IDC_LABEL), "Fehler!");
    // A gap in the library shows on the dialog.
    SetWindowTextId(m_Dialog.GetDlgItem(IDC_VALUE), kMissingId);
    // An id without a text puts this marker on the control instead of leaving it blank or keeping
    // its old text.
    EXPECT_STREQ(ItemText(IDC_VALUE), "Error LoadLanguageString");
    // The dialog is a window like its controls, so the same helper sets its caption.
    SetWindowTextId(&m_Dialog, IDS_ERROR);
    CString caption;
    m_Dialog.GetWindowText(caption);
    EXPECT_STREQ(caption, "Fehler!");

    SetWindowTextId(nullptr, IDS_ERROR);
    SetDlgItemTextId(&m_Dialog, IDC_MISSING, IDS_ERROR);
    // The null dialog is combined with a missing id, so neither a text nor the marker may reach
    // the label.
    SetDlgItemTextId(nullptr, IDC_LABEL, kMissingId);
    EXPECT_STREQ(ItemText(IDC_LABEL), "Fehler!");
}
} // namespace window_helpers_dialog_items_test
