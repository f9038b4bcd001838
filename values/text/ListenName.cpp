/*
 * Splits an item's text into its name and its HWS part, both by the same order of separators.
 */
#include "values/text/ListenName.h"

#include "values/text/LanguageStrings.h"

CString GetListenName(UINT nId)
{
    const CString text = LoadLanguageString(nId);
    // The line feed is sought through the whole text first, so a ";" before it stays in the name.
    for (const char cEnde : {'\n', ';'})
        if (const int nEnde = text.Find(cEnde); nEnde >= 0)
            return text.Left(nEnde);
    return text.Left(5);
}

CString GetHWSTeil(UINT nId)
{
    const CString text = LoadLanguageString(nId);
    CString teil;
    if (const int nZeile = text.Find('\n'); nZeile >= 0)
        teil = text.Mid(nZeile + 1);
    else if (const int nSemikolon = text.Find(';'); nSemikolon >= 0)
        teil = text.Mid(nSemikolon + 1);
    else
        teil = text.Mid(6);
    constexpr int kTextLaenge = 13;
    // Without a ";" this is -1, and the sum below becomes exactly 13.
    const int nLetztes = teil.ReverseFind(';');
    return teil.Left(nLetztes + 1 + kTextLaenge);
}
