// The small text dialogs: the one-line text under a caption of the language library, the user
// text with its style, pen and angle, and "Use from" with its candidates of a storey (pictures
// ui-text-edit-, ui-text-in- and ui-use-from-<D|E|I>.png).
#include "core/ScopedInstall.h"
#include "dialogs/general/DialogFrame.h"
#include "dialogs/handmade/DialTextIn.h"
#include "dialogs/handmade/DlgTextEdit.h"
#include "dialogs/handmade/UebernahmeVonDialog.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"

#include <functional>
#include <map>

namespace ui_text_dialogs_test
{
namespace
{
// One ground plan per entry, its sides with their following and sprocket plane counts.
struct SSeite
{
    int nFolgeflaechen = 0;
    int nAufschieblinge = 0;
};

// Stands in for a storey: every answer is computed from m_Grundrisse, and a take-over changes
// nothing but is written down in m_Kopien by name, so a test can compare what was copied and how
// often.
class CTestStockwerk : public CUebernahmeQuelle
{
public:
    int GetGrundrissAnzahl() const override { return static_cast<int>(m_Grundrisse.size()); }
    int GetHausseitenAnzahl(int nGrundriss) const override
    {
        // Ground plans and sides are numbered from 1, hence the subtraction. A number of 0 or
        // beyond the last one would reach outside the vector.
        return static_cast<int>(m_Grundrisse[static_cast<std::size_t>(nGrundriss - 1)].size());
    }
    int GetElementAnzahl(int nArt, int nGrundriss, int nSeite) const override
    {
        const SSeite& seite =
            m_Grundrisse[static_cast<std::size_t>(nGrundriss - 1)][static_cast<std::size_t>(nSeite - 1)];
        // Every kind other than kFolgeflaeche gets the number of sprocket planes.
        return nArt == kFolgeflaeche ? seite.nFolgeflaechen : seite.nAufschieblinge;
    }
    CString GetBezeichnung(int nArt, const SUebernahmeOrt& ort) const override
    {
        CString text;
        // Element 0 means the side itself and gives plan and side alone, such as "1.3", whatever
        // the kind. An element gives its letter and three numbers, such as "F 1.2.2".
        if (ort.nElement == 0)
            text.Format("%d.%d", ort.nGrundriss, ort.nSeite);
        else
            text.Format("%c %d.%d.%d", nArt == kFolgeflaeche ? 'F' : 'A', ort.nGrundriss, ort.nSeite,
                        ort.nElement);
        return text;
    }
    // The current place is the same for every kind asked about.
    SUebernahmeOrt GetAktuell(int) const override { return m_Aktuell; }
    void Uebernimm(int nArt, const SUebernahmeOrt& quelle) override
    {
        m_Kopien.push_back(GetBezeichnung(nArt, quelle));
    }

    std::vector<std::vector<SSeite>> m_Grundrisse;
    SUebernahmeOrt m_Aktuell;
    std::vector<CString> m_Kopien;
};

// Pens named by their number, the take-over source of the test and the translation mode.
class CTestFrame : public CDialogFrame
{
public:
    CString GetPenName(int nPen) const override
    {
        CString text;
        text.Format("Pen %d", nPen);
        return text;
    }
    BOOL IsTranslateMode() const override { return m_bTranslate; }
    CUebernahmeQuelle* GetUebernahmeQuelle() const override { return m_pQuelle; }

    BOOL m_bTranslate = FALSE;
    // Null stands for no storey to take anything from, which is also what a test finds unless it
    // sets the pointer.
    CUebernahmeQuelle* m_pQuelle = nullptr;
};

class UiTextDialogs : public UiTest
{
protected:
    static CComboBox& Combo(CWnd& dialog, int nId)
    {
        // The cast is unchecked, so nId must belong to a combo box of a dialog already created.
        return *static_cast<CComboBox*>(dialog.GetDlgItem(nId));
    }
    // A storey of one ground plan with four sides, side 2 current.
    void FourSides()
    {
        // Each pair is following planes, then sprocket planes: side 1 has 1 and 1, side 2 has 2
        // and 2, side 3 has 0 and 1, side 4 has 1 and 0. The current place is plan 1, side 2,
        // element 1.
        m_Stockwerk.m_Grundrisse = {{{1, 1}, {2, 2}, {0, 1}, {1, 0}}};
        m_Stockwerk.m_Aktuell = {1, 2, 1};
    }
    // Opens the dialog in each language and leaves its picture ui-<name>-<D|E|I>.png.
    static void PictureInEveryLanguage(const char* name, const std::function<void(CDialog&)>& show,
                                       const std::function<std::unique_ptr<CDialog>()>& make)
    {
        for (const char* language : {"", "E", "I"})
        {
            // Declared before the dialog and in the loop, so the dialog is made, shown and
            // destroyed entirely under one language.
            ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
            const std::unique_ptr<CDialog> pDialog = make();
            // make only builds the object and fills its members; show then creates the window, so
            // the preset values are there when the controls are filled.
            show(*pDialog);
            pDialog->ShowWindow(SW_SHOW);
            // Pending messages are handled first, so that the picture does not catch a window
            // still waiting to be drawn.
            AfxPumpMessages();
            EXPECT_TRUE(SaveWindowPicture(pDialog.get(), CString("ui-") + name + "-" +
                                                             (*language ? language : "D") + ".png"));
            pDialog->DestroyWindow();
        }
    }

    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    CTestStockwerk m_Stockwerk;
    CTestFrame m_Frame;
    // Takes the address of m_Frame and therefore comes after it; members are destroyed in reverse
    // order, so the guard goes before the frame does.
    CScopedInstall<CDialogFrame> m_FrameGuard{&m_Frame};
};
} // namespace

TEST_F(UiTextDialogs, TextEditTakesItsCaptionFromTheLanguageLibrary)
{
    for (const auto& [nCaption, caption] : {std::pair{0u, ""}, std::pair{40005u, "Building Side"}})
    {
        CDlgTextEdit dialog(nullptr, nCaption);
        dialog.m_strText = "Drucker A";
        ASSERT_TRUE(dialog.Create(CDlgTextEdit::IDD));
        CString shown;
        dialog.GetWindowText(shown);
        EXPECT_EQ(shown, CString(caption)) << "the template's caption always replaced";
        EXPECT_EQ(DialogItemText(dialog, CDlgTextEdit::kEdit), CString("Drucker A"));
        // What is typed has to be in m_strText once OK has been handled, in place of the preset
        // text.
        dialog.SetDlgItemText(CDlgTextEdit::kEdit, "Drucker B");
        dialog.SendMessage(WM_COMMAND, IDOK);
        EXPECT_EQ(dialog.m_strText, CString("Drucker B"));
        if (dialog.m_hWnd)
            dialog.DestroyWindow();
    }
}

TEST_F(UiTextDialogs, UserTextOffersThePensAndShowsTheStylesSize)
{
    CDialTextIn dialog(nullptr);
    dialog.m_Text = "Pfette";
    dialog.m_nStil = 1;
    dialog.m_nStift = 34;
    ASSERT_TRUE(dialog.Create(CDialTextIn::IDD));
    // Row and pen number are different things: row 15 is pen 34 and row 28, used below, is pen 53.
    // The distance grows from 19 to 25, so no fixed offset leads from one to the other.
    EXPECT_EQ(Combo(dialog, CDialTextIn::kPens).GetCount(), 31);
    EXPECT_EQ(Combo(dialog, CDialTextIn::kPens).GetCurSel(), 15) << "pen 34 in the 16th row";
    EXPECT_EQ(Combo(dialog, CDialTextIn::kStyles).GetCurSel(), 1);
    // The size belongs to the style and is only displayed: 3.500 for style 1 and 4.500 for style
    // 0, in a field that cannot be edited.
    EXPECT_EQ(DialogItemText(dialog, CDialTextIn::kSize), CString("3.500"));
    EXPECT_FALSE(dialog.GetDlgItem(CDialTextIn::kSize)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(CDialTextIn::kTranslate)->IsWindowVisible());

    // The size has to follow the new style at once, before OK is pressed.
    ChooseComboRow(dialog, CDialTextIn::kStyles, 0);
    EXPECT_EQ(DialogItemText(dialog, CDialTextIn::kSize), CString("4.500"));
    ChooseComboRow(dialog, CDialTextIn::kPens, 28);
    dialog.SetDlgItemText(CDialTextIn::kAngle, "45");
    dialog.SendMessage(WM_COMMAND, IDOK);
    // The style comes back as the row, the pen as its number and the angle as a number read from
    // the text.
    EXPECT_EQ(dialog.m_nStil, 0);
    EXPECT_EQ(dialog.m_nStift, 53);
    EXPECT_DOUBLE_EQ(dialog.m_dWinkel, 45.0);
    EXPECT_EQ(dialog.m_Text, CString("Pfette"));
    if (dialog.m_hWnd)
        dialog.DestroyWindow();
}

TEST_F(UiTextDialogs, UserTextRefusesAnAngleBeyond360AndKeepsAPenNotOffered)
{
    // Made before the dialog, so the box raised by the refused OK is counted in m_Boxes.
    CShownBoxes boxes;
    m_Frame.m_bTranslate = TRUE;
    CDialTextIn dialog(nullptr);
    dialog.m_nStift = 1;
    ASSERT_TRUE(dialog.Create(CDialTextIn::IDD));
    EXPECT_TRUE(dialog.GetDlgItem(CDialTextIn::kTranslate)->IsWindowVisible()) << "in the translation mode";
    // -1 is the combo box's answer for no selection.
    EXPECT_EQ(Combo(dialog, CDialTextIn::kPens).GetCurSel(), -1) << "pen 1 is not offered";
    // 400 lies beyond the limit, so OK raises one box and the dialog stays open for the second
    // try. 360 itself is accepted, and the count of boxes remains 1.
    dialog.SetDlgItemText(CDialTextIn::kAngle, "400");
    dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(boxes.m_Boxes.size(), 1u) << "refused with the framework's message";
    dialog.SetDlgItemText(CDialTextIn::kAngle, "360");
    dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(boxes.m_Boxes.size(), 1u);
    EXPECT_DOUBLE_EQ(dialog.m_dWinkel, 360.0);
    // With no row selected, OK must leave m_nStift alone and not turn the -1 into a pen.
    EXPECT_EQ(dialog.m_nStift, 1) << "no pen chosen keeps the preset one";
    if (dialog.m_hWnd)
        dialog.DestroyWindow();
}

TEST_F(UiTextDialogs, UseFromListsTheCandidatesOfItsKindAndCopiesTheChosenOne)
{
    FourSides();
    m_Frame.m_pQuelle = &m_Stockwerk;
    struct SCase
    {
        int nArt;
        std::vector<CString> rows;
    };
    // The expected rows follow from FourSides with plan 1, side 2, element 1 as the current place.
    // Among the sides the current one is missing, and among the following planes F 1.2.1 is.
    const SCase cases[] = {
        {CUebernahmeQuelle::kHausseite, {"Building Side 1.1", "Building Side 1.3", "Building Side 1.4"}},
        // The current following plane is left out, the side's other one stays.
        {CUebernahmeQuelle::kFolgeflaeche, {"F 1.1.1", "F 1.2.2", "F 1.4.1"}},
        // The current side has two sprocket planes: both stay.
        {CUebernahmeQuelle::kAufschiebling, {"A 1.1.1", "A 1.2.1", "A 1.2.2", "A 1.3.1"}},
    };
    for (const SCase& test : cases)
    {
        // The storey belongs to the fixture and serves all three cases, so the copies of the case
        // before are removed.
        m_Stockwerk.m_Kopien.clear();
        // The candidates are gathered in the constructor, so the frame's source and its sides must
        // be set before this line.
        CUebernahmeVonDialog dialog(test.nArt);
        EXPECT_EQ(dialog.GetKandidaten().size(), test.rows.size()) << "known before the dialog shows";
        ASSERT_TRUE(dialog.Create(CUebernahmeVonDialog::IDD));
        EXPECT_EQ(RowTexts(*static_cast<CListBox*>(dialog.GetDlgItem(CUebernahmeVonDialog::kList))),
                  test.rows)
            << test.nArt;
        dialog.SendMessage(WM_COMMAND, IDOK);
        // The list puts a caption before a side's name, the record does not: the last 3 characters
        // of "Building Side 1.4" are "1.4", while "F 1.4.1" is 7 characters long and stays whole.
        // Comparing the whole vector also proves that exactly one copy was made.
        EXPECT_EQ(m_Stockwerk.m_Kopien, std::vector<CString>{test.rows.back().Right(test.nArt == 1 ? 3 : 7)})
            << "the last row selected at opening";
        if (dialog.m_hWnd)
            dialog.DestroyWindow();
    }
}

TEST_F(UiTextDialogs, UseFromLeavesASideWithOneSprocketPlaneOutAndCopiesNothingWithoutCandidates)
{
    m_Frame.m_pQuelle = &m_Stockwerk;
    // Side 1 has a single sprocket plane and is the current one, side 2 has none. Leaving the
    // current plane out empties the list, whereas the current side with two planes in the test
    // before kept both.
    m_Stockwerk.m_Grundrisse = {{{0, 1}, {0, 0}}};
    m_Stockwerk.m_Aktuell = {1, 1, 1};
    CUebernahmeVonDialog dialog(CUebernahmeQuelle::kAufschiebling);
    EXPECT_TRUE(dialog.GetKandidaten().empty());
    ASSERT_TRUE(dialog.Create(CUebernahmeVonDialog::IDD));
    // OK on an empty list has no row to take and must end without a copy.
    dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(m_Stockwerk.m_Kopien.empty());
    if (dialog.m_hWnd)
        dialog.DestroyWindow();

    // Without a source the constructor must still finish and simply have no candidates; this
    // dialog is never given a window.
    m_Frame.m_pQuelle = nullptr;
    CUebernahmeVonDialog withoutStorey(CUebernahmeQuelle::kHausseite);
    EXPECT_TRUE(withoutStorey.GetKandidaten().empty());
}

TEST_F(UiTextDialogs, PicturesInEveryLanguage)
{
    FourSides();
    // Needed for the last picture only: the "use-from" dialog gathers its candidates from this
    // source as it is constructed.
    m_Frame.m_pQuelle = &m_Stockwerk;
    PictureInEveryLanguage(
        "text-edit", [](CDialog& dialog) { dialog.Create(CDlgTextEdit::IDD); },
        []
        {
            auto pDialog = std::make_unique<CDlgTextEdit>(nullptr, 40005);
            pDialog->m_strText = "Drucker A";
            return pDialog;
        });
    PictureInEveryLanguage(
        "text-in", [](CDialog& dialog) { dialog.Create(CDialTextIn::IDD); },
        []
        {
            auto pDialog = std::make_unique<CDialTextIn>(nullptr);
            pDialog->m_Text = "Pfette 12/16";
            pDialog->m_nStift = 2;
            return pDialog;
        });
    PictureInEveryLanguage(
        "use-from", [](CDialog& dialog) { dialog.Create(CUebernahmeVonDialog::IDD); },
        [] { return std::make_unique<CUebernahmeVonDialog>(CUebernahmeQuelle::kHausseite); });
}
} // namespace ui_text_dialogs_test
