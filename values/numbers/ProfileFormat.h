// Value lists of the settings profile in their printf/scanf notation: "%d", "%ld", "%i", "%hu" and
// "%lf" conversions between literal separators. Numbers always use a decimal point.
#pragma once

#include "platform/base/String.h"

#include <vector>

// One number of a value list: an integer conversion yields m_nValue, "%lf" yields m_dValue.
struct SProfileNumber
{
    bool m_bDecimal = false;
    long m_nValue = 0;
    double m_dValue = 0.0;

    static SProfileNumber Integer(long n) { return {false, n, 0.0}; }
    static SProfileNumber Decimal(double d) { return {true, 0, d}; }
    long AsInteger() const { return m_bDecimal ? static_cast<long>(m_dValue) : m_nValue; }
    double AsDecimal() const { return m_bDecimal ? m_dValue : static_cast<double>(m_nValue); }
};

// Reads text as scanf reads it with format: blanks before a number are skipped, a blank in the format
// matches any run of blanks, every other format character must match itself. Reading stops at the end
// of the text or at the first character that does not fit; the values read so far are answered.
std::vector<SProfileNumber> ScanProfileValues(const CString& text, const CString& format);

// Writes values with format as printf would ("%lf" with six decimals); a conversion without a value
// writes 0.
CString FormatProfileValues(const CString& format, const std::vector<SProfileNumber>& values);
