// CTime: a point in time in seconds since 1970, with the parts the program shows.
#pragma once

#include "platform/base/String.h"

#include <ctime>

class CTime
{
public:
    CTime() = default;
    explicit CTime(std::time_t t) : m_time(t) {}
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);

    static CTime GetCurrentTime();
    std::time_t GetTime() const { return m_time; }
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 = Sunday
    // strftime formatting in local time.
    CString Format(LPCTSTR pFormat) const;

    auto operator<=>(const CTime&) const = default;

private:
    std::time_t m_time = 0;
};
