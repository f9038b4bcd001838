#include "dialogs/statics/StatikLager.h"

#include "platform/ui/DataExchange.h"

void CDlgAnschluss::DoDataExchange(CDataExchange* pDX)
{
    CDlgTamrol::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_STATIK_ANSCHLUSS_BEZUGSSEITE, m_bBezugsseite);
    DDX_Check(pDX, IDC_STATIK_ANSCHLUSS_GEGENSEITE, m_bGegenseite);
    DDX_Check(pDX, IDC_STATIK_SCHEIBE, m_bScheibe);
}

void CDlgBalkenAnschluss::DoDataExchange(CDataExchange* pDX)
{
    CDlgTamrol::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_STATIK_BALKEN_SCHEIBE, m_bScheibe);
}

void CDlgSparrenLager::DoDataExchange(CDataExchange* pDX)
{
    CDlgTamrol::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_STATIK_SPARRENLAGER_VERSCHIEBLICH, m_bVerschieblich);
}

BOOL CDlgBalkenLager::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    m_AbstandEdit.AttachToDlgItem(IDC_STATIK_LAGERABSTAND, this, m_Abstand, nullptr);
    return TRUE;
}

void CDlgBalkenLager::DoDataExchange(CDataExchange* pDX)
{
    CDlgTamrol::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_STATIK_RANDBALKEN_VERSCHIEBLICH, m_bVerschieblich);
}

void CDlgBalkenLager::OnOK()
{
    ReadEdit(&m_AbstandEdit, &m_Abstand);
    CDlgTamrol::OnOK();
}

void CDlgFirstLager::DoDataExchange(CDataExchange* pDX)
{
    CDlgTamrol::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_STATIK_FIRSTLAGER_TRAGEND, m_bTragend);
}
