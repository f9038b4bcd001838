// The keyed lists, the self-painted check box and the picture lists of hatches and pens, on a
// dialog made at run time.
#include "dialogs/controls/CbHatch.h"
#include "dialogs/controls/CbPens.h"
#include "dialogs/controls/LbHatch.h"
#include "dialogs/controls/SCheck.h"
#include "dialogs/controls/SListBox.h"
#include "dialogs/controls/SMultiListBox.h"
#include "dialogs/general/DialogFrame.h"
#include "dialogs/tests/ControlsDialogTest.h"
#include "platform/gdi/Bitmap.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

namespace ui_list_controls_test
{
namespace
{
constexpr int IDC_CHOICE = 1020;
constexpr int IDC_LIST = 1021;
constexpr int IDC_CHECK = 1030;
constexpr int IDC_PLAIN_CHECK = 1031;
constexpr int IDC_HATCH = 1040;
// Not in the template: the pen list is created at run time under this id.
constexpr int IDC_PENS = 1041;
// Texts of the English library.
constexpr UINT kRoofText = 20001;
constexpr UINT kWallText = 20002;

// Pens 0 to 9 in colours of their own, named "Pen n"; the hatch lines the test sets.
class CTestFrame : public CDialogFrame
{
public:
    // The frame is in force only between constructor and destructor. Tests declare it before their
    // lists, so it is destroyed after them.
    CTestFrame() { Install(this); }
    ~CTestFrame() override { Install(nullptr); }
    // Pen 3 gives RGB(60, 100, 200) and pen 5 RGB(100, 100, 200); from pen 10 on the colour is
    // black, as for pen 17 in the hatch test.
    DWORD GetPenColor(int nPen) const override { return nPen < 10 ? RGB(20 * nPen, 100, 200) : 0; }
    CString GetPenName(int nPen) const override
    {
        CString name;
        name.Format("Pen %d", nPen);
        return name;
    }
    // Notes which code and pen were asked for and hands out the test's own lines. The answer is
    // m_bSheet, so a test switches between "no work area" and "work area" without a real sheet.
    BOOL GetHatchLines(int nCode, const CFlaeche&, int nPen, std::vector<CPunkt>& points) const override
    {
        m_nCode = nCode;
        m_nPen = nPen;
        points = m_Lines;
        return m_bSheet;
    }

    bool m_bSheet = false;
    std::vector<CPunkt> m_Lines;
    // Mutable because GetHatchLines is const; -1 means that nothing has been asked yet.
    mutable int m_nCode = -1;
    mutable int m_nPen = -1;
};

// The tests tie the control classes to the items of the template below or create further ones on
// the same dialog. Painting is tested by calling DrawItem directly with a memory bitmap, so the
// results do not depend on what the screen shows.
class UiListControls : public UiControlsDialogTest
{
protected:
    CDialogTemplate Template() const override
    {
        // The two check boxes differ in style: BS_OWNERDRAW leaves the painting to the control
        // class, BS_AUTOCHECKBOX leaves it to the system. Neither list has a sort style, so
        // entries stay in the order in which they are added.
        return DialogOf("Lists", 220, 140,
                        {DialogItem("ComboBox", "", IDC_CHOICE, CBS_DROPDOWNLIST | WS_VSCROLL, 7, 7, 90, 60),
                         DialogItem("ListBox", "", IDC_LIST, LBS_MULTIPLESEL | WS_VSCROLL, 7, 25, 90, 40),
                         DialogItem("Button", "Rafters", IDC_CHECK, BS_OWNERDRAW, 7, 70, 90, 10),
                         DialogItem("Button", "Purlins", IDC_PLAIN_CHECK, BS_AUTOCHECKBOX, 7, 82, 90, 10),
                         DialogItem("ComboBox", "", IDC_HATCH,
                                    CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL, 110, 7, 90, 80),
                         DialogItem("Button", "OK", IDC_NEXT, BS_PUSHBUTTON, 110, 110, 50, 14)});
    }

    // Draws an entry of an owner-drawn list into a picture of its own; the pixels row by row.
    template <class TListe>
    static std::vector<COLORREF> DrawEntry(TListe& box, UINT nItem, DWORD_PTR itemData, UINT nState, int cx,
                                           int cy)
    {
        CDC dc;
        CBitmap picture;
        EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
        // A 32-bit bitmap is asked for outright: one made compatible with a fresh memory DC would
        // be monochrome, and the colours could not be read back.
        EXPECT_TRUE(picture.CreateBitmap(cx, cy, 1, 32, nullptr));
        dc.SelectObject(&picture);
        // A marker colour that no entry is expected to paint; a pixel that still has it was not
        // touched by DrawItem.
        dc.FillSolidRect(0, 0, cx, cy, RGB(1, 2, 3));
        DRAWITEMSTRUCT dis{ODT_COMBOBOX,    static_cast<UINT>(box.GetDlgCtrlID()),
                           nItem,           ODA_DRAWENTIRE,
                           nState,          box.m_hWnd,
                           dc.GetSafeHdc(), {0, 0, cx, cy},
                           itemData};
        box.DrawItem(&dis);
        // Pixel (x, y) ends up at index y * cx + x; in a picture 120 wide, (60, 14) is 14 * 120 +
        // 60 = 1740.
        std::vector<COLORREF> pixels;
        for (int y = 0; y < cy; ++y)
            for (int x = 0; x < cx; ++x)
                pixels.push_back(dc.GetPixel(x, y));
        return pixels;
    }
};
} // namespace

TEST_F(UiListControls, DropDownListWithKeys)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CShownBoxes boxes;
    CSListBox choice;
    ASSERT_TRUE(choice.SubclassDlgItem(IDC_CHOICE, &m_Dialog));
    choice.SetCallback(&m_Callback);
    // Set before the first failing call, which is expected to report through a message box; the
    // text is compared in English, hence the library above.
    choice.SetErrorMode(kErrorBox);
    EXPECT_FALSE(choice.SetCurSel(0)); // empty
    ASSERT_EQ(boxes.m_Boxes.size(), 1u);
    EXPECT_STREQ(boxes.m_Boxes[0].text, "The list has no such entry.");

    // The second argument is the key, the result the index. Key 7 is given twice on purpose, at
    // index 0 and 2, for the lookup below.
    EXPECT_EQ(choice.AddString("Kehle", 7), 0);
    EXPECT_EQ(choice.AddString("Grat", 3), 1);
    EXPECT_EQ(choice.AddString("Ortgang", 7), 2);
    EXPECT_EQ(choice.IndexOfKey(7), 2); // the later of two
    EXPECT_EQ(choice.IndexOfKey(9), -1);
    // An unknown key is refused without a message box: the count checked further down is still 1,
    // from the empty list above.
    EXPECT_FALSE(choice.SelectKey(9));
    EXPECT_TRUE(choice.SelectKey(3));
    Int key;
    EXPECT_TRUE(choice.GetWert(&key));
    EXPECT_EQ(key.m_Value, 3);
    EXPECT_EQ(key.m_Status, CBasisWert::kEntered);
    EXPECT_TRUE(key.m_Changed);

    EXPECT_TRUE(choice.SetCurSel(-1)); // clears without a report
    EXPECT_TRUE(choice.IsUnset());
    // Without a selection the call fails, yet it still writes -1 into the caller's value, so an
    // old key does not linger there.
    EXPECT_FALSE(choice.GetWert(&key));
    EXPECT_EQ(key.m_Value, -1);
    EXPECT_EQ(boxes.m_Boxes.size(), 1u);

    // A committed new selection is told once.
    choice.SetCurSel(0);
    // The qualified call goes past CSListBox and sets the selection in the window alone, as a
    // user's choice would; the control reports it when Tab commits.
    choice.CComboBox::SetCurSel(2);
    Tab(choice);
    EXPECT_EQ(m_Callback.Calls("OnChange"), 1);
    // The current value is the index, not the key: entry 2 is "Ortgang" with key 7, and 2 is
    // expected.
    EXPECT_EQ(choice.GetCurrent().m_Value, 2);
    EXPECT_EQ(choice.GetCurrent().m_Status, CBasisWert::kEntered);
    // Nothing has changed since the last commit, so the count stays at 1.
    Tab(choice);
    EXPECT_EQ(m_Callback.Calls("OnChange"), 1);

    // The open list's selection changes are told as they happen.
    m_Dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CHOICE, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(choice.m_hWnd));
    EXPECT_EQ(m_Callback.Calls("OnSelChange"), 1);

    // The result is 1 for success, not the number of entries left as with CComboBox. The keys move
    // up with their entries: 7, 3, 7 becomes 3, 7, so index 0 now has key 3.
    EXPECT_EQ(choice.DeleteString(0), 1);
    EXPECT_EQ(choice.GetKey(0), 3);
    // Two entries are left, so index 5 is out of range and gives -1.
    EXPECT_EQ(choice.DeleteString(5), -1);
    EXPECT_EQ(choice.ResetContent(), 1);
    EXPECT_EQ(choice.GetCount(), 0);
}

TEST_F(UiListControls, EntriesFromStringIdsComeBackOnReload)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CSListBox choice;
    choice.SubclassDlgItem(IDC_CHOICE, &m_Dialog);
    choice.SetCallback(&m_Callback);
    EXPECT_EQ(choice.FillFromIds({kRoofText, kWallText}, TRUE), 1);
    ASSERT_EQ(choice.GetCount(), 2);
    CString text;
    choice.GetLBText(1, text);
    EXPECT_STREQ(text, LoadLanguageString(kWallText));
    // Entries filled from ids get their position as key, so the second one has key 1.
    EXPECT_EQ(choice.GetKey(1), 1);
    choice.ResetContent();
    // ResetContent empties the list but not its memory of the string ids; Reload builds both
    // entries and their keys again from these.
    EXPECT_EQ(choice.Reload(), 1);
    EXPECT_EQ(choice.GetCount(), 2);
    EXPECT_EQ(choice.GetKey(1), 1);
}

// Lists take anything but 1 from OnInvalidInput as "handled"; edits the opposite.
TEST_F(UiListControls, InvalidInputAnswers)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CShownBoxes boxes;
    CSListBox choice;
    choice.SubclassDlgItem(IDC_CHOICE, &m_Dialog);
    choice.SetCallback(&m_Callback);
    choice.SetErrorMode(kErrorBox);
    const struct
    {
        int nAnswer;
        std::size_t nBoxes;
    } cases[] = {{0, 0}, {2, 0}, {1, 1}};
    // The boxes are counted across all rounds, not per round. The one answer that shows a box
    // therefore stands last; placed first, it would raise the counts of the other two.
    for (const auto& c : cases)
    {
        m_Callback.m_Answers["OnInvalidInput"] = c.nAnswer;
        // The list was never filled, so index 0 is invalid in each round and the callback is
        // asked.
        choice.SetCurSel(0);
        EXPECT_EQ(boxes.m_Boxes.size(), c.nBoxes) << c.nAnswer;
    }
}

TEST_F(UiListControls, ListSelectsItsEntriesAsTheyCome)
{
    CSMultiListBox list;
    ASSERT_TRUE(list.SubclassDlgItem(IDC_LIST, &m_Dialog));
    // An item brings its text, a key and whether it starts selected. With -1 as second argument
    // its own key 4 counts; in the next call 12 takes the place of the item's key 5.
    EXPECT_EQ(list.AddItem({"Schicht 1", 4, TRUE}, -1), 0);
    EXPECT_EQ(list.AddItem({"Schicht 2", 5, FALSE}, 12), 1);
    EXPECT_TRUE(list.GetSel(0));
    EXPECT_FALSE(list.GetSel(1));
    EXPECT_EQ(list.GetKey(0), 4);
    EXPECT_EQ(list.GetKey(1), 12);
    EXPECT_EQ(list.Reload(), 1);
}

TEST_F(UiListControls, CheckBoxCommitsOnClickAndFocusLoss)
{
    CSCheck check;
    ASSERT_TRUE(check.AttachToDlgItem(IDC_CHECK, &m_Dialog));
    check.SetCallback(&m_Callback);
    // Setting the state from code is not a change by the user, so IsChanged stays 0.
    check.SetCheck(BST_UNCHECKED);
    EXPECT_EQ(check.IsChanged(), 0);

    // Button down and up at a point inside the control make one full click, handled before the
    // calls return.
    check.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(3, 3));
    check.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    int nState = -1;
    check.GetCheck(&nState);
    EXPECT_EQ(nState, BST_CHECKED);
    EXPECT_EQ(m_Callback.Calls("OnChange"), 1);
    Tab(check);
    // Unlike the drop-down list, the check box reports again on Tab although the click has already
    // reported the same state.
    EXPECT_EQ(m_Callback.Calls("OnChange"), 2);
    EXPECT_EQ(check.IsChanged(), 1);

    // Goes back to the state last set from code, unchecked, and undoes the click.
    EXPECT_TRUE(check.Restore());
    check.GetCheck(&nState);
    EXPECT_EQ(nState, BST_UNCHECKED);
    check.OnButtonClick();
    EXPECT_EQ(m_Callback.Calls("OnButton"), 1);

    // A check box of the system's kind keeps its own state and look.
    CSCheck plain;
    ASSERT_TRUE(plain.AttachToDlgItem(IDC_PLAIN_CHECK, &m_Dialog));
    plain.SetCheck(BST_CHECKED);
    EXPECT_EQ(m_Dialog.IsDlgButtonChecked(IDC_PLAIN_CHECK), static_cast<UINT>(BST_CHECKED));
    EXPECT_TRUE(plain.Unsubclass());
    // The first call has already detached the object, so there is nothing left to release.
    EXPECT_FALSE(plain.Unsubclass());
}

TEST_F(UiListControls, CheckBoxPaintsItsStatePicture)
{
    ScopedLanguageLibrary german("Sprache.DLL");
    EXPECT_STREQ(CheckPictureKey(TRUE, TRUE, TRUE), "CFCE0");
    EXPECT_STREQ(CheckPictureKey(FALSE, FALSE, FALSE), "CNNN0");
    CSCheck check;
    ASSERT_TRUE(check.AttachToDlgItem(IDC_CHECK, &m_Dialog));
    // Paints the check box into a bitmap of 60 x 13 and splits the result: the 13 x 13 square at
    // the left is returned pixel by pixel, and to the right of it only the light grey pixels are
    // counted.
    auto draw = [&](UINT nState)
    {
        CDC dc;
        CBitmap picture;
        EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
        EXPECT_TRUE(picture.CreateBitmap(60, 13, 1, 32, nullptr));
        dc.SelectObject(&picture);
        DRAWITEMSTRUCT dis{ODT_BUTTON,      IDC_CHECK,      0, ODA_DRAWENTIRE, nState, check.m_hWnd,
                           dc.GetSafeHdc(), {0, 0, 60, 13}, 0};
        check.DrawItem(&dis);
        std::vector<COLORREF> square;
        int nTextBackground = 0;
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 60; ++x)
            {
                if (x < 13)
                    square.push_back(dc.GetPixel(x, y));
                else if (dc.GetPixel(x, y) == RGB(192, 192, 192))
                    ++nTextBackground;
            }
        return std::make_pair(square, nTextBackground);
    };
    check.SetCheck(BST_UNCHECKED);
    // Both pictures are drawn with item state 0, so the difference has to come from the state the
    // control itself keeps, not from ODS_CHECKED.
    const auto unchecked = draw(0);
    check.SetCheck(BST_CHECKED);
    const auto checked = draw(0);
    EXPECT_NE(unchecked.first, checked.first);
    EXPECT_EQ(std::count(checked.first.begin(), checked.first.end(), RGB(255, 255, 255)) > 0, true);
    EXPECT_GT(checked.second, 0); // the text's opaque background
    check.EnableWindow(FALSE);
    // Again without ODS_DISABLED: the other look follows from the disabled window alone.
    EXPECT_NE(draw(0).first, checked.first);
}

TEST_F(UiListControls, HatchListOfTwentyFiveCodes)
{
    CTestFrame frame;
    CCbHatch hatch;
    ASSERT_TRUE(hatch.SubclassDlgItem(IDC_HATCH, &m_Dialog));
    hatch.Fill(9);
    EXPECT_EQ(hatch.GetCount(), 25);
    // Index and code are different things: code 9 stands at index 6. The item data is the index,
    // as entry 24 shows.
    EXPECT_EQ(hatch.GetCurSel(), 6);
    EXPECT_EQ(hatch.GetSelCode(), 9);
    EXPECT_EQ(hatch.GetItemData(24), 24u);

    CCbHatch unknown;
    // Made at run time because the template's hatch box already belongs to the first object, and a
    // window can be attached to only one.
    ASSERT_TRUE(unknown.Create(CCbPens::kStyle, CRect(0, 0, 100, 200), &m_Dialog, 1042));
    unknown.Fill(6);
    // Code 6 is not in this list, so nothing is selected and GetSelCode falls back to 0.
    EXPECT_EQ(unknown.GetCurSel(), -1);
    EXPECT_EQ(unknown.GetSelCode(), 0);
    MEASUREITEMSTRUCT measure{ODT_COMBOBOX, 1042, 0, 0, 0, 0};
    unknown.MeasureItem(&measure);
    // The entries drawn in the next test are 30 pixels high to match.
    EXPECT_EQ(measure.itemHeight, 30u);
}

TEST_F(UiListControls, HatchEntriesShowThePatternOnlyOverAWorkArea)
{
    CTestFrame frame;
    CCbHatch hatch;
    hatch.SubclassDlgItem(IDC_HATCH, &m_Dialog);
    hatch.Fill(0);
    // Without a work area: the background alone, white and grey in turn.
    const std::vector<COLORREF> even = DrawEntry(hatch, 0, 0, 0, 120, 30);
    EXPECT_TRUE(std::all_of(even.begin(), even.end(), [](COLORREF c) { return c == RGB(255, 255, 255); }));
    const std::vector<COLORREF> odd = DrawEntry(hatch, 1, 1, 0, 120, 30);
    EXPECT_TRUE(std::all_of(odd.begin(), odd.end(), [](COLORREF c) { return c == RGB(210, 210, 210); }));

    // Over a work area: the preview area is 5 x 1.25 units; its diagonal runs from the bottom left
    // to the top right pixel, and the entry is framed.
    frame.m_bSheet = true;
    // An entry of 120 x 30 pixels over 5 x 1.25 units makes 24 pixels a unit. Units count upwards
    // and pixel rows downwards, so (0, 0) lands at pixel (0, 29) and (5, 1.25) at (119, 0).
    frame.m_Lines = {CPunkt(0.0, 0.0, 0.0), CPunkt(5.0, 1.25, 0.0)};
    const std::vector<COLORREF> pattern = DrawEntry(hatch, 2, 2, 0, 120, 30);
    EXPECT_EQ(frame.m_nCode, 2);
    // The list asks for its lines with pen 17, whatever the entry.
    EXPECT_EQ(frame.m_nPen, 17);
    auto at = [&](int x, int y) { return pattern[static_cast<std::size_t>(y * 120 + x)]; };
    EXPECT_EQ(at(0, 29), RGB(0, 0, 0));
    EXPECT_EQ(at(119, 0), RGB(0, 0, 0));
    EXPECT_EQ(at(60, 14), RGB(0, 0, 0)); // the middle of the diagonal
    // Just below the frame and away from the diagonal, so the background of an even entry shows.
    EXPECT_EQ(at(60, 1), RGB(255, 255, 255));
    EXPECT_EQ(at(60, 0), RGB(0, 0, 0)); // the frame
    // A selected entry draws white on the highlight colour.
    const std::vector<COLORREF> selected = DrawEntry(hatch, 2, 2, ODS_SELECTED, 120, 30);
    // The same two spots as before: (60, 1) is bare background, (60, 14) lies on the diagonal.
    EXPECT_EQ(selected[static_cast<std::size_t>(1 * 120 + 60)], GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(selected[static_cast<std::size_t>(14 * 120 + 60)], RGB(255, 255, 255));
    // A request for no entry shows only the background.
    const std::vector<COLORREF> none = DrawEntry(hatch, static_cast<UINT>(-1), 0, 0, 120, 30);
    // The work area is still set, so white in the middle of the diagonal shows that it is the
    // missing entry that keeps the pattern away.
    EXPECT_EQ(none[static_cast<std::size_t>(14 * 120 + 60)], RGB(255, 255, 255));
}

TEST_F(UiListControls, HatchDragListOfEveryPatternInThePensColour)
{
    CTestFrame frame;
    CLbHatch list;
    ASSERT_TRUE(list.Create(&m_Dialog, 1043, CRect(0, 0, 100, 200), 100));
    // One entry more than the drop-down list. Code 100 selects entry 1, the solid fill drawn
    // below.
    EXPECT_EQ(list.GetCount(), 26);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(list.GetSelCode(), 100);
    EXPECT_EQ(list.GetItemData(25), 25u);
    // A code the list does not offer selects the first entry.
    CLbHatch unknown;
    ASSERT_TRUE(unknown.Create(&m_Dialog, 1044, CRect(0, 0, 100, 200), 6));
    // Here the drag list differs from the drop-down list, which leaves an unknown code unselected.
    EXPECT_EQ(unknown.GetCurSel(), 0);
    EXPECT_EQ(unknown.GetSelCode(), 0);

    // The solid fill is a block of the pen's colour; item data outside the table shows no pattern.
    list.SetStift(3);
    // No work area and no lines are set in this test, so the solid fill does not depend on
    // GetHatchLines.
    const std::vector<COLORREF> voll = DrawEntry(list, 1, 1, 0, 120, 30);
    EXPECT_TRUE(std::all_of(voll.begin(), voll.end(), [](COLORREF c) { return c == RGB(60, 100, 200); }));
    // The item data runs from 0 to 25, so 26 is the first value past the end.
    const std::vector<COLORREF> ohne = DrawEntry(list, 26, 26, 0, 120, 30);
    EXPECT_TRUE(std::all_of(ohne.begin(), ohne.end(), [](COLORREF c) { return c == RGB(255, 255, 255); }));
}

TEST_F(UiListControls, PenListFromTheGivenPens)
{
    CTestFrame frame;
    // The selection is an index into the given pens, not a pen number. With three pens, 3 lies
    // just past the end and -1 before the start, so both fall back to entry 0, while 2 is kept.
    const struct
    {
        int nSelected;
        int nExpected;
    } cases[] = {{3, 0}, {-1, 0}, {2, 2}};
    for (const auto& c : cases)
    {
        CCbPens pens;
        ASSERT_TRUE(
            pens.Create(&m_Dialog, IDC_PENS, {4, 65536 + 5, 9}, CRect(110, 40, 200, 140), c.nSelected));
        EXPECT_EQ(pens.GetStyle(), CCbPens::kStyle);
        EXPECT_EQ(pens.GetCurSel(), c.nExpected) << c.nSelected;
        EXPECT_EQ(pens.GetCount(), 3);
        CString name;
        pens.GetLBText(1, name);
        EXPECT_STREQ(name, "Pen 5"); // the low 16 bits name the pen
        // The window has to go before the next round creates another under the same id.
        pens.DestroyWindow();
    }
    CCbPens pens;
    pens.Create(&m_Dialog, IDC_PENS, {4, 65536 + 5, 9}, CRect(110, 40, 200, 140), 1);
    // GetSelPen gives back the number as it was passed in, with the bits above the low 16.
    EXPECT_EQ(pens.GetSelPen(), 65536 + 5);
    MEASUREITEMSTRUCT measure{ODT_COMBOBOX, IDC_PENS, 0, 0, 0, 0};
    pens.MeasureItem(&measure);
    EXPECT_EQ(measure.itemHeight, 20u);

    // Entry 1 is a bar in pen 5's colour; selected in the open list it gets a raised frame, in the
    // box's own field none.
    const std::vector<COLORREF> bar = DrawEntry(pens, 1, 0, 0, 40, 20);
    // The bar fills the whole entry, without a margin, so each pixel has the pen's colour.
    EXPECT_TRUE(std::all_of(bar.begin(), bar.end(), [](COLORREF c) { return c == RGB(100, 100, 200); }));
    const std::vector<COLORREF> framed = DrawEntry(pens, 1, 0, ODS_SELECTED, 40, 20);
    EXPECT_EQ(framed[0], GetSysColor(COLOR_BTNHIGHLIGHT));
    // Index 10 * 40 + 20 is the middle of the entry, where the selection leaves the bar as it was.
    EXPECT_EQ(framed[static_cast<std::size_t>(10 * 40 + 20)], RGB(100, 100, 200));
    EXPECT_EQ(DrawEntry(pens, 1, 0, ODS_SELECTED | ODS_COMBOBOXEDIT, 40, 20), bar);
    // No entry: nothing is drawn.
    const std::vector<COLORREF> none = DrawEntry(pens, static_cast<UINT>(-1), 0, 0, 40, 20);
    // The marker colour of DrawEntry is still there.
    EXPECT_EQ(none[0], RGB(1, 2, 3));
}
} // namespace ui_list_controls_test
