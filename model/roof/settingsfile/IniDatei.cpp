/*
 * Reads and writes single settings through the Windows profile functions. LeseIniZahl goes through
 * LeseIniText and parses its text, so both share the rule for missing and empty keys.
 */
#include "model/roof/settingsfile/IniDatei.h"

#include "platform/base/Profile.h"

#include <cctype>
#include <climits>

namespace
{
constexpr DWORD kPuffer = 1000;

// The leading decimal number of a text as the C library's atoi reads it, held to the range of int
// instead of overflowing.
int FuehrendeZahl(const char* psz)
{
    while (std::isspace(static_cast<unsigned char>(*psz)))
        ++psz;
    const bool bNegativ = *psz == '-';
    if (*psz == '-' || *psz == '+')
        ++psz;
    long long nBetrag = 0;
    for (; std::isdigit(static_cast<unsigned char>(*psz)); ++psz)
    {
        nBetrag = nBetrag * 10 + (*psz - '0');
        // The magnitude may reach 2147483648, one more than INT_MAX, so that "-2147483648" still
        // comes out exactly; the positive case is cut to INT_MAX below. Capping at each digit
        // keeps the product from overflowing however long the number is.
        if (nBetrag > static_cast<long long>(INT_MAX) + 1)
            nBetrag = static_cast<long long>(INT_MAX) + 1;
    }
    const long long nZahl = bNegativ ? -nBetrag : nBetrag;
    return static_cast<int>(nZahl > INT_MAX ? INT_MAX : nZahl);
}
} // namespace

BOOL SchreibeIniText(LPCSTR pszDatei, LPCSTR pszAbschnitt, LPCSTR pszSchluessel, LPCSTR pszWert)
{
    return WritePrivateProfileStringA(pszAbschnitt, pszSchluessel, pszWert, pszDatei);
}

int LeseIniText(LPCSTR pszDatei, LPCSTR pszAbschnitt, LPCSTR pszSchluessel, CString& strWert)
{
    char szPuffer[kPuffer];
    // The default text is not empty, so a length of 0 means a key stored without a value.
    if (GetPrivateProfileStringA(pszAbschnitt, pszSchluessel, "default", szPuffer, kPuffer, pszDatei) == 0)
        return 0;
    strWert = szPuffer;
    return 1;
}

int LeseIniZahl(LPCSTR pszDatei, LPCSTR pszAbschnitt, LPCSTR pszSchluessel, int& nWert)
{
    CString strText;
    if (!LeseIniText(pszDatei, pszAbschnitt, pszSchluessel, strText))
        return 0;
    nWert = FuehrendeZahl(strText.GetString());
    return 1;
}
