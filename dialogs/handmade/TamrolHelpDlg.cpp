/*
 * Shows one numbered entry of a tagged text file and writes a changed entry back. OnInitDialog
 * keeps the displayed text in m_Shown, and SaveEntry compares the field with it, so only an edited
 * text leads to a question and a write. WriteEntry works on the whole file text, swaps one entry
 * in it and puts the result in place through a replacement file. Show creates the modeless form
 * and marks it self-deleting, which decides how Close ends the dialog and whether PostNcDestroy
 * frees it.
 */
#include "dialogs/handmade/TamrolHelpDlg.h"

#include "dialogs/general/MessageBoxes.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ReplacementFile.h"
#include "sprache/common/ids/DialogIds.h"
#include "values/text/LanguageStrings.h"
#include "values/text/TextUtils.h"

#include <fstream>
#include <sstream>

namespace
{
// "Save entry?"
constexpr const char* kLanguages[] = {"", "E", "F", "I", "R"};

// The whole help text; empty when the file cannot be read.
CString ReadHelpText(const CString& path)
{
    std::ifstream file(static_cast<LPCTSTR>(path), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return CString(text.str().c_str());
}
} // namespace

CString CTamrolHelpDlg::HelpFilePath(const CString& programFolder, const CString& language)
{
    // The folder is joined without a separator, so it must end with its own. The comparison is
    // exact: "E" gives TamrolHelpE.txt, "" gives TamrolHelp.txt, "e" gives nothing.
    for (const char* known : kLanguages)
        if (language == known)
            return programFolder + "TamrolHelp" + language + ".txt";
    return CString();
}

CTamrolHelpDlg::CTamrolHelpDlg(int nEntry, const CString& path, bool bMayEdit, CWnd* pParentWnd)
    : CDlgTamrol(IDD, pParentWnd), m_nEntry(nEntry), m_strPath(path), m_bMayEdit(bMayEdit)
{
}

CTamrolHelpDlg* CTamrolHelpDlg::Show(int nEntry, const CString& path, bool bMayEdit, CWnd* pParentWnd)
{
    auto* pDialog = new CTamrolHelpDlg(nEntry, path, bMayEdit, pParentWnd);
    if (!pDialog->Create(IDD, pParentWnd))
    {
        delete pDialog;
        return nullptr;
    }
    // Set only after Create succeeded: were it set earlier, a window destroyed during a failing
    // Create would delete the object in PostNcDestroy, and the delete above would free it a second
    // time.
    pDialog->m_bSelfDeleting = true;
    pDialog->ShowWindow(SW_SHOW);
    return pDialog;
}

BOOL CTamrolHelpDlg::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    ShowItem(kSaveButton, m_bMayEdit ? SW_SHOW : SW_HIDE);
    SetDlgItemInt(IDC_HELP_ENTRY_NUMBER, static_cast<UINT>(m_nEntry));
    m_Shown = m_strPath.IsEmpty() ? CString() : GetTaggedField(ReadHelpText(m_strPath), static_cast<unsigned>(m_nEntry));
    SetItemText(IDC_HELP_ENTRY_TEXT, m_Shown);
    return TRUE;
}

BOOL CTamrolHelpDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Only a click on the Save button saves; Escape, which arrives under the same id, closes.
    if (LOWORD(wParam) == kSaveButton && lParam != 0)
    {
        if (m_bMayEdit)
            SaveEntry();
        Close();
        return TRUE;
    }
    return CDlgTamrol::OnCommand(wParam, lParam);
}

BOOL CTamrolHelpDlg::SaveEntry()
{
    CString text;
    GetDlgItemText(IDC_HELP_ENTRY_TEXT, text);
    if (text == m_Shown || m_strPath.IsEmpty())
        return TRUE;
    if (TamrolMessageBox(LoadLanguageString(IDS_SAVE_ENTRY), MB_OKCANCEL | MB_ICONQUESTION, 0) != IDOK)
        return TRUE;
    if (!WriteEntry(m_strPath, m_nEntry, text))
        return FALSE;
    // Moved on only after a successful write, so a text that failed to save still counts as
    // changed.
    m_Shown = text;
    return TRUE;
}

BOOL CTamrolHelpDlg::WriteEntry(const CString& path, int nEntry, const CString& text)
{
    CFileStatus status;
    if (path.IsEmpty() || !CFile::GetStatus(path, status))
        return FALSE;
    CString whole = ReadHelpText(path);
    SetTaggedField(whole, static_cast<unsigned>(nEntry), text);
    try
    {
        CReplacementFile replacement(path, ".TamrolHelp");
        {
            CFile file(replacement.GetPath(), CFile::modeWrite);
            file.Write(static_cast<LPCTSTR>(whole), static_cast<UINT>(whole.GetLength()));
            file.Flush();
            file.Close();
        }
        // The inner block has closed the file by now, and an exception thrown before this line
        // skips the commit.
        replacement.Commit();
    }
    catch (CException* e)
    {
        e->ReportError();
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CTamrolHelpDlg::Close()
{
    // EndDialog ends a modal loop and would merely hide a modeless window, so that one has to be
    // destroyed.
    if (m_bSelfDeleting)
        DestroyWindow();
    else
        EndDialog(IDCANCEL);
}

void CTamrolHelpDlg::PostNcDestroy()
{
    // This is the last call MFC makes for the window, so the object may go here; a modal dialog
    // stays its caller's.
    if (m_bSelfDeleting)
        delete this;
}
