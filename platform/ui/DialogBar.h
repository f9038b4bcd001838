// A dialog bar: a control bar whose content is the controls of a dialog template, docked at an edge
// of its frame. The controls are the bar's own children, so their notifications come to the bar.
#pragma once

#include "platform/res/DialogTemplate.h"
#include "platform/ui/ControlBar.h"

#include <memory>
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

protected:
    BOOL CreatePeer(CREATESTRUCT& cs) override;

private:
    void CreateControls(const CDialogTemplate& dialogTemplate);
    std::vector<std::unique_ptr<CWnd>> m_controls;
};
