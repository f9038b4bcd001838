/*
 * Checks the clipping of a segment to a device area, here 200 by 100 with both limits included.
 * The end points are changed in place and keep their order, and the result tells whether any part
 * remains. Each table row is run on copies of its points.
 */
#include "sheets/KappeStrecke.h"

#include <gtest/gtest.h>

#include <climits>

TEST(KappeStrecke, SegmentsAreCutToTheDeviceAndKeepTheirDirection)
{
    struct Fall
    {
        const char* was;
        POINT a, b;
        BOOL bBleibt;
        POINT a2, b2;
    };
    // In the far out row x spans 4000000000, beyond a signed 32-bit value; y rises by 10 over it,
    // so at x 0 it is halfway, 55.
    const Fall faelle[] = {
        {"across the left edge", {-100, 50}, {100, 50}, TRUE, {0, 50}, {100, 50}},
        {"reversed", {100, 50}, {-100, 50}, TRUE, {100, 50}, {0, 50}},
        {"wholly above", {10, -5}, {90, -1}, FALSE, {}, {}},
        {"wholly right of it", {250, 10}, {300, 90}, FALSE, {}, {}},
        {"on the limits, which belong to it", {0, 0}, {200, 100}, TRUE, {0, 0}, {200, 100}},
        {"diagonal through both corners", {-100, -50}, {300, 150}, TRUE, {0, 0}, {200, 100}},
        {"vertical outside", {-1, 10}, {-1, 90}, FALSE, {}, {}},
        {"vertical inside, cut in y", {20, -40}, {20, 140}, TRUE, {20, 0}, {20, 100}},
        // Far out at a high zoom: the products leave 32 bits.
        {"far out", {-2000000000, 50}, {2000000000, 60}, TRUE, {0, 55}, {200, 55}},
        {"steep and far", {100, -2000000000}, {101, 2000000000}, TRUE, {100, 0}, {100, 100}},
    };
    for (const Fall& f : faelle)
    {
        POINT a = f.a;
        POINT b = f.b;
        EXPECT_EQ(KappeStrecke(200, 100, a, b), f.bBleibt) << f.was;
        // A rejected segment has no expected end points, so what the call leaves in them is not
        // checked.
        if (!f.bBleibt)
            continue;
        EXPECT_EQ(a.x, f.a2.x) << f.was;
        EXPECT_EQ(a.y, f.a2.y) << f.was;
        EXPECT_EQ(b.x, f.b2.x) << f.was;
        EXPECT_EQ(b.y, f.b2.y) << f.was;
    }
}
