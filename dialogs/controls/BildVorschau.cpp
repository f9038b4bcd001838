/*
 * Loads the bitmap anew at each paint and keeps only its resource number between paints.
 */
#include "dialogs/controls/BildVorschau.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/WindowDC.h"

BEGIN_MESSAGE_MAP(CBildVorschau, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

void CBildVorschau::SetBild(UINT nBitmap)
{
    m_nBitmap = nBitmap;
    Invalidate();
}

void CBildVorschau::OnPaint()
{
    // Needed even when no picture is drawn: it validates the paint region, without which Windows
    // would keep sending WM_PAINT.
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    CBitmap bild;
    BITMAP groesse{};
    // A picture missing from the library leaves the frame empty.
    if (!m_nBitmap || !bild.LoadBitmap(m_nBitmap) || !bild.GetBitmap(&groesse))
    {
        dc.FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
        return;
    }
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* pAlt = memory.SelectObject(&bild);
    dc.StretchBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, 0, 0, groesse.bmWidth, groesse.bmHeight,
                  SRCCOPY);
    // A bitmap must not stay selected in a device context when it is deleted, so the old one goes
    // back first.
    memory.SelectObject(pAlt);
}
