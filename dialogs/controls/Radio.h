// Radio: a group of radio buttons of a hand-made dialog bound to one integer, the index of the
// checked button in the order the buttons were added. The group is its buttons' edit callback.
#pragma once

#include "dialogs/controls/SCheck.h"
#include "values/target/EditCallback.h"

#include <memory>
#include <vector>

class Radio : public CEditCallback
{
public:
    ~Radio() override;

    // Takes over the dialog's button nId as the next index; FALSE when the dialog has no such item.
    BOOL AddButton(UINT nId, CWnd* pDialog);
    void EnableAll(BOOL bEnable);
    // Checks the button of the value's index and unchecks the others (all of them for an index
    // outside the group); the tag is kept for the caller.
    void SetValue(const Int& value, int nTag);
    // The index of the first checked button, the number of buttons when none is; set by the program
    // and changed when that button was.
    void GetValue(Int& value);
    int GetTag() const { return m_nTag; }

private:
    std::vector<std::unique_ptr<CSCheck>> m_Buttons;
    int m_nTag = 0;
};
