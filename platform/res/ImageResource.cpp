/*
 * Reads just enough of a BMP, CUR or ICO file to refuse a malformed header and learn the picture's
 * size. The three public loaders differ only in the kind and resource type they hand to the local
 * Load, which finds the bytes and passes them to Parse. The pixels are neither decoded nor copied:
 * the result's span points at the bytes Parse was given.
 */
#include "platform/res/ImageResource.h"

#include "platform/res/Resource.h"
#include "platform/res/ResourceReader.h"

#include <limits>

namespace
{

std::optional<CImageResource> Load(CImageResource::Kind kind, LPCTSTR lpszName, LPCTSTR lpszType,
                                   HINSTANCE hInst)
{
    std::span<const std::uint8_t> data;
    if (!AfxFindResourceData(lpszName, lpszType, data, hInst))
        return std::nullopt;
    return CImageResource::Parse(kind, data);
}

} // namespace

std::optional<CImageResource> CImageResource::Parse(Kind kind, std::span<const std::uint8_t> data)
{
    CImageResource image;
    image.kind = kind;
    image.bytes = data;
    CResourceReader in(data);
    if (kind == Kind::Bitmap)
    {
        // When the first byte differs, && skips the second read and all later fields shift by one;
        // the shifted values do no harm, as a false signature refuses the file.
        const bool signature = in.U8() == 'B' && in.U8() == 'M';
        in.Bytes(12);
        const std::uint32_t headerSize = in.U32();
        image.nWidth = in.I32();
        const std::int32_t nRawHeight = in.I32();
        // A top-down bitmap has a negative height; the most negative one has no positive counterpart.
        if (!signature || headerSize < 40 || in.Failed() || image.nWidth <= 0 || nRawHeight == 0 ||
            nRawHeight == std::numeric_limits<std::int32_t>::min())
            return std::nullopt;
        image.nHeight = nRawHeight < 0 ? -nRawHeight : nRawHeight;
        return image;
    }
    const bool header = in.U16() == 0 && in.U16() == (kind == Kind::Cursor ? 2 : 1);
    const std::uint16_t count = in.U16();
    const std::uint8_t width = in.U8();
    const std::uint8_t height = in.U8();
    in.U16(); // colour count, reserved
    const std::uint16_t hotX = in.U16();
    const std::uint16_t hotY = in.U16();
    const std::uint32_t size = in.U32();
    const std::uint32_t offset = in.U32();
    // The offset is tested first so that the subtraction cannot wrap. With 100 bytes and offset
    // 22, a size of 78 passes and 79 is refused.
    if (!header || count == 0 || in.Failed() || offset > data.size() || size > data.size() - offset)
        return std::nullopt;
    // One byte cannot hold 256, so the format writes that size as 0.
    image.nWidth = width == 0 ? 256 : width;
    image.nHeight = height == 0 ? 256 : height;
    if (kind == Kind::Cursor)
    {
        image.nHotSpotX = hotX;
        image.nHotSpotY = hotY;
    }
    return image;
}

std::optional<CImageResource> CImageResource::LoadBitmap(LPCTSTR lpszResourceName, HINSTANCE hInst)
{
    return Load(Kind::Bitmap, lpszResourceName, RT_BITMAP, hInst);
}

std::optional<CImageResource> CImageResource::LoadCursor(LPCTSTR lpszResourceName, HINSTANCE hInst)
{
    return Load(Kind::Cursor, lpszResourceName, RT_GROUP_CURSOR, hInst);
}

std::optional<CImageResource> CImageResource::LoadIcon(LPCTSTR lpszResourceName, HINSTANCE hInst)
{
    return Load(Kind::Icon, lpszResourceName, RT_GROUP_ICON, hInst);
}
