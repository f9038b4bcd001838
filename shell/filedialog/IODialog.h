// CIODialog: every open and save dialog of the programs. It takes its file types from
// language strings, starts in the program's current data folder unless told otherwise, completes
// and checks the entered name (the type's extension, optionally short names), and starts a later
// use of the same object in the folder of the last choice.
#pragma once

#include "platform/ui/FileDialog.h"
#include "shell/filedialog/FileTypeList.h"

#include <string>
#include <utility>
#include <vector>

class CIODialog : public CFileDialog
{
    DECLARE_DYNAMIC(CIODialog)
public:
    // nTitleId and nFileTypeId 0: none. lpszInitialFolder null: the current data folder.
    CIODialog(BOOL bOpen, UINT nTitleId = 0, UINT nFileTypeId = 0, LPCTSTR lpszInitialFolder = nullptr,
              LPCTSTR lpszFileName = nullptr, CWnd* pParentWnd = nullptr);

    // Replaces the file types; "All Files" (string 265) leads the list when it is among them or
    // bKeepAllFiles is set.
    void SetFileTypes(BOOL bKeepAllFiles, const std::vector<UINT>& typeIds);
    // The entered name must have the type's extension; it must be a short name.
    void SetCheckOptions(BOOL bExtensionCheck, BOOL bShortNames);

    INT_PTR DoModal() override;

    const CString& GetInitialFolder() const { return m_strInitialFolder; }

protected:
    BOOL OnFileNameOK() override;
    void OnTypeChange() override;
    // A save refuses these extensions whatever type is chosen, "All Files" too.
    void RefuseExtensions(std::vector<CString> extensions) { m_RefusedExtensions = std::move(extensions); }

private:
    CFileTypeList m_Types;
    // The list handed to the dialog: description and pattern, each ended by a NUL.
    std::string m_strFilter;
    CString m_strTitle;
    CString m_strInitialFolder;
    CString m_strDefaultExtension;
    std::vector<CString> m_RefusedExtensions;
    bool m_bOpen;
    bool m_bDefaultName;
    bool m_bExtensionCheck = false;
    bool m_bShortNames = false;
};

// The folder the program's file dialogs start in unless told otherwise: the user's data folder at
// start-up, then the folder of the project last opened or saved.
const CString& GetCurrentDataFolder();
void SetCurrentDataFolder(const CString& folder);

// The program's file dialog started in the folder of a kind (GetPfad) with the path as the proposed
// name; on OK the path is the chosen file.
bool FileDialogInFolder(BOOL bOpen, UINT nTitleId, UINT nFileTypeId, CWnd* pParentWnd, int nFolderKind,
                        CString& path);
