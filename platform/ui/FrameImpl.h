// The toolkit state of a frame, for the platform layer's own sources.
#pragma once

#include "platform/res/AcceleratorTable.h"
#include "platform/ui/Messages.h"

#include <vector>

class CControlBar;
class CFrameWnd;
class wxAuiManager;
class wxMenu;
class wxMenuBar;
class wxWindow;
struct MenuData;

struct FrameImpl
{
    wxAuiManager* pAui = nullptr; // top-level frames only
    wxMenuBar* pMenuBar = nullptr;
    // Top-level menus of the bar left empty until they are first opened: the frame's accelerators
    // have all their shortcuts (TamShortcutsAreInTable), so nobody sees them before.
    std::vector<wxMenu*> unfilledMenus;
    std::vector<ACCEL> accelerators;
    std::vector<CControlBar*> bars;
    bool bCenterAdded = false;
    int nOpenMenus = 0;
    // Held by CBarLayoutHold: the bars' layout waits, and is pending when a bar changed meanwhile.
    int nBarLayoutHolds = 0;
    bool bBarLayoutPending = false;

    // The menu of a shown toolkit menu and its index in its parent, for command-UI updates.
    MenuData* FindMenu(wxMenu* pWxMenu, UINT* pIndex) const;
    void ShowMenu(CFrameWnd* pFrame, MenuData* pMenu);
    bool IsUnfilled(const wxMenu* pWxMenu) const;
    void SetUnfilled(wxMenu* pWxMenu, bool bUnfilled);
    // Fills a top-level menu that waits from the menu shown.
    void FillIfUnfilled(wxMenu* pWxMenu);
    // Whether the popup can wait for its first opening: the accelerators have its shortcuts.
    bool CanFillWhenOpened(const MenuData& popup) const;
    // Fills the menus that wait, from the menu shown (their shortcuts were checked against a table
    // that is changing).
    void FillUnfilledMenus(MenuData* pShown);
    void ApplyAccelerators(wxWindow* pWindow) const;
    // Lays the bars and the client out now, or at the end of the holds.
    void LayOutBars();
    void BindFrameEvents(wxWindow* pWindow);
};
