/*
 * Converts integers, decimal numbers and angles to text and back by two separate routes. Integers
 * go through a character scan steered by GetCharClass, which depends on the separators in two
 * file-level variables, so a change of these affects the next integer read. Decimals and angles
 * ignore those variables: EvaluateNumberText hands their text to the expression evaluator, and
 * FormatDecimal writes them out with a comma. The readers may change the caller's text even when
 * they fail.
 */
#include "values/numbers/NumberText.h"

#include "platform/base/Profile.h"
#include "values/Int.h"
#include "values/ValueSettings.h"
#include "values/Winkel.h"
#include "values/Zahl.h"
#include "values/numbers/Bparser.h"

#include <climits>
#include <cmath>

namespace
{
TCHAR s_chThousands = '.';
TCHAR s_chDecimal = ',';
constexpr TCHAR kMinus = '-';
// Decimals of a plain number in the number edit and in a normalised number text.
constexpr int kEditDecimals = 3;

// A character with a counterpart in the other case is a letter; the codes listed singly are
// letters that this test does not find.
bool IsLetter1252(BYTE c)
{
    return AfxToUpper1252(c) != c || AfxToLower1252(c) != c || c == 0xDF /* ß */ || c == 0xAA || c == 0xBA;
}

// The integer reader's scan: digits, sign and the separator grouping.
struct IntScan
{
    long long value = 0;
    int digits = 0;
    bool negative = false;
    bool grouped = false;
    int digitsSinceFirstSeparator = 0;
    bool overflow = false;

    // The first separator needs one to three digits before it, each later one a full group of
    // three: "1.234.567" passes, "1234.567" does not. The group after the last separator is left
    // for ParseInt to check.
    bool AcceptSeparator() const
    {
        if (!grouped)
            return digits >= 1 && digits <= 3;
        return digitsSinceFirstSeparator > 0 && digitsSinceFirstSeparator % 3 == 0;
    }

    // Scans the text; false on a misplaced separator or minus sign.
    bool Run(const CString& text)
    {
        for (int i = 0; i < text.GetLength(); ++i)
        {
            const TCHAR ch = text[i];
            switch (GetCharClass(ch))
            {
            case kCharDigit:
                value = value * 10 + (ch - '0');
                // The limit lies one above INT_MAX so that "-2147483648" gets through; ParseInt
                // refuses the same magnitude without the sign. After an overflow the value is held
                // at 0, so further digits cannot overflow the long long.
                overflow = overflow || value > static_cast<long long>(INT_MAX) + 1;
                if (overflow)
                    value = 0;
                ++digits;
                if (grouped)
                    ++digitsSinceFirstSeparator;
                break;
            case kCharThousands:
                if (!AcceptSeparator())
                    return false;
                grouped = true;
                break;
            case kCharDecimal:
                return false;
            case kCharMinus:
                if (negative || digits > 0)
                    return false;
                negative = true;
                break;
            // A letter ends the number, so "12mm" reads as 12.
            case kCharLetter:
                return true;
            // Blanks before the first digit are skipped, as in "- 5"; after a digit they end the
            // number.
            case kCharBlank:
                if (digits > 0)
                    return true;
                break;
            default: // control characters and other printable characters are skipped
                break;
            }
        }
        return true;
    }
};
} // namespace

void ReadLocaleSeparators()
{
    // Two-character buffers: one separator character and the terminator.
    char thousands[2] = {};
    char decimal[2] = {};
    GetProfileString("INTL", "sThousand", ".", thousands, sizeof thousands);
    GetProfileString("INTL", "sDecimal", ",", decimal, sizeof decimal);
    SetLocaleSeparators(thousands[0], decimal[0]);
}

void SetLocaleSeparators(TCHAR chThousands, TCHAR chDecimal)
{
    s_chThousands = chThousands;
    s_chDecimal = chDecimal;
}

TCHAR GetThousandsSeparator()
{
    return s_chThousands;
}
TCHAR GetDecimalSeparator()
{
    return s_chDecimal;
}

int GetCharClass(TCHAR ch)
{
    // As a signed char, a code above 127 would be negative and count as a control character below.
    const BYTE c = static_cast<BYTE>(ch);
    if (c >= '0' && c <= '9')
        return kCharDigit;
    if (c == ' ')
        return kCharBlank;
    if (ch == kMinus)
        return kCharMinus;
    // The decimal separator first: a locale that uses one character for both makes it decimal.
    if (ch == s_chDecimal)
        return kCharDecimal;
    if (ch == s_chThousands)
        return kCharThousands;
    if (IsLetter1252(c))
        return kCharLetter;
    if (c < 32)
        return kCharControl;
    return kCharOther;
}

BOOL ParseInt(CString& text, int* pValue, BOOL bNormalize)
{
    text.TrimLeft();
    IntScan scan;
    bool ok = scan.Run(text) && scan.digits > 0 && !scan.overflow;
    // The last group must be complete too: "1.234" is 1234, while "1.23" and "1." fail.
    if (ok && scan.grouped)
        ok = scan.digitsSinceFirstSeparator > 0 && scan.digitsSinceFirstSeparator % 3 == 0;
    long long value = ok ? (scan.negative ? -scan.value : scan.value) : 0;
    if (value > INT_MAX)
    {
        ok = false;
        value = 0;
    }
    const int result = static_cast<int>(value);
    if (pValue)
        *pValue = result;
    if (bNormalize)
        text = IntToText(result);
    return ok ? TRUE : FALSE;
}

int TextToInt(CString& text)
{
    int value = 0;
    ParseInt(text, &value, FALSE);
    return value;
}

void IntWertToText(CString& out, const Int& value)
{
    out = IntToText(value.m_Value);
}

CString IntToText(int nValue)
{
    CString s;
    s.Format(" %d", nValue);
    return s;
}

CString DezimalText(int nValue)
{
    CString s;
    s.Format("%d", nValue);
    return s;
}

CString UIntToText(unsigned int nValue)
{
    CString s;
    s.Format(" %u", nValue);
    return s;
}

void FormatDecimal(CString& out, const double& dValue, int nDecimals)
{
    out.Format("%.*f", nDecimals, dValue);
    // A value that rounds to zero (or is -0.0) shows no sign: "-0,0000" reads as a negative length.
    if (out[0] == '-' && out.SpanIncluding("-0.") == out)
        out.Delete(0);
    // Comes after the sign test, which looks for a point: -0.0001 with 3 decimals prints as
    // "-0.000", loses its sign and ends as "0,000".
    out.Replace('.', ',');
}

CString DoubleToText(double dValue, int nDecimals)
{
    CString s;
    FormatDecimal(s, dValue, nDecimals);
    return s;
}

void ZahlToText(CString& out, const Zahl& value, int nDecimals)
{
    FormatDecimal(out, value.m_Value, nDecimals);
}

// Because 0 selects the default, whole numbers without decimals need ZahlToText.
void ZahlToEditText(CString& out, const Zahl& value, int nDecimals)
{
    ZahlToText(out, value, nDecimals != 0 ? nDecimals : kEditDecimals);
}

void WinkelToText(CString& out, const Winkel& value, int nDecimals)
{
    FormatDecimal(out, value.m_Value, nDecimals != 0 ? nDecimals : GetWinkelNachkomma());
}

// An empty text succeeds with the value 0. Thousands separators are not understood here: "1.234,5"
// becomes "1.234.5", which reads as the two numbers 1.234 and .5 and fails.
BOOL EvaluateNumberText(CString& text, double* pValue)
{
    text.Remove(' ');
    text.Replace(',', '.');
    bparser parser;
    bparser::Parse(text);
    // 1/0 or sqrt(0-1) is an expression, but no number a field can hold.
    const BOOL ok = parser.m_Error == 0 && std::isfinite(parser.GetResult());
    *pValue = ok ? parser.GetResult() : 0.0;
    return ok;
}

// The status is set even when the text fails, so only the return value tells a failure from a
// typed 0. Unlike ParseInt, a failure does not normalise the text; it keeps its points and lost
// blanks.
BOOL ParseZahl(CString& text, Zahl* pOut, BOOL bNormalize)
{
    pOut->m_Value = 0.0;
    pOut->m_Status = CBasisWert::kSet;
    const BOOL ok = EvaluateNumberText(text, &pOut->m_Value);
    if (ok && bNormalize)
        FormatDecimal(text, pOut->m_Value, kEditDecimals);
    return ok;
}

double TextToZahl(CString& text)
{
    Zahl z;
    ParseZahl(text, &z, FALSE);
    return z.m_Value;
}

// m_Degrees stays at 0 whatever was typed; the number goes to m_Value without conversion.
BOOL ParseWinkel(CString& text, Winkel* pOut, BOOL bNormalize)
{
    pOut->m_Value = 0.0;
    pOut->m_Degrees = 0.0;
    pOut->m_Status = CBasisWert::kSet;
    const BOOL ok = EvaluateNumberText(text, &pOut->m_Value);
    if (ok && bNormalize)
        FormatDecimal(text, pOut->m_Value, GetWinkelNachkomma());
    return ok;
}
