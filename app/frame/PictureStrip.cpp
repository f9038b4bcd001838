/*
 * Turns a bitmap into single tool-bar pictures. Load fetches the bytes and hands them to Parse,
 * which checks the header and the size before it copies the pixels into top-down RGB; GetPicture
 * then cuts one picture out and adds the transparency. Since Parse rejects bad input as a whole,
 * GetPicture needs to check only the index.
 */
#include "app/frame/PictureStrip.h"

#include "platform/res/ImageResource.h"
#include "platform/res/Resource.h"

namespace
{
// Puts the little-endian bytes together one by one, so neither alignment nor the machine's byte
// order matters. The caller must make sure that offset + 3 lies inside the data.
std::uint32_t ReadU32(std::span<const std::uint8_t> data, std::size_t offset)
{
    return static_cast<std::uint32_t>(data[offset]) | static_cast<std::uint32_t>(data[offset + 1]) << 8 |
           static_cast<std::uint32_t>(data[offset + 2]) << 16 |
           static_cast<std::uint32_t>(data[offset + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> data, std::size_t offset)
{
    return static_cast<std::uint16_t>(data[offset] | data[offset + 1] << 8);
}

// The BMP file header and the info header; all fixed offsets read in Parse lie within these 54
// bytes.
constexpr std::size_t kHeaderBytes = 14 + 40;
constexpr int kMaxSide = 1 << 14;
} // namespace

std::optional<CPictureStrip> CPictureStrip::Load(UINT nBitmapID, int cxPicture, int cyPicture)
{
    const std::optional<CImageResource> bitmap = CImageResource::LoadBitmap(MAKEINTRESOURCE(nBitmapID));
    if (!bitmap)
        return std::nullopt;
    return Parse(bitmap->bytes, cxPicture, cyPicture);
}

std::optional<CPictureStrip> CPictureStrip::Parse(std::span<const std::uint8_t> bmp, int cxPicture,
                                                  int cyPicture)
{
    if (cxPicture <= 0 || cyPicture <= 0 || bmp.size() < kHeaderBytes || bmp[0] != 'B' || bmp[1] != 'M')
        return std::nullopt;
    const std::uint32_t pixelOffset = ReadU32(bmp, 10);
    const auto width = static_cast<std::int32_t>(ReadU32(bmp, 18));
    const auto height = static_cast<std::int32_t>(ReadU32(bmp, 22));
    // A negative height marks a top-down bitmap. Limiting both sides also keeps the negation and
    // the size calculations below from overflowing.
    if (ReadU32(bmp, 14) < 40 || ReadU16(bmp, 28) != 24 || ReadU32(bmp, 30) != 0 || width <= 0 ||
        width > kMaxSide || height == 0 || height > kMaxSide || height < -kMaxSide)
        return std::nullopt;
    const bool bBottomUp = height > 0;
    const int cy = bBottomUp ? height : -height;
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 gives 15 bytes of pixels and a
    // row of 16.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    // The offset is tested first so that the subtraction cannot wrap; dividing instead of
    // multiplying avoids an overflow.
    if (pixelOffset > bmp.size() || (bmp.size() - pixelOffset) / rowBytes < static_cast<std::size_t>(cy))
        return std::nullopt;
    CPictureStrip strip;
    strip.m_cxStrip = width;
    strip.m_cyStrip = cy;
    strip.m_cxPicture = cxPicture;
    strip.m_cyPicture = cyPicture;
    strip.m_rgb.resize(static_cast<std::size_t>(width) * cy * 3);
    for (int y = 0; y < cy; ++y)
    {
        const std::size_t row = pixelOffset + rowBytes * static_cast<std::size_t>(bBottomUp ? cy - 1 - y : y);
        for (int x = 0; x < width; ++x)
        {
            const std::size_t from = row + static_cast<std::size_t>(x) * 3;
            BYTE* to = &strip.m_rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            // BMP stores blue, green, red; the strip keeps red, green, blue.
            to[0] = bmp[from + 2];
            to[1] = bmp[from + 1];
            to[2] = bmp[from];
        }
    }
    return strip;
}

std::vector<BYTE> CPictureStrip::GetPicture(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return {};
    // Not zero here: a picture wider than the strip makes GetCount 0, and each index was refused
    // above. With a strip 160 wide and pictures of 16 by 15, index 23 lies at left 48, top 30.
    const int nPerRow = m_cxStrip / m_cxPicture;
    const int left = nIndex % nPerRow * m_cxPicture;
    const int top = nIndex / nPerRow * m_cyPicture;
    std::vector<BYTE> rgba(static_cast<std::size_t>(m_cxPicture) * m_cyPicture * 4);
    for (int y = 0; y < m_cyPicture; ++y)
        for (int x = 0; x < m_cxPicture; ++x)
        {
            const BYTE* from = &m_rgb[(static_cast<std::size_t>(top + y) * m_cxStrip + left + x) * 3];
            BYTE* to = &rgba[(static_cast<std::size_t>(y) * m_cxPicture + x) * 4];
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = from[0] == 192 && from[1] == 192 && from[2] == 192 ? 0 : 255;
        }
    return rgba;
}
