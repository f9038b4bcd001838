/*
 * Builds raster surfaces from raw bits, packed bitmaps or resources and wraps them in the shared
 * data that a CBitmap attaches. The creating methods complete the surface before Attach, so a
 * rejected size or an unreadable picture leaves the object as it was. SetDIBits writes into the
 * attached surface instead, so a device context that has the bitmap selected sees the new pixels.
 */
#include "platform/gdi/Bitmap.h"

#include "platform/gdi/DCImpl.h"
#include "platform/gdi/Dib.h"
#include "platform/res/ImageResource.h"
#include "platform/res/Resource.h"

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

namespace
{
std::shared_ptr<GdiData> MakeBitmap(std::shared_ptr<RasterSurface> surface)
{
    auto data = std::make_shared<GdiData>(GdiKind::Bitmap);
    data->bitmap = std::move(surface);
    return data;
}
} // namespace

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits)
{
    if (nWidth <= 0 || nHeight <= 0 || nPlanes != 1 || (nBitcount != 1 && nBitcount != 32))
        return FALSE;
    auto surface = std::make_shared<RasterSurface>(nWidth, nHeight, nBitcount == 1);
    std::fill(surface->pixels.begin(), surface->pixels.end(), 0);
    if (lpBits)
    {
        const auto* bytes = static_cast<const BYTE*>(lpBits);
        // Rounds a row up to whole 16-bit words: 17 monochrome pixels give (17 + 15) / 16 = 2
        // words, or 4 bytes.
        const size_t stride = ((static_cast<size_t>(nWidth) * nBitcount + 15) / 16) * 2;
        for (int y = 0; y < nHeight; ++y)
        {
            const BYTE* line = bytes + stride * static_cast<size_t>(y);
            for (int x = 0; x < nWidth; ++x)
            {
                // The highest bit is the leftmost pixel: x = 10 reads byte 1, shifted right by 5.
                if (nBitcount == 1)
                    surface->At(x, y) = ((line[x / 8] >> (7 - x % 8)) & 1) ? RGB(255, 255, 255) : 0;
                else
                {
                    const BYTE* q = line + static_cast<size_t>(x) * 4;
                    // The source bytes are in the order blue, green, red; the fourth is ignored.
                    surface->At(x, y) = RGB(q[2], q[1], q[0]);
                }
            }
        }
    }
    return Attach(MakeBitmap(std::move(surface)));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    const DCImpl* pImpl = pDC ? pDC->GetImpl() : nullptr;
    const bool bMonochrome = pImpl && pImpl->memory && pImpl->surface && pImpl->surface->monochrome;
    if (nWidth <= 0 || nHeight <= 0)
        return FALSE;
    auto surface = std::make_shared<RasterSurface>(nWidth, nHeight, bMonochrome);
    std::fill(surface->pixels.begin(), surface->pixels.end(), 0);
    return Attach(MakeBitmap(std::move(surface)));
}

BOOL CBitmap::SetDIBits(std::span<const std::uint8_t> packedDib)
{
    const std::shared_ptr<GdiData> data = Data();
    RasterSurface* pTarget = data && data->kind == GdiKind::Bitmap ? data->bitmap.get() : nullptr;
    const std::shared_ptr<RasterSurface> pSource = DibToSurface(packedDib);
    // All checks come before the first write, so a failure leaves the pixels untouched.
    if (!pTarget || !pSource || pSource->width != pTarget->width || pSource->height != pTarget->height)
        return FALSE;
    for (size_t i = 0; i < pTarget->pixels.size(); ++i)
        pTarget->pixels[i] = pTarget->Stored(pSource->pixels[i]);
    pTarget->MarkDirty(pTarget->Box());
    return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    // Packs the number into a name pointer, so both overloads share one path.
    return LoadBitmap(MAKEINTRESOURCE(nIDResource));
}

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName)
{
    const std::optional<CImageResource> picture = CImageResource::LoadBitmap(lpszResourceName);
    if (!picture)
        return FALSE;
    auto surface = BmpFileToSurface(picture->bytes);
    return surface ? Attach(MakeBitmap(std::move(surface))) : FALSE;
}
