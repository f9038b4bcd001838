#include "app/frame/DynaBtn.h"

#include "dialogs/graphics/Draw3DFrame.h"

void CDynaBtn::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CBitmapButton::DrawItem(lpDrawItemStruct);
    if ((lpDrawItemStruct->itemState & ODS_DISABLED) || (!m_nHot && !m_nPressed))
        return;
    Draw3DFrame(CDC::FromHandle(lpDrawItemStruct->hDC), CRect(lpDrawItemStruct->rcItem), k3DFrameThin,
                m_nHot ? k3DFrameRaised : k3DFrameSunken);
}
