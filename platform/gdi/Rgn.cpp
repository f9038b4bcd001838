/*
 * Keeps a set of pixels in a GdiData of kind Region, whose RasterRegion does the geometry. The
 * creators build that data through MakeRegion and hand it to Attach, while CombineRgn and
 * OffsetRgn alter the region inside data already attached. CombineRgn, OffsetRgn and GetRgnBox
 * answer through Kind, which reads the data unchecked, so they make sure of it first.
 */
#include "platform/gdi/Rgn.h"

#include "platform/gdi/GdiData.h"

#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace
{
std::shared_ptr<GdiData> MakeRegion(RasterRegion region)
{
    auto data = std::make_shared<GdiData>(GdiKind::Region);
    data->region = std::move(region);
    return data;
}
} // namespace

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2)
{
    return Attach(MakeRegion(RasterRegion(RECT{x1, y1, x2, y2})));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect)
{
    return lpRect && CreateRectRgn(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CRgn::CreatePolygonRgn(const POINT* lpPoints, int nCount, int nPolyFillMode)
{
    if (!lpPoints || nCount < 0)
        return FALSE;
    // Any mode other than WINDING counts as ALTERNATE.
    return Attach(MakeRegion(RasterRegion::Polygon(lpPoints, nCount, nPolyFillMode == WINDING)));
}

BOOL CRgn::CreateFromData(const XFORM* lpXForm, int nCount, const RGNDATA* pRgnData)
{
    // The signed comparison also turns away a negative nCount, which would become a huge size in
    // the subtraction below.
    if (lpXForm || !pRgnData || nCount < static_cast<int>(sizeof(RGNDATAHEADER)))
        return FALSE;
    const RGNDATAHEADER& header = pRgnData->rdh;
    const size_t available = static_cast<size_t>(nCount) - sizeof(RGNDATAHEADER);
    // Dividing the room avoids the overflow that multiplying an untested nCount could bring: 64
    // bytes less the 32 of the header leave room for 2 rectangles of 16. nRgnSize and rcBound are
    // not consulted.
    if (header.dwSize != sizeof(RGNDATAHEADER) || header.iType != RDH_RECTANGLES ||
        header.nCount > available / sizeof(RECT))
        return FALSE;
    // The rectangles follow the header without a promise of alignment.
    std::vector<RECT> rects(header.nCount);
    if (!rects.empty())
        std::memcpy(rects.data(), pRgnData->Buffer, rects.size() * sizeof(RECT));
    return Attach(MakeRegion(RasterRegion::Union(rects)));
}

int CRgn::CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode)
{
    if (!pRgn1 || !pRgn1->Data() || nCombineMode < RGN_AND || nCombineMode > RGN_COPY)
        return ERROR;
    // RGN_COPY takes only the first operand, so pRgn2 may be null there.
    if (nCombineMode != RGN_COPY && (!pRgn2 || !pRgn2->Data()))
        return ERROR;
    const RasterRegion empty;
    const RasterRegion& second = nCombineMode == RGN_COPY ? empty : pRgn2->Data()->region;
    // The operands may be this region itself: the result is made before it replaces the data.
    RasterRegion result = RasterRegion::Combine(pRgn1->Data()->region, second, nCombineMode);
    if (Data())
        Data()->region = std::move(result);
    else
        Attach(MakeRegion(std::move(result)));
    return Kind();
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    return Data() && Data()->region.Contains(x, y);
}

int CRgn::OffsetRgn(int x, int y)
{
    // A region moved out of the coordinate range stays where it is.
    if (!Data() || !Data()->region.Offset(x, y))
        return ERROR;
    return Kind();
}

int CRgn::GetRgnBox(LPRECT lpRect) const
{
    // On ERROR the caller's rectangle stays unwritten.
    if (!Data() || !lpRect)
        return ERROR;
    *lpRect = Data()->region.Bounds();
    return Kind();
}

int CRgn::Kind() const
{
    const RasterRegion& region = Data()->region;
    // Emptiness is tested first, so an empty region is never reported as SIMPLEREGION.
    if (region.IsEmpty())
        return NULLREGION;
    return region.IsRectangle() ? SIMPLEREGION : COMPLEXREGION;
}
