/*
 * Reads a window placement from ten comma-separated numbers and writes it back to the same text,
 * and refuses texts that are empty, short or not numeric.
 */
#include "dialogs/general/WindowPlacement.h"

#include <gtest/gtest.h>

TEST(WindowPlacement, TextRoundTripAndRejects)
{
    WINDOWPLACEMENT placement{};
    ASSERT_TRUE(ParsePlacement("2,3,-1,-1,-8,-30,10,20,810,620", placement));
    // The length is not among the ten numbers; the parser fills it in itself, since placement
    // started zeroed.
    EXPECT_EQ(placement.length, 44u);
    EXPECT_EQ(placement.flags, 2u);
    EXPECT_EQ(placement.showCmd, 3u);
    EXPECT_EQ(placement.ptMaxPosition.y, -30);
    EXPECT_EQ(placement.rcNormalPosition.right, 810);
    EXPECT_EQ(FormatPlacement(placement), CString("2,3,-1,-1,-8,-30,10,20,810,620"));

    WINDOWPLACEMENT untouched{};
    for (const char* text : {"", "2,3,-1,-1,-8,-30,10,20,810", "x,3,-1,-1,-8,-30,10,20,810,620"})
        EXPECT_FALSE(ParsePlacement(text, untouched)) << text;
}
