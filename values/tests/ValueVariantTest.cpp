/*
 * Fixes the conversion rules between values, variants and database columns. Mostly tables of cases
 * run through SetVariant, GetVariant or the free conversion functions, comparing the result and
 * often the variant's type. A type that a conversion does not take gives zero or an empty text,
 * not an error. Many targets start with other content, so a conversion that leaves them untouched
 * fails the test.
 */
#include "values/ValueVariant.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/String.h"
#include "values/Winkel.h"
#include "values/Zahl.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <sqlite3.h>

#include <cmath>
#include <memory>
#include <string>

namespace
{

COleVariant TextVariant(const char* text)
{
    // The detour over CString gives a variant that holds a string.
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
    // The rejected variants still end in the state kSet with the value 0, so the state does not
    // tell a real zero from a refused input.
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
        EXPECT_EQ(length.m_Status, CBasisWert::kSet) << c.name;
    }
}

TEST(ValueVariant, AngleKeepsItsDegreesInStep)
{
    Winkel angle;
    // The variant carries radians in both directions; the degrees are derived from them, here 90
    // from half of pi.
    angle.SetVariant(COleVariant(M_PI / 2));
    EXPECT_DOUBLE_EQ(angle.m_Degrees, 90.0);

    COleVariant out;
    angle.GetVariant(out);
    EXPECT_EQ(out.vt, VT_R8);
    EXPECT_DOUBLE_EQ(out.dblVal, M_PI / 2);
}

TEST(ValueVariant, IntegersTakeBothIntegerWidthsAndTexts)
{
    // The sign matters for the 16-bit case: widened without it, -3 would arrive as 65533. The
    // floating 3.9 gives 0 rather than 3, as its type is not accepted.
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
        // Starts as 99 and unset, so that both the expected 0 and the state kSet must come from
        // SetVariant.
        Int value(99);
        value.m_Status = CBasisWert::kUnset;
        value.SetVariant(c.variant);
        EXPECT_EQ(value.m_Value, c.expected) << c.name;
        EXPECT_EQ(value.m_Status, CBasisWert::kSet) << c.name;
    }

    // Holds a string at first, so GetVariant has to replace the type as well as the number.
    COleVariant out(CString("old text"));
    Int(-17).GetVariant(out);
    EXPECT_EQ(out.vt, VT_I4);
    EXPECT_EQ(out.lVal, -17);
}

TEST(ValueVariant, TextsFormatNumbersAndKeepTheirBytes)
{
    // Numbers come out with a point and six decimals here, so 1.25 becomes "1.250000".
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
    // The string holds one byte for each character, hence 7 for "Sparren" and not 14.
    EXPECT_EQ(SysStringByteLen(out.bstrVal), 7u);
    EXPECT_STREQ(out.bstrVal, "Sparren");
}

} // namespace

namespace
{
COleVariant Variante(VARTYPE vt)
{
    // Sets the type tag by hand for types without a suitable constructor. Writing dblVal zeroes
    // eight bytes of the payload, so no stale content is read. Meant for types that own no memory.
    COleVariant v;
    v.vt = vt;
    v.dblVal = 0.0;
    return v;
}
} // namespace

TEST(ValueVariant, TextsOfNumbersWithCommaOrPoint)
{
    // Each variant is converted twice: "text" is the form with a decimal comma, "plain" the one
    // with a point. The plain form takes fewer types and leaves single and 16-bit variants empty.
    const struct
    {
        const char* name;
        COleVariant variant;
        const char* text;
        const char* plain;
    } cases[] = {
        {"double", COleVariant(2.5), "2,500000", "2.500000"},
        {"single", COleVariant(0.25f), "0,250000", ""},
        {"16-bit", COleVariant(SHORT{-5}), "-5", ""},
        {"32-bit", COleVariant(LONG{-8}), "-8", "-8"},
        {"text", TextVariant("Pfette"), "Pfette", "Pfette"},
        {"date", Variante(7), "", ""},
        {"empty", COleVariant(), "", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_STREQ(VariantToText(c.variant).GetString(), c.text) << c.name;
        EXPECT_STREQ(VariantToPlainText(c.variant).GetString(), c.plain) << c.name;
    }
}

TEST(ValueVariant, NumbersAreNotConvertedBetweenIntegerAndFloating)
{
    // No rounding or truncation takes place: the integer reader ignores 7.9 and the floating
    // reader ignores the integer 7, and both answer 0.
    EXPECT_EQ(VariantToInt(COleVariant(7.9)), 0);
    EXPECT_EQ(VariantToInt(COleVariant(SHORT{-3})), -3);
    EXPECT_EQ(VariantToInt(Variante(VT_NULL)), 0);
    EXPECT_EQ(VariantToDouble(COleVariant(LONG{7})), 0.0);
    EXPECT_EQ(VariantToDouble(TextVariant("2,5")), 2.5);
    EXPECT_EQ(VariantToDouble(TextVariant("keine Zahl")), 0.0);
    EXPECT_EQ(VariantToDouble(COleVariant(1.5f)), 1.5);
}

TEST(ValueVariant, StringsKeepTheirBytes)
{
    const CString text("Dachst\xFChl \xE4\xF6\xDF \x80");
    COleVariant v;
    StringToVariant(text, v);
    ASSERT_EQ(v.vt, VT_BSTR);
    // The length is compared in bytes, so a conversion to a wider or multi-byte encoding would
    // show up here.
    EXPECT_EQ(SysStringByteLen(v.bstrVal), static_cast<UINT>(text.GetLength()));
    EXPECT_STREQ(VariantToText(v).GetString(), text.GetString());
    // The variant still holds the previous text, which the empty one must replace.
    StringToVariant(CString(), v);
    EXPECT_EQ(SysStringByteLen(v.bstrVal), 0u);
}

TEST(ValueVariant, NumbersReplaceAStringWithoutLeavingIt)
{
    // A variant holding a large string, overwritten many times: the strings must not pile up.
    const CString gross(std::string(1 << 20, 'x').c_str());
    // Counts the heap blocks in use plus those mapped directly, because the allocator may serve a
    // block of this size either way.
    const auto belegt = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    const std::size_t vorher = belegt();
    for (int i = 0; i < 64; ++i)
    {
        // Once a number has overwritten the type tag, the variant's destructor no longer knows of
        // the string. The conversion itself must therefore free it first.
        COleVariant v;
        StringToVariant(gross, v);
        i % 2 ? DoubleToVariant(1.5, v) : IntToVariant(3, v);
        EXPECT_TRUE(v.vt == VT_R8 || v.vt == VT_I4);
    }
    // Leaking the string on each pass would add about 64 MiB; the limit of 8 MiB leaves room for
    // the allocator's own variation.
    EXPECT_LT(belegt(), vorher + (8u << 20));
}

TEST(ValueVariant, AngleFromRadiansAsGiven)
{
    Winkel w;
    EXPECT_EQ(&w.SetBogenmass(-M_PI / 2), &w);
    EXPECT_DOUBLE_EQ(w.m_Value, -M_PI / 2);
    EXPECT_DOUBLE_EQ(w.m_Degrees, -90.0);
    EXPECT_EQ(w.m_Status, CBasisWert::kSet);
    // More than a full turn of about 6.28, and it must still be stored unchanged.
    w.SetBogenmass(7.0);
    EXPECT_DOUBLE_EQ(w.m_Value, 7.0) << "not brought into a turn";
}

TEST(ValueVariant, DatabaseColumnsKeepWholeNumbersOfFloatingColumns)
{
    sqlite3* pDb = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &pDb), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(pDb, &sqlite3_close);
    // SQLite stores the 7 of a NUMERIC column as an integer, so the stored value alone does not
    // reveal a floating column; the declared type has to decide. The last number exceeds 32 bits
    // although its column is declared INTEGER.
    ASSERT_EQ(
        sqlite3_exec(pDb,
                     "CREATE TABLE t(r REAL, n NUMERIC, d DECIMAL(10,2), i INTEGER, s TEXT, o, l INTEGER);"
                     "INSERT INTO t VALUES(7, 7, 8, 7, 'Kehlbalken \xE4', 7, 5000000000);",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_stmt* pAnweisung = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(pDb, "SELECT r, n, d, i, s, o, l, NULL FROM t", -1, &pAnweisung, nullptr),
              SQLITE_OK);
    // Declared after the connection and so destroyed before it: sqlite3_close refuses to close
    // while a statement is still open.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> anweisung(pAnweisung, &sqlite3_finalize);
    ASSERT_EQ(sqlite3_step(pAnweisung), SQLITE_ROW);
    // One row for each selected column, in the order of the SELECT; the loop uses the same index
    // for both.
    const struct
    {
        const char* name;
        VARTYPE vt;
        double dWert;
    } spalten[] = {
        {"REAL", VT_R8, 7.0},           {"NUMERIC", VT_R8, 7.0}, {"DECIMAL", VT_R8, 8.0},
        {"INTEGER", VT_I4, 7.0},        {"TEXT", VT_BSTR, 0.0},  {"no type", VT_I4, 7.0},
        {"beyond 32 bits", VT_R8, 5e9}, {"NULL", VT_NULL, 0.0},
    };
    for (int i = 0; i < 8; ++i)
    {
        COleVariant v(CString("old"));
        SpalteZuVariant(pAnweisung, i, v);
        EXPECT_EQ(v.vt, spalten[i].vt) << spalten[i].name;
        // Text and NULL also pass through VariantToDouble and give 0, which is why their rows
        // expect 0.0.
        const double dWert = v.vt == VT_I4 ? VariantToInt(v) : VariantToDouble(v);
        EXPECT_EQ(dWert, spalten[i].dWert) << spalten[i].name;
        if (v.vt == VT_BSTR)
        {
            EXPECT_STREQ(VariantToText(v).GetString(), "Kehlbalken \xE4");
        }
    }
}
