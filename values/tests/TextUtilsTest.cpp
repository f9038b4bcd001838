/*
 * Checks the free text helpers: picking and replacing fields, editing characters, splitting into
 * arrays and reading lines from a C stream. Many of them change a string or array passed in and
 * report through the return value, so the checks look at both.
 */
#include "values/text/TextUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

TEST(TextUtilsTest, FieldsAndCharacters)
{
    // Fields count from 1. Two separators in a row enclose an empty field, and a number outside
    // the text gives an empty string.
    const struct
    {
        const char* text;
        int n;
        const char* want;
    } fields[] = {{"1?2?3", 2, "2"}, {"1?2?3", 3, "3"}, {"1?2?3", 4, ""}, {"1?2?3", 0, ""},
                  {"a??b", 2, ""},   {"a??b", 3, "b"},  {"abc", 1, "abc"}};
    for (const auto& c : fields)
        EXPECT_STREQ(GetField(c.text, c.n, '?'), c.want) << c.text << " " << c.n;

    CString text("1 000 000");
    // The return value is the number of characters removed.
    EXPECT_EQ(RemoveChar(text, ' '), 2);
    EXPECT_STREQ(text, "1000000");
    text = "xyz";
    DeleteChar(text, 1);
    EXPECT_STREQ(text, "xz");
    // Positions outside the text, here 3 and -1 for two characters, are ignored.
    DeleteChar(text, 3);
    DeleteChar(text, -1);
    EXPECT_STREQ(text, "xz");
    FillChar(text, '-', 3);
    EXPECT_STREQ(text, "---");
    EXPECT_EQ(FindText("xyzxyz", 2, "yz"), 4);
    EXPECT_EQ(FindText("xyzxyz", 0, "q"), -1);
    // An empty search text is found at the start position itself; a start behind the end finds
    // nothing.
    EXPECT_EQ(FindText("xyz", 2, ""), 2);
    EXPECT_EQ(FindText("xyz", 9, "y"), -1);
    text = " \t a b \n";
    Trim(text);
    EXPECT_STREQ(text, "a b");
    CString out;
    // The result is the length written: 7 + 1 + 2 = 10.
    int n = FormatText(out, "%s-%d", CString("Sparren"), 12);
    EXPECT_STREQ(out, "Sparren-12");
    EXPECT_EQ(n, 10);
}

TEST(TextUtilsTest, SplittingIntoLinesAndElements)
{
    const struct
    {
        const char* text;
        bool lines; // SplitLines, else SplitText at ","
        std::vector<const char*> want;
    } cases[] = {
        {"a\r\nb\n", true, {"a", "b"}},
        {"\r\n\n", true, {}},
        {"one", true, {"one"}},
        {"a,,b", false, {"a", "", "b"}},
        {"a, b", false, {"a", " b"}},
        {"a,b,", false, {"a", "b"}},
        {",", false, {""}},
        {"", false, {}},
    };
    for (const auto& c : cases)
    {
        CStringArray array;
        // The old entry must be gone afterwards, even where the split yields no elements.
        array.Add("stale");
        // Lines drop empty entries, while elements keep them except behind a last separator:
        // "a,b," gives two elements and "," gives one empty one.
        const BOOL any = c.lines ? SplitLines(c.text, array) : SplitText(c.text, array, ',');
        ASSERT_EQ(static_cast<std::size_t>(array.GetSize()), c.want.size()) << c.text;
        EXPECT_EQ(any != 0, !c.want.empty()) << c.text;
        for (std::size_t i = 0; i < c.want.size(); ++i)
            EXPECT_STREQ(array[static_cast<INT_PTR>(i)], c.want[i]) << c.text;
    }
    CStringArray array;
    EXPECT_EQ(AppendString(array, "x"), 0);
    EXPECT_EQ(AppendString(array, "y"), 1);
}

TEST(TextUtilsTest, ReadLineKnowsEveryLineEnd)
{
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    const std::string longLine(300, 'x');
    // The ends are, in order, \r\n, \n\r, \r and \n, each counting as one. The 300 characters at
    // the end have no line end and must come back whole; the read after them gives an empty line.
    const std::string content = "a\r\nb\n\rc\rd\n" + longLine;
    std::fwrite(content.data(), 1, content.size(), f);
    std::rewind(f);
    CString line;
    for (const char* want : {"a", "b", "c", "d", longLine.c_str(), ""})
    {
        ReadLine(line, f);
        EXPECT_STREQ(line, want);
    }
    std::fclose(f);
}

TEST(TextUtilsTest, TaggedFields)
{
    const CString text("#1#alpha#2#beta#");
    EXPECT_STREQ(GetTaggedField(text, 2), "beta");
    EXPECT_STREQ(GetTaggedField(text, 1), "alpha");
    EXPECT_STREQ(GetTaggedField(text, 3), "");
    // A tag matches as a whole number, so 1 is not found inside #12#.
    EXPECT_STREQ(GetTaggedField("#12#x#1#y#", 1), "y");
    // Without a closing # there is no field to read.
    EXPECT_STREQ(GetTaggedField("#1#open", 1), "");

    const struct
    {
        const char* text;
        unsigned n;
        const char* value;
        const char* want;
    } sets[] = {
        {"#1#alpha#2#beta#", 1, "gamma", "#1#gamma#2#beta#"},
        {"#1#alpha#2#beta#", 3, "delta", "#3#delta#1#alpha#2#beta#"},
        {"#1#open", 1, "x", "#1#open"},
        {"", 4, "v", "#4#v"},
    };
    // A known tag has its value replaced in place, while a new one goes in front, where the old
    // text's leading # closes it. An unclosed field leaves the text unchanged.
    for (const auto& c : sets)
    {
        CString t(c.text);
        SetTaggedField(t, c.n, c.value);
        EXPECT_STREQ(t, c.want) << c.text;
    }
}
