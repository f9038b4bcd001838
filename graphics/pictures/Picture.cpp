/*
 * Decodes a picture file into red, green, blue triples and turns these into rows of 4 to 32 bits
 * per pixel for a device. Laden fills the triples and marks the picture as needing conversion;
 * Konvertiere later reads them without changing them. For 4 and 8 bits it first makes sure of a
 * palette that fits, then has PaletteIndizes choose all indices before a row is written.
 * Konvertiere leaves the mark set, and the caller clears it with SetKonvertiert once the device
 * has the rows.
 */
#include "graphics/pictures/Picture.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/gdi/PictureFile.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <array>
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
        // A short read counts as a failure. An empty file passes here with no bytes, and the
        // decoder in Laden judges it.
        return datei.Read(bytes.data(), static_cast<UINT>(bytes.size())) == bytes.size();
    }
    catch (CFileException* pFehler)
    {
        // The exception arrives as a pointer, so the handler has to release it.
        pFehler->Delete();
        return false;
    }
}

// 8 bits of a colour to 5, rounded.
const std::array<BYTE, 256>& FuenfBit()
{
    // Built on the first call and shared afterwards. Rounding differs from dropping three bits: 5
    // gives 0.61 and so 1, where a shift would give 0.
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

// The size goes to 0 together with the pixels because Pixel computes its offsets from the width.
// Palette and diffusion mode stay for the next picture.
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

void CPicture::SetPalette(int nArt)
{
    if (nArt != CPalOld::kWuerfel252 && nArt != CPalOld::kFenster16)
        return;
    // The old palette object is destroyed, so a pointer obtained earlier from GetPalette is no
    // longer valid. Indices made with it no longer fit either, hence the mark for conversion.
    m_pPalette = std::make_unique<CPalOld>();
    m_pPalette->SetzeArt(static_cast<WORD>(nArt));
    m_bKonvertieren = TRUE;
}

// Needs m_pPalette to be set, which Konvertiere sees to before the call.
std::vector<WORD> CPicture::PaletteIndizes() const
{
    std::vector<WORD> indizes;
    if (m_nDiffusion != kNaechsteFarbe && m_nDiffusion != kFehlerVerteilung)
        return indizes;
    const int w = m_wBreite;
    indizes.reserve(static_cast<size_t>(w) * m_wHoehe);
    // The errors collected for this row from the row above and for the next row, three channels
    // a place, one place more than the row for the share below and right of the last pixel.
    std::vector<int> oben(static_cast<size_t>(w + 1) * 3, 0);
    std::vector<int> unten(oben.size(), 0);
    for (int y = 0; y < m_wHoehe; ++y)
    {
        // The error handed to the right starts at zero in each row and does not wrap round from
        // the row before.
        int links[3] = {0, 0, 0};
        for (int x = 0; x < w; ++x)
        {
            const BYTE* p = Pixel(x, y);
            if (m_nDiffusion == kNaechsteFarbe)
            {
                indizes.push_back(m_pPalette->Index(p[0], p[1], p[2]));
                continue;
            }
            // Colour plus collected errors can leave the byte range; it is clamped before the
            // casts below, which would otherwise wrap 260 to 4.
            int v[3];
            for (int c = 0; c < 3; ++c)
                v[c] = std::clamp(p[c] + links[c] + oben[static_cast<size_t>(x) * 3 + c], 0, 255);
            const WORD nIndex =
                m_pPalette->Index(static_cast<BYTE>(v[0]), static_cast<BYTE>(v[1]), static_cast<BYTE>(v[2]));
            indizes.push_back(nIndex);
            BYTE f[3] = {0, 0, 0};
            m_pPalette->GetRGB(nIndex, f[0], f[1], f[2]);
            for (int c = 0; c < 3; ++c)
            {
                // Each share truncated toward zero, as integer division does.
                const int nFehler = v[c] - f[c];
                // With 100 wanted and 51 found the error is 49: 21 go right, 15 below, 3 below
                // right and 9 below left. The 1 lost by truncation is not carried on.
                links[c] = nFehler * 7 / 16;
                unten[static_cast<size_t>(x) * 3 + c] += nFehler * 5 / 16;
                unten[static_cast<size_t>(x + 1) * 3 + c] += nFehler / 16;
                // The first column has no place below left; its share is dropped.
                if (x > 0)
                    unten[static_cast<size_t>(x - 1) * 3 + c] += nFehler * 3 / 16;
            }
        }
        // The errors gathered for the next row become the current ones, and the used buffer is
        // cleared to collect again.
        oben.swap(unten);
        std::fill(unten.begin(), unten.end(), 0);
    }
    return indizes;
}

size_t CPicture::ZeilenLaenge(int nBreite, int nBits, int nAusrichtung)
{
    // Five pixels of 4 bits are 20 bits, so 3 bytes, and 4 when padded to 4. An alignment of 0 or
    // less counts as 1.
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
    std::vector<WORD> indizes;
    if (nBits <= 8)
    {
        // A palette of 252 entries is replaced for 4 bits, which can index 16; one of 16 entries
        // is kept for 8 bits.
        if (!m_pPalette || m_pPalette->GetAnzahl() > (1u << nBits))
            SetPalette(nBits == 4 ? CPalOld::kFenster16 : CPalOld::kWuerfel252);
        indizes = PaletteIndizes();
        // An unknown diffusion mode returned no indices; stopping here keeps the loop from reading
        // past them.
        if (indizes.size() != m_rgb.size() / 3)
            return FALSE;
    }
    // 32 bits per pixel are rows of whole pixels already.
    const size_t nZeile = ZeilenLaenge(m_wBreite, nBits, nBits == 32 ? 4 : nAusrichtung);
    const std::array<BYTE, 256>& fuenf = FuenfBit();
    for (int y = 0; y < m_wHoehe; ++y)
    {
        // Each row starts from its own offset, so padding or a half-filled last byte does not
        // shift the next one.
        BYTE* q = pZiel + nZeile * static_cast<size_t>(y);
        for (int x = 0; x < m_wBreite; ++x)
        {
            const BYTE* p = Pixel(x, y);
            switch (nBits)
            {
            case 4:
            {
                const auto nIndex = static_cast<BYTE>(indizes[static_cast<size_t>(y) * m_wBreite + x] & 0x0F);
                // The even column assigns, which clears the low half; the odd one adds to it and
                // moves on. Indices 1, 2, 3 give 0x12 0x30.
                if (x % 2 == 0)
                    *q = static_cast<BYTE>(nIndex << 4);
                else
                    *q++ |= nIndex;
                break;
            }
            case 8:
                *q++ = static_cast<BYTE>(indizes[static_cast<size_t>(y) * m_wBreite + x]);
                break;
            case 16:
            {
                // Red takes bits 10 to 14 and the top bit stays 0: pure red is 0x7C00, stored as
                // 00 7C.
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
