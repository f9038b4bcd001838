// Text crosses into the toolkit as Unicode and comes back as Windows-1252.
#include "platform/ui/WxBridge.h"

#include <wx/colour.h>
#include <wx/strconv.h>
#include <wx/string.h>

namespace
{
const wxCSConv& Cp1252()
{
    static const wxCSConv conv(wxFONTENCODING_CP1252);
    return conv;
}
} // namespace

wxString TamToWx(LPCTSTR lpsz)
{
    return lpsz ? wxString(lpsz, Cp1252()) : wxString();
}

CString TamFromWx(const wxString& s)
{
    // Characters that Windows-1252 lacks become '?', as the system's conversion does.
    std::string bytes;
    for (wxUniChar ch : s)
    {
        const wxString one(ch);
        const wxCharBuffer buffer = one.mb_str(Cp1252());
        bytes += buffer.length() == 1 ? buffer.data()[0] : '?';
    }
    return CString(bytes);
}

wxColour TamToWxColour(COLORREF color)
{
    return wxColour(GetRValue(color), GetGValue(color), GetBValue(color));
}

COLORREF TamFromWxColour(const wxColour& color)
{
    return RGB(color.Red(), color.Green(), color.Blue());
}
