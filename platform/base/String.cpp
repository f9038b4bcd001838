/*
 * Implements CString as a string of single bytes held in the std::string m_s, with letter case
 * taken from Windows code page 1252. Substring and editing methods limit positions and counts to
 * the text through Clamp instead of failing, and searches answer -1 when nothing is found. Methods
 * that take a plain pointer read it up to its NUL, and many treat null as empty text. Code that
 * writes into the buffer directly has to set the length afterwards with ReleaseBuffer.
 */
#include "platform/base/String.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <stdexcept>

// Most pairs lie 32 apart, such as é 0xE9 and É 0xC9. ÿ needs its own case, since 0xFF minus 32 is
// 0xDF, which is ß; ß itself stays as it is.
BYTE AfxToUpper1252(BYTE c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<BYTE>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) // à..þ except ÷
        return static_cast<BYTE>(c - 32);
    switch (c)
    {
    case 0x9A: return 0x8A; // š
    case 0x9C: return 0x8C; // œ
    case 0x9E: return 0x8E; // ž
    case 0xFF: return 0x9F; // ÿ
    default: return c;
    }
}

// Maps back what AfxToUpper1252 maps; the range stops at 0xDE so that ß (0xDF) is left alone.
BYTE AfxToLower1252(BYTE c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<BYTE>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) // À..Þ except ×
        return static_cast<BYTE>(c + 32);
    switch (c)
    {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

namespace
{
int Sign(int n)
{
    return (n > 0) - (n < 0);
}

std::size_t Clamp(int n, std::size_t limit)
{
    // The sign is tested before the cast, because -1 as a size_t would be huge and end up as limit
    // instead of 0.
    return n <= 0 ? 0 : std::min(static_cast<std::size_t>(n), limit);
}
} // namespace

CString& CString::operator=(LPCTSTR lpsz)
{
    m_s = lpsz ? lpsz : "";
    return *this;
}

CString& CString::operator=(TCHAR ch)
{
    m_s.assign(1, ch);
    return *this;
}

TCHAR CString::GetAt(int nIndex) const
{
    // A negative index turns into a huge one, so at() throws std::out_of_range for it as for one
    // past the end.
    return m_s.at(static_cast<std::size_t>(nIndex));
}

void CString::SetAt(int nIndex, TCHAR ch)
{
    m_s.at(static_cast<std::size_t>(nIndex)) = ch;
}

CString& CString::operator+=(const CString& s)
{
    m_s += s.m_s;
    return *this;
}

CString& CString::operator+=(LPCTSTR lpsz)
{
    if (lpsz)
        m_s += lpsz;
    return *this;
}

CString& CString::operator+=(TCHAR ch)
{
    m_s += ch;
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    return CString(a.m_s + b.m_s);
}

CString operator+(const CString& a, LPCTSTR b)
{
    CString r(a);
    return r += b;
}

CString operator+(LPCTSTR a, const CString& b)
{
    CString r(a);
    return r += b;
}

CString operator+(const CString& a, TCHAR b)
{
    CString r(a);
    return r += b;
}

CString operator+(TCHAR a, const CString& b)
{
    CString r(a);
    return r += b;
}

int CString::Compare(LPCTSTR lpsz) const
{
    return Sign(std::strcmp(m_s.c_str(), lpsz ? lpsz : ""));
}

// Both sides are lowered byte by byte, so "App" equals "APP" and '_' (0x5F) sorts before every
// ASCII letter. Reading as BYTE keeps accented letters above ASCII. A shorter string ends the
// loop, as its NUL differs from the other's character.
int CString::CompareNoCase(LPCTSTR lpsz) const
{
    const auto* a = reinterpret_cast<const BYTE*>(m_s.c_str());
    const auto* b = reinterpret_cast<const BYTE*>(lpsz ? lpsz : "");
    for (;; ++a, ++b)
    {
        const int ca = AfxToLower1252(*a);
        const int cb = AfxToLower1252(*b);
        if (ca != cb || ca == 0)
            return Sign(ca - cb);
    }
}

CString CString::Mid(int nFirst) const
{
    const std::size_t first = Clamp(nFirst, m_s.size());
    return CString(m_s.substr(first));
}

// "abcdef" with 4 and 10 gives "ef". A negative nFirst starts at 0 without shortening nCount, so
// -2 and 3 give "abc".
CString CString::Mid(int nFirst, int nCount) const
{
    const std::size_t first = Clamp(nFirst, m_s.size());
    return CString(m_s.substr(first, Clamp(nCount, m_s.size() - first)));
}

CString CString::Left(int nCount) const
{
    return CString(m_s.substr(0, Clamp(nCount, m_s.size())));
}

CString CString::Right(int nCount) const
{
    const std::size_t n = Clamp(nCount, m_s.size());
    return CString(m_s.substr(m_s.size() - n));
}

// "12g4" with the digits as the set gives "12". The set must not be null, as strspn reads it
// directly.
CString CString::SpanIncluding(LPCTSTR lpszCharSet) const
{
    return Left(static_cast<int>(std::strspn(m_s.c_str(), lpszCharSet)));
}

CString CString::SpanExcluding(LPCTSTR lpszCharSet) const
{
    return Left(static_cast<int>(std::strcspn(m_s.c_str(), lpszCharSet)));
}

CString& CString::MakeUpper()
{
    for (char& c : m_s)
        c = static_cast<char>(AfxToUpper1252(static_cast<BYTE>(c)));
    return *this;
}

CString& CString::MakeLower()
{
    for (char& c : m_s)
        c = static_cast<char>(AfxToLower1252(static_cast<BYTE>(c)));
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_s.begin(), m_s.end());
    return *this;
}

int CString::Replace(TCHAR chOld, TCHAR chNew)
{
    int n = 0;
    for (char& c : m_s)
        if (c == chOld)
        {
            c = chNew;
            ++n;
        }
    return n;
}

int CString::Replace(LPCTSTR lpszOld, LPCTSTR lpszNew)
{
    const std::size_t oldLen = lpszOld ? std::strlen(lpszOld) : 0;
    // An empty search text would be found at each position without moving pos on, and the loop
    // would not end.
    if (oldLen == 0)
        return 0;
    const std::string_view replacement = lpszNew ? lpszNew : "";
    std::string out;
    int n = 0;
    std::size_t pos = 0;
    // The search goes on behind each hit in the old text, so inserted text is not searched again:
    // "aaa" with "aa" replaced by "a" gives "aa" and a count of 1.
    for (std::size_t hit; (hit = m_s.find(lpszOld, pos, oldLen)) != std::string::npos; pos = hit + oldLen)
    {
        out.append(m_s, pos, hit - pos).append(replacement);
        ++n;
    }
    if (n)
        m_s = out.append(m_s, pos, std::string::npos);
    return n;
}

int CString::Remove(TCHAR ch)
{
    const auto oldSize = m_s.size();
    std::erase(m_s, ch);
    return static_cast<int>(oldSize - m_s.size());
}

int CString::Insert(int nIndex, TCHAR ch)
{
    // A position past the end appends, a negative one inserts at the front.
    m_s.insert(Clamp(nIndex, m_s.size()), 1, ch);
    return GetLength();
}

int CString::Insert(int nIndex, LPCTSTR psz)
{
    if (psz)
        m_s.insert(Clamp(nIndex, m_s.size()), psz);
    return GetLength();
}

int CString::Delete(int nIndex, int nCount)
{
    const std::size_t first = Clamp(nIndex, m_s.size());
    m_s.erase(first, Clamp(nCount, m_s.size() - first));
    return GetLength();
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::Trim(TCHAR chTarget)
{
    return TrimRight(chTarget).TrimLeft(chTarget);
}

CString& CString::Trim(LPCTSTR lpszTargets)
{
    return TrimRight(lpszTargets).TrimLeft(lpszTargets);
}

CString& CString::TrimLeft()
{
    return TrimLeft(" \t\n\r\v\f");
}

CString& CString::TrimLeft(TCHAR chTarget)
{
    // When all characters match, the search answers npos, which min turns into the full length, so
    // everything goes.
    m_s.erase(0, std::min(m_s.find_first_not_of(chTarget), m_s.size()));
    return *this;
}

CString& CString::TrimLeft(LPCTSTR lpszTargets)
{
    m_s.erase(0, std::min(m_s.find_first_not_of(lpszTargets ? lpszTargets : ""), m_s.size()));
    return *this;
}

CString& CString::TrimRight()
{
    return TrimRight(" \t\n\r\v\f");
}

CString& CString::TrimRight(TCHAR chTarget)
{
    const std::size_t last = m_s.find_last_not_of(chTarget);
    m_s.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

CString& CString::TrimRight(LPCTSTR lpszTargets)
{
    const std::size_t last = m_s.find_last_not_of(lpszTargets ? lpszTargets : "");
    m_s.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

int CString::Find(TCHAR ch, int nStart) const
{
    if (nStart < 0 || static_cast<std::size_t>(nStart) >= m_s.size())
        return -1;
    const std::size_t pos = m_s.find(ch, static_cast<std::size_t>(nStart));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(LPCTSTR lpszSub, int nStart) const
{
    // Unlike the search for a character, a start equal to the length is allowed: an empty lpszSub
    // is found there.
    if (!lpszSub || nStart < 0 || static_cast<std::size_t>(nStart) > m_s.size())
        return -1;
    const std::size_t pos = m_s.find(lpszSub, static_cast<std::size_t>(nStart));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(TCHAR ch) const
{
    const std::size_t pos = m_s.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(LPCTSTR lpszCharSet) const
{
    const std::size_t pos = m_s.find_first_of(lpszCharSet ? lpszCharSet : "");
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

void CString::FormatRaw(LPCTSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    va_list copy;
    // The measuring call uses up its argument list, so it gets a copy and the writing call below
    // keeps the original.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, lpszFormat, copy);
    va_end(copy);
    if (n < 0)
        m_s.clear();
    else
    {
        // One byte more than n for the NUL that vsnprintf writes, cut off again below. m_s changes
        // only after formatting, so an argument may point into this string.
        std::string out(static_cast<std::size_t>(n) + 1, '\0');
        std::vsnprintf(out.data(), out.size(), lpszFormat, args);
        out.resize(static_cast<std::size_t>(n));
        m_s = std::move(out);
    }
    va_end(args);
}

// Grows the text with NULs when needed but does not shrink it; the pointer holds until the string
// is next changed in size.
LPTSTR CString::GetBuffer(int nMinBufLength)
{
    if (nMinBufLength > GetLength())
        m_s.resize(static_cast<std::size_t>(nMinBufLength));
    return m_s.data();
}

LPTSTR CString::GetBufferSetLength(int nNewLength)
{
    m_s.resize(static_cast<std::size_t>(nNewLength > 0 ? nNewLength : 0));
    return m_s.data();
}

void CString::ReleaseBuffer(int nNewLength)
{
    // A negative length means up to the first NUL: after GetBuffer(260) and writing "abc", 3
    // characters remain. A given length can shorten the text but not extend it.
    if (nNewLength < 0)
        m_s.resize(std::strlen(m_s.c_str()));
    else
        m_s.resize(std::min(static_cast<std::size_t>(nNewLength), m_s.size()));
}

bool operator==(const CString& a, const CString& b)
{
    // Compares the whole contents, including any NUL inside, while the forms with a pointer stop
    // at the first NUL.
    return a.str() == b.str();
}

bool operator==(const CString& a, LPCTSTR b)
{
    return a.Compare(b) == 0;
}

bool operator==(LPCTSTR a, const CString& b)
{
    return b.Compare(a) == 0;
}

std::strong_ordering operator<=>(const CString& a, const CString& b)
{
    return a.Compare(b) <=> 0;
}

std::strong_ordering operator<=>(const CString& a, LPCTSTR b)
{
    return a.Compare(b) <=> 0;
}
