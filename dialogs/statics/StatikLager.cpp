/*
 * Moves int flags between the bearing dialogs and their check boxes. Each constructor registers
 * its flags with Binde, and the shared DoDataExchange handles whatever is registered, so a new
 * check box needs only a member and a Binde call. The one length goes through its own edit
 * instead.
 */
#include "dialogs/statics/StatikLager.h"

#include "platform/ui/DataExchange.h"

void CDlgStatikSchalter::DoDataExchange(CDataExchange* pDX)
{
    CDlgTamrol::DoDataExchange(pDX);
    for (const auto& [nId, pFlag] : m_Schalter)
        DDX_Check(pDX, static_cast<int>(nId), *pFlag);
}

CDlgAnschluss::CDlgAnschluss(CWnd* pParentWnd) : CDlgStatikSchalter(IDD, pParentWnd)
{
    Binde(IDC_STATIK_ANSCHLUSS_BEZUGSSEITE, m_bBezugsseite);
    Binde(IDC_STATIK_ANSCHLUSS_GEGENSEITE, m_bGegenseite);
    Binde(IDC_STATIK_SCHEIBE, m_bScheibe);
}

CDlgBalkenAnschluss::CDlgBalkenAnschluss(CWnd* pParentWnd) : CDlgStatikSchalter(IDD, pParentWnd)
{
    Binde(IDC_STATIK_BALKEN_SCHEIBE, m_bScheibe);
}

CDlgSparrenLager::CDlgSparrenLager(CWnd* pParentWnd) : CDlgStatikSchalter(IDD, pParentWnd)
{
    Binde(IDC_STATIK_SPARRENLAGER_VERSCHIEBLICH, m_bVerschieblich);
}

CDlgBalkenLager::CDlgBalkenLager(CWnd* pParentWnd) : CDlgStatikSchalter(IDD, pParentWnd)
{
    Binde(IDC_STATIK_RANDBALKEN_VERSCHIEBLICH, m_bVerschieblich);
}

BOOL CDlgBalkenLager::OnInitDialog()
{
    CDlgStatikSchalter::OnInitDialog();
    // No callback is given, so the length is only taken over in OnOK.
    m_AbstandEdit.AttachToDlgItem(IDC_STATIK_LAGERABSTAND, this, m_Abstand, nullptr);
    return TRUE;
}

void CDlgBalkenLager::OnOK()
{
    // Read before the base call, which ends the dialog.
    ReadEdit(&m_AbstandEdit, &m_Abstand);
    CDlgStatikSchalter::OnOK();
}

CDlgFirstLager::CDlgFirstLager(CWnd* pParentWnd) : CDlgStatikSchalter(IDD, pParentWnd)
{
    Binde(IDC_STATIK_FIRSTLAGER_TRAGEND, m_bTragend);
}
