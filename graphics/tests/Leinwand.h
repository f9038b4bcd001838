// A memory context on a 32-bit picture of one colour, for the tests that look at the pixels drawn.
#pragma once

#include "platform/base/Rect.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

#include <gtest/gtest.h>

#include <algorithm>

class CLeinwand
{
public:
    static constexpr COLORREF kWeiss = RGB(255, 255, 255);

    CLeinwand(int nBreite, int nHoehe, COLORREF grund = kWeiss) : m_nBreite(nBreite), m_nHoehe(nHoehe)
    {
        EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
        EXPECT_TRUE(bild.CreateBitmap(nBreite, nHoehe, 1, 32, nullptr));
        dc.SelectObject(&bild);
        dc.FillSolidRect(0, 0, nBreite, nHoehe, grund);
    }
    COLORREF At(int x, int y) const { return dc.GetPixel(x, y); }
    // The box around every pixel not of the colour.
    CRect Bemalt(COLORREF grund = kWeiss) const
    {
        CRect box(m_nBreite, m_nHoehe, 0, 0);
        for (int y = 0; y < m_nHoehe; ++y)
            for (int x = 0; x < m_nBreite; ++x)
                if (At(x, y) != grund)
                    box = CRect(std::min<int>(box.left, x), std::min<int>(box.top, y),
                                std::max<int>(box.right, x + 1), std::max<int>(box.bottom, y + 1));
        return box;
    }

    CDC dc;
    CBitmap bild;

private:
    int m_nBreite, m_nHoehe;
};
