// CDlg_Hilfe_Map: the developer's view of one help-map entry, shown by help requests while the
// help-mapping switch is on: the entry's name, the requested help id and the id it maps to.
#pragma once

#include "platform/ui/Dialog.h"
#include "sprache/common/ids/ServiceIds.h"

class CDlg_Hilfe_Map : public CDialog
{
public:
    static constexpr UINT IDD = IDD_HILFE_MAP;

    CDlg_Hilfe_Map(const CString& name, int nId, int nMappedId);

    CString m_Name;
    int m_Id;
    int m_MappedId;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
