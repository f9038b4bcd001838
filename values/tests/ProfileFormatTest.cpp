/*
 * Checks both directions between text and numbers: scanning under a scanf-style format and writing
 * under a printf-style one. The scanning cases go through a helper that turns each result into a
 * double, so integer and decimal fields share one list of expected values; an empty list means
 * nothing was read.
 */
#include "values/numbers/ProfileFormat.h"

#include <gtest/gtest.h>

namespace
{
std::vector<double> Scan(const char* text, const char* format)
{
    std::vector<double> numbers;
    for (const SProfileNumber& n : ScanProfileValues(text, format))
        numbers.push_back(n.AsDecimal());
    return numbers;
}
} // namespace

TEST(ProfileFormat, ScanStopsWhereTheTextNoLongerFits)
{
    const struct
    {
        const char* text;
        const char* format;
        std::vector<double> expected;
    } cases[] = {
        {"1,2,3", "%d,%d", {1, 2}},
        {"0.0", "%d,%d", {0}},
        {"1, 0.1,0.2 ", "%d,%lf,%lf", {1, 0.1, 0.2}},
        {"0,25", "%lf,%lf", {0, 25}},
        {"0.625,0,0.625,0", "%d, %lf, %d, %lf", {0}},
        {"1,1.25,2.5,0.0.0", "%d, %lf, %lf, %d, %d, %d", {1, 1.25, 2.5, 0}},
        {"0., 0., 0, 1", "%lf, %lf, %ld, %ld", {0, 0, 0, 1}},
        {"0x3", "%i", {3}},
        {"010", "%i", {8}},
        {"010", "%d", {10}},
        {"-1,70000", "%hu,%d", {65535, 70000}},
        {"  -4.5e1", "%lf", {-45}},
        {"+2", "%lf", {2}},
        {"+-2", "%lf", {}},
        {"", "%d", {}},
        {"x", "%lf", {}},
        {"1;2", "%d,%d", {1}},
        {"3", "%q%d", {}},
    };
    // Numbers read before the misfit are kept. With "%d, %lf, %d, %lf" the text "0.625,0,0.625,0"
    // gives just 0: %d stops at the point, where the format wants a comma.
    for (const auto& c : cases)
        EXPECT_EQ(Scan(c.text, c.format), c.expected) << c.text << " with " << c.format;
}

TEST(ProfileFormat, FormatWritesPrintfNotation)
{
    using N = SProfileNumber;
    EXPECT_STREQ(
        FormatProfileValues("%lf,%lf,%lf,%lf,%lf, %d", {N::Decimal(0.2), N::Decimal(0.1), N::Decimal(1),
                                                        N::Decimal(2), N::Decimal(0), N::Integer(0)}),
        "0.200000,0.100000,1.000000,2.000000,0.000000, 0");
    EXPECT_STREQ(FormatProfileValues("%d,%lf,", {N::Integer(1), N::Decimal(0.7853982)}), "1,0.785398,");
    // %hu keeps the low 16 bits, so -1 is written as 65535.
    EXPECT_STREQ(FormatProfileValues("%hu", {N::Integer(-1)}), "65535");
    EXPECT_STREQ(FormatProfileValues("%lf", {N::Integer(1)}), "1.000000");
    // A format field left without a number is written as 0.
    EXPECT_STREQ(FormatProfileValues("%d,%d", {N::Integer(7)}), "7,0");
}
