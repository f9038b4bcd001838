#include "model/quantities/MEELayout.h"

#include "model/quantities/MEXDatei.h"
#include "model/quantities/MEXEintrag.h"
#include "platform/base/Exceptions.h"

namespace
{
constexpr const char* kKennung = "meeFile";
constexpr long kVersion = 1;
} // namespace

bool SchreibeMEELayout(const std::vector<const CMEXEintrag*>& positionen, std::string& bytes)
{
    CMEXDateiSchreiber schreiber;
    schreiber.Text(kKennung);
    schreiber.Zahl(kVersion);
    schreiber.Zahl(static_cast<long>(positionen.size()));
    for (const CMEXEintrag* pPosition : positionen)
    {
        schreiber.Zahl(pPosition->IsText() ? 0 : 1);
        if (!schreiber.Text(pPosition->m_Kennung) || !schreiber.Text(pPosition->m_Text))
            return false;
    }
    bytes = schreiber.GetBytes();
    return true;
}

std::vector<SMEEPosition> LeseMEELayout(const std::string& bytes, const CString& datei)
{
    CMEXDateiLeser leser(bytes, datei);
    if (leser.Text() != kKennung)
        AfxThrowFileException(CFileException::invalidFile, -1, datei);
    leser.Zahl(); // the version; every one reads alike
    const long nAnzahl = leser.Zahl();
    // Each position takes at least three numbers: a count beyond that is damage.
    if (nAnzahl < 0 || static_cast<unsigned long>(nAnzahl) > bytes.size() / 12)
        AfxThrowFileException(CFileException::invalidFile, -1, datei);
    std::vector<SMEEPosition> positionen;
    for (long i = 0; i < nAnzahl; ++i)
    {
        SMEEPosition position;
        position.bMenge = leser.Zahl() != 0;
        position.kennung = leser.Text();
        position.text = leser.Text();
        positionen.push_back(position);
    }
    return positionen;
}
