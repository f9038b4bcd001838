// A tool bar's picture strip: a bitmap of the language library holding the bar's pictures of one
// size one after the other, row by row as far as the bitmap is wide (pictures are counted from the
// top left). The button grey (192, 192, 192) is transparent.
#pragma once

#include "platform/base/Types.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class CPictureStrip
{
public:
    // nullopt when the bitmap is missing, not an uncompressed 24-bit bitmap, or damaged.
    static std::optional<CPictureStrip> Load(UINT nBitmapID, int cxPicture, int cyPicture);
    static std::optional<CPictureStrip> Parse(std::span<const std::uint8_t> bmp, int cxPicture,
                                              int cyPicture);

    int GetCount() const { return (m_cxStrip / m_cxPicture) * (m_cyStrip / m_cyPicture); }
    int GetPictureWidth() const { return m_cxPicture; }
    int GetPictureHeight() const { return m_cyPicture; }
    // The picture as RGBA bytes, row by row from the top; empty for an index outside the strip.
    std::vector<BYTE> GetPicture(int nIndex) const;

private:
    int m_cxStrip = 0;
    int m_cyStrip = 0;
    int m_cxPicture = 1;
    int m_cyPicture = 1;
    std::vector<BYTE> m_rgb; // top row first, three bytes a pixel
};
