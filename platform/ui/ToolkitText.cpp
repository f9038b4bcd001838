// The toolkit's text: its fonts set the device contexts' text and the glyphs of printed pages.
#include "platform/ui/ToolkitText.h"

#include "platform/gdi/TextRaster.h"
#include "platform/ui/WxBridge.h"

#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/graphics.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>

namespace
{
wxFont MakeToolkitFont(const LOGFONT& logFont)
{
    const int pitch = logFont.lfPitchAndFamily & 0x03;
    const int family = logFont.lfPitchAndFamily & 0xF0;
    wxFontInfo info(wxSize(0, logFont.lfHeight == 0 ? 13 : std::abs(logFont.lfHeight)));
    if (logFont.lfFaceName[0])
        info.FaceName(TamToWx(logFont.lfFaceName));
    if (pitch == FIXED_PITCH || family == FF_MODERN)
        info.Family(wxFONTFAMILY_TELETYPE);
    else if (family == FF_ROMAN)
        info.Family(wxFONTFAMILY_ROMAN);
    else
        info.Family(wxFONTFAMILY_SWISS);
    info.Weight(logFont.lfWeight == FW_DONTCARE ? wxFONTWEIGHT_NORMAL : static_cast<int>(logFont.lfWeight));
    info.Italic(logFont.lfItalic != 0)
        .Underlined(logFont.lfUnderline != 0)
        .Strikethrough(logFont.lfStrikeOut != 0);
    return wxFont(info);
}

// The toolkit's fonts of the last few descriptions: a drawing sets many texts in few fonts.
const wxFont& ToolkitFont(const LOGFONT& logFont)
{
    struct Entry
    {
        LOGFONT logFont;
        wxFont font;
    };
    static auto* recent = new std::deque<Entry>;
    for (const Entry& entry : *recent)
        if (std::memcmp(&entry.logFont, &logFont, sizeof(LOGFONT)) == 0)
            return entry.font;
    constexpr size_t kKept = 16;
    if (recent->size() == kKept)
        recent->pop_back();
    recent->push_front({logFont, MakeToolkitFont(logFont)});
    return recent->front().font;
}

// Glyphs up to this height are set by the toolkit; larger ones, which would be rasterised whole
// however little of them shows, are filled as outlines.
constexpr LONG kMostGlyphPixels = 1024;

// The font at the largest size whose glyphs are set, and the factor to the font's own size.
LOGFONT SetSize(const LOGFONT& font, double& scale)
{
    LOGFONT set = font;
    scale = 1;
    if (std::abs(font.lfHeight) > kMostGlyphPixels)
    {
        scale = std::abs(font.lfHeight) / static_cast<double>(kMostGlyphPixels);
        set.lfHeight = font.lfHeight < 0 ? -kMostGlyphPixels : kMostGlyphPixels;
        set.lfWidth = static_cast<LONG>(std::lround(font.lfWidth / scale));
    }
    return set;
}

// The text's glyph outlines filled in white in a cell of the height, its base line at the ascent
// below the origin. The outlines are taken at the largest size whose glyphs are set, without the
// context's transformation (the font machinery fails on huge sizes), and scaled up to the cell, so
// that any size costs only its part.
void DrawOutlines(cairo_t* pCairo, const LOGFONT& logFont, const CString& text, const TextPicture& cell)
{
    double scale = 1;
    const wxFont& font = ToolkitFont(SetSize(logFont, scale));
    cairo_save(pCairo);
    cairo_identity_matrix(pCairo);
    cairo_select_font_face(pCairo, font.GetFaceName().utf8_str(),
                           logFont.lfItalic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           logFont.lfWeight >= FW_BOLD ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pCairo, kMostGlyphPixels);
    cairo_font_extents_t extents;
    cairo_font_extents(pCairo, &extents);
    scale = cell.height / (extents.ascent + extents.descent);
    cairo_new_path(pCairo);
    cairo_move_to(pCairo, 0, cell.ascent / scale);
    cairo_text_path(pCairo, TamToWx(text).utf8_str());
    cairo_path_t* pPath = cairo_copy_path(pCairo);
    cairo_restore(pCairo);
    cairo_new_path(pCairo);
    cairo_scale(pCairo, scale, scale);
    cairo_append_path(pCairo, pPath);
    cairo_path_destroy(pPath);
    cairo_set_source_rgb(pCairo, 1, 1, 1);
    cairo_fill(pCairo);
}

// A memory context kept for measuring.
wxMemoryDC& MeasuringContext()
{
    struct Measuring
    {
        wxBitmap bitmap{1, 1, 24};
        wxMemoryDC dc{bitmap};
    };
    static auto* pMeasuring = new Measuring;
    return pMeasuring->dc;
}

// The device contexts' text: the ink of what the toolkit sets.
class ToolkitTextRasterizer final : public TextRasterizer
{
public:
    TextPicture Measure(const LOGFONT& font, const CString& text) const override;
    void Render(const LOGFONT& font, const CString& text, TextPicture& picture,
                const RECT& part) const override;
};
} // namespace

TextPicture ToolkitTextRasterizer::Measure(const LOGFONT& font, const CString& text) const
{
    // Without the toolkit there are no fonts: text takes no room and shows nothing.
    if (!TamToolkitReady())
        return {};
    // Fonts larger than glyphs are set are measured at that size and scaled.
    double scale = 1;
    wxMemoryDC& dc = MeasuringContext();
    dc.SetFont(ToolkitFont(SetSize(font, scale)));
    wxCoord width = 0, height = 0, descent = 0;
    dc.GetTextExtent(text.IsEmpty() ? wxString(" ") : TamToWx(text), &width, &height, &descent);
    auto scaled = [scale](wxCoord length) { return static_cast<int>(std::min(length * scale, 1e9)); };
    TextPicture picture;
    picture.width = text.IsEmpty() ? 0 : scaled(width);
    picture.height = scaled(height);
    picture.ascent = scaled(height - descent);
    return picture;
}

void ToolkitTextRasterizer::Render(const LOGFONT& font, const CString& text, TextPicture& picture,
                                   const RECT& part) const
{
    picture.part = CRect(part) & CRect(0, 0, picture.width, picture.height);
    const int width = picture.part.right - picture.part.left;
    const int height = picture.part.bottom - picture.part.top;
    picture.ink.clear();
    if (width <= 0 || height <= 0)
        return;
    // White text on black; smoothed edges count as ink from half coverage on.
    cairo_surface_t* pImage = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* pCairo = cairo_create(pImage);
    cairo_translate(pCairo, -picture.part.left, -picture.part.top);
    if (std::abs(font.lfHeight) <= kMostGlyphPixels)
        TamDrawText(pCairo, font, text, RGB(255, 255, 255));
    else
        DrawOutlines(pCairo, font, text, picture);
    cairo_destroy(pCairo);
    cairo_surface_flush(pImage);
    const unsigned char* pData = cairo_image_surface_get_data(pImage);
    const int stride = cairo_image_surface_get_stride(pImage);
    picture.ink.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
    {
        const auto* pRow = reinterpret_cast<const std::uint32_t*>(pData + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x)
        {
            const std::uint32_t pixel = pRow[x];
            const unsigned level = (pixel & 0xFF) + ((pixel >> 8) & 0xFF) + ((pixel >> 16) & 0xFF);
            picture.ink[static_cast<size_t>(y) * width + x] = level >= 3 * 128 ? 1 : 0;
        }
    }
    cairo_surface_destroy(pImage);
}

void TamDrawText(cairo_t* pCairo, const LOGFONT& font, const CString& text, COLORREF color)
{
    if (!TamToolkitReady())
        return;
    cairo_save(pCairo);
    const std::unique_ptr<wxGraphicsContext> gc(
        wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(pCairo));
    gc->SetFont(ToolkitFont(font), wxColour(GetRValue(color), GetGValue(color), GetBValue(color)));
    gc->DrawText(TamToWx(text), 0, 0);
    cairo_restore(pCairo);
}

void TamInstallToolkitText()
{
    static auto* s_pRasterizer = new ToolkitTextRasterizer;
    TextRasterizer::Install(s_pRasterizer);
}

const wxFont& TamToolkitFont(const LOGFONT& logFont)
{
    return ToolkitFont(logFont);
}
