/*
 * Tests arrows that keep a size in device pixels: their scaling with the zoom, their pick area,
 * and the ground plan arrow that places itself on the current side and labels it. The test area
 * maps model, sheet and device to one another by fixed factors, so expected results can be written
 * as pixels. Zoom values go in through the sheet, side data through an installed source. Results
 * are read from recorded lines, from a pixel canvas or from the list of labels.
 */
#include "graphics/objects/GOPfeil.h"
#include "geometry/NumberFunctions.h"
#include "graphics/tests/Leinwand.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A sheet with the view's zoom; device pixel (x, y) is the sheet point (x, −y) / 100000.
class CZoomBlatt : public CTestZeichenBlatt, public CPfeilBlatt
{
public:
    SMasse GetPfeilMasse() const override { return m_Masse; }
    SMasse m_Masse;
};

class CPfeilBereich : public CTestArbeitsBereich
{
public:
    CPfeilBereich() { m_pBlatt = &m_Blatt; }
    POINT ModellZuGeraet(const CPunkt& p) const override
    {
        // Rounding to the nearest pixel matters, since a product such as 0.1 times the factor may
        // fall just below a whole number and a plain cast would then lose a pixel. The sign of y
        // turns because the device counts downwards.
        return {static_cast<LONG>(std::lround(p.x * kPixelJeEinheit)),
                static_cast<LONG>(std::lround(-p.y * kPixelJeEinheit))};
    }
    CPunkt2D GeraetZuBlatt(int x, int y) const override { return {x / 1e5, -y / 1e5}; }
    CZoomBlatt m_Blatt;
};

// Gives the sheet point of a device pixel, for example (0.001, -0.001) for (100, 100). The pointer
// leads to one static point that the next call overwrites, so it must be used before Blatt is
// called again.
const CPunkt2D* Blatt(int x, int y)
{
    static CPunkt2D p;
    p = CPunkt2D(x / 1e5, -y / 1e5);
    return &p;
}

// The end of a recorded line in device pixels.
POINT Geraet(const CPunkt& p)
{
    return {static_cast<LONG>(std::lround(p.x * 1000)), static_cast<LONG>(std::lround(-p.y * 1000))};
}
} // namespace

TEST(GOPfeilTest, TheZoomScalesTheArrowWithinItsFactorLimits)
{
    CPfeilBereich bereich;
    CLeinwand leinwand(200, 200);
    const double dWinkel = 0.0;
    CGOPfeil pfeil(1, 1, 2, 40, 6, 10, POINT{100, 100}, &dWinkel, CGOPfeil::kLinien);
    struct SFall
    {
        // The factor is 1 / dZoom, held between dMin and dMax. Zoom 2 gives 0.5 and zoom 0.5 gives
        // 2, both within 0.25 to 4. Zoom 0.1 would give 10 and is held at 4, and zoom 4 would give
        // 0.25 and is raised to 1 by the limits of the first case.
        double dZoom, dMin, dMax, dFaktor;
    } faelle[] = {
        {4.0, 1.0, 1.0, 1.0}, // limits of 1 keep the pixel size at every zoom
        {2.0, 0.25, 4.0, 0.5},
        {0.1, 0.25, 4.0, 4.0},
        {0.5, 0.25, 4.0, 2.0},
    };
    for (const SFall& fall : faelle)
    {
        bereich.m_Blatt.m_Masse.dZoomX = bereich.m_Blatt.m_Masse.dZoomY = fall.dZoom;
        pfeil.SetFaktorGrenzen(fall.dMin, fall.dMax);
        // The lines of the last pass have to go, because the checks below expect exactly three and
        // take the first as the shaft.
        bereich.m_Linien.clear();
        EXPECT_TRUE(pfeil.Paint(&bereich, &leinwand.dc, FALSE));
        EXPECT_NEAR(pfeil.GetFaktor(), fall.dFaktor, 1e-6) << fall.dZoom;
        ASSERT_EQ(bereich.m_Linien.size(), 3u) << "the shaft and two barbs from the tip";
        const POINT spitze = Geraet(bereich.m_Linien[0].a), ende = Geraet(bereich.m_Linien[0].b);
        EXPECT_EQ(spitze.x, 100);
        EXPECT_EQ(spitze.y, 100);
        // At the angle 0 the shaft runs down from the tip at y = 100. A factor of 0.5 ends it at
        // 120, a factor of 4 at 260. The latter lies below the canvas, which does no harm because
        // the recorded lines are checked and not the pixels.
        EXPECT_EQ(ende.y, 100 + static_cast<LONG>(40 * fall.dFaktor)) << fall.dZoom;
    }
}

TEST(GOPfeilTest, ItIsPickedFromItsTipToJustBeforeTheEndOfItsShaft)
{
    CPfeilBereich bereich;
    CLeinwand leinwand(200, 200);
    const double dWinkel = kPi / 2;
    CGOPfeil pfeil(1, 1, 2, 40, 6, 10, POINT{100, 100}, &dWinkel, CGOPfeil::kGefuellt);
    ASSERT_TRUE(pfeil.Paint(&bereich, &leinwand.dc, FALSE));
    // Turned a quarter: the arrow runs from the tip towards −x, filled in the pen's colour.
    EXPECT_EQ(leinwand.At(93, 100), RGB(0, 0, 0)) << "the head";
    EXPECT_EQ(leinwand.At(75, 100), RGB(0, 0, 0)) << "the shaft";
    EXPECT_EQ(leinwand.At(75, 105), CLeinwand::kWeiss) << "beside the shaft";
    // CRect leaves out its right and bottom edge, so the painted pixels are x from 60 to 100 and y
    // from 94 to 106: the length of 40 and 6 pixels on each side of the axis.
    EXPECT_EQ(leinwand.Bemalt(), CRect(60, 94, 101, 107));
    struct SFall
    {
        int x, y;
        BOOL bTreffer;
    } faelle[] = {{100, 100, TRUE}, {61, 100, TRUE},  {60, 100, FALSE},
                  {80, 94, TRUE},   {80, 106, FALSE}, {101, 100, FALSE}};
    for (const SFall& fall : faelle)
    {
        double d = -1.0;
        EXPECT_EQ(pfeil.GetAbstand(&bereich, Blatt(fall.x, fall.y), &d), fall.bTreffer)
            << fall.x << ", " << fall.y;
        // There is no graded distance: a hit answers 0 and a miss the largest double. The start
        // value of -1 shows that both outcomes write it.
        EXPECT_EQ(d, fall.bTreffer ? 0.0 : DBL_MAX);
    }
}

namespace
{
// Supplies one side for as long as the object lives. The constructor installs it as the source and
// keeps the one before, and the destructor puts that back, so nested objects must be destroyed in
// reverse order of their creation.
class CEineSeite : public CHausseitenQuelle
{
public:
    CEineSeite() { m_pVorher = Install(this); }
    ~CEineSeite() override { Install(m_pVorher); }
    BOOL GetAktuelleSeite(SSeite& seite) const override
    {
        // The side is filled in even when the answer is FALSE, so the caller has to decide by the
        // return value.
        seite = m_Seite;
        return m_bDa;
    }
    SSeite m_Seite;
    BOOL m_bDa = TRUE;
    CHausseitenQuelle* m_pVorher;
};
} // namespace

TEST(GOPfeilTest, TheGroundPlanArrowStandsAcrossTheMiddleOfTheCurrentSide)
{
    CPfeilBereich bereich;
    CLeinwand leinwand(200, 200);
    CGrundeingabePfeil pfeil;
    EXPECT_EQ(pfeil.GetPfeilArt(), 17);
    // This has to run before seite is created below, because that object installs itself and a
    // source would then be present.
    EXPECT_FALSE(pfeil.Paint(&bereich, &leinwand.dc, FALSE)) << "no ground plan";
    CEineSeite seite;
    seite.m_bDa = FALSE;
    EXPECT_FALSE(pfeil.Paint(&bereich, &leinwand.dc, FALSE)) << "no side with a roof-plane definition";
    seite.m_bDa = TRUE;
    seite.m_Seite.anfang = CPunkt(0.05, -0.1, 0);
    seite.m_Seite.ende = CPunkt(0.15, -0.1, 0);
    // The two ends are already 0.1 apart here. The arrow is still refused, so the stored dLaenge
    // decides and not the distance between the points.
    EXPECT_FALSE(pfeil.Paint(&bereich, &leinwand.dc, FALSE)) << "a side of length zero";
    seite.m_Seite.dLaenge = 0.1;
    seite.m_Seite.nNummer = 3;
    EXPECT_TRUE(pfeil.Paint(&bereich, &leinwand.dc, FALSE));
    double d = 0.0;
    EXPECT_TRUE(pfeil.GetAbstand(&bereich, Blatt(100, 100), &d)) << "the tip at the side's middle";
    // The middle of the side is (0.1, -0.1), which is pixel (100, 100). From there the rows 100 to
    // 69 count as hits, which makes 32.
    EXPECT_TRUE(pfeil.GetAbstand(&bereich, Blatt(100, 69), &d))
        << "the side runs to +x: the arrow stands above it";
    EXPECT_FALSE(pfeil.GetAbstand(&bereich, Blatt(100, 68), &d)) << "32 pixels long, an icon's height";
}

TEST(GOPfeilTest, TheFlagsStandStackedOppositeTheNumber)
{
    CPfeilBereich bereich;
    CLeinwand leinwand(200, 200);
    CEineSeite seite;
    seite.m_Seite = {CPunkt(0.05, -0.1, 0), CPunkt(0.15, -0.1, 0), 0.1, 3, TRUE, TRUE, FALSE};
    CGrundeingabePfeil pfeil;
    ASSERT_TRUE(pfeil.Paint(&bereich, &leinwand.dc, FALSE));
    ScopedLanguageLibrary sprache("SpracheE.DLL");
    ASSERT_TRUE(sprache.IsLoaded());
    // A fixed width of 6 pixels for each character makes the expected places independent of any
    // font. Two characters are 12 wide, so half a label is 6.
    const auto breite = [](const CString& text) { return 6 * text.GetLength(); };
    auto texte = pfeil.Beschriftungen(breite, 3, 0, TRUE, TRUE, FALSE);
    ASSERT_EQ(texte.size(), 3u);
    EXPECT_EQ(texte[0].text, CString(" 3"));
    EXPECT_EQ(texte[1].text, CString("FF"));
    EXPECT_EQ(texte[2].text, CString("AF"));
    EXPECT_EQ(texte[1].nAusrichtung, UINT(TA_CENTER));
    EXPECT_EQ(texte[2].nAusrichtung, UINT(TA_BOTTOM | TA_CENTER)) << "above the first on its side";
    // Both flags share one anchor point. They are kept apart by their alignment alone, so
    // TA_BOTTOM on the second is what stops them from being drawn over each other.
    EXPECT_EQ(texte[1].punkt.x, texte[2].punkt.x);
    EXPECT_EQ(texte[1].punkt.y, texte[2].punkt.y);
    // Turned by a half: the shaft runs up to y = 68, its middle at y = 76, its normal to −x.
    EXPECT_EQ(texte[0].punkt.y, 76);
    EXPECT_EQ(texte[1].punkt.y, 76);
    EXPECT_EQ(texte[0].punkt.x, 100 - 10 - 6) << "the number 10 pixels and half its width beside the shaft";
    EXPECT_EQ(texte[1].punkt.x, 100 + 10 + 6) << "the flags opposite it";

    // With the last argument set and both flags off, one label remains and the mark takes the
    // place of the number 3, which is still passed in.
    texte = pfeil.Beschriftungen(breite, 3, 0, FALSE, FALSE, TRUE);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].text, CString(" !")) << "an unset side";
}
