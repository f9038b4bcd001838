// Picture files: BMP (through the packed-bitmap reader of Dib.h) and JPEG (through libjpeg),
// recognised by their first bytes. Every reader is bounded against damaged files: it answers null,
// never crashes, and allocates only for what the file's bytes can fill.
#pragma once

#include "platform/gdi/Raster.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

// The largest side of a picture file's picture: widths and heights are kept in 16 bits.
constexpr int kMaxPictureSide = 0xFFFF;

// The picture of a baseline or progressive JPEG file in grey or colour; null when the bytes are
// not a whole JPEG, are damaged, or name a side above kMaxPictureSide.
std::shared_ptr<RasterSurface> JpegFileToSurface(std::span<const std::uint8_t> file);

// The picture of a BMP or JPEG file, told apart by its signature; null for any other bytes.
std::shared_ptr<RasterSurface> PictureFileToSurface(std::span<const std::uint8_t> file);

// A baseline JPEG file of a picture in red, green, blue at the quality (0 to 100), each row filled
// by fillRow (row index from the top, 3 × nWidth bytes); empty when libjpeg refuses the picture.
std::vector<std::uint8_t> RgbRowsToJpeg(int nWidth, int nHeight, int nQuality,
                                        const std::function<void(int, std::uint8_t*)>& fillRow);
