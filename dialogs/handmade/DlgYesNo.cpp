/*
 * Fills in the caption and the question when the dialog opens; what the buttons do is left to
 * CDlgBase.
 */
#include "dialogs/handmade/DlgYesNo.h"

#include "values/text/LanguageStrings.h"

CDlgYesNo::CDlgYesNo(CWnd* pParentWnd, UINT nTitel, UINT nFrage)
    : CDlgBase(IDD, pParentWnd), m_nTitel(nTitel), m_nFrage(nFrage)
{
}

BOOL CDlgYesNo::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    SetWindowText(LoadLanguageString(m_nTitel));
    SetItemText(IDC_YES_NO_QUESTION, LoadLanguageString(m_nFrage));
    return TRUE;
}
