// The list's rounding up to decimals, its comparing of lengths and making them millimetres, its
// reading of integers and reals, its writing of reals, and the invariants of a class pair's record.
#include "timberlist/utility/Zahlen.h"
#include "timberlist/masterdata/SkGkInfo.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace zahlen_test
{
TEST(Zahlen, RoundingUpDropsAnExcessBelowAThousandthOfTheLastPlace)
{
    // An excess counts once it reaches a thousandth of the last place. For two decimals that is
    // 0.00001: 1.230005 exceeds 1.23 by half of it and stays, while 1.23001 goes up to 1.24. For
    // none it is 0.001, so 2.0005 stays 2 and 2.002 becomes 3. Decimals outside 0 to 3 do not
    // round up at all.
    const struct
    {
        double x;
        int nDezimalen;
        double dErgebnis;
    } faelle[] = {{1.2301, 2, 1.24},
                  {1.230005, 2, 1.23},
                  {1.23001, 2, 1.24},
                  {2.0, 0, 2.0},
                  {2.0005, 0, 2.0},
                  {2.002, 0, 3.0},
                  {1.23456, 5, 1.235},
                  {2.0004, 3, 2.001},
                  // One decimal, the other three's edges and decimals beyond them: the nearest thousandth.
                  {1.2001, 1, 1.3},
                  {1.20005, 1, 1.2},
                  {2.0, 3, 2.0},
                  {2.0000009, 3, 2.0},
                  {0.0, 2, 0.0},
                  {1.23456, 4, 1.235},
                  {1.2344, 4, 1.234},
                  {1.23456, -1, 1.235}};
    for (const auto& fall : faelle)
        EXPECT_DOUBLE_EQ(RoundUpToDecimals(fall.x, fall.nDezimalen), fall.dErgebnis)
            << fall.x << ", " << fall.nDezimalen;
}

TEST(Zahlen, LengthsAreNearlyEqualBelowAMillimetreAndMillimetresAreWholeAfterATenthIsAdded)
{
    // A full millimetre is already a difference, in either order of the arguments. In doubles
    // 1.001 - 1.0 comes out slightly below 0.001, so a bare test of the difference against 0.001
    // would call that pair equal.
    const struct
    {
        double a, b;
        bool bGleich;
    } gleich[] = {{1.0, 1.0009, true}, {1.0, 1.001, false},     {1.001, 1.0, false},
                  {2.5, 2.5, true},    {-0.0005, 0.0004, true}, {0.0, -0.001, false}};
    for (const auto& fall : gleich)
        EXPECT_EQ(IsNearlyEqual(fall.a, fall.b), fall.bGleich) << fall.a << ", " << fall.b;

    // A tenth of a millimetre is added and the fraction cut off towards zero: 99.9 + 0.1 gives
    // 100, 1234.4 + 0.1 gives 1234, and -99.9 + 0.1 = -99.8 gives -99. Values beyond the int's
    // range stop at its ends and NaN gives 0, since converting them directly would be undefined.
    const struct
    {
        double x;
        int nMillimeter;
    } millimeter[] = {{0.0999, 100},  {1.2344, 1234},  {2.5, 2500},      {0.0, 0},
                      {-0.0999, -99}, {1e12, INT_MAX}, {-1e12, INT_MIN}, {std::nan(""), 0}};
    for (const auto& fall : millimeter)
        EXPECT_EQ(MeterInMillimeter(fall.x), fall.nMillimeter) << fall.x;
}

TEST(Zahlen, TheDecimalCommaReplacesEveryPointOfTheFormattedReal)
{
    // The replacement covers the whole formatted text, so the point after "m" turns into a comma
    // as well. -0.125 is exact in binary and lies midway, hence -0,12 by rounding to even.
    const struct
    {
        const char* pszFormat;
        double dWert;
        const char* pszText;
    } faelle[] = {{"%.3lf", 3.5, "3,500"},
                  {"%.0lf", 2.0, "2"},
                  {"%.2lf m.", -0.125, "-0,12 m,"},
                  {"%g", 1e-7, "1e-07"}};
    for (const auto& fall : faelle)
        EXPECT_EQ(FormatDecimalComma(fall.pszFormat, fall.dWert), CString(fall.pszText)) << fall.pszFormat;
}

TEST(Zahlen, LeadingIntReadsAsAtoiAndStopsAtTheIntsEnds)
{
    // Reading skips leading blanks, takes a sign and stops at the first character that is no
    // digit; text without a leading number gives 0. Too large a number stops at INT_MAX or
    // INT_MIN, where atoi itself promises nothing.
    const struct
    {
        const char* pszText;
        int nWert;
    } faelle[] = {
        {" 12, 3", 12},           {"+7", 7}, {"-3x", -3}, {"", 0}, {"x1", 0}, {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN}};
    for (const auto& fall : faelle)
        EXPECT_EQ(LeadingInt(CString(fall.pszText)), fall.nWert) << fall.pszText;
}

TEST(Zahlen, LeadingDoubleReadsAsAtofAndRealTextWritesAsPercentLf)
{
    // Only the point is a decimal separator: "1,5" ends at the comma and gives 1. Text from
    // FormatDecimalComma therefore does not read back with its decimals.
    const struct
    {
        const char* pszText;
        double dWert;
    } faelle[] = {{" 0.01", 0.01}, {"+.5m", 0.5}, {"-2.25e1", -22.5}, {"1,5", 1.0}, {"", 0.0}, {"x1", 0.0}};
    for (const auto& fall : faelle)
        EXPECT_EQ(LeadingDouble(CString(fall.pszText)), fall.dWert) << fall.pszText;
    // Beyond the range of a double the result is infinity, not an error.
    EXPECT_EQ(LeadingDouble(CString("1e999")), HUGE_VAL);
    EXPECT_EQ(RealText(0.08), CString("0.080000"));
    EXPECT_EQ(RealText(-1.0), CString("-1.000000"));
}

TEST(Zahlen, APairsRecordKeepsThresholdsOnlyWhileSwitchedOnAndNoNegativePrices)
{
    CSkGkInfo info("KVH", "si", false);
    // With the last argument false, a pair with a quality class is not valid, while one with "-"
    // in its place is.
    EXPECT_FALSE(info.IsGueltig());
    EXPECT_TRUE(CSkGkInfo("KVH", "-", false).IsGueltig());
    // Switched off, the threshold passed along is dropped and reads back as 0; switched on, it is
    // kept.
    info.SetUeberlaenge(false, 2.5);
    info.SetUeberbreite(true, 0.012);
    EXPECT_DOUBLE_EQ(info.GetUeberlaenge(), 0.0);
    EXPECT_DOUBLE_EQ(info.GetUeberbreite(), 0.012);
    // Each price is limited on its own: the negative one becomes 0 and its neighbours keep their
    // values.
    info.SetPreise(350.0, -1.0, 10.0);
    info.SetGewicht(-5.0);
    double dPreis = 0, dLaenge = 0, dBreite = 0;
    info.GetPreise(dPreis, dLaenge, dBreite);
    EXPECT_DOUBLE_EQ(dPreis, 350.0);
    EXPECT_DOUBLE_EQ(dLaenge, 0.0);
    EXPECT_DOUBLE_EQ(dBreite, 10.0);
    EXPECT_DOUBLE_EQ(info.GetGewicht(), 0.0);
}
} // namespace zahlen_test
