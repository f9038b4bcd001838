/*
 * Builds the text pieces that the numbering passes join into a name: label, counter and bracket
 * letters.
 */
#include "model/numbering/NummernSchema.h"

#include "model/carriers/TraegerFlaeche.h"

#include <string>

CString GeschossTeil(const CString& strName)
{
    // "Erdgeschoss" becomes "Erdg"; the blanks fill up a shorter name, so the part has a fixed
    // width.
    return (strName + "    ").Left(4);
}

CString EbenenLabel(const CTraegerFlaeche* pFlaeche)
{
    if (!pFlaeche)
        return "    /  /";
    return pFlaeche->GetGeschossKuerzel() + "/" + pFlaeche->GetFlaechenKuerzel() + "/";
}

CString EbenenLabel(const CTraegerFlaeche* pFlaeche, const CString& strVorgabe)
{
    if (!pFlaeche)
        return strVorgabe + "/" + strVorgabe + "/";
    return EbenenLabel(pFlaeche);
}

CString NummernText(int nZaehler, int nStellen)
{
    std::string text = std::to_string(nZaehler);
    // A negative counter stays unpadded, as the zeros would land before its minus sign.
    if (nZaehler >= 0 && static_cast<int>(text.size()) < nStellen)
        text.insert(0, static_cast<std::size_t>(nStellen) - text.size(), '0');
    return CString(text.c_str());
}

CString KonsolenBuchstaben(int nIndex)
{
    // Bijective base 26: after "Z" the letters start again one place longer.
    std::string text;
    // Index 26 starts with n = 27 and gives "A", then n = 1 and "A" again: "AA".
    for (int n = nIndex + 1; n > 0; n = (n - 1) / 26)
        text.insert(text.begin(), static_cast<char>('A' + (n - 1) % 26));
    return CString(text.c_str());
}
