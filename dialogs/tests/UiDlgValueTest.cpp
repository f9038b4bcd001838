// The value entry dialogs: a Winkel bound to the angle edit and handed back in radians with its
// degrees, a Double to the number edit; texts by language id (0 empty); the check box written back
// on OK only; two and three lengths in the order of their entries; the macro dialogs' members read
// after the framework's OK; a picture of each in the three languages (ui-value-<dialog>-<language>.png).
#include "dialogs/graphics/DlgWinkelEingabe.h"
#include "dialogs/handmade/DlgValue.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "geometry/NumberFunctions.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/UnitIds.h"
#include "values/numbers/Units.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui_dlg_value_test
{
// Language strings of the English library: "Distance to lintel", "Distance lintel - door", "°".
constexpr UINT kTitel = 1606;
// Also labels the check box and each field of the dialogs with several values; the tests address
// controls by id, so equal labels do not matter.
constexpr UINT kText = 1595;

class UiDlgValue : public UiTest
{
protected:
    // Id 0 stands for the dialog's own caption, other ids for a control. The result is trimmed so
    // that blanks padding a label or unit do not affect a comparison.
    static CString Text(CWnd& dialog, int nId)
    {
        CString text;
        if (nId == 0)
            dialog.GetWindowText(text);
        else
            dialog.GetDlgItemText(nId, text);
        return text.Trim();
    }
    // Opens the dialog modeless, types the texts into the fields and presses the button.
    static void Bediene(CDialog& dialog, UINT nIDD, std::initializer_list<std::pair<int, const char*>> eingaben,
                        UINT nKnopf, const std::function<void()>& vorher = {})
    {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(dialog.Create(nIDD));
        // Runs once the controls exist but before anything is typed, so it sees the starting
        // values and can still change a check box.
        if (vorher)
            vorher();
        // Setting the text moves no focus, so the dialog has to read the fields when the button is
        // handled.
        for (const auto& [nId, pszText] : eingaben)
            dialog.SetDlgItemText(nId, pszText);
        dialog.SendMessage(WM_COMMAND, nKnopf);
        if (dialog.m_hWnd)
            dialog.DestroyWindow();
    }

    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    // Lengths are shown and typed in metres, so "1,25" is read as 1.25 without conversion.
    CFormatSettings m_Metres{kFormatMetres};
};

TEST_F(UiDlgValue, AnAngleIsEditedAsAnAngle)
{
    Winkel winkel(kPi / 2);
    CDlgValue dialog(nullptr, kTitel, 0, kText, IDS_UNIT_DEGREE, &winkel);
    Bediene(dialog, CDlgValue::IDD, {}, IDCANCEL,
            [&]
            {
                EXPECT_TRUE(dialog.IstWinkel()) << "the angle edit, never the number edit";
                EXPECT_EQ(Text(dialog, 0), CString("Distance to lintel"));
                EXPECT_EQ(Text(dialog, IDC_VALUE_TEXT1), CString("Distance lintel - door"));
                EXPECT_EQ(Text(dialog, IDC_VALUE_EINHEIT1), CString("°"));
                EXPECT_EQ(Text(dialog, IDC_VALUE_GRUPPE), CString()) << "id 0 leaves it empty";
                EXPECT_TRUE(Text(dialog, IDC_VALUE_EDIT1).Find("90") == 0) << "shown in degrees";
            });
    // An exact comparison is right here because Cancel must not write at all; after OK the value
    // has been through a conversion and is compared with a tolerance.
    EXPECT_EQ(static_cast<double>(winkel), kPi / 2) << "Cancel leaves it";

    CDlgValue ok(nullptr, kTitel, 0, kText, IDS_UNIT_DEGREE, &winkel);
    Bediene(ok, CDlgValue::IDD, {{IDC_VALUE_EDIT1, "45"}}, IDOK);
    // 45 typed degrees are 45 * pi / 180 = pi / 4, about 0.785.
    EXPECT_NEAR(winkel, kPi / 4, 1e-12) << "radians";
    EXPECT_NEAR(winkel.m_Degrees, 45.0, 1e-9) << "with its degrees";

    Double laenge(2.5);
    // The type of the bound value decides the edit: a Double takes the number edit, a Winkel the
    // angle edit. With every id 0 the dialog has no texts.
    CDlgValue zahl(nullptr, 0, 0, 0, 0, &laenge);
    Bediene(zahl, CDlgValue::IDD, {{IDC_VALUE_EDIT1, "1,25"}}, IDOK,
            [&]
            {
                EXPECT_FALSE(zahl.IstWinkel());
                EXPECT_EQ(Text(zahl, 0), CString()) << "no title";
            });
    EXPECT_DOUBLE_EQ(laenge, 1.25);
}

TEST_F(UiDlgValue, AnEmptiedFieldIsRefusedByItsLabelAndALengthShowsItsUnitOnce)
{
    Double laenge(2.5);
    // The status is given a known value so that the refusal can be shown to leave it alone along
    // with the number.
    laenge.m_Status = CBasisWert::kSet;
    CDlgValue dialog(nullptr, kTitel, 0, kText, IDS_UNIT_FIELD_METRE, &laenge);
    ASSERT_TRUE(dialog.Create(CDlgValue::IDD));
    // The edit's own unit label has the edit's id plus 9999; when it exists, the dialog's separate
    // unit text is hidden.
    const CWnd* pFeldEinheit = dialog.GetDlgItem(IDC_VALUE_EDIT1 + 9999);
    ASSERT_NE(pFeldEinheit, nullptr) << "a length's field shows its unit";
    EXPECT_FALSE(dialog.GetDlgItem(IDC_VALUE_EINHEIT1)->IsWindowVisible()) << "not a second time over it";
    {
        // The block limits the recording to the two refused entries; the valid one follows after
        // it has ended.
        const RecordedMessageBoxes boxen;
        // Blanks count as empty, so both rounds must end in the same message, which is why two
        // equal texts are expected.
        for (const char* pszLeer : {"", "   "})
        {
            dialog.SetDlgItemText(IDC_VALUE_EDIT1, pszLeer);
            dialog.SendMessage(WM_COMMAND, IDOK);
        }
        EXPECT_EQ(RecordedMessageBoxes::Texts(),
                  std::vector<std::string>(2, "Distance lintel - door: please enter a value."));
    }
    EXPECT_DOUBLE_EQ(laenge, 2.5) << "the value stays as it was";
    EXPECT_EQ(laenge.m_Status, CBasisWert::kSet);
    // The second attempt needs the dialog still open, so the test stops here if a refused OK has
    // closed it.
    ASSERT_NE(dialog.m_hWnd, nullptr);
    dialog.SetDlgItemText(IDC_VALUE_EDIT1, "0,5");
    dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_DOUBLE_EQ(laenge, 0.5) << "the dialog took the number typed then";
    if (dialog.m_hWnd)
        dialog.DestroyWindow();
}

TEST_F(UiDlgValue, TheCheckBoxIsWrittenBackOnOkOnly)
{
    Double laenge(1.0);
    // Starts as 1 and is cleared in both dialogs, so an unwanted write on Cancel would show as 0.
    BYTE flag = 1;
    CDlgValue_mit_Check abgebrochen(nullptr, kTitel, 0, kText, 0, kText, &laenge, &flag);
    Bediene(abgebrochen, CDlgValue_mit_Check::IDD, {}, IDCANCEL,
            [&]
            {
                EXPECT_TRUE(abgebrochen.IsDlgButtonChecked(IDC_VALUE_CHECK)) << "starts as the flag";
                abgebrochen.CheckDlgButton(IDC_VALUE_CHECK, 0);
            });
    EXPECT_EQ(flag, 1);
    CDlgValue_mit_Check dialog(nullptr, kTitel, 0, kText, 0, kText, &laenge, &flag);
    // The box is cleared before the button is pressed and the length is left as shown, so only the
    // flag is put to the test.
    Bediene(dialog, CDlgValue_mit_Check::IDD, {}, IDOK, [&] { dialog.CheckDlgButton(IDC_VALUE_CHECK, 0); });
    EXPECT_EQ(flag, 0);
}

TEST_F(UiDlgValue, LengthsComeBackInTheOrderOfTheirEntries)
{
    double a = 1.0, b = 2.0, c = 3.0;
    CDlg3Value drei(nullptr, kTitel, 0, kText, 0, &a, kText, 0, &b, kText, 0, &c);
    // Every typed number differs from the others and from the starting values, so a swapped or
    // skipped field would be noticed.
    Bediene(drei, CDlg3Value::IDD, {{1447, "4"}, {1449, "5"}, {1452, "6"}}, IDOK);
    EXPECT_EQ(a, 4.0);
    EXPECT_EQ(b, 5.0);
    EXPECT_EQ(c, 6.0);

    CDlgValue2 zwei(nullptr, kTitel, 0, kText, 0, &a, kText, 0, &b);
    Bediene(zwei, CDlgValue2::IDD, {{1447, "7"}, {1449, "8"}}, IDCANCEL);
    // a still holds the 4 from the three-value dialog, not the 7 typed before Cancel.
    EXPECT_EQ(a, 4.0) << "Cancel leaves them";
    CDlgValue2 ok(nullptr, kTitel, 0, kText, 0, &a, kText, 0, &b);
    Bediene(ok, CDlgValue2::IDD, {{1447, "7"}, {1449, "8"}}, IDOK);
    EXPECT_EQ(a, 7.0);
    EXPECT_EQ(b, 8.0);

    CDlgValue4 vier(nullptr);
    // This dialog takes no pointers: its values are members, set before the window is created and
    // read from the dialog object afterwards.
    vier.m_Werte[1] = Double(0.5);
    // Field 1042 belongs to m_Werte[2]; the other two members have to come through OK with what
    // they held before.
    Bediene(vier, CDlgValue4::IDD, {{1042, "2"}}, IDOK);
    EXPECT_EQ(static_cast<double>(vier.m_Werte[0]), 0.0) << "unfilled members stay 0";
    EXPECT_EQ(static_cast<double>(vier.m_Werte[1]), 0.5);
    EXPECT_EQ(static_cast<double>(vier.m_Werte[2]), 2.0) << "read after the framework's OK";
}

// Keeps every angle it is sent instead of the last one, so a test can tell no call, one call and
// repeated calls apart.
class CEmpfaenger : public CWinkelEmpfaenger
{
public:
    void SetWinkel(double dWinkel) override { m_Winkel.push_back(dWinkel); }
    std::vector<double> m_Winkel;
};

TEST_F(UiDlgValue, TheAngleDisplayTakesTheTypedAngleOnOkOnly)
{
    CEmpfaenger empfaenger;
    CGoiWinkel anzeige(nullptr, &empfaenger, CPunkt(0, 0, 0), kPi / 6, 0, 34, 0x80);
    // The dialog is given the display, not a number: on OK the angle goes to the display and
    // reaches the receiver registered there.
    CDlgWinkelEingabe abgebrochen(nullptr, anzeige);
    Bediene(abgebrochen, CDlgValue::IDD, {{IDC_VALUE_EDIT1, "45"}}, IDCANCEL,
            [&]
            {
                EXPECT_EQ(Text(abgebrochen, 0), CString("Angle input"));
                EXPECT_EQ(Text(abgebrochen, IDC_VALUE_TEXT1), CString("Angle:"));
                EXPECT_TRUE(abgebrochen.IstWinkel());
            });
    EXPECT_EQ(anzeige.GetWinkel(), kPi / 6);
    EXPECT_TRUE(empfaenger.m_Winkel.empty()) << "Cancel leaves the receiver untouched";

    CDlgWinkelEingabe dialog(nullptr, anzeige);
    Bediene(dialog, CDlgValue::IDD, {{IDC_VALUE_EDIT1, "45"}}, IDOK);
    EXPECT_NEAR(anzeige.GetWinkel(), kPi / 4, 1e-12);
    // Checked with ASSERT because element 0 is read next; it also proves that one OK reports the
    // angle exactly once.
    ASSERT_EQ(empfaenger.m_Winkel.size(), 1u);
    EXPECT_NEAR(empfaenger.m_Winkel[0], kPi / 4, 1e-12);
}

TEST_F(UiDlgValue, PicturesInEveryLanguage)
{
    // The values live outside the lambda because the dialogs of each language bind to them by
    // address.
    Winkel winkel(kPi / 6);
    double a = 1.0, b = 2.0, c = 3.0;
    InJederSprache(
        [&](const CString& endung)
        {
            // The dialogs are built anew on each pass so that they take their texts in the
            // language then loaded; the ending keeps the picture files apart.
            CDlgValue eins(nullptr, kTitel, 0, kText, IDS_UNIT_DEGREE, &winkel);
            EXPECT_TRUE(DialogBild(eins, CDlgValue::IDD, "ui-value-angle" + endung));
            CDlg3Value drei(nullptr, kTitel, 0, kText, 0, &a, kText, 0, &b, kText, 0, &c);
            EXPECT_TRUE(DialogBild(drei, CDlg3Value::IDD, "ui-value-three" + endung));
            // No receiver is needed for a picture. The display is declared before the dialog that
            // refers to it, so it also outlives it.
            CGoiWinkel anzeige(nullptr, nullptr, CPunkt(0, 0, 0), kPi / 6, 0, 34, 0x80);
            CDlgWinkelEingabe eingabe(nullptr, anzeige);
            EXPECT_TRUE(DialogBild(eingabe, CDlgValue::IDD, "ui-value-angle-input" + endung));
        });
}
} // namespace ui_dlg_value_test
