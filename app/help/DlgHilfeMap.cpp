/*
 * Passes a name and two ids from the constructor to three dialog controls; DDX fills the controls
 * on opening and reads them back on saving.
 */
#include "app/help/DlgHilfeMap.h"

#include "platform/ui/DataExchange.h"
#include "sprache/common/ids/ServiceIds.h"

CDlg_Hilfe_Map::CDlg_Hilfe_Map(const CString& name, int nId, int nMappedId)
    : CDialog(IDD, nullptr), m_Name(name), m_Id(nId), m_MappedId(nMappedId)
{
}

void CDlg_Hilfe_Map::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_HILFE_MAP_NAME, m_Name);
    DDX_Text(pDX, IDC_HILFE_MAP_ID, m_Id);
    DDX_Text(pDX, IDC_HILFE_MAP_MAPPED, m_MappedId);
}
