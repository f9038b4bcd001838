// The timber macros' hip rafters on the 10 x 8 hipped house: a pattern and an edge position on each
// of its four hips, named as hips, with the page's section, made once however often they run.
#include "model/computation/driver/StandardGratSparren.h"
#include "model/tests/GratPositionen.h"
#include "model/tests/RechteckhausTest.h"

#include "model/carriers/TraegerKante.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/positions/KantenPosition.h"
#include "model/roofmembers/GratSparren.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <vector>

namespace standard_grat_sparren_test
{
class StandardGratSparren : public RechteckhausTest
{
protected:
    void TearDown() override
    {
        LoescheGesamtBerechnung();
        RechteckhausTest::TearDown();
    }
};

TEST_F(StandardGratSparren, EveryHipOfTheHippedHouseGetsOneHipRafterOfThePagesSection)
{
    Rechteckhaus();
    CTraegerMultiPlane& traeger = Traeger();
    EXPECT_EQ(ErzeugeStandardGratSparren(traeger, 0.12, 0.24), 4);
    const std::vector<CKantenPosition*> positionen = GratPositionen();
    ASSERT_EQ(positionen.size(), 4u);
    for (const CKantenPosition* pPosition : positionen)
    {
        EXPECT_EQ(pPosition->GetHolzArtId(), static_cast<UINT>(IDS_KIND_HIP_RAFTER));
        EXPECT_TRUE(pPosition->GetTraegerKante()->IsArt1());
        const CHolzMuster* pMuster = pPosition->GetMuster();
        EXPECT_DOUBLE_EQ(pMuster->GetBreiteMass(), 0.12);
        EXPECT_DOUBLE_EQ(pMuster->GetStaerkeMass(), 0.24);
        EXPECT_NE(pPosition->m_nMarkiert, 0) << "marked for the computation";
    }
    EXPECT_EQ(ErzeugeStandardGratSparren(traeger, 0.12, 0.24), 0) << "a hip keeps its one rafter";
    EXPECT_EQ(GratPositionen().size(), 4u);
}
} // namespace standard_grat_sparren_test
