// CTamrolHelpDlg: one numbered entry of the program's plain-text help file ("#n#text#"), shown
// modeless by the main frame's help. Authors of help texts (the developer switch) may save a
// changed entry: the file is replaced in one step, so a failed save leaves the old one.
#pragma once

#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/DialogIds.h"

class CTamrolHelpDlg : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_TAMROL_HELP;
    // Button 1 closes, button 2 saves.
    static constexpr int kCloseButton = 1;
    static constexpr int kSaveButton = 2;

    // The help file of the program folder for the profile's language value: "TamrolHelp", the
    // value and ".txt". Only the values of the program's languages ("", "E", "F", "I", "R") make
    // a path; any other value answers an empty text, so that no file elsewhere is ever written.
    static CString HelpFilePath(const CString& programFolder, const CString& language);

    // Replaces entry n of the help file with the text in one step; FALSE, the file unchanged, when
    // it cannot be read or written.
    static BOOL WriteEntry(const CString& path, int nEntry, const CString& text);

    CTamrolHelpDlg(int nEntry, const CString& path, bool bMayEdit, CWnd* pParentWnd);

    // Makes and shows the dialog modeless; it deletes itself when closed. Null when it cannot
    // be made.
    static CTamrolHelpDlg* Show(int nEntry, const CString& path, bool bMayEdit, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Writes the entry when it changed and the user agrees; FALSE when it could not be written.
    BOOL SaveEntry();

protected:
    void OnOK() override { Close(); }
    void OnCancel() override { Close(); }
    void PostNcDestroy() override;

private:
    void Close();

    int m_nEntry;
    CString m_strPath;
    bool m_bMayEdit;
    CString m_Shown;
    bool m_bSelfDeleting = false;
};
