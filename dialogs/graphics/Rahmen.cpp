#include "dialogs/graphics/Rahmen.h"

#include "platform/gdi/DC.h"
#include "platform/ui/OwnerDraw.h"

namespace
{
// Draw3dRect fills, which sets the background colour; the caller's colour is given back.
class CHintergrundBleibt
{
public:
    explicit CHintergrundBleibt(CDC* pDC) : m_pDC(pDC), m_farbe(pDC->GetBkColor()) {}
    ~CHintergrundBleibt() { m_pDC->SetBkColor(m_farbe); }
    CHintergrundBleibt(const CHintergrundBleibt&) = delete;
    CHintergrundBleibt& operator=(const CHintergrundBleibt&) = delete;

private:
    CDC* m_pDC;
    COLORREF m_farbe;
};
} // namespace

void ZeichneRahmen(CDC* pDC, const CRect& rect, COLORREF farbe, int nBreite)
{
    if (!pDC)
        return;
    const CHintergrundBleibt hintergrund(pDC);
    CRect linie = rect;
    for (int i = 0; i < nBreite && !linie.IsRectEmpty(); ++i)
    {
        pDC->Draw3dRect(&linie, farbe, farbe);
        linie.DeflateRect(1, 1);
    }
}

void Zeichne3DRand(CDC* pDC, const CRect& rect, int nArt, int nZustand)
{
    if (!pDC)
        return;
    const CHintergrundBleibt hintergrund(pDC);
    const COLORREF dunkel = GetSysColor(nArt == k3DRandEinfach ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW);
    const COLORREF schatten = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF flaeche = GetSysColor(COLOR_BTNFACE);
    const COLORREF licht = GetSysColor(COLOR_BTNHIGHLIGHT);
    struct SFarben
    {
        COLORREF aussenObenLinks, innenObenLinks, innenUntenRechts, aussenUntenRechts;
    };
    const SFarben farben = nZustand == k3DRandVertieft  ? SFarben{dunkel, schatten, flaeche, licht}
                           : nZustand == k3DRandErhaben ? SFarben{licht, flaeche, schatten, dunkel}
                                                        : SFarben{flaeche, flaeche, flaeche, flaeche};
    pDC->Draw3dRect(&rect, farben.aussenObenLinks, farben.aussenUntenRechts);
    if (nArt == k3DRandEinfach)
        return;
    CRect innen = rect;
    innen.DeflateRect(1, 1);
    pDC->Draw3dRect(&innen, farben.innenObenLinks, farben.innenUntenRechts);
}
