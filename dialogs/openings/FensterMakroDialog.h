// The small dialogs that edit a window macro's measures: a rectangular wall window's width, length
// and upper height, a roof window's width, length, highest point and lower lath distance. Each edits
// the macro it is given, which the caller keeps; OK writes the values back into it, Cancel leaves it.
// A width or a length of zero or less is refused by OK.
#pragma once

#include "dialogs/handmade/DlgValue.h"

class CFensterMakro;

class CFensterMakroDialog : public CDlgValue3
{
public:
    // bErstellen: titled as making a new macro, else as editing one.
    CFensterMakroDialog(CFensterMakro& makro, BOOL bErstellen, CWnd* pParentWnd = nullptr);
    void OnOK() override;

private:
    CFensterMakro& m_Makro;
};

class CDachFensterMakroDialog : public CDlgValue4
{
public:
    CDachFensterMakroDialog(CFensterMakro& makro, BOOL bErstellen, CWnd* pParentWnd = nullptr);
    void OnOK() override;

private:
    CFensterMakro& m_Makro;
};
