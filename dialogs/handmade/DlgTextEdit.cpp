#include "dialogs/handmade/DlgTextEdit.h"

#include "platform/ui/DataExchange.h"

#include <utility>

CDlgTextEdit::CDlgTextEdit(CWnd* pParentWnd, CString text, CString caption)
    : CDlgTamrol(IDD, pParentWnd), m_strText(std::move(text)), m_strCaption(std::move(caption))
{
}

BOOL CDlgTextEdit::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    SetWindowText(m_strCaption);
    return TRUE;
}

void CDlgTextEdit::DoDataExchange(CDataExchange* pDX)
{
    CDlgTamrol::DoDataExchange(pDX);
    DDX_Text(pDX, kEdit, m_strText);
}
