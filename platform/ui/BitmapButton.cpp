/*
 * Loads up to four pictures for a button and paints the one that fits its state. LoadBitmaps
 * recolours each picture once, at loading, so DrawItem merely copies pixels. A picture that was
 * left out or failed to load has no handle, and DrawItem tests for that to fall back on the normal
 * one.
 */
#include "platform/ui/BitmapButton.h"

#include "platform/gdi/DC.h"

IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

namespace
{
constexpr COLORREF kButtonGrey = RGB(192, 192, 192);

BOOL LoadMapped(CBitmap& bitmap, UINT nIDResource)
{
    // Deleting first means that loading again with id 0 removes the earlier picture.
    bitmap.DeleteObject();
    if (nIDResource == 0 || !bitmap.LoadBitmap(nIDResource))
        return FALSE;
    BITMAP info{};
    bitmap.GetBitmap(&info);
    CDC dc;
    // The picture is loaded by now, so without a drawing context it counts as a success and keeps
    // its own grey.
    if (!dc.CreateCompatibleDC(nullptr))
        return TRUE;
    CBitmap* pOld = dc.SelectObject(&bitmap);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Only the exact grey is replaced; a pixel of (192, 192, 191) stays as it is.
    for (int y = 0; y < info.bmHeight; ++y)
        for (int x = 0; x < info.bmWidth; ++x)
            if (dc.GetPixel(x, y) == kButtonGrey)
                dc.SetPixel(x, y, face);
    dc.SelectObject(pOld);
    return TRUE;
}

CSize SizeOf(const CBitmap& bitmap)
{
    BITMAP info{};
    if (!bitmap.GetSafeHandle() || !bitmap.GetBitmap(&info))
        return CSize(0, 0);
    return CSize(info.bmWidth, info.bmHeight);
}
} // namespace

BOOL CBitmapButton::LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel,
                                UINT nIDBitmapResourceFocus, UINT nIDBitmapResourceDisabled)
{
    // The normal picture alone decides the result.
    const BOOL bLoaded = LoadMapped(m_bitmap, nIDBitmapResource);
    LoadMapped(m_bitmapSel, nIDBitmapResourceSel);
    LoadMapped(m_bitmapFocus, nIDBitmapResourceFocus);
    LoadMapped(m_bitmapDisabled, nIDBitmapResourceDisabled);
    return bLoaded;
}

void CBitmapButton::SizeToContent()
{
    const CSize size = SizeOf(m_bitmap);
    if (size.cx > 0 && size.cy > 0)
        SetWindowPos(nullptr, -1, -1, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CBitmap* pBitmap = &m_bitmap;
    const UINT state = lpDrawItemStruct->itemState;
    // A button both pressed and focused, with no pressed picture loaded, gets the focus picture.
    if ((state & ODS_SELECTED) && m_bitmapSel.GetSafeHandle())
        pBitmap = &m_bitmapSel;
    else if ((state & ODS_FOCUS) && m_bitmapFocus.GetSafeHandle())
        pBitmap = &m_bitmapFocus;
    else if ((state & ODS_DISABLED) && m_bitmapDisabled.GetSafeHandle())
        pBitmap = &m_bitmapDisabled;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect rect(lpDrawItemStruct->rcItem);
    if (!pDC)
        return;
    // Fills what the picture leaves uncovered: a 32 by 32 picture in a 40 by 40 button leaves
    // strips 8 pixels wide at the right and bottom.
    pDC->FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
    const CSize size = SizeOf(*pBitmap);
    CDC memory;
    if (size.cx <= 0 || !memory.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOld = memory.SelectObject(pBitmap);
    pDC->BitBlt(rect.left, rect.top, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(pOld);
}
