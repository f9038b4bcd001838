// Where "Position middle" puts a dormer and its copies on the roof's extent along the eaves.
#include "dialogs/openings/GaupenPositionDialog.h"

#include "model/openings/Gaupe.h"

#include <gtest/gtest.h>

namespace
{
TEST(GaupenPosition, TheMiddlePositionCentresTheDormerWithItsCopiesOnTheRoofsExtent)
{
    const struct
    {
        double dMin, dMax;
        int n;
        double w, g;
        int nArt;
        double dErwartet;
    } faelle[] = {
        {1.0, 13.0, 1, 2.0, 1.0, CGaupe::kSchlepp, 4.5},
        // A triangular dormer is placed by its middle.
        {1.0, 13.0, 1, 2.0, 1.0, CGaupe::kDreieck, 5.5},
        {0.0, 10.0, 2, 1.5, 0.5, CGaupe::kGiebel, 2.25},
        {0.0, 10.0, 2, 1.5, 0.5, CGaupe::kDreieck, 3.0},
        {0.0, 10.0, 0, 2.0, 7.0, CGaupe::kSchlepp, 4.0},
    };
    for (const auto& f : faelle)
    {
        const double L = CDlgGaupenPosition::Mittelposition(f.dMin, f.dMax, f.n, f.w, f.g, f.nArt);
        EXPECT_DOUBLE_EQ(L, f.dErwartet) << f.n << " copies, kind " << f.nArt;
        // The row ends as far from the extent's end as it starts from its beginning.
        const double dAnfang = f.nArt == CGaupe::kDreieck ? L - f.w / 2.0 : L;
        const double dEnde = dAnfang + (f.n + 1) * f.w + f.n * f.g;
        EXPECT_NEAR(dAnfang - f.dMin, f.dMax - dEnde, 1e-12);
    }
}
} // namespace
