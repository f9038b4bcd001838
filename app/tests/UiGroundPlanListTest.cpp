// View > Lists > "Ground Plane Input" over the computed house in the running program: the list
// opens with its page's top in the window, the head with the file name and date in sight and the
// first rows below it.
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/Blaetter.h"
#include "sprache/common/ids/CommandIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace ui_ground_plan_list_test
{
class UiGroundPlanList : public TamrolDachRechteckTest
{
};

TEST_F(UiGroundPlanList, OpensWithItsPageTopInTheWindow)
{
    auto* pListe = OeffneBlatt<CBlattGrundeingabeListe>(ID_LIST_GROUND_PLAN);
    ASSERT_NE(pListe, nullptr);
    AfxPumpMessages();
    ASSERT_GT(pListe->GetTabelle().GetZeilen(), 0u) << "the house's ground plan is listed";
    std::vector<COLORREF> pixel;
    int nBreite = 0;
    int nHoehe = 0;
    ASSERT_TRUE(pListe->MaleFenster(pixel, nBreite, nHoehe));
    // The window is as wide as the page but lower: the page must not be centred on it.
    ASSERT_LT(nHoehe, pListe->GetSeitenPixel().cy);
    // The dark pixels of the window between two heights.
    const auto dunkle = [&](int yVon, int yBis)
    {
        int n = 0;
        for (int y = std::max(yVon, 0); y < std::min(yBis, nHoehe); ++y)
            for (int x = 0; x < nBreite; ++x)
            {
                const COLORREF c = pixel[static_cast<std::size_t>(y) * nBreite + x];
                n += GetRValue(c) + GetGValue(c) + GetBValue(c) < 384 ? 1 : 0;
            }
        return n;
    };
    for (const int k : {CBlattListenBase::kBereichKopf, CBlattListenBase::kBereichKoerper})
    {
        const CRect2D r = pListe->GetBereich(k)->GetBlattRechteck();
        const int yOben = pListe->BlattZuGeraet(nullptr, r.GetMax()).y;
        EXPECT_GE(yOben, 0) << "the top of area " << k << " is in the window";
        EXPECT_LT(yOben, nHoehe) << k;
        EXPECT_GT(dunkle(yOben + 2, yOben + nHoehe / 10), 0) << "area " << k << " shows its texts";
    }
}
} // namespace ui_ground_plan_list_test
