// CWndDragDrop: a floating child window of a sheet from which the user drags something onto the
// sheet. Once made it stands at (10, 10), 100 × 500 pixels, shown; when it goes it tells the active
// sheet (WM_DRAGDROP_GESCHLOSSEN with its identifier).
#pragma once

#include "platform/ui/Wnd.h"

// To the active sheet: a floating window closed; wParam its identifier.
constexpr UINT WM_DRAGDROP_GESCHLOSSEN = 4031;

class CWndDragDrop : public CWnd
{
public:
    explicit CWndDragDrop(UINT nId) : m_nId(nId) {}

    UINT GetId() const { return m_nId; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    UINT m_nId;
};
