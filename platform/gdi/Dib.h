// Device-independent bitmaps: the packed form (BITMAPINFOHEADER, colour table, rows) of the
// clipboard and the BMP files of the resources, to and from pictures in memory.
#pragma once

#include "platform/gdi/Raster.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

constexpr DWORD BI_RGB = 0;

struct BITMAPINFOHEADER
{
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

// The picture of a packed bitmap with 1, 4, 8, 24 or 32 uncompressed bits per pixel; null when the
// bytes are damaged or of another kind. One bit per pixel gives a monochrome picture.
std::shared_ptr<RasterSurface> DibToSurface(std::span<const std::uint8_t> dib);
// The same from a whole BMP file.
std::shared_ptr<RasterSurface> BmpFileToSurface(std::span<const std::uint8_t> file);
// A packed bitmap of the picture: 24 bits per pixel, rows bottom-up.
std::vector<std::uint8_t> SurfaceToDib(const RasterSurface& surface);
