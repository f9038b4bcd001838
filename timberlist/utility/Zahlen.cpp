#include "timberlist/utility/Zahlen.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

double RoundUpToDecimals(double x, int nDezimalen)
{
    if (nDezimalen < 0 || nDezimalen > 3)
        return std::trunc(x * 1000.0 + 0.5) / 1000.0;
    const double dFaktor = std::pow(10.0, nDezimalen);
    return std::trunc(x * dFaktor + 0.999) / dFaktor;
}

int LeadingInt(std::string_view text)
{
    const std::size_t nAnfang = text.find_first_not_of(" \t\n\v\f\r");
    if (nAnfang == std::string_view::npos)
        return 0;
    text.remove_prefix(nAnfang);
    if (text.size() > 1 && text[0] == '+' && text[1] >= '0' && text[1] <= '9')
        text.remove_prefix(1);
    long long nWert = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), nWert).ec == std::errc::result_out_of_range)
        return text[0] == '-' ? INT_MIN : INT_MAX;
    return static_cast<int>(std::clamp<long long>(nWert, INT_MIN, INT_MAX));
}
