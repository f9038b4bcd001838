// Pictures of the language library: bitmaps (BMP files), cursors (CUR files) and icons (ICO files),
// handed out as the file's bytes with the size of the picture, for the drawing layer to decode.
#pragma once

#include "platform/base/Types.h"
#include "platform/res/Library.h"

#include <cstdint>
#include <optional>
#include <span>

struct CImageResource
{
    enum class Kind
    {
        Bitmap,
        Cursor,
        Icon,
    };

    Kind kind = Kind::Bitmap;
    std::span<const std::uint8_t> bytes; // the whole file; lives as long as the library is loaded
    int nWidth = 0;
    int nHeight = 0;
    int nHotSpotX = 0; // cursors only
    int nHotSpotY = 0;

    static std::optional<CImageResource> LoadBitmap(LPCTSTR lpszResourceName, HINSTANCE hInst = nullptr);
    static std::optional<CImageResource> LoadCursor(LPCTSTR lpszResourceName, HINSTANCE hInst = nullptr);
    static std::optional<CImageResource> LoadIcon(LPCTSTR lpszResourceName, HINSTANCE hInst = nullptr);
    // nullopt when the bytes are not a well-formed file of that kind.
    static std::optional<CImageResource> Parse(Kind kind, std::span<const std::uint8_t> data);
};
