#include "platform/ui/TextRaster.h"

#include "platform/ui/WxBridge.h"

#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>

#include <cstdlib>

namespace
{
wxFont ToolkitFont(const LOGFONT& logFont)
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

TextPicture Cell(wxMemoryDC& dc, const LOGFONT& logFont, const CString& text)
{
    dc.SetFont(ToolkitFont(logFont));
    wxCoord width = 0, height = 0, descent = 0;
    dc.GetTextExtent(text.IsEmpty() ? wxString(" ") : TamToWx(text), &width, &height, &descent);
    TextPicture picture;
    picture.width = text.IsEmpty() ? 0 : width;
    picture.height = height;
    picture.ascent = height - descent;
    return picture;
}
} // namespace

TextPicture TamMeasureText(const LOGFONT& font, const CString& text)
{
    wxBitmap scratch(1, 1, 24);
    wxMemoryDC dc(scratch);
    return Cell(dc, font, text);
}

TextPicture TamRenderText(const LOGFONT& font, const CString& text)
{
    TextPicture picture = TamMeasureText(font, text);
    if (picture.width <= 0 || picture.height <= 0)
        return picture;
    // White text on black, read back; smoothed edges count as ink from half coverage on.
    wxBitmap bitmap(picture.width, picture.height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.SetFont(ToolkitFont(font));
        dc.SetTextForeground(*wxWHITE);
        dc.DrawText(TamToWx(text), 0, 0);
    }
    const wxImage image = bitmap.ConvertToImage();
    const unsigned char* pData = image.GetData();
    picture.ink.resize(static_cast<size_t>(picture.width) * picture.height);
    for (size_t i = 0; i < picture.ink.size(); ++i)
    {
        const int level = pData[3 * i] + pData[3 * i + 1] + pData[3 * i + 2];
        picture.ink[i] = level >= 3 * 128 ? 1 : 0;
    }
    return picture;
}
