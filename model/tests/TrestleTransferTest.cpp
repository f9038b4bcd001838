/*
 * Checks the transfer between the trestle settings and a CStrebenBockMuster in both directions:
 * stored comma-separated numbers go into the pattern's rows, and changed rows go back into the
 * stored text. The tests put and read that text through the settings fixture, and m_Settings does
 * the transfer in between. A number's place in the text is not its row number, so each expectation
 * pairs the two explicitly.
 */
#include "model/tests/SettingsTestSupport.h"

#include "model/trusses/StrebenBockMuster.h"

#include <gtest/gtest.h>

namespace
{
class TrestleTransfer : public ::testing::Test, public SettingsFixture
{
};
} // namespace

TEST_F(TrestleTransfer, StrutTrestleTakesTheProfileValuesInRowOrder)
{
    // The first number, 0.3, is expected in row 23, the fourth, 0.6, in row 26 and the fifth, 0.5,
    // in row 3.
    Put("Settings", "Strebenbock Kopfband", "0.3,0.15,1,0.6,0.5,2,0.45,0.55");
    CStrebenBockMuster pattern;
    m_Settings.StrebenbockToPattern(pattern);
    // The whole transfer counts as one update, not one for each row.
    EXPECT_EQ(pattern.m_nUpdates, 1);
    const struct
    {
        int row;
        double value;
        LONG status;
    } cases[] = {
        {1, 1, CBasisWert::kSet},        {2, 0, CBasisWert::kSet},
        {3, 0.5, CBasisWert::kEntered},  {4, 0.7853982, CBasisWert::kEntered},
        {6, 2, CBasisWert::kSet},        {7, 0.45, CBasisWert::kSet},
        {10, 0.55, CBasisWert::kSet},    {14, 1.0, CBasisWert::kEntered},
        {15, 2.0, CBasisWert::kEntered}, {23, 0.3, CBasisWert::kSet},
        {26, 0.6, CBasisWert::kEntered},
    };
    for (const auto& c : cases)
    {
        EXPECT_DOUBLE_EQ(pattern.GetProperty(c.row), c.value) << c.row;
        EXPECT_EQ(pattern.GetPropertyStatus(c.row), c.status) << c.row;
    }
}

TEST_F(TrestleTransfer, SinglePostHandsOverItsConstants)
{
    // Nines in every place expose the rows that ignore the text: row 12 shows 9, but row 2 must be
    // 3 and rows 13 to 15 must be 0.
    Put("Settings", "Einzelpfosten", "9,9,9,9,9,9,9,9,9,9,9,9,9");
    CStrebenBockMuster pattern;
    pattern.m_nArt = CStrebenBockMuster::kEinzelpfosten;
    m_Settings.EinzelpfostenToPattern(pattern);
    EXPECT_DOUBLE_EQ(pattern.GetProperty(2), 3.0);
    for (const int row : {13, 14, 15})
    {
        EXPECT_DOUBLE_EQ(pattern.GetProperty(row), 0.0) << row;
        EXPECT_EQ(pattern.GetPropertyStatus(row), CBasisWert::kSet) << row;
    }
    EXPECT_DOUBLE_EQ(pattern.GetProperty(12), 9.0);
    EXPECT_EQ(pattern.GetPropertyStatus(26), CBasisWert::kEntered);
    // Rows that a single post does not receive stay as they were.
    EXPECT_EQ(pattern.GetPropertyStatus(4), CBasisWert::kUnset);
}

TEST_F(TrestleTransfer, PatternValuesBecomeTheNewDefaults)
{
    CStrebenBockMuster pattern;
    m_Settings.StrebenbockToPattern(pattern);
    pattern.SetProperty(16, Int(5));
    pattern.SetProperty(3, Winkel(0.6));
    m_Settings.PatternToStrebenbock(pattern);
    EXPECT_EQ(m_Settings.m_StrebenbockSchwelle_6, 5);
    EXPECT_EQ(Get("Settings", "Strebenbock Schwelle"), "0.200000,0.100000,1.000000,2.000000,0.000000, 5");
    EXPECT_EQ(Get("Settings", "Strebenbock Kopfband"),
              "0.200000,0.100000,0,0.500000,0.600000,3,0.400000,0.400000");

    // The 7 in row 2 must not reach the text, whereas row 8 comes back as its twelfth number,
    // 0.25.
    pattern.SetProperty(2, Int(7));
    pattern.SetProperty(8, Double(0.25));
    m_Settings.PatternToEinzelpfosten(pattern);
    EXPECT_DOUBLE_EQ(m_Settings.m_Einzelpfosten_12, 0.25);
    EXPECT_EQ(Get("Settings", "Einzelpfosten"),
              "0.100000,0.100000,0.200000,0,0,0.200000,0.100000,0,0.500000,0.600000,3,0.250000,0.400000");
}
