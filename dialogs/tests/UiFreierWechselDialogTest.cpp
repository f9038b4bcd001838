// The user-defined trimmer's dialog: its one page of the trimmer's items in their order with their
// labels, the point's plan y and height in one group, the sizes disabled by a record that fixes
// them; OK refusing a trimmer without a cross-section and else telling the trimmer sheet, Cancel
// telling it too; pictures in the three languages (ui-free-trimmer-<D|E|I>.png).
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "model/positions/FreierWechsel.h"
#include "model/positions/WechselBlattAuswahl.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/HelpIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/target/DialogKeys.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogPage.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_freier_wechsel_dialog_test
{
namespace
{
// The trimmer sheet as the test sees it: what the dialog told it.
class FWechselBlatt : public CWechselBlattAuswahl
{
public:
    // Both calls note the trimmer's address in the order told; the lists own nothing.
    void WechselBestaetigt(CFreierWechsel& wechsel) override { m_Bestaetigt.push_back(&wechsel); }
    void WechselVerworfen(CFreierWechsel& wechsel) override { m_Verworfen.push_back(&wechsel); }
    std::vector<CFreierWechsel*> m_Bestaetigt;
    std::vector<CFreierWechsel*> m_Verworfen;
};

class UiFreierWechselDialog : public UiGeneratedDialogTest
{
protected:
    void SetUp() override
    {
        UiGeneratedDialogTest::SetUp();
        // A skipped test gets no trimmer, which is why TearDown also copes with a null pointer.
        if (IsSkipped())
            return;
        m_pWechsel = new CFreierWechsel(TRUE);
    }
    void TearDown() override
    {
        // A dialog still open closes as the user's Cancel closes it, before its trimmer goes.
        if (auto* pDialog = m_pWechsel ? dynamic_cast<CGenericDialog*>(m_pWechsel->GetDialog()) : nullptr)
            pDialog->SendMessage(WM_COMMAND, IDCANCEL);
        // The trimmer is let go before the base class takes down what the dialogs stand on.
        m_pWechsel = nullptr;
        UiGeneratedDialogTest::TearDown();
    }
    // Gives null when no generated dialog came up, so the tests assert the result before using it.
    CGenericDialog* Zeige()
    {
        m_pWechsel->ZeigeDialog(ID_WECHSEL_NEU);
        return dynamic_cast<CGenericDialog*>(m_pWechsel->GetDialog());
    }

    // Declared before its installation and the trimmer, so it is destroyed after both and can
    // still be told of the Cancel sent in TearDown.
    FWechselBlatt m_Blatt;
    CScopedInstall<CWechselBlattAuswahl> m_BlattInstall{&m_Blatt};
    CRefPointer<CFreierWechsel> m_pWechsel;
};

TEST_F(UiFreierWechselDialog, OnePageOfTheTrimmersItemsWithThePointAsOneGroup)
{
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    const CDialogMapper5& mapper = *m_pWechsel->GetMapper();
    EXPECT_EQ(mapper.GetTitleId(), static_cast<UINT>(IDS_KIND_FREE_TRIMMER));
    // Pages count from 0, so a last page of 0 means a single page.
    ASSERT_EQ(mapper.GetLastPage(), 0);
    EXPECT_EQ(mapper.GetPage(0)->GetTitleId(), static_cast<UINT>(IDS_KIND_FREE_TRIMMER));
    EXPECT_EQ(mapper.GetPage(0)->GetHelpId(), 480251u);
    const UINT reihe[] = {40561, 40197, 40198, 40398, 40399, 40397, 40400, 40401};
    for (int i = 0; i < static_cast<int>(std::size(reihe)); ++i)
    {
        // The position on the page must equal the position in the list, which checks presence and
        // order at once: 40561 at 0, 40401 at 7.
        EXPECT_EQ(mapper.GetPage(0)->IndexOfId(reihe[i]), i) << reihe[i];
        EXPECT_NE(pDialog->GetFeld(reihe[i]), nullptr) << reihe[i];
    }
    const UINT nGruppe = mapper.GetGroupKeyOf(mapper.GetItemKey(IDV_FREIER_WECHSEL_PUNKT_Y, PageKey(0)));
    ASSERT_NE(mapper.GetGroup(nGruppe), nullptr);
    // An item's key is made from its value and its page; when both items lead to the same group
    // key, they share one group.
    EXPECT_EQ(mapper.GetGroupKeyOf(mapper.GetItemKey(IDV_FREIER_WECHSEL_PUNKT_Z, PageKey(0))), nGruppe);
    EXPECT_EQ(mapper.GetGroup(nGruppe)->GetRequiredGiven(), 1) << "one given, the other follows";
    EXPECT_EQ(mapper.GetGroup(nGruppe)->m_Members.size(), 2u);
}

TEST_F(UiFreierWechselDialog, ARecordThatFixesTheSizesKeepsThem)
{
    // A flag of 0 in the cross-section's record fixes the sizes. It is set before the dialog is
    // shown.
    m_pWechsel->GetQuerschnitt().Querschnitt->m_nFlag1 = 0;
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    for (UINT nWert : {IDV_WECHSEL_BREITE, IDV_WECHSEL_STAERKE})
        EXPECT_FALSE(pDialog->GetFeld(nWert)->GetEditWindow()->IsWindowEnabled()) << nWert;
    // The point stays open to input, so the record locks the two sizes and not the whole dialog.
    EXPECT_TRUE(pDialog->GetFeld(IDV_FREIER_WECHSEL_PUNKT_Y)->GetEditWindow()->IsWindowEnabled());
}

TEST_F(UiFreierWechselDialog, OkRefusesATrimmerWithoutWidthAndElseTellsTheSheet)
{
    RecordedMessageBoxes boxen;
    // With the thickness given, the missing width alone is the reason for the refusal.
    m_pWechsel->SetStaerke(0.2);
    // EndData is called directly, without a dialog on screen: -1 refuses, 0 accepts.
    EXPECT_EQ(m_pWechsel->EndData(ID_WECHSEL_NEU, nullptr), -1) << "a new trimmer is 0 wide";
    ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u);
    // The expected text is loaded by its id, so the check does not depend on the wording.
    EXPECT_EQ(RecordedMessageBoxes::Texts()[0],
              std::string(LoadLanguageString(IDS_FREIER_WECHSEL_OHNE_QUERSCHNITT)));
    EXPECT_TRUE(m_Blatt.m_Bestaetigt.empty());

    // Emptied so that the check after the accepted call sees only new boxes.
    RecordedMessageBoxes::Texts().clear();
    m_pWechsel->SetBreite(0.08);
    EXPECT_EQ(m_pWechsel->EndData(ID_WECHSEL_NEU, nullptr), 0);
    EXPECT_TRUE(RecordedMessageBoxes::Texts().empty());
    // Exactly one entry: the accepted call told the sheet once, the refused one not at all.
    EXPECT_EQ(m_Blatt.m_Bestaetigt, std::vector<CFreierWechsel*>{m_pWechsel});

    // The roll-back is also called directly; it must reach the sheet's other list with the same
    // trimmer.
    EXPECT_TRUE(m_pWechsel->DOnRollBack(ID_WECHSEL_NEU, nullptr));
    EXPECT_EQ(m_Blatt.m_Verworfen, std::vector<CFreierWechsel*>{m_pWechsel});
}

TEST_F(UiFreierWechselDialog, PictureInEveryLanguage)
{
    // A new trimmer is 0 wide; the sizes give the pictures a real cross-section of 0.08 by 0.2.
    m_pWechsel->SetQuerschnitt(0.08, 0.2);
    ShownDialogPictureInEveryLanguage("free-trimmer", [this] { return Zeige(); });
}
} // namespace
} // namespace ui_freier_wechsel_dialog_test
