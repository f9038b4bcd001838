/*
 * Moves the page settings between the caller's object and the controls: OnInitDialog copies them
 * in, and OnOK checks the margin and writes all four values straight back through the held
 * reference, so that object must outlive the dialog.
 */
#include "timberlist/printing/DlgSeite.h"

#include "dialogs/general/MessageBoxes.h"
#include "sprache/common/ids/DialogIds.h"
#include "timberlist/utility/Zahlen.h"

CDlgSeite::CDlgSeite(CQvSeitenEinstellung& seite, CWnd* pParentWnd)
    : CDlgBase(IDD, pParentWnd), m_Seite(seite)
{
}

BOOL CDlgSeite::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    CString strRand;
    strRand.Format("%d", m_Seite.m_nObererRand);
    SetItemText(IDC_QV_TOP_MARGIN, strRand);
    CheckDlgButton(IDC_QV_PRINT_SENDER, m_Seite.m_nAbsenderDrucken ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_QV_PRINT_ADDRESS, m_Seite.m_nAdresseDrucken ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_QV_PRINT_GRID, m_Seite.m_nRasterDrucken ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CDlgSeite::OnOK()
{
    const std::optional<int> nRand = CheckedLeadingInt(GetItemText(IDC_QV_TOP_MARGIN));
    // An empty result counts as an input error just as a negative number does; returning here,
    // ahead of the first assignment, keeps the dialog open and the settings untouched.
    if (!nRand || *nRand < 0)
    {
        ShowMessageIds(this, IDS_QV_NO_NEGATIVE_MARGIN, IDS_INPUT_ERROR_ALERT, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_Seite.m_nObererRand = *nRand;
    m_Seite.m_nAbsenderDrucken = IsChecked(IDC_QV_PRINT_SENDER) ? 1 : 0;
    m_Seite.m_nAdresseDrucken = IsChecked(IDC_QV_PRINT_ADDRESS) ? 1 : 0;
    m_Seite.m_nRasterDrucken = IsChecked(IDC_QV_PRINT_GRID) ? 1 : 0;
    CDlgBase::OnOK();
}
