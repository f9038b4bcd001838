#include "sheets/tests/TestBlatt.h"

#include "platform/gdi/DC.h"

TEST_F(SheetTest, PageCentreMapsToThePixelCentreAndBack)
{
    CArbeitsBlatt& blatt = Blatt();
    const POINT q = blatt.BlattZuGeraet(nullptr, CPunkt2D(0.297 / 2, 0.21 / 2));
    EXPECT_EQ(q.x, CTestArbeitsBlatt::kPixelBreite / 2);
    EXPECT_EQ(q.y, CTestArbeitsBlatt::kPixelHoehe / 2);
    const CPunkt2D p = blatt.GeraetZuBlatt(nullptr, POINT{0, CTestArbeitsBlatt::kPixelHoehe});
    EXPECT_NEAR(p.x, 0.0, 1e-12);
    EXPECT_NEAR(p.y, 0.0, 1e-12);
}
