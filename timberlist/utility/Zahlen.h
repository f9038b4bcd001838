// The timber list's number functions: lengths compared, rounded up as its columns show them and
// made whole millimetres, integers and reals read as atoi and atof do and reals written as "%lf"
// does, in the C locale.
#pragma once

#include "platform/base/String.h"

#include <optional>
#include <string_view>

// Rounds up to nDezimalen decimals (0 to 3), dropping an excess below a thousandth of the last
// place; any other number of decimals rounds to the nearest thousandth.
double RoundUpToDecimals(double x, int nDezimalen);
// Lengths closer than a millimetre. The bound lies a hair below 0.001, so that a difference of
// exactly a millimetre in decimal (1.0 and 1.001) is one in binary reals too.
bool IsNearlyEqual(double a, double b);
// Metres as whole millimetres: a tenth of a millimetre added, then truncated towards zero, so that
// 0.0999 is 100 and 1.2344 is 1234. Lengths beyond an int stop at its ends; no number is 0.
int MeterInMillimeter(double x);
// The real as the printf format writes it, every decimal point made a comma ("%.3lf", 3.5: 3,500).
CString FormatDecimalComma(const char* pszFormat, double dWert);
// atoi's reading in the C locale: blanks, a sign, digits; no number is 0, a number beyond an int
// the nearest int.
int LeadingInt(std::string_view text);
inline int LeadingInt(const CString& strText)
{
    return LeadingInt(std::string_view(strText.GetString(), static_cast<std::size_t>(strText.GetLength())));
}
// atoi's reading, but a number beyond an int is refused (none) instead of made the nearest int.
std::optional<int> CheckedLeadingInt(const CString& strText);
// atof's reading in the C locale: blanks, a sign, a real with a point; no number is 0, a number
// beyond a double's range the infinity of its sign.
double LeadingDouble(std::string_view text);
inline double LeadingDouble(const CString& strText)
{
    return LeadingDouble(
        std::string_view(strText.GetString(), static_cast<std::size_t>(strText.GetLength())));
}
// A number as the grid takes it: every "," made "." and then read as LeadingDouble reads it.
double ParseDecimalComma(const CString& strText);
// A real as "%lf" writes it in the C locale: six decimals after a point.
CString RealText(double dWert);
