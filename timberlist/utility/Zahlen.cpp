/*
 * Rounds, compares, reads and writes numbers without regard to the program's locale where it reads
 * them. The readers share ZahlAnfang, which trims the front of a text so that std::from_chars
 * accepts what atoi and atof would.
 */
#include "timberlist/utility/Zahlen.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <iterator>
#include <string>

double RoundUpToDecimals(double x, int nDezimalen)
{
    if (nDezimalen < 0 || nDezimalen > 3)
        return std::trunc(x * 1000.0 + 0.5) / 1000.0;
    const double dFaktor = std::pow(10.0, nDezimalen);
    // Adding 0.999 before truncating lifts any larger excess to the next place: 1.2341 at 3
    // decimals gives 1235.099 and so 1.235, while 1.0000005 gives 1000.9995 and stays 1.0.
    return std::trunc(x * dFaktor + 0.999) / dFaktor;
}

bool IsNearlyEqual(double a, double b)
{
    return std::fabs(a - b) < 0.001 - 1e-9;
}

int MeterInMillimeter(double x)
{
    const double dMillimeter = std::trunc(x * 1000.0 + 0.1);
    // NaN passes through std::clamp unchanged, and casting it or an out-of-range double to int is
    // undefined, so both are dealt with before the cast.
    if (std::isnan(dMillimeter))
        return 0;
    return static_cast<int>(
        std::clamp(dMillimeter, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

CString FormatDecimalComma(const char* pszFormat, double dWert)
{
    CString strText;
    strText.Format(pszFormat, dWert);
    strText.Replace('.', ',');
    return strText;
}

namespace
{
// Where atoi and atof start reading: after the blanks and a plus sign before a digit or a point.
std::string_view ZahlAnfang(std::string_view text)
{
    const std::size_t nAnfang = text.find_first_not_of(" \t\n\v\f\r");
    if (nAnfang == std::string_view::npos)
        return {};
    text.remove_prefix(nAnfang);
    // std::from_chars takes a minus sign but no plus. A plus before anything else stays, so "+-5"
    // reads as no number.
    if (text.size() > 1 && text[0] == '+' && ((text[1] >= '0' && text[1] <= '9') || text[1] == '.'))
        text.remove_prefix(1);
    return text;
}
} // namespace

int LeadingInt(std::string_view text)
{
    text = ZahlAnfang(text);
    if (text.empty())
        return 0;
    long long nWert = 0;
    // Without digits nWert keeps its 0. Past long long only the sign tells which end applies.
    if (std::from_chars(text.data(), text.data() + text.size(), nWert).ec == std::errc::result_out_of_range)
        return text[0] == '-' ? INT_MIN : INT_MAX;
    return static_cast<int>(std::clamp<long long>(nWert, INT_MIN, INT_MAX));
}

std::optional<int> CheckedLeadingInt(const CString& strText)
{
    const std::string_view text =
        ZahlAnfang(std::string_view(strText.GetString(), static_cast<std::size_t>(strText.GetLength())));
    long long nWert = 0;
    if (!text.empty() &&
        std::from_chars(text.data(), text.data() + text.size(), nWert).ec == std::errc::result_out_of_range)
        return std::nullopt;
    // 3000000000 fits long long but not int, so it is refused here, where LeadingInt gives
    // 2147483647. A text without a number still answers 0, not none.
    if (nWert < INT_MIN || nWert > INT_MAX)
        return std::nullopt;
    return static_cast<int>(nWert);
}

double LeadingDouble(std::string_view text)
{
    text = ZahlAnfang(text);
    double dWert = 0.0;
    const std::from_chars_result gelesen = std::from_chars(text.data(), text.data() + text.size(), dWert);
    if (gelesen.ec == std::errc::result_out_of_range)
        return text[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    return gelesen.ec == std::errc() ? dWert : 0.0;
}

CString RealText(double dWert)
{
    // "%lf" in the C locale; a finite double has at most 309 digits before the point.
    char text[400];
    const std::to_chars_result ende =
        std::to_chars(std::begin(text), std::end(text), dWert, std::chars_format::fixed, 6);
    // std::to_chars writes no terminating null, so the length comes from ende.ptr.
    return CString(std::string(text, ende.ptr).c_str());
}

double ParseDecimalComma(const CString& strText)
{
    CString strPunkt = strText;
    strPunkt.Replace(',', '.');
    return LeadingDouble(strPunkt);
}
