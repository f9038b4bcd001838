// The base of the platform's common dialogs (file, colour, font, printer set-up). They run on the
// toolkit's own dialogs; DoModal answers IDOK or IDCANCEL and the results are read from the
// dialog object afterwards.
#pragma once

#include "platform/base/MessageBox.h" // IDOK, IDCANCEL
#include "platform/ui/Dialog.h"

class CCommonDialog : public CDialog
{
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd) { m_pParentWnd = pParentWnd; }
};
