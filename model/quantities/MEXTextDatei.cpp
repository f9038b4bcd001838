// mexText.dat: the user's texts of the take-off, a record count and records of at most 255 bytes
// (CTamrolFile's binary form). A record "group text" LF "user text" gives the catalogue entry of
// that group and text the user's text; a record without line feed is a text entry of the text group
// (titles and headings are written too, and found again when read).
#include "model/quantities/MEXEintrag.h"
#include "model/quantities/Massenermittlung.h"
#include "platform/base/Exceptions.h"
#include "platform/base/ReplacementFile.h"
#include "sprache/common/ids/MassenIds.h"
#include "values/text/LanguageStrings.h"
#include "values/text/TamrolFile.h"

#include <vector>

namespace
{
// Each record takes at least its 4-byte length.
constexpr LONGLONG kKleinsterSatz = 4;

CString Schluessel(const CMEXEintrag& eintrag)
{
    return eintrag.m_Gruppe + " " + eintrag.m_Text;
}

bool IstFreierText(const CMEXEintrag& eintrag)
{
    return eintrag.IsText() && eintrag.m_Kennung == "0:";
}

// Every record of the file; a damaged file raises the file exception, and nothing is kept of it.
std::vector<CString> LeseSaetze(CTamrolFile& datei)
{
    const LONG nAnzahl = datei.ReadNumber();
    const LONGLONG nRest = datei.GetLength() - datei.GetPosition();
    if (nAnzahl < 0 || nAnzahl * kKleinsterSatz > nRest)
        AfxThrowFileException(CFileException::invalidFile, -1, datei.GetFilePath());
    std::vector<CString> saetze;
    saetze.reserve(static_cast<size_t>(nAnzahl));
    for (LONG i = 0; i < nAnzahl; ++i)
        saetze.push_back(datei.ReadText());
    return saetze;
}
} // namespace

CString CMassenermittlung::TextSatz(const CMEXEintrag& eintrag)
{
    if (IstFreierText(eintrag))
        return Schluessel(eintrag);
    if (!eintrag.m_Benutzertext.IsEmpty())
        return Schluessel(eintrag) + "\n" + eintrag.m_Benutzertext;
    return CString();
}

bool CMassenermittlung::PasstInTextDatei(const CString& satz)
{
    return satz.GetLength() <= CTamrolFile::kMaxText;
}

void CMassenermittlung::LeseTexte(const CString& pfad)
{
    CTamrolFile datei;
    if (!datei.Open(pfad, CFile::modeRead))
        return;
    const std::vector<CString> saetze = LeseSaetze(datei);
    for (const CString& satz : saetze)
    {
        if (const int nUmbruch = satz.Find('\n'); nUmbruch >= 0)
        {
            const CString schluessel = satz.Left(nUmbruch);
            for (const std::unique_ptr<CMEXEintrag>& pEintrag : m_Eintraege)
                if (Schluessel(*pEintrag) == schluessel)
                {
                    pEintrag->m_Benutzertext = satz.Mid(nUmbruch + 1);
                    break;
                }
            continue;
        }
        bool bVorhanden = false;
        for (const std::unique_ptr<CMEXEintrag>& pEintrag : m_Eintraege)
            bVorhanden = bVorhanden || (pEintrag->IsText() && Schluessel(*pEintrag) == satz);
        if (!bVorhanden)
            NeuerText(satz.Mid(satz.Find(' ') + 1));
    }
}

void CMassenermittlung::SchreibeTexte(const CString& pfad) const
{
    std::vector<CString> saetze;
    for (const std::unique_ptr<CMEXEintrag>& pEintrag : m_Eintraege)
    {
        const CString satz = TextSatz(*pEintrag);
        if (satz.IsEmpty())
            continue;
        saetze.push_back(satz);
        // A text entry's own user text follows its record, which the reader has made it by then.
        if (IstFreierText(*pEintrag) && !pEintrag->m_Benutzertext.IsEmpty())
            saetze.push_back(satz + "\n" + pEintrag->m_Benutzertext);
    }
    for (const CString& satz : saetze)
        if (!PasstInTextDatei(satz))
            AfxThrowFileException(CFileException::invalidFile, -1, pfad);

    CReplacementFile neu(pfad);
    {
        CTamrolFile datei;
        CFileException fehler;
        if (!datei.Open(neu.GetPath(), CFile::modeCreate | CFile::modeWrite, &fehler))
            AfxThrowFileException(fehler.m_cause, fehler.m_lOsError, pfad);
        datei.WriteNumber(static_cast<LONG>(saetze.size()));
        for (const CString& satz : saetze)
            datei.WriteText(satz);
        datei.Close();
    }
    neu.Commit();
}
