// The stillage boards on the computed 10 x 8 hipped house with its default roof timber: on the
// roof-timber sheet "Rafters > Stillage Board > For all profiles" selects every roof plane, opens
// the board dialog once on the first new board, and its OK builds a board piece between the
// rafters above every eaves wall, each with a body; "For all profiles" again replaces them, and
// the dialog shows the values entered the first time.
#include "app/shell/ProgrammBerechnungsPhasen.h"
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/views/BlattHolz.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "model/members/Holz.h"
#include "model/roofmembers/Stellbrett.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/StellbrettIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace ui_stellbrett_test
{
class UiStellbrett : public TamrolDachRechteckMitHoelzernTest
{
protected:
    // The computation's current storey, whose walls the boards stand on, and the generated dialogs'
    // frame come from the program's services, as its tables install them.
    CProgrammBerechnungsPhasen m_Phasen;
    CInstalledTamrolDialogFrame m_DialogFrame;

    std::vector<CStellbrettFlaechenPosition*> Positionen() const
    {
        std::vector<CStellbrettFlaechenPosition*> positionen;
        CTypIter<CStellbrettFlaechenPosition> iter(TRUE);
        for (CStellbrettFlaechenPosition* p = iter.GetNext(); p; p = iter.GetNext())
            positionen.push_back(p);
        return positionen;
    }
    // The command with its one board dialog, in which fuelle is done before the user presses OK;
    // whether it came.
    bool FuerAlleProfile(const std::function<void(CGenericDialog&)>& fuelle)
    {
        return erstes_haus::MitDialog([](CWnd& wnd)
                                      { return dynamic_cast<CGenericDialog*>(&wnd) != nullptr; },
                                      [&](CWnd& wnd)
                                      {
                                          auto& dialog = static_cast<CGenericDialog&>(wnd);
                                          fuelle(dialog);
                                          DrueckeOk(dialog);
                                      },
                                      [&]
                                      {
                                          m_pFrame->SendMessage(WM_COMMAND, ID_STELLBRETT_ALLE_PROFILE);
                                          AfxPumpMessages();
                                      });
    }
};

TEST_F(UiStellbrett, ForAllProfilesBuildsABoardBetweenTheRaftersAboveEveryEavesWall)
{
    ASSERT_NE(OeffneBlatt<CBlattHolz>(ID_VIEW_TIMBER_SHEET), nullptr);
    ASSERT_TRUE(FuerAlleProfile([](CGenericDialog& dialog)
                                { VerlasseFeld(dialog, IDS_STELLBRETT_BRETTDICKE, "0.03"); }))
        << "the board dialog opens on the first new board";

    const std::vector<CStellbrettFlaechenPosition*> positionen = Positionen();
    ASSERT_EQ(positionen.size(), 4u) << "one eaves wall under each of the four roof planes";
    std::set<const CTraegerFlaeche*> flaechen;
    int nStuecke = 0;
    for (const CStellbrettFlaechenPosition* pPosition : positionen)
    {
        flaechen.insert(pPosition->GetTraegerFlaeche());
        ASSERT_NE(pPosition->GetStellbrett(), nullptr);
        EXPECT_DOUBLE_EQ(pPosition->GetStellbrett()->m_Brettdicke, 0.03) << "the value entered";
        for (int i = 1; i <= pPosition->GetHolzAnzahl(); ++i)
        {
            const CHolz* pHolz = pPosition->GetHolzNr(i);
            ASSERT_NE(pHolz, nullptr);
            EXPECT_NE(pHolz->GetKoerper(), nullptr) << "each piece has a body";
            ++nStuecke;
        }
    }
    EXPECT_EQ(flaechen.size(), 4u);
    EXPECT_GT(nStuecke, 8) << "pieces between the rafters of each plane";

    // A complete recalculation keeps the boards with their pieces.
    erstes_haus::KompletteNeuberechnung(*m_pFrame);
    ASSERT_EQ(Positionen().size(), 4u);
    for (const CStellbrettFlaechenPosition* pPosition : Positionen())
        EXPECT_GT(pPosition->GetHolzAnzahl(), 0);

    // Again, confirmed as it stands: the boards are replaced, with the values entered before.
    ASSERT_NE(OeffneBlatt<CBlattHolz>(ID_VIEW_TIMBER_SHEET), nullptr);
    ASSERT_TRUE(FuerAlleProfile([](CGenericDialog&) {}));
    const std::vector<CStellbrettFlaechenPosition*> danach = Positionen();
    EXPECT_EQ(danach.size(), 4u);
    for (const CStellbrettFlaechenPosition* pNeu : danach)
    {
        EXPECT_EQ(std::count(positionen.begin(), positionen.end(), pNeu), 0) << "the earlier boards went";
        EXPECT_DOUBLE_EQ(pNeu->GetStellbrett()->m_Brettdicke, 0.03) << "the values kept";
    }
}
} // namespace ui_stellbrett_test
