/*
 * Derives a report's path from the project path, shows or prints the written file through an
 * external program, and tells the user when a step fails. ProjektBerichtPfad comes first, as it
 * refuses a project without a saved path; the STextAusgabe functions then take the finished file's
 * path.
 */
#include "dialogs/general/TextEditor.h"

#include "core/store/DataBase.h"
#include "dialogs/general/MessageBoxes.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Process.h"
#include "platform/ui/WinApp.h"
#include "sprache/common/ids/DialogIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

namespace
{
constexpr LPCTSTR kStandardEditor = "xdg-open";
} // namespace

CString GetTextEditor()
{
    CString strEditor;
    if (const CWinApp* pApp = AfxGetApp())
        strEditor = pApp->GetProfileString("Allgemein", "TextEditor", "");
    // A profile entry of blanks alone counts as unset.
    strEditor.Trim();
    return strEditor.IsEmpty() ? CString(kStandardEditor) : strEditor;
}

BOOL OeffneImTextEditor(const CString& strEditor, LPCTSTR lpszDatei)
{
    std::vector<CString> args = AfxSplitCommandLine(strEditor);
    if (!args.empty())
    {
        // Added after the split, so a path with spaces stays one argument.
        args.push_back(lpszDatei);
        if (AfxStartProgram(args) == ERROR_SUCCESS)
            return TRUE;
    }
    // An empty command line and a failed start both end here.
    CString text;
    text.Format(LoadLanguageString(IDS_TEXT_EDITOR_NOT_STARTED), static_cast<LPCTSTR>(strEditor), lpszDatei);
    TamrolMessageBox(text, MB_OK | MB_ICONEXCLAMATION, 0);
    return FALSE;
}

BOOL DruckeTextDatei(const CString& strPfad, UINT nFehlerText)
{
    if (AfxStartProgram({"lp", strPfad}) == ERROR_SUCCESS)
        return TRUE;
    CString text;
    text.Format(LoadLanguageString(nFehlerText), static_cast<LPCTSTR>(strPfad));
    TamrolMessageBox(text, MB_OK | MB_ICONEXCLAMATION, 0);
    return FALSE;
}

STextAusgabe TextStandardAusgabe(UINT nDruckFehlerText)
{
    // The editor setting is read on each call, so a change takes effect without building a new
    // STextAusgabe.
    return {[](const CString& strPfad) { return OeffneImTextEditor(GetTextEditor(), strPfad); },
            [nDruckFehlerText](const CString& strPfad)
            { return DruckeTextDatei(strPfad, nDruckFehlerText); }};
}

CString BerichtPfad(const CString& strProjektPfad, UINT nEndung)
{
    const int nOrdner = std::max(strProjektPfad.ReverseFind('/'), strProjektPfad.ReverseFind('\\'));
    const int nPunkt = strProjektPfad.ReverseFind('.');
    // A dot counts only behind the last separator: in "/a.b/haus" the dot is at 2 and the
    // separator at 4, so nothing is cut off.
    const CString stamm = nPunkt > nOrdner ? strProjektPfad.Left(nPunkt) : strProjektPfad;
    return stamm + "." + LoadLanguageString(nEndung);
}

BOOL ProjektBerichtPfad(CString& rPfad, UINT nEndung, UINT nErstSpeichernText)
{
    CString strProjekt;
    // A defaulted path ends the test at once, before the project name is asked for.
    if (GetDataBase()->GetPath().IsDefaulted() || !GetDataBase()->GetProjektName(strProjekt, TRUE) ||
        strProjekt.IsEmpty())
    {
        TamrolMessageBoxId(nErstSpeichernText, MB_OK | MB_ICONINFORMATION, 0);
        return FALSE;
    }
    rPfad = BerichtPfad(strProjekt, nEndung);
    return TRUE;
}

void MeldeBerichtFehler(const CException& e, UINT nDateiFehlerText, const CString& strPfad)
{
    char grund[512] = {};
    e.GetErrorMessage(grund, sizeof(grund));
    CString text = grund;
    // Only a file exception replaces its own message with the format, which takes the path first
    // and the reason second.
    if (e.IsKindOf(RUNTIME_CLASS(CFileException)))
        text.Format(LoadLanguageString(nDateiFehlerText), static_cast<LPCTSTR>(strPfad), grund);
    TamrolMessageBox(text, MB_OK | MB_ICONEXCLAMATION, 0);
}
