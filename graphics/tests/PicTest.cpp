// The raster picture of saved views: pixels of palette and true-colour pictures, scaling, the
// conversions, and its BMP, PCX and JPEG files byte for byte, each read back by the imaging
// library of the system's Python as an independent reader.
#include "graphics/pictures/Pic.h"
#include "platform/base/Process.h"
#include "platform/tests/FileSizeLimit.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace pic_test
{
// Format, width, height, mode and the colour of pixel (x, y) as the imaging library reads the
// file; empty when it cannot.
std::string Gelesen(const CString& strDatei, int x, int y)
{
    // With -c the first argument after the script is sys.argv[1]. Converting to RGB before reading
    // the pixel gives a colour for palette files too, while im.mode still names the mode of the
    // file itself.
    static const char* kSkript = "import sys\n"
                                 "from PIL import Image\n"
                                 "im = Image.open(sys.argv[1])\n"
                                 "p = im.convert('RGB').getpixel((int(sys.argv[2]), int(sys.argv[3])))\n"
                                 "print(im.format, im.size[0], im.size[1], im.mode, *p)\n";
    CString ausgabe;
    // Starts as a failure, so only a reported exit code of 0 lets the text through.
    DWORD nEnde = 1;
    AfxReadProgramOutput(
        {"/usr/bin/python3", "-c", kSkript, strDatei, std::to_string(x).c_str(), std::to_string(y).c_str()},
        ausgabe, &nEnde);
    std::string text(static_cast<LPCTSTR>(ausgabe));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return nEnde == 0 ? text : std::string();
}

// A true-colour picture whose pixel (x, y) is (10x, 20y, 7).
CPic Verlauf(int w, int h)
{
    CPic bild(CPic::kEchtfarbe, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bild.SetPixel(x, y, CRgb(static_cast<BYTE>(10 * x), static_cast<BYTE>(20 * y), 7));
    return bild;
}

// Takes ints so that literals and BYTE values from a file can stand in one list without narrowing
// errors.
std::vector<BYTE> Hex(std::initializer_list<int> bytes)
{
    return std::vector<BYTE>(bytes.begin(), bytes.end());
}

TEST(Pic, PixelsOfPaletteAndTrueColourPictures)
{
    CPic echt = Verlauf(3, 2);
    CRgb f;
    echt.GetPixel(2, 1, f);
    EXPECT_EQ(f, CRgb(20, 20, 7));
    // Switching a channel off affects what GetPixel reports for it, here green 20 becoming 0.
    echt.GetKanal(CChannel::kGruen)->SetAktiv(FALSE);
    echt.GetPixel(2, 1, f);
    EXPECT_EQ(f, CRgb(20, 0, 7)) << "a disabled channel reads 0";
    EXPECT_EQ(echt.GetKanal(CChannel::kRot)->GetName(), "R");

    CPic palette(CPic::kPalette, 2, 2);
    ASSERT_EQ(palette.GetPalette()->GetAnzahl(), 252);
    // A palette picture stores the nearest entry, not the colour given: 250 grey lands on entry
    // 251, which is white, and reads back as 255.
    palette.SetPixel(1, 0, CRgb(250, 250, 250));
    EXPECT_EQ(palette.GetKanal(CChannel::kIndex)->Get(1, 0), 251);
    palette.GetPixel(1, 0, f);
    EXPECT_EQ(f, CRgb(255, 255, 255));
    // Preset to a colour that must survive the read at x = 5, outside the 2 × 2 picture.
    f = CRgb(1, 2, 3);
    palette.GetPixel(5, 0, f);
    EXPECT_EQ(f, CRgb(1, 2, 3)) << "outside the picture nothing is read";
    // A write outside the picture must be ignored; there is no value to check, the test just has
    // to get past it.
    palette.SetPixel(-1, 9, CRgb(0, 0, 0));
}

TEST(Pic, ScalingTakesTheTruncatedProportionalPixel)
{
    CPic bild = Verlauf(4, 4);
    // Halving takes source pixel (2x, 2y) without averaging: target (1, 1) comes from (2, 2) and
    // is (20, 40, 7).
    bild.SetGroesse(2, 2);
    ASSERT_EQ(bild.GetBreite(), 2);
    ASSERT_EQ(bild.GetHoehe(), 2);
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
    {
        CRgb f;
        bild.GetPixel(x, y, f);
        EXPECT_EQ(f, CRgb(static_cast<BYTE>(20 * x), static_cast<BYTE>(40 * y), 7)) << x << "," << y;
    }
    CPic gehalten(CPic::kEchtfarbe, 4, 4, 2);
    gehalten.SetGroesse(8, 8);
    gehalten.SetGroesse(3, 3);
    EXPECT_EQ(gehalten.GetBreite(), 3);
}

TEST(Pic, ConversionsBetweenPaletteAndTrueColour)
{
    CPic bild = Verlauf(2, 1);
    // Conversion replaces the channels: a palette picture has no red channel, and after ZuRGB
    // there is no palette. Pointers fetched before a conversion should not be used after it.
    ASSERT_TRUE(bild.Konvertiere(CPic::kPalette, CPalIndex(CPal::kGrau256), FALSE));
    EXPECT_EQ(bild.GetArt(), CPic::kPalette);
    EXPECT_EQ(bild.GetKanal(CChannel::kRot), nullptr);
    EXPECT_EQ(bild.GetPalette()->GetAnzahl(), 256);
    ASSERT_TRUE(bild.ZuRGB());
    EXPECT_EQ(bild.GetArt(), CPic::kEchtfarbe);
    EXPECT_EQ(bild.GetPalette(), nullptr);
    CRgb f;
    bild.GetPixel(1, 0, f);
    // The way through the grey ramp loses the colour for good; ZuRGB brings back channels, not the
    // original values.
    EXPECT_EQ(f.m_r, f.m_b) << "a grey of the ramp";
    const CPic kopie(bild);
    kopie.GetPixel(1, 0, f);
    EXPECT_EQ(kopie.GetArt(), CPic::kEchtfarbe);
    // The copy owns channels of its own, so changing one picture leaves the other alone.
    EXPECT_NE(kopie.GetKanal(CChannel::kRot), bild.GetKanal(CChannel::kRot));
}

class PicDateien : public ::testing::Test
{
protected:
    ScratchFolder m_ordner;
};

TEST_F(PicDateien, TrueColourBmpByteForByte)
{
    CPic bild(CPic::kEchtfarbe, 1, 1);
    bild.SetPixel(0, 0, CRgb(0x11, 0x22, 0x33));
    // File size 62, pixel data at 58, an info header of 40 bytes, one plane and 24 bits. The 28
    // zeros appended next are the remaining 24 bytes of that header and 4 more, which is why the
    // data starts at 58 instead of 54.
    std::vector<BYTE> erwartet = Hex({0x42, 0x4D, 0x3E, 0, 0, 0, 0, 0, 0, 0, 0x3A, 0, 0, 0,    0x28,
                                      0,    0,    0,    1, 0, 0, 0, 1, 0, 0, 0,    1, 0, 0x18, 0});
    erwartet.resize(erwartet.size() + 28, 0);
    // Blue, green, red, then one byte that pads the row to a multiple of four.
    for (int b : {0x33, 0x22, 0x11, 0x00})
        erwartet.push_back(static_cast<BYTE>(b));
    EXPECT_EQ(bild.DateiInhalt(CPic::kBmp), erwartet);

    const CString strDatei = m_ordner / "eins.bmp";
    ASSERT_TRUE(bild.Speichern(strDatei, CPic::kBmp));
    EXPECT_EQ(std::filesystem::file_size(static_cast<LPCTSTR>(strDatei)), 62u);
    EXPECT_EQ(Gelesen(strDatei, 0, 0), "BMP 1 1 RGB 17 34 51");

    const CPic fuenf = Verlauf(5, 3);
    const std::vector<BYTE> zeilen = fuenf.DateiInhalt(CPic::kBmp);
    // Five pixels take 15 bytes, padded to 16 per row.
    EXPECT_EQ(zeilen.size(), 58u + 3 * 16);
    ASSERT_TRUE(fuenf.Speichern(m_ordner / "fuenf.bmp", CPic::kBmp));
    // Row 2 tells the row order as well: a picture written upside down would give green 0 here
    // instead of 40.
    EXPECT_EQ(Gelesen(m_ordner / "fuenf.bmp", 4, 2), "BMP 5 3 RGB 40 40 7");
}

TEST_F(PicDateien, PaletteBmpCarriesAllOfItsTable)
{
    CPic bild(CPic::kEchtfarbe, 3, 2);
    bild.SetPixel(1, 1, CRgb(255, 255, 255));
    bild.ZuIndex(CPic::kPalette, CPalIndex(CPal::kSchwarzWeiss));
    const std::vector<BYTE> datei = bild.DateiInhalt(CPic::kBmp);
    // The table always has room for 256 entries, 14 + 40 + 256 × 4 = 1078, even with two colours
    // in use; a row of 3 indices is padded to 4 bytes.
    ASSERT_EQ(datei.size(), 1078u + 2 * 4);
    EXPECT_EQ(datei[10] | datei[11] << 8, 1078);
    EXPECT_EQ(datei[28], 8);
    EXPECT_EQ(datei[46], 2) << "the colours used";
    // Entry 1 of the table, white, stored as blue, green, red and a zero.
    EXPECT_EQ(Hex({datei[54 + 4], datei[55 + 4], datei[56 + 4], datei[57 + 4]}), Hex({255, 255, 255, 0}));
    EXPECT_EQ(datei[58 + 4 * 2], 0) << "entries beyond the palette are zero";
    // The bottom row first: pixel (1, 1) is the second byte of the first row.
    EXPECT_EQ(Hex({datei[1078], datei[1079], datei[1080], datei[1081]}), Hex({0, 1, 0, 0}));

    CPic farbig = Verlauf(3, 2);
    farbig.ZuIndex(CPic::kPalette, CPalIndex(CPal::kFenster16));
    ASSERT_TRUE(farbig.Speichern(m_ordner / "farbig.bmp", CPic::kBmp));
    // The pixel (20, 20, 7) is nearest to black among the sixteen colours, and (250, 250, 0)
    // further down to yellow.
    EXPECT_EQ(Gelesen(m_ordner / "farbig.bmp", 2, 1), "BMP 3 2 P 0 0 0");
    farbig.SetPixel(2, 1, CRgb(250, 250, 0));
    ASSERT_TRUE(farbig.Speichern(m_ordner / "farbig.bmp", CPic::kBmp));
    EXPECT_EQ(Gelesen(m_ordner / "farbig.bmp", 2, 1), "BMP 3 2 P 255 255 0");
}

TEST_F(PicDateien, PcxRunsPlaneLinesAndClosingRows)
{
    std::vector<BYTE> hundert(100, 0x5A);
    // A run holds at most 63 bytes and its count is stored with the top two bits set: 100 splits
    // into 63 (FF) and 37 (E5).
    EXPECT_EQ(CPic::PCXKodiere(hundert.data(), hundert.size()), Hex({0xFF, 0x5A, 0xE5, 0x5A}));
    const BYTE einzeln[] = {1, 2, 2};
    EXPECT_EQ(CPic::PCXKodiere(einzeln, 3), Hex({0xC1, 1, 0xC2, 2})) << "single bytes are runs too";

    // A 5-wide picture has plane lines of 6 bytes; every line of a picture of one colour is one run.
    CPic bild(CPic::kEchtfarbe, 5, 20);
    const std::vector<BYTE> datei = bild.DateiInhalt(CPic::kPcx);
    ASSERT_GE(datei.size(), 128u);
    // Bytes 8 and 10 are the last column and row, 5 - 1 and 20 - 1, not the size. Byte 65 is the
    // number of planes and byte 66 the line length, 5 rounded up to the even 6.
    EXPECT_EQ(Hex({datei[0], datei[1], datei[2], datei[3], datei[8], datei[10], datei[12], datei[65],
                   datei[66], datei[68]}),
              Hex({10, 5, 1, 8, 4, 19, 44, 3, 6, 1}));
    // 20 rows of three plane lines, then 12 zero plane lines up to row 32.
    EXPECT_EQ(datei.size(), 128u + (20 * 3 + 12) * 2);
    // Each line is a pair of count and value, so offset 131 is the value byte of the second plane
    // line.
    EXPECT_EQ(datei[129 + 2], 0) << "each zero line encodes as C6 00";
    // A picture already 32 rows high gets no closing lines, just its 96 plane lines of two bytes.
    EXPECT_EQ(CPic(CPic::kEchtfarbe, 5, 32).DateiInhalt(CPic::kPcx).size(), 128u + 32 * 3 * 2);

    const CPic verlauf = Verlauf(5, 3);
    ASSERT_TRUE(verlauf.Speichern(m_ordner / "bild.pcx", CPic::kPcx));
    EXPECT_EQ(Gelesen(m_ordner / "bild.pcx", 3, 2), "PCX 5 3 RGB 30 40 7");
    EXPECT_FALSE(CPic(CPic::kPalette, 2, 2).Speichern(m_ordner / "p.pcx", CPic::kPcx)) << "true colour only";
}

TEST_F(PicDateien, JpegAtItsQuality)
{
    // One flat colour keeps the JPEG loss small enough for the pixel check at the end.
    CPic bild(CPic::kEchtfarbe, 16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            bild.SetPixel(x, y, CRgb(200, 100, 50));
    EXPECT_EQ(bild.GetQualitaet(), 75);
    const std::vector<BYTE> standard = bild.DateiInhalt(CPic::kJpeg);
    ASSERT_GT(standard.size(), 2u);
    // FF D8 is the marker that starts every JPEG stream.
    EXPECT_EQ(Hex({standard[0], standard[1]}), Hex({0xFF, 0xD8}));
    bild.SetQualitaet(100);
    // Only the quality differs between the two encodings, so unequal bytes prove that the setting
    // reaches the encoder.
    EXPECT_NE(bild.DateiInhalt(CPic::kJpeg), standard);
    bild.SetQualitaet(75);
    ASSERT_TRUE(bild.Speichern(m_ordner / "bild.jpg", CPic::kJpeg));
    const std::string gelesen = Gelesen(m_ordner / "bild.jpg", 8, 8);
    // The 16 characters end with the first digit of red, which leaves room for rounding upwards
    // from 200; a red of 199 would fail.
    EXPECT_EQ(gelesen.substr(0, 16), "JPEG 16 16 RGB 2") << gelesen;
}

// What cannot be written answers FALSE, and the program goes on: libjpeg refusing an empty picture
// comes back through the error manager, a file cut short by the size limit leaves no file, an
// unknown format or kind writes nothing.
TEST_F(PicDateien, FailedWritesAnswerFalse)
{
    const CString strJpeg = m_ordner / "leer.jpg";
    EXPECT_FALSE(CPic().Speichern(strJpeg, CPic::kJpeg));
    // JPEG stores its dimensions in 16 bits, so 70000 columns cannot be expressed.
    EXPECT_FALSE(CPic(CPic::kEchtfarbe, 70000, 1).Speichern(strJpeg, CPic::kJpeg)) << "too wide for JPEG";
    EXPECT_FALSE(std::filesystem::exists(static_cast<LPCTSTR>(strJpeg)));
    EXPECT_FALSE(Verlauf(2, 2).Speichern(m_ordner / "x.tif", 4));
    EXPECT_FALSE(CPic().Speichern(m_ordner / "leer.bmp", CPic::kBmp));
    // The folder "kein" does not exist, so the file cannot be opened.
    EXPECT_FALSE(Verlauf(2, 2).Speichern(m_ordner / "kein/ordner.bmp", CPic::kBmp));

    const CString strGross = m_ordner / "gross.bmp";
    // Declared outside the block so that the result is checked after the size limit has ended.
    BOOL bGeschrieben = TRUE;
    {
        FileSizeLimit knapp(1000);
        ASSERT_TRUE(knapp.IsSet());
        // The file would need 58 + 100 × 300 = 30058 bytes, so writing breaks off at the limit of
        // 1000, and the partial file has to be removed.
        bGeschrieben = Verlauf(100, 100).Speichern(strGross, CPic::kBmp);
    }
    EXPECT_FALSE(bGeschrieben);
    EXPECT_FALSE(std::filesystem::exists(static_cast<LPCTSTR>(strGross)));
}
} // namespace pic_test
