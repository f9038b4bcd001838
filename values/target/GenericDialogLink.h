// A shown generated dialog as the main frame and the dialog targets meet it. The main frame keeps
// the one that is open (one at a time); the dialog framework's generated dialog implements it.
#pragma once

#include "platform/base/String.h"

#include <array>

class CWnd;

// One of the four extra buttons of the standard page: shown with its text for a non-zero command
// id, hidden for 0.
struct SExtraButton
{
    UINT nId = 0;
    CString text;
};
using ExtraButtons = std::array<SExtraButton, 4>;

class CGenericDialogLink
{
public:
    virtual ~CGenericDialogLink() = default;
    // The dialog's state and its two edit-context values.
    virtual int GetGenDlgState() const = 0;
    virtual int GetGenDlgContext1() const = 0;
    virtual int GetGenDlgContext2() const = 0;
    // The page shown now; a page hook may show another one.
    virtual int GetCurrentPage() const = 0;
    virtual void SetCurrentPage(int nPage) = 0;
    // Every control shows its typed value again.
    virtual void ReRead() = 0;
    // The window text, kept by the dialog.
    virtual void SetCaption(const CString& caption) = 0;
    // A click on an extra button asks the value map's Button first and, when that leaves it, posts
    // the command to pCommandTarget (null: the dialog's own default window).
    virtual void SetButtons(const ExtraButtons& buttons, CWnd* pCommandTarget) = 0;
};
