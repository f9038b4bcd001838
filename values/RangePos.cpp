/*
 * Reads a slider's range from a text and keeps positions within it. Parse splits the text with
 * Fields, converts the first four and derives the scale from their decimals. It does not touch
 * m_dPos, so a position from before fits the new range only after another SetPos.
 */
#include "values/RangePos.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

CObject* CRangePos::CreateObject()
{
    return new CRangePos;
}
TAM_IMPLEMENT_RUNTIMECLASS(CRangePos, CBasisWert, VERSIONABLE_SCHEMA | 1, CRangePos::CreateObject)

namespace
{
// The fields of a range text, each ended by ";"; a last field without one counts too.
std::vector<std::string> Fields(const CString& text)
{
    std::string rest(static_cast<LPCTSTR>(text), std::min(text.GetLength(), CRangePos::kMaxRangeText));
    // The loop takes a field only when it finds its ";", so "0;100;1;20" needs one added to yield
    // its fourth field.
    if (rest.empty() || rest.back() != ';')
        rest += ';';
    std::vector<std::string> fields;
    for (std::size_t from = 0, end; (end = rest.find(';', from)) != std::string::npos; from = end + 1)
        fields.push_back(rest.substr(from, end - from));
    return fields;
}

int DecimalsOf(const std::string& field)
{
    const std::size_t point = field.find('.');
    if (point == std::string::npos)
        return 0;
    std::size_t digits = 0;
    // Counting stops at the first character that is no digit, so "0.25 m" has two decimals.
    while (point + 1 + digits < field.size() && std::isdigit(static_cast<unsigned char>(field[point + 1 + digits])))
        ++digits;
    return static_cast<int>(digits);
}
} // namespace

void CRangePos::SetPos(double dPos)
{
    // std::clamp requires an upper limit not below the lower one; with a minimum of 10 and a
    // maximum of 5, every position becomes 10.
    m_dPos = std::clamp(dPos, m_dMin, std::max(m_dMin, m_dMax));
}

bool CRangePos::Parse(const CString& text)
{
    std::vector<std::string> fields = Fields(text);
    if (fields.size() < 4)
        return false;
    double numbers[4];
    for (std::size_t i = 0; i < 4; ++i)
    {
        // This must precede DecimalsOf, which looks for a point: "0,25" becomes "0.25" and asks
        // for a scale of 100.
        std::replace(fields[i].begin(), fields[i].end(), ',', '.');
        numbers[i] = std::strtod(fields[i].c_str(), nullptr);
        // Past nine decimals the slider's integer positions would overflow anyway.
        const int nDecimals = std::min(DecimalsOf(fields[i]), 9);
        const int nScale = static_cast<int>(std::lround(std::pow(10.0, nDecimals)));
        // The scale never shrinks, so a finer one from an earlier text stays.
        m_nScale = std::max(m_nScale, nScale);
    }
    m_dMin = numbers[0];
    m_dMax = numbers[1];
    m_dLine = numbers[2];
    m_dPage = numbers[3];
    if (fields.size() > 4 && !fields[4].empty() && fields[3].size() >= 2)
        m_Name = CString(fields[4].substr(0, kMaxName).c_str());
    return true;
}
