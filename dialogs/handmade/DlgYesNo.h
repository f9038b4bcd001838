// CDlgYesNo: a question with the buttons "Yes" (DoModal answers IDOK) and "No" (IDCANCEL), its title
// and its question language strings by id.
#pragma once

#include "dialogs/handmade/DlgBase.h"
#include "sprache/common/ids/DialogIds.h"

class CDlgYesNo : public CDlgBase
{
public:
    static constexpr UINT IDD = IDD_YES_NO;

    CDlgYesNo(CWnd* pParentWnd, UINT nTitel, UINT nFrage);

    BOOL OnInitDialog() override;

private:
    UINT m_nTitel;
    UINT m_nFrage;
};
