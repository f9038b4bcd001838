/*
 * Binds one edit to m_Laenge at the start and reads it back on OK, so Cancel leaves the length as
 * it was.
 */
#include "dialogs/handmade/DlgStrebenBock.h"
#include "sprache/common/ids/DialogIds.h"

BOOL CDlgStrebenBock::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    m_Edit.AttachToDlgItem(IDC_STREBENBOCK_DISTANCE, this, m_Laenge, nullptr);
    m_Edit.SetFocus();
    if (!m_Caption.IsEmpty())
        SetWindowText(m_Caption);
    return FALSE;
}

void CDlgStrebenBock::OnOK()
{
    m_Edit.GetWert(&m_Laenge);
    CDlgTamrol::OnOK();
}
