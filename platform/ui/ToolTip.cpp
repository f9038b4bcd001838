/*
 * Asks the owner window for each direct child's tip through a WM_NOTIFY message and hands the
 * answer to the toolkit. Texts are fetched when tips are enabled, so a changed text needs another
 * call.
 */
#include "platform/ui/ToolTip.h"

#include "platform/ui/WxBridge.h"

#include <wx/window.h>

namespace
{
CString AskTipText(CWnd* pOwner, CWnd* pTool)
{
    TOOLTIPTEXTA ttt{};
    ttt.hdr.hwndFrom = pTool->m_hWnd;
    ttt.hdr.idFrom = reinterpret_cast<UINT_PTR>(pTool->m_hWnd);
    ttt.hdr.code = TTN_NEEDTEXTA;
    // The owner may fill this zeroed buffer or point lpszText at its own text; an untouched buffer
    // reads as no tip.
    ttt.lpszText = ttt.szText;
    ttt.uFlags = TTF_IDISHWND;
    if (!pOwner->SendMessage(WM_NOTIFY, static_cast<WPARAM>(ttt.hdr.idFrom),
                             reinterpret_cast<LPARAM>(&ttt)) ||
        !ttt.lpszText)
        return CString();
    // The buffer is the answer's limit, whether or not the owner ended it.
    if (ttt.lpszText == ttt.szText)
        ttt.szText[sizeof ttt.szText - 1] = '\0';
    return CString(ttt.lpszText);
}
} // namespace

void TamEnableChildToolTips(CWnd* pOwner, BOOL bEnable)
{
    for (CWnd* pChild = pOwner->GetWindow(GW_CHILD); pChild; pChild = pChild->GetWindow(GW_HWNDNEXT))
        if (wxWindow* pWindow = TamWxWindow(pChild))
        {
            const CString tip = bEnable ? AskTipText(pOwner, pChild) : CString();
            // Disabling and an empty answer both remove an earlier tip.
            if (tip.IsEmpty())
                pWindow->UnsetToolTip();
            else
                pWindow->SetToolTip(TamToWx(tip));
        }
}
