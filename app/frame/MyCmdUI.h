// CMyCmdUI: the command-UI state of a pop-up tool button, found through the command routing as for
// a menu item; it records whether a handler decided and what.
#pragma once

#include "platform/ui/CmdTarget.h"

class CMyCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;

    int m_nHandled = 0; // a handler called Enable or SetCheck
    int m_nEnabled = 0; // the last value given to Enable
    int m_nChecked = 0; // SetCheck was given 1
};
