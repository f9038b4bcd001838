/*
 * Checks CString as a string of single bytes: case mapping, clamped substrings, searching and
 * editing, printf-style formatting and direct access to the buffer. Each test builds its own
 * strings, but within a test the edits build on one another, so a changed step shifts what the
 * later ones expect.
 */
#include "platform/base/String.h"

#include <gtest/gtest.h>

TEST(CStringTest, CaseMappingKnowsWindows1252Letters)
{
    CString s("Größe Ÿ œ š ž ÷ ×");
    CString upper = s;
    upper.MakeUpper();
    EXPECT_STREQ(upper, "GRÖßE Ÿ Œ Š Ž ÷ ×"); // ß has no single upper-case byte, ÷ and × are no letters
    CString lower = upper;
    lower.MakeLower();
    EXPECT_STREQ(lower, "größe ÿ œ š ž ÷ ×");
    EXPECT_EQ(CString("ÄRGER").CompareNoCase("ärger"), 0);
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
    // The first byte of ä lies above 0x7F; read as a signed char it would be negative and sort
    // before z.
    EXPECT_GT(CString("ä").Compare("z"), 0); // bytes compare unsigned
}

TEST(CStringTest, ExtractionClampsOutOfRangeArguments)
{
    // Seven characters: a negative start counts as 0, and Mid(5, 99) finds only the two that are
    // left.
    const CString s("Sparren");
    struct Case
    {
        CString got;
        const char* want;
    } cases[] = {
        {s.Mid(2), "arren"}, {s.Mid(2, 3), "arr"}, {s.Mid(-1, 2), "Sp"}, {s.Mid(5, 99), "en"},
        {s.Mid(99), ""},     {s.Left(3), "Spa"},   {s.Left(-2), ""},     {s.Right(2), "en"},
        {s.Right(99), "Sparren"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.got, c.want);
}

TEST(CStringTest, SearchAndEdit)
{
    CString s("a.b.c");
    EXPECT_EQ(s.Find('.'), 1);
    EXPECT_EQ(s.Find('.', 2), 3);
    EXPECT_EQ(s.Find('.', 9), -1);
    EXPECT_EQ(s.Find("b.c"), 2);
    EXPECT_EQ(s.ReverseFind('.'), 3);
    EXPECT_EQ(s.FindOneOf("cb"), 2);
    EXPECT_EQ(s.Replace(".", "::"), 2);
    EXPECT_STREQ(s, "a::b::c");
    // An empty search text matches nothing, so the string stays as it is and the count is 0.
    EXPECT_EQ(s.Replace("", "x"), 0);
    EXPECT_EQ(s.Remove(':'), 4);
    EXPECT_STREQ(s, "abc");
    // "abc" becomes "aXYbc", and deleting two characters from the front leaves "Ybc".
    s.Insert(1, "XY");
    s.Delete(0, 2);
    EXPECT_STREQ(s, "Ybc");

    CString t("  \txx  ");
    EXPECT_STREQ(t.Trim(), "xx");
    CString u("--a--");
    EXPECT_STREQ(u.TrimLeft('-'), "a--");
    EXPECT_STREQ(u.TrimRight("-"), "a");
    CString all("----");
    EXPECT_STREQ(all.TrimRight('-'), "");
}

TEST(CStringTest, FormatAcceptsCStringArguments)
{
    CString name("Pfette");
    CString s;
    s.Format("%s %d %.3f %c", name, 12, 0.365, 'x');
    EXPECT_STREQ(s, "Pfette 12 0.365 x");
    s.AppendFormat(" E:%d", 7);
    EXPECT_STREQ(s, "Pfette 12 0.365 x E:7");
}

TEST(CStringTest, BufferAccessCutsAtNul)
{
    CString s;
    char* p = s.GetBuffer(10);
    std::snprintf(p, 10, "abc");
    // Without a length, the new length is found from the NUL: 3, not the 10 asked for.
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 3);
    EXPECT_TRUE(s == "abc");
    EXPECT_TRUE(s < CString("abd"));
    EXPECT_TRUE(CString("b") > "a");
}
