// Points, sizes and rectangles in device units. A rectangle covers its left and top edges but not its right
// and bottom ones, so (0, 0, 2, 2) holds four pixels.
#pragma once

#include "platform/base/Types.h"

// A plain aggregate: declared without a value, its members are indeterminate, whereas CPoint
// starts at (0, 0). The same holds for SIZE and RECT beside CSize and CRect.
struct POINT
{
    LONG x;
    LONG y;
};
struct SIZE
{
    LONG cx;
    LONG cy;
};
// right and bottom are positions, not a width and a height.
struct RECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPPOINT = POINT*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;

// Adds operators but no data to SIZE, so passing one where a SIZE is expected loses nothing.
// Members may be negative, as after a subtraction.
class CSize : public SIZE
{
public:
    CSize() : SIZE{0, 0} {}
    CSize(LONG initCX, LONG initCY) : SIZE{initCX, initCY} {}
    CSize(SIZE size) : SIZE(size) {}

    bool operator==(SIZE size) const { return cx == size.cx && cy == size.cy; }
    void operator+=(SIZE size)
    {
        cx += size.cx;
        cy += size.cy;
    }
    void operator-=(SIZE size)
    {
        cx -= size.cx;
        cy -= size.cy;
    }
    CSize operator+(SIZE size) const { return CSize(cx + size.cx, cy + size.cy); }
    CSize operator-(SIZE size) const { return CSize(cx - size.cx, cy - size.cy); }
    CSize operator-() const { return CSize(-cx, -cy); }
};

class CPoint : public POINT
{
public:
    CPoint() : POINT{0, 0} {}
    CPoint(LONG initX, LONG initY) : POINT{initX, initY} {}
    CPoint(POINT point) : POINT(point) {}
    // Explicit, so a size becomes a point only where the code asks for it.
    explicit CPoint(SIZE size) : POINT{size.cx, size.cy} {}

    void Offset(LONG xOffset, LONG yOffset)
    {
        x += xOffset;
        y += yOffset;
    }
    void Offset(POINT point) { Offset(point.x, point.y); }
    void Offset(SIZE size) { Offset(size.cx, size.cy); }
    void SetPoint(LONG X, LONG Y)
    {
        x = X;
        y = Y;
    }

    bool operator==(POINT point) const { return x == point.x && y == point.y; }
    void operator+=(SIZE size) { Offset(size); }
    void operator-=(SIZE size) { Offset(-size.cx, -size.cy); }
    void operator+=(POINT point) { Offset(point); }
    void operator-=(POINT point) { Offset(-point.x, -point.y); }
    CPoint operator+(SIZE size) const { return CPoint(x + size.cx, y + size.cy); }
    CPoint operator-(SIZE size) const { return CPoint(x - size.cx, y - size.cy); }
    CPoint operator+(POINT point) const { return CPoint(x + point.x, y + point.y); }
    // The difference of two points is a distance, hence a CSize: (7, 9) - (2, 4) gives (5, 5).
    // Taking a size from a point gives a point again.
    CSize operator-(POINT point) const { return CSize(x - point.x, y - point.y); }
    CPoint operator-() const { return CPoint(-x, -y); }
};

// The constructors store the sides as given and do not order them, so a rectangle may be reversed
// until NormalizeRect is called.
class CRect : public RECT
{
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(LONG l, LONG t, LONG r, LONG b) : RECT{l, t, r, b} {}
    CRect(const RECT& rect) : RECT(rect) {}
    // The size is turned into positions: (2, 3) with size (10, 5) gives (2, 3, 12, 8).
    CRect(POINT topLeft, SIZE size) : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
    CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    // Negative while right lies left of left; Height behaves likewise.
    LONG Width() const { return right - left; }
    LONG Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division drops the fraction toward zero: 0 and 5 give 2, -5 and 0 give -2. The sum
    // of the two sides must fit in a LONG.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // Hands out the address of this object, so a function that writes through the pointer changes
    // this rectangle.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    // Empty: no area (right not beyond left, or bottom not below top). Null: all four at 0.
    BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
    // (5, 5, 5, 5) is empty but not null.
    BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // The left and top edges belong to the rectangle, the right and bottom ones do not.
    BOOL PtInRect(POINT point) const
    {
        // No point lies in a reversed rectangle, so normalize one before testing.
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    // Compares the sides alone, so two empty rectangles at different places are not equal.
    BOOL EqualRect(LPCRECT lpRect) const
    {
        return left == lpRect->left && top == lpRect->top && right == lpRect->right &&
               bottom == lpRect->bottom;
    }

    void SetRect(LONG x1, LONG y1, LONG x2, LONG y2) { *this = CRect(x1, y1, x2, y2); }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void CopyRect(LPCRECT lpSrcRect) { *this = CRect(*lpSrcRect); }
    // Swaps the sides so that right >= left and bottom >= top.
    void NormalizeRect();
    // Each side moves outward, so the width grows by 2x and the height by 2y: (10, 10, 20, 20)
    // inflated by (2, 3) gives (8, 7, 22, 23).
    void InflateRect(LONG x, LONG y) { InflateRect(x, y, x, y); }
    void InflateRect(SIZE size) { InflateRect(size.cx, size.cy); }
    // The four members are taken as amounts for the four sides, not as a rectangle.
    void InflateRect(LPCRECT lpRect)
    {
        InflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    }
    void InflateRect(LONG l, LONG t, LONG r, LONG b);
    // Sides may pass each other: (0, 0, 4, 4) deflated by (3, 3) gives (3, 3, 1, 1), which counts
    // as empty.
    void DeflateRect(LONG x, LONG y) { InflateRect(-x, -y); }
    void DeflateRect(SIZE size) { InflateRect(-size.cx, -size.cy); }
    void DeflateRect(LPCRECT lpRect)
    {
        InflateRect(-lpRect->left, -lpRect->top, -lpRect->right, -lpRect->bottom);
    }
    void DeflateRect(LONG l, LONG t, LONG r, LONG b) { InflateRect(-l, -t, -r, -b); }
    // Both sides of each pair move alike, so width and height stay the same.
    void OffsetRect(LONG x, LONG y);
    void OffsetRect(POINT point) { OffsetRect(point.x, point.y); }
    void OffsetRect(SIZE size) { OffsetRect(size.cx, size.cy); }
    // The common part; when there is none the rectangle becomes empty (all 0) and the answer is FALSE.
    BOOL IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2);
    // The smallest rectangle holding both; empty rectangles are left out. FALSE when the result is empty.
    BOOL UnionRect(LPCRECT lpRect1, LPCRECT lpRect2);

    bool operator==(const RECT& rect) const { return EqualRect(&rect); }
    void operator+=(POINT point) { OffsetRect(point); }
    void operator-=(POINT point) { OffsetRect(-point.x, -point.y); }
    // This object is both input and result, which works because IntersectRect copies its inputs
    // before it writes.
    void operator&=(const RECT& rect) { IntersectRect(this, &rect); }
    void operator|=(const RECT& rect) { UnionRect(this, &rect); }
    // The BOOL is dropped here; a caller detects "no common part" with IsRectEmpty on the result.
    CRect operator&(const RECT& rect) const
    {
        CRect result;
        result.IntersectRect(this, &rect);
        return result;
    }
    CRect operator|(const RECT& rect) const
    {
        CRect result;
        result.UnionRect(this, &rect);
        return result;
    }
};

// The form for a plain RECT, with the same edge rule as the member it calls; lprc must not be
// null.
inline BOOL PtInRect(const RECT* lprc, POINT pt)
{
    return CRect(*lprc).PtInRect(pt);
}
