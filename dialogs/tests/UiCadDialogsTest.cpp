// The small dialogs of the CAD elements: a circle broken into the typed number of pieces (clamped
// to 2..50), copies of a line at the typed distance, both added to the store on OK and nothing on
// Cancel; a picture of each in the three languages (ui-cad-<dialog>-<language>.png).
#include "core/tests/StoreFixture.h"
#include "dialogs/cad/DlgCadTeilung.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/numbers/Units.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"

#include <functional>

namespace ui_cad_dialogs_test
{
// Operates the circle partition and the line copy dialogs and looks at the elements they make. The
// fixture builds on StoreTest because OK adds the results to the store, and takes from UiTest
// merely the question whether a display is there. Dialogs run without a modal loop: create, type,
// send the button's command, read the result from the dialog object, which outlives its window.
class UiCadDialogs : public StoreTest
{
protected:
    // Derives from UiTest just to make ToolkitStarted callable from here; no object of it is made.
    struct Toolkit : UiTest
    {
        using UiTest::ToolkitStarted;
    };
    void SetUp() override
    {
        // The skip returns at once, so the store is not set up when there is no display.
        if (!Toolkit::ToolkitStarted())
            GTEST_SKIP() << "no display";
        StoreTest::SetUp();
    }

    // Runs the dialog modeless: the number typed, then OK or Cancel as the user presses it.
    static void Bediene(CDlgTamrol& dialog, UINT nIDD, const char* pszAnzahl, UINT nKnopf)
    {
        // A failed assertion here leaves this helper and not the test that called it.
        ASSERT_TRUE(dialog.Create(nIDD));
        // Null leaves the number the dialog opened with.
        if (pszAnzahl)
            dialog.SetDlgItemText(CDlgCircSegm::kAnzahl, pszAnzahl);
        dialog.SendMessage(WM_COMMAND, nKnopf);
        // The command may already have closed the window; it is destroyed here if it is still
        // there.
        if (dialog.m_hWnd)
            dialog.DestroyWindow();
    }

    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    CFormatSettings m_Metres{kFormatMetres};
    CTestArbeitsBereich m_Bereich;
};

TEST_F(UiCadDialogs, APartitionedCircleIsAddedAsAPolyline)
{
    CRefPointer<CGOCadCircle> pKreis =
        new CGOCadCircle(CPunkt(0, 0, 0), 1.0, 7, 9, &m_Bereich, CGOCadObj::kStatusGezeichnet, 0);
    struct Case
    {
        const char* pszAnzahl;
        int nTeile;
    };
    // The opening value is 2; 4 is taken as typed, 1 is raised to 2 and 60 is cut to 50.
    for (const Case& c : {Case{nullptr, 2}, Case{"4", 4}, Case{"1", 2}, Case{"60", 50}})
    {
        CDlgCircSegm dialog(nullptr, m_Bereich, pKreis);
        Bediene(dialog, CDlgCircSegm::IDD, c.pszAnzahl, IDOK);
        ASSERT_NE(dialog.GetErgebnis(), nullptr) << (c.pszAnzahl ? c.pszAnzahl : "as opened");
        // Each piece of the circle is one edge of the polyline.
        EXPECT_EQ(dialog.GetErgebnis()->GetKanten().GetSize(), c.nTeile);
        EXPECT_TRUE(dialog.GetErgebnis()->IsInDataBase());
        EXPECT_TRUE(dialog.GetErgebnis()->IsModified());
    }
    CDlgCircSegm abgebrochen(nullptr, m_Bereich, pKreis);
    // A valid number is typed before Cancel, so the missing result is due to the button alone.
    Bediene(abgebrochen, CDlgCircSegm::IDD, "4", IDCANCEL);
    EXPECT_EQ(abgebrochen.GetErgebnis(), nullptr);
}

TEST_F(UiCadDialogs, CopiesOfALineGoToTheChosenSide)
{
    // The line runs along x, so copies to either side differ in y alone.
    CRefPointer<CGOCadLine> pLinie =
        new CGOCadLine(CPunkt(0, 0, 0), CPunkt(1, 0, 0), 7, 9, &m_Bereich, CGOCadObj::kStatusGezeichnet, 0);
    CDlgMultiCopy dialog(nullptr, m_Bereich, pLinie, TRUE);
    ASSERT_TRUE(dialog.Create(CDlgMultiCopy::IDD));
    CString abstand;
    dialog.GetDlgItemText(CDlgMultiCopy::kAbstand, abstand);
    EXPECT_EQ(abstand.Trim(), CString("0,1000")) << "the distance starts at 0.1";
    dialog.SetDlgItemText(CDlgMultiCopy::kAnzahl, "3");
    dialog.SendMessage(WM_COMMAND, IDOK);
    const CRefObjectArray<CGOCadLine>& kopien = dialog.GetKopien();
    ASSERT_EQ(kopien.GetSize(), 3);
    // The array is indexed from m_nBase, not from 0, so the third copy is at m_nBase + 2. At 0.1
    // apart it lies 3 * 0.1 = 0.3 away, on the negative y side that TRUE selects.
    EXPECT_NEAR(kopien.GetAt(kopien.m_nBase + 2)->GetAnfang().y, -0.3, 1e-12);
    EXPECT_TRUE(kopien.GetAt(kopien.m_nBase)->IsInDataBase());
    if (dialog.m_hWnd)
        dialog.DestroyWindow();

    CDlgMultiCopy andere(nullptr, m_Bereich, pLinie, FALSE);
    ASSERT_TRUE(andere.Create(CDlgMultiCopy::IDD));
    andere.SetDlgItemText(CDlgMultiCopy::kAbstand, "0,25");
    andere.SetDlgItemText(CDlgMultiCopy::kAnzahl, "0");
    andere.SendMessage(WM_COMMAND, IDOK);
    ASSERT_EQ(andere.GetKopien().GetSize(), 1) << "no copies means one";
    // FALSE puts the copies on the positive y side; the one copy lies at the typed 0.25.
    EXPECT_NEAR(andere.GetKopien().GetAt(andere.GetKopien().m_nBase)->GetAnfang().y, 0.25, 1e-12);
    if (andere.m_hWnd)
        andere.DestroyWindow();
}

TEST_F(UiCadDialogs, PicturesInEveryLanguage)
{
    CRefPointer<CGOCadCircle> pKreis =
        new CGOCadCircle(CPunkt(0, 0, 0), 1.0, 7, 9, &m_Bereich, CGOCadObj::kStatusGezeichnet, 0);
    CRefPointer<CGOCadLine> pLinie =
        new CGOCadLine(CPunkt(0, 0, 0), CPunkt(1, 0, 0), 7, 9, &m_Bereich, CGOCadObj::kStatusGezeichnet, 0);
    for (const char* language : {"", "E", "I"})
    {
        // Loaded before this round's dialogs are created and released after they are gone, so each
        // picture has its own language.
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        const CString suffix = CString("-") + (*language ? language : "D") + ".png";
        const auto bild = [&](CDialog& dialog, UINT nIDD, const char* name)
        {
            ASSERT_TRUE(dialog.Create(nIDD));
            dialog.ShowWindow(SW_SHOW);
            // The window must be shown and its messages handled before the picture, or it would
            // not have painted itself yet.
            AfxPumpMessages();
            EXPECT_TRUE(SaveWindowPicture(&dialog, CString("ui-cad-") + name + suffix)) << name;
            dialog.DestroyWindow();
        };
        CDlgCircSegm teilung(nullptr, m_Bereich, pKreis);
        bild(teilung, CDlgCircSegm::IDD, "partition");
        CDlgMultiCopy kopien(nullptr, m_Bereich, pLinie, TRUE);
        bild(kopien, CDlgMultiCopy::IDD, "copies");
    }
}
} // namespace ui_cad_dialogs_test
