/*
 * Checks that the remainder lies in 0 to b - 1 for either sign of a: -7 mod 3 gives 2, where %
 * gives -1.
 */
#include "geometry/PositiverRest.h"

#include <gtest/gtest.h>

TEST(PositiverRest, AnIndexOfEitherSignLandsOnTheRing)
{
    struct Fall
    {
        int a, b, rest;
    } const faelle[] = {{0, 5, 0}, {7, 3, 1}, {-1, 3, 2}, {-3, 3, 0}, {-7, 3, 2}, {4, 1, 0}};
    for (const Fall& f : faelle)
        EXPECT_EQ(PositiverRest(f.a, f.b), f.rest) << f.a << " mod " << f.b;
}
