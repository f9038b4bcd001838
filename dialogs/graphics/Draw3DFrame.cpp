#include "dialogs/graphics/Draw3DFrame.h"

#include "platform/gdi/DC.h"
#include "platform/ui/OwnerDraw.h"

void Draw3DFrame(CDC* pDC, const CRect& rect, int nKind, int nState)
{
    if (!pDC)
        return;
    // Draw3dRect fills, which sets the background colour; the caller's colour is given back.
    const COLORREF bk = pDC->GetBkColor();
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    if (nKind == k3DFrameDouble)
    {
        CRect inner = rect;
        inner.DeflateRect(1, 1);
        pDC->Draw3dRect(&rect, highlight, GetSysColor(COLOR_3DDKSHADOW));
        pDC->Draw3dRect(&inner, face, shadow);
    }
    else if (nState == k3DFrameRaised)
        pDC->Draw3dRect(&rect, highlight, shadow);
    else if (nState == k3DFrameSunken)
        pDC->Draw3dRect(&rect, shadow, highlight);
    else
        pDC->Draw3dRect(&rect, face, face);
    pDC->SetBkColor(bk);
}
