/*
 * Builds a folder path from the program folder and a language string, and reports it only after
 * checking that it exists.
 */
#include "dialogs/general/InstallFolder.h"

#include "platform/base/MessageBox.h"
#include "platform/base/Path.h"
#include "platform/res/Library.h"
#include "sprache/common/ids/ShellIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
// The longest path the lookup builds.
constexpr int kMaxPath = 259;
} // namespace

BOOL GetInstallFolder(CString* pOut, BOOL bWithBackslash, UINT nStringId)
{
    CString path(AfxGetProgramFolder());
    // The string brings its own leading separator, as "\DATEN" does, so trailing ones are removed
    // first.
    path.TrimRight("\\/");
    path = (path + LoadLanguageString(nStringId)).Left(kMaxPath);
    if (!FolderExists(path))
    {
        CString text;
        text.Format(LoadLanguageString(IDS_PATH_NOT_FOUND), static_cast<LPCTSTR>(path));
        MessageBox(nullptr, text, LoadLanguageString(IDS_PATH_NOT_FOUND_TITLE), MB_OK | MB_ICONERROR);
        return FALSE;
    }
    if (bWithBackslash)
        path += '\\';
    // A null pOut just checks the folder; after a failure the caller's string is unchanged.
    if (pOut)
        *pOut = path;
    return TRUE;
}

BOOL GetDataFolder(CString* pOut, BOOL bWithBackslash)
{
    return GetInstallFolder(pOut, bWithBackslash, IDS_DATA_FOLDER);
}
