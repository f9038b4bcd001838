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
#include "platform/gdi/PictureFile.h"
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

// A BMP file laid out field by field: the file header, an info header of nKopf bytes (40 or more),
// the colour table and the rows as given.
struct SBmp
{
    int nBits;
    int nBreite;
    int nHoehe;                           // negative: top row first
    std::uint32_t nFarben = 0;            // colours used; 0 means all that the bits can index
    std::vector<std::uint32_t> tabelle{}; // 0x00RRGGBB
    std::vector<BYTE> zeilen{};
    std::uint32_t nKopf = 40;
    std::uint32_t nKompression = 0;

    std::string Datei() const
    {
        std::string d{'B', 'M'};
        auto wort = [&](std::uint32_t v, int n)
        {
            for (int i = 0; i < n; ++i)
                d.push_back(static_cast<char>(v >> (8 * i)));
        };
        const auto nDaten = static_cast<std::uint32_t>(14 + nKopf + 4 * tabelle.size());
        wort(nDaten + static_cast<std::uint32_t>(zeilen.size()), 4);
        wort(0, 4);
        wort(nDaten, 4);
        wort(nKopf, 4);
        wort(static_cast<std::uint32_t>(nBreite), 4);
        wort(static_cast<std::uint32_t>(nHoehe), 4);
        wort(1, 2);
        wort(static_cast<std::uint32_t>(nBits), 2);
        wort(nKompression, 4);
        d.append(12, '\0'); // image size and resolutions
        wort(nFarben, 4);
        wort(0, 4);
        d.append(nKopf - 40, '\0');
        for (const std::uint32_t f : tabelle)
            wort(f, 4);
        d.append(zeilen.begin(), zeilen.end());
        return d;
    }
};

// The picture's pixels, row by row from the top, as 0xRRGGBB.
std::vector<std::uint32_t> Pixel(CPicture& bild)
{
    std::vector<BYTE> ziel(CPicture::ZeilenLaenge(bild.GetBreite(), 24, 1) * bild.GetHoehe());
    EXPECT_TRUE(bild.Konvertiere(ziel.data(), 24, 1, 1));
    std::vector<std::uint32_t> pixel;
    for (size_t i = 0; i + 2 < ziel.size(); i += 3)
        pixel.push_back(static_cast<std::uint32_t>(ziel[i + 2] << 16 | ziel[i + 1] << 8 | ziel[i]));
    return pixel;
}

// BMP files as other programs write them: colours used 0 for a full table, top-down rows, longer
// info headers, 4-bit rows with the first pixel in the high half. A 1-bit picture 33 wide has
// rows of 8 bytes.
TEST_F(PictureTest, BmpFilesOfEveryKindThatIsRead)
{
    const std::vector<std::uint32_t> schwarzWeiss{0x000000, 0xFFFFFF};
    // Rows of 8 bytes, the bottom one first: its pixel 0 white; pixel 32 of the top row white.
    std::vector<BYTE> bitZeilen(16, 0);
    bitZeilen[0] = 0x80;
    bitZeilen[8 + 4] = 0x80;
    struct SFall
    {
        const char* pszName;
        SBmp bmp;
        int nBreite;
        std::vector<std::pair<size_t, std::uint32_t>> pixel; // index from the top left, colour
    };
    std::vector<std::uint32_t> sechzehn(16, 0x123456);
    sechzehn[1] = 0xFF0000;
    sechzehn[2] = 0x0000FF;
    const SFall faelle[] = {
        {"1 bit, 33 wide, colours used 0",
         {1, 33, 2, 0, schwarzWeiss, bitZeilen},
         33,
         {{0, 0}, {31, 0}, {32, 0xFFFFFF}, {33, 0xFFFFFF}, {34, 0}}},
        {"8 bits, colours used 0",
         {8, 2, 1, 0, std::vector<std::uint32_t>(256, 0x00FF00), {7, 255, 0, 0}},
         2,
         {{0, 0x00FF00}, {1, 0x00FF00}}},
        {"8 bits, two colours",
         {8, 3, 1, 2, {0x000000, 0xABCDEF}, {1, 0, 1, 0}},
         3,
         {{0, 0xABCDEF}, {1, 0}, {2, 0xABCDEF}}},
        {"8 bits, an index past the table is black",
         {8, 2, 1, 2, {0xFFFFFF, 0xFFFFFF}, {5, 1, 0, 0}},
         2,
         {{0, 0}, {1, 0xFFFFFF}}},
        {"4 bits, first pixel in the high half",
         {4, 3, 1, 16, sechzehn, {0x12, 0x10, 0, 0}},
         3,
         {{0, 0xFF0000}, {1, 0x0000FF}, {2, 0xFF0000}}},
        {"24 bits, top-down",
         {24, 1, -2, 0, {}, {1, 2, 3, 0, 4, 5, 6, 0}},
         1,
         {{0, 0x030201}, {1, 0x060504}}},
        {"24 bits, info header of 108 bytes", {24, 1, 1, 0, {}, {1, 2, 3, 0}, 108}, 1, {{0, 0x030201}}},
        {"8 bits, colours used beyond 256",
         {8, 1, 1, 5000, std::vector<std::uint32_t>(256, 0x0000FF), {9, 0, 0, 0}},
         1,
         {{0, 0x0000FF}}},
    };
    for (const SFall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        const std::string datei = fall.bmp.Datei();
        CNotierendesBild bild;
        ASSERT_EQ(bild.Laden(m_ordner.Put("fall.bmp", datei)), CPicture::kGelesen);
        ASSERT_EQ(bild.GetBreite(), fall.nBreite);
        const std::vector<std::uint32_t> pixel = Pixel(bild);
        for (const auto& [nIndex, nFarbe] : fall.pixel)
        {
            ASSERT_LT(nIndex, pixel.size());
            EXPECT_EQ(pixel[nIndex], nFarbe) << nIndex;
        }
        // Every file cut short is refused, through the reader the picture loads with.
        const auto* pBytes = reinterpret_cast<const std::uint8_t*>(datei.data());
        for (size_t n = 0; n < datei.size(); ++n)
            ASSERT_FALSE(PictureFileToSurface(std::span(pBytes, n))) << n;
        EXPECT_EQ(bild.Laden(m_ordner.Put("kurz.bmp", datei.substr(0, datei.size() - 1))),
                  CPicture::kNichtErkannt);
        EXPECT_FALSE(bild.HatPixel());
    }
}

// Compressed rows, unknown bit counts and info headers shorter than the standard one are refused.
TEST_F(PictureTest, BmpFilesThatAreRefused)
{
    const SBmp faelle[] = {
        {8, 2, 1, 2, {0, 0xFFFFFF}, {1, 1, 0, 0}, 40, 1}, // run-length encoded
        {2, 4, 1, 4, {0, 0, 0, 0}, {0, 0, 0, 0}},         // 2 bits per pixel
        {24, 0, 1, 0, {}, {1, 2, 3, 0}},                  // no width
    };
    std::vector<std::string> dateien;
    for (const SBmp& bmp : faelle)
        dateien.push_back(bmp.Datei());
    // An info header claiming 12 bytes, and one claiming more than the file holds.
    for (const BYTE nKopf : {12, 200})
    {
        dateien.push_back(SBmp{24, 1, 1, 0, {}, {1, 2, 3, 0}}.Datei());
        dateien.back()[14] = static_cast<char>(nKopf);
    }
    for (const std::string& datei : dateien)
    {
        CNotierendesBild bild;
        EXPECT_EQ(bild.Laden(m_ordner.Put("falsch.bmp", datei)), CPicture::kNichtErkannt) << dateien.size();
        EXPECT_FALSE(bild.HatPixel());
    }
}

// Rows of 4 and 8 bits index the fixed palettes of 16 and 252 colours, nearest colour first.
TEST_F(PictureTest, PaletteRowsIndexTheFixedPalettes)
{
    CNotierendesBild bild;
    Lade(bild, Orange());
    bild.SetDiffusion(CPicture::kNaechsteFarbe);
    bild.SetPalette(CPalOld::kWuerfel252);
    ASSERT_EQ(bild.GetPalette()->GetAnzahl(), 252);
    const BYTE* pOrange = bild.GetPalette()->GetFarbe(228);
    EXPECT_EQ((std::vector<BYTE>{pOrange[0], pOrange[1], pOrange[2]}), (std::vector<BYTE>{255, 128, 0}));
    std::vector<BYTE> ziel(8, 0xEE);
    ASSERT_TRUE(bild.Konvertiere(ziel.data(), 8, 1, 4));
    EXPECT_EQ(std::vector<BYTE>(ziel.begin(), ziel.begin() + 4), (std::vector<BYTE>{0, 228, 228, 0xEE}));

    // Four bits cannot index 252 entries: the picture takes the sixteen colours, the first pixel
    // of a byte in its high half.
    ziel.assign(8, 0xEE);
    ASSERT_TRUE(bild.Konvertiere(ziel.data(), 4, 1, 4));
    ASSERT_EQ(bild.GetPalette()->GetAnzahl(), 16);
    EXPECT_EQ(std::vector<BYTE>(ziel.begin(), ziel.begin() + 4), (std::vector<BYTE>{0x03, 0x30, 0xEE, 0xEE}));
    EXPECT_TRUE(bild.m_meldungen.empty());
    bild.SetPalette(0);
    EXPECT_EQ(bild.GetPalette()->GetAnzahl(), 16) << "another kind changes nothing";
}

// The error of each pixel goes 7/16 to the right, 5/16 below and 3/16 below left, each share
// truncated toward zero: 100 → entry 8 (128) leaves -28, of which -12 reach 76 (64: still 128,
// where -13 would give black); 80 below then gets -8 and -12 and becomes black.
TEST_F(PictureTest, ErrorDiffusionSpreadsTruncatedShares)
{
    RasterSurface grau(2, 2, false);
    grau.At(0, 0) = RGB(100, 100, 100);
    grau.At(1, 0) = RGB(76, 76, 76);
    grau.At(0, 1) = RGB(80, 80, 80);
    grau.At(1, 1) = RGB(200, 200, 200);
    CNotierendesBild bild;
    Lade(bild, grau);
    bild.SetPalette(CPalOld::kFenster16);
    EXPECT_EQ(bild.GetDiffusion(), CPicture::kFehlerVerteilung);
    std::vector<BYTE> ziel(8, 0xEE);
    ASSERT_TRUE(bild.Konvertiere(ziel.data(), 8, 1, 4));
    EXPECT_EQ(ziel, (std::vector<BYTE>{8, 8, 0xEE, 0xEE, 0, 7, 0xEE, 0xEE}));
    bild.SetDiffusion(CPicture::kNaechsteFarbe);
    ASSERT_TRUE(bild.Konvertiere(ziel.data(), 8, 1, 4));
    EXPECT_EQ(ziel, (std::vector<BYTE>{8, 8, 0xEE, 0xEE, 8, 7, 0xEE, 0xEE}));
    bild.SetDiffusion(2);
    ziel.assign(8, 0xEE);
    EXPECT_FALSE(bild.Konvertiere(ziel.data(), 8, 1, 4));
    EXPECT_EQ(ziel, std::vector<BYTE>(8, 0xEE)) << "another mode writes nothing";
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
