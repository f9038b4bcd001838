/*
 * Writes and reads the layout of offer positions as a flat sequence of numbers and texts. Both
 * functions go through the fields in the same order, so a change to one needs the matching change
 * in the other. The writer tests the text lengths and then fills the path that SchreibeMEXDatei
 * hands out; the reader tests marker and count before it builds positions.
 */
#include "model/quantities/MEELayout.h"

#include "model/quantities/MEXDatei.h"
#include "model/quantities/MEXEintrag.h"
#include "platform/base/Exceptions.h"
#include "values/text/TamrolFile.h"

#include <algorithm>

namespace
{
constexpr const char* kKennung = "meeFile";
constexpr LONG kVersion = 1;
// A position takes at least its flag and the lengths of its two texts.
constexpr LONGLONG kKleinstePosition = 12;
} // namespace

bool SchreibeMEELayout(const CString& datei, const std::vector<const CMEXEintrag*>& positionen)
{
    if (std::any_of(positionen.begin(), positionen.end(),
                    [](const CMEXEintrag* p)
                    {
                        return p->m_Kennung.GetLength() > CTamrolFile::kMaxText ||
                               p->m_Text.GetLength() > CTamrolFile::kMaxText;
                    }))
        return false;
    SchreibeMEXDatei(datei,
                     [&](const CString& pfad)
                     {
                         CTamrolFile file;
                         CFileException fehler;
                         // The exception names datei, the target, and not the path that was being
                         // opened.
                         if (!file.Open(pfad, CFile::modeWrite, &fehler))
                             AfxThrowFileException(fehler.m_cause, fehler.m_lOsError, datei);
                         file.WriteText(kKennung);
                         file.WriteNumber(kVersion);
                         file.WriteNumber(static_cast<LONG>(positionen.size()));
                         for (const CMEXEintrag* pPosition : positionen)
                         {
                             file.WriteNumber(pPosition->IsText() ? 0 : 1);
                             file.WriteText(pPosition->m_Kennung);
                             file.WriteText(pPosition->m_Text);
                         }
                         // Closed inside the callback, because SchreibeMEXDatei goes on to replace
                         // the target as soon as it returns.
                         file.Close();
                     });
    return true;
}

std::vector<SMEEPosition> LeseMEELayout(const CString& datei)
{
    CTamrolFile file;
    CFileException fehler;
    if (!file.Open(datei, CFile::modeRead, &fehler))
        AfxThrowFileException(fehler.m_cause, fehler.m_lOsError, datei);
    if (file.ReadText() != kKennung)
        AfxThrowFileException(CFileException::invalidFile, -1, datei);
    file.ReadNumber(); // the version; every one reads alike
    const LONG nAnzahl = file.ReadNumber();
    // Tests the count against the bytes left before the loop uses it: with 100 bytes left, 8
    // positions (96 bytes) pass and 9 (108 bytes) are refused. The constant is a LONGLONG, so the
    // product cannot overflow for a large count.
    if (nAnzahl < 0 || nAnzahl * kKleinstePosition > file.GetLength() - file.GetPosition())
        AfxThrowFileException(CFileException::invalidFile, -1, datei);
    std::vector<SMEEPosition> positionen;
    for (LONG i = 0; i < nAnzahl; ++i)
    {
        SMEEPosition position;
        position.bMenge = file.ReadNumber() != 0;
        position.kennung = file.ReadText();
        position.text = file.ReadText();
        positionen.push_back(position);
    }
    return positionen;
}
