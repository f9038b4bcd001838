/*
 * Draws the entries from their index alone: it serves directly as the GDI pen style, from 0
 * (PS_SOLID) to 4 (PS_DASHDOTDOT), and an entry's text is not read. Colour and width come from the
 * pen behind m_pStift at drawing time, so a change to that pen shows once the list is invalidated.
 */
#include "dialogs/pens/PenStyleListBox.h"

#include "graphics/pens/StiftDaten.h"
#include "platform/gdi/DC.h"
#include "platform/ui/OwnerDraw.h"

namespace
{
constexpr COLORREF kRot = 0x0000FF;
} // namespace

void CPenStyleListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemWidth = kBreite;
    lpMeasureItemStruct->itemHeight = kHoehe;
}

void CPenStyleListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    // An empty list with the focus can send item ID -1, which the range test turns away.
    const int nStil = static_cast<int>(lpDrawItemStruct->itemID);
    if (!pDC || nStil < 0 || nStil >= kStile)
        return;
    const CRect item(lpDrawItemStruct->rcItem);
    // The list leaves the entry's background to its drawing.
    pDC->FillSolidRect(&item, GetSysColor(COLOR_WINDOW));
    if (lpDrawItemStruct->itemState & ODS_SELECTED)
    {
        CPen rahmen(PS_SOLID, m_pStift->Stiftbreite, kRot);
        CBrush grund(GetSysColor(COLOR_WINDOW));
        CPen* pVorherStift = pDC->SelectObject(&rahmen);
        CBrush* pVorherPinsel = pDC->SelectObject(&grund);
        pDC->Rectangle(&item);
        // The old objects go back first, since GDI does not delete a pen or brush that is still
        // selected.
        pDC->SelectObject(pVorherPinsel);
        pDC->SelectObject(pVorherStift);
    }
    // GDI draws these broken styles only at width 1: for a pen 3 wide, style 0 gets 3 and style 2
    // gets 1.
    CPen linie(nStil, LinienBreite(nStil, m_pStift->Stiftbreite), m_pStift->Farbe);
    CPen* pVorher = pDC->SelectObject(&linie);
    const int y = item.top + item.Height() / 2;
    pDC->MoveTo(item.left, y);
    pDC->LineTo(item.right, y);
    pDC->SelectObject(pVorher);
}
