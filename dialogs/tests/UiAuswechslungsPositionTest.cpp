// The position dialog of an opening made from a macro: the reference point shown from the kind
// (left for a kind outside 1 to 3), the distance and height shown; for a skylight the height is the
// upper one and the two strengths cannot be edited; OK writes the chosen reference point and the
// typed numbers back, refuses a field that holds no number, Cancel writes nothing; pictures in the
// three languages (ui-window-position-*).
#include "dialogs/openings/AuswechslungsPositionDialog.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "values/numbers/Units.h"

#include <memory>
#include <utility>

namespace
{
// Runs the position dialog without a modal loop. A test sets the public members, calls Create,
// which carries them into the controls, then reads or types the controls and sends IDOK or
// IDCANCEL as a command. Members set after Create would come too late for the display. After OK
// the same members hold what was taken over, and after Cancel or a refused OK they hold what they
// held before.
class UiAuswechslungsPosition : public UiTest
{
protected:
    // Decimal commas become points and blanks at the ends go, so the expected numbers can be
    // written with a point. Labels pass through the same replacement.
    static CString Text(CWnd& dialog, int nId)
    {
        CString text;
        dialog.GetDlgItemText(nId, text);
        text.Replace(",", ".");
        return text.Trim();
    }

    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    CFormatSettings m_Metres{kFormatMetres};
};

TEST_F(UiAuswechslungsPosition, ASkylightsDialogAsksTheUpperHeightAndNoStrengths)
{
    // Kinds 2 and 3 have their own button; 0 and 7 lie outside 1 to 3 and must fall back to the
    // left one.
    for (const auto& [nBezug, nKnopf] : {std::pair{2, IDC_AUSWPOS_MITTE},
                                         {3, IDC_AUSWPOS_RECHTS},
                                         {0, IDC_AUSWPOS_LINKS},
                                         {7, IDC_AUSWPOS_LINKS}})
    {
        CDlgAuswechsPos dialog(FALSE, TRUE);
        dialog.m_nBezug = nBezug;
        dialog.m_Abstand = Double(0.5);
        dialog.m_Hoehe = Double(3.2);
        ASSERT_TRUE(dialog.Create(CDlgAuswechsPos::IDD));
        // Goes through all three buttons, so a second one checked by mistake would be noticed too.
        for (const int nId : {IDC_AUSWPOS_LINKS, IDC_AUSWPOS_MITTE, IDC_AUSWPOS_RECHTS})
            EXPECT_EQ(dialog.IsDlgButtonChecked(nId) != 0, nId == nKnopf) << nBezug << " " << nId;
        EXPECT_EQ(Text(dialog, IDC_AUSWPOS_HOEHE_TEXT), CString("Upper height"));
        // Compares the first three characters alone, which leaves the number of decimals shown out
        // of the test.
        EXPECT_EQ(Text(dialog, IDC_AUSWPOS_LAENGSMASS).Left(3), CString("0.5"));
        EXPECT_EQ(Text(dialog, IDC_AUSWPOS_HOEHE).Left(3), CString("3.2"));
        EXPECT_FALSE(dialog.GetDlgItem(IDC_AUSWPOS_STURZ)->IsWindowEnabled());
        EXPECT_FALSE(dialog.GetDlgItem(IDC_AUSWPOS_BRUESTUNG)->IsWindowEnabled());
        dialog.DestroyWindow();
    }
    // The counterpart with both flags turned round: the label asks for the lower height and the
    // lintel field can be edited.
    CDlgAuswechsPos wand(TRUE, FALSE);
    ASSERT_TRUE(wand.Create(CDlgAuswechsPos::IDD));
    EXPECT_EQ(Text(wand, IDC_AUSWPOS_HOEHE_TEXT), CString("Lower height:"));
    EXPECT_TRUE(wand.GetDlgItem(IDC_AUSWPOS_STURZ)->IsWindowEnabled());
}

TEST_F(UiAuswechslungsPosition, OkWritesTheChoiceAndTheNumbersBackAndRefusesAFieldWithoutANumber)
{
    {
        CDlgAuswechsPos dialog(FALSE, TRUE);
        ASSERT_TRUE(dialog.Create(CDlgAuswechsPos::IDD));
        dialog.SetDlgItemText(IDC_AUSWPOS_LAENGSMASS, "0.25");
        dialog.SendMessage(WM_COMMAND, IDCANCEL);
        EXPECT_DOUBLE_EQ(dialog.m_Abstand.m_Value, 0.0) << "Cancel writes nothing";
    }
    CDlgAuswechsPos dialog(FALSE, TRUE);
    ASSERT_TRUE(dialog.Create(CDlgAuswechsPos::IDD));
    // The choice is changed along with the bad number, so the check of m_nBezug below shows that a
    // refused OK takes over nothing, not even the part that was in order.
    ClickRadioButton(dialog, IDC_AUSWPOS_RECHTS);
    dialog.SetDlgItemText(IDC_AUSWPOS_LAENGSMASS, "abc");
    {
        // Catches the box that would otherwise wait for an answer; its texts are read while the
        // recorder is still alive.
        RecordedMessageBoxes boxen;
        dialog.SendMessage(WM_COMMAND, IDOK);
        EXPECT_EQ(RecordedMessageBoxes::Texts().size(), 1u) << "the field is told";
    }
    EXPECT_EQ(dialog.m_nBezug, CDlgAuswechsPos::kLinks) << "nothing was written back";
    // The refused OK has left the dialog open, so the same window is corrected and confirmed. The
    // right-hand button is still chosen from before.
    dialog.SetDlgItemText(IDC_AUSWPOS_LAENGSMASS, "0.25");
    dialog.SetDlgItemText(IDC_AUSWPOS_HOEHE, "2.9");
    dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(dialog.m_nBezug, CDlgAuswechsPos::kRechts);
    EXPECT_DOUBLE_EQ(dialog.m_Abstand.m_Value, 0.25);
    EXPECT_DOUBLE_EQ(dialog.m_Hoehe.m_Value, 2.9);
}

TEST_F(UiAuswechslungsPosition, PicturesInEveryLanguage)
{
    PictureInEveryLanguage("window-position",
                           []
                           {
                               // Made on the heap because the dialog must outlive this function
                               // for its picture to be taken.
                               auto pDialog = std::make_unique<CDlgAuswechsPos>(FALSE, TRUE);
                               pDialog->m_nBezug = CDlgAuswechsPos::kMitte;
                               pDialog->m_Abstand = Double(0.5);
                               pDialog->m_Hoehe = Double(3.2);
                               pDialog->Create(CDlgAuswechsPos::IDD);
                               return pDialog;
                           });
}
} // namespace
