// The toolkit state of a frame, for the platform layer's own sources.
#pragma once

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
    std::vector<CControlBar*> bars;
    bool bCenterAdded = false;
    int nOpenMenus = 0;
    // Held by CBarLayoutHold: the bars' layout waits, and is pending when a bar changed meanwhile.
    int nBarLayoutHolds = 0;
    bool bBarLayoutPending = false;

    // The menu of a shown toolkit menu and its index in its parent, for command-UI updates.
    MenuData* FindMenu(wxMenu* pWxMenu, UINT* pIndex) const;
    void ShowMenu(CFrameWnd* pFrame, MenuData* pMenu);
    // Lays the bars and the client out now, or at the end of the holds.
    void LayOutBars();
    void BindFrameEvents(wxWindow* pWindow);
};
