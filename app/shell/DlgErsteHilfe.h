// CDlgErsteHilfe: the first-steps dialog at start-up. OK opens the help on its first-steps topic;
// whichever button closes it, the state of "Always show this window at program start" is kept in
// the setting ERSTESCHRITTE.
#pragma once

#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/ShellIds.h"

class CMainFrame;

class CDlgErsteHilfe : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_FIRST_STEPS;

    explicit CDlgErsteHilfe(CWnd* pParentWnd);

    int m_nErsteSchritte = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void Keep();
};

// At start-up: the dialog, while the setting asks for it, and on OK the first-steps help.
void ShowFirstSteps(CMainFrame& frame);
