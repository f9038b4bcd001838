// CDlgLayout: the "Column Settings" dialog: the unit (m, cm, mm, inch) and decimals (0-3) of three
// groups of columns: widths (types 4, 5), length measures (6, 7, 12, 14) and area and volume
// measures (9, 8, 15). Each group shows its first type's settings; a unit outside m to inch shows
// no unit. OK gives every column of a group the chosen unit (none chosen: each keeps its own) and
// decimals (none chosen: -1).
#pragma once

#include "dialogs/handmade/DlgBase.h"
#include "sprache/common/ids/TimberListIds.h"

class CQvSpalten;

class CDlgLayout : public CDlgBase
{
public:
    enum
    {
        IDD = IDD_QV_COLUMN_SETTINGS
    };

    // The columns outlive the dialog, which changes them on OK.
    CDlgLayout(CQvSpalten& spalten, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CQvSpalten& m_Spalten;
};
