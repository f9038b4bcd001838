// The dialog of a house side in a square ground plan: its eleven pages with their help topics, the
// pages each roof type shows, a linked side's single editable overhang, the extra buttons by roof
// type and length, the items side 1 and side 2 cannot use; and a picture of its first page in the
// three languages (ui-buildingside-<D|E|I>.png).
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/SquarePlanDialogTest.h"
#include "model/positions/Pfette.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "values/target/DialogKeys.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogPage.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

namespace ui_hausseiten_dialog_test
{
namespace
{
using Seite = CKonstruktionsDachflaechenDialogTyp;

// Remembers the side and the dialog opened last. Zeige sets both, and the query helpers below read
// them, so none of them may be called before it.
class UiHausseitenDialog : public UiSquarePlanDialogTest
{
protected:
    void SetUp() override
    {
        UiSquarePlanDialogTest::SetUp();
        // A skip in the base SetUp only leaves that function, so it is asked for here before the
        // plan is touched.
        if (IsSkipped())
            return;
        // Gives all four sides a roof with a pitch of atan(1), which is 45 degrees; the last
        // argument is the overhang, found again as 0.5 in the test of the linked side.
        for (int n = 1; n <= 4; ++n)
            Dach(n, std::atan(1.0), 3.0, 0.5);
    }
    void TearDown() override
    {
        // The open dialog is cancelled before the base takes the plan down. The line reads through
        // m_pDialog, so a test that closes the dialog itself has to clear or replace the pointer.
        if (m_pDialog && m_pDialog->m_hWnd)
            m_pDialog->SendMessage(WM_COMMAND, IDCANCEL);
        UiSquarePlanDialogTest::TearDown();
    }
    CGenericDialog* Zeige(Seite& seite)
    {
        m_pSeite = &seite;
        seite.ZeigeDialog();
        // Null when the side has opened no dialog or one of another type; tests assert the result
        // before they use m_pDialog.
        m_pDialog = dynamic_cast<CGenericDialog*>(seite.GetDialog());
        return m_pDialog;
    }
    std::set<int> GezeigteSeiten() const
    {
        std::set<int> seiten;
        const CDialogMapper5& mapper = *m_pSeite->GetMapper();
        // GetLastPage is the index of the last page and not a count, hence <=: a value of 10 means
        // eleven pages.
        for (int n = 0; n <= mapper.GetLastPage(); ++n)
            if (mapper.GetPage(n)->IsEnabled())
                seiten.insert(n);
        return seiten;
    }
    bool IstFrei(UINT nWert, int nSeite) const
    {
        // FALSE covers three cases: no such item on the page, an item without an edit window, and
        // a disabled edit.
        auto* pFeld = dynamic_cast<CEingabeFeld*>(m_pSeite->GetMapper()->GetEingabe(nWert, nSeite));
        return pFeld && pFeld->GetEditWindow() && pFeld->GetEditWindow()->IsWindowEnabled();
    }
    // The texts of the shown extra buttons.
    std::vector<CString> Knoepfe() const
    {
        std::vector<CString> texte;
        // The extra buttons have consecutive ids. Hidden ones are left out, so the result holds
        // the visible texts from left to right by id.
        for (int i = 0; i < 4; ++i)
            if (CWnd* pKnopf = m_pDialog->GetDlgItem(CGenericDialog::kFirstExtraButton + i);
                pKnopf && pKnopf->IsWindowVisible())
            {
                CString text;
                pKnopf->GetWindowText(text);
                texte.push_back(text);
            }
        return texte;
    }

    Seite* m_pSeite = nullptr;
    CGenericDialog* m_pDialog = nullptr;
};

TEST_F(UiHausseitenDialog, ElevenPagesWithTheirTitlesAndHelpTopics)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    ASSERT_NE(Zeige(Hausseite(3)), nullptr);
    const CDialogMapper5& mapper = *Hausseite(3).GetMapper();
    EXPECT_EQ(mapper.GetTitleId(), 154u);
    ASSERT_EQ(mapper.GetLastPage(), 10);
    // The index is the page number. Several pages share a title, and all eleven use one template,
    // so only their items tell them apart.
    const UINT kTitel[] = {40012, 1028, 40008, 1028, 1028, 1028, 40006, 40017, 40006, 40018, 40019};
    for (int n = 0; n <= 10; ++n)
    {
        EXPECT_EQ(mapper.GetPage(n)->GetTitleId(), kTitel[n]) << n;
        EXPECT_EQ(mapper.GetPage(n)->GetTemplateId(), 30844u) << n;
    }
    for (const auto& [nSeite, nHilfe] :
         {std::pair{0, 48117u}, {1, 48118u}, {6, 48119u}, {9, 48129u}, {10, 48130u}})
        EXPECT_EQ(mapper.GetPage(nSeite)->GetHelpId(), nHilfe) << nSeite;
    // The ground angle and the pitch open the chord and the measure pages.
    EXPECT_EQ(mapper.GetTargetPage(40047, 0), PageKey(9));
    EXPECT_EQ(mapper.GetTargetPage(40030, 1), PageKey(10));
    // One given value is enough for the first group of page 1.
    EXPECT_EQ(mapper.GetGroup(mapper.GetGroupKey(0, PageKey(1)))->GetRequiredGiven(), 1);
    // The value's id and the number of the item showing it may differ: on page 4 the value 40032
    // sits in item 40039.
    EXPECT_EQ(mapper.GetItem(mapper.GetItemKey(40032, PageKey(4)))->m_nItemNumber, 40039u);
    EXPECT_EQ(m_pDialog->GetFeld(40046)->GetLongText(), CString("Building side length"));
    CString titel;
    m_pDialog->GetWindowText(titel);
    // Compares just the 16 characters of "Building Side 3:"; the rest of the title is left open.
    EXPECT_EQ(titel.Left(16), CString("Building Side 3:"));
    EXPECT_EQ(Knoepfe(), (std::vector<CString>{"<<", "Profile", ">>"}));
    EXPECT_TRUE(IstFrei(40047, 0));
    EXPECT_TRUE(IstFrei(40116, 0)) << "side 3 may close the ground plan";
}

TEST_F(UiHausseitenDialog, APurlinWhoseCrossSectionRecordFixesItsSizesKeepsThem)
{
    Seite& seite = Hausseite(1);
    // The chain is brought up to date before the purlin is fetched. The purlin and its
    // cross-section are asserted because the loop writes through both.
    seite.AktualisiereKette();
    CPfette* pPfette = seite.GetPfette();
    ASSERT_NE(pPfette, nullptr);
    ASSERT_NE(pPfette->GetQuerschnitt().Querschnitt, nullptr);
    // The record's flag decides: 1 leaves the two sizes on page 6 editable, 0 locks them.
    for (const auto& [nFlag, bFrei] : {std::pair{1L, true}, {0L, false}})
    {
        SCOPED_TRACE(nFlag);
        // Written before the dialog opens, and every round opens a new one, so the state comes
        // from this flag and not from the round before.
        pPfette->GetQuerschnitt().Querschnitt->m_nFlag1 = nFlag;
        ASSERT_NE(Zeige(seite), nullptr);
        EXPECT_EQ(IstFrei(40033, 6), bFrei);
        EXPECT_EQ(IstFrei(40034, 6), bFrei);
        EXPECT_TRUE(IstFrei(40006, 1)) << "the other pages keep their items";
        m_pDialog->SendMessage(WM_COMMAND, IDCANCEL);
        // Handles the messages still waiting from the close before the next round opens a dialog
        // for the same side.
        AfxPumpMessages();
        m_pDialog = nullptr;
    }
}

TEST_F(UiHausseitenDialog, EachRoofTypeShowsItsPages)
{
    // Each case holds the roof type, the pages expected and the help topic of page 0; a topic of 0
    // means that it is not checked.
    for (const auto& [nDachart, seiten, nHilfe0] :
         {std::tuple{0, std::set<int>{0, 1, 6}, 48117u}, std::tuple{1, std::set<int>{0, 3, 6}, 48120u},
          std::tuple{2, std::set<int>{0, 4, 6}, 48123u}, std::tuple{3, std::set<int>{0, 5, 6}, 48126u},
          std::tuple{4, std::set<int>{0, 2}, 48115u}, std::tuple{5, std::set<int>{0, 1, 6}, 0u}})
    {
        Seite& seite = Hausseite(2);
        seite.m_Dachart = Int(nDachart);
        // Type 4 is given a vertical pitch of 90 degrees, the others 45.
        seite.m_Neigung = Winkel(nDachart == 4 ? kPi / 2 : std::atan(1.0));
        ASSERT_NE(Zeige(seite), nullptr);
        EXPECT_EQ(GezeigteSeiten(), seiten) << nDachart;
        if (nHilfe0)
        {
            EXPECT_EQ(seite.GetMapper()->GetPage(0)->GetHelpId(), nHilfe0) << nDachart;
        }
        if (nDachart == 2 || nDachart == 3)
        {
            const CDialogMapper5& mapper = *seite.GetMapper();
            // Type 2 shows page 4 and type 3 page 5, hence nDachart + 2. On both, the value 40032
            // carries a label of its own.
            EXPECT_EQ(mapper.GetItem(mapper.GetItemKey(40032, PageKey(nDachart + 2)))->m_nLabelTextId, 4062u);
        }
        const std::vector<CString> knoepfe = Knoepfe();
        // Types 4 and 5 offer one button fewer than the rest.
        EXPECT_EQ(knoepfe.size(), nDachart >= 4 ? 2u : 3u) << nDachart;
        m_pDialog->SendMessage(WM_COMMAND, IDCANCEL);
        m_pDialog = nullptr;
    }
}

TEST_F(UiHausseitenDialog, ALinkedSideShowsOnlyItsOverhangEditable)
{
    Seite& seite = Hausseite(2);
    // Links the side. This has to be set before the dialog opens, because opening it clears the
    // values that are no longer the side's own.
    seite.m_VMT = Int(1);
    // Given on purpose, so that the check for kUnset below has a value that really had to be
    // removed.
    seite.m_PfetteHoehe = Double(2.8);
    ASSERT_NE(Zeige(seite), nullptr);
    EXPECT_EQ(GezeigteSeiten(), (std::set<int>{0, 1}));
    EXPECT_TRUE(IstFrei(40006, 1));
    for (UINT nWert : {40031u, 40035u, 40032u, 40004u, 40063u, 40030u})
        EXPECT_FALSE(IstFrei(nWert, 1)) << nWert;
    EXPECT_FALSE(IstFrei(40029, 0));
    // Locking the edits is not enough: the six values lose their status too, among them the pitch
    // that SetUp gave the side.
    for (const CBasisWert* pWert : std::initializer_list<const CBasisWert*>{
             &seite.m_PfetteAbstand, &seite.m_Obholz, &seite.m_PfetteHoehe, &seite.m_Traufhoehe,
             &seite.m_MauerhoeheSparren, &seite.m_Neigung})
        EXPECT_EQ(pWert->m_Status, CBasisWert::kUnset);
    EXPECT_EQ(seite.m_Ueberstand.m_Value, 0.5) << "the overhang stays";
}

TEST_F(UiHausseitenDialog, TheFirstTwoSidesCannotCloseAndSideOneHasNoGroundAngle)
{
    ASSERT_NE(Zeige(Hausseite(1)), nullptr);
    EXPECT_FALSE(IstFrei(40047, 0));
    EXPECT_FALSE(IstFrei(40116, 0));
    // The first dialog is closed before the next is opened; Zeige then replaces the pointer, so it
    // needs no reset.
    m_pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    ASSERT_NE(Zeige(Hausseite(2)), nullptr);
    EXPECT_TRUE(IstFrei(40047, 0));
    EXPECT_FALSE(IstFrei(40116, 0));
}

TEST_F(UiHausseitenDialog, ASideWithoutLengthOffersOnlyThePreviousSide)
{
    // Without a length there is neither a profile to show nor a next side to go to, so only the
    // way back remains.
    Hausseite(2).m_Laenge = Double(0.0);
    ASSERT_NE(Zeige(Hausseite(2)), nullptr);
    EXPECT_EQ(Knoepfe(), std::vector<CString>{"<<"});
}

TEST_F(UiHausseitenDialog, CancellingANewSideLetsTheGroundPlanInputDeleteIt)
{
    // Marks the input of the ground plan as still running; under this condition cancelling sends
    // the plan a command to delete the side.
    m_Grundriss.m_bGrundeingabeOffen = TRUE;
    ASSERT_NE(Zeige(Hausseite(4)), nullptr);
    m_pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    m_pDialog = nullptr;
    // Exactly one command is expected, and the plan must have been told which side it concerns.
    EXPECT_EQ(m_Grundriss.m_Befehle, std::vector<UINT>{Seite::kBefehlSeiteLoeschen});
    EXPECT_EQ(m_Grundriss.m_pGeloeschteSeite, &Hausseite(4));
}

TEST_F(UiHausseitenDialog, PictureInEveryLanguage)
{
    ShownDialogPictureInEveryLanguage("buildingside", [this] { return Zeige(Hausseite(3)); });
    // The helper has finished with the last dialog it showed, so TearDown must not reach for it.
    m_pDialog = nullptr;
}
} // namespace
} // namespace ui_hausseiten_dialog_test
