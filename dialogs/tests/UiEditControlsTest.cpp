// The edit controls on a dialog made at run time: what they show, when they commit what was typed,
// when they tell their callback, how they report bad input, and their unit labels. Typing is the
// window text set and the focus moving on a WM_KILLFOCUS naming the next window.
#include "dialogs/controls/AngleEdit.h"
#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/IntEdit.h"
#include "dialogs/controls/SCheck.h"
#include "dialogs/controls/SListBox.h"
#include "dialogs/controls/ZahlEdit.h"
#include "dialogs/tests/ControlsDialogTest.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/numbers/Units.h"

#include <cmath>

namespace ui_edit_controls_test
{
namespace
{
constexpr int IDC_LENGTH = 1001;
constexpr int IDC_ANGLE = 1002;
constexpr int IDC_COUNT = 1003;
constexpr int IDC_TEXT = 1004;
constexpr int IDC_NUMBER = 1005;
constexpr double kPi = 3.141592653589793;

class UiEditControls : public UiControlsDialogTest
{
protected:
    CDialogTemplate Template() const override
    {
        return DialogOf("Edits", 200, 110,

                        {DialogItem("Edit", "", IDC_LENGTH, ES_RIGHT, 7, 7, 80, 12),
                         DialogItem("Edit", "", IDC_ANGLE, ES_LEFT, 7, 22, 80, 12),
                         DialogItem("Edit", "", IDC_COUNT, ES_RIGHT, 7, 37, 80, 12),
                         DialogItem("Edit", "", IDC_TEXT, ES_LEFT, 7, 52, 80, 12),
                         DialogItem("Edit", "", IDC_NUMBER, ES_RIGHT, 7, 67, 80, 12),
                         DialogItem("Button", "OK", IDC_NEXT, BS_PUSHBUTTON, 120, 7, 50, 14)});
    }

    // The user types the text into the field and tabs to the next control of the dialog.
    void TypeAndTab(CEdit& edit, LPCTSTR lpszText)
    {
        edit.SetWindowText(lpszText);
        Tab(edit);
    }
};
} // namespace

TEST_F(UiEditControls, LengthInCentimetres)
{
    CFormatSettings centimetres(kFormatCentimetres);
    CDblEdit length;
    ASSERT_TRUE(length.AttachToDlgItem(IDC_LENGTH, &m_Dialog, Double(2.5), &m_Callback));
    EXPECT_STREQ(WindowText(length), "250,0000");
    ASSERT_NE(length.GetUnitLabel(), nullptr);
    EXPECT_STREQ(WindowText(*length.GetUnitLabel()), "cm");
    EXPECT_EQ(length.GetUnitLabel()->GetDlgCtrlID(), IDC_LENGTH + 9999);

    TypeAndTab(length, "300");
    Double value;
    EXPECT_FALSE(length.GetWert(&value)); // read already: no change since
    EXPECT_DOUBLE_EQ(value.m_Value, 3.0);
    EXPECT_EQ(value.m_Status, CBasisWert::kEntered);
    EXPECT_TRUE(value.m_Changed);
    EXPECT_EQ(m_Callback.Calls("OnChange"), 1);
    EXPECT_STREQ(WindowText(length), "300,0000");

    // Leaving the field without changing it tells nobody.
    Tab(length);
    EXPECT_EQ(m_Callback.Calls("OnChange"), 1);

    // Switching to another program does not read the field.
    length.SetWindowText("400");
    length.SendMessage(WM_KILLFOCUS, 0);
    EXPECT_EQ(m_Callback.Calls("OnChange"), 1);
    EXPECT_TRUE(length.GetWert(&value));
    EXPECT_DOUBLE_EQ(value.m_Value, 4.0);
    // A dialog's OK read that without the focus moving, and refused it: the text shown before,
    // typed back in, is read, and leaving the field tells of the change.
    length.SetWindowText("300,0000");
    EXPECT_TRUE(length.GetWert(&value));
    EXPECT_DOUBLE_EQ(value.m_Value, 3.0);
    length.SetWindowText("400");
    length.GetWert(&value);
    Tab(length);
    EXPECT_EQ(m_Callback.Calls("OnChange"), 2);
    EXPECT_DOUBLE_EQ(value.m_Value, 4.0);

    // Attaching again keeps the label as it is.
    CFormatSettings millimetres(kFormatMillimetres);
    length.AttachToDlgItem(IDC_LENGTH, &m_Dialog, Double(1.0), &m_Callback);
    EXPECT_STREQ(WindowText(length), "1000,000");
    EXPECT_STREQ(WindowText(*length.GetUnitLabel()), "cm");
}

TEST_F(UiEditControls, LengthExpressionsAndEmptiedZero)
{
    CFormatSettings metres(kFormatMetres, 3);
    CDblEdit length;
    length.AttachToDlgItem(IDC_LENGTH, &m_Dialog, Double(0.0), &m_Callback);
    EXPECT_STREQ(WindowText(length), "0,000");
    EXPECT_STREQ(WindowText(*length.GetUnitLabel()), "m ");

    TypeAndTab(length, "1+1");
    Double value;
    length.GetWert(&value);
    EXPECT_DOUBLE_EQ(value.m_Value, 2.0);

    length.SetWert(Double(0.0), TRUE);
    TypeAndTab(length, "");
    EXPECT_TRUE(length.IsUnset());
    EXPECT_STREQ(WindowText(length), "");
    EXPECT_EQ(m_Callback.Calls("OnChange"), 2); // emptying a zero is a change

    // Typing 0 into the emptied field is a change again.
    TypeAndTab(length, "0");
    EXPECT_FALSE(length.IsUnset());
    EXPECT_EQ(m_Callback.Calls("OnChange"), 3);
}

TEST_F(UiEditControls, AreasAreReadInTheirOwnUnit)
{
    CFormatSettings centimetres(kFormatCentimetres);
    CDblEdit area;
    Double square(2.5);
    square.m_Unit = kUnitArea;
    area.AttachToDlgItem(IDC_LENGTH, &m_Dialog, square, nullptr);
    EXPECT_STREQ(WindowText(*area.GetUnitLabel()), "cm²");
    EXPECT_STREQ(WindowText(area), "25000,00");
    TypeAndTab(area, "5000");
    Double value;
    area.GetWert(&value);
    EXPECT_DOUBLE_EQ(value.m_Value, 0.5);
    EXPECT_EQ(value.m_Unit, kUnitArea);
}

// A text that is no number is told in a box and never stored: the field shows the previous value
// again and keeps the focus. A text field has nothing to tell.
TEST_F(UiEditControls, BadNumbersKeepThePreviousValue)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CFormatSettings centimetres(kFormatCentimetres);
    CShownBoxes boxes;
    EXPECT_EQ(CDblEdit().GetErrorMode(), kErrorBox);
    EXPECT_EQ(CAngleEdit().GetErrorMode(), kErrorBox);
    EXPECT_EQ(CZahlEdit().GetErrorMode(), kErrorBox);
    EXPECT_EQ(CStringEdit().GetErrorMode(), kErrorSilent);
    CDblEdit length;
    length.AttachToDlgItem(IDC_LENGTH, &m_Dialog, Double(2.5), &m_Callback);

    m_Callback.m_Answers["OnInvalidInput"] = 0;
    TypeAndTab(length, "xyz");
    EXPECT_EQ(CWnd::GetFocus(), &length);
    Double value;
    length.GetWert(&value);
    EXPECT_DOUBLE_EQ(value.m_Value, 2.5);
    EXPECT_EQ(value.m_Status, CBasisWert::kSet);
    EXPECT_FALSE(value.m_Changed);
    EXPECT_EQ(m_Callback.Calls("OnChange"), 0);
    EXPECT_STREQ(WindowText(length), "250,0000");
    ASSERT_EQ(boxes.m_Boxes.size(), 1u);
    EXPECT_STREQ(boxes.m_Boxes[0].text, "The entry is not a valid number.");

    CIntEdit count;
    count.BindIntEdit(IDC_COUNT, &m_Dialog, Int(5), &m_Callback);
    EXPECT_STREQ(WindowText(count), " 5");
    TypeAndTab(count, "xyz");
    Int number;
    count.GetWert(&number);
    EXPECT_EQ(number.m_Value, 5);
    EXPECT_EQ(number.m_Status, CBasisWert::kSet);
    TypeAndTab(count, "7");
    count.GetWert(&number);
    EXPECT_EQ(number.m_Value, 7);
    EXPECT_EQ(number.m_Status, CBasisWert::kEntered);

    // In feet a plain number is feet.
    CFormatSettings feet(kFormatFeet);
    length.SetWert(Double(1.0), TRUE);
    TypeAndTab(length, "12");
    length.GetWert(&value);
    EXPECT_NEAR(value.m_Value, 12 * 0.3048, 1e-9);
}

// Edits take an answer of 1 to OnInvalidInput as "handled" and then report nothing themselves.
TEST_F(UiEditControls, InvalidInputAnswers)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CShownBoxes boxes;
    CDblEdit length;
    length.AttachToDlgItem(IDC_LENGTH, &m_Dialog, Double(2.5), &m_Callback);
    length.SetErrorMode(kErrorBox);
    const struct
    {
        int nAnswer;
        std::size_t nBoxes;
    } cases[] = {{1, 0}, {0, 1}, {2, 2}};
    for (const auto& c : cases)
    {
        m_Callback.m_Answers["OnInvalidInput"] = c.nAnswer;
        length.ReportInputError(CSEdit::kInvalidInput);
        EXPECT_EQ(boxes.m_Boxes.size(), c.nBoxes) << c.nAnswer;
    }
    length.ReportInputError(CSEdit::kRefusedChar);
    ASSERT_EQ(boxes.m_Boxes.size(), 3u);
    EXPECT_STREQ(boxes.m_Boxes[2].text, "This character is not allowed here.");
    length.ReportInputError(4711); // not an input error code
    EXPECT_EQ(boxes.m_Boxes.size(), 3u);
}

TEST_F(UiEditControls, AngleInDegrees)
{
    CFormatSettings metres(kFormatMetres);
    CAngleEdit angle;
    ASSERT_TRUE(angle.AttachToDlgItem(IDC_ANGLE, &m_Dialog, Winkel(kPi / 2), &m_Callback));
    EXPECT_STREQ(WindowText(angle), "90,000");
    ASSERT_NE(angle.GetUnitLabel(), nullptr);
    EXPECT_STREQ(WindowText(*angle.GetUnitLabel()), "° ");
    Winkel value;
    EXPECT_FALSE(angle.GetWert(&value));
    EXPECT_DOUBLE_EQ(value.m_Value, kPi / 2);

    TypeAndTab(angle, "45");
    EXPECT_EQ(m_Callback.Calls("OnChange"), 1);
    angle.GetWert(&value);
    EXPECT_DOUBLE_EQ(value.m_Value, kPi / 4);
    EXPECT_EQ(value.m_Status, CBasisWert::kEntered);
    Winkel degrees;
    angle.GetWertDegrees(&degrees);
    EXPECT_DOUBLE_EQ(degrees.m_Value, 45.0);

    // An emptied angle is unset, whichever way it is read.
    angle.SetWindowText("");
    angle.GetWert(&value);
    EXPECT_TRUE(value.IsUnset());
    angle.Restore();
    EXPECT_STREQ(WindowText(angle), "90,000");
}

TEST_F(UiEditControls, TextCommitsOnEveryTab)
{
    CStringEdit text;
    text.SetString("vorher", TRUE); // not bound: nothing changes
    String value;
    EXPECT_FALSE(text.GetString(&value));
    ASSERT_TRUE(text.SubclassDlgItem(IDC_TEXT, &m_Dialog));
    text.SetCallback(&m_Callback);
    text.SetString("Pfette", TRUE);
    EXPECT_STREQ(WindowText(text), "Pfette");

    Tab(text);
    EXPECT_EQ(m_Callback.Calls("OnChange"), 1);
    TypeAndTab(text, "");
    EXPECT_EQ(m_Callback.Calls("OnChange"), 2);
    EXPECT_TRUE(text.GetString(&value));
    EXPECT_STREQ(value.m_Text, "");
    EXPECT_EQ(value.m_Status, CBasisWert::kSet);
    EXPECT_FALSE(text.IsUnset());

    // A refused change keeps the text committed and the focus in the field.
    m_Callback.m_Answers["OnChange"] = 0;
    TypeAndTab(text, "Sparren");
    text.GetString(&value);
    EXPECT_STREQ(value.m_Text, "Sparren");
    EXPECT_STREQ(WindowText(text), "Sparren");

    // A character the callback refuses is swallowed without a report.
    m_Callback.m_Answers["OnChar"] = 0;
    text.SendMessage(WM_CHAR, '5');
    EXPECT_TRUE(text.IsModified());
    EXPECT_EQ(m_Callback.Calls("OnInvalidInput"), 0);

    // Pasting modifies as typing does.
    text.SetModified(FALSE);
    text.SendMessage(WM_PASTE);
    EXPECT_TRUE(text.IsModified());

    text.SetWindowText("neu");
    EXPECT_TRUE(text.ReadString(&value));
    EXPECT_STREQ(value.m_Text, "neu");
    EXPECT_TRUE(value.m_Changed);
    text.Restore();
    EXPECT_STREQ(WindowText(text), "Pfette");
}

TEST_F(UiEditControls, PlainNumbers)
{
    CZahlEdit number;
    ASSERT_TRUE(number.AttachToDlgItem(IDC_NUMBER, &m_Dialog, Zahl(1.5), 0, &m_Callback));
    EXPECT_STREQ(WindowText(number), "1,500");
    TypeAndTab(number, "2*3");
    Zahl value;
    number.GetWert(&value);
    EXPECT_DOUBLE_EQ(value.m_Value, 6.0);
    EXPECT_EQ(value.m_Status, CBasisWert::kEntered);
    number.SetWert(Zahl(0.25), TRUE);
    EXPECT_STREQ(WindowText(number), "0,250");
}

// The plain-number edit's decimals, expressions, empty field and the callback's veto.
TEST_F(UiEditControls, PlainNumbersShowTheirDecimalsAndAskTheCallback)
{
    const struct
    {
        double dValue;
        int nDecimals;
        const char* shown;
    } shown[] = {{2.5, 2, "2,50"}, {2.5, 0, "2,500"}, {12, 4, "12,0000"}};
    for (const auto& c : shown)
    {
        CZahlEdit number;
        ASSERT_TRUE(number.AttachToDlgItem(IDC_NUMBER, &m_Dialog, Zahl(c.dValue), c.nDecimals, &m_Callback));
        EXPECT_STREQ(WindowText(number), c.shown) << c.dValue << " with " << c.nDecimals;
        number.UnsubclassWindow();
    }

    CZahlEdit fresh;
    ASSERT_TRUE(fresh.SubclassDlgItem(IDC_NUMBER, &m_Dialog));
    fresh.SetWert(Zahl(0.0), TRUE);
    EXPECT_STREQ(WindowText(fresh), "0,0000") << "a computed 0 is shown";
    fresh.UnsubclassWindow();

    CZahlEdit number;
    ASSERT_TRUE(number.AttachToDlgItem(IDC_NUMBER, &m_Dialog, Zahl(1.0), 4, &m_Callback));
    TypeAndTab(number, "3*4");
    EXPECT_EQ(m_Callback.Calls("OnChange"), 1);
    EXPECT_STREQ(WindowText(number), "12,0000");
    Zahl value;
    number.GetWert(&value);
    EXPECT_DOUBLE_EQ(value.m_Value, 12.0);

    m_Callback.m_Answers["OnChange"] = 0;
    number.SetFocus();
    TypeAndTab(number, "5");
    EXPECT_EQ(m_Callback.Calls("OnChange"), 2);
    EXPECT_EQ(CWnd::GetFocus(), &number) << "a refused change keeps the focus in the field";
}

TEST_F(UiEditControls, PageKeysMoveToTheNextPageFromEditsListsAndButtons)
{
    constexpr int IDC_LIST = 1010;
    constexpr int IDC_CHECK = 1011;
    CDialog paged;
    ASSERT_TRUE(paged.CreateIndirect(
        DialogOf("Paged", 160, 60,
                 {DialogItem("Edit", "", IDC_TEXT, ES_LEFT, 7, 7, 60, 12),
                  DialogItem("ComboBox", "", IDC_LIST, CBS_DROPDOWNLIST | WS_VSCROLL, 7, 22, 60, 40),
                  DialogItem("Button", "Rafters", IDC_CHECK, BS_OWNERDRAW, 7, 40, 60, 10),
                  DialogItem("Button", ">", 5008, BS_PUSHBUTTON, 70, 7, 20, 14)})));
    CStringEdit text;
    text.SubclassDlgItem(IDC_TEXT, &paged);
    text.SetCallback(&m_Callback);
    CSListBox list;
    list.SubclassDlgItem(IDC_LIST, &paged);
    list.SetCallback(&m_Callback);
    CSCheck check;
    check.SubclassDlgItem(IDC_CHECK, &paged);
    check.SetCallback(&m_Callback);
    for (CWnd* pControl : {static_cast<CWnd*>(&text), static_cast<CWnd*>(&list), static_cast<CWnd*>(&check)})
    {
        SCOPED_TRACE(pControl->GetDlgCtrlID());
        const int nVorher = m_Callback.Calls("OnKeyDown");
        paged.GetDlgItem(5008)->EnableWindow(TRUE);
        pControl->SendMessage(WM_KEYDOWN, 0x22);
        EXPECT_EQ(m_Callback.Calls("OnKeyDown"), nVorher) << "consumed by the page shortcut";
        EXPECT_EQ(CWnd::GetFocus(), paged.GetDlgItem(5008));
        pControl->SendMessage(WM_KEYDOWN, 'A');
        EXPECT_EQ(m_Callback.Calls("OnKeyDown"), nVorher + 1);
        paged.GetDlgItem(5008)->EnableWindow(FALSE);
        pControl->SendMessage(WM_KEYDOWN, 0x21);
        EXPECT_EQ(m_Callback.Calls("OnKeyDown"), nVorher + 2);
    }
    EXPECT_EQ(check.IsChanged(), 1) << "a key marks a button changed";
    check.UnsubclassWindow();
    paged.DestroyWindow();
}
} // namespace ui_edit_controls_test
