/*
 * Starts the companion programs from the program's own folder and hands them the timber list of
 * the project. A transfer runs in a fixed order: number the members, ask for the path, write the
 * list, start the program. CBlattFremdprogramme controls these steps and shows the messages, while
 * CFremdprogrammUmgebung does the work on files, dialogs and processes. Failures come back as an
 * empty path, a record count of 0, a reason text or, from writing, a CTransferFileError.
 */
#include "sheets/companions/Fremdprogramme.h"

#include "dialogs/general/MessageBoxes.h"
#include "model/lists/TransferFile.h"
#include "model/numbering/Nummern.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Process.h"
#include "platform/ui/Document.h"
#include "platform/ui/FileDialog.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/companions/HolzlistenUebergabe.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/text/LanguageStrings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace
{
bool IstVorhanden(const CString& strPfad)
{
    // stat also succeeds for a folder, so this tells only that something exists under the path.
    struct stat info = {};
    return stat(strPfad, &info) == 0;
}

bool IstAusfuehrbar(const CString& strPfad)
{
    struct stat info = {};
    // The test for a regular file is needed because folders usually carry the execute permission
    // too.
    return stat(strPfad, &info) == 0 && S_ISREG(info.st_mode) && access(strPfad, X_OK) == 0;
}

// The folder of a path with its separator, and the name without folder and extension.
CString Ordner(const CString& strPfad)
{
    // Without a separator ReverseFind gives -1 and the folder is empty; "/bau/Haus.prj" gives
    // "/bau/".
    const int n = strPfad.ReverseFind('/');
    return n < 0 ? CString() : strPfad.Left(n + 1);
}

CString Titel(const CString& strPfad)
{
    CString name = strPfad.Mid(strPfad.ReverseFind('/') + 1);
    const int nPunkt = name.ReverseFind('.');
    // A dot in first place does not start an extension: ".prj" stays whole, while "Haus.1.prj"
    // becomes "Haus.1".
    return nPunkt > 0 ? name.Left(nPunkt) : name;
}
} // namespace

CString CFremdprogrammUmgebung::GetProgrammOrdner()
{
    char puffer[PATH_MAX] = {};
    // readlink writes no terminating zero; the zero-filled buffer and the byte held back supply
    // it.
    const ssize_t n = readlink("/proc/self/exe", puffer, sizeof(puffer) - 1);
    return n > 0 ? Ordner(CString(puffer)) : CString();
}

void CFremdprogrammUmgebung::NummeriereHoelzer(CArbeitsBlatt&)
{
    // Constructing the object is the whole step; nothing further is called on it.
    CNummern lauf(CNummern::kAlle);
}

bool CFremdprogrammUmgebung::FrageHolzlistenPfad(CArbeitsBlatt& blatt, const CString& strVorschlag,
                                                 CString& strPfad)
{
    CString filter = LoadLanguageString(IDS_HOLZLISTE_FILTER);
    // The language string separates its parts by line breaks, whereas the file dialog expects '|'
    // between them and "||" at the end.
    filter.Replace('\n', '|');
    filter += "||";
    CFileDialog dialog(FALSE, "hlz", strVorschlag, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, &blatt);
    // m_ofn keeps only pointers to the texts, so title and folder are named variables that last
    // beyond DoModal.
    const CString titel = LoadLanguageString(IDS_HOLZLISTE_SPEICHERN);
    const CString ordner = GetHolzlistenOrdner();
    dialog.m_ofn.lpstrTitle = titel;
    if (!ordner.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = ordner;
    if (dialog.DoModal() != IDOK)
        return false;
    // strPfad is set only after OK; a cancelled dialog leaves it as it was.
    strPfad = dialog.GetPathName();
    return true;
}

bool CFremdprogrammUmgebung::Starte(const CString& strProgramm, const std::vector<CString>& argumente,
                                    CString& strGrund)
{
    // Checked before the start, so that a program that is not there is reported with a reason; a
    // failed start gives the same text.
    if (!IstAusfuehrbar(strProgramm))
    {
        strGrund = LoadLanguageString(IDS_PROGRAMM_FEHLT);
        return false;
    }
    // By convention the first entry is the program itself, with the arguments after it.
    std::vector<CString> argv{strProgramm};
    argv.insert(argv.end(), argumente.begin(), argumente.end());
    if (AfxStartProgram(argv) == ERROR_SUCCESS)
        return true;
    strGrund = LoadLanguageString(IDS_PROGRAMM_FEHLT);
    return false;
}

int CFremdprogrammUmgebung::SchreibeHolzliste(CArbeitsBlatt& blatt, UINT nBefehl, const CString& strPfad)
{
    const CBauvorhaben* pProjekt = blatt.GetBauvorhaben();
    if (!pProjekt)
        return 0;
    const CHolzlistenUebergabe uebergabe(blatt, nBefehl);
    // No project or no records means 0 and no file written. Otherwise the number of records is
    // returned, and an error while writing passes through to Uebergabe.
    if (uebergabe.GetSaetze().empty())
        return 0;
    uebergabe.SchreibeTransferDatei(strPfad, *pProjekt);
    return static_cast<int>(uebergabe.GetSaetze().size());
}

CString GetHolzlistenDatei(CArbeitsBlatt& blatt)
{
    const CDocument* pDokument = blatt.GetDocument();
    const CString pfad = pDokument ? pDokument->GetPathName() : CString();
    if (pfad.IsEmpty())
        return CString();
    // The list lies beside the document under the same name: "/bau/Haus.prj" gives
    // "/bau/Haus.HLZ". A document that has no path yet gives an empty string.
    return Ordner(pfad) + Titel(pfad) + ".HLZ";
}

// ---- the commands

BEGIN_MESSAGE_MAP(CBlattFremdprogramme, CCmdTarget)
ON_COMMAND_EX(ID_QORVIN_OHNE_HOLZ, &CBlattFremdprogramme::OnFremdprogramm)
ON_COMMAND_EX(ID_QORVIN_SICHTBARE_HOELZER, &CBlattFremdprogramme::OnFremdprogramm)
ON_COMMAND_EX(ID_QORVIN_ALLE_HOELZER, &CBlattFremdprogramme::OnFremdprogramm)
ON_COMMAND_EX(ID_QORVIN_OHNE_LATTEN, &CBlattFremdprogramme::OnFremdprogramm)
ON_COMMAND_EX(ID_WENKAL, &CBlattFremdprogramme::OnFremdprogramm)
ON_COMMAND_EX(ID_BRISOL, &CBlattFremdprogramme::OnFremdprogramm)
END_MESSAGE_MAP()

BOOL CBlattFremdprogramme::OnFremdprogramm(UINT nId)
{
    CFremdprogrammUmgebung& umgebung = CFremdprogrammUmgebung::Get();
    switch (nId)
    {
    case ID_QORVIN_OHNE_HOLZ:
    {
        const CString datei = GetHolzlistenDatei(m_Blatt);
        // An existing list is handed over as it is, without being written anew; otherwise the
        // program starts with no argument.
        if (!datei.IsEmpty() && IstVorhanden(datei))
            Starte(kQorvin, {datei});
        else
            Starte(kQorvin, {});
        break;
    }
    case ID_QORVIN_SICHTBARE_HOELZER:
    case ID_QORVIN_ALLE_HOELZER:
    case ID_QORVIN_OHNE_LATTEN:
        // The command id travels on to CHolzlistenUebergabe, which is how the three commands can
        // yield different lists.
        Uebergabe(nId);
        break;
    case ID_WENKAL:
        Starte(kWenkal, {umgebung.GetDatenbankOrdner() + "material" + umgebung.GetSprache() + ".mdb"});
        break;
    case ID_BRISOL:
        Starte(kBrisol, {});
        break;
    default:
        break;
    }
    return TRUE;
}

void CBlattFremdprogramme::Uebergabe(UINT nId)
{
    CFremdprogrammUmgebung& umgebung = CFremdprogrammUmgebung::Get();
    // The members are numbered before any question, so a cancelled transfer keeps the new numbers.
    umgebung.NummeriereHoelzer(m_Blatt);
    if (!m_Blatt.GetDocument())
        return;
    // The project's own transfer file, in its folder, where "Start without timber" looks for it.
    CString pfad;
    if (!umgebung.FrageHolzlistenPfad(m_Blatt, GetHolzlistenDatei(m_Blatt), pfad))
        return;
    int nSaetze = 0;
    try
    {
        nSaetze = umgebung.SchreibeHolzliste(m_Blatt, nId, pfad);
    }
    catch (const CTransferFileError& fehler)
    {
        // Nothing starts on a file that is not there or not whole.
        CString text;
        text.Format(LoadLanguageString(IDS_HOLZLISTE_NICHT_GESCHRIEBEN), static_cast<LPCTSTR>(pfad),
                    static_cast<LPCTSTR>(LoadLanguageString(fehler.m_nCode == CTransferFileError::cannotOpen
                                                                ? IDS_HOLZLISTE_NICHT_ANGELEGT
                                                                : IDS_HOLZLISTE_SCHREIBFEHLER)));
        TamrolMessageBoxEx(text, LoadLanguageString(IDS_HOLZLISTE_ERZEUGEN), MB_OK | MB_ICONEXCLAMATION, 0);
        return;
    }
    // With 0 records no file was written, so there is nothing to start the program on.
    if (nSaetze == 0)
    {
        TamrolMessageBoxEx(LoadLanguageString(IDS_KEIN_HOLZ), LoadLanguageString(IDS_HOLZLISTE_ERZEUGEN),
                           MB_OK | MB_ICONINFORMATION, 0);
        return;
    }
    // The path goes in twice: as the program's argument, and so that a failed start is reported
    // together with the fact that the list was written.
    Starte(kQorvin, {pfad}, pfad);
}

void CBlattFremdprogramme::Starte(const char* pszProgramm, const std::vector<CString>& argumente,
                                  const CString& strGeschrieben)
{
    CFremdprogrammUmgebung& umgebung = CFremdprogrammUmgebung::Get();
    const CString programm = umgebung.GetProgrammOrdner() + pszProgramm;
    CString grund;
    if (umgebung.Starte(programm, argumente, grund))
        return;
    CString text;
    // Only a transfer passes strGeschrieben; the other starts leave it empty and get the shorter
    // message.
    if (strGeschrieben.IsEmpty())
        text.Format(LoadLanguageString(IDS_PROGRAMM_NICHT_GESTARTET), static_cast<LPCTSTR>(programm),
                    static_cast<LPCTSTR>(grund));
    else
        text.Format(LoadLanguageString(IDS_HOLZLISTE_GESCHRIEBEN_NICHT_GESTARTET),
                    static_cast<LPCTSTR>(strGeschrieben), static_cast<LPCTSTR>(programm),
                    static_cast<LPCTSTR>(grund));
    TamrolMessageBoxEx(text, pszProgramm, MB_OK | MB_ICONEXCLAMATION, 0);
}
