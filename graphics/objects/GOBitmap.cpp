/*
 * Draws a picture in its own size at the device's corner until SetPosition has placed it, and from
 * then on scaled to its width on the sheet. PaintBlatt takes the same path with the sheet's main
 * area; without a sheet there is no area, and the unplaced form is drawn.
 */
#include "graphics/objects/GOBitmap.h"

#include "geometry/ZeichenBereich.h"
#include "platform/gdi/DC.h"

CGOBitmap::CGOBitmap(WORD wLayer) : CGraphObj(nullptr, CGraphObjDaten::GO_SICHTBAR, 0)
{
    SetLayer(wLayer);
    SetStift(0);
}

void CGOBitmap::SetPosition(const CPunkt2D& position, double dBreite)
{
    m_position = position;
    m_dBreite = dBreite;
    m_bPlatziert = TRUE;
}

int CGOBitmap::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL) const
{
    if (!pDC)
        return TRUE;
    if (!m_bPlatziert || !pBereich)
    {
        Bild().Draw(pDC, 0, 0);
        return TRUE;
    }
    // Sheet to device through the area: its drawing point taken back into the model at depth 0
    // lands on the same place of the window.
    const POINT ecke =
        pBereich->ModellZuGeraet(pBereich->RueckProjektion(pBereich->BlattZuWelt(m_position), 0.0));
    const int nBreite =
        static_cast<int>(pBereich->GetPixelLaenge(pDC, pBereich->BlattZuWeltLaenge(m_dBreite)));
    // A picture of 400 by 200 pixels drawn 100 wide becomes 50 high. A picture of width 0 gets
    // height 0 instead of a division by zero.
    const int nHoehe =
        m_bild.GetBreite()
            ? static_cast<int>(static_cast<double>(nBreite) / m_bild.GetBreite() * m_bild.GetHoehe())
            : 0;
    pDC->SelectClipRgn(nullptr);
    Bild().StretchDraw(pDC, ecke.x, ecke.y, nBreite, nHoehe);
    return TRUE;
}

int CGOBitmap::PaintBlatt(const CZeichenBlatt* pBlatt, CDC* pDC) const
{
    return Paint(pBlatt ? pBlatt->GetHauptBereich() : nullptr, pDC, FALSE);
}
