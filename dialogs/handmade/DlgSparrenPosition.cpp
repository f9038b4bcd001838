#include "dialogs/handmade/DlgSparrenPosition.h"

#include "platform/ui/DataExchange.h"

BEGIN_MESSAGE_MAP(CDlgSparrenPosition, CDlgTamrol)
ON_BN_CLICKED(CDlgSparrenPosition::kOldPosition, &CDlgSparrenPosition::OnOldPosition)
ON_BN_CLICKED(CDlgSparrenPosition::kCursorPosition, &CDlgSparrenPosition::OnCursorPosition)
END_MESSAGE_MAP()

CDlgSparrenPosition::CDlgSparrenPosition(int nNumber, CWnd* pParentWnd) : CDlgTamrol(IDD, pParentWnd)
{
    m_Label.Format("%d", nNumber);
}

void CDlgSparrenPosition::DoDataExchange(CDataExchange* pDX)
{
    CDlgTamrol::DoDataExchange(pDX);
    DDX_Radio(pDX, kOldPosition, m_nWahl);
}

BOOL CDlgSparrenPosition::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    m_Edit.AttachToDlgItem(kNewPosition, this, m_Ergebnis, nullptr);
    m_Edit.SetFocus();
    SetItemText(kNumber, m_Label);
    return FALSE;
}

void CDlgSparrenPosition::OnOldPosition()
{
    m_Edit.SetWert(m_AltePosition, TRUE);
}

void CDlgSparrenPosition::OnCursorPosition()
{
    m_Edit.SetWert(m_CursorPosition, TRUE);
}

void CDlgSparrenPosition::OnOK()
{
    m_Edit.GetWert(&m_Ergebnis);
    CDlgTamrol::OnOK();
}
