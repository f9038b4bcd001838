/*
 * Joins label, value and unit into one row, with a tab after each of the three.
 */
#include "model/carriers/InfoZeile.h"

#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

// The value 3.25 with two decimals stands as 3,25 between its tabs.
CString InfoZeile(UINT nText, double dWert, UINT nEinheit, int nDezimalen)
{
    return LoadLanguageString(nText) + "\t" + DoubleToText(dWert, nDezimalen) + "\t" +
           LoadLanguageString(nEinheit) + "\t";
}

CString InfoZeile(const CString& text, int nAnzahl, UINT nEinheit)
{
    return text + "\t" + DezimalText(nAnzahl) + "\t" + LoadLanguageString(nEinheit) + "\t";
}
