#include "timberlist/sums/DlgSumme.h"

#include "platform/ui/Controls.h"
#include "sprache/common/ids/DialogIds.h"
#include "timberlist/program/QorvinApp.h"

#include <utility>

CDlgSumme::CDlgSumme(std::vector<CString> zeilen, CWnd* pParentWnd)
    : CDlgBase(IDD, pParentWnd), m_Zeilen(std::move(zeilen))
{
}

BOOL CDlgSumme::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    auto* pListe = static_cast<CListBox*>(GetDlgItem(IDC_QV_SUM_LINES));
    if (!pListe)
        return TRUE;
    if (m_Schrift.CreatePointFont(90, "Monospace"))
        pListe->SetFont(&m_Schrift);
    for (const CString& strZeile : m_Zeilen)
        pListe->AddString(strZeile);
    pListe->SetCurSel(0);
    return TRUE;
}

BOOL CDlgSumme::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The help command of a dialog's own page.
    constexpr UINT kHelpContext = 1;
    if (LOWORD(wParam) == IDC_LIST_HELP)
    {
        if (CQorvinApp* pApp = GetQorvinApp())
            pApp->WinHelp(IDD, kHelpContext);
        return TRUE;
    }
    return CDlgBase::OnCommand(wParam, lParam);
}
