#include "app/frame/TamTreeCtrl.h"

IMPLEMENT_DYNAMIC(CTamTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(CTamTreeCtrl, CTreeCtrl)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void CTamTreeCtrl::OnKeyDown(UINT nChar, UINT, UINT)
{
    // The parent decides what deleting an item means; every key-down, repeats included, asks once.
    if (nChar == VK_DELETE)
    {
        if (CWnd* pParent = GetParent())
            pParent->PostMessage(WM_TAM_TREE_DELETE, 0, 0);
        return;
    }
    Default();
}
