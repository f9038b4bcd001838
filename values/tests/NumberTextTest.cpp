/*
 * Checks both directions between number texts and values: parsing integers, plain numbers, angles
 * and lengths, and formatting them for edit fields, display and list lines. Lengths are held in
 * metres and converted by the input format, which a test passes in or installs through a settings
 * object that counts as long as it lives. The separators set by SetLocaleSeparators are shared
 * state, so the test that changes them puts them back. The parsing tables preset their targets
 * with a value that is never expected, which shows that a refused text stores 0.
 */
#include "values/numbers/NumberText.h"
#include "core/ScopedInstall.h"
#include "values/numbers/UnitText.h"
#include "values/numbers/Units.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/ValueSettings.h"
#include "values/Winkel.h"
#include "values/Zahl.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace
{
// Settings of a test: an input format and the configured decimals.
class TestSettings : public CValueSettings
{
public:
    explicit TestSettings(int nFormat, int nDecimals = 6) : m_nFormat(nFormat), m_nDecimals(nDecimals) {}
    int GetEingabeformat() const override { return m_nFormat; }
    int GetZahlNachkomma() const override { return m_nDecimals; }

private:
    int m_nFormat;
    int m_nDecimals;
    // Declared last, so the format and decimals are set before the object can be asked for them.
    CScopedInstall<const CValueSettings> m_Install{this};
};
} // namespace

TEST(NumberTextTest, IntegersWithLocaleSeparators)
{
    SetLocaleSeparators('.', ',');
    // A group separator needs three digits after it, and at most three before it: "1.23" and
    // "1234.567" are refused, while a doubled or trailing one is tolerated. Nothing is calculated
    // here: the plus in "1+2" is skipped, which gives 12. Reading stops at a blank or letter after
    // the digits, and a value outside the int range is refused instead of wrapping round.
    const struct
    {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"1.234", true, 1234},
        {"12.345.678", true, 12345678},
        {"1234.567", false, 0},
        {"1.23", false, 0},
        {"1.234..567", true, 1234567},
        {"1.234.", true, 1234},
        {"12,5", false, 0},
        {"-15", true, -15},
        {"1-5", false, 0},
        {"1+2", true, 12},
        {"42 17", true, 42},
        {"42xyz", true, 42},
        {"xyz", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"  7", true, 7},
        {"--5", false, 0},
        {".5", false, 0},
        {"2147483647", true, 2147483647},
        {"2147483648", false, 0},
        {"-2147483648", true, -2147483647 - 1},
        {"99999999999999999999", false, 0},
    };
    for (const auto& c : cases)
    {
        CString text(c.text);
        int value = -1;
        EXPECT_EQ(ParseInt(text, &value, FALSE) != 0, c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(NumberTextTest, IntegerNormalisingAndTexts)
{
    CString text("x");
    int value = 5;
    // With TRUE the text is rewritten from the parsed value even after a refusal, so "x" becomes "
    // 0". The leading blank belongs to the integer form.
    EXPECT_FALSE(ParseInt(text, &value, TRUE));
    EXPECT_EQ(value, 0);
    EXPECT_STREQ(text, " 0");
    text = "  1.234";
    EXPECT_TRUE(ParseInt(text, &value, TRUE));
    EXPECT_STREQ(text, " 1234");
    EXPECT_STREQ(IntToText(-5), " -5");
    EXPECT_STREQ(UIntToText(4000000000u), " 4000000000");
    CString out;
    IntWertToText(out, Int(1234));
    EXPECT_STREQ(out, " 1234");
    // One character for both separators makes it a decimal separator.
    SetLocaleSeparators(',', ',');
    EXPECT_EQ(GetCharClass(','), kCharDecimal);
    // Restores the usual separators, because the setting outlives this test.
    SetLocaleSeparators('.', ',');
    EXPECT_EQ(GetCharClass('\t'), kCharControl);
    EXPECT_EQ(GetCharClass('\xE4'), kCharLetter); // ä
    EXPECT_EQ(GetCharClass('+'), kCharOther);
}

TEST(NumberTextTest, DecimalTextsUseTheDecimalComma)
{
    EXPECT_STREQ(DoubleToText(2.5, 3), "2,500");
    // What rounds to zero shows no sign; what does not keeps it.
    for (const auto& [dWert, pszText] :
         {std::pair{-0.0, "0,0000"}, {-0.00004, "0,0000"}, {-0.00005, "-0,0001"}})
        EXPECT_STREQ(DoubleToText(dWert, 4), pszText) << dWert;
    // Rounded to no decimals, -0.2 becomes zero and loses its sign too.
    EXPECT_STREQ(DoubleToText(-0.2, 0), "0");
    CString out;
    // -1.25 is exact in binary, so one decimal is a true tie. It goes to the even digit, which
    // gives -1,2 and not -1,3.
    ZahlToText(out, Zahl(-1.25), 1);
    EXPECT_STREQ(out, "-1,2");
    ZahlToText(out, Zahl(2.0), 0);
    EXPECT_STREQ(out, "2");
    ZahlToEditText(out, Zahl(2.0), 0); // the number edit never shows a bare integer
    EXPECT_STREQ(out, "2,000");
    ZahlToEditText(out, Zahl(2.0), 1);
    EXPECT_STREQ(out, "2,0");
    TestSettings settings(kFormatMetres);
    // An angle asked for with 0 decimals still shows three.
    WinkelToText(out, Winkel(0.5), 0);
    EXPECT_STREQ(out, "0,500");
    CString text("1,23456");
    Zahl z;
    EXPECT_TRUE(ParseZahl(text, &z, TRUE));
    EXPECT_STREQ(text, "1,235");
    EXPECT_EQ(z.m_Status, CBasisWert::kSet);
    // Blanks are dropped before the expression is evaluated, so this is 45,5 / 2 = 22,75.
    // ParseInt, in contrast, stops at a blank after the digits.
    text = "4 5,5 / 2";
    Winkel w;
    EXPECT_TRUE(ParseWinkel(text, &w, TRUE));
    EXPECT_DOUBLE_EQ(w.m_Value, 22.75);
    EXPECT_STREQ(text, "22,750");
    text = "abc";
    EXPECT_EQ(TextToZahl(text), 0.0);
}

TEST(NumberTextTest, ParseDoubleInEveryInputFormat)
{
    // In feet, "5'3\"1/4" is 5 feet and 3 1/4 inches, or 1.60655 metres. With the fraction before
    // the inch sign the blank is dropped, so "3 1/4" reads as 31/4, which is 7.75 inches. One
    // unreadable part refuses the whole text. An empty text is accepted as 0.
    const struct
    {
        int format;
        const char* text;
        bool ok;
        double metres;
    } cases[] = {
        {kFormatMetres, "2,5*2", true, 5.0},
        {kFormatCentimetres, "250", true, 2.5},
        {kFormatMillimetres, "1 000", true, 1.0},
        {kFormatInches, "10", true, 0.254},
        {kFormatFeet, "3'", true, 0.9144},
        {kFormatFeet, "1'6\"", true, 0.4572},
        {kFormatFeet, "5'3\"1/4", true, 1.60655},
        {kFormatFeet, "5'3 1/4\"", true, 5 * 0.3048 + 31.0 / 4 * 0.0254},
        {kFormatFeet, "12", true, 12 * 0.3048}, // a plain number is feet, never 0
        {kFormatFeet, "2*6", true, 12 * 0.3048},
        {kFormatFeet, "abc", false, 0.0},
        {kFormatFeet, "x'6\"", false, 0.0},
        {kFormatFeet, "1'6\"1/x", false, 0.0},
        {kFormatFeet, "6\"", true, 0.1524},
        {kFormatMetres, "2**", false, 0.0},
        {kFormatMetres, "", true, 0.0},
    };
    for (const auto& c : cases)
    {
        CString text(c.text);
        // The value and status set here must both be overwritten: a refused text also leaves 0 and
        // kSet.
        Double d(7.0);
        d.m_Status = CBasisWert::kEntered;
        EXPECT_EQ(ParseDouble(text, &d, c.format) != 0, c.ok) << c.text;
        EXPECT_NEAR(d.m_Value, c.metres, 1e-9) << c.text;
        EXPECT_EQ(d.m_Status, CBasisWert::kSet) << c.text;
    }
    TestSettings settings(kFormatCentimetres);
    CString text("100");
    // kFormatCurrent takes the format from the installed settings, so 100 means centimetres.
    EXPECT_DOUBLE_EQ(TextToDouble(text, kFormatCurrent), 1.0);
}

TEST(NumberTextTest, DisplayTextsInEveryInputFormat)
{
    // The configured decimals are cut to a limit that depends on the system: 6 configured show as
    // 6 in metres but as 3 in millimetres. Feet are shown in 64ths of an inch, reduced: 1 metre is
    // 3 feet and 3.3701 inches, 0.3701 is 23.7 of 64, rounded to 24, hence 3/8. Areas and volumes
    // use the squared and cubed factor, so 1 square metre is 10000 square centimetres.
    const struct
    {
        int format;
        int decimals;
        double value;
        LONG unit;
        const char* want;
    } cases[] = {
        {kFormatMetres, 6, 1.0, kUnitLength, "1,000000"},
        {kFormatMetres, 9, 1.0, kUnitLength, "1,000000"}, // capped at 6
        {kFormatCentimetres, 4, 1.0, kUnitLength, "100,0000"},
        {kFormatMillimetres, 6, 1.0, kUnitLength, "1000,000"},
        {kFormatInches, 6, 1.0, kUnitLength, "39,3700"},
        {kFormatFeet, 6, 1.0, kUnitLength, "3'3\"3/8"},
        {kFormatFeet, 6, 0.0, kUnitLength, "0"},
        {kFormatFeet, 6, -1.0, kUnitLength, "-3'-3\"-23/64"},
        {kFormatFeet, 6, 0.3048, kUnitLength, "1'"},
        {kFormatFeet, 6, -0.3048, kUnitLength, "-1'"},
        {kFormatFeet, 6, 0.0254 / 2, kUnitLength, "1/2"},
        {kFormatFeet, 6, 0.3048 - 0.00001, kUnitLength, "1'"}, // 64ths carry into inches and feet
        {kFormatCentimetres, 6, 1.0, kUnitArea, "10000,00"},
        {kFormatFeet, 6, 1.0, kUnitArea, "10,76"},
        {kFormatMillimetres, 6, 1.0, kUnitVolume, "1000000000"},
        {kFormatFeet, 6, 1.0, kUnitVolume, "35,315"},
        {7, 6, 1.5, kUnitLength, "1,5000"}, // unknown systems count as metres
    };
    for (const auto& c : cases)
    {
        // Created anew in each pass, so one case's settings are gone before the next case installs
        // its own.
        TestSettings settings(c.format, c.decimals);
        Double d(c.value);
        d.m_Unit = c.unit;
        CString out;
        DoubleToDisplayText(out, d, kFormatCurrent);
        EXPECT_STREQ(out, c.want) << c.format << " " << c.value;
    }
    TestSettings settings(kFormatCentimetres, 2);
    CString out;
    // A Zahl carries no unit and is shown as a length: 0.5 metres are 50,00 centimetres.
    DoubleWertToDisplayText(out, Zahl(0.5), kFormatCurrent);
    EXPECT_STREQ(out, "50,00");
}

TEST(NumberTextTest, UnitTextsAndListLines)
{
    // A kind without a text of its own for the format comes back unchanged: 7104 becomes 7110 in
    // feet but stays 7104 in millimetres, and 7013 stays the same in feet.
    const struct
    {
        int format;
        UINT kind;
        UINT want;
    } cases[] = {
        {kFormatMetres, 7012, 7012},      {kFormatCentimetres, 7012, 2285}, {kFormatMillimetres, 7014, 2611},
        {kFormatFeet, 7041, 2614},        {kFormatInches, 7012, 2283},      {kFormatFeet, 7104, 7110},
        {kFormatMillimetres, 7104, 7104}, {kFormatFeet, 7102, 7102},        {kFormatFeet, 7013, 7013},
    };
    for (const auto& c : cases)
    {
        TestSettings settings(c.format);
        EXPECT_EQ(UnitTextId(c.kind), c.want) << c.format << " " << c.kind;
    }
    TestSettings settings(kFormatCentimetres, 4);
    CString out;
    // The last argument is the number of decimals, and 0 leaves the choice to the settings and the
    // unit. The volume below asks for 1 and gets it: 0.5 cubic metres are 500000,0 cubic
    // centimetres.
    ValueListText(out, 0, 1.25, kUnitLength, 0);
    EXPECT_STREQ(out, "125,0000");
    ValueListText(out, 0, 0.5, kUnitArea, 0);
    EXPECT_STREQ(out, "5000,00");
    ValueListText(out, 0, 0.5, kUnitVolume, 1);
    EXPECT_STREQ(out, "500000,0");
    EXPECT_STREQ(NumberMask(1), " **.***");
    EXPECT_STREQ(NumberMask(2), " *.****");
    EXPECT_STREQ(AlignNumberText("1.5", 10, 3), "         1.5");
    EXPECT_STREQ(AlignNumberText("123", 10, 0), "       123");
    // A text longer than the width comes back whole. A width of 40 adds no more than ten blanks.
    EXPECT_STREQ(AlignNumberText("123456789012", 10, 0), "123456789012");
    EXPECT_STREQ(AlignNumberText("1", 40, 0), "          1");
}

// Lines with unit texts, in every language library: the unit follows the input format, counts and
// running metres have words of their own.
TEST(NumberTextTest, ListLinesWithUnitTextsOfEveryLanguage)
{
    // A line consists of label, value and unit, each followed by a tab; label id 0 leaves the
    // first field empty. The value is converted along with its unit, so 0.001 square metres become
    // 1000,00 mm². Counts (7013) ignore the two decimals asked for and appear as whole numbers
    // with a leading blank.
    const struct
    {
        const char* library;
        int format;
        UINT labelId;
        double value;
        int kind;
        const char* want;
    } cases[] = {
        {"Sprache.DLL", kFormatMetres, 8011, 2.5, 7014, "Fehler!\t2,50\tm²\t"},
        {"Sprache.DLL", kFormatCentimetres, 0, 0.5, 7041, "\t500000,00\tcm³\t"},
        {"Sprache.DLL", kFormatMetres, 0, 12.0, 7013, "\t 12\tStk.\t"},
        {"Sprache.DLL", kFormatMetres, 0, 3.0, 7040, "\t3,00\tlfm\t"},
        {"SpracheE.DLL", kFormatMetres, 8011, 2.5, 7014, "Error!\t2,50\tm²\t"},
        {"SpracheE.DLL", kFormatFeet, 0, 1.0, 7014, "\t10,76\tsqft\t"},
        {"SpracheE.DLL", kFormatInches, 0, 1.0, 7012, "\t39,37\tin\t"},
        {"SpracheE.DLL", kFormatFeet, 0, 1.0, 7104, "\t20,88\tlb/sqft\t"},
        {"SpracheE.DLL", kFormatMetres, 0, 12.0, 7013, "\t 12\tUnits\t"},
        {"SpracheE.DLL", kFormatMetres, 0, 3.0, 7040, "\t3,00\trn.m\t"},
        {"SpracheE.DLL", kFormatMillimetres, 0, 1.0, 7102, "\t1,00\t°\t"},
        {"SpracheI.DLL", kFormatMillimetres, 0, 0.001, 7014, "\t1000,00\tmm²\t"},
        {"SpracheI.DLL", kFormatMetres, 0, 12.0, 7013, "\t 12\tpz.\t"},
        {"SpracheI.DLL", kFormatMetres, 0, 3.0, 7040, "\t3,00\tm lin.\t"},
    };
    for (const auto& c : cases)
    {
        ScopedLanguageLibrary language(c.library);
        // Without the library no unit text could be found, so the test ends here instead of
        // reporting each line that follows.
        ASSERT_TRUE(language.IsLoaded()) << c.library;
        TestSettings settings(c.format);
        CString out;
        ValueListText(out, c.labelId, c.value, c.kind, 2);
        EXPECT_STREQ(out, c.want) << c.library << " " << c.kind;
    }
}

// An expression whose value is infinite or no number is refused by every number field.
TEST(NumberTextTest, NonFiniteResultsAreRefused)
{
    // The four expressions give plus infinity, minus infinity, no number, and a value beyond the
    // largest double, which is about 1.8e308.
    for (const char* typed : {"1/0", "0-1/0", "sqrt(0-1)", "10^400"})
    {
        SCOPED_TRACE(typed);
        CString text(typed);
        Zahl z(7.0);
        EXPECT_FALSE(ParseZahl(text, &z, TRUE));
        EXPECT_EQ(z.m_Value, 0.0);
        // The text is set again before each call, because a parser that normalises may have
        // rewritten it.
        text = typed;
        Winkel w(7.0);
        EXPECT_FALSE(ParseWinkel(text, &w, TRUE));
        EXPECT_EQ(w.m_Value, 0.0);
        for (int format : {kFormatMetres, kFormatMillimetres, kFormatInches})
        {
            text = typed;
            Double d(7.0);
            EXPECT_FALSE(ParseDouble(text, &d, format)) << format;
            EXPECT_EQ(d.m_Value, 0.0) << format;
        }
    }
    // Feet and inches are read as their parts, not as an expression.
    for (const char* typed : {"1'1/0", "1\"0/0", "1e999'"})
    {
        CString text(typed);
        Double d(7.0);
        EXPECT_FALSE(ParseDouble(text, &d, kFormatFeet)) << typed;
        EXPECT_EQ(d.m_Value, 0.0) << typed;
    }
}

// Lengths far beyond a building, and values that are no number, are shown without overflow.
TEST(NumberTextTest, HugeAndNonFiniteValuesAreShownWithoutOverflow)
{
    TestSettings settings(kFormatFeet);
    // This many feet do not fit a 32-bit integer, neither when read nor when shown.
    CString text("-4444444444441'0");
    Double d;
    ASSERT_TRUE(ParseDouble(text, &d, kFormatFeet));
    CString out;
    DoubleToDisplayText(out, d, kFormatCurrent);
    // Only the feet are compared. At about 1.35e12 metres neighbouring doubles lie a quarter of a
    // millimetre apart, so the inches behind them may carry a rounding error.
    EXPECT_STREQ(out.Left(15), "-4444444444441'");

    d.m_Value = 1e300;
    DoubleToDisplayText(out, d, kFormatCurrent);
    // 1e300 metres are about 3.28e300 feet: 301 digits and the foot sign make 302 characters.
    EXPECT_EQ(out.GetLength(), 302);
    EXPECT_STREQ(out.Left(4), "3280");
    EXPECT_EQ(out.Right(1), "'");
    EXPECT_STREQ(FeetInchesText(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_STREQ(FeetInchesText(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_STREQ(FeetInchesText(std::numeric_limits<double>::quiet_NaN()), "nan");

    // Counts are shown without decimals, but 1e12 is beyond a 32-bit integer as well and must keep
    // all its digits.
    ValueListText(out, 0, 1e12, 7013, 0);
    EXPECT_STREQ(out.Left(14), " 1000000000000");
    ValueListText(out, 0, std::numeric_limits<double>::quiet_NaN(), 7013, 0);
    EXPECT_STREQ(out.Left(4), " nan");
}
