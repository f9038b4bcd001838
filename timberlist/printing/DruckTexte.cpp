/*
 * Checks translated printf formats before use: FormatSignatur reduces a format to the list of its
 * conversions, and DruckFormat compares that with what the caller will pass. The remaining
 * functions turn numbers and a row's profile into printable text.
 */
#include "timberlist/printing/DruckTexte.h"

#include "timberlist/rows/RowHolz.h"
#include "values/text/LanguageStrings.h"

#include <cstring>

// Flags, width and precision are read past and do not count: "%-5.2lf m" gives "f" and "%d: %s"
// gives "d,s", while a format ending in a lone "%" gives "?".
CString FormatSignatur(const char* pszFormat)
{
    CString strSignatur;
    for (const char* p = pszFormat; *p; ++p)
    {
        if (*p != '%')
            continue;
        if (*++p == '%')
            continue;
        // strchr also finds the terminating zero, so without the test of *p the loop would run
        // past the end of the text.
        while (*p && std::strchr("-+ #0", *p))
            ++p;
        while (*p >= '0' && *p <= '9')
            ++p;
        if (*p == '.')
            for (++p; *p >= '0' && *p <= '9';)
                ++p;
        CString strLaenge;
        while (*p == 'l' || *p == 'h')
            strLaenge += *p++;
        CString strArt;
        if (*p && std::strchr("di", *p))
            strArt = strLaenge + "d";
        else if (*p && std::strchr("fFeEgG", *p) && strLaenge.GetLength() <= 1)
            strArt = "f";
        else if (*p == 's' && strLaenge.IsEmpty())
            strArt = "s";
        else
            return "?";
        strSignatur += (strSignatur.IsEmpty() ? "" : ",") + strArt;
    }
    return strSignatur;
}

CString DruckFormat(UINT nId, const char* pszSignatur, const char* pszEingebaut)
{
    const CString strText = LoadLanguageString(nId);
    return FormatSignatur(strText) == pszSignatur ? strText : CString(pszEingebaut);
}

CString DruckZahl(const char* pszFormat, double dWert)
{
    CString text;
    text.Format(pszFormat, dWert);
    return text;
}

CString DruckGanz(int nWert)
{
    CString text;
    text.Format("%d", nWert);
    return text;
}

CString DruckProfil(const CRowHolz& holz)
{
    return holz.m_strProfilPraefix.IsEmpty() ? holz.m_strProfil
                                             : holz.m_strProfilPraefix + "/" + holz.m_strProfil;
}
