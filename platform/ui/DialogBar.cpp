#include "platform/ui/DialogBar.h"

#include "platform/res/Resource.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/WxBridge.h"

#include <wx/panel.h>

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

CDialogBar::CDialogBar() = default;

CDialogBar::~CDialogBar()
{
    // The controls go before the bar's own window.
    m_controls.clear();
}

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
{
    return Create(pParentWnd, MAKEINTRESOURCE(nIDTemplate), nStyle, nID);
}

BOOL CDialogBar::Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID)
{
    const std::optional<CDialogTemplate> dialogTemplate = CDialogTemplate::Load(lpszTemplateName);
    if (!dialogTemplate || !pParentWnd || m_hWnd)
        return FALSE;
    m_dwBarStyle = nStyle & 0xFFFF;
    m_sizeDefault = CDialog::GetTemplateSize(*dialogTemplate);
    const DWORD dwStyle = (nStyle & 0xFFFF0000) | WS_CHILD | (dialogTemplate->style & WS_VISIBLE);
    if (!CWnd::Create(nullptr, dialogTemplate->strCaption, dwStyle,
                      CRect(0, 0, m_sizeDefault.cx, m_sizeDefault.cy), pParentWnd, nID))
        return FALSE;
    if ((dwStyle & WS_VISIBLE) || dialogTemplate->items.empty())
        CreateControls(*dialogTemplate);
    else
    {
        // Hidden from the start, so that whatever shows the bar shows its window and creates the
        // controls on the way.
        m_pendingTemplate = dialogTemplate;
        ShowWindow(SW_HIDE);
    }
    AttachToFrame();
    return TRUE;
}

BOOL CDialogBar::CreatePeer(CREATESTRUCT& cs)
{
    wxWindow* pParent = TamWxWindow(cs.pParent);
    if (!pParent)
        return FALSE;
    auto* pPanel = new wxPanel(pParent, wxID_ANY, wxDefaultPosition, wxSize(cs.cx, cs.cy), wxTAB_TRAVERSAL);
    pPanel->SetMinSize(wxSize(cs.cx, cs.cy));
    pPanel->Bind(wxEVT_SHOW,
                 [this](wxShowEvent& event)
                 {
                     if (event.IsShown())
                         CreatePendingControls();
                     event.Skip();
                 });
    TamAttachWx(this, pPanel);
    return TRUE;
}

void CDialogBar::CreateControls(const CDialogTemplate& dialogTemplate)
{
    // Dialog units of the template's font: the pixel size of a template four units wide and eight
    // high is one base unit each way.
    CDialogTemplate unitTemplate = dialogTemplate;
    unitTemplate.cx = 4;
    unitTemplate.cy = 8;
    const CSize units = CDialog::GetTemplateSize(unitTemplate);
    for (const CDialogItemTemplate& item : dialogTemplate.items)
    {
        const auto toX = [&](int x) { return x * units.cx / 4; };
        const auto toY = [&](int y) { return y * units.cy / 8; };
        const CRect rect(toX(item.x), toY(item.y), toX(item.x + item.cx), toY(item.y + item.cy));
        if (auto pControl = CDialog::CreateTemplateControl(item, rect, this))
            m_controls.push_back(std::move(pControl));
    }
}

void CDialogBar::CreatePendingControls()
{
    if (!m_pendingTemplate)
        return;
    const CDialogTemplate dialogTemplate = std::move(*m_pendingTemplate);
    m_pendingTemplate.reset();
    CreateControls(dialogTemplate);
}

CWnd* CDialogBar::GetDlgItem(int nID) const
{
    // Asking for a control is no change of the bar's contents: the controls it waits with are
    // created as if they had been there from the start.
    const_cast<CDialogBar*>(this)->CreatePendingControls();
    return CWnd::GetDlgItem(nID);
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}
