// The modeless generated dialog as the main frame keeps it while it is open: one at a time. The
// dialog framework's generated dialog implements it.
#pragma once


class CGenericDialogLink
{
public:
    virtual ~CGenericDialogLink() = default;
    // The dialog's state and its two edit-context values.
    virtual int GetGenDlgState() const = 0;
    virtual int GetGenDlgContext1() const = 0;
    virtual int GetGenDlgContext2() const = 0;
};
