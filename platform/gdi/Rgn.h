// CRgn: a set of device pixels, for clipping and hit tests.
#pragma once

#include "platform/gdi/GdiObject.h"

// A region as a list of rectangles: the header, then its rectangles.
constexpr DWORD RDH_RECTANGLES = 1;
struct RGNDATAHEADER
{
    DWORD dwSize; // of the header
    DWORD iType;  // RDH_RECTANGLES
    DWORD nCount; // rectangles
    DWORD nRgnSize;
    RECT rcBound;
};
struct RGNDATA
{
    RGNDATAHEADER rdh;
    char Buffer[1];
};
// A transformation of the plane.
struct XFORM
{
    float eM11;
    float eM12;
    float eM21;
    float eM22;
    float eDx;
    float eDy;
};

class CRgn : public CGdiObject
{
    DECLARE_DYNAMIC(CRgn)
public:
    BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
    BOOL CreateRectRgnIndirect(LPCRECT lpRect);
    // The polygon's inside by the fill rule (ALTERNATE or WINDING).
    BOOL CreatePolygonRgn(const POINT* lpPoints, int nCount, int nPolyFillMode);
    // Makes this region the combination of the two (RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF, RGN_COPY);
    // answers the kind of the result.
    // The union of the data's rectangles, the data nCount bytes long; FALSE for data of another
    // kind or shorter than its rectangles, and with a transformation, which regions do not take.
    BOOL CreateFromData(const XFORM* lpXForm, int nCount, const RGNDATA* pRgnData);
    int CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode);
    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(POINT point) const { return PtInRegion(point.x, point.y); }
    int OffsetRgn(int x, int y);
    int GetRgnBox(LPRECT lpRect) const;
    static CRgn* FromHandle(HRGN hRgn) { return static_cast<CRgn*>(CGdiObject::FromHandle(hRgn)); }

private:
    int Kind() const;
};
