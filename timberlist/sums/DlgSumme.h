// CDlgSumme: the "Sums" dialog: one line per sum of the list (SummenZeilen) in a fixed-pitch font
// whose characters are 4 dialog units wide, so that the fields of the lines stand under their
// headings, which the layout places by that width; the first line selected. OK and Cancel just
// close it.
#pragma once

#include "platform/gdi/GdiObject.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/listbox/DlgListBoxEx.h"

#include <vector>

class CListBox;

class CDlgSumme : public CDlgListBoxEx
{
public:
    enum
    {
        IDD = IDD_QV_SUMS
    };

    CDlgSumme(std::vector<CString> zeilen, CWnd* pParentWnd);

    BOOL OnInitDialog() override;

protected:
    // "Help" asks the program's help for the dialog.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr int kEinheitenJeZeichen = 4;
    void WaehleSchrift(CListBox& liste);

    std::vector<CString> m_Zeilen;
    CFont m_Schrift;
};
