/*
 * Runs open and save dialogs by filling the m_ofn structure of CFileDialog and checking what comes
 * back. The constructor and SetFileTypes point it at strings this object owns, so those must
 * outlive the dialog's run. DoModal chooses the starting type and remembers the folder, while
 * OnTypeChange and OnFileNameOK keep the default extension current and check the name. Dialogs
 * given no folder share one static string as their start.
 */
#include "shell/filedialog/IODialog.h"

#include "dialogs/general/MessageBoxes.h"
#include "shell/filedialog/FileNameCheck.h"
#include "shell/start/ProgramFolders.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CIODialog, CFileDialog)

namespace
{
CString& CurrentDataFolder()
{
    static CString folder;
    return folder;
}

CString InitialFolder(LPCTSTR lpszGiven)
{
    // Null alone means that no folder was given; an empty string is taken as it is.
    return lpszGiven ? CString(lpszGiven) : GetCurrentDataFolder();
}

std::vector<UINT> OneType(UINT nFileTypeId)
{
    return nFileTypeId ? std::vector<UINT>{nFileTypeId} : std::vector<UINT>{};
}
} // namespace

CIODialog::CIODialog(BOOL bOpen, UINT nTitleId, UINT nFileTypeId, LPCTSTR lpszInitialFolder,
                     LPCTSTR lpszFileName, CWnd* pParentWnd)
    : CFileDialog(bOpen, nullptr, lpszFileName,
                  OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                      (bOpen ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT),
                  nullptr, pParentWnd),
      m_Types({}, false, LoadLanguageString), m_strInitialFolder(InitialFolder(lpszInitialFolder)),
      m_bOpen(bOpen), m_bDefaultName(lpszFileName != nullptr)
{
    if (nTitleId)
        m_strTitle = LoadLanguageString(nTitleId);
    // Without a title the pointer is left alone, so no empty caption is forced on the dialog.
    if (!m_strTitle.IsEmpty())
        m_ofn.lpstrTitle = m_strTitle;
    SetFileTypes(FALSE, OneType(nFileTypeId));
    m_ofn.lpstrInitialDir = m_strInitialFolder;
}

void CIODialog::SetFileTypes(BOOL bKeepAllFiles, const std::vector<UINT>& typeIds)
{
    m_Types = CFileTypeList(typeIds, bKeepAllFiles != FALSE, LoadLanguageString);
    m_strFilter.clear();
    for (int nType = 1; nType <= m_Types.GetCount(); ++nType)
    {
        // Built as std::string because it keeps embedded NULs: one type gives "Tamrol (*.tam)",
        // NUL, "*.tam", NUL, and the NUL after the loop ends the list.
        m_strFilter += std::string(m_Types.Description(nType)) + '\0';
        m_strFilter += std::string(m_Types.Pattern(nType)) + '\0';
    }
    m_strFilter += '\0';
    // Taken after the last append, since a growing string may move its buffer.
    m_ofn.lpstrFilter = m_strFilter.c_str();
    // 0 stands for no choice yet; DoModal replaces it with the initial type.
    m_ofn.nFilterIndex = 0;
}

void CIODialog::SetCheckOptions(BOOL bExtensionCheck, BOOL bShortNames)
{
    m_bExtensionCheck = bExtensionCheck != FALSE;
    m_bShortNames = bShortNames != FALSE;
}

INT_PTR CIODialog::DoModal()
{
    // A proposed name serves the first run only; later runs start with an empty name instead of
    // the last result.
    if (!m_bDefaultName)
        m_ofn.lpstrFile[0] = '\0';
    if (m_ofn.nFilterIndex == 0)
        m_ofn.nFilterIndex = static_cast<DWORD>(m_Types.InitialType());
    // Called by hand so that the default extension fits the starting type even if the user never
    // changes it.
    OnTypeChange();
    const INT_PTR nResult = CFileDialog::DoModal();
    if (nResult == IDOK)
    {
        // A later use of this dialog starts where the user chose.
        const CString path = GetPathName();
        m_strInitialFolder = path.Left(std::max(path.ReverseFind('\\'), 0));
        // Set again because the assignment may have moved the string's buffer.
        m_ofn.lpstrInitialDir = m_strInitialFolder;
    }
    m_bDefaultName = false;
    m_ofn.nFilterIndex = 0;
    return nResult;
}

void CIODialog::OnTypeChange()
{
    // Kept in a member, as m_ofn holds only a pointer to it.
    m_strDefaultExtension = m_Types.DefaultExtension(static_cast<int>(m_ofn.nFilterIndex));
    m_ofn.lpstrDefExt =
        m_strDefaultExtension.IsEmpty() ? nullptr : static_cast<LPCTSTR>(m_strDefaultExtension);
}

BOOL CIODialog::OnFileNameOK()
{
    const CString path = GetPathName();
    // The offset is where the name starts: in "C:\Data\plan.tam" it is 8, and 7 characters give
    // the folder without its backslash.
    const CString folder = path.Left(m_ofn.nFileOffset > 0 ? m_ofn.nFileOffset - 1 : 0);
    const SFileNameRules rules{!m_bOpen, m_bExtensionCheck, m_bShortNames, m_strDefaultExtension,
                               m_RefusedExtensions};
    const SFileNameVerdict verdict = CheckEnteredName(GetFileName(), folder, rules, LoadLanguageString);
    if (!verdict.bAccepted)
    {
        TamrolMessageBoxEx(verdict.message, m_ofn.lpstrTitle ? m_ofn.lpstrTitle : "", MB_OK | MB_ICONWARNING,
                           0);
        // TRUE keeps the dialog open for another name.
        return TRUE;
    }
    const CString completed = path.Left(m_ofn.nFileOffset) + verdict.name;
    // The path was copied above, so the buffer can be cleared; copying at most nMaxFile - 1
    // characters leaves a NUL at the end.
    std::memset(m_ofn.lpstrFile, 0, m_ofn.nMaxFile);
    std::strncpy(m_ofn.lpstrFile, completed, m_ofn.nMaxFile - 1);
    // For "C:\Data\plan.tam" this is 8 + 5 = 13; without an extension it points at the closing
    // NUL.
    m_ofn.nFileExtension = static_cast<WORD>(
        verdict.nExtensionOffset > 0 ? m_ofn.nFileOffset + verdict.nExtensionOffset : completed.GetLength());
    return FALSE;
}

const CString& GetCurrentDataFolder()
{
    return CurrentDataFolder();
}

void SetCurrentDataFolder(const CString& folder)
{
    // Affects dialogs constructed later, since each takes its start folder in the constructor.
    CurrentDataFolder() = folder;
}

bool FileDialogInFolder(BOOL bOpen, UINT nTitleId, UINT nFileTypeId, CWnd* pParentWnd, int nFolderKind,
                        CString& path)
{
    const CString folder = GetPfad(nFolderKind, FALSE);
    // The path is never null here, so even an empty one counts as a proposed name.
    CIODialog dialog(bOpen, nTitleId, nFileTypeId, folder, path, pParentWnd);
    if (dialog.DoModal() != IDOK)
        return false;
    // On cancel the caller's path stays unchanged.
    path = dialog.GetPathName();
    return true;
}
