// The font choice: every full face name once with all its scripts, the result built from the
// controls (style, underline and strikeout, angle in tenths of a degree cut towards zero), the
// height in metres, the refused entries and the point of reference that only the height mark
// has (pictures ui-font-<D|E|I>.png).
#include "dialogs/font/DlgMyFont.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/CommandIds.h"

#include <cstring>
#include <numbers>

namespace
{
// Builds one entry as the system's font enumeration would report it. The structure starts zeroed,
// so fields not set here are 0. Face and script are copied unchecked into arrays of 32 characters,
// so each may have 31 at most; the full name equals the face.
ENUMLOGFONTEX Font(const char* face, const char* script, LONG weight = FW_NORMAL, BYTE italic = 0)
{
    ENUMLOGFONTEX font{};
    std::strcpy(font.elfLogFont.lfFaceName, face);
    font.elfLogFont.lfWeight = weight;
    font.elfLogFont.lfItalic = italic;
    std::strcpy(font.elfFullName, face);
    std::strcpy(font.elfStyle, "Regular");
    std::strcpy(font.elfScript, script);
    return font;
}

// The fonts of the test in place of the system's: "Sans" for three scripts between two others.
class CTestFontDialog : public CDlgMyFont
{
public:
    using CDlgMyFont::CDlgMyFont;
    // "DejaVu Sans" ends in "Sans", so a comparison by part of the name would mix the two up. The
    // list is public so that a test can change it before Create.
    std::vector<ENUMLOGFONTEX> m_Fonts = {Font("Sans", "Western"), Font("Mono", "Western"),
                                          Font("Sans", "Greek"), Font("Sans", "Cyrillic"),
                                          Font("DejaVu Sans", "Western")};

protected:
    // Takes the place of the system's enumeration and feeds the same face list. It must run after
    // construction, since m_Fonts doesn't exist while the base class is being built.
    void EnumerateFonts() override
    {
        for (const ENUMLOGFONTEX& font : m_Fonts)
            m_Faces.AddFont(font);
    }
};

// Loads the English texts and builds dialogs on the test fonts, so that the expected rows don't
// depend on the fonts installed.
class UiDlgMyFont : public UiTest
{
protected:
    static std::vector<CString> Entries(CWnd& dialog, int nId)
    {
        return RowTexts(*static_cast<CComboBox*>(dialog.GetDlgItem(nId)));
    }
    // A dialog of the ordinary user text: 3.5 mm, no angle, red, left and type 1.
    static std::unique_ptr<CTestFontDialog> Dialog(CLogfont* pFont = nullptr, UINT nBefehl = 0)
    {
        const String text(CString("Pfette"));
        // Lengths go in as metres, so 0.0035 is 3.5 mm, while the height field is typed in
        // millimetres. The command 0 stands for ordinary text, without a point of reference.
        return std::make_unique<CTestFontDialog>(nullptr, nBefehl, pFont, &text, Double(0.0035), Winkel(0.0),
                                                 RGB(255, 0, 0), TRUE, TRUE);
    }

    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    CFormatSettings m_Metres{0};
};
} // namespace

TEST_F(UiDlgMyFont, EachFaceOnceWithEveryScriptReportedForIt)
{
    const auto pDialog = Dialog();
    ASSERT_TRUE(pDialog->Create(CDlgMyFont::IDD));
    // The faces are sorted by name, not in the order reported, and the three entries for "Sans"
    // become one row.
    EXPECT_EQ(Entries(*pDialog, CDlgMyFont::kFaces), (std::vector<CString>{"DejaVu Sans", "Mono", "Sans"}));
    EXPECT_EQ(Entries(*pDialog, CDlgMyFont::kScripts), std::vector<CString>{"Western"}) << "the first face";
    // Choosing a face refills the scripts with those of that face, here in the order in which they
    // were reported.
    ChooseComboRow(*pDialog, CDlgMyFont::kFaces, 2);
    EXPECT_EQ(Entries(*pDialog, CDlgMyFont::kScripts),
              (std::vector<CString>{"Western", "Greek", "Cyrillic"}));
    ChooseComboRow(*pDialog, CDlgMyFont::kScripts, 1);
    // Asked while the window is open and without OK: the result then comes from the controls as
    // they stand.
    const CRefPointer<CLogfont> pFont = pDialog->GetLogfont();
    ASSERT_NE(pFont, nullptr);
    EXPECT_EQ(pFont->GetFullName(), CString("Sans"));
    EXPECT_EQ(pFont->GetScript(), CString("Greek"));
    pDialog->DestroyWindow();
}

TEST_F(UiDlgMyFont, StartFontChoosesItsFaceButTheStyleStartsStandard)
{
    // The cast allows taking the address of the temporary entry. It lives only to the end of this
    // statement, so the constructor must be done with it by then.
    CRefPointer<CLogfont> pStart =
        new CLogfont(&static_cast<const ENUMLOGFONTEX&>(Font("Sans", "Western", FW_BOLD, 1)));
    pStart->SetUnderline(1);
    const auto pDialog = Dialog(pStart);
    ASSERT_TRUE(pDialog->Create(CDlgMyFont::IDD));
    EXPECT_EQ(static_cast<CComboBox*>(pDialog->GetDlgItem(CDlgMyFont::kFaces))->GetCurSel(), 2);
    // The start font is bold and italic, but only its face, script and underline reach the
    // controls; the style opens at standard. OK without a change therefore answers normal weight
    // and no italic.
    EXPECT_EQ(static_cast<CComboBox*>(pDialog->GetDlgItem(CDlgMyFont::kStyles))->GetCurSel(),
              CDlgMyFont::kStandard);
    EXPECT_TRUE(pDialog->IsChecked(CDlgMyFont::kUnderline));
    pDialog->SendMessage(WM_COMMAND, IDOK);
    const CRefPointer<CLogfont> pFont = pDialog->GetLogfont();
    pDialog->DestroyWindow();
    ASSERT_NE(pFont, nullptr);
    EXPECT_EQ(pFont->GetLogFont()->lfWeight, FW_NORMAL);
    EXPECT_EQ(pFont->GetLogFont()->lfItalic, 0);
    EXPECT_TRUE(pFont->IsUnderline());
    EXPECT_EQ(pFont->GetScript(), CString("Western"));
}

TEST_F(UiDlgMyFont, ResultTakesStyleAngleHeightAndText)
{
    // One row of the test: the angle as typed, the tenths of a degree expected for it, the style
    // to choose, and the weight and italic flag which that style must give.
    struct SCase
    {
        const char* angle;
        LONG escapement;
        int nStil;
        LONG weight;
        BYTE italic;
    };
    // -30.05 degrees are -300.5 tenths and become -300, where rounding down would give -301.
    // 359.99 degrees are 3599.9 tenths and become 3599, where rounding to the nearest would give a
    // full turn of 3600.
    for (const SCase& test : {SCase{"45", 450, CDlgMyFont::kFettKursiv, FW_BOLD, 1},
                              SCase{"-30.05", -300, CDlgMyFont::kKursiv, FW_NORMAL, 1},
                              SCase{"359.99", 3599, CDlgMyFont::kFett, FW_BOLD, 0}})
    {
        const auto pDialog = Dialog();
        ASSERT_TRUE(pDialog->Create(CDlgMyFont::IDD));
        // The style constants serve as row numbers, so their values must match the order of the
        // rows in the style list.
        ChooseComboRow(*pDialog, CDlgMyFont::kStyles, test.nStil);
        pDialog->SetDlgItemText(CDlgMyFont::kAngle, test.angle);
        pDialog->SetDlgItemText(CDlgMyFont::kHeight, "5");
        pDialog->SetDlgItemText(CDlgMyFont::kText, "Sparren");
        static_cast<CButton*>(pDialog->GetDlgItem(CDlgMyFont::kStrikeout))->SetCheck(BST_CHECKED);
        pDialog->SendMessage(WM_COMMAND, IDOK);
        pDialog->DestroyWindow();
        // The window is gone by now: what OK took from the controls stays available in the dialog
        // object.
        const CRefPointer<CLogfont> pFont = pDialog->GetLogfont();
        ASSERT_NE(pFont, nullptr) << test.angle;
        EXPECT_EQ(pFont->GetLogFont()->lfEscapement, test.escapement) << test.angle;
        EXPECT_EQ(pFont->GetLogFont()->lfWeight, test.weight) << test.angle;
        EXPECT_EQ(pFont->GetLogFont()->lfItalic, test.italic) << test.angle;
        EXPECT_TRUE(pFont->IsStrikeOut());
        EXPECT_NEAR(pDialog->GetHoehe().m_Value, 0.005, 1e-12) << "millimetres as metres";
        EXPECT_EQ(pDialog->GetText().GetString(), CString("Sparren"));
        // No control was used for the colour, so the one given to the constructor must come back.
        EXPECT_EQ(pDialog->GetFarbe(), RGB(255, 0, 0));
    }
}

TEST_F(UiDlgMyFont, RefusedEntriesKeepTheDialogOpen)
{
    // Each case breaks one rule only: height too small, height too large, angle beyond a full
    // turn, no text. The other values are ones the dialog accepts, so exactly one box is expected.
    for (const auto& [height, angle, text] :
         {std::tuple{"2", "0", "Pfette"}, std::tuple{"101", "0", "Pfette"}, std::tuple{"5", "361", "Pfette"},
          std::tuple{"5", "0", ""}})
    {
        // Created anew for each case and before the dialog, so that the count of boxes starts at
        // zero.
        CShownBoxes boxes;
        const auto pDialog = Dialog();
        ASSERT_TRUE(pDialog->Create(CDlgMyFont::IDD));
        pDialog->SetDlgItemText(CDlgMyFont::kHeight, height);
        pDialog->SetDlgItemText(CDlgMyFont::kAngle, angle);
        pDialog->SetDlgItemText(CDlgMyFont::kText, text);
        pDialog->SendMessage(WM_COMMAND, IDOK);
        EXPECT_EQ(boxes.m_Boxes.size(), 1u) << height << " " << angle << " '" << text << "'";
        pDialog->DestroyWindow();
        // The refused OK must leave nothing behind: once the window is destroyed there is no
        // result, unlike after an accepted OK.
        EXPECT_EQ(pDialog->GetLogfont(), nullptr) << "no result without OK";
    }
}

TEST_F(UiDlgMyFont, PointOfReferenceOnlyForTheHeightMark)
{
    // UINT{...} gives both entries the same type, which the braced list needs for its type to be
    // deduced.
    for (const UINT nBefehl : {0u, UINT{ID_BLATT_HOEHENKOTE}})
    {
        const auto pDialog = Dialog(nullptr, nBefehl);
        ASSERT_TRUE(pDialog->Create(CDlgMyFont::IDD));
        const bool bHeightMark = nBefehl == ID_BLATT_HOEHENKOTE;
        // One control each from the frame, the alignment and the type stands for the whole group.
        for (const int nId : {CDlgMyFont::kReferenceGroup, CDlgMyFont::kLeft, CDlgMyFont::kType2})
            EXPECT_EQ(IsItemEnabled(*pDialog, nId), bHeightMark) << nBefehl << " " << nId;
        if (bHeightMark)
        {
            // Both settings start as TRUE, left and type 1. Only the height mark moves them to
            // right and type 2, so its two answers turn false while those of ordinary text keep
            // the values passed in.
            pDialog->CheckRadioButton(CDlgMyFont::kLeft, CDlgMyFont::kRight, CDlgMyFont::kRight);
            pDialog->CheckRadioButton(CDlgMyFont::kType1, CDlgMyFont::kType2, CDlgMyFont::kType2);
        }
        pDialog->SendMessage(WM_COMMAND, IDOK);
        EXPECT_EQ(pDialog->IsLinks(), !bHeightMark);
        EXPECT_EQ(pDialog->IsTyp1(), !bHeightMark);
        pDialog->DestroyWindow();
    }
}

TEST_F(UiDlgMyFont, WithoutFontsTheResultIsNull)
{
    const auto pDialog = Dialog();
    // Must come before Create, which fills the face list from m_Fonts.
    pDialog->m_Fonts.clear();
    ASSERT_TRUE(pDialog->Create(CDlgMyFont::IDD));
    EXPECT_TRUE(Entries(*pDialog, CDlgMyFont::kFaces).empty());
    // Even with OK there is no face to build a font from, so callers must expect null here as
    // well.
    pDialog->SendMessage(WM_COMMAND, IDOK);
    pDialog->DestroyWindow();
    EXPECT_EQ(pDialog->GetLogfont(), nullptr);
}

TEST_F(UiDlgMyFont, PicturesInEveryLanguage)
{
    for (const char* language : {"", "E", "I"})
    {
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        // This is the dialog itself, not the test class, so the pictures show the fonts of the
        // machine. The height mark enables the point of reference, and pi / 12 is an angle of 15
        // degrees.
        CDlgMyFont dialog(nullptr, ID_BLATT_HOEHENKOTE, nullptr, nullptr, Double(0.0035),
                          Winkel(std::numbers::pi / 12.0), RGB(0, 0, 160), TRUE, TRUE);
        ASSERT_TRUE(dialog.Create(CDlgMyFont::IDD));
        dialog.ShowWindow(SW_SHOW);
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowPicture(&dialog, CString("ui-font-") + (*language ? language : "D") + ".png"));
        dialog.DestroyWindow();
    }
}
