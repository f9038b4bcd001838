// The command-UI update of the main frame: the enabling rules asked with the frame's document,
// sheet, bars and screen.
#include "app/shell/MainFrame.h"
#include "app/shell/TamrolApp.h"
#include "app/shell/TamrolDoc.h"
#include "app/views/CommandUiRules.h"
#include "app/views/ProjektModell.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/ui/ControlBar.h"
#include "sheets/ArbeitsBlatt.h"

namespace
{
class CFrameLage : public CCommandUiLage
{
public:
    explicit CFrameLage(CMainFrame& frame) : m_Frame(frame) {}

    bool HatDokument() const override { return GetTamrolDoc() != nullptr; }
    const CBauvorhaben* GetBauvorhaben() const override { return ::GetBauvorhaben(); }
    CArbeitsBlatt* GetAktivesBlatt() const override
    {
        return dynamic_cast<CArbeitsBlatt*>(m_Frame.GetAktivesBlatt());
    }
    const CProjektModell& GetModell() const override { return GetProjektModell(); }
    bool IsLeisteSichtbar(UINT nLeistenId) const override
    {
        CControlBar* pBar = m_Frame.GetControlBar(nLeistenId);
        return pBar && pBar->m_hWnd && pBar->IsWindowVisible();
    }
    bool IsBinderTest() const override
    {
        auto* pApp = dynamic_cast<CTamrolApp*>(AfxGetApp());
        return pApp && pApp->IsSwitchSet(ESwitch::TrussTest);
    }
    // The toolkit draws in true colour on every display the program runs on.
    bool HatFarbbildschirm() const override { return true; }

private:
    CMainFrame& m_Frame;
};
} // namespace

void CMainFrame::OnUpdateViewCommand(CCmdUI* pCmdUI)
{
    UpdateCommandUi(*pCmdUI, CFrameLage(*this));
}
