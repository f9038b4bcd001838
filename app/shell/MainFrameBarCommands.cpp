// The main frame's commands that its menus and tool bars offer without a message-map entry of their
// own: the switches of the bars, the heads of the tool bars' pop-up groups, refreshing the sheet,
// the drawing's labelling, and the commands whose part of the program comes later, which say so.
#include "app/commands/NochNichtVerfuegbar.h"
#include "app/shell/MainFrame.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BlattUmgebung.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ShellIds.h"

namespace
{
constexpr UINT kBeschriftung = ID_GRAPHICS_TEXT_SCALE;
constexpr UINT kNeuZeichnen = ID_VIEW_REFRESH;

bool IsLeistenSchalter(UINT nID)
{
    switch (nID)
    {
    case ID_VIEW_MEASURE_BAR:
    case ID_VIEW_STATUS_BAR_TOGGLE:
    case ID_VIEW_SPECIAL_TOOLBAR:
    case ID_VIEW_POSITIONING_BAR:
    case ID_VIEW_NAVIGATION_BAR:
    case ID_VIEW_CAD_BAR:
        return true;
    default:
        return false;
    }
}
} // namespace

CControlBar* CMainFrame::MenuLeiste(UINT nID)
{
    // The View menu's entries name the general functions and the status bar.
    if (nID == ID_VIEW_TOOLBAR)
        return &GetToolBar(0);
    if (nID == ID_VIEW_STATUS_BAR)
        return &m_wndStatusBar;
    return nullptr;
}

CTamrolToolBar* CMainFrame::GruppenLeiste(UINT nID)
{
    for (CTamrolToolBar& bar : m_wndToolBar)
    {
        int nFlags = 0, nImage = -1, nPopupBitmap = -1, nGroup = -1;
        if (bar.m_hWnd && bar.LookupCommand(static_cast<int>(nID), nFlags, nImage, nPopupBitmap, nGroup) &&
            (nFlags & kToolGroupHead))
            return &bar;
    }
    return nullptr;
}

BOOL CMainFrame::OnUpdateBarCommand(UINT nID, CCmdUI& cmdUI)
{
    if (CControlBar* pBar = MenuLeiste(nID))
    {
        cmdUI.Enable(pBar->m_hWnd != nullptr);
        cmdUI.SetCheck(pBar->m_hWnd && pBar->IsWindowVisible());
        return TRUE;
    }
    if (GruppenLeiste(nID) || IsNochNichtVerfuegbar(nID))
    {
        cmdUI.Enable();
        return TRUE;
    }
    return FALSE;
}

BOOL CMainFrame::OnBarCommand(UINT nID, BOOL bAusfuehren)
{
    auto* pBlatt = dynamic_cast<CArbeitsBlatt*>(GetAktivesBlatt());
    if (IsLeistenSchalter(nID))
    {
        if (bAusfuehren)
            ToggleBar(nID, -1);
    }
    else if (CControlBar* pBar = MenuLeiste(nID))
    {
        if (bAusfuehren)
            ToggleControlBar(*pBar);
    }
    else if (CTamrolToolBar* pGruppe = GruppenLeiste(nID))
    {
        if (bAusfuehren)
            pGruppe->OpenGroup(static_cast<int>(nID));
    }
    else if (nID == kNeuZeichnen || nID == kBeschriftung)
    {
        // Both work on the sheet in front; an OpenGL sheet rebuilds its drawing itself first.
        if (!pBlatt)
            return FALSE;
        if (bAusfuehren && nID == kNeuZeichnen)
            pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        else if (bAusfuehren)
            CBlattUmgebung::Get().FrageZeichnungsbeschriftung(*pBlatt);
    }
    else if (IsNochNichtVerfuegbar(nID))
    {
        if (bAusfuehren)
            MeldeNochNichtVerfuegbar(nID, GetMenu());
    }
    else
        return FALSE;
    return TRUE;
}
