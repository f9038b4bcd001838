// The picture files of CPic: BMP of 8 or 24 bits, PCX of three planes and JPEG.
#include "graphics/pictures/Pic.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/ReplacementFile.h"
#include "platform/gdi/PictureFile.h"

namespace
{
// Writes the low 16 bits, low byte first, over bytes that must already exist: the vector is not
// grown. 300 (0x012C) is stored as 2C 01.
void Setze16(std::vector<BYTE>& datei, size_t nStelle, unsigned nWert)
{
    datei[nStelle] = static_cast<BYTE>(nWert);
    datei[nStelle + 1] = static_cast<BYTE>(nWert >> 8);
}

void Setze32(std::vector<BYTE>& datei, size_t nStelle, unsigned nWert)
{
    Setze16(datei, nStelle, nWert & 0xFFFF);
    Setze16(datei, nStelle + 2, nWert >> 16);
}

// Rows of BMP files are padded to whole 32-bit words.
size_t BmpZeile(size_t nBytes)
{
    // 15 bytes, five pixels of 24 bits, become 16; 16 stay 16.
    return (nBytes + 3) / 4 * 4;
}

// The PCX file ends its rows on a multiple of 16.
constexpr int kPcxZeilenBlock = 16;
} // namespace

// A single byte also becomes a pair, so a value of 0xC0 or more is not mistaken for a run length.
// 100 bytes of 7 give FF 07 for the first 63 and E5 07 for the other 37.
std::vector<BYTE> CPic::PCXKodiere(const BYTE* pZeile, size_t nLaenge)
{
    std::vector<BYTE> kodiert;
    // Worst case, no two neighbours equal: two bytes out for each byte in.
    kodiert.reserve(2 * nLaenge);
    for (size_t i = 0; i < nLaenge;)
    {
        size_t n = 1;
        while (i + n < nLaenge && n < 63 && pZeile[i + n] == pZeile[i])
            ++n;
        kodiert.push_back(static_cast<BYTE>(0xC0 + n));
        kodiert.push_back(pZeile[i]);
        i += n;
    }
    return kodiert;
}

std::vector<BYTE> CPic::Bmp() const
{
    const bool bPalette = m_nArt == kPalette;
    // Pixels start after 14 bytes of file header, 40 of info header and 256 palette entries of
    // four bytes (1078), or for true colour after the headers and four zero bytes (58). Offset 10
    // of the file states the same number.
    const size_t nKopf = bPalette ? 1078 : 58;
    const size_t nZeile = BmpZeile(static_cast<size_t>(m_nBreite) * (bPalette ? 1 : 3));
    // Filled with zeros, so the compression field (0, uncompressed), the row padding and the
    // fourth byte of each palette entry need no write below.
    std::vector<BYTE> datei(nKopf + nZeile * static_cast<size_t>(m_nHoehe), 0);
    datei[0] = 'B';
    datei[1] = 'M';
    Setze32(datei, 2, static_cast<unsigned>(datei.size()));
    Setze32(datei, 10, static_cast<unsigned>(nKopf));
    Setze32(datei, 14, 40);
    Setze32(datei, 18, static_cast<unsigned>(m_nBreite));
    // A positive height declares rows running from the bottom up, as the pixel loop stores them.
    Setze32(datei, 22, static_cast<unsigned>(m_nHoehe));
    Setze16(datei, 26, 1);
    Setze16(datei, 28, bPalette ? 8 : 24);
    if (bPalette)
    {
        const WORD nFarben = m_pPalette->GetAnzahl();
        Setze32(datei, 46, nFarben);
        for (int i = 0; i < nFarben && i < 256; ++i)
        {
            BYTE r = 0, g = 0, b = 0;
            m_pPalette->GetRGB(i, r, g, b);
            BYTE* p = &datei[54 + 4 * static_cast<size_t>(i)];
            p[0] = b;
            p[1] = g;
            p[2] = r;
        }
    }
    // Bottom row first.
    for (int y = 0; y < m_nHoehe; ++y)
    {
        BYTE* p = &datei[nKopf + nZeile * static_cast<size_t>(m_nHoehe - 1 - y)];
        for (int x = 0; x < m_nBreite; ++x)
        {
            if (bPalette)
                *p++ = m_pIndex->Get(x, y);
            else
            {
                *p++ = m_pBlau->Get(x, y);
                *p++ = m_pGruen->Get(x, y);
                *p++ = m_pRot->Get(x, y);
            }
        }
    }
    return datei;
}

std::vector<BYTE> CPic::Pcx() const
{
    // Plane lines hold an even number of bytes: a width of 5 gives 6, and the sixth keeps the 0
    // that zeile was built with.
    const size_t nEbenenZeile = (static_cast<size_t>(m_nBreite) + 1) / 2 * 2;
    std::vector<BYTE> datei(128, 0);
    datei[0] = 10;
    datei[1] = 5;
    datei[2] = 1;
    datei[3] = 8;
    Setze16(datei, 8, static_cast<unsigned>(m_nBreite - 1));
    Setze16(datei, 10, static_cast<unsigned>(m_nHoehe - 1));
    Setze16(datei, 12, 300);
    Setze16(datei, 14, 300);
    datei[65] = 3;
    Setze16(datei, 66, static_cast<unsigned>(nEbenenZeile));
    Setze16(datei, 68, 1);
    std::vector<BYTE> zeile(nEbenenZeile, 0);
    auto schreibe = [&]
    {
        // Each plane line is encoded by itself, so no run crosses into the next line.
        const std::vector<BYTE> kodiert = PCXKodiere(zeile.data(), zeile.size());
        datei.insert(datei.end(), kodiert.begin(), kodiert.end());
    };
    for (int y = 0; y < m_nHoehe; ++y)
        for (const CChannel* pKanal : {m_pRot.Get(), m_pGruen.Get(), m_pBlau.Get()})
        {
            for (int x = 0; x < m_nBreite; ++x)
                zeile[static_cast<size_t>(x)] = pKanal->Get(x, y);
            schreibe();
        }
    // The buffer still holds the blue bytes of the last row; uncleared, they would be repeated in
    // the lines added below.
    std::fill(zeile.begin(), zeile.end(), 0);
    for (int y = m_nHoehe; y % kPcxZeilenBlock != 0; ++y)
        schreibe();
    return datei;
}

std::vector<BYTE> CPic::Jpeg() const
{
    // Pixels come through GetPixel and not from the channels, so a palette picture can be written
    // too.
    return RgbRowsToJpeg(m_nBreite, m_nHoehe, m_nQualitaet,
                         [this](int y, std::uint8_t* pZeile)
                         {
                             for (int x = 0; x < m_nBreite; ++x, pZeile += 3)
                                 GetPixel(x, y, pZeile[0], pZeile[1], pZeile[2]);
                         });
}

std::vector<BYTE> CPic::DateiInhalt(int nFormat) const
{
    if (nFormat == kBmp && (m_nArt == kPalette || m_nArt == kEchtfarbe))
        return Bmp();
    // Pcx reads the red, green and blue channels directly, so a palette picture must not reach it.
    if (nFormat == kPcx && m_nArt == kEchtfarbe)
        return Pcx();
    if (nFormat == kJpeg)
        return Jpeg();
    return {};
}

BOOL CPic::Speichern(LPCTSTR pszDatei, int nFormat) const
{
    // The content is complete in memory before the file is touched, so an unsupported format
    // creates nothing.
    const std::vector<BYTE> inhalt = DateiInhalt(nFormat);
    if (inhalt.empty())
        return FALSE;
    return WriteReplacing(
        pszDatei,
        [&](const CString& strPfad)
        {
            CFile datei;
            if (!datei.Open(strPfad, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
                AfxThrowFileException(CFileException::genericException, -1, strPfad);
            datei.Write(inhalt.data(), static_cast<UINT>(inhalt.size()));
            datei.Close();
        });
}
