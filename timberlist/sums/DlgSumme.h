// CDlgSumme: the "Sums" dialog: one line per sum of the list (SummenZeilen) in a fixed-pitch font,
// so that the columns of its numbers line up under their headings; the first line selected. OK and
// Cancel just close it.
#pragma once

#include "dialogs/handmade/DlgBase.h"
#include "platform/gdi/GdiObject.h"
#include "sprache/common/ids/TimberListIds.h"

#include <vector>

class CDlgSumme : public CDlgBase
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
    std::vector<CString> m_Zeilen;
    CFont m_Schrift;
};
