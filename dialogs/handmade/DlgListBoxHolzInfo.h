// CDlgListBox_Holz_Info: "Timber Info", read-only lines under a frame title, closed with OK or F9.
// Beside the lines stand buttons that act on one member; a non-zero mode hides them. The delete
// button shows only to developers (the diagnostics switch of the command line).
#pragma once

#include "core/RefPointer.h"
#include "dialogs/handmade/DlgListBox.h"
#include "sprache/common/ids/HolzDialogIds.h"
#include "values/Int.h"

class CHolz;

class CDlgListBox_Holz_Info : public CDlgListBox
{
public:
    static constexpr UINT IDD = IDD_HOLZ_INFO;
    // The buttons that act on the member, hidden by a non-zero mode.
    static constexpr int kHolzKnoepfe[] = {IDC_HOLZ_INFO_EINZEL_2D, IDC_HOLZ_INFO_EINZEL_3D,
                                           IDC_HOLZ_INFO_3D_ANSICHT, IDC_HOLZ_INFO_MASCHINE,
                                           IDC_HOLZ_INFO_EIGENSCHAFTEN};

    CDlgListBox_Holz_Info(UINT nIDTemplate, CWnd* pParentWnd, const CString& title, const CString& label);

    // 0: the member buttons show.
    Int m_Modus;
    // The member the buttons act on; no caller gives one yet.
    CPtr<CHolz> m_pHolz;
    BOOL m_bEntwickler = FALSE;

    BOOL OnInitDialog() override;
    // F9 while the dialog itself has the focus acts as OK.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // The lines are read, not chosen: a click leaves no selection.
    void OnSelChange();
    DECLARE_MESSAGE_MAP()
};
