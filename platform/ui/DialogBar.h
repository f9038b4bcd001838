// A dialog bar: a control bar whose content is the controls of a dialog template, docked at an edge
// of its frame. The controls are the bar's own children, so their notifications come to the bar.
// A bar made hidden creates its controls when it is first shown or one of them is asked for, so
// that a start does not pay for controls nobody sees yet.
#pragma once

#include "platform/res/DialogTemplate.h"
#include "platform/ui/ControlBar.h"

#include <memory>
#include <optional>
#include <vector>

class CDialogBar : public CControlBar
{
    DECLARE_DYNAMIC(CDialogBar)
public:
    CDialogBar();
    ~CDialogBar() override;

    // Fails when the template is missing or the window cannot be made.
    virtual BOOL Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID);
    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);

    // The template's size in pixels.
    CSize m_sizeDefault;

    // The controls keep the state the program gives them; no command handler enables them.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // The bar's control of that id, created first if the bar still waits with its controls.
    CWnd* GetDlgItem(int nID) const;

protected:
    BOOL CreatePeer(CREATESTRUCT& cs) override;

private:
    void CreateControls(const CDialogTemplate& dialogTemplate);
    void CreatePendingControls();
    // The template of the controls a hidden bar has not created yet.
    std::optional<CDialogTemplate> m_pendingTemplate;
    std::vector<std::unique_ptr<CWnd>> m_controls;
};
