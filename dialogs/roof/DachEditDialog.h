// CDachEditDialog: the profile data that the roof-plane edit sheet gives every picked roof plane:
// pitch, overhang and eaves height, or "Gable" for a vertical plane. The caller owns the record; OK
// sets it, a pitch outside (0°, 180°) is refused.
#pragma once

#include "dialogs/controls/AngleEdit.h"
#include "dialogs/controls/DblEdit.h"
#include "dialogs/handmade/DlgTamrol.h"

class CProfilDaten;

class CDachEditDialog : public CDlgTamrol, public CEditCallback
{
public:
    CDachEditDialog(CProfilDaten& daten, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // Only the pitch is checked: strictly between 0 and pi.
    int OnChange(UINT nId) override;
    void OnGiebel();

protected:
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    CProfilDaten& m_Daten;
    CAngleEdit m_NeigungEdit;
    CDblEdit m_UeberstandEdit;
    CDblEdit m_TraufhoeheEdit;
};
