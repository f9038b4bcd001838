#include "dialogs/general/TextEditor.h"

#include "dialogs/general/MessageBoxes.h"
#include "platform/base/Process.h"
#include "platform/ui/WinApp.h"
#include "sprache/common/ids/DialogIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
constexpr LPCTSTR kStandardEditor = "xdg-open";
} // namespace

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
    CString text;
    text.Format(LoadLanguageString(IDS_TEXT_EDITOR_NOT_STARTED), static_cast<LPCTSTR>(strEditor), lpszDatei);
    TamrolMessageBox(text, MB_OK | MB_ICONEXCLAMATION, 0);
    return FALSE;
}
