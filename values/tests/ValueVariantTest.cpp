#include "values/Double.h"
#include "values/Int.h"
#include "values/String.h"
#include "values/Winkel.h"
#include "values/Zahl.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

COleVariant TextVariant(const char* text)
{
    return COleVariant(CString(text));
}

struct NumberCase
{
    const char* name;
    COleVariant variant;
    double expected;
};

TEST(ValueVariant, NumbersTakeFloatingAndTextVariantsAndZeroForTheRest)
{
    const NumberCase cases[] = {
        {"double", COleVariant(2.75), 2.75},
        {"single", COleVariant(1.5f), 1.5},
        {"text with decimal comma", TextVariant("12,5"), 12.5},
        {"text that is no number", TextVariant("abc"), 0.0},
        {"32-bit integer is not a number here", COleVariant(LONG{7}), 0.0},
        {"empty", COleVariant(), 0.0},
    };
    for (const NumberCase& c : cases)
    {
        Zahl zahl;
        zahl.SetVariant(c.variant);
        EXPECT_DOUBLE_EQ(zahl.m_Value, c.expected) << c.name;
        EXPECT_EQ(zahl.m_Status, CBasisWert::kSet) << c.name;

        Double length;
        length.SetVariant(c.variant);
        EXPECT_DOUBLE_EQ(length.m_Value, c.expected) << c.name;
    }
}

TEST(ValueVariant, AngleKeepsItsDegreesInStep)
{
    Winkel angle;
    angle.SetVariant(COleVariant(M_PI / 2));
    EXPECT_DOUBLE_EQ(angle.m_Degrees, 90.0);

    COleVariant out;
    angle.GetVariant(out);
    EXPECT_EQ(out.vt, VT_R8);
    EXPECT_DOUBLE_EQ(out.dblVal, M_PI / 2);
}

TEST(ValueVariant, IntegersTakeBothIntegerWidthsAndTexts)
{
    const struct
    {
        const char* name;
        COleVariant variant;
        int expected;
    } cases[] = {
        {"16-bit, sign-extended", COleVariant(SHORT{-3}), -3},
        {"32-bit", COleVariant(LONG{123456}), 123456},
        {"text", TextVariant("42"), 42},
        {"floating is not truncated", COleVariant(3.9), 0},
    };
    for (const auto& c : cases)
    {
        Int value(99);
        value.m_Status = CBasisWert::kUnset;
        value.SetVariant(c.variant);
        EXPECT_EQ(value.m_Value, c.expected) << c.name;
        EXPECT_EQ(value.m_Status, CBasisWert::kSet) << c.name;
    }

    COleVariant out(CString("old text"));
    Int(-17).GetVariant(out);
    EXPECT_EQ(out.vt, VT_I4);
    EXPECT_EQ(out.lVal, -17);
}

TEST(ValueVariant, TextsFormatNumbersAndKeepTheirBytes)
{
    const struct
    {
        const char* name;
        COleVariant variant;
        const char* expected;
    } cases[] = {
        {"32-bit integer", COleVariant(LONG{-8}), "-8"},
        {"double", COleVariant(1.25), "1.250000"},
        {"text with 1252 letters", TextVariant("Grundri\xDF \xC4"), "Grundri\xDF \xC4"},
        {"16-bit integer gives an empty text", COleVariant(SHORT{5}), ""},
    };
    for (const auto& c : cases)
    {
        String text(CString("before"));
        text.SetVariant(c.variant);
        EXPECT_STREQ(text.m_Text.GetString(), c.expected) << c.name;
    }

    COleVariant out(2.0);
    String(CString("Sparren")).GetVariant(out);
    ASSERT_EQ(out.vt, VT_BSTR);
    EXPECT_EQ(SysStringByteLen(out.bstrVal), 7u);
    EXPECT_STREQ(out.bstrVal, "Sparren");
}

} // namespace
