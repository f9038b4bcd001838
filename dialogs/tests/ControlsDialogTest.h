// The fixture of the control tests: a dialog made at run time from the test's template, with a
// button IDC_NEXT that takes the focus when a control is left, and a callback that records what
// the controls tell it.
#pragma once

#include "dialogs/tests/DialogTestSupport.h"
#include "platform/ui/tests/UiTestSupport.h"

class UiControlsDialogTest : public UiTest
{
protected:
    static constexpr int IDC_NEXT = 1010;

    // The controls under test, with a button IDC_NEXT among them.
    virtual CDialogTemplate Template() const = 0;

    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_Dialog.CreateIndirect(Template()));
    }
    void TearDown() override
    {
        if (m_Dialog.GetSafeHwnd())
            m_Dialog.DestroyWindow();
    }

    // The user leaves the control for the next one.
    void Tab(CWnd& control) { control.SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(Next()->m_hWnd)); }
    CWnd* Next() { return m_Dialog.GetDlgItem(IDC_NEXT); }

    CDialog m_Dialog;
    CRecordingCallback m_Callback;
};
