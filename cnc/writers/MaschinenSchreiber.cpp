#include "cnc/writers/MaschinenSchreiber.h"

#include "cnc/transfer/UebergabeUmgebung.h"
#include "cnc/writers/MaschinenEinstellung.h"
#include "dialogs/general/MessageBoxes.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/Path.h"
#include "sprache/common/ids/CncIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
BOOL DateiVorhanden(const CString& strPfad)
{
    CFileStatus status;
    return CFile::GetStatus(strPfad, status);
}

// FALSE when the file stays.
BOOL Entferne(const CString& strPfad)
{
    try
    {
        CFile::Remove(strPfad);
        return TRUE;
    }
    catch (CException* e)
    {
        e->Delete();
        return FALSE;
    }
}
} // namespace

CMaschinenSchreiber::CMaschinenSchreiber(int nFamilie, const char* lpszMaschine)
    : m_lpszMaschine(lpszMaschine)
{
    m_nFamilie = nFamilie;
}

BOOL CMaschinenSchreiber::BearbeitungMoeglich(int)
{
    return TRUE;
}

CString CMaschinenSchreiber::GetAusgabeName() const
{
    CString name = CUebergabeUmgebung::Get().GetProjektTitel();
    if (name.IsEmpty())
        name = "Projekt";
    return name + (m_nFamilie == kFamilieMafell ? ".TXT" : ".BTL");
}

BOOL CMaschinenSchreiber::DateienOeffnen()
{
    m_strAusgabeDatei = GetAusgabeName();
    const CString strAusgabe = m_strDatenPfad + "\\" + m_strAusgabeDatei;
    if (DateiVorhanden(strAusgabe))
    {
        CString frage;
        frage.Format(LoadLanguageString(IDS_ZIELDATEI_VORHANDEN), m_strAusgabeDatei.GetString(),
                     m_strAusgabeDatei.GetString());
        if (TamrolMessageBoxEx(frage, m_strTitel, MB_YESNO | MB_ICONQUESTION, 0) != IDYES ||
            !Entferne(strAusgabe))
            return FALSE;
    }
    m_strFehlerDatei = m_strDatenPfad + "\\Fehler.TXT";
    if (DateiVorhanden(m_strFehlerDatei))
        Entferne(m_strFehlerDatei);
    return TRUE;
}

BOOL CMaschinenSchreiber::Abschliessen()
{
    if (!DateiVorhanden(m_strFehlerDatei))
        SchreibeFehlerAbschluss("Keine Fehler");
    CString text;
    text.Format(LoadLanguageString(IDS_MASCHINENDATEI_NOCH_NICHT), m_lpszMaschine);
    TamrolMessageBoxEx(text, m_strTitel, MB_OK | MB_ICONINFORMATION, 0);
    return FALSE;
}
