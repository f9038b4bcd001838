// The fonts of the timber list as the profile keeps them: read field by field with every number in
// its range, or not at all, and the face cut to the 31 characters a logical font holds.
#include "timberlist/columns/QvSchrift.h"

#include <gtest/gtest.h>

namespace qv_schrift_test
{
constexpr const char* kArial = "-13,0,0,0,400,0,0,0,0,3,2,1,34,100,0,Arial";

TEST(QvSchrift, TheDefaultReadsAsArialOfTenPointsInBlackAndWritesBackAsItWas)
{
    CQvSchrift schrift;
    schrift.FromText(kArial);
    EXPECT_EQ(schrift.m_Font.lfHeight, -13);
    EXPECT_EQ(schrift.m_Font.lfWeight, 400);
    EXPECT_EQ(schrift.m_Font.lfOutPrecision, 3);
    EXPECT_EQ(schrift.m_Font.lfPitchAndFamily, 34);
    EXPECT_EQ(schrift.m_nPunktGroesse, 100);
    EXPECT_EQ(schrift.m_Farbe, 0u);
    EXPECT_STREQ(schrift.m_Font.lfFaceName, "Arial");
    EXPECT_EQ(schrift.ToText(), CString(kArial));

    schrift.FromText("-16,0,0,0,700,1,1,1,0,3,2,1,34,120,16711680,Times New Roman");
    EXPECT_EQ(schrift.ToText(), CString("-16,0,0,0,700,1,1,1,0,3,2,1,34,120,16711680,Times New Roman"));
}

TEST(QvSchrift, AValueOutOfItsRangeOrNotANumberLeavesAllNumbersUnread)
{
    const char* const kFalsch[] = {
        "-13,0,0,0,1001,0,0,0,0,3,2,1,34,100,0,Courier",        // weight
        "-13,0,0,0,400,256,0,0,0,3,2,1,34,100,0,Courier",       // a byte
        "-13,0,0,0,400,0,0,0,0,3,2,1,34,0,0,Courier",           // no point size
        "-13,0,0,0,400,0,0,0,0,3,2,1,34,100,16777216,Courier",  // colour
        "99999999999,0,0,0,400,0,0,0,0,3,2,1,34,100,0,Courier", // beyond 32 bits
        "-13,x,0,0,400,0,0,0,0,3,2,1,34,100,0,Courier",         // no number
        "-13,0,0,0,400,0,0,0,0,3,2,1,34,100,Courier",           // one missing
        ",Courier",
    };
    for (const char* pszText : kFalsch)
    {
        CQvSchrift schrift;
        schrift.FromText(kArial);
        schrift.FromText(pszText);
        EXPECT_EQ(schrift.ToText(), CString("-13,0,0,0,400,0,0,0,0,3,2,1,34,100,0,Courier")) << pszText;
    }
    CQvSchrift schrift;
    schrift.FromText(kArial);
    schrift.FromText("kein Komma");
    EXPECT_EQ(schrift.ToText(), CString(kArial)) << "no face either";
}

TEST(QvSchrift, TheFaceIsCutToThirtyOneCharacters)
{
    CQvSchrift schrift;
    const CString strLang = "A Face Name Longer Than Thirty-One Characters";
    schrift.FromText("-13,0,0,0,400,0,0,0,0,3,2,1,34,100,0," + strLang);
    EXPECT_EQ(CString(schrift.m_Font.lfFaceName), strLang.Left(31));
    EXPECT_EQ(schrift.ToText(), "-13,0,0,0,400,0,0,0,0,3,2,1,34,100,0," + strLang.Left(31));
}
} // namespace qv_schrift_test
