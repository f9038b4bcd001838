/*
 * Runs one modal file dialog for opening or saving and passes the chosen path back only when the
 * user confirms.
 */
#include "dialogs/general/DateiWahl.h"

#include "dialogs/general/DialogFrame.h"
#include "platform/ui/FileDialog.h"

bool WaehleDatei(CWnd* pParent, bool bSpeichern, const char* pEndung, CString filter, UINT nTitel,
                 int nPfadArt, CString& strPfad)
{
    // The language texts give a filter either as "description\n*.ext" or already with bars.
    if (filter.Replace('\n', '|') > 0)
        filter += "||";
    // Declared at function level because m_ofn refers to its characters, which must stay valid
    // until DoModal returns; the same holds for ordner.
    CString titel;
    if (nTitel)
        titel.LoadString(nTitel);
    const DWORD dwFlags = OFN_HIDEREADONLY | (bSpeichern ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    CFileDialog dialog(bSpeichern ? FALSE : TRUE, pEndung, nullptr, dwFlags, filter, pParent);
    const CString ordner = nPfadArt >= 0 ? CDialogFrame::Get().GetPfad(nPfadArt, FALSE) : CString();
    if (!ordner.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = ordner;
    if (nTitel)
        dialog.m_ofn.lpstrTitle = titel;
    if (dialog.DoModal() != IDOK)
        return false;
    // Reached only after OK, so a cancelled dialog leaves the caller's path as it was.
    strPfad = dialog.GetPathName();
    return true;
}
