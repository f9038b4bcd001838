// CTamTreeCtrl: the tree control of the program's tree dialogs. It is reference counted, so that
// its dialog holds it through an owning pointer, and the Delete key asks the parent to delete the
// selected item instead of being handled by the control.
#pragma once

#include "core/RefObject.h"
#include "platform/ui/CommonControls.h"

// Posted to the parent when the Delete key goes down in the tree.
constexpr UINT WM_TAM_TREE_DELETE = 4024;

class CTamTreeCtrl : public CTreeCtrl, public CBaseRefObject
{
    DECLARE_DYNAMIC(CTamTreeCtrl)
public:
    CTamTreeCtrl() = default;

protected:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()
};
