// CDlgExtSort: the "Sort Macro" dialog: three criteria, most significant first, each a column type
// or "None" with a direction. It shows the settings of the profile and writes the chosen ones back
// on "Start..."; a criterion "None" disables its direction buttons.
#pragma once

#include "dialogs/handmade/DlgBase.h"
#include "sprache/common/ids/TimberListIds.h"

class CDlgExtSort : public CDlgBase
{
public:
    enum
    {
        IDD = IDD_QV_EXT_SORT
    };

    explicit CDlgExtSort(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The criterion's buttons enabled unless it is "None".
    void PruefeRichtung(std::size_t nKriterium);
};
