/*
 * Checks the nearest-pen search, the reading of integers from profile text and the parsing of font
 * entries, using only values built in the test. The pen and font tables take their strings through
 * a callback, so small functions stand in for the string resources.
 */
#include "app/shell/AppServices.h"
#include "graphics/pens/FontTable.h"

#include <gtest/gtest.h>

namespace
{
CString NoString(UINT)
{
    return CString();
}

TEST(AppServices, NearestPenByColourDistance)
{
    CStiftTabelle pens(NoString);
    // Every pen starts grey, so only the four recoloured ones can come near the other colours
    // asked for. Pens 0 and 25 stay grey: the answers 0 for red and 25 for blue therefore come
    // from mapping pens 18 and 27, not from a colour match.
    for (int nPen = 0; nPen < CStiftTabelle::kCount; ++nPen)
        pens.GetStiftDaten(nPen).Farbe = MakeRgb(200, 200, 200);
    pens.GetStiftDaten(5).Farbe = MakeRgb(10, 20, 30);
    pens.GetStiftDaten(9).Farbe = MakeRgb(10, 20, 30);
    pens.GetStiftDaten(18).Farbe = MakeRgb(255, 0, 0);
    pens.GetStiftDaten(27).Farbe = MakeRgb(0, 0, 255);
    // Pens 5 and 9 are both off by 2 in red alone, so the index has to decide.
    EXPECT_EQ(FindNearestPen(pens, MakeRgb(12, 20, 30)), 5) << "the lower pen wins a tie";
    EXPECT_EQ(FindNearestPen(pens, MakeRgb(250, 0, 0)), 0) << "pen 18 answers as 0";
    EXPECT_EQ(FindNearestPen(pens, MakeRgb(0, 0, 255)), 25) << "pen 27 answers as 25";
    EXPECT_EQ(FindNearestPen(pens, MakeRgb(200, 200, 200)), 0);
}

TEST(AppServices, ProfileIntegersFromLeadingDigits)
{
    EXPECT_EQ(ProfileTextToInt("42"), 42);
    EXPECT_EQ(ProfileTextToInt("17 Stueck"), 17);
    EXPECT_EQ(ProfileTextToInt("Stueck 17"), 0);
    EXPECT_EQ(ProfileTextToInt(""), 0);
}

TEST(FontTable, EntriesFromTheirStrings)
{
    const CFontEntry big = CFontTable::Parse("FontBig,4.5 Courier_New");
    EXPECT_EQ(big.m_strName, CString("FontBig"));
    EXPECT_DOUBLE_EQ(big.m_dSize, 4.5);
    EXPECT_EQ(big.m_strFace, CString("Courier New"));

    const CFontEntry nameOnly = CFontTable::Parse("FontText");
    EXPECT_EQ(nameOnly.m_strName, CString("FontText"));
    EXPECT_EQ(nameOnly.m_dSize, 0.0);

    CFontTable table;
    // Only id 228 yields the symbol font, which must land at index 8, the last of nine.
    table.Load([](UINT nId) { return nId == 228 ? CString("FontSymbol,3.5 Symbol") : CString("F,1 Arial"); });
    EXPECT_EQ(table.GetCount(), 9);
    EXPECT_EQ(table.GetFontInfo(8).m_strName, CString("FontSymbol"));
    // Comparing addresses shows that an index past the end yields entry 0 itself, not an equal
    // copy.
    EXPECT_EQ(&table.GetFontInfo(9), &table.GetFontInfo(0));
}
} // namespace
