// Text, construction drawing: the project's texts, the addresses, the scale with a decimal comma
// and the printer switches, read when it opens and written on OK (pictures ui-drawing-label-*.png);
// and Settings construction drawing from the sheet: every active area takes the choice on OK only.
#include "dialogs/tests/DialogPictures.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/ui/Controls.h"
#include "sheets/texts/Zeichnungsbeschriftung.h"

#include "model/tests/GrundrissTestHilfen.h"
#include "sheets/tests/TestBlatt.h"

namespace ui_zeichnungsbeschriftung_test
{
// The project belongs to the fixture, so a test can fill it before the dialog opens and still read
// it after the window is gone. The inherited sheet shows its drawing at 1:50 and zoom 1, which is
// where the expected scales come from.
class UiZeichnungsbeschriftung : public SheetDrawingTest<CArbeitsZeichnung>
{
protected:
    void SetUp() override
    {
        SheetDrawingTest::SetUp();
        m_Projekte.m_pProjekt = m_pProjekt;
    }
    // SendMessage returns only after the dialog has handled the click, so its results can be
    // checked on the next line.
    static void Klick(CWnd& dialog, int nId)
    {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), 0);
    }

    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    CAufzeichnendeUmgebung m_Projekte;
};

TEST_F(UiZeichnungsbeschriftung, OkWithoutEditsKeepsTheTextsAndStoresTheCurrentScale)
{
    CBauvorhaben& projekt = *m_pProjekt;
    // Each description gets a text of its own, so one stored under the wrong index would show up
    // in the comparison below.
    for (int i = 0; i < CBauvorhaben::kBeschreibungen; ++i)
        projekt.m_Beschreibung[static_cast<std::size_t>(i)].Format("Text %d", i);
    projekt.m_FirmenAdresse.m_Texte[CTransferAdresse::kName] = "Zimmer";
    projekt.m_FirmenAdresse.m_Texte[CTransferAdresse::kVorname] = "Anna";
    // The name and first name are filled but their display is switched off, so their absence from
    // the company field comes from the switch and not from empty data.
    projekt.m_FirmenAdresse.m_nAnzeige[CTransferAdresse::kZeigeName] = 0;
    const auto vorher = projekt.m_Beschreibung;
    // Set before the dialog is created, because the check box takes its state from the printer
    // setup on opening.
    einstellung().m_nBlackOnly = 1;

    CZeichnungsbeschriftung dialog(&Blatt(), Blatt());
    ASSERT_TRUE(dialog.Create(CZeichnungsbeschriftung::IDD, &Blatt()));
    EXPECT_EQ(dialog.GetItemText(CZeichnungsbeschriftung::kVersion), CString("Version 20.1.512 "));
    EXPECT_EQ(dialog.GetItemText(CZeichnungsbeschriftung::kMassstab), CString("50.000"));
    EXPECT_EQ(dialog.IsDlgButtonChecked(CZeichnungsbeschriftung::kNurSchwarz),
              static_cast<UINT>(BST_CHECKED));
    // The name line is not shown: the other lines, without a line break at the end.
    EXPECT_EQ(dialog.GetItemText(CZeichnungsbeschriftung::kFirma), CString("\r\n\r\n "));
    Klick(dialog, IDOK);
    // A modeless dialog may outlive its OK, so the window is destroyed here only if it still
    // exists.
    if (dialog.m_hWnd)
        dialog.DestroyWindow();

    for (int i = 0; i < CBauvorhaben::kBeschreibungen; ++i)
    {
        // The scale is the one description that OK replaces: its "Text n" gives way to the scale
        // shown.
        if (i == CBauvorhaben::kMassstab)
            continue;
        EXPECT_EQ(projekt.m_Beschreibung[static_cast<std::size_t>(i)], vorher[static_cast<std::size_t>(i)])
            << i;
    }
    EXPECT_EQ(projekt.m_Beschreibung[CBauvorhaben::kMassstab], CString("50.000"));
    EXPECT_EQ(projekt.m_strVersion, CString("Version 20.1.512 ")) << "the program's version text";
    EXPECT_EQ(einstellung().m_nBlackOnly, 1);
    // Storing the unchanged scale leaves the zoom alone: 50 / 50 = 1.
    EXPECT_NEAR(Blatt().GetZoom(), 1.0, 1e-12);
}

TEST_F(UiZeichnungsbeschriftung, AScaleWithADecimalCommaIsStoredWithAPointAndApplied)
{
    CZeichnungsbeschriftung dialog(&Blatt(), Blatt());
    ASSERT_TRUE(dialog.Create(CZeichnungsbeschriftung::IDD, &Blatt()));
    dialog.SetDlgItemText(CZeichnungsbeschriftung::kMassstab, "50,5");
    dialog.SetDlgItemText(CZeichnungsbeschriftung::kTyp, "Dachstuhl");
    dialog.CheckDlgButton(CZeichnungsbeschriftung::kStiftPlotter, BST_CHECKED);
    Klick(dialog, IDOK);
    if (dialog.m_hWnd)
        dialog.DestroyWindow();
    EXPECT_EQ(m_pProjekt->m_Beschreibung[CBauvorhaben::kMassstab], CString("50.5"));
    EXPECT_EQ(m_pProjekt->m_Beschreibung[CBauvorhaben::kTyp], CString("Dachstuhl"));
    EXPECT_EQ(einstellung().m_nPenPlotter, 1);
    // The area shows 1:50 at zoom 1; 1:50.5 takes a zoom of 50 / 50.5.
    EXPECT_NEAR(Blatt().GetZoom(), 50.0 / 50.5, 1e-12);
}

TEST_F(UiZeichnungsbeschriftung, PicturesInEveryLanguage)
{
    // The callback builds a new dialog on every call and hands over its ownership.
    PictureInEveryLanguage("drawing-label",
                           [this]
                           {
                               auto pDialog = std::make_unique<CZeichnungsbeschriftung>(&Blatt(), Blatt());
                               pDialog->Create(CZeichnungsbeschriftung::IDD, &Blatt());
                               return pDialog;
                           });
}

class ZeichnungsEinstellungen : public SheetTest
{
};

TEST_F(ZeichnungsEinstellungen, OkGivesTheChoiceToEveryActiveAreaAndCancelToNone)
{
    for (const bool bOk : {true, false})
    {
        SCOPED_TRACE(bOk);
        CTestArbeitsBlatt& blatt = Blatt();
        // Both rounds share one sheet, so the areas of the OK round must go before the cancel
        // round adds its own.
        blatt.RemoveAlleBereiche();
        auto* pA = new CArbeitsBereich(0, &blatt, 0.0, 0.0, 0.1, 0.1, 0.0, 0.0, 0, 0);
        auto* pB = new CArbeitsBereich(1, &blatt, 0.1, 0.0, 0.2, 0.1, 0.0, 0.0, 0, 0);
        // Only the first area gets the active flag; the second was built with flags 0 and stands
        // for the inactive ones.
        pA->SetFlags(CArbeitsBereich::BEREICH_AKTIV);
        // The sheet takes ownership here; pA and pB stay usable only as long as it keeps the
        // areas.
        blatt.AddBereich(std::unique_ptr<CArbeitsBereich>(pA));
        blatt.AddBereich(std::unique_ptr<CArbeitsBereich>(pB));
        blatt.pAktiv = pA;
        const DWORD dwVorher = pA->GetLayer().GetWort(5);
        // The answer below clears this word to 0, so a word that was 0 already could not tell a
        // taken choice from a dropped one.
        ASSERT_NE(dwVorher, 0u);
        // The layer is changed in both rounds, even when the answer is cancel, so the second round
        // shows that a cancelled edit does not reach the area.
        blatt.einstellungsAntwort = [&](CLayer& layer)
        {
            layer.SetWort(5, 0);
            return bOk;
        };
        // Emptied after the areas are set up, so that the list holds just the hints the command
        // causes: a single 5 on OK, none on cancel.
        blatt.hinweise.clear();
        blatt.SendMessage(WM_COMMAND, 33361);
        EXPECT_EQ(pA->GetLayer().GetWort(5), bOk ? 0u : dwVorher);
        EXPECT_EQ(pB->GetLayer().GetWort(5), dwVorher) << "an inactive area keeps its switches";
        EXPECT_EQ(blatt.hinweise, bOk ? std::vector<LPARAM>{5} : std::vector<LPARAM>{});
        // Reset before the next round removes the areas, so the sheet does not report a removed
        // one as active.
        blatt.pAktiv = nullptr;
    }
}
} // namespace ui_zeichnungsbeschriftung_test
