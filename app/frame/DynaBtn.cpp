#include "app/frame/DynaBtn.h"

#include "app/frame/Draw3DFrame.h"

void CDynaBtn::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CBitmapButton::DrawItem(lpDrawItemStruct);
    if (lpDrawItemStruct->itemState & ODS_DISABLED)
        return;
    const CRect rect(lpDrawItemStruct->rcItem);
    if (m_nHot)
        Draw3DFrame(CDC::FromHandle(lpDrawItemStruct->hDC), rect, k3DFrameThin, k3DFrameRaised);
    else if (m_nPressed)
        Draw3DFrame(CDC::FromHandle(lpDrawItemStruct->hDC), rect, k3DFrameThin, k3DFrameSunken);
}
