// The cleat dialog as the purlin pick opens it: the pages "Cleat" and "Cleat drill hole" with the
// cleat pattern's values, the height item carrying the picture text "Ascending eaves"; a picture of
// the first page in the three languages (ui-cleats-<D|E|I>.png).
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "model/computation/KnaggenTeilung.h"
#include "model/positions/Knagge.h"
#include "model/tests/OffenesHolzBlatt.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/target/DialogKeys.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogPage.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

namespace ui_knaggen_teilung_dialog_test
{
namespace
{
// Each test gets a fresh CKnaggenTeilung whose pattern cleat is 0.2 high with a drill hole of
// 0.016. Zeige opens the dialog through that object, and TearDown lets go of it before the base
// class takes down its own part.
class UiKnaggenTeilungDialog : public UiGeneratedDialogTest
{
protected:
    void SetUp() override
    {
        UiGeneratedDialogTest::SetUp();
        // A skip raised in the base SetUp leaves only that function, so without this check the
        // model object would still be built for a test that will not run.
        if (IsSkipped())
            return;
        m_pTeilung = new CKnaggenTeilung(nullptr);
        // The cast is not checked at run time; it holds only as long as the pattern of a
        // CKnaggenTeilung is a CKnagge.
        auto& knagge = static_cast<CKnagge&>(*m_pTeilung->GetMuster());
        knagge.m_Hoehe = Double(0.2);
        knagge.m_BohrDurchmesser = Double(0.016);
    }
    void TearDown() override
    {
        // Dropped here rather than with the fixture's members, which go only after the base
        // TearDown has run.
        m_pTeilung = nullptr;
        UiGeneratedDialogTest::TearDown();
    }
    // Gives null when there is no dialog or it is of another class, so a caller checks the result
    // before using it.
    CGenericDialog* Zeige()
    {
        m_pTeilung->ZeigeDialog(ID_KNAGGEN_PFETTE);
        return dynamic_cast<CGenericDialog*>(m_pTeilung->GetDialog());
    }

    // Declared before m_pTeilung, so it is built first and destroyed last.
    FOffenesHolzBlatt m_Blatt;
    CRefPointer<CKnaggenTeilung> m_pTeilung;
};

TEST_F(UiKnaggenTeilungDialog, TwoPagesWithTheCleatsValues)
{
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    const CDialogMapper5& mapper = *m_pTeilung->GetMapper();
    // Pages count from 0, so a last page of 1 means two pages.
    ASSERT_EQ(mapper.GetLastPage(), 1);
    EXPECT_EQ(mapper.GetPage(0)->GetTitleId(), IDS_KIND_CLEAT);
    EXPECT_EQ(mapper.GetPage(1)->GetTitleId(), IDS_KNAGGEN_BOHRUNG);
    // The lookup key joins the value's id with the page; the number in the message names the id
    // that was not found.
    for (UINT nWert : {40069u, 40068u, 40070u, 40071u, 40072u, 40073u, 40579u})
        EXPECT_NE(mapper.GetItem(mapper.GetItemKey(nWert, PageKey(0))), nullptr) << "page 0 " << nWert;
    for (UINT nWert : {40076u, 40074u, 40075u})
        EXPECT_NE(mapper.GetItem(mapper.GetItemKey(nWert, PageKey(1))), nullptr) << "page 1 " << nWert;
    EXPECT_EQ(pDialog->GetFeld(IDS_KNAGGE_HOEHE)->GetLongText(), LoadLanguageString(IDS_KNAGGE_HOEHE));
    EXPECT_EQ(mapper.GetPage(0)->GetHelpId(), 40015u);
    EXPECT_EQ(mapper.GetPage(1)->GetHelpId(), 40016u);
    // Sent, not posted, so the cancel has been handled before TearDown starts.
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(UiKnaggenTeilungDialog, PictureInEveryLanguage)
{
    ShownDialogPictureInEveryLanguage("cleats", [this] { return Zeige(); });
}

} // namespace
} // namespace ui_knaggen_teilung_dialog_test
