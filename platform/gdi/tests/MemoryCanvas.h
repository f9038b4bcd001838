// A colour picture in memory with a context drawing on it, for the tests of drawing: filled with
// one colour, or with a pattern of every colour so that inverting and combining operations show.
#pragma once

#include "platform/gdi/DC.h"
#include "platform/gdi/GdiData.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

class MemoryCanvas
{
public:
    // Without a colour the picture holds the pattern.
    MemoryCanvas(int width, int height, std::optional<COLORREF> color = std::nullopt)
    {
        EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
        EXPECT_TRUE(bitmap.CreateBitmap(width, height, 1, 32, nullptr));
        dc.SelectObject(&bitmap);
        unsigned seed = 12345;
        for (COLORREF& pixel : Pixels())
        {
            seed = seed * 1103515245 + 12345;
            pixel = color ? *color : (seed >> 8) & 0xFFFFFF;
        }
    }
    std::vector<COLORREF>& Pixels() { return bitmap.Data()->bitmap->pixels; }
    int Width() const { return bitmap.Data()->bitmap->width; }
    bool IsSet(int x, int y, COLORREF color)
    {
        return Pixels()[static_cast<size_t>(y) * Width() + x] == color;
    }

    CDC dc;
    CBitmap bitmap;
};
