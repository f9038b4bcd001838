// CDlgBV_Nummer: the project-number dialog of a transfer run. It edits the transfer's program number
// (shown for the K1 and P10 families only) and, when members were transferred before, asks whether
// to append to them. Without an earlier transfer a machine that has no program number does not need
// the dialog: it ends as confirmed before it is seen. The dialog works on the transfer object, which
// outlives it.
#pragma once

#include "dialogs/controls/IntEdit.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/CncIds.h"
#include "values/Int.h"

class CMaschinenUebergabe;

class CDlgBV_Nummer : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_BV_NUMMER;

    explicit CDlgBV_Nummer(CMaschinenUebergabe& uebergabe);

    BOOL OnInitDialog() override;
    // The number into the transfer and, after an earlier transfer, the check box into its append
    // flag.
    void OnOK() override;

private:
    CMaschinenUebergabe& m_Uebergabe;
    Int m_Nummer;
    CIntEdit m_NummerEdit;
    int m_nHoechsterLauf = 0;
};
