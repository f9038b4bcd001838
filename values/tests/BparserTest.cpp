/*
 * Checks the formula evaluator from the outside: texts go in, and the error mark and the number
 * come out. Evaluate makes a new bparser for each text, so no error or result is carried from one
 * text to the next. The cases cover accepted texts with their values, refused texts, and inputs at
 * or past the limits on length and nesting.
 */
#include "values/numbers/Bparser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace
{
struct Evaluation
{
    bool ok;
    double value;
};

Evaluation Evaluate(const std::string& text)
{
    // Must exist before the call of Parse, which is static and is given no object: the living
    // evaluator receives the result.
    bparser parser;
    bparser::Parse(text.c_str());
    return {parser.m_Error == 0, parser.GetResult()};
}
} // namespace

TEST(BparserTest, EvaluatesTheLanguage)
{
    const double sin30 = std::sin(30 * 0.017453292519943295);
    // The values fix the binding order. Powers group from the right, so 2^3^2 is 2^9 = 512, and a
    // leading minus comes after the power, so -2^2 is -4. A function takes in a power but no
    // product: sqrt 2^4 is 4, and sin 30*2 is 0.5*2 = 1.
    const struct
    {
        const char* text;
        double want;
    } cases[] = {
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"16/4/2", 2},
        {"8-3-2", 3},
        {"4--2", 6},
        {"--3", 3},
        {"3*-2", -6},
        {"2^3^2", 512},
        {"-2^2", -4},
        {"2^-1", 0.5},
        {"2^-1*3", 1.5},
        {"SIN 30", 0.5},
        {"sin(30)", 0.5},
        {"sin 30*2", 1.0},
        {"Wurzel 9", 3},
        {"WURZEL 9", 3},
        {"wurzel 9", 3},
        {"sqrt 2^4", 4},
        {"1.", 1},
        {"12.", 12},
        {".5", 0.5},
        {",5", 0},
        {"1,5", 1},
        {"!5", 5},
        {"?5 ", 5},
        {"", 0},
        {"   ", 0},
        {"cos 60", 0.5},
        {"tan 45", 1},
        {"2.5*3", 7.5},
        {"(4.2-0.24)/2", 1.98},
        {"1\n2", 2},
        {"5\n", 0},
    };
    for (const auto& c : cases)
    {
        const Evaluation e = Evaluate(c.text);
        EXPECT_TRUE(e.ok) << c.text;
        EXPECT_NEAR(e.value, c.want, 1e-12) << c.text;
    }
    EXPECT_NEAR(Evaluate("sin -2^2").value, std::sin(-4 * 0.017453292519943295), 1e-15);
    EXPECT_NEAR(Evaluate("sin 30").value, sin30, 0);
    // Arithmetic without a finite result is no parse error; the infinity or NaN is handed on.
    EXPECT_TRUE(std::isinf(Evaluate("1/0").value));
    EXPECT_TRUE(std::isnan(Evaluate("sqrt -1").value));
}

TEST(BparserTest, RefusesTextOutsideTheLanguage)
{
    for (const char* text : {"Sin 30", "wURZEL 9", "1.5.3", ".", "1e3", "1:2", "2(3)", "a", "\t", "3 4",
                             "2**", "(1", "1)", "sin", "-", "2^", "()", "1+\n2"})
    {
        EXPECT_FALSE(Evaluate(text).ok) << text;
    }
}

TEST(BparserTest, AnyInputEndsInAResultOrAnErrorWithoutOverrun)
{
    // Deep nesting and texts past the buffer size are refused, not followed into a stack overflow.
    EXPECT_FALSE(Evaluate(std::string(4000, '(') + "1" + std::string(4000, ')')).ok);
    EXPECT_FALSE(Evaluate(std::string(3000, '-') + "1").ok);
    EXPECT_FALSE(Evaluate("1" + std::string(5000, '0')).ok);
    EXPECT_TRUE(Evaluate(std::string(200, '(') + "1" + std::string(200, ')')).ok);
    // A text of exactly the greatest length is still accepted.
    EXPECT_TRUE(Evaluate(std::string(bparser::kMaxTextLength, '1')).ok);
    // Fragments from a fuzzing run over the language's characters.
    for (const char* text :
         {"^^", "sinsin", "((((", "Wurzel", ",", "-(-(-(", "1^-", "SQRT-", "\xff\xff\xff*"})
        EXPECT_FALSE(Evaluate(text).ok) << text;
}

TEST(BparserTest, WithoutACurrentEvaluatorNothingHappens)
{
    EXPECT_EQ(bparser_Error("parse error"), 0);
    EXPECT_EQ(bparser_SetResult(1.0), -1);
    bparser::Parse("1+1");
}
