// CDlgPe_Wandhoehe: the three wall heights of picked walls or a ground plan: the lower height (top
// edge of the ceiling below), the exterior wall height and the distance between roof and wall. The
// opener fills the values and, after OK, applies those whose changed flag is set. A height no wall
// can have (a wall height below 0, any height beyond the ground plan's reach) is refused at its
// field and leaves the values as they were.
#pragma once

#include "dialogs/controls/DblEdit.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "values/Double.h"

class CDlgPe_Wandhoehe : public CDlgTamrol
{
public:
    explicit CDlgPe_Wandhoehe(CWnd* pParentWnd);

    BOOL OnInitDialog() override;

    Double m_UntereHoehe;
    Double m_Wandhoehe;
    Double m_DachWandAbstand;

protected:
    void OnOK() override;

private:
    CDblEdit m_UntereHoeheEdit;
    CDblEdit m_WandhoeheEdit;
    CDblEdit m_DachWandAbstandEdit;
};
