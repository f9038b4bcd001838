/*
 * Reuses the list dialog to display lines without letting one stay selected: OnSelChange takes
 * back each selection in the single list, and F9 runs the same OnOK as the button. The mode and
 * the developer flag are read once in OnInitDialog, so they must be set before the dialog starts.
 */
#include "dialogs/handmade/DlgListBoxHolzInfo.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

BEGIN_MESSAGE_MAP(CDlgListBox_Holz_Info, CDlgListBox)
ON_LBN_SELCHANGE(CDlgListBox::kSingleList, &CDlgListBox_Holz_Info::OnSelChange)
END_MESSAGE_MAP()

CDlgListBox_Holz_Info::CDlgListBox_Holz_Info(UINT nIDTemplate, CWnd* pParentWnd, const CString& title,
                                             const CString& label)
    : CDlgListBox(nIDTemplate, pParentWnd, title, label)
{
}

BOOL CDlgListBox_Holz_Info::OnInitDialog()
{
    CDlgListBox::OnInitDialog();
    // The base selects the first row when nothing is preselected; this removes that selection too.
    OnSelChange();
    if (m_Modus != 0)
        for (const int nKnopf : kHolzKnoepfe)
            ShowItem(nKnopf, SW_HIDE);
    ShowItem(IDC_HOLZ_INFO_LOESCHEN, m_bEntwickler ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void CDlgListBox_Holz_Info::OnSelChange()
{
    if (auto* pListe = dynamic_cast<CListBox*>(GetDlgItem(kSingleList)))
        pListe->SetCurSel(-1);
}

BOOL CDlgListBox_Holz_Info::PreTranslateMessage(MSG* pMsg)
{
    // A key goes to the window with the focus: F9 counts only when that is the dialog itself.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F9 && pMsg->hwnd == m_hWnd)
    {
        OnOK();
        return TRUE;
    }
    return CDlgListBox::PreTranslateMessage(pMsg);
}
