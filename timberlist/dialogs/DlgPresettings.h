// CDlgPresettings: "Preferences", the timber settings of the master data: the default cutting and
// quality class (the quality classes offered are those valid with the cutting class chosen, "-"
// when the one chosen before is not), the default planing sides, rounding and allowance shown in
// centimetres, how "Collect" finds equal timber and whether it keeps planing lengths. OK writes
// them into the master data; a rounding or an allowance that is no number or below 0 is refused
// with a message and the dialog stays open. Cancel changes nothing.
#pragma once

#include "dialogs/handmade/DlgBase.h"
#include "sprache/common/ids/TimberListIds.h"

class CQvStammdaten;

class CDlgPresettings : public CDlgBase
{
public:
    static constexpr UINT IDD = IDD_QV_PRESETTINGS;

    // The master data outlives the dialog.
    CDlgPresettings(CQvStammdaten& daten, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The quality classes of the chosen cutting class, the one chosen before kept when it is
    // among them, else "-".
    void FuelleGKlassen();

    CQvStammdaten& m_Daten;
};
