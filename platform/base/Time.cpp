/*
 * Converts between seconds since 1970 and local calendar parts. The constructor goes from parts to
 * seconds through mktime; the getters and Format go back through LocalParts, which splits the
 * stored time anew on each call. A changed time zone therefore changes the parts shown, not the
 * stored time.
 */
#include "platform/base/Time.h"

#include <string>

namespace
{
std::tm LocalParts(std::time_t t)
{
    std::tm parts{};
    ::localtime_r(&t, &parts);
    return parts;
}
} // namespace

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
{
    std::tm parts{};
    // The C library counts years from 1900 and months from 0, so March 2024 is stored as 124 and
    // 2.
    parts.tm_year = nYear - 1900;
    parts.tm_mon = nMonth - 1;
    parts.tm_mday = nDay;
    parts.tm_hour = nHour;
    parts.tm_min = nMin;
    parts.tm_sec = nSec;
    // A negative flag lets mktime find out whether daylight saving applies on that date.
    parts.tm_isdst = -1;
    m_time = std::mktime(&parts);
}

CTime CTime::GetCurrentTime()
{
    return CTime(std::time(nullptr));
}

int CTime::GetYear() const
{
    return LocalParts(m_time).tm_year + 1900;
}

int CTime::GetMonth() const
{
    return LocalParts(m_time).tm_mon + 1;
}

int CTime::GetDay() const
{
    return LocalParts(m_time).tm_mday;
}

int CTime::GetHour() const
{
    return LocalParts(m_time).tm_hour;
}

int CTime::GetMinute() const
{
    return LocalParts(m_time).tm_min;
}

int CTime::GetSecond() const
{
    return LocalParts(m_time).tm_sec;
}

int CTime::GetDayOfWeek() const
{
    return LocalParts(m_time).tm_wday + 1;
}

CString CTime::Format(LPCTSTR pFormat) const
{
    if (!pFormat || !*pFormat)
        return {};
    const std::tm parts = LocalParts(m_time);
    // strftime answers 0 both for a full buffer and for an empty result; the growth stops at a size
    // no sensible format reaches.
    for (std::size_t size = 128; size <= 65536; size *= 2)
    {
        std::string text(size, '\0');
        if (const std::size_t n = std::strftime(text.data(), size, pFormat, &parts))
        {
            text.resize(n);
            return CString(std::move(text));
        }
    }
    return {};
}
