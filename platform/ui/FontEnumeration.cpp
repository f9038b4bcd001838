#include "platform/ui/FontEnumeration.h"

#include "platform/ui/WxBridge.h"

#include <wx/fontenum.h>
#include <wx/fontmap.h>

#include <cstring>

namespace
{
template <std::size_t N> void CopyName(char (&target)[N], const wxString& name)
{
    const CString text = TamFromWx(name);
    std::strncpy(target, text, N - 1);
    target[N - 1] = '\0';
}
} // namespace

void EnumFontFamiliesEx(const LOGFONT& filter, const std::function<void(const ENUMLOGFONTEX&)>& report)
{
    wxArrayString faces = wxFontEnumerator::GetFacenames();
    faces.Sort();
    const wxString wanted(filter.lfFaceName);
    // The toolkit's faces cover every script they have glyphs for: each is one Unicode font.
    const wxString script = wxFontMapper::GetEncodingDescription(wxFONTENCODING_UTF8);
    if (filter.lfCharSet != DEFAULT_CHARSET && filter.lfCharSet != ANSI_CHARSET)
        return;
    for (const wxString& face : faces)
    {
        // A logical font holds the face's name cut to its field.
        if (!wanted.empty() && face.Left(LF_FACESIZE - 1).CmpNoCase(wanted) != 0)
            continue;
        ENUMLOGFONTEX font{};
        CopyName(font.elfLogFont.lfFaceName, face);
        font.elfLogFont.lfWeight = FW_NORMAL;
        font.elfLogFont.lfCharSet = ANSI_CHARSET;
        CopyName(font.elfFullName, face);
        CopyName(font.elfStyle, "Regular");
        CopyName(font.elfScript, script);
        report(font);
    }
}
