#include "timberlist/utility/Felder.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "timberlist/utility/Zahlen.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace
{
// A value line's buffer: 254 characters and the terminator.
constexpr UINT kFeldPuffer = 255;

// The next piece of a line, at most 254 characters; false at the end of the file. The buffer is
// cleared first, so that a line feed found in it was read, whatever bytes the line holds.
bool LeseStueck(CStdioFile& datei, char (&puffer)[kFeldPuffer], bool& bZeilenEnde)
{
    std::memset(puffer, 0, kFeldPuffer);
    if (!datei.ReadString(puffer, kFeldPuffer))
        return false;
    bZeilenEnde = std::memchr(puffer, '\n', kFeldPuffer - 1) != nullptr;
    return true;
}
} // namespace

CString GetFeld(const CString& strZeile, int nAnfang, int nAnzahl)
{
    if (nAnfang < 0 || nAnzahl <= 0 || nAnfang >= strZeile.GetLength())
        return CString();
    CString strFeld = strZeile.Mid(nAnfang, nAnzahl);
    strFeld.Trim();
    return strFeld;
}

int GetFeldInt(const CString& strZeile, int nAnfang, int nAnzahl)
{
    return LeadingInt(GetFeld(strZeile, nAnfang, nAnzahl));
}

double GetFeldDouble(const CString& strZeile, int nAnfang, int nAnzahl)
{
    return LeadingDouble(GetFeld(strZeile, nAnfang, nAnzahl));
}

CString LeseFeld(CStdioFile& datei)
{
    char puffer[kFeldPuffer];
    bool bZeilenEnde = false;
    if (!LeseStueck(datei, puffer, bZeilenEnde))
        AfxThrowFileException(CFileException::endOfFile);
    // A line of 254 characters ends in the next piece: its line feed alone. Anything more makes it
    // too long.
    char rest[kFeldPuffer];
    if (!bZeilenEnde && LeseStueck(datei, rest, bZeilenEnde) && std::strcmp(rest, "\n") != 0)
        AfxThrowFileException(CFileException::invalidFile);
    std::size_t nLaenge = std::strlen(puffer);
    if (puffer[0] == '"')
        puffer[0] = ' ';
    if (nLaenge >= 2 && puffer[nLaenge - 2] == '"')
        nLaenge -= 2;
    else if (nLaenge >= 1 && puffer[nLaenge - 1] == '\n')
        --nLaenge;
    CString strFeld(puffer, static_cast<int>(nLaenge));
    strFeld.Trim();
    return strFeld;
}

short LeseFeldInt(CStdioFile& datei)
{
    return static_cast<short>(std::clamp(LeadingInt(LeseFeld(datei)), SHRT_MIN, SHRT_MAX));
}

double LeseFeldDouble(CStdioFile& datei)
{
    return LeadingDouble(LeseFeld(datei));
}

int LeseKommaZahlen(const CString& strText, std::span<int* const> felder)
{
    int nAnfang = 0;
    for (int* pFeld : felder)
    {
        if (nAnfang < 0)
            return -1;
        const int nKomma = strText.Find(',', nAnfang);
        *pFeld = LeadingInt(nKomma < 0 ? strText.Mid(nAnfang) : strText.Mid(nAnfang, nKomma - nAnfang));
        nAnfang = nKomma < 0 ? -1 : nKomma + 1;
    }
    return nAnfang;
}
