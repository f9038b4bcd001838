// CString: a string of 8-bit Windows-1252 bytes with the framework's operations.
#pragma once

#include "platform/base/Types.h"

#include <compare>
#include <string>
#include <string_view>

class CString
{
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(LPCTSTR lpsz) : m_s(lpsz ? lpsz : "") {}
    CString(LPCTSTR lpch, int nLength) : m_s(lpch ? std::string(lpch, static_cast<std::size_t>(nLength)) : "")
    {
    }
    CString(TCHAR ch, int nRepeat = 1) : m_s(static_cast<std::size_t>(nRepeat > 0 ? nRepeat : 0), ch) {}
    explicit CString(std::string s) : m_s(std::move(s)) {}
    explicit CString(std::string_view s) : m_s(s) {}

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(LPCTSTR lpsz);
    CString& operator=(TCHAR ch);

    int GetLength() const { return static_cast<int>(m_s.size()); }
    BOOL IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    // The byte at nIndex; throws std::out_of_range outside the string.
    TCHAR GetAt(int nIndex) const;
    void SetAt(int nIndex, TCHAR ch);
    TCHAR operator[](int nIndex) const { return GetAt(nIndex); }
    operator LPCTSTR() const { return m_s.c_str(); }
    LPCTSTR GetString() const { return m_s.c_str(); }
    const std::string& str() const { return m_s; }

    CString& operator+=(const CString& s);
    CString& operator+=(LPCTSTR lpsz);
    CString& operator+=(TCHAR ch);
    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, LPCTSTR b);
    friend CString operator+(LPCTSTR a, const CString& b);
    friend CString operator+(const CString& a, TCHAR b);
    friend CString operator+(TCHAR a, const CString& b);

    // Byte-wise comparison; negative, zero or positive.
    int Compare(LPCTSTR lpsz) const;
    // Comparison that treats Windows-1252 upper- and lower-case letters as equal.
    int CompareNoCase(LPCTSTR lpsz) const;
    int Collate(LPCTSTR lpsz) const { return Compare(lpsz); }
    int CollateNoCase(LPCTSTR lpsz) const { return CompareNoCase(lpsz); }

    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(LPCTSTR lpszCharSet) const;
    CString SpanExcluding(LPCTSTR lpszCharSet) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    int Replace(TCHAR chOld, TCHAR chNew);
    int Replace(LPCTSTR lpszOld, LPCTSTR lpszNew);
    int Remove(TCHAR ch);
    int Insert(int nIndex, TCHAR ch);
    int Insert(int nIndex, LPCTSTR psz);
    int Delete(int nIndex, int nCount = 1);

    CString& Trim();
    CString& Trim(TCHAR chTarget);
    CString& Trim(LPCTSTR lpszTargets);
    CString& TrimLeft();
    CString& TrimLeft(TCHAR chTarget);
    CString& TrimLeft(LPCTSTR lpszTargets);
    CString& TrimRight();
    CString& TrimRight(TCHAR chTarget);
    CString& TrimRight(LPCTSTR lpszTargets);

    // Positions from 0; -1 when not found.
    int Find(TCHAR ch, int nStart = 0) const;
    int Find(LPCTSTR lpszSub, int nStart = 0) const;
    int ReverseFind(TCHAR ch) const;
    int FindOneOf(LPCTSTR lpszCharSet) const;

    // printf formatting; CString arguments may be passed as they are.
    template <class... Args> void Format(LPCTSTR lpszFormat, const Args&... args)
    {
        FormatRaw(lpszFormat, FormatArg(args)...);
    }
    template <class... Args> void AppendFormat(LPCTSTR lpszFormat, const Args&... args)
    {
        CString s;
        s.Format(lpszFormat, args...);
        m_s += s.m_s;
    }

    // The text of string nID of the resource handle's library; FALSE and empty when it lacks one.
    BOOL LoadString(UINT nID);

    // Direct access to the bytes; ReleaseBuffer(-1) cuts at the first NUL.
    LPTSTR GetBuffer(int nMinBufLength);
    LPTSTR GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);

private:
    static LPCTSTR FormatArg(const CString& s) { return s.GetString(); }
    template <class T> static const T& FormatArg(const T& v) { return v; }
    void FormatRaw(LPCTSTR lpszFormat, ...);

    std::string m_s;
};

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, LPCTSTR b);
bool operator==(LPCTSTR a, const CString& b);
std::strong_ordering operator<=>(const CString& a, const CString& b);
std::strong_ordering operator<=>(const CString& a, LPCTSTR b);

// Windows-1252 letter case of one byte.
BYTE AfxToUpper1252(BYTE c);
BYTE AfxToLower1252(BYTE c);
