// CDlg_ListBox_Schichtfilter: the layer filter of a wall: the layers are listed, the shown ones
// selected; OK hides every layer that is not selected. The list keeps the layers' order, so a
// chosen row is the layer's place.
#pragma once

#include "core/RefPointer.h"
#include "dialogs/handmade/DlgListBox.h"
#include "model/layers/Schichten.h"

class CDlg_ListBox_Schichtfilter : public CDlgListBox
{
public:
    static constexpr UINT IDD = IDD_SCHICHTFILTER;

    // A null layer set raises the reference error when the dialog starts.
    CDlg_ListBox_Schichtfilter(CWnd* pParentWnd, const CString& title, const CString& column,
                               CSchichten* pSchichten);

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    CRefPointer<CSchichten> m_pSchichten;
};
