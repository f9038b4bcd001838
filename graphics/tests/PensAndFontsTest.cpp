/*
 * Checks the objects that put pens and fonts into a device context, and the stored form of a font
 * description. CStift and CSchriftArt select a GDI object and put the former one back when they
 * end, so the tests use inner scopes and compare the context's object before and after. Record
 * values, table sizes and angles go in, and the resulting LOGPEN or LOGFONT is read back from GDI.
 * The CLogfont tests write a description to an archive, then read it whole, lengthened and cut
 * short.
 */
#include "geometry/NumberFunctions.h"
#include "graphics/pens/FontTable.h"
#include "graphics/pens/Logfont.h"
#include "graphics/pens/PenTable.h"
#include "graphics/pens/SchriftArt.h"
#include "graphics/pens/Stift.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "graphics/tests/TestSchriften.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/TextRaster.h"
#include "platform/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Receives the line style as the active sheet does.
class CTestBlatt : public CAktivesZeichenBlatt
{
public:
    // Install returns the sheet that was active before; the destructor puts it back, so these
    // objects must end in reverse order of their creation.
    CTestBlatt() { m_pVorher = Install(this); }
    ~CTestBlatt() override { Install(m_pVorher); }
    void SetLinienStil(int nStil) override { m_Stile.push_back(nStil); }
    BOOL DrucktNurSchwarz() const override { return FALSE; }

    std::vector<int> m_Stile;
    CAktivesZeichenBlatt* m_pVorher;
};

// Reports an upright partial sheet, the condition under which a text at angle 0 gets turned.
class CHochkantBereich : public CTestArbeitsBereich
{
    BOOL IstAufHochkantTeilblatt() const override { return TRUE; }
};

} // namespace

TEST(StiftTest, APenOfARecordLivesSelectedAndHandsItsStyleToTheSheet)
{
    // Has to be installed before the pen is made and outlive it, as the pen reports its style to
    // the active sheet.
    CTestBlatt blatt;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CPen* pAnfang = dc.GetCurrentPen();
    StiftDaten daten;
    daten.Style = 2;
    daten.Stiftbreite = 3;
    // A COLORREF holds red in its lowest byte: 0x00FF00 is green, and the later 0x0000FF is red.
    daten.Farbe = 0x00FF00;
    {
        CStift stift(&dc, &daten);
        ASSERT_TRUE(stift.IsSelected());
        LOGPEN gewaehlt{};
        dc.GetCurrentPen()->GetLogPen(&gewaehlt);
        EXPECT_EQ(gewaehlt.lopnStyle, static_cast<UINT>(PS_SOLID)) << "the screen pen is always solid";
        EXPECT_EQ(gewaehlt.lopnWidth.x, 3);
        EXPECT_EQ(gewaehlt.lopnColor, 0x00FF00u);

        // Returns the previous colour and leaves a pen of the new colour selected with the width
        // unchanged.
        EXPECT_EQ(stift.SetColor(0x0000FF), 0x00FF00u);
        dc.GetCurrentPen()->GetLogPen(&gewaehlt);
        EXPECT_EQ(gewaehlt.lopnColor, 0x0000FFu);
        EXPECT_EQ(gewaehlt.lopnWidth.x, 3);
    }
    // The first pen must be selected again, because GDI does not delete a pen that is still
    // selected in a context.
    EXPECT_EQ(dc.GetCurrentPen(), pAnfang);
    EXPECT_EQ(blatt.m_Stile, (std::vector<int>{2, 0}));
}

TEST(StiftTest, PrintWidthsByClass)
{
    StiftDaten daten;
    // Classes 0 to 6 have a width in millimetres, and 7 and 8 lie past them and give 0.
    const double kBreiten[] = {0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 0.0, 0.0};
    for (int nKlasse = 0; nKlasse < 9; ++nKlasse)
    {
        daten.Druckstiftbreite = nKlasse;
        CStift stift(nullptr, &daten);
        EXPECT_EQ(stift.GetDruckBreite(), kBreiten[nKlasse]) << nKlasse;
        EXPECT_FALSE(stift.IsSelected()) << "no context, nothing selected";
    }
}

TEST(SchriftArtTest, TextsAreTurnedToStayReadable)
{
    CTestSchriften schriften;
    struct Case
    {
        double dWinkel;
        int nModus;
        double dErwartet;
        BOOL bGedreht;
    };
    // Mode 0 leaves the angle alone, while modes 1 and 2 turn upside-down text by half a circle.
    // They differ at 3π/2, which mode 1 keeps and mode 2 turns to π/2. Negative angles come back
    // as their positive equivalent, -π/4 as 7π/4.
    const Case cases[] = {
        {kPi, 1, 0.0, TRUE},
        {kPi, 2, 0.0, TRUE},
        {3 * kPi / 2, 1, 3 * kPi / 2, FALSE},
        {3 * kPi / 2, 2, kPi / 2, TRUE},
        {kPi / 2, 1, kPi / 2, FALSE},
        {kPi, 0, kPi, FALSE},
        {-kPi / 4, 1, 7 * kPi / 4, FALSE},
    };
    for (const Case& c : cases)
    {
        CSchriftArt schrift(0, 20, &c.dWinkel, nullptr, c.nModus);
        EXPECT_NEAR(schrift.GetWinkel(), c.dErwartet, 1e-12) << c.dWinkel << " mode " << c.nModus;
        EXPECT_EQ(schrift.IstGedreht(), c.bGedreht) << c.dWinkel << " mode " << c.nModus;
    }

    const CHochkantBereich hochkant;
    const double dNull = 0.0;
    // On the upright sheet angle 0 becomes 89 degrees, not 90, and lfEscapement counts tenths of a
    // degree, hence 890. The height goes into the LOGFONT negated, which in GDI means character
    // height without internal leading.
    CSchriftArt aufHochkant(0, 20, &dNull, &hochkant, 1);
    EXPECT_NEAR(aufHochkant.GetWinkel() * 180 / kPi, 89.0, 1e-9);
    LOGFONT logFont{};
    aufHochkant.GetFont()->GetLogFont(&logFont);
    EXPECT_EQ(logFont.lfEscapement, 890);
    EXPECT_EQ(logFont.lfHeight, -20);
    EXPECT_EQ(logFont.lfWeight, 100);
    EXPECT_EQ(logFont.lfCharSet, DEFAULT_CHARSET);
    EXPECT_STREQ(logFont.lfFaceName, "Arial");
}

TEST(SchriftArtTest, SizesFromTheTableAndFromTheSheet)
{
    CTestSchriften schriften;
    // The size 350 comes from the font table in hundredths of a millimetre, and the height 12 is
    // the caller's own. That the next case also yields 350, in pixels, follows from the test
    // area's scale.
    CSchriftArt tabelle(0, 12, nullptr, nullptr, 1);
    EXPECT_EQ(tabelle.GetGroesse(), 350);
    EXPECT_EQ(tabelle.GetHoehe(), 12);

    // 3.5 mm on the sheet, 0.35 drawing units at 1:100, 350 pixels.
    const CTestArbeitsBereich bereich;
    CSchriftArt amBlatt(&bereich, nullptr, 0, nullptr, 1);
    EXPECT_EQ(amBlatt.GetHoehe(), 350);

    ENUMLOGFONTEX quelle{};
    quelle.elfLogFont.lfEscapement = 450;
    // The width is not taken over: 0 lets GDI choose one that suits the new height, whereas 9
    // would distort the letters.
    quelle.elfLogFont.lfWidth = 9;
    std::strcpy(quelle.elfLogFont.lfFaceName, "Courier");
    CLogfont logfont(&quelle);
    CSchriftArt ausLogfont(&logfont, 30, nullptr, nullptr, 1);
    EXPECT_EQ(ausLogfont.GetGroesse(), 0);
    LOGFONT gemacht{};
    ausLogfont.GetFont()->GetLogFont(&gemacht);
    EXPECT_EQ(gemacht.lfHeight, -30);
    EXPECT_EQ(gemacht.lfWidth, 0);
    EXPECT_EQ(gemacht.lfEscapement, 450) << "a logical font keeps its own escapement";

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CFont* pAnfang = dc.GetCurrentFont();
    {
        CSchriftArt schrift(0, 12, nullptr, nullptr, 1);
        ASSERT_TRUE(schrift.Select(&dc));
        EXPECT_NE(dc.GetCurrentFont(), pAnfang);
    }
    EXPECT_EQ(dc.GetCurrentFont(), pAnfang);
}

TEST(LogfontTest, TheStreamKeepsAllBytesAndSkipsAnOverlongBlock)
{
    ENUMLOGFONTEX quelle{};
    auto* pBytes = reinterpret_cast<BYTE*>(&quelle);
    // Since 7 is odd, the 188 bytes of the pattern all differ, so a lost or swapped byte shows up.
    for (std::size_t i = 0; i < sizeof quelle; ++i)
        pBytes[i] = static_cast<BYTE>(i * 7 + 1);
    // Eleven bytes include the terminating zero; without it the name would run on into the
    // pattern.
    std::memcpy(quelle.elfFullName, "Arial Bold", 11);
    const CLogfont logfont(&quelle);
    EXPECT_EQ(logfont.GetFullName(), "Arial Bold");
    const std::string bytes =
        StoredBytes([&](CArchive& ar) { const_cast<CLogfont&>(logfont).Serialize(ar); });
    // A version word, a length of four bytes and the block itself; BC is 188 in hexadecimal.
    ASSERT_EQ(bytes.size(), 2u + 4u + 188u);
    EXPECT_EQ(Hex(bytes.substr(0, 6)), Hex(Bytes("0100 BC000000")));

    CLogfont gelesen;
    LoadBytes(bytes, [&](CArchive& ar) { gelesen.Serialize(ar); });
    EXPECT_EQ(std::memcmp(&gelesen.GetDaten(), &quelle, sizeof quelle), 0);

    // A block longer than the description: its first 188 bytes, the rest skipped.
    std::string lang = Bytes("0100 C0000000") + bytes.substr(6) + Bytes("AABBCCDD 2A00");
    WORD wDanach = 0;
    CLogfont ausLang;
    LoadBytes(lang,
              [&](CArchive& ar)
              {
                  ausLang.Serialize(ar);
                  ar >> wDanach;
              });
    EXPECT_EQ(std::memcmp(&ausLang.GetDaten(), &quelle, sizeof quelle), 0);
    EXPECT_EQ(wDanach, 0x2A);

    // A huge stated length ends at the end of the file.
    EXPECT_EQ(LoadCause(Bytes("0100 FFFFFFFF 00"), [&](CArchive& ar) { ausLang.Serialize(ar); }),
              CArchiveException::endOfFile);
    // No block follows, so badSchema also shows that the version is checked before the block is
    // read.
    EXPECT_EQ(LoadCause(Bytes("0200 BC000000"), [&](CArchive& ar) { ausLang.Serialize(ar); }),
              CArchiveException::badSchema);
    // Cuts the stream at each length from 0 to 193; none may pass as a complete description.
    for (std::size_t nLaenge = 0; nLaenge < bytes.size(); ++nLaenge)
        EXPECT_EQ(LoadCause(bytes.substr(0, nLaenge), [&](CArchive& ar) { ausLang.Serialize(ar); }),
                  CArchiveException::endOfFile)
            << nLaenge;
}

TEST(PensAndFontsTest, TestWidthIsTheSampleInTheContextsFontInLogicalUnits)
{
    const CQuadratSchrift schrift;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    LOGFONT lf{};
    lf.lfHeight = -12;
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    // The font is declared after the context and so destroyed first, which is why the previous
    // font is selected again before the end.
    CFont* pVorher = dc.SelectObject(&font);
    EXPECT_EQ(CLogfont::GetTestBreite(dc), 48) << "four characters of 12 pixels";
    dc.SelectObject(pVorher);

    // In tenths of a millimetre: a font 12.7 mm (48 pixels) high gives 4 × 12.7 mm.
    dc.SetMapMode(MM_LOMETRIC);
    lf.lfHeight = -127;
    CFont metrisch;
    ASSERT_TRUE(metrisch.CreateFontIndirect(&lf));
    pVorher = dc.SelectObject(&metrisch);
    // On the device the sample is 4 × 48 = 192 pixels wide; 508 shows that the width is converted
    // back to the map mode's units.
    EXPECT_EQ(CLogfont::GetTestBreite(dc), 508);
    dc.SelectObject(pVorher);
}
