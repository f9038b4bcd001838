// CDlgTextEdit: asks for one line of text. The caller sets the caption and the text before DoModal
// and reads the text after OK.
#pragma once

#include "dialogs/handmade/DlgTamrol.h"

class CDlgTextEdit : public CDlgTamrol
{
public:
    static constexpr UINT IDD = 30788;
    static constexpr int kEdit = 1000;

    explicit CDlgTextEdit(CWnd* pParentWnd, CString text = CString(), CString caption = CString());

    BOOL OnInitDialog() override;

    CString m_strText;
    CString m_strCaption;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
