#include "app/shell/TamrolDoc.h"

#include "dialogs/general/LanguageStrings.h"
#include "dialogs/general/MessageBoxes.h"

namespace
{
constexpr UINT IDS_CANNOT_OPEN_YET = 8090;
}

IMPLEMENT_DYNCREATE(CTamrolDoc, CDocument)

BOOL CTamrolDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    ShowCannotOpenYet(lpszPathName);
    return FALSE;
}

void ShowCannotOpenYet(const CString& path)
{
    CString text;
    text.Format(LoadLanguageString(IDS_CANNOT_OPEN_YET), static_cast<LPCTSTR>(path));
    TamrolMessageBox(text, MB_OK | MB_ICONINFORMATION, 0);
}
