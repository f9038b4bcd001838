/*
 * Changes a CRect in place: orders or moves its sides, or sets it to the overlap or the union of
 * two rectangles.
 */
#include "platform/base/Rect.h"

#include <algorithm>
#include <utility>

void CRect::NormalizeRect()
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

void CRect::InflateRect(LONG l, LONG t, LONG r, LONG b)
{
    left -= l;
    top -= t;
    right += r;
    bottom += b;
}

void CRect::OffsetRect(LONG x, LONG y)
{
    left += x;
    right += x;
    top += y;
    bottom += y;
}

BOOL CRect::IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2)
{
    // Copied first, because operator&= passes this very object as lpRect1.
    const CRect a(*lpRect1), b(*lpRect2);
    // (0, 0, 10, 10) and (5, 5, 20, 20) give (5, 5, 10, 10); rectangles that merely touch give no
    // area.
    const CRect common(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                       std::min(a.bottom, b.bottom));
    if (a.IsRectEmpty() || b.IsRectEmpty() || common.IsRectEmpty())
    {
        SetRectEmpty();
        return FALSE;
    }
    *this = common;
    return TRUE;
}

BOOL CRect::UnionRect(LPCRECT lpRect1, LPCRECT lpRect2)
{
    const CRect a(*lpRect1), b(*lpRect2);
    if (a.IsRectEmpty() && b.IsRectEmpty())
    {
        SetRectEmpty();
        return FALSE;
    }
    // An empty rectangle still has a position, which would stretch the result if it took part.
    if (a.IsRectEmpty() || b.IsRectEmpty())
    {
        *this = a.IsRectEmpty() ? b : a;
        return TRUE;
    }
    *this = CRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                  std::max(a.bottom, b.bottom));
    return TRUE;
}
