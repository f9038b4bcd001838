#include "graphics/pictures/Picture.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/gdi/PictureFile.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "values/text/LanguageStrings.h"

#include <array>
#include <climits>
#include <cmath>

namespace
{
// Reads the whole file; false when it cannot be opened or read.
bool LeseDatei(LPCTSTR pszDatei, std::vector<std::uint8_t>& bytes)
{
    CFile datei;
    if (!datei.Open(pszDatei, CFile::modeRead | CFile::typeBinary | CFile::shareDenyWrite))
        return false;
    try
    {
        const LONGLONG nLaenge = datei.GetLength();
        // Pictures are read whole; a file beyond what a read can take is no picture of ours.
        if (nLaenge < 0 || nLaenge > 0x7FFFFFFF)
            return false;
        bytes.resize(static_cast<size_t>(nLaenge));
        return datei.Read(bytes.data(), static_cast<UINT>(bytes.size())) == bytes.size();
    }
    catch (CFileException* pFehler)
    {
        pFehler->Delete();
        return false;
    }
}

// 8 bits of a colour to 5, rounded.
const std::array<BYTE, 256>& FuenfBit()
{
    static const std::array<BYTE, 256> tabelle = []
    {
        std::array<BYTE, 256> t{};
        for (int v = 0; v < 256; ++v)
            t[static_cast<size_t>(v)] = static_cast<BYTE>(std::lround(v * 31.0 / 255.0));
        return t;
    }();
    return tabelle;
}
} // namespace

void CPicture::Leeren()
{
    m_rgb.clear();
    m_rgb.shrink_to_fit();
    m_wBreite = m_wHoehe = 0;
}

int CPicture::Laden(LPCTSTR pszDatei)
{
    Leeren();
    std::vector<std::uint8_t> bytes;
    if (!LeseDatei(pszDatei, bytes))
        return kNichtLesbar;
    const std::shared_ptr<RasterSurface> pBild = PictureFileToSurface(bytes);
    if (!pBild)
        return kNichtErkannt;
    m_wBreite = static_cast<WORD>(pBild->width);
    m_wHoehe = static_cast<WORD>(pBild->height);
    m_rgb.reserve(pBild->pixels.size() * 3);
    for (const COLORREF pixel : pBild->pixels)
    {
        m_rgb.push_back(GetRValue(pixel));
        m_rgb.push_back(GetGValue(pixel));
        m_rgb.push_back(GetBValue(pixel));
    }
    m_bKonvertieren = TRUE;
    return kGelesen;
}

void CPicture::SetStandardPalette(int nArt)
{
    m_palette.clear();
    if (nArt == kPalette16)
    {
        // The sixteen colours every colour display shows: black, the dark and the light ones.
        m_palette = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                     {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                     {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                     {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    }
    else if (nArt == kPalette256)
    {
        // Six steps of each colour, then forty greys between them.
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    m_palette.push_back(
                        {static_cast<BYTE>(r * 51), static_cast<BYTE>(g * 51), static_cast<BYTE>(b * 51)});
        for (int k = 1; k <= 40; ++k)
        {
            const auto grau = static_cast<BYTE>(std::lround(k * 255.0 / 41.0));
            m_palette.push_back({grau, grau, grau});
        }
    }
    m_bKonvertieren = TRUE;
}

BYTE CPicture::PaletteIndex(const BYTE* pRgb) const
{
    size_t nBester = 0;
    int nAbstand = INT_MAX;
    for (size_t i = 0; i < m_palette.size() && nAbstand > 0; ++i)
    {
        const Farbe& f = m_palette[i];
        const int dr = f[0] - pRgb[0], dg = f[1] - pRgb[1], db = f[2] - pRgb[2];
        const int d = dr * dr + dg * dg + db * db;
        if (d < nAbstand)
        {
            nAbstand = d;
            nBester = i;
        }
    }
    return static_cast<BYTE>(nBester);
}

size_t CPicture::ZeilenLaenge(int nBreite, int nBits, int nAusrichtung)
{
    const size_t nBytes = (static_cast<size_t>(nBreite) * nBits + 7) / 8;
    const size_t nSchritt = nAusrichtung > 0 ? static_cast<size_t>(nAusrichtung) : 1;
    return (nBytes + nSchritt - 1) / nSchritt * nSchritt;
}

BOOL CPicture::Konvertiere(BYTE* pZiel, int nBits, int nPlanes, int nAusrichtung)
{
    if (nPlanes != 1 || (nBits != 4 && nBits != 8 && nBits != 16 && nBits != 24 && nBits != 32))
    {
        CString text;
        text.Format(LoadLanguageString(IDS_BILD_UNBEKANNTES_FORMAT), static_cast<unsigned>(nBits),
                    static_cast<unsigned>(nPlanes));
        MessageBox(text, LoadLanguageString(IDS_BILD_KONVERTIERUNGSFEHLER), 16);
        return FALSE;
    }
    if (nBits <= 8 && (m_palette.empty() || m_palette.size() > (1u << nBits)))
        SetStandardPalette(nBits == 4 ? kPalette16 : kPalette256);
    // 32 bits per pixel are rows of whole pixels already.
    const size_t nZeile = ZeilenLaenge(m_wBreite, nBits, nBits == 32 ? 4 : nAusrichtung);
    const std::array<BYTE, 256>& fuenf = FuenfBit();
    for (int y = 0; y < m_wHoehe; ++y)
    {
        BYTE* q = pZiel + nZeile * static_cast<size_t>(y);
        for (int x = 0; x < m_wBreite; ++x)
        {
            const BYTE* p = Pixel(x, y);
            switch (nBits)
            {
            case 4:
                if (x % 2 == 0)
                    *q = static_cast<BYTE>(PaletteIndex(p) << 4);
                else
                    *q++ |= PaletteIndex(p);
                break;
            case 8:
                *q++ = PaletteIndex(p);
                break;
            case 16:
            {
                const unsigned wert = (fuenf[p[0]] << 10) | (fuenf[p[1]] << 5) | fuenf[p[2]];
                *q++ = static_cast<BYTE>(wert);
                *q++ = static_cast<BYTE>(wert >> 8);
                break;
            }
            default:
                *q++ = p[2];
                *q++ = p[1];
                *q++ = p[0];
                if (nBits == 32)
                    ++q;
                break;
            }
        }
    }
    return TRUE;
}
