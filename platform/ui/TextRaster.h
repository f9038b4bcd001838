// Private to the platform layer: text set in a font by the toolkit, as the ink of its cell for
// pictures in memory, or as glyphs on a cairo context for printed pages.
#pragma once

#include "platform/base/String.h"
#include "platform/base/ColorRef.h"
#include "platform/ui/GdiObject.h"

#include <vector>

using cairo_t = struct _cairo;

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

// The cell of the text (the font's height in device pixels), without ink.
TextPicture TamMeasureText(const LOGFONT& font, const CString& text);
// Adds to the measured cell the ink of its part in the box of cell coordinates; a text far larger
// than any device costs only its part.
void TamRenderText(const LOGFONT& font, const CString& text, TextPicture& picture, const RECT& part);
// The text in the colour with its cell's top left corner at the context's origin.
void TamDrawText(cairo_t* pCairo, const LOGFONT& font, const CString& text, COLORREF color);
