// The iterators over a tile course's layout without a layout to walk.
#include "model/rooflayers/LagenIterator.h"

#include "model/rooflayers/PfannenLage.h"

#include <gtest/gtest.h>

namespace
{
TEST(LagenIterator, ACourseWithoutPartsHasNothingToWalk)
{
    const CRefPointer<CPfannenLage> pLage(new CPfannenLage);
    for (CPfannenLage* pKurs : {static_cast<CPfannenLage*>(pLage), static_cast<CPfannenLage*>(nullptr)})
    {
        CLattenIterator latten(pKurs);
        EXPECT_FALSE(latten.Start());
        EXPECT_EQ(latten.Naechstes(), nullptr);
        CPunkt a(1, 1, 1), b(1, 1, 1);
        EXPECT_FALSE(latten.GetEndpunkte(a, b));
        EXPECT_EQ(a, CPunkt(0, 0, 0));

        CPfannenIterator pfannen(pKurs);
        EXPECT_FALSE(pfannen.Start());
        EXPECT_EQ(pfannen.GetAktuell(), nullptr);
        EXPECT_EQ(pfannen.GetPfannenBreite(), 0.0);
        CPunkt p1, p2, p3, p4(1, 1, 1);
        EXPECT_FALSE(pfannen.GetEckpunkte(p1, p2, p3, p4));
        EXPECT_EQ(p4, CPunkt(0, 0, 0));
    }
}
} // namespace
