// CDlgSeite: the "Setup printer page" dialog: the top margin from page 2 on in millimetres, and
// whether the sender, the address and the table grid print. OK takes a whole number of
// millimetres (0 or more) and the three boxes into the settings; Cancel leaves them.
#pragma once

#include "dialogs/handmade/DlgBase.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/frame/QvProfilWerte.h"

class CDlgSeite : public CDlgBase
{
public:
    enum
    {
        IDD = IDD_QV_PAGE_SETUP
    };

    CDlgSeite(CQvSeitenEinstellung& seite, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CQvSeitenEinstellung& m_Seite;
};
