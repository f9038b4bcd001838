// The roof-timber sheet's entries of the menu "Edit" in the running program: "Cleats for selected
// purlin..." and "Insert double-tie layer..." open the sheet, which draws no purlins and no roof
// planes to pick yet, and tell the user so; its sections command (by its id) says the same of rafters.
#include "app/tests/TamrolAppTest.h"
#include "app/views/Blaetter.h"
#include "model/computation/KnaggenTeilung.h"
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

TEST_F(UiRoofTimberSheet, CleatsDoubleTieLayersAndSectionsSayTheyCannotBeEnteredYet)
{
    const struct
    {
        UINT nBefehl;
        const char* pszMenu;
        UINT nMeldung;
    } faelle[] = {
        {ID_KNAGGEN_PFETTE, "Cleats for selected purlin...", IDS_KNAGGEN_NOCH_NICHT},
        {ID_EDIT_DOUBLE_TIES, "Insert double-tie layer...", IDS_ZANGENLAGEN_NOCH_NICHT},
        // Reached by its command id until the single-rafter menu is built.
        {ID_EINZELHOLZ_SCHNITTE, nullptr, IDS_ABSCHNITTE_NOCH_NICHT},
    };
    for (const auto& fall : faelle)
    {
        CString text;
        if (fall.pszMenu)
        {
            ASSERT_GT(m_pFrame->GetMenu()->GetMenuString(fall.nBefehl, text, MF_BYCOMMAND), 0)
                << fall.nBefehl;
            EXPECT_EQ(text, CString(fall.pszMenu));
            EXPECT_TRUE(IsMenuEntryEnabled(*m_pFrame, fall.nBefehl)) << fall.nBefehl;
        }

        RecordedMessageBoxes boxen;
        m_pFrame->SendMessage(WM_COMMAND, fall.nBefehl);
        AfxPumpMessages();
        EXPECT_NE(dynamic_cast<CBlattHolz*>(m_pFrame->GetAktivesBlatt()), nullptr) << fall.nBefehl;
        ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u) << fall.nBefehl;
        EXPECT_EQ(RecordedMessageBoxes::Texts()[0], std::string(LoadLanguageString(fall.nMeldung)));
    }
}
} // namespace ui_roof_timber_sheet_test
