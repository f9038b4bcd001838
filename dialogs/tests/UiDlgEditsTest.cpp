// The multi-value edit dialog: its size round its fields, the order of fields added with the same
// key, a list whose value matches no entry, the unit beside a field, and the regular polygon whose
// committed field gives the others.
#include "dialogs/handmade/DlgEdits.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "values/Double.h"
#include "values/String.h"
#include "values/numbers/Units.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <numbers>

namespace
{
// Each test runs with the English texts and the metre format in force; members are destroyed in
// reverse order, so the format goes before the library.
class UiDlgEdits : public UiTest
{
protected:
    // Fills a place by position: no label text (0), label at 10, field from 80 with a width of 70
    // and a height of 20. Such a field ends at 150, so it doesn't widen the dialog.
    static CDlgEdits::SPlace Place(UINT nId, int nOrder, int nTop,
                                   CDlgEdits::EUnit eUnit = CDlgEdits::kNoUnit)
    {
        return {nId, nOrder, eUnit, 0, 10, 80, nTop, 70, 20};
    }
    // Types into a field and moves the focus to OK, as the user commits a field.
    static void Commit(CDialog& dialog, int nId, const char* text)
    {
        CWnd* pEdit = dialog.GetDlgItem(nId);
        pEdit->SetWindowText(text);
        // WM_KILLFOCUS names the window that gets the focus in its wParam. Sending it directly
        // runs the dialog's handler before Commit returns, so a test can check values and texts at
        // once.
        pEdit->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(dialog.GetDlgItem(IDOK)->m_hWnd));
    }
    static CString Text(CWnd& dialog, int nId) { return DialogItemText(dialog, nId).Trim(); }

    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    CFormatSettings m_Metres{kFormatMetres};
};
} // namespace

TEST_F(UiDlgEdits, WithoutFieldsOnlyTheButtonsInTheLowerRightCorner)
{
    CDlgEdits dialog(nullptr, 0);
    ASSERT_TRUE(dialog.Create(CDlgEdits::IDD));
    CRect rect;
    dialog.GetWindowRect(&rect);
    // The width is the 180 where Cancel ends plus 10. This size is the base that the fields of the
    // other tests add to.
    EXPECT_EQ(rect.Width(), 190);
    EXPECT_EQ(rect.Height(), 64);
    CRect ok, cancel;
    dialog.GetDlgItem(IDOK)->GetWindowRect(&ok);
    dialog.GetDlgItem(IDCANCEL)->GetWindowRect(&cancel);
    // GetWindowRect gives screen coordinates, so both rectangles are converted before they are
    // compared with places in the dialog.
    dialog.ScreenToClient(&ok);
    dialog.ScreenToClient(&cancel);
    EXPECT_EQ(ok, CRect(10, 10, 90, 34));
    EXPECT_EQ(cancel, CRect(100, 10, 180, 34));
    dialog.DestroyWindow();
}

TEST_F(UiDlgEdits, FieldsOfOneOrderGoInReverseAndOkWritesEveryValue)
{
    // The dialog is given these variables themselves and OK writes into them, so they are declared
    // before it and outlive it.
    String erster(CString("alt")), zweiter(CString("b"));
    Double winkel(0.0);
    // 7 is neither of the list's values 0 and 5, so the list opens without a selection and OK
    // replaces the 7 by -1.
    Int liste(7);
    CDlgEdits dialog(nullptr, 0);
    dialog.AddString(erster, Place(1000, 0, 10));
    dialog.AddString(zweiter, Place(1001, 0, 40));
    dialog.AddDouble(winkel, Place(1002, 1, 70, CDlgEdits::kDegree));
    dialog.AddList(liste, Place(1003, 2, 100));
    dialog.AddListEntry(1003, 0, 2115);
    dialog.AddListEntry(1003, 5, 2116);
    // No field has the id 9999; the entry must be dropped without reaching the list 1003, which
    // keeps its two entries.
    dialog.AddListEntry(9999, 1, 2117);
    ASSERT_TRUE(dialog.Create(CDlgEdits::IDD));
    // The focus may arrive only while messages are handled, hence the pumping. 1000 and 1001 share
    // order 0, and 1001 was added later, so it leads both in focus and in window order.
    EXPECT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == dialog.GetDlgItem(1001); }))
        << "the later of two fields of one order comes first";
    EXPECT_EQ(dialog.GetDlgItem(1001)->GetWindow(GW_HWNDNEXT), dialog.GetDlgItem(1000));
    auto* pList = dynamic_cast<CComboBox*>(dialog.GetDlgItem(1003));
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->GetCount(), 2);
    EXPECT_EQ(pList->GetCurSel(), -1) << "no entry has the value";
    CRect rect;
    dialog.GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 190) << "fields that end left of 180";
    // The lowest field's top at 100, then 25, then the 64 of a dialog without fields: 189.
    EXPECT_EQ(rect.Height(), 100 + 25 + 64);

    dialog.SetDlgItemText(1000, "neu");
    dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_STREQ(erster.m_Text, "neu");
    EXPECT_STREQ(zweiter.m_Text, "b");
    EXPECT_EQ(liste.m_Value, -1) << "nothing selected";
}

TEST_F(UiDlgEdits, ALabelWiderThanItsRoomMovesTheFieldsRightAndIsShownWhole)
{
    // "Please enter measure (wall end)" before a field at 180, and a short label before one at 80.
    constexpr UINT kLangerText = 3404;
    // The long text goes with the field at 180 and the short one with the field at 80, so each
    // pass tests its own pair of label and room.
    constexpr UINT kKurzerText = 2115;
    for (const int nFeldLinks : {80, 180})
    {
        SCOPED_TRACE(nFeldLinks);
        Double wert(1.0);
        CDlgEdits dialog(nullptr, 0);
        const UINT nText = nFeldLinks == 180 ? kLangerText : kKurzerText;
        dialog.AddDouble(wert, {1000, 0, CDlgEdits::kMetre, nText, 8, nFeldLinks, 8, 80, 14});
        ASSERT_TRUE(dialog.Create(CDlgEdits::IDD));
        CClientDC dc(&dialog);
        // The text must be measured in the dialog's own font; a fresh device context holds the
        // system font, which would give another width.
        dc.SelectObject(dialog.GetDlgItem(IDOK)->GetFont());
        const int nTextBreite = static_cast<int>(dc.GetTextExtent(LoadLanguageString(nText)).cx);
        CRect feld;
        dialog.GetDlgItem(1000)->GetWindowRect(&feld);
        dialog.ScreenToClient(&feld);
        // The label starts at 8, so its text ends at 8 plus the measured width, and the field may
        // start there at the earliest.
        EXPECT_GE(feld.left, 8 + nTextBreite) << "the label's text ends before its field";
        if (8 + nTextBreite < nFeldLinks)
        {
            EXPECT_EQ(feld.left, nFeldLinks) << "a label that fits leaves its field in place";
        }
        CRect fenster;
        dialog.GetWindowRect(&fenster);
        EXPECT_GE(fenster.Width(), feld.right) << "the dialog grows with the field";
        dialog.DestroyWindow();
    }
}

TEST_F(UiDlgEdits, PolygonFieldGivesTheOthers)
{
    const double R = 5.0;
    // Half the angle that one side of a hexagon spans at the centre, 30 degrees. With R = 5 the
    // inner radius starts at 4.3301 and the side at 5, so the four values agree before anything is
    // typed.
    const double a = std::numbers::pi / 6;
    Int ecken(6);
    Double innen(R * std::cos(a)), aussen(R), seite(2 * R * std::sin(a));
    CDlgEdits dialog(nullptr, 0);
    // The callback works on this dialog, so it is declared after it. The fields below take their
    // ids from the callback, which is how it can tell which one was committed.
    CEditCallbackVieleck callback(dialog);
    dialog.AddInt(ecken, Place(CEditCallbackVieleck::kEcken, 4, 88));
    dialog.AddDouble(innen, Place(CEditCallbackVieleck::kInnenradius, 5, 110, CDlgEdits::kMetre));
    dialog.AddDouble(aussen, Place(CEditCallbackVieleck::kAussenradius, 6, 142, CDlgEdits::kMetre));
    dialog.AddDouble(seite, Place(CEditCallbackVieleck::kSeitenlaenge, 7, 164, CDlgEdits::kMetre));
    dialog.SetCallback(&callback);
    ASSERT_TRUE(dialog.Create(CDlgEdits::IDD));

    // New corners keep the outer radius of 5: the half angle becomes 45 degrees, the inner radius
    // 5 * cos 45 = 3.5355 and the side 10 * sin 45 = 7.0711. The variables change on commit,
    // without OK.
    Commit(dialog, CEditCallbackVieleck::kEcken, "4");
    EXPECT_NEAR(innen.m_Value, 3.5355339, 1e-6);
    EXPECT_NEAR(seite.m_Value, 7.0710678, 1e-6);
    EXPECT_STREQ(Text(dialog, CEditCallbackVieleck::kInnenradius), "3,5355");
    EXPECT_STREQ(Text(dialog, CEditCallbackVieleck::kSeitenlaenge), "7,0711");

    // The corners go back to 6 before the side is typed, as the side is converted with the current
    // count: 10 / (2 * sin 30) gives the outer radius 10, whereas four corners would give 7.0711.
    Commit(dialog, CEditCallbackVieleck::kEcken, "6");
    Commit(dialog, CEditCallbackVieleck::kSeitenlaenge, "10");
    EXPECT_NEAR(aussen.m_Value, 10.0, 1e-9);
    EXPECT_NEAR(innen.m_Value, 8.6602540, 1e-6);
    EXPECT_STREQ(Text(dialog, CEditCallbackVieleck::kAussenradius), "10,0000");
    dialog.DestroyWindow();
}
