// Pictures: reading BMP and JPEG files, writing their rows in a device's format, drawing them 1:1,
// stretched and fitted onto a printed page, the message box of their reports, and the placed
// picture of a sheet.
#include "graphics/objects/GOBitmap.h"
#include "graphics/pictures/WinPicture.h"
#include "graphics/tests/Leinwand.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "platform/base/MessageBox.h"
#include "platform/gdi/Dib.h"
#include "platform/gdi/GdiData.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/tests/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// A BMP file of the surface, through the platform's packed-bitmap writer.
std::string BmpDatei(const RasterSurface& bild)
{
    const std::vector<std::uint8_t> dib = SurfaceToDib(bild);
    const std::uint32_t nGroesse = static_cast<std::uint32_t>(14 + dib.size());
    std::string datei{'B', 'M'};
    for (const std::uint32_t wert : {nGroesse, 0u, 14u + 40u})
        for (int i = 0; i < 4; ++i)
            datei.push_back(static_cast<char>(wert >> (8 * i)));
    datei.append(dib.begin(), dib.end());
    return datei;
}

// A picture w × h whose pixel (x, y) is red 10x, green 10y, blue 7.
RasterSurface Verlauf(int w, int h)
{
    RasterSurface bild(w, h, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bild.At(x, y) = RGB(10 * x, 10 * y, 7);
    return bild;
}

// A picture that notes its reports instead of showing them.
class CNotierendesBild : public CWinPicture
{
public:
    int MessageBox(LPCTSTR pszText, LPCTSTR pszTitel, UINT nFlags) override
    {
        m_meldungen.push_back(std::string(pszText) + " | " + pszTitel + " | " + std::to_string(nFlags));
        return 0;
    }
    std::vector<std::string> m_meldungen;
};

class PictureTest : public ::testing::Test
{
protected:
    // A picture read from a BMP file of the surface.
    void Lade(CPicture& bild, const RasterSurface& pixel)
    {
        ASSERT_EQ(bild.Laden(m_ordner.Put("bild.bmp", BmpDatei(pixel))), CPicture::kGelesen);
    }

    ScratchFolder m_ordner;
};
} // namespace

TEST_F(PictureTest, LoadingAnswersReadUnreadableOrUnrecognised)
{
    CNotierendesBild bild;
    Lade(bild, Verlauf(5, 3));
    EXPECT_EQ(bild.GetBreite(), 5);
    EXPECT_EQ(bild.GetHoehe(), 3);
    EXPECT_TRUE(bild.MussKonvertieren());

    EXPECT_EQ(bild.Laden(m_ordner / "fehlt.bmp"), CPicture::kNichtLesbar);
    EXPECT_FALSE(bild.HatPixel());
    EXPECT_EQ(bild.Laden(m_ordner.Put("text.bmp", "keine Grafik")), CPicture::kNichtErkannt);
    EXPECT_EQ(bild.GetBreite(), 0);
    std::ifstream in(TestDataFolder("platform/gdi") / "pictures" / "ramp.jpg", std::ios::binary);
    const std::string jpeg(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(bild.Laden(m_ordner.Put("bild.jpg", jpeg)), CPicture::kGelesen);
    EXPECT_EQ(bild.GetBreite(), 8);
    EXPECT_EQ(bild.GetHoehe(), 4);
}

// Three by two pixels of (255, 128, 4), the first (5, 0, 0).
RasterSurface Orange()
{
    RasterSurface pixel(3, 2, false);
    for (COLORREF& p : pixel.pixels)
        p = RGB(255, 128, 4);
    pixel.At(0, 0) = RGB(5, 0, 0);
    return pixel;
}

// Rows of 16 and 24 bits are padded to the alignment, 32-bit rows never; the fourth byte of a
// 32-bit pixel is left as it was.
TEST_F(PictureTest, RowsInTheDevicesFormat)
{
    CNotierendesBild bild;
    Lade(bild, Orange());
    struct SFall
    {
        int nBits;
        size_t nZeile;
        std::vector<BYTE> ersteZeile;
    };
    const SFall faelle[] = {
        {24, 12, {0, 0, 5, 4, 128, 255, 4, 128, 255, 0xEE, 0xEE, 0xEE}},
        // red 255 → 31, green 128 → 16, blue 4 → 0; red 5 → 1
        {16, 8, {0x00, 0x04, 0x00, 0x7E, 0x00, 0x7E, 0xEE, 0xEE}},
        {32, 12, {0, 0, 5, 0xEE, 4, 128, 255, 0xEE, 4, 128, 255, 0xEE}},
    };
    for (const SFall& fall : faelle)
    {
        SCOPED_TRACE(fall.nBits);
        EXPECT_EQ(CPicture::ZeilenLaenge(3, fall.nBits, 4), fall.nZeile);
        std::vector<BYTE> ziel(fall.nZeile * 2, 0xEE);
        ASSERT_TRUE(bild.Konvertiere(ziel.data(), fall.nBits, 1, 4));
        EXPECT_EQ(std::vector<BYTE>(ziel.begin(), ziel.begin() + static_cast<std::ptrdiff_t>(fall.nZeile)),
                  fall.ersteZeile);
    }
    EXPECT_TRUE(bild.m_meldungen.empty());
}

// Rows of 4 and 8 bits index the nearest entry of the standard palette of 16 or 256 colours.
TEST_F(PictureTest, PaletteRowsIndexTheNearestColour)
{
    CNotierendesBild bild;
    Lade(bild, Orange());
    bild.SetStandardPalette(CPicture::kPalette256);
    ASSERT_EQ(bild.GetPalette().size(), 256u);
    EXPECT_EQ(bild.GetPalette()[198], (CPicture::Farbe{255, 153, 0}));
    std::vector<BYTE> ziel(8, 0xEE);
    ASSERT_TRUE(bild.Konvertiere(ziel.data(), 8, 1, 4));
    EXPECT_EQ(std::vector<BYTE>(ziel.begin(), ziel.begin() + 4), (std::vector<BYTE>{0, 198, 198, 0xEE}));

    // Four bits cannot index 256 entries: the picture takes the sixteen colours; (255, 128, 4) is
    // as near to dark yellow as to yellow, and the first of them counts.
    ziel.assign(8, 0xEE);
    ASSERT_TRUE(bild.Konvertiere(ziel.data(), 4, 1, 4));
    ASSERT_EQ(bild.GetPalette().size(), 16u);
    EXPECT_EQ(std::vector<BYTE>(ziel.begin(), ziel.begin() + 4), (std::vector<BYTE>{0x03, 0x30, 0xEE, 0xEE}));
    EXPECT_TRUE(bild.m_meldungen.empty());
    bild.SetStandardPalette(0);
    EXPECT_TRUE(bild.GetPalette().empty());
}

TEST_F(PictureTest, AnUnknownFormatIsReportedInEveryLanguage)
{
    for (const auto& [pszBibliothek, pszMeldung] :
         {std::pair{"Sprache.DLL", "Unbekanntes Format: 2Bits, 1Planes | Konvertierung-Fehler | 16"},
          std::pair{"SpracheE.DLL", "Unknown format: 2 bits, 1 planes | Conversion error | 16"},
          std::pair{"SpracheI.DLL", "Formato sconosciuto: 2 bit, 1 piani | Errore di conversione | 16"}})
    {
        ScopedLanguageLibrary sprache(pszBibliothek);
        ASSERT_TRUE(sprache.IsLoaded()) << pszBibliothek;
        CNotierendesBild bild;
        Lade(bild, Verlauf(2, 2));
        std::vector<BYTE> ziel(64, 0xEE);
        EXPECT_FALSE(bild.Konvertiere(ziel.data(), 2, 1, 4));
        EXPECT_EQ(bild.m_meldungen, std::vector<std::string>{pszMeldung});
        EXPECT_EQ(ziel, std::vector<BYTE>(64, 0xEE));
    }
}

TEST(WinPicture, MessageBoxFlagsAndAnswers)
{
    const std::pair<UINT, UINT> typen[] = {
        {0, MB_OK},
        {0x20, MB_OKCANCEL},
        {0x20 | 0x800, MB_OKCANCEL | MB_DEFBUTTON2},
        {0x40 | 0x800, MB_RETRYCANCEL | MB_DEFBUTTON2},
        {0x80, MB_YESNO},
        {0x80 | 0x1000, MB_YESNO | MB_DEFBUTTON2},
        {0x80 | 0x800, MB_YESNO},
        {0x100 | 0x800, MB_YESNOCANCEL | MB_DEFBUTTON3},
        {0x100 | 0x1000, MB_YESNOCANCEL | MB_DEFBUTTON2},
        {0x01 | 0x08, MB_OK | MB_ICONSTOP},
        {0x02, MB_OK | MB_ICONINFORMATION},
        {0x04 | 0x08, MB_OK | MB_ICONQUESTION},
        {0x08 | 0x200, MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL},
    };
    for (const auto& [nFlags, nTyp] : typen)
        EXPECT_EQ(CWinPicture::MeldungsTyp(nFlags), nTyp) << std::hex << nFlags;
    const std::pair<int, int> antworten[] = {{IDOK, 0x2000},   {IDCANCEL, 0x4000}, {IDRETRY, 0x8000},
                                             {IDYES, 0x10000}, {IDNO, 0x20000},    {IDABORT, 0}};
    for (const auto& [nKnopf, nAntwort] : antworten)
        EXPECT_EQ(CWinPicture::MeldungsAntwort(nKnopf), nAntwort) << nKnopf;
}

// At 96 pixels per inch the frame is 792 × 560: a 400 × 300 picture fills its height.
TEST(WinPicture, PrintedPictureFitsTheFrameCentred)
{
    EXPECT_EQ(CWinPicture::DruckRechteck(400, 300, 96, 96, 800, 1000), CRect(27, 220, 773, 780));
    // A wide picture fills the frame's width.
    EXPECT_EQ(CWinPicture::DruckRechteck(800, 100, 96, 96, 792, 560), CRect(0, 230, 792, 329));
}

TEST_F(PictureTest, DrawnOneToOneAndStretched)
{
    CNotierendesBild bild;
    const RasterSurface pixel = Verlauf(4, 3);
    Lade(bild, pixel);
    CLeinwand eins(10, 10);
    bild.Draw(&eins.dc, 1, 0);
    EXPECT_EQ(eins.Bemalt(), CRect(0, 0, 3, 3));
    EXPECT_EQ(eins.At(0, 2), pixel.At(1, 2));

    CLeinwand doppelt(20, 20);
    bild.StretchDraw(&doppelt.dc, 2, 3, 8, 6);
    EXPECT_EQ(doppelt.Bemalt(), CRect(2, 3, 10, 9));
    EXPECT_EQ(doppelt.At(9, 8), pixel.At(3, 2));
    EXPECT_TRUE(bild.m_meldungen.empty());
}

// A picture read again with another size is drawn in its new size, not cut to the old bitmap.
TEST_F(PictureTest, APictureReadAgainIsDrawnInItsNewSize)
{
    CNotierendesBild bild;
    Lade(bild, Verlauf(2, 2));
    CLeinwand erst(10, 10);
    bild.Draw(&erst.dc, 0, 0);
    Lade(bild, Verlauf(5, 4));
    CLeinwand dann(10, 10);
    bild.Draw(&dann.dc, 0, 0);
    EXPECT_EQ(dann.Bemalt(), CRect(0, 0, 5, 4));
    EXPECT_EQ(dann.At(4, 3), RGB(40, 30, 7));
}

// The test area has 1000 pixels per drawing unit at 1:100: 0.0004 m on the sheet are 40 pixels.
TEST_F(PictureTest, APlacedPictureKeepsItsAspectAndAnUnplacedOneSitsInTheCorner)
{
    CTestArbeitsBereich bereich;
    CGOBitmap platziert(1);
    Lade(platziert.GetBild(), Verlauf(400, 200));
    platziert.SetPosition(CPunkt2D(0.0001, -0.0002), 0.0004);
    CLeinwand leinwand(100, 100);
    EXPECT_TRUE(platziert.Paint(&bereich, &leinwand.dc, TRUE));
    EXPECT_EQ(leinwand.Bemalt(), CRect(10, 20, 50, 40));

    CGOBitmap frei(1);
    Lade(frei.GetBild(), Verlauf(6, 3));
    CLeinwand ecke(20, 20);
    EXPECT_TRUE(frei.Paint(&bereich, &ecke.dc, TRUE));
    EXPECT_EQ(ecke.Bemalt(), CRect(0, 0, 6, 3));
    EXPECT_EQ(frei.GetStift(), 0);
    EXPECT_EQ(frei.GetLayer(), 1);
}
