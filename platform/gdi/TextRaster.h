// Private to the platform layer: text set in a font as the ink of its cell, for pictures in memory.
// Fonts are the toolkit's: the user-interface layer installs its rasterizer when it starts. Until
// then there are no fonts, and text takes no room and shows nothing.
#pragma once

#include "platform/base/String.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/InstalledService.h"

#include <vector>

struct TextPicture
{
    // The text's cell: its size and the height of the base line above its bottom's descent.
    int width = 0;
    int height = 0;
    int ascent = 0;
    // The part of the cell rendered, and one byte per pixel of it, row by row: whether the text
    // covers it.
    RECT part{0, 0, 0, 0};
    std::vector<unsigned char> ink;

    bool Ink(long long u, long long v) const
    {
        if (u < part.left || v < part.top || u >= part.right || v >= part.bottom)
            return false;
        return ink[static_cast<size_t>(v - part.top) * static_cast<size_t>(part.right - part.left) +
                   static_cast<size_t>(u - part.left)] != 0;
    }
};

class TextRasterizer : public InstalledService<TextRasterizer>
{
public:
    virtual ~TextRasterizer() = default;
    // The cell of the text (the font's height in device pixels), without ink.
    virtual TextPicture Measure(const LOGFONT&, const CString&) const { return {}; }
    // Sets the part of the measured cell in the box of cell coordinates and its ink; a text far
    // larger than any device costs only its part. The plain cell is empty and has none.
    virtual void Render(const LOGFONT&, const CString&, TextPicture&, const RECT&) const {}
};
