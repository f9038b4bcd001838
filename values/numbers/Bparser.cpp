/*
 * Evaluates an arithmetic text in one pass: the scanner cuts it into tokens, and the parser
 * computes the value while it descends through the grammar. The result goes to the evaluator
 * object registered in a file-level pointer, which the bparser constructor sets, so an object must
 * exist before the static Parse is called. The parser holds one token of look-ahead, and each
 * grammar method leaves the first token it did not use to its caller. Syntax errors travel as
 * exceptions up to Parse, which turns them into the evaluator's error flag.
 */
#include "values/numbers/Bparser.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
bparser* s_pCurrent = nullptr;

constexpr double kDegToRad = 0.017453292519943295;
// Nesting of parentheses, signs and functions; deeper texts are refused rather than risking the
// call stack.
constexpr int kMaxDepth = 1000;

// Eol closes a line, End is the end of the text. Char carries operators and parentheses, but also
// unknown characters, which the parser then refuses.
enum class Tok
{
    Num,
    Sin,
    Cos,
    Tan,
    Sqrt,
    Eol,
    End,
    Char
};

struct Token
{
    Tok kind = Tok::End;
    char ch = 0;
    double value = 0.0;
};

class Scanner
{
public:
    explicit Scanner(const char* text) : m_p(text) {}

    Token Next()
    {
        while (*m_p == ' ' || *m_p == '!' || *m_p == '?')
            ++m_p;
        Token t;
        // The position stays on the terminator, so further calls keep answering End.
        if (*m_p == '\0')
            return t;
        if (*m_p == '\n')
        {
            ++m_p;
            t.kind = Tok::Eol;
            return t;
        }
        if (ScanNumber(t) || ScanKeyword(t))
            return t;
        t.kind = Tok::Char;
        t.ch = *m_p++;
        return t;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsSeparator(char c) { return c == '.' || c == ','; }

    // digits [separator digits*] | separator digits
    bool ScanNumber(Token& t)
    {
        const char* p = m_p;
        while (IsDigit(*p))
            ++p;
        // "5." is accepted as 5 and ".5" as 0.5; a separator without a digit on either side is
        // left to Next, which passes it on as a Char.
        const bool bLeadingDigits = p != m_p;
        if (IsSeparator(*p) && (bLeadingDigits || IsDigit(p[1])))
        {
            ++p;
            while (IsDigit(*p))
                ++p;
        }
        else if (!bLeadingDigits)
            return false;
        // The value is the text read up to a comma: the callers turn commas into points first.
        std::string text(m_p, p);
        // A comma still in the text cuts the value: "1,5" is consumed whole but counts as 1, and
        // ",5" as 0. Exponents never reach strtod: in "1e5" the scan stops before the e, and the
        // parser refuses the rest.
        text = text.substr(0, text.find(','));
        t.kind = Tok::Num;
        t.value = text.empty() ? 0.0 : std::strtod(text.c_str(), nullptr);
        m_p = p;
        return true;
    }

    // Compares prefixes without a word boundary, so "sin30" reads as sin and 30. Other spellings
    // are not matched: "Sin" yields the Char S and ends in an error.
    bool ScanKeyword(Token& t)
    {
        static const struct
        {
            const char* text;
            Tok kind;
        } keywords[] = {
            {"sin", Tok::Sin},     {"SIN", Tok::Sin},     {"cos", Tok::Cos},     {"COS", Tok::Cos},
            {"tan", Tok::Tan},     {"TAN", Tok::Tan},     {"sqrt", Tok::Sqrt},   {"SQRT", Tok::Sqrt},
            {"wurzel", Tok::Sqrt}, {"WURZEL", Tok::Sqrt}, {"Wurzel", Tok::Sqrt},
        };
        for (const auto& k : keywords)
        {
            const std::size_t n = std::strlen(k.text);
            if (std::strncmp(m_p, k.text, n) == 0)
            {
                m_p += n;
                t.kind = k.kind;
                return true;
            }
        }
        return false;
    }

    const char* m_p;
};

struct SyntaxError
{
    const char* message;
};

// Recursive descent over the expression grammar, with the precedences (lowest first): binary + -,
// binary * /, unary -, ^ (right-associative), then the functions, which take the smallest
// expression that follows them (a number, a parenthesised expression, a negation or a function).
class Parser
{
public:
    explicit Parser(const char* text) : m_scanner(text) { Advance(); }

    // An empty line counts as 0. Each line passes on its own value, so the last one stands; when a
    // later line fails, the earlier value remains beside the error flag.
    void Run()
    {
        while (m_tok.kind != Tok::End)
        {
            double value = 0.0;
            if (m_tok.kind != Tok::Eol)
                value = Sum();
            if (m_tok.kind != Tok::Eol)
                throw SyntaxError{"parse error"};
            Advance();
            bparser_SetResult(value);
        }
    }

private:
    void Advance() { m_tok = m_scanner.Next(); }
    bool IsChar(char c) const { return m_tok.kind == Tok::Char && m_tok.ch == c; }

    // Every way back into the recursion (sign, power, function, parenthesis) holds one of these
    // guards. Chains such as 1+1+1 run in a loop and do not count.
    struct DepthGuard
    {
        explicit DepthGuard(int& depth) : m_depth(depth)
        {
            if (++m_depth > kMaxDepth)
                throw SyntaxError{"parser stack overflow"};
        }
        ~DepthGuard() { --m_depth; }
        int& m_depth;
    };

    double Sum()
    {
        double v = Product();
        while (IsChar('+') || IsChar('-'))
        {
            const char op = m_tok.ch;
            Advance();
            const double r = Product();
            v = op == '+' ? v + r : v - r;
        }
        return v;
    }

    // Groups from the left: 8/4/2 is 1. Division by zero raises no syntax error; the infinity or
    // NaN is passed on as the result.
    double Product()
    {
        double v = Unary();
        while (IsChar('*') || IsChar('/'))
        {
            const char op = m_tok.ch;
            Advance();
            const double r = Unary();
            v = op == '*' ? v * r : v / r;
        }
        return v;
    }

    double Unary()
    {
        if (IsChar('-'))
        {
            DepthGuard guard(m_depth);
            Advance();
            return -Unary();
        }
        return Power();
    }

    // The exponent goes back through Unary, which makes 2^3^2 equal 2^9 = 512 and allows 2^-1.
    double Power()
    {
        const double base = Function();
        if (!IsChar('^'))
            return base;
        DepthGuard guard(m_depth);
        Advance();
        return std::pow(base, Unary());
    }

    // The argument stops before a following power or product: sin 30^2 is the square of sin 30,
    // 0.25, and sin 30*2 is 1.
    double Function()
    {
        const Tok kind = m_tok.kind;
        if (kind != Tok::Sin && kind != Tok::Cos && kind != Tok::Tan && kind != Tok::Sqrt)
            return Primary();
        DepthGuard guard(m_depth);
        Advance();
        const double arg = FunctionArgument();
        switch (kind)
        {
        case Tok::Sin:
            return std::sin(arg * kDegToRad);
        case Tok::Cos:
            return std::cos(arg * kDegToRad);
        case Tok::Tan:
            return std::tan(arg * kDegToRad);
        default:
            return std::sqrt(arg);
        }
    }

    // A negated argument takes the whole power behind the sign: sin -2^2 is sin(-4).
    double FunctionArgument() { return IsChar('-') ? Unary() : Function(); }

    double Primary()
    {
        if (m_tok.kind == Tok::Num)
        {
            const double v = m_tok.value;
            Advance();
            return v;
        }
        if (IsChar('('))
        {
            DepthGuard guard(m_depth);
            Advance();
            const double v = Sum();
            if (!IsChar(')'))
                throw SyntaxError{"parse error"};
            Advance();
            return v;
        }
        throw SyntaxError{"parse error"};
    }

    Scanner m_scanner;
    Token m_tok;
    int m_depth = 0;
};
} // namespace

bparser::bparser()
{
    s_pCurrent = this;
}

// An older object destroyed late must not unregister its successor, hence the test.
bparser::~bparser()
{
    if (s_pCurrent == this)
        s_pCurrent = nullptr;
}

// Null is read as an empty text, which gives 0 without an error. m_Error is not cleared here, so
// each text needs a fresh evaluator.
void bparser::Parse(const char* lpszText)
{
    if (!s_pCurrent)
        return;
    const char* text = lpszText ? lpszText : "";
    if (std::strlen(text) > static_cast<std::size_t>(kMaxTextLength))
    {
        bparser_Error("parse error");
        return;
    }
    std::string line(text);
    line += '\n';
    try
    {
        Parser(line.c_str()).Run();
    }
    catch (const SyntaxError& e)
    {
        bparser_Error(e.message);
    }
}

int bparser_Error(const char* /*lpszMessage: never shown*/)
{
    if (!s_pCurrent)
        return 0;
    s_pCurrent->m_Error = 1;
    return 1;
}

int bparser_SetResult(double dValue)
{
    if (!s_pCurrent)
        return -1;
    s_pCurrent->SetResult(dValue);
    return 0;
}
