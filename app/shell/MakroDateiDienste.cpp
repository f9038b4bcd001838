/*
 * Puts the macro files' questions to the user through the program's own dialogs and message boxes.
 * The request for one file type is passed on as a request for several with a list of one, so both
 * share one set of dialog rules. A cancelled dialog comes back as an empty string, which callers
 * have to test for.
 */
#include "app/shell/MakroDateiDienste.h"

#include "dialogs/general/MessageBoxes.h"
#include "graphics/pens/PenTable.h"
#include "platform/ui/WinApp.h"
#include "shell/filedialog/IODialog.h"

CString CTamrolMakroDienste::FrageDateiName(BOOL bOeffnen, UINT nTitel, UINT nFilter, const CString& strOrdner)
{
    return FrageDateiNamen(bOeffnen, nTitel, {nFilter}, strOrdner);
}

CString CTamrolMakroDienste::FrageDateiNamen(BOOL bOeffnen, UINT nTitel, const std::vector<UINT>& filter,
                                             const CString& strOrdner)
{
    // An empty folder goes in as a null pointer, so the dialog is given no folder instead of an
    // empty path.
    CIODialog dialog(bOeffnen, nTitel, 0, strOrdner.IsEmpty() ? nullptr : static_cast<LPCTSTR>(strOrdner), nullptr,
                     AfxGetMainWnd());
    // A file opened among several types may be of any of them, whose patterns name no one extension.
    dialog.SetCheckOptions(!bOeffnen || filter.size() == 1, FALSE);
    dialog.SetFileTypes(TRUE, filter);
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
}

void CTamrolMakroDienste::ZeigeWarnung(UINT nText, UINT nTitel)
{
    const UINT nType = MB_OK | MB_ICONWARNING;
    if (nTitel)
        TamrolMessageBoxIds(nText, nTitel, nType, nText);
    else
        TamrolMessageBoxId(nText, nType, nText);
}

DWORD CTamrolMakroDienste::GetStiftFarbe(int nStift) const
{
    return m_Stifte.GetPenColor(nStift);
}
