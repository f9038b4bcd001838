// Text of device contexts: set by the installed rasterizer in the selected font at its device size,
// turned by the font's escapement. On a picture in memory only the part of the text's cell inside the
// surface and the clip is rendered and written; on a printed page the text stays text.
#include "platform/gdi/DC.h"

#include "platform/base/StringArray.h"
#include "platform/gdi/DCImpl.h"
#include "platform/gdi/TextRaster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace
{
// The font at its device height.
LOGFONT DeviceFont(const DCImpl& dc)
{
    LOGFONT font = dc.font.data->font;
    double sx, sy;
    dc.Scale(sx, sy);
    font.lfHeight = static_cast<LONG>(std::lround(font.lfHeight * std::abs(sy)));
    font.lfWidth = static_cast<LONG>(std::lround(font.lfWidth * std::abs(sx)));
    return font;
}

// The placement of a text's cell on the device: the reference point, the offset of that point in
// the cell, and the turn of the cell's axes.
struct CellPlacement
{
    POINT origin;
    POINT reference;
    double angle;
    double c;
    double s;

    // A point of the cell on the device, rounded.
    POINT ToDevice(double u, double v) const
    {
        u -= reference.x;
        v -= reference.y;
        return {RasterSaturate(origin.x + std::llround(u * c + v * s)),
                RasterSaturate(origin.y + std::llround(-u * s + v * c))};
    }
    // The cell's pixel under the centre of a device pixel.
    std::pair<long long, long long> ToCell(long long x, long long y) const
    {
        const double dx = x + 0.5 - origin.x;
        const double dy = y + 0.5 - origin.y;
        return {static_cast<long long>(std::floor(dx * c - dy * s)) + reference.x,
                static_cast<long long>(std::floor(dx * s + dy * c)) + reference.y};
    }
};

CellPlacement Place(const DCImpl& dc, POINT origin, const TextPicture& cell)
{
    // The reference point within the text's cell.
    LONG ux = 0;
    if ((dc.textAlign & TA_CENTER) == TA_CENTER)
        ux = cell.width / 2;
    else if (dc.textAlign & TA_RIGHT)
        ux = cell.width;
    LONG uy = 0;
    if ((dc.textAlign & TA_BASELINE) == TA_BASELINE)
        uy = cell.ascent;
    else if (dc.textAlign & TA_BOTTOM)
        uy = cell.height;
    const double angle = dc.font.data->font.lfEscapement / 10.0 * std::numbers::pi / 180.0;
    return {origin, {ux, uy}, angle, std::cos(angle), std::sin(angle)};
}

// The text on a picture: its ink in the text colour and, when opaque, the rest of its cell in the
// background colour; only the part inside the box is rendered.
void RenderText(DCImpl& dc, const TextRasterizer& rasterizer, const LOGFONT& font, const CString& text,
                TextPicture& picture, const CellPlacement& place, const RECT& box)
{
    // The cell's pixels that the box's pixels show, with a pixel to spare for rounding.
    long long u0 = LLONG_MAX, v0 = LLONG_MAX, u1 = LLONG_MIN, v1 = LLONG_MIN;
    for (const auto& [x, y] : {std::pair{box.left, box.top}, std::pair{box.right, box.top},
                               std::pair{box.right, box.bottom}, std::pair{box.left, box.bottom}})
    {
        const auto [u, v] = place.ToCell(x, y);
        u0 = std::min(u0, u);
        v0 = std::min(v0, v);
        u1 = std::max(u1, u);
        v1 = std::max(v1, v);
    }
    const RECT part{RasterSaturate(u0 - 1), RasterSaturate(v0 - 1), RasterSaturate(u1 + 2),
                    RasterSaturate(v1 + 2)};
    rasterizer.Render(font, text, picture, part);
    RasterSurface& surface = *dc.surface;
    const COLORREF ink = surface.Stored(dc.textColor);
    const COLORREF background = surface.Stored(dc.bkColor);
    const bool bOpaque = dc.bkMode == OPAQUE;
    RasterClipped(box, dc.Clip(),
                  [&](const RECT& visible)
                  {
                      for (LONG y = visible.top; y < visible.bottom; ++y)
                      {
                          COLORREF* pPixel = surface.Row(y) + visible.left;
                          for (LONG x = visible.left; x < visible.right; ++x, ++pPixel)
                          {
                              const auto [u, v] = place.ToCell(x, y);
                              if (u < 0 || v < 0 || u >= picture.width || v >= picture.height)
                                  continue;
                              if (picture.Ink(u, v))
                                  *pPixel = ink;
                              else if (bOpaque)
                                  *pPixel = background;
                          }
                      }
                  });
    surface.MarkDirty(box);
}
} // namespace

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    if (!lpszString || nCount < 0)
        return FALSE;
    DCImpl& dc = *m_pImpl;
    const CString text(lpszString, nCount);
    const bool bUpdate = (dc.textAlign & TA_UPDATECP) != 0;
    const LOGFONT font = DeviceFont(dc);
    const TextRasterizer& rasterizer = TextRasterizer::Get();
    TextPicture cell = rasterizer.Measure(font, text);
    const CellPlacement place = Place(dc, dc.ToDevice(bUpdate ? dc.position : POINT{x, y}), cell);
    // The cell's corners on the device, to bound the text.
    const POINT corners[4] = {place.ToDevice(0, 0), place.ToDevice(cell.width, 0),
                              place.ToDevice(cell.width, cell.height), place.ToDevice(0, cell.height)};
    long long left = corners[0].x, top = corners[0].y, right = left, bottom = top;
    for (const POINT& p : corners)
    {
        left = std::min<long long>(left, p.x);
        top = std::min<long long>(top, p.y);
        right = std::max<long long>(right, p.x);
        bottom = std::max<long long>(bottom, p.y);
    }
    const RECT box = RasterIntersect({RasterSaturate(left - 1), RasterSaturate(top - 1),
                                      RasterSaturate(right + 2), RasterSaturate(bottom + 2)},
                                     dc.DrawBox());
    if (dc.page && !RasterIsEmpty(box))
    {
        if (dc.bkMode == OPAQUE)
            dc.page->FillPolygon(corners, 4, false, dc.bkColor);
        dc.page->Text({font, text, place.origin, place.reference, place.angle, dc.textColor});
    }
    else if (dc.surface && !RasterIsEmpty(box))
        RenderText(dc, rasterizer, font, text, cell, place, box);
    if (bUpdate)
    {
        SIZE advance{cell.width, 0};
        DPtoLP(&advance);
        dc.position.x += advance.cx;
    }
    return TRUE;
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    if (!lpszString || nCount < 0)
        return CSize(0, 0);
    const TextPicture picture =
        TextRasterizer::Get().Measure(DeviceFont(*m_pImpl), CString(lpszString, nCount));
    SIZE size{picture.width, picture.height};
    DPtoLP(&size);
    return CSize(size);
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    if (!lpszString || !lpRect)
        return 0;
    CString text = nCount < 0 ? CString(lpszString) : CString(lpszString, nCount);
    if (!(nFormat & DT_NOPREFIX))
    {
        // "&x" marks a mnemonic and "&&" stands for "&".
        CString plain;
        for (int i = 0; i < text.GetLength(); ++i)
        {
            if (text[i] == '&' && i + 1 < text.GetLength())
                ++i;
            plain += text[i];
        }
        text = plain;
    }
    CStringArray lines;
    if (nFormat & DT_SINGLELINE)
        lines.Add(text);
    else
    {
        int start = 0;
        for (int i = 0; i <= text.GetLength(); ++i)
            if (i == text.GetLength() || text[i] == '\n')
            {
                CString line = text.Mid(start, i - start);
                line.TrimRight("\r");
                lines.Add(line);
                start = i + 1;
            }
    }
    const CSize lineSize = GetTextExtent("X", 1);
    const int lineHeight = lineSize.cy;
    int width = 0;
    for (int i = 0; i < lines.GetSize(); ++i)
        width = std::max(width, static_cast<int>(GetTextExtent(lines[i]).cx));
    const int height = lineHeight * static_cast<int>(lines.GetSize());
    if (nFormat & DT_CALCRECT)
    {
        lpRect->right = lpRect->left + width;
        lpRect->bottom = lpRect->top + height;
        return height;
    }
    int y = lpRect->top;
    if (nFormat & DT_SINGLELINE)
    {
        if (nFormat & DT_VCENTER)
            y = (lpRect->top + lpRect->bottom - lineHeight) / 2;
        else if (nFormat & DT_BOTTOM)
            y = lpRect->bottom - lineHeight;
    }
    const std::optional<RasterRegion> savedClip = m_pImpl->clip;
    if (!(nFormat & DT_NOCLIP))
    {
        CRect device(*lpRect);
        LPtoDP(&device);
        const RasterRegion region(NormalizedRect(device));
        m_pImpl->clip = savedClip ? RasterRegion::Combine(*savedClip, region, RGN_AND) : region;
        m_pImpl->UpdateClip();
    }
    const UINT savedAlign = SetTextAlign(TA_LEFT | TA_TOP);
    for (int i = 0; i < lines.GetSize(); ++i, y += lineHeight)
    {
        const int cx = GetTextExtent(lines[i]).cx;
        int x = lpRect->left;
        if (nFormat & DT_CENTER)
            x = (lpRect->left + lpRect->right - cx) / 2;
        else if (nFormat & DT_RIGHT)
            x = lpRect->right - cx;
        TextOut(x, y, lines[i]);
    }
    SetTextAlign(savedAlign);
    m_pImpl->clip = savedClip;
    m_pImpl->UpdateClip();
    return height;
}
