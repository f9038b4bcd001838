// CPicture: a raster picture read from a BMP or JPEG file, kept as red, green, blue triples row by
// row from the top, and written into the pixel format of a device. The class that puts it on a
// device derives from it and gives it its message box.
#pragma once

#include "graphics/pictures/Palette.h"
#include "platform/base/Types.h"

#include <memory>
#include <vector>

class CPicture
{
public:
    CPicture() = default;
    virtual ~CPicture() = default;
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    // What Laden answers.
    enum : int
    {
        kNichtErkannt = 0, // neither BMP nor JPEG, or damaged; the picture is empty
        kGelesen = 1,
        kNichtLesbar = 2, // the file cannot be opened or read
    };
    // Empties the picture, then reads the file; the picture stays empty unless it answers kGelesen.
    int Laden(LPCTSTR pszDatei);
    void Leeren();

    WORD GetBreite() const { return m_wBreite; }
    WORD GetHoehe() const { return m_wHoehe; }
    BOOL HatPixel() const { return !m_rgb.empty(); }
    // Whether the device form of the picture must be made again (a new picture was read).
    BOOL MussKonvertieren() const { return m_bKonvertieren; }
    void SetKonvertiert() { m_bKonvertieren = FALSE; }

    // Replaces the palette by the fixed one of the kind (CPalOld::kWuerfel252 for displays of 256
    // colours, CPalOld::kFenster16 for those of 16); another kind changes nothing.
    void SetPalette(int nArt);
    // Null until a palette is set; a true-colour device needs none.
    const CPalOld* GetPalette() const { return m_pPalette.get(); }

    // How 4- and 8-bit rows take their colours: the nearest entry, or the nearest after the error
    // of the pixels before is spread onto it (Floyd and Steinberg). Another mode writes nothing.
    enum : int
    {
        kNaechsteFarbe = 0,
        kFehlerVerteilung = 1,
    };
    void SetDiffusion(int nModus) { m_nDiffusion = nModus; }
    int GetDiffusion() const { return m_nDiffusion; }

    // Bytes of one device row of nBits per pixel, padded to nAusrichtung bytes.
    static size_t ZeilenLaenge(int nBreite, int nBits, int nAusrichtung);
    // Writes the rows, top first, in 4 or 8 bits per pixel (palette indices by the diffusion mode,
    // the left pixel of a byte in its high half), 16 (5 bits each of red, green, blue), 24
    // (blue, green, red) or 32 bits per pixel (blue, green, red, the fourth byte untouched) of one
    // plane into pZiel, which holds GetHoehe() rows of ZeilenLaenge; all but 32 bits pad their rows
    // to nAusrichtung. A palette that is missing or has more entries than the pixels can index is
    // first replaced by the fixed palette of 16 or 252 colours.
    // Another format is reported through MessageBox and nothing is written.
    BOOL Konvertiere(BYTE* pZiel, int nBits, int nPlanes, int nAusrichtung);

    // The message box of the picture's reports; the flags and answers are CWinPicture's.
    virtual int MessageBox(LPCTSTR pszText, LPCTSTR pszTitel, UINT nFlags) = 0;

protected:
    // The pixel of column x and row y (from the top) as red, green, blue.
    const BYTE* Pixel(int x, int y) const
    {
        return m_rgb.data() + (static_cast<size_t>(y) * m_wBreite + x) * 3;
    }

private:
    // The palette index of every pixel, row by row from the top, by the diffusion mode; empty for
    // another mode.
    std::vector<WORD> PaletteIndizes() const;

    WORD m_wBreite = 0;
    WORD m_wHoehe = 0;
    std::vector<BYTE> m_rgb;
    std::unique_ptr<CPalOld> m_pPalette;
    int m_nDiffusion = kFehlerVerteilung;
    BOOL m_bKonvertieren = FALSE;
};
