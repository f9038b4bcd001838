// Texture pictures through the toolkit's decoders, with the checks that keep a damaged or hostile
// file from reaching OpenGL: the file's length, the picture's sides, the size of its pixel data, and
// for uncompressed bitmaps the rows the header promises against the bytes the file holds.
#include "platform/gl/GLKontext.h"

#include "platform/base/Path.h"
#include "platform/ui/WxBridge.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cstdio>
#include <fstream>

namespace
{
constexpr long long kGroessteDatei = 256LL << 20;
constexpr int kGroessteSeite = 16384;
constexpr long long kGroessteBilddaten = 256LL << 20;

std::uint32_t Wort(const unsigned char* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// For a bitmap file: whether the pixel rows its header promises lie within the file. Other formats
// and compressed bitmaps are left to the decoder.
bool BitmapPasst(const CString& strDatei, long long nLaenge, CString& fehler)
{
    std::ifstream datei(static_cast<const char*>(strDatei), std::ios::binary);
    unsigned char kopf[34] = {};
    if (!datei.read(reinterpret_cast<char*>(kopf), sizeof kopf))
        return true;
    if (kopf[0] != 'B' || kopf[1] != 'M')
        return true;
    const std::uint32_t nDaten = Wort(kopf + 10);
    const std::uint32_t nKopf = Wort(kopf + 14);
    if (nKopf < 40)
        return true;
    const auto nBreite = static_cast<std::int32_t>(Wort(kopf + 18));
    const auto nHoehe = static_cast<std::int32_t>(Wort(kopf + 22));
    const int nBits = kopf[28] | (kopf[29] << 8);
    const std::uint32_t nKompression = Wort(kopf + 30);
    if (nKompression != 0 && nKompression != 3)
        return true;
    const long long w = nBreite < 0 ? -static_cast<long long>(nBreite) : nBreite;
    const long long h = nHoehe < 0 ? -static_cast<long long>(nHoehe) : nHoehe;
    if (w == 0 || h == 0 || w > kGroessteSeite || h > kGroessteSeite || nBits <= 0 || nBits > 32)
    {
        fehler = "The picture's size is not valid.";
        return false;
    }
    const long long nZeile = (w * nBits + 31) / 32 * 4;
    if (nDaten > nLaenge || nZeile * h > nLaenge - nDaten)
    {
        fehler = "The picture file is shorter than its header says.";
        return false;
    }
    return true;
}

void SichereHandler()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_BMP))
        wxImage::AddHandler(new wxBMPHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
}
} // namespace

bool LeseTexturBild(const CString& strName, SGLTexturBild& bild, CString& fehler)
{
    bild = {};
    if (strName.IsEmpty())
    {
        fehler = "No picture file is named.";
        return false;
    }
    // The pens name their pictures in the program's form (the texture folder and the name, joined
    // by a backslash).
    const CString strDatei = AfxResolvePath(strName);
    const wxString name = TamToWx(strDatei);
    if (!wxFileName::FileExists(name))
    {
        fehler = "The picture file does not exist: " + strDatei;
        return false;
    }
    const wxULongLong nLaenge = wxFileName::GetSize(name);
    if (nLaenge == wxInvalidSize || nLaenge.GetValue() > static_cast<unsigned long long>(kGroessteDatei))
    {
        fehler = "The picture file is too large or cannot be read: " + strDatei;
        return false;
    }
    if (!BitmapPasst(strDatei, static_cast<long long>(nLaenge.GetValue()), fehler))
    {
        fehler += " " + strDatei;
        return false;
    }
    SichereHandler();
    wxImage image;
    {
        // The decoder's own complaints become the answer, not a window.
        const wxLogNull stumm;
        if (!image.LoadFile(name, wxBITMAP_TYPE_ANY) || !image.IsOk())
        {
            fehler = "The picture file is damaged or of an unknown kind: " + strDatei;
            return false;
        }
    }
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    if (w <= 0 || h <= 0 || w > kGroessteSeite || h > kGroessteSeite || 3LL * w * h > kGroessteBilddaten)
    {
        fehler = "The picture is too large: " + strDatei;
        return false;
    }
    bild.nBreite = w;
    bild.nHoehe = h;
    const std::size_t nZeile = static_cast<std::size_t>(w) * 3;
    bild.rgb.resize(nZeile * h);
    const unsigned char* pDaten = image.GetData();
    // The toolkit's rows run top-down; OpenGL takes the bottom row first.
    for (int y = 0; y < h; ++y)
        std::copy_n(pDaten + static_cast<std::size_t>(h - 1 - y) * nZeile, nZeile,
                    bild.rgb.data() + static_cast<std::size_t>(y) * nZeile);
    return true;
}
