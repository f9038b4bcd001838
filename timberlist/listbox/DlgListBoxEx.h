// CDlgListBoxEx: the base of the dialogs that show their records in a list box with rows (the
// floor-batten dialog) or a list of lines (the sums dialog).
#pragma once

#include "dialogs/handmade/DlgBase.h"

class CDlgListBoxEx : public CDlgBase
{
public:
    using CDlgBase::CDlgBase;
};
