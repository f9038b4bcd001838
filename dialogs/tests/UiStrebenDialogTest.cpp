// The dialogs of the braces in bays: the bay brace's two pages with the end page only for a type
// other than the diagonal, each end's active value enabled and the other disabled, the end labels
// by the direction; the stud brace's one page; pictures in the three languages
// (ui-bay-brace-<D|E|I>.png, ui-bay-brace-ends-<D|E|I>.png, ui-stud-brace-<D|E|I>.png).
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "model/walls/Band.h"
#include "model/walls/Strebe.h"
#include "sprache/common/ids/BraceIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogPage.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <string>

namespace ui_streben_dialog_test
{
namespace
{
// A command id of the strut sheet's, which travels with the dialog.
constexpr UINT kBefehl = 34090;

// Shares one course of events between the two brace types: SetUp makes the object with a
// cross-section, a test sets its values and calls Zeige(), and TearDown cancels whatever dialog is
// still open. Muster must offer SetQuerschnitt, ZeigeDialog and GetDialog.
template <class Muster> class UiMusterDialog : public UiGeneratedDialogTest
{
protected:
    void SetUp() override
    {
        // A skip in the base only leaves the base's own SetUp, so it has to be asked for here.
        // Without the check the object would be made in a test that is not going to run.
        UiGeneratedDialogTest::SetUp();
        if (IsSkipped())
            return;
        m_pMuster = new Muster(TRUE);
        m_pMuster->SetQuerschnitt(0.12, 0.14);
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown after a skipped SetUp too, and m_pMuster is then still null.
        // The dialog is reached through the object, so it has to be cancelled before the reference
        // is dropped.
        if (auto* pDialog = m_pMuster ? dynamic_cast<CGenericDialog*>(m_pMuster->GetDialog()) : nullptr)
            pDialog->SendMessage(WM_COMMAND, IDCANCEL);
        // Released by hand, because the member itself would be destroyed only after the base's
        // TearDown had run.
        m_pMuster = nullptr;
        UiGeneratedDialogTest::TearDown();
    }
    CGenericDialog* Zeige()
    {
        m_pMuster->ZeigeDialog(kBefehl);
        // Null when there is no dialog or it is of another class.
        return dynamic_cast<CGenericDialog*>(m_pMuster->GetDialog());
    }

    CRefPointer<Muster> m_pMuster;
};

using UiStrebenDialog = UiMusterDialog<CStrebe>;
using UiBandDialog = UiMusterDialog<CBand>;

TEST_F(UiStrebenDialog, TwoPagesTheEndPageOnlyForABraceWithEnds)
{
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    const CDialogMapper5& mapper = *m_pMuster->GetMapper();
    EXPECT_EQ(mapper.GetTitleId(), static_cast<UINT>(IDS_KIND_STRUT));
    // The last page is an index, so 1 stands for two pages. ASSERT stops the test here, before
    // GetPage(1) is asked for a page that is not there.
    ASSERT_EQ(mapper.GetLastPage(), 1);
    const UINT seite0[] = {40561, 40306, 40299, 40298, 40297, 40300, 40413};
    // The place in the array is the expected index on the page: 40306 must answer 1 and 40413 must
    // answer 6. This fixes the order of the items as well as their presence.
    for (int i = 0; i < static_cast<int>(std::size(seite0)); ++i)
        EXPECT_EQ(mapper.GetPage(0)->IndexOfId(seite0[i]), i) << seite0[i];
    const UINT seite1[] = {40301, 40302, 40303, 40304, 40305};
    for (int i = 0; i < static_cast<int>(std::size(seite1)); ++i)
        EXPECT_EQ(mapper.GetPage(1)->IndexOfId(seite1[i]), i) << seite1[i];
    EXPECT_EQ(mapper.GetPage(1)->GetTitleId(), static_cast<UINT>(IDS_KIND_STRUT));
    EXPECT_FALSE(mapper.GetPage(1)->IsEnabled()) << "a diagonal brace has no ends";

    // The type is written straight into the value, past the dialog, so the adjustment is called by
    // hand. The mapper reference from above is read again afterwards: the page is switched on in
    // the open dialog, without showing it anew.
    m_pMuster->m_StrebenTyp.m_Value = 3;
    m_pMuster->StrebenDialogAnpassen();
    EXPECT_TRUE(mapper.GetPage(1)->IsEnabled());
}

TEST_F(UiStrebenDialog, EachEndShowsItsActiveValueLabelledByTheDirection)
{
    // One row holds the type and direction to set, then for the ends A and B the id of the enabled
    // value, the id of the disabled one and the label of the enabled one.
    struct Fall
    {
        int nTyp, nRichtung;
        UINT nAktivA, nAnderA, nAktivB, nAnderB;
        UINT nTextA, nTextB;
    };
    // Direction 0 enables the height at A and the distance at B, direction 1 the distance at A and
    // the height at B. The two ends never have the same kind of value enabled.
    const Fall faelle[] = {
        {3, 0, IDV_STREBE_HOEHE_A, IDV_STREBE_ABSTAND_A, IDV_STREBE_ABSTAND_B, IDV_STREBE_HOEHE_B,
         IDS_STREBE_HOEHE_LU, IDS_STREBE_ABSTAND_RO},
        {3, 1, IDV_STREBE_ABSTAND_A, IDV_STREBE_HOEHE_A, IDV_STREBE_HOEHE_B, IDV_STREBE_ABSTAND_B,
         IDS_STREBE_ABSTAND_LO, IDS_STREBE_HOEHE_RU},
    };
    for (const Fall& f : faelle)
    {
        // Type and direction are set before Zeige(), so each round opens a dialog already in the
        // state under test.
        m_pMuster->m_StrebenTyp.m_Value = f.nTyp;
        m_pMuster->m_StrebenRichtung.m_Value = f.nRichtung;
        CGenericDialog* pDialog = Zeige();
        ASSERT_NE(pDialog, nullptr);
        // The end values are on page 1, so that page is brought up and the pending messages
        // handled before its fields are examined.
        pDialog->SetCurrentPage(1);
        AfxPumpMessages();
        for (const auto& [nWert, bAktiv] : {std::pair{f.nAktivA, true}, std::pair{f.nAnderA, false},
                                            std::pair{f.nAktivB, true}, std::pair{f.nAnderB, false}})
        {
            CEingabeFeld* pFeld = pDialog->GetFeld(nWert);
            ASSERT_NE(pFeld, nullptr) << nWert;
            // IsWindowEnabled gives a BOOL; the comparison with FALSE turns it into the bool that
            // bAktiv is.
            EXPECT_EQ(pFeld->GetEditWindow()->IsWindowEnabled() != FALSE, bAktiv)
                << f.nRichtung << " " << nWert;
        }
        EXPECT_EQ(std::string(pDialog->GetFeld(f.nAktivA)->GetLongText()),
                  std::string(LoadLanguageString(f.nTextA)));
        EXPECT_EQ(std::string(pDialog->GetFeld(f.nAktivB)->GetLongText()),
                  std::string(LoadLanguageString(f.nTextB)));
        // Closed within the loop, so that the next direction starts with a newly opened dialog.
        pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    }
}

TEST_F(UiStrebenDialog, PicturesInEveryLanguage)
{
    m_pMuster->m_StrebenTyp.m_Value = 1;
    ShownDialogPictureInEveryLanguage("bay-brace", [this] { return Zeige(); });
    // The callable turns to page 1 before it hands the dialog over, so this picture shows the ends
    // and the one before it the page the dialog opens with.
    ShownDialogPictureInEveryLanguage("bay-brace-ends",
                                      [this]
                                      {
                                          CGenericDialog* pDialog = Zeige();
                                          pDialog->SetCurrentPage(1);
                                          return pDialog;
                                      });
}

TEST_F(UiBandDialog, OnePageOfTheBracesItems)
{
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    const CDialogMapper5& mapper = *m_pMuster->GetMapper();
    EXPECT_EQ(mapper.GetTitleId(), static_cast<UINT>(IDS_KIND_WALL_BRACE));
    ASSERT_EQ(mapper.GetLastPage(), 0);
    const UINT reihe[] = {40561, 40314, 40315, 40312, 40313, 40316, 40317, 40318, 40413};
    for (int i = 0; i < static_cast<int>(std::size(reihe)); ++i)
    {
        EXPECT_EQ(mapper.GetPage(0)->IndexOfId(reihe[i]), i) << reihe[i];
        // The line above asks the mapper for the item's place; this one asks the open dialog
        // whether an input field was really made for it.
        EXPECT_NE(pDialog->GetFeld(reihe[i]), nullptr) << reihe[i];
    }
}

TEST_F(UiBandDialog, PictureInEveryLanguage)
{
    ShownDialogPictureInEveryLanguage("stud-brace", [this] { return Zeige(); });
}
} // namespace
} // namespace ui_streben_dialog_test
