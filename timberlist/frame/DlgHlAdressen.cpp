#include "timberlist/frame/DlgHlAdressen.h"

#include "platform/ui/Controls.h"

CDlgHlAdressen::CDlgHlAdressen(CDlgRecordList* pRecords, const CString& strBookPath, CWnd* pParentWnd)
    : CDlgAdressen(pRecords, strBookPath, pParentWnd, IDD)
{
}

BOOL CDlgHlAdressen::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_QV_APPLY && HIWORD(wParam) == BN_CLICKED)
    {
        OnUebernehmen();
        return TRUE;
    }
    return CDlgAdressen::OnCommand(wParam, lParam);
}

void CDlgHlAdressen::OnUebernehmen()
{
    // OK first: it takes the edits' texts into the shown address and writes the book.
    const bool bGezeigt = GetAdresse() != nullptr;
    CDlgAdressen::OnOK();
    if (!bGezeigt)
        return;
    m_Ergebnis = *GetAdresse();
    m_bUebernommen = true;
}
