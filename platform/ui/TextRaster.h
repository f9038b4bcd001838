// Private to the platform layer: text set in a font by the toolkit, as the ink of its cell.
#pragma once

#include "platform/base/String.h"
#include "platform/ui/GdiObject.h"

#include <vector>

struct TextPicture
{
    int width = 0;
    int height = 0;
    int ascent = 0;
    // One byte per pixel of the cell, row by row: whether the text covers it.
    std::vector<unsigned char> ink;
};

// The cell of the text (the font's height in device pixels) with its ink.
TextPicture TamRenderText(const LOGFONT& font, const CString& text);
// The cell only.
TextPicture TamMeasureText(const LOGFONT& font, const CString& text);
