// CDlgTextEdit: asks for one line of text under a caption from the language library. The caller
// sets the text before DoModal and reads it after OK.
#pragma once

#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/DialogIds.h"

class CDlgTextEdit : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_TEXT_EDIT;
    static constexpr int kEdit = IDC_TEXT_EDIT;

    // nCaptionId 0 leaves the caption empty.
    CDlgTextEdit(CWnd* pParentWnd, UINT nCaptionId);

    BOOL OnInitDialog() override;

    CString m_strText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    UINT m_nCaptionId;
};
