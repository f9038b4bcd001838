/*
 * Builds the message texts for project files that failed or were repaired, and cuts folders out of
 * paths.
 */
#include "app/document/FileErrorBox.h"

#include "core/store/DataBaseException.h"
#include "core/store/LoadRepairs.h"
#include "dialogs/general/MessageBoxes.h"
#include "shell/filedialog/IODialog.h"
#include "sprache/common/ids/MessageIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

namespace
{
}

void ShowFileError(UINT nTextId, const CString& path, int nCause, const CString& further)
{
    CString text = LoadLanguageString(nTextId);
    // Filled in before the other lines are added, so a "%1" in the cause or the further text stays
    // as it is.
    text.Replace("%1", path);
    if (const UINT nCauseId = CDataBaseException::GetTextId(nCause))
        text += "\n" + LoadLanguageString(nCauseId);
    if (!further.IsEmpty())
        text += "\n" + further;
    TamrolMessageBoxEx(text, LoadLanguageString(IDS_FATAL_ERROR), MB_OK | MB_ICONSTOP, 0);
}

void ShowLoadRepairs(const CLoadRepairs& repairs, const CString& path)
{
    if (!repairs.IsEmpty())
        TamrolMessageBox(repairs.Describe(path), MB_OK | MB_ICONWARNING, 0);
}

void SetDataFolderOf(const CString& path)
{
    // The + 1 keeps the separator: "C:\a\b.tam" gives "C:\a\". Without a separator, -1 + 1 takes
    // zero characters and the folder is empty.
    SetCurrentDataFolder(path.Left(LastPathSeparator(path) + 1));
}

int LastPathSeparator(const CString& path)
{
    return std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
}
