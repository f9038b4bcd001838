/*
 * Reads and writes lists of numbers along a printf-style format. Both directions walk the format
 * from left to right and let TakeConversion recognise a conversion and move past it, so they agree
 * on which conversions exist. Reading turns text into SProfileNumber values through ScanNumber and
 * stops at the first mismatch; writing goes on to the end of the format and puts 0 for a missing
 * value.
 */
#include "values/numbers/ProfileFormat.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace
{
enum class EConversion
{
    None,
    Decimal,    // %d, %ld
    AnyBase,    // %i: also 0x hexadecimal and 0 octal
    Unsigned16, // %hu
    Double      // %lf
};

// The conversion at format[pos] ('%' already seen at pos); advances pos past it.
EConversion TakeConversion(std::string_view format, std::size_t& pos)
{
    // No text here begins another, so the order of the rows does not matter; a new conversion that
    // begins another must stand after it, since the first match wins.
    static constexpr struct
    {
        std::string_view text;
        EConversion conversion;
    } kConversions[] = {{"%lf", EConversion::Double},
                        {"%ld", EConversion::Decimal},
                        {"%hu", EConversion::Unsigned16},
                        {"%d", EConversion::Decimal},
                        {"%i", EConversion::AnyBase}};
    for (const auto& c : kConversions)
    {
        if (format.substr(pos, c.text.size()) == c.text)
        {
            pos += c.text.size();
            return c.conversion;
        }
    }
    // Moving past the '%' alone is enough to keep the loop of FormatProfileValues from standing
    // still.
    ++pos;
    return EConversion::None;
}

bool IsBlank(char ch)
{
    // std::isspace is undefined for negative values other than EOF, and a plain char can be
    // negative; hence the cast.
    return std::isspace(static_cast<unsigned char>(ch)) != 0;
}

// One number at the start of s (blanks already skipped); answers the characters taken, 0 for none.
std::size_t ScanNumber(std::string_view s, EConversion conversion, SProfileNumber& number)
{
    // strtol needs a terminating zero, which a view into a longer text does not promise.
    const std::string text(s);
    char* pEnd = nullptr;
    if (conversion == EConversion::Double)
    {
        // The profile is read in the C notation whatever the user's locale; from_chars takes no '+'.
        const std::size_t sign = (!s.empty() && s[0] == '+') ? 1 : 0;
        // With the '+' skipped, from_chars would accept the minus of "+-5", which is no number.
        if (sign && s.size() > 1 && s[1] == '-')
            return 0;
        double d = 0.0;
        const auto result = std::from_chars(s.data() + sign, s.data() + s.size(), d);
        if (result.ec == std::errc::invalid_argument)
            return 0;
        number = SProfileNumber::Decimal(d);
        return static_cast<std::size_t>(result.ptr - s.data());
    }
    // Base 0 reads "0x1F" as 31 and "010" as 8, where base 10 reads 0 and 10.
    const long n = std::strtol(text.c_str(), &pEnd, conversion == EConversion::AnyBase ? 0 : 10);
    const auto taken = static_cast<std::size_t>(pEnd - text.c_str());
    if (taken == 0)
        return 0;
    // %hu keeps the low 16 bits: 65537 becomes 1 and -1 becomes 65535.
    number = SProfileNumber::Integer(conversion == EConversion::Unsigned16 ? (n & 0xFFFF) : n);
    return taken;
}
} // namespace

std::vector<SProfileNumber> ScanProfileValues(const CString& textIn, const CString& formatIn)
{
    const std::string_view text(textIn.str());
    const std::string_view format(formatIn.str());
    std::vector<SProfileNumber> values;
    std::size_t t = 0;
    std::size_t f = 0;
    // Text "10, 20;5" with format "%d,%d,%d" gives 10 and 20: the blank before 20 is skipped, then
    // ';' does not match ','.
    while (f < format.size())
    {
        const char ch = format[f];
        if (IsBlank(ch))
        {
            ++f;
            while (t < text.size() && IsBlank(text[t]))
                ++t;
            continue;
        }
        if (ch != '%')
        {
            if (t >= text.size() || text[t] != ch)
                break;
            ++f;
            ++t;
            continue;
        }
        const EConversion conversion = TakeConversion(format, f);
        if (conversion == EConversion::None)
            break;
        while (t < text.size() && IsBlank(text[t]))
            ++t;
        SProfileNumber number;
        const std::size_t taken = ScanNumber(text.substr(t), conversion, number);
        if (taken == 0)
            break;
        values.push_back(number);
        t += taken;
    }
    return values;
}

CString FormatProfileValues(const CString& formatIn, const std::vector<SProfileNumber>& values)
{
    const std::string_view format(formatIn.str());
    std::string out;
    std::size_t next = 0;
    std::size_t f = 0;
    while (f < format.size())
    {
        if (format[f] != '%')
        {
            out += format[f++];
            continue;
        }
        const EConversion conversion = TakeConversion(format, f);
        if (conversion == EConversion::None)
            continue;
        // The conversion, not the stored value, decides the form: 2.7 under %d writes 2.
        const SProfileNumber number = next < values.size() ? values[next] : SProfileNumber();
        ++next;
        char buffer[64];
        switch (conversion)
        {
        case EConversion::Double:
            std::snprintf(buffer, sizeof buffer, "%f", number.AsDecimal());
            break;
        case EConversion::Unsigned16:
            std::snprintf(buffer, sizeof buffer, "%u", static_cast<unsigned>(number.AsInteger() & 0xFFFF));
            break;
        default:
            std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(number.AsInteger()));
            break;
        }
        out += buffer;
    }
    return CString(out);
}
