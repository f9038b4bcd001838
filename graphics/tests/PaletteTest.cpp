// Colour palettes: the built-in layouts, the nearest colour and its table, the older fixed layouts,
// the palette stream and what an index outside a palette answers.
#include "graphics/pictures/Palette.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace palette_test
{
CRgb Eintrag(const CPal& pal, int nIndex)
{
    CRgb f;
    EXPECT_TRUE(pal.GetFarbe(nIndex, &f)) << nIndex;
    return f;
}

TEST(Palettes, BuiltInLayouts)
{
    EXPECT_EQ(CPal(1).GetAnzahl(), 2);
    EXPECT_EQ(Eintrag(CPal(1), 1), CRgb(255, 255, 255));
    EXPECT_EQ(CPal(3).GetAnzahl(), 16);
    EXPECT_EQ(Eintrag(CPal(3), 7), CRgb(192, 192, 192));
    EXPECT_EQ(Eintrag(CPal(5), 200), CRgb(200, 200, 200));
    const CPal wuerfel(7);
    ASSERT_EQ(wuerfel.GetAnzahl(), 252);
    EXPECT_EQ(Eintrag(wuerfel, 0), CRgb(0, 0, 0));
    EXPECT_EQ(Eintrag(wuerfel, 1), CRgb(51, 0, 0));
    EXPECT_EQ(Eintrag(wuerfel, 6), CRgb(0, 0, 51));
    EXPECT_EQ(Eintrag(wuerfel, 36), CRgb(0, 43, 0));
    EXPECT_EQ(Eintrag(wuerfel, 251), CRgb(255, 255, 255));
    for (int nArt : {0, 2, 4, 6, 8})
        EXPECT_EQ(CPal(nArt).GetAnzahl(), 0) << nArt;

    CPalOld alt;
    EXPECT_EQ(alt.SetzeArt(1), 1);
    ASSERT_EQ(alt.GetAnzahl(), 252);
    const BYTE* p = alt.GetFarbe(1);
    EXPECT_EQ((std::vector<BYTE>{p[0], p[1], p[2]}), (std::vector<BYTE>{0, 0, 51}));
    p = alt.GetFarbe(251);
    EXPECT_EQ((std::vector<BYTE>{p[0], p[1], p[2]}), (std::vector<BYTE>{255, 255, 255}));
    EXPECT_EQ(alt.SetzeArt(3), 0) << "another kind keeps the colours";
    EXPECT_EQ(alt.GetAnzahl(), 252);
}

TEST(Palettes, NearestColourTakesTheLowestOfEquallyNearEntries)
{
    const CPal sechzehn(3);
    EXPECT_EQ(sechzehn.Naechster(128, 128, 128), 8);
    EXPECT_EQ(sechzehn.Naechster(160, 160, 160), 7) << "entries 7 and 8 are equally far";
    EXPECT_EQ(CPal(0).Naechster(9, 9, 9), 0);

    CPalIndex grau(5);
    EXPECT_FALSE(grau.HatTabelle());
    EXPECT_EQ(grau.Index(CRgb(255, 255, 255)), 255);
    EXPECT_EQ(grau.Index(CRgb(0, 0, 0)), 0);
    // Levels repeat their five bits: 8 i + i div 4.
    EXPECT_EQ(grau.Index(CRgb(40, 40, 40)), 41);
    EXPECT_EQ(grau.Index(CRgb(135, 135, 135)), 132);
    ASSERT_TRUE(grau.HatTabelle());
    const CPalIndex kopie(grau);
    EXPECT_TRUE(kopie.HatTabelle());
    grau.Clear();
    EXPECT_FALSE(grau.HatTabelle());
    EXPECT_EQ(grau.GetAnzahl(), 0);
}

TEST(Palettes, OlderLayoutsLookUpByBands)
{
    CPalOld sechzehn;
    ASSERT_EQ(sechzehn.SetzeArt(2), 1);
    struct Fall
    {
        BYTE r, g, b;
        WORD nIndex;
    };
    for (const Fall& f : {Fall{128, 0, 0, 1}, Fall{200, 0, 0, 9}, Fall{100, 100, 100, 8},
                          Fall{255, 255, 255, 15}, Fall{0, 0, 0, 0}})
        EXPECT_EQ(sechzehn.Index(f.r, f.g, f.b), f.nIndex) << int(f.r) << "," << int(f.g) << "," << int(f.b);

    CPalOld wuerfel;
    wuerfel.SetzeArt(1);
    // Red and blue in six steps, green in seven: 42 r + 6 g + b.
    EXPECT_EQ(wuerfel.Index(26, 22, 25), 42 + 6);
    EXPECT_EQ(wuerfel.Index(255, 255, 255), 251);
    EXPECT_EQ(wuerfel.Index(128, 107, 230), 42 * 3 + 6 * 3 + 5);
    EXPECT_EQ(CPalOld().Index(1, 2, 3), CPalOld::kKeinIndex);
}

// An index outside a palette never reads past it: the new palettes answer black and FALSE, the
// older ones clamp to the last entry, and an empty older palette gives black.
TEST(Palettes, IndicesOutsideThePaletteAreBounded)
{
    CRgb f(1, 2, 3);
    EXPECT_FALSE(CPal(1).GetFarbe(2, &f));
    EXPECT_EQ(f, CRgb(0, 0, 0));
    BYTE r = 9, g = 9, b = 9;
    EXPECT_FALSE(CPal(3).GetRGB(-1, r, g, b));
    EXPECT_EQ(r + g + b, 0);
    EXPECT_FALSE(CPal(0).GetRGB(0, r, g, b));

    CPalOld leer;
    const BYTE* p = leer.GetFarbe(0);
    EXPECT_EQ(p[0] + p[1] + p[2], 0);
    EXPECT_EQ(leer.GetRGB(0, r, g, b), 0);
    CPalOld sechzehn;
    sechzehn.SetzeArt(2);
    EXPECT_EQ(sechzehn.GetFarbe(400), sechzehn.GetFarbe(15));
    EXPECT_EQ(sechzehn.GetRGB(16, r, g, b), 0);
    EXPECT_EQ(sechzehn.GetRGB(15, r, g, b), 1);
    EXPECT_EQ(r + g + b, 3 * 255);
}

struct Datei
{
    Datei() : p(std::tmpfile()) {}
    ~Datei() { std::fclose(p); }
    std::vector<BYTE> Bytes()
    {
        std::fflush(p);
        std::rewind(p);
        std::vector<BYTE> bytes;
        for (int c; (c = std::fgetc(p)) != EOF;)
            bytes.push_back(static_cast<BYTE>(c));
        return bytes;
    }
    std::FILE* p;
};

// The stream: version 1 as 32 bits, the 16-bit count, then red, green, blue per colour. Every
// shortened stream leaves the palette empty.
TEST(Palettes, StreamWrittenReadBackAndCutShortRefused)
{
    Datei datei;
    CPal(1).Write(datei.p);
    const std::vector<BYTE> bytes = datei.Bytes();
    EXPECT_EQ(bytes, (std::vector<BYTE>{1, 0, 0, 0, 2, 0, 0, 0, 0, 255, 255, 255}));

    for (size_t n = 0; n < bytes.size(); ++n)
    {
        Datei kurz;
        std::fwrite(bytes.data(), 1, n, kurz.p);
        std::rewind(kurz.p);
        CPal pal(3);
        EXPECT_NE(pal.Read(kurz.p), 0) << n;
        EXPECT_EQ(pal.GetAnzahl(), 0) << n;
    }
    std::rewind(datei.p);
    CPal gelesen(3);
    EXPECT_EQ(gelesen.Read(datei.p), 0);
    EXPECT_EQ(gelesen.GetAnzahl(), 2);
    EXPECT_EQ(Eintrag(gelesen, 1), CRgb(255, 255, 255));

    Datei version2;
    const BYTE kopf[] = {2, 0, 0, 0, 0, 0};
    std::fwrite(kopf, 1, sizeof kopf, version2.p);
    std::rewind(version2.p);
    EXPECT_EQ(gelesen.Read(version2.p), 1) << "the version less one";
    EXPECT_EQ(gelesen.GetAnzahl(), 0);

    Datei farbe;
    CRgb(0x11, 0x22, 0x33).Write(farbe.p);
    EXPECT_EQ(farbe.Bytes(), (std::vector<BYTE>{1, 0, 0, 0, 0x11, 0x22, 0x33}));
    std::rewind(farbe.p);
    CRgb zurueck;
    EXPECT_EQ(zurueck.Read(farbe.p), 0);
    EXPECT_EQ(zurueck, CRgb(0x11, 0x22, 0x33));
}

// A colour of another version, or one whose stream ends early, is refused and leaves the colour as
// it was; of another version only the version is read.
TEST(Palettes, ColourOfAnotherVersionOrCutShortLeavesTheColour)
{
    const std::vector<BYTE> faelle[] = {{2, 0, 0, 0, 0x0A, 0x14, 0xC8}, {1, 0, 0, 0, 0x0A}, {1, 0}};
    for (const std::vector<BYTE>& bytes : faelle)
    {
        Datei datei;
        std::fwrite(bytes.data(), 1, bytes.size(), datei.p);
        std::rewind(datei.p);
        CRgb farbe(1, 2, 3);
        EXPECT_NE(farbe.Read(datei.p), 0) << bytes.size();
        EXPECT_EQ(farbe, CRgb(1, 2, 3)) << bytes.size();
        if (bytes[0] == 2)
        {
            EXPECT_EQ(std::ftell(datei.p), 4);
        }
    }
}
} // namespace palette_test
