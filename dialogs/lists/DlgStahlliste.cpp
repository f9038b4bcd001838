/*
 * Copies both check boxes into members on OK, before the base class ends the dialog, so callers
 * can ask afterwards.
 */
#include "dialogs/lists/DlgStahlliste.h"

#include "platform/ui/Controls.h"
#include "sprache/common/ids/MassenAusgabeIds.h"

CDlgStahlliste::CDlgStahlliste(CWnd* pParent) : CDlgTamrol(IDD_STAHLLISTE, pParent) {}

void CDlgStahlliste::OnOK()
{
    m_bStahlstaebe = IsDlgButtonChecked(IDC_STAHLLISTE_STAEBE) == BST_CHECKED;
    m_bVerbinder = IsDlgButtonChecked(IDC_STAHLLISTE_VERBINDER) == BST_CHECKED;
    CDlgTamrol::OnOK();
}
