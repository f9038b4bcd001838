/*
 * Draws the base class's picture and lays a 3D frame over it for an enabled button that is hot or
 * pressed.
 */
#include "app/frame/DynaBtn.h"

#include "dialogs/graphics/Rahmen.h"

void CDynaBtn::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CBitmapButton::DrawItem(lpDrawItemStruct);
    if ((lpDrawItemStruct->itemState & ODS_DISABLED) || (!m_nHot && !m_nPressed))
        return;
    // Hot wins over pressed: a checked button under the mouse is drawn raised.
    Zeichne3DRand(CDC::FromHandle(lpDrawItemStruct->hDC), CRect(lpDrawItemStruct->rcItem), k3DRandEinfach,
                  m_nHot ? k3DRandErhaben : k3DRandVertieft);
}
