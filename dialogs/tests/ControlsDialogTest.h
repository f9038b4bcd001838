// The fixtures of the dialog tests: a dialog made at run time from the test's template; for the
// control tests with a button IDC_NEXT that takes the focus when a control is left, and a callback
// that records what the controls tell it.
#pragma once

#include "dialogs/tests/DialogTestSupport.h"
#include "platform/ui/tests/UiTestSupport.h"

// A dialog made at run time from the test's template, destroyed after the test.
class UiTemplateDialogTest : public UiTest
{
protected:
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

    CDialog m_Dialog;
};

class UiControlsDialogTest : public UiTemplateDialogTest
{
protected:
    static constexpr int IDC_NEXT = 1010;

    // The user leaves the control for the next one (the template holds a button IDC_NEXT).
    void Tab(CWnd& control) { control.SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(Next()->m_hWnd)); }
    CWnd* Next() { return m_Dialog.GetDlgItem(IDC_NEXT); }

    CRecordingCallback m_Callback;
};
