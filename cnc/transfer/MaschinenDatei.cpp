// The machine file of a writer: its lines in the conversion file, the conversion file put in its
// place in the data folder in one step, and the maker's program started on it.
#include "cnc/transfer/MaschinenUebergabe.h"
#include "cnc/writers/MaschinenEinstellung.h"
#include "dialogs/general/MessageBoxes.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/Path.h"
#include "platform/base/Process.h"
#include "platform/base/ReplacementFile.h"
#include "sprache/common/ids/CncIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/text/LanguageStrings.h"

// The first failure is kept in m_strSchreibFehler and blocks all later lines, so the file does not
// go on after a gap and the message names the first cause. Callers may write on without checking
// each line, as MeldeSchreibFehler reports the failure at the end.
BOOL CMaschinenUebergabe::SchreibeZeile(const CString& zeile)
{
    if (!m_strSchreibFehler.IsEmpty())
        return FALSE;
    if (SchreibeKonvertZeile(zeile))
        return TRUE;
    m_strSchreibFehler.Format(LoadLanguageString(IDS_MASCHINENDATEI_NICHT_GESCHRIEBEN),
                              GetKonvertDateiName().GetString(), GetKonvertFehler().GetString());
    return FALSE;
}

// TRUE means no failure is recorded. The text is not cleared, so a second call shows the message
// again.
BOOL CMaschinenUebergabe::MeldeSchreibFehler()
{
    if (m_strSchreibFehler.IsEmpty())
        return TRUE;
    TamrolMessageBoxEx(m_strSchreibFehler, m_strTitel, MB_OK | MB_ICONSTOP, 0);
    return FALSE;
}

// Reads in binary mode so that the line ends reach the target unchanged. After a failure text may
// hold a part of the file and must not be used.
BOOL CMaschinenUebergabe::LiesKonvertDatei(std::string& text)
{
    try
    {
        CFile quelle(m_strTempDatei, CFile::modeRead | CFile::typeBinary);
        char puffer[65536];
        for (UINT n; (n = quelle.Read(puffer, sizeof puffer)) > 0;)
            text.append(puffer, n);
        return TRUE;
    }
    catch (CException* e)
    {
        m_strSchreibFehler.Format(LoadLanguageString(IDS_MASCHINENDATEI_NICHT_GESCHRIEBEN),
                                  GetKonvertDateiName().GetString(), AusnahmeGrund(e).GetString());
        // The error text has just been set, so this shows it and returns FALSE.
        return MeldeSchreibFehler();
    }
}

BOOL CMaschinenUebergabe::LegeTextAb(const CString& strZiel, std::string_view text)
{
    // The target may lie on another file system than the conversion file: it is written beside the
    // target and renamed.
    try
    {
        CReplacementFile neu(strZiel);
        {
            // The inner block ends the file's life before Commit puts it in place of the target.
            // An exception from Write, Flush or Close skips Commit, and the old target is not
            // replaced.
            CFile ziel(neu.GetPath(), CFile::modeWrite | CFile::typeBinary);
            ziel.Write(text.data(), static_cast<UINT>(text.size()));
            ziel.Flush();
            ziel.Close();
        }
        neu.Commit();
        return TRUE;
    }
    catch (CException* e)
    {
        m_strSchreibFehler.Format(LoadLanguageString(IDS_MASCHINENDATEI_NICHT_GESCHRIEBEN),
                                  strZiel.GetString(), AusnahmeGrund(e).GetString());
        return MeldeSchreibFehler();
    }
}

BOOL CMaschinenUebergabe::LegeMaschinendateiAb(const CString& strZiel)
{
    std::string text;
    if (!MeldeSchreibFehler() || !LiesKonvertDatei(text) || !LegeTextAb(strZiel, text))
        return FALSE;
    // The conversion file goes only after the target is in place; each failure above returns with
    // it still there.
    EntferneKonvertDatei();
    CFileStatus status;
    if (!CFile::GetStatus(m_strFehlerDatei, status))
        SchreibeFehlerAbschluss();
    return TRUE;
}

void CMaschinenUebergabe::StarteMaschinenprogramm(const CString& strProgramm, const CString& strDatei)
{
    const CString strPfad = m_strProgrammPfad + "\\" + strProgramm;
    std::vector<CString> argumente = {AfxResolvePath(strPfad)};
    if (!strDatei.IsEmpty())
        argumente.push_back(AfxResolvePath(strDatei));
    // The folder test stands first, so a program name that leads out of the program folder is
    // never started. That case and a failed start end in the same message.
    if (BleibtImOrdner(m_strProgrammPfad, strProgramm) && AfxStartProgram(argumente) == ERROR_SUCCESS)
        return;
    CString text;
    text.Format(LoadLanguageString(IDS_PROGRAMM_NICHT_GESTARTET), strPfad.GetString(),
                LoadLanguageString(IDS_PROGRAMM_FEHLT).GetString());
    TamrolMessageBoxEx(text, m_strTitel, MB_OK | MB_ICONEXCLAMATION, 0);
}
