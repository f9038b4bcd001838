/*
 * Checks how a range description, semicolon-separated fields with decimal commas, is parsed and
 * how a position is then held inside the range. Parsing needs at least four fields (minimum,
 * maximum, line step, page step); the fifth, a name, may be missing or empty.
 */
#include "values/RangePos.h"

#include <gtest/gtest.h>

namespace
{
TEST(RangePos, ReadsRangeStepsScaleAndName)
{
    struct Case
    {
        const char* text;
        bool bRead;
        double dMin, dMax, dLine, dPage;
        int nScale;
        const char* name;
    };
    const Case cases[] = {
        {"0;1;0,05;0,1;Opacity", true, 0, 1, 0.05, 0.1, 100, "Opacity"},
        // A page step of one character leaves the name as it was.
        {"0;100;1;5;Name", true, 0, 100, 1, 5, 1, "Transparenz"},
        {"0;100;1;10", true, 0, 100, 1, 10, 1, "Transparenz"},
        {"0;100;1;10;", true, 0, 100, 1, 10, 1, "Transparenz"},
        {"-5,5;5,5;0,5;2,5;Neigung", true, -5.5, 5.5, 0.5, 2.5, 10, "Neigung"},
        // Fewer than four fields change nothing.
        {"0;1;0,5", false, 0, 100, 1, 20, 1, "Transparenz"},
        {"", false, 0, 100, 1, 20, 1, "Transparenz"},
    };
    // The scale follows the decimals in the text: 0,05 gives 100, 0,5 gives 10, whole numbers give
    // 1.
    for (const Case& c : cases)
    {
        // A fresh range for each case, so that its defaults show what a refused text left alone.
        CRangePos range;
        EXPECT_EQ(range.Parse(c.text), c.bRead) << c.text;
        EXPECT_DOUBLE_EQ(range.m_dMin, c.dMin) << c.text;
        EXPECT_DOUBLE_EQ(range.m_dMax, c.dMax) << c.text;
        EXPECT_DOUBLE_EQ(range.m_dLine, c.dLine) << c.text;
        EXPECT_DOUBLE_EQ(range.m_dPage, c.dPage) << c.text;
        EXPECT_EQ(range.m_nScale, c.nScale) << c.text;
        EXPECT_STREQ(range.m_Name, c.name) << c.text;
        EXPECT_EQ(range.m_dPos, 0.0) << "parsing never moves the position";
    }
}

TEST(RangePos, KeepsItsNameShortAndItsPositionInRange)
{
    CRangePos range;
    // An overlong name is cut, not refused.
    EXPECT_TRUE(range.Parse(CString("0;1;0,5;0,25;") + CString('N', 100)));
    EXPECT_EQ(range.m_Name.GetLength(), CRangePos::kMaxName);
    // The limits are the parsed 0 and 1, so 1.5 ends at 1 and -1 at 0.
    range.SetPos(1.5);
    EXPECT_EQ(range.m_dPos, 1.0);
    range.SetPos(-1);
    EXPECT_EQ(range.m_dPos, 0.0);
    EXPECT_TRUE(range.IsRangePos());
    EXPECT_FALSE(range.IsDouble());
}
} // namespace
