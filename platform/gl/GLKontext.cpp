/*
 * Copies the current context's frame into COLORREF rows and drops alpha; a context without a size
 * gives an empty vector.
 */
#include "platform/gl/GLKontext.h"

#include <GL/gl.h>

std::vector<COLORREF> CGLKontext::LesePixel() const
{
    const int w = GetBreite();
    const int h = GetHoehe();
    if (w <= 0 || h <= 0)
        return {};
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    // An alignment of 8 left by other code would pad the 12-byte rows of a 3-pixel width to 16 and
    // overrun rgba.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // OpenGL's rows run bottom-up; the picture's row y is the GL row h - 1 - y.
    std::vector<COLORREF> pixel(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
    {
        const std::uint8_t* pZeile = rgba.data() + static_cast<std::size_t>(h - 1 - y) * w * 4;
        COLORREF* pAus = pixel.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x)
            pAus[x] = RGB(pZeile[4 * x], pZeile[4 * x + 1], pZeile[4 * x + 2]);
    }
    return pixel;
}
