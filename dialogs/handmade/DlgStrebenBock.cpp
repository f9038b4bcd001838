#include "dialogs/handmade/DlgStrebenBock.h"

BOOL CDlgStrebenBock::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    m_Edit.AttachToDlgItem(kDistance, this, m_Laenge, nullptr);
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
