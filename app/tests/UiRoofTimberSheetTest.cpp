// The roof-timber sheet in the running program: the whole building from above in its area, its menu
// with the rafter and cleat commands and the entries of the menu "Edit" that reach it; on a
// computed house "Insert double-tie layer..." and the picked profiles' commands start the plane
// pick on the top view, while the commands that change single, fixed and oblique jack rafters and
// double ties say that there are no such members to pick; the sections command (by its id) says that rafters
// cannot be picked one by one yet.
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/Blaetter.h"
#include "drawings/kinds/Zeichnung3DDrauf.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <string>

namespace ui_roof_timber_sheet_test
{
class UiRoofTimberSheet : public TamrolShownSheetTest
{
};

// The sheet over the computed 10 x 8 hipped house.
class UiRoofTimberSheetOfAHouse : public TamrolDachRechteckTest
{
};

TEST_F(UiRoofTimberSheet, ShowsTheBuildingFromAboveWithItsMenu)
{
    auto* pBlatt = OeffneBlatt<CBlattHolz>(ID_VIEW_TIMBER_SHEET);
    ASSERT_NE(pBlatt, nullptr);
    ASSERT_NE(pBlatt->GetBereich(0), nullptr);
    EXPECT_NE(dynamic_cast<CZeichnung3DDrauf*>(pBlatt->GetBereich(0)->GetZeichnung()), nullptr);
    const struct
    {
        UINT nBefehl;
        const char* pszMenu;
    } eintraege[] = {{ID_SPARREN_ALLE_PROFILE, "Enter rafters for all profiles"},
                     {ID_SPARREN_GEWAEHLTE_PROFILE, "Enter rafters for selected profiles"},
                     {ID_KNAGGEN_ALLE_PROFILE, "Cleats for all profiles"},
                     {ID_KNAGGEN_GEWAEHLTE_PROFILE, "Cleats for selected profiles"},
                     {ID_KNAGGEN_PFETTE, "Cleats for selected purlin..."},
                     {ID_EDIT_DOUBLE_TIES, "Insert double-tie layer..."},
                     {ID_EINZELSPARREN_AENDERN, "Modify single rafters"},
                     {ID_FESTSPARREN_AENDERN, "Modify existing fixed rafters"},
                     {ID_SCHIFTER_EINGABE, "Oblique jack rafter input"},
                     {ID_ZANGEN_AENDERN, "Modify existing double ties"}};
    for (const auto& eintrag : eintraege)
    {
        CString text;
        ASSERT_GT(m_pFrame->GetMenu()->GetMenuString(eintrag.nBefehl, text, MF_BYCOMMAND), 0)
            << eintrag.nBefehl;
        EXPECT_EQ(text, CString(eintrag.pszMenu));
        EXPECT_TRUE(IsMenuEntryEnabled(*m_pFrame, eintrag.nBefehl)) << eintrag.nBefehl;
    }
}

TEST_F(UiRoofTimberSheetOfAHouse, ThePickingCommandsStartTheirPlanePicksOnTheTopView)
{
    for (const UINT nBefehl :
         {ID_EDIT_DOUBLE_TIES, ID_SPARREN_GEWAEHLTE_PROFILE, ID_KNAGGEN_GEWAEHLTE_PROFILE})
    {
        RecordedMessageBoxes boxen;
        m_pFrame->SendMessage(WM_COMMAND, nBefehl);
        AfxPumpMessages();
        auto* pBlatt = dynamic_cast<CBlattHolz*>(m_pFrame->GetAktivesBlatt());
        ASSERT_NE(pBlatt, nullptr) << nBefehl;
        EXPECT_TRUE(RecordedMessageBoxes::Texts().empty()) << nBefehl;
        ASSERT_NE(pBlatt->GetAktuellesWerkzeug(), nullptr) << nBefehl;
        EXPECT_EQ(pBlatt->GetAktuellesWerkzeug()->GetToolID(), nBefehl);
        EXPECT_FALSE(pBlatt->IstEingabeBeendet()) << nBefehl;
    }
}

TEST_F(UiRoofTimberSheetOfAHouse, TheMemberCommandsSayWhenThereIsNoMemberToPick)
{
    // The commands of the sheet's own menu reach it once it is open. The house's rafters carry no
    // members yet and it has no double ties: each command tells that and starts no pick.
    auto* pBlatt = OeffneBlatt<CBlattHolz>(ID_VIEW_TIMBER_SHEET);
    ASSERT_NE(pBlatt, nullptr);
    for (const UINT nBefehl :
         {ID_EINZELSPARREN_AENDERN, ID_FESTSPARREN_AENDERN, ID_SCHIFTER_EINGABE, ID_ZANGEN_AENDERN})
    {
        RecordedMessageBoxes boxen;
        m_pFrame->SendMessage(WM_COMMAND, nBefehl);
        AfxPumpMessages();
        ASSERT_EQ(m_pFrame->GetAktivesBlatt(), pBlatt) << nBefehl;
        ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u) << nBefehl;
        EXPECT_EQ(RecordedMessageBoxes::Texts()[0],
                  std::string(LoadLanguageString(IDS_KEINE_HOELZER_ZUR_WAHL)));
        EXPECT_EQ(pBlatt->GetAktuellesWerkzeug(), nullptr) << nBefehl;
        EXPECT_TRUE(pBlatt->IstEingabeBeendet()) << nBefehl;
    }
}

TEST_F(UiRoofTimberSheet, SectionsSayTheyCannotBeEnteredYet)
{
    RecordedMessageBoxes boxen;
    m_pFrame->SendMessage(WM_COMMAND, ID_VIEW_TIMBER_SHEET);
    AfxPumpMessages();
    m_pFrame->SendMessage(WM_COMMAND, ID_EINZELHOLZ_SCHNITTE);
    AfxPumpMessages();
    ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes::Texts()[0], std::string(LoadLanguageString(IDS_ABSCHNITTE_NOCH_NICHT)));
}
} // namespace ui_roof_timber_sheet_test
