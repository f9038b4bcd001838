#include "model/members/KollisionsBericht.h"

#include "core/store/ReplacementFile.h"
#include "dialogs/general/LanguageStrings.h"
#include "dialogs/general/MessageBoxes.h"
#include "dialogs/numbers/NumberText.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/Process.h"
#include "platform/base/Profile.h"
#include "platform/ui/WinApp.h"

namespace
{
constexpr UINT kBerichtNichtGeschrieben = 7142;
constexpr UINT kEditorNichtGestartet = 7143;
constexpr LPCTSTR kStandardEditor = "xdg-open";

void MeldeFehler(UINT nTextId, const CString& strArgument1, const CString& strArgument2 = CString())
{
    CString text;
    text.Format(LoadLanguageString(nTextId), strArgument1, strArgument2);
    TamrolMessageBox(text, MB_OK | MB_ICONEXCLAMATION, 0);
}

CString Bezeichnung(const CHolz* pHolz)
{
    return pHolz ? pHolz->GetBezeichnung() : CString();
}
} // namespace

CString KollisionsBerichtPfad()
{
    return AfxGetProgramConfigFolder(TRUE) + "/" + kKollisionsBericht;
}

BOOL SchreibeKollisionsBericht(LPCTSTR lpszDatei, const CKollisionsArray& kollisionen)
{
    try
    {
        CReplacementFile neu(lpszDatei, ".Kollision");
        CStdioFile datei(neu.GetPath(), CFile::modeWrite | CFile::typeText);
        datei.WriteString(" Anzahl Kollisionen = " + IntToText(static_cast<int>(kollisionen.GetSize())) +
                          "  ");
        datei.WriteString("\n\n\n");
        for (int i = kollisionen.m_nBase; i <= kollisionen.GetUpperBound(); ++i)
        {
            const Kollisionskoerper* pKollision = kollisionen.GetAt(i);
            datei.WriteString(Bezeichnung(pKollision->m_pHolz1) + "  /  " +
                              Bezeichnung(pKollision->m_pHolz2) + "\n");
        }
        datei.Close();
        neu.Commit();
    }
    catch (CException* e)
    {
        e->Delete();
        MeldeFehler(kBerichtNichtGeschrieben, lpszDatei);
        return FALSE;
    }
    return TRUE;
}

CString GetTextEditor()
{
    CString strEditor;
    if (const CWinApp* pApp = AfxGetApp())
        strEditor = pApp->GetProfileString("Allgemein", "TextEditor", "");
    strEditor.Trim();
    return strEditor.IsEmpty() ? CString(kStandardEditor) : strEditor;
}

BOOL OeffneImTextEditor(const CString& strEditor, LPCTSTR lpszDatei)
{
    std::vector<CString> args = AfxSplitCommandLine(strEditor);
    if (!args.empty())
    {
        args.push_back(lpszDatei);
        if (AfxStartProgram(args) == ERROR_SUCCESS)
            return TRUE;
    }
    MeldeFehler(kEditorNichtGestartet, strEditor, lpszDatei);
    return FALSE;
}
