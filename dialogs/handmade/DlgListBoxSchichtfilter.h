// CDlg_ListBox_Schichtfilter: the layer filter of a wall: the layers are listed, the shown ones
// selected; OK hides every layer that is not selected.
#pragma once

#include "core/RefPointer.h"
#include "dialogs/handmade/DlgListBox.h"
#include "model/layers/Schichten.h"

class CDlg_ListBox_Schichtfilter : public CDlgListBox
{
public:
    static constexpr UINT IDD = 30858;
    static constexpr int kHelpButton = 57670;

    // A null layer set raises the reference error when the dialog starts.
    CDlg_ListBox_Schichtfilter(CWnd* pParentWnd, const CString& title, const CString& column,
                               CSchichten* pSchichten);

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    CRefPointer<CSchichten> m_pSchichten;
};
