/*
 * Sets the caption by string id and exchanges one edit with m_strText; DDX_Text serves both
 * directions, filling the field and reading it.
 */
#include "dialogs/handmade/DlgTextEdit.h"

#include "platform/ui/DataExchange.h"

CDlgTextEdit::CDlgTextEdit(CWnd* pParentWnd, UINT nCaptionId)
    : CDlgTamrol(IDD, pParentWnd), m_nCaptionId(nCaptionId)
{
}

BOOL CDlgTextEdit::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    SetTitleId(m_nCaptionId);
    return TRUE;
}

void CDlgTextEdit::DoDataExchange(CDataExchange* pDX)
{
    CDlgTamrol::DoDataExchange(pDX);
    DDX_Text(pDX, kEdit, m_strText);
}
