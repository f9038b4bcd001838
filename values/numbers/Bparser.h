// The evaluator of the arithmetic expressions that every number field accepts: numbers with a
// decimal point, + - * / ^, unary minus, parentheses and the functions sin, cos, tan (degrees) and
// sqrt. One evaluator is current at a time; the number readers build one on the stack, call Parse,
// test m_Error and read the result.
#pragma once

class bparser
{
public:
    bparser();
    virtual ~bparser();
    bparser(const bparser&) = delete;
    bparser& operator=(const bparser&) = delete;

    virtual void Reset() { m_Result = 0.0; }
    virtual void SetResult(double dResult) { m_Result = dResult; }

    // Evaluates the text with the current evaluator, line by line (a line feed ends a line; the
    // text ends with one). Any text outside the language, or longer than kMaxTextLength, sets
    // m_Error; nothing is ever written beyond the input.
    static void Parse(const char* lpszText);

    double GetResult() const { return m_Result; }

    static constexpr int kMaxTextLength = 4094;

    double m_Result = 0.0;
    int m_Error = 0;
};

// Records a syntax error in the current evaluator; answers 1, or 0 without a current evaluator.
int bparser_Error(const char* lpszMessage);
// Passes a line's value to the current evaluator; answers -1 without a current evaluator.
int bparser_SetResult(double dValue);
