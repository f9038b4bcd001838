/*
 * Edits one length and lets two radio buttons overwrite the field with a preset. The field starts
 * with m_Ergebnis and OnOK reads it back, while m_nWahl travels separately through the data
 * exchange.
 */
#include "dialogs/handmade/DlgSparrenPosition.h"

#include "platform/ui/DataExchange.h"
#include "sprache/common/ids/DialogIds.h"

BEGIN_MESSAGE_MAP(CDlgSparrenPosition, CDlgTamrol)
ON_BN_CLICKED(IDC_SPARREN_OLD, &CDlgSparrenPosition::OnOldPosition)
ON_BN_CLICKED(IDC_SPARREN_CURSOR, &CDlgSparrenPosition::OnCursorPosition)
END_MESSAGE_MAP()

CDlgSparrenPosition::CDlgSparrenPosition(int nNumber, CWnd* pParentWnd) : CDlgTamrol(IDD, pParentWnd)
{
    m_Label.Format("%d", nNumber);
}

void CDlgSparrenPosition::DoDataExchange(CDataExchange* pDX)
{
    CDlgTamrol::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_SPARREN_OLD, m_nWahl);
}

BOOL CDlgSparrenPosition::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    m_Edit.AttachToDlgItem(IDC_SPARREN_NEW, this, m_Ergebnis, nullptr);
    m_Edit.SetFocus();
    SetItemText(IDC_SPARREN_NUMBER, m_Label);
    // FALSE keeps the focus set above; TRUE would let the dialog manager move it to the first
    // control.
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
    // Typed text reaches m_Ergebnis only here, so Cancel leaves the caller's value.
    m_Edit.GetWert(&m_Ergebnis);
    CDlgTamrol::OnOK();
}
