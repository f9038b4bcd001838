/*
 * Both functions hand a drawing lambda to one helper, which finds the item, lets it paint itself
 * and then draws over it. Nothing is kept of the drawing, so callers draw again after a change.
 */
#include "dialogs/pens/StiftMuster.h"

#include "graphics/pens/Stift.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/Wnd.h"

namespace
{
// Draws into the item's client rectangle, over what the item painted of itself; nothing without
// the item.
template <class Zeichne> void ZeichneInFeld(CWnd* pDialog, int nId, Zeichne zeichne)
{
    CWnd* pFeld = pDialog ? pDialog->GetDlgItem(nId) : nullptr;
    CDC* pDC = pFeld ? pFeld->GetDC() : nullptr;
    if (!pDC)
        return;
    // RDW_UPDATENOW makes the item paint before the call returns; a paint still pending would come
    // later and cover the sample.
    pFeld->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    CRect rect;
    pFeld->GetClientRect(&rect);
    zeichne(*pDC, rect);
    pFeld->ReleaseDC(pDC);
}
} // namespace

void FuelleFeld(CWnd* pDialog, int nId, COLORREF farbe, int nRand)
{
    ZeichneInFeld(pDialog, nId,
                  [&](CDC& dc, CRect rect)
                  {
                      // The rectangle is taken by value here, so shrinking it stays local.
                      rect.DeflateRect(nRand, nRand);
                      dc.FillSolidRect(&rect, farbe);
                  });
}

void ZeichneStiftMuster(CWnd* pDialog, int nId, const StiftDaten& stift)
{
    ZeichneInFeld(pDialog, nId,
                  [&](CDC& dc, const CRect& rect)
                  {
                      dc.FillSolidRect(&rect, GetSysColor(COLOR_WINDOW));
                      dc.SetBkMode(TRANSPARENT);
                      // A named object, so that it lives until the line is drawn.
                      const CStift pen(&dc, &stift);
                      const int y = rect.top + rect.Height() / 2;
                      dc.MoveTo(rect.left, y);
                      // In a field 100 wide and 20 high the line runs from (0, 10) towards (98,
                      // 10).
                      dc.LineTo(rect.right - 2, y);
                  });
}
