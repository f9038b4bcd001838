// CSCheck: the check box of the program's dialogs, bound to a dialog item and keeping its state as
// an Int (0 unchecked, 1 checked, 2 indeterminate). Every click and every focus loss commits the
// state and tells the callback.
#pragma once

#include "core/RefObject.h"
#include "dialogs/controls/GenericWindow.h"
#include "values/Int.h"

class CSCheck : public CGenericWindow, public CBaseRefObject
{
public:
    CSCheck() = default;
    // Gives a window it took over back to the dialog's own control.
    ~CSCheck() override;

    BOOL UseStandardLook() const override { return m_Look.m_Value == 1; }
    int IsChanged() const override { return m_Changed; }
    // Sets the state last set with SetCheck again; answers 1.
    BOOL Restore() override;
    BOOL OnButtonSetFocus() override;
    // Commits the state (changed once it differs) and answers whether the callback's OnChange
    // accepts it.
    BOOL OnButtonKillFocus() override;
    void OnButtonUp(UINT nFlags, int x, int y) override;
    // As OnButtonKillFocus, asking the callback's OnButton.
    virtual BOOL OnButtonClick();

    // Takes over dialog item nId; the button is then addressed through the dialog and its id.
    BOOL AttachToDlgItem(UINT nId, CWnd* pDialog);
    void SetCheck(int nState);
    void GetCheck(int* pState);
    // Gives the window back to the dialog's own control; answers whether it had taken one over.
    BOOL Unsubclass();
    void SetLook(int nLook) { m_Look = Int(nLook); }
    const Int& GetWert() const { return m_Wert; }

private:
    // Reads the state into the value; marks the box changed when it differs.
    void CommitState();

    int m_SavedCheck = 0;
    Int m_Wert;
    Int m_Look;
    UINT m_Id = 0;
};
