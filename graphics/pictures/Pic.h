// CPic: the raster picture the sheets save a view as: palette indices with their palette, or three
// channels of red, green and blue. It is filled pixel by pixel, scaled, reduced to a palette and
// written as a BMP, PCX or JPEG file.
#pragma once

#include "core/RefPtr.h"
#include "graphics/pictures/Channel.h"
#include "graphics/pictures/Palette.h"

#include <memory>
#include <vector>

class CPic
{
public:
    // Kinds of picture.
    enum : int
    {
        kLeer = 0,
        kPalette = 4,   // an index channel and its palette
        kEchtfarbe = 5, // red, green and blue channels
    };
    // File formats of Speichern.
    enum : int
    {
        kBmp = 2,
        kPcx = 3,
        kJpeg = 5,
    };
    static constexpr WORD kStandardQualitaet = 75;

    CPic() = default;
    // Kind, size and the number of kept states of the source, with copies of its channels and
    // (for a palette picture) of its palette and lookup table.
    CPic(const CPic& quelle);
    CPic& operator=(const CPic&) = delete;
    // A picture of the kind and size; a palette picture gets the colour cube of 252 entries.
    CPic(int nArt, int nBreite, int nHoehe, WORD nZustaende = 0);
    virtual ~CPic();

    void Init(int nArt, int nBreite, int nHoehe, BOOL bPaletteBehalten = FALSE,
              int nPalettenArt = CPal::kWuerfel252);
    void Reset(BOOL bPaletteBehalten = FALSE);

    int GetArt() const { return m_nArt; }
    int GetBreite() const { return m_nBreite; }
    int GetHoehe() const { return m_nHoehe; }
    BOOL IsGeaendert() const { return m_bGeaendert; }
    WORD GetQualitaet() const { return m_nQualitaet; }
    void SetQualitaet(WORD nQualitaet) { m_nQualitaet = nQualitaet; }
    CPalIndex* GetPalette() const { return m_pPalette.Get(); }
    CChannel* GetKanal(int nKanalArt) const;

    // A pixel outside the picture, or of an empty picture, leaves the colour as it was.
    void GetPixel(int x, int y, CRgb& farbe) const;
    void GetPixel(int x, int y, BYTE& r, BYTE& g, BYTE& b) const;
    // A palette picture stores the index of the nearest palette colour.
    void SetPixel(int x, int y, const CRgb& farbe);

    BOOL ZuRGB();
    // A true-colour picture reduced to a copy of the palette; only for the palette kind.
    BOOL ZuIndex(int nArt, const CPalIndex& palette);
    BOOL Konvertiere(int nArt, const CPalIndex& palette, BOOL bNurRGB);
    // Every new pixel takes the old one at the truncated proportional position.
    void SetGroesse(int nBreite, int nHoehe);

    // FALSE for a format or kind that cannot be written and when the file cannot be written whole;
    // a failed write leaves any earlier file of the name as it was.
    BOOL Speichern(LPCTSTR pszDatei, int nFormat) const;
    // The bytes Speichern writes; empty where it answers FALSE before writing.
    std::vector<BYTE> DateiInhalt(int nFormat) const;
    // One plane line in runs of at most 63 equal bytes, each as 0xC0 + length and the value.
    static std::vector<BYTE> PCXKodiere(const BYTE* pZeile, size_t nLaenge);

private:
    std::vector<BYTE> Bmp() const;
    std::vector<BYTE> Pcx() const;
    std::vector<BYTE> Jpeg() const;
    BOOL Innen(int x, int y) const { return x >= 0 && y >= 0 && x < m_nBreite && y < m_nHoehe; }
    void MerkeZustand();
    void VerwerfeZustand();

    int m_nArt = kLeer;
    int m_nBreite = 0;
    int m_nHoehe = 0;
    CRefPtr<CPalIndex> m_pPalette;
    BOOL m_bGeaendert = FALSE;
    WORD m_nQualitaet = kStandardQualitaet;
    // Slots of the previous states kept while the picture is scaled; the first is the latest.
    WORD m_nZustaende = 0;
    std::vector<std::unique_ptr<CPic>> m_zustaende;
    CRefPtr<CChannel> m_pIndex;
    CRefPtr<CChannel> m_pRot;
    CRefPtr<CChannel> m_pGruen;
    CRefPtr<CChannel> m_pBlau;
};
