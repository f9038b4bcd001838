/*
 * Turns a LOGFONT and a string into a measured cell, a mask of ink or glyphs on a cairo context.
 * All three paths take their font from one small cache, and rendering starts by measuring, so the
 * mask is clipped to the same cell that measuring reports. The cache and the measuring context are
 * shared static state without a lock, so calls must not run at the same time.
 */
#include "platform/ui/TextRaster.h"

#include "platform/ui/WxBridge.h"

#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <cairo.h>

#include <algorithm>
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
    // The sign of the height is dropped, so -16 and 16 give the same font, and 0 becomes 13
    // pixels.
    wxFontInfo info(wxSize(0, logFont.lfHeight == 0 ? 13 : std::abs(logFont.lfHeight)));
    if (logFont.lfFaceName[0])
        info.FaceName(TamToWx(logFont.lfFaceName));
    // Fixed pitch is tested first and so wins over a roman family.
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
    // The list is ordered by creation, and a hit does not move its entry, so the oldest built font
    // goes first when a seventeenth is needed. A returned reference holds only until its entry is
    // dropped.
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

// A memory context kept for measuring.
wxMemoryDC& MeasuringContext()
{
    struct Measuring
    {
        // The bitmap must stay declared before the context, which is constructed from it.
        wxBitmap bitmap{1, 1, 24};
        wxMemoryDC dc{bitmap};
    };
    static auto* pMeasuring = new Measuring;
    return pMeasuring->dc;
}
} // namespace

TextPicture TamMeasureText(const LOGFONT& font, const CString& text)
{
    // Without the toolkit there are no fonts: text takes no room and shows nothing.
    if (!TamToolkitReady())
        return {};
    wxMemoryDC& dc = MeasuringContext();
    dc.SetFont(ToolkitFont(font));
    wxCoord width = 0, height = 0, descent = 0;
    // Empty text is measured as a space, so it still has the font's height and ascent; its width
    // is then set to 0.
    dc.GetTextExtent(text.IsEmpty() ? wxString(" ") : TamToWx(text), &width, &height, &descent);
    TextPicture picture;
    picture.width = text.IsEmpty() ? 0 : width;
    picture.height = height;
    picture.ascent = height - descent;
    return picture;
}

TextPicture TamRenderText(const LOGFONT& font, const CString& text, const RECT& part)
{
    TextPicture picture = TamMeasureText(font, text);
    // Only the overlap with the cell is rendered: a part from 40 to 90 in a cell 50 wide becomes
    // 40 to 50.
    picture.part = CRect(part) & CRect(0, 0, picture.width, picture.height);
    const int width = picture.part.right - picture.part.left;
    const int height = picture.part.bottom - picture.part.top;
    if (width <= 0 || height <= 0)
        return picture;
    // White text on black, read back; smoothed edges count as ink from half coverage on.
    wxBitmap bitmap(width, height, 24);
    {
        // The inner scope destroys the context, which releases the bitmap before its pixels are
        // read.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.SetFont(ToolkitFont(font));
        dc.SetTextForeground(*wxWHITE);
        dc.DrawText(TamToWx(text), -picture.part.left, -picture.part.top);
    }
    const wxImage image = bitmap.ConvertToImage();
    const unsigned char* pData = image.GetData();
    picture.ink.resize(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < picture.ink.size(); ++i)
    {
        const int level = pData[3 * i] + pData[3 * i + 1] + pData[3 * i + 2];
        // The three channels are summed against 384: 130 in each gives 390 and is ink, 127 in each
        // gives 381 and is not.
        picture.ink[i] = level >= 3 * 128 ? 1 : 0;
    }
    return picture;
}

void TamDrawText(cairo_t* pCairo, const LOGFONT& font, const CString& text, COLORREF color)
{
    if (!TamToolkitReady())
        return;
    cairo_save(pCairo);
    // Glyphs go straight to the caller's context, so the ink threshold of the mask plays no part
    // here.
    const std::unique_ptr<wxGraphicsContext> gc(
        wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(pCairo));
    gc->SetFont(ToolkitFont(font), wxColour(GetRValue(color), GetGValue(color), GetBValue(color)));
    gc->DrawText(TamToWx(text), 0, 0);
    cairo_restore(pCairo);
}
