// Pictures of bitmaps, cursors and icons. A BMP, CUR or ICO file is embedded as it is; an XPM file
// (the project's drawings are kept in that text form) is converted: a bitmap into a 24-bit BMP,
// a cursor or icon into a CUR or ICO file with one 32-bit image, its hot spot from the XPM.
#pragma once

#include "platform/res/compiler/ScriptError.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rc
{

enum class ImageKind
{
    Bitmap,
    Cursor,
    Icon,
};

// The file's bytes in the form the resource type stores; throws ScriptError (at place) when the
// file is missing, damaged or of another kind.
std::vector<std::uint8_t> ReadImageFile(const std::string& path, ImageKind kind, const SourcePlace& place);

// The conversion alone, for an XPM text in memory.
std::vector<std::uint8_t> ConvertXpm(const std::string& xpm, ImageKind kind, const SourcePlace& place);

} // namespace rc
