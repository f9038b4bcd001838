// The member-editing sheet in the program's main frame: Edit > 3D - CAM opens it with its menus.
#include "app/shell/BlattFrame.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/Blaetter.h"
#include "platform/ui/Menu.h"
#include "platform/ui/tests/RecordingCmdUI.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <gtest/gtest.h>

namespace uiholzedit_test
{
class UiHolzeditSheet : public TamrolShownSheetTest
{
};

TEST_F(UiHolzeditSheet, EditCamOpensTheSheetWithItsMenusAndTimberBar)
{
    m_pFrame->SendMessage(WM_COMMAND, ID_EDIT_CAM);
    AfxPumpMessages();
    auto* pBlatt = dynamic_cast<CBlattHolzedit*>(m_pFrame->GetAktivesBlatt());
    ASSERT_NE(pBlatt, nullptr);
    EXPECT_EQ(pBlatt->GetSpecialToolbarId(), 385);
    CMenu* pMenu = m_pFrame->GetMenu();
    ASSERT_NE(pMenu, nullptr);
    // A command of each of the sheet's menus and of a nested pop-up.
    for (const auto& [nBefehl, pszText] :
         {std::pair{33648u, "Straight Halved Joint"}, std::pair{34393u, "Joist Hanger"},
          std::pair{7u, "Additional timber"}, std::pair{33725u, "Selection"}})
    {
        CString text;
        EXPECT_GT(pMenu->GetMenuString(nBefehl, text, MF_BYCOMMAND), 0) << nBefehl;
        EXPECT_EQ(text, CString(pszText)) << nBefehl;
    }
    // Nothing to join in an empty project; showing all members needs nothing.
    CRecordingCmdUI ui(33648);
    EXPECT_TRUE(pBlatt->OnCmdMsg(33648, CN_UPDATE_COMMAND_UI, &ui, nullptr));
    EXPECT_EQ(ui.enabled, false);
    EXPECT_TRUE(pBlatt->IstBefehlAktiv(ID_HOLZEDIT_ALLE_ZEIGEN));
    m_pFrame->SendMessage(WM_COMMAND, ID_HOLZEDIT_ALLE_ZEIGEN);
    EXPECT_EQ(m_pFrame->GetAktivesBlatt(), pBlatt);
}
} // namespace uiholzedit_test
