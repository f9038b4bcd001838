/*
 * Converts pictures between in-memory surfaces and uncompressed packed bitmaps. Reading checks the
 * header, sizes and table bounds first, and only then allocates the surface and decodes pixel by
 * pixel, so a refused bitmap costs nothing. A BMP file takes the same path once its file header is
 * cut off. Writing produces one fixed form, which the reader accepts.
 */
#include "platform/gdi/Dib.h"

#include <cstring>

namespace
{
constexpr size_t kHeaderSize = 40;
constexpr size_t kFileHeaderSize = 14;

// Assembles the value byte by byte, lowest first, so neither the alignment of p nor the byte order
// of the machine matters. The caller guarantees four readable bytes.
std::uint32_t Read32(const std::uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Read16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
void Write32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Write16(std::vector<std::uint8_t>& out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
} // namespace

std::shared_ptr<RasterSurface> DibToSurface(std::span<const std::uint8_t> dib)
{
    if (dib.size() < kHeaderSize)
        return nullptr;
    const std::uint8_t* p = dib.data();
    const std::uint32_t headerSize = Read32(p);
    const auto width = static_cast<std::int32_t>(Read32(p + 4));
    const auto rawHeight = static_cast<std::int32_t>(Read32(p + 8));
    const unsigned bits = Read16(p + 14);
    const std::uint32_t compression = Read32(p + 16);
    std::uint32_t colorsUsed = Read32(p + 32);
    // A longer header is accepted: its extra fields are ignored, and the colour table is looked
    // for after them.
    if (headerSize < kHeaderSize || headerSize > dib.size() || compression != BI_RGB)
        return nullptr;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return nullptr;
    // Bounded sizes keep a damaged header from asking for absurd amounts of memory.
    constexpr std::int32_t kMaxSide = 1 << 15;
    // The lower bound on rawHeight also keeps the negation below from overflowing.
    if (width <= 0 || width > kMaxSide || rawHeight == 0 || rawHeight < -kMaxSide || rawHeight > kMaxSide)
        return nullptr;
    const bool bTopDown = rawHeight < 0;
    const int height = bTopDown ? -rawHeight : rawHeight;
    // Zero means a full table: 4 bits give 16 entries, so with a 40-byte header the rows start at
    // 40 + 64 = 104.
    if (bits <= 8 && (colorsUsed == 0 || colorsUsed > (1u << bits)))
        colorsUsed = bits <= 8 ? (1u << bits) : 0;
    if (bits > 8)
        colorsUsed = 0;
    const size_t tableOffset = headerSize;
    const size_t bitsOffset = tableOffset + static_cast<size_t>(colorsUsed) * 4;
    // Rows are padded to whole 32-bit units: 3 pixels of 24 bits take 9 bytes but occupy 12.
    const size_t stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
    // The first test must come first, or the subtraction in the second could wrap around.
    if (bitsOffset > dib.size() || stride * static_cast<size_t>(height) > dib.size() - bitsOffset)
        return nullptr;
    // Pixels may name entries beyond a shortened table; those come out black instead of reading
    // row data as colours.
    auto paletteColor = [&](unsigned index) -> COLORREF
    {
        if (index >= colorsUsed)
            return 0;
        const std::uint8_t* q = p + tableOffset + static_cast<size_t>(index) * 4;
        return RGB(q[2], q[1], q[0]);
    };
    auto surface = std::make_shared<RasterSurface>(width, height, bits == 1);
    for (int row = 0; row < height; ++row)
    {
        const std::uint8_t* line = p + bitsOffset + stride * static_cast<size_t>(row);
        // With a positive height the first stored row is the bottom one: for height 3, row 0 goes
        // to y = 2.
        const int y = bTopDown ? row : height - 1 - row;
        for (int x = 0; x < width; ++x)
        {
            COLORREF color = 0;
            switch (bits)
            {
            case 1:
                // The leftmost pixel is the highest bit: x = 10 is bit 5 of byte 1.
                color = paletteColor((line[x / 8] >> (7 - x % 8)) & 1);
                break;
            case 4:
                color = paletteColor((line[x / 2] >> (x % 2 ? 0 : 4)) & 0xF);
                break;
            case 8:
                color = paletteColor(line[x]);
                break;
            default:
            {
                // Bytes are stored blue, green, red; the fourth byte of a 32-bit pixel is ignored.
                const std::uint8_t* q = line + static_cast<size_t>(x) * (bits / 8);
                color = RGB(q[2], q[1], q[0]);
                break;
            }
            }
            surface->At(x, y) = surface->Stored(color);
        }
    }
    return surface;
}

std::shared_ptr<RasterSurface> BmpFileToSurface(std::span<const std::uint8_t> file)
{
    if (file.size() < kFileHeaderSize || file[0] != 'B' || file[1] != 'M')
        return nullptr;
    return DibToSurface(file.subspan(kFileHeaderSize));
}

std::vector<std::uint8_t> SurfaceToDib(const RasterSurface& surface)
{
    const size_t stride = ((static_cast<size_t>(surface.width) * 24 + 31) / 32) * 4;
    const size_t imageSize = stride * static_cast<size_t>(surface.height);
    std::vector<std::uint8_t> dib;
    dib.reserve(kHeaderSize + imageSize);
    Write32(dib, kHeaderSize);
    Write32(dib, static_cast<std::uint32_t>(surface.width));
    // The positive height declares the bottom-up order in which the loop below writes.
    Write32(dib, static_cast<std::uint32_t>(surface.height));
    Write16(dib, 1);
    Write16(dib, 24);
    Write32(dib, BI_RGB);
    Write32(dib, static_cast<std::uint32_t>(imageSize));
    Write32(dib, 3780); // 96 pixels per inch
    Write32(dib, 3780);
    Write32(dib, 0);
    Write32(dib, 0);
    for (int y = surface.height - 1; y >= 0; --y)
    {
        const size_t start = dib.size();
        for (int x = 0; x < surface.width; ++x)
        {
            const COLORREF color = surface.At(x, y);
            dib.push_back(GetBValue(color));
            dib.push_back(GetGValue(color));
            dib.push_back(GetRValue(color));
        }
        // Fills the row up to the stride with zeros.
        dib.resize(start + stride, 0);
    }
    return dib;
}
