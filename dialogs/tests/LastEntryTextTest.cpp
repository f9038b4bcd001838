/*
 * Checks the text a value object writes through GetIniText and takes back through FillFromIniText.
 * A Double is written and read in the input format of the installed CValueSettings, so tests with
 * lengths create a FormatSettings before they touch one. Reading replaces a value only where it
 * counts as missing, and an unreadable text falls back to the default passed in or, without one,
 * makes the call answer false.
 */
#include "dialogs/numbers/Units.h"
#include "dialogs/values/Double.h"
#include "dialogs/values/Int.h"
#include "dialogs/values/String.h"
#include "dialogs/values/ValueSettings.h"
#include "dialogs/values/Winkel.h"
#include "dialogs/values/Zahl.h"

#include <gtest/gtest.h>

namespace
{
class FormatSettings : public CValueSettings
{
public:
    // Construction installs the object and destruction installs nullptr, not the settings that
    // were there before. After an inner instance ends, an outer one is therefore no longer
    // installed.
    explicit FormatSettings(int nFormat) : m_nFormat(nFormat) { Install(this); }
    ~FormatSettings() override { Install(nullptr); }
    int GetEingabeformat() const override { return m_nFormat; }

private:
    int m_nFormat;
};

CString IniText(const CBasisWert& value)
{
    // GetIniText leaves its argument alone when there is nothing to write, so this marker tells
    // that case from an empty text.
    CString text("(not written)");
    value.GetIniText(text);
    return text;
}
} // namespace

TEST(LastEntryTextTest, WrittenForms)
{
    FormatSettings settings(kFormatCentimetres);
    Int count(42);
    EXPECT_STREQ(IniText(count), " 42");
    // The angle is written in radians with twelve decimals and a comma; the Zahl below is rounded
    // to three.
    EXPECT_STREQ(IniText(Winkel(30 * 3.141592653589793 / 180)), "0,523598775598");
    EXPECT_STREQ(IniText(Zahl(1.23456)), "1,235");
    EXPECT_STREQ(IniText(Double(2.5)), "250,0000");
    Double area(2.5);
    area.m_Unit = kUnitArea;
    EXPECT_STREQ(IniText(area), "250,0000"); // always as a length
    EXPECT_STREQ(IniText(String("Pfette")), "Pfette");
    EXPECT_STREQ(IniText(String("")), "(not written)");
    EXPECT_STREQ(IniText(Int()), "(not written)");
    EXPECT_STREQ(IniText(Zahl()), "(not written)");
}

TEST(LastEntryTextTest, ReadingFillsOnlyWhatNeedsIt)
{
    Int five(5), zero(0);
    // The answer is true although the 7 is ignored: it reports that a usable value exists, not
    // that the text was taken. An Int of 0 counts as missing and does take it.
    EXPECT_TRUE(five.FillFromIniText(" 7", nullptr));
    EXPECT_EQ(five.m_Value, 5);
    EXPECT_EQ(five.m_Status, CBasisWert::kSet);
    EXPECT_TRUE(zero.FillFromIniText(" 7", nullptr));
    EXPECT_EQ(zero.m_Value, 7);
    EXPECT_EQ(zero.m_Status, CBasisWert::kEntered);
    EXPECT_TRUE(zero.m_Changed);

    Zahl set(0.0);
    EXPECT_TRUE(set.FillFromIniText("3,5", nullptr)); // a set Zahl is not filled
    EXPECT_EQ(set.m_Value, 0.0);

    Winkel w;
    EXPECT_TRUE(w.FillFromIniText("0,523598775598", nullptr));
    EXPECT_DOUBLE_EQ(w.m_Value, 0.523598775598);
    EXPECT_DOUBLE_EQ(w.m_Degrees, 0.523598775598 / 3.141592653589793 * 180);
}

TEST(LastEntryTextTest, MissingAndUnreadableTextsUseTheDefault)
{
    const Zahl fallback(2.0);
    const struct
    {
        const char* text;
        const Zahl* pDefault;
        bool answer;
        double value;
        LONG state;
    } cases[] = {
        {"default", &fallback, true, 2.0, CBasisWert::kEntered},
        {"default", nullptr, false, 9.0, CBasisWert::kUnset},
        {"abc", nullptr, false, 9.0, CBasisWert::kUnset}, // never stored as 0
        {"abc", &fallback, true, 2.0, CBasisWert::kEntered},
        {"1,5*2", nullptr, true, 3.0, CBasisWert::kEntered},
    };
    for (const auto& c : cases)
    {
        Zahl z;
        // Set directly, so the status stays kUnset and a refused text shows as an untouched 9.
        z.m_Value = 9.0;
        EXPECT_EQ(z.FillFromIniText(c.text, c.pDefault) != 0, c.answer) << c.text;
        EXPECT_EQ(z.m_Value, c.value) << c.text;
        EXPECT_EQ(z.m_Status, c.state) << c.text;
    }
}

TEST(LastEntryTextTest, LengthsFollowTheInputFormat)
{
    CString text;
    {
        FormatSettings cm(kFormatCentimetres);
        text = IniText(Double(2.5));
        Double d;
        d.FillFromIniText(text, nullptr);
        EXPECT_DOUBLE_EQ(d.m_Value, 2.5);
    }
    FormatSettings mm(kFormatMillimetres);
    // The text carries no unit: "250,0000", written from 2.5 m as centimetres, is now read as 250
    // mm, which is 0.25 m.
    Double d;
    d.FillFromIniText(text, nullptr);
    EXPECT_DOUBLE_EQ(d.m_Value, 0.25);

    // Replaces the millimetre settings while they are still in scope, since the last one installed
    // counts. 0.4572 m is 1.5 feet.
    FormatSettings feet(kFormatFeet);
    Double f;
    f.FillFromIniText(IniText(Double(0.4572)), nullptr);
    EXPECT_NEAR(f.m_Value, 0.4572, 1e-9);
}
