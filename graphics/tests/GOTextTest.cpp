/*
 * Tests text objects from the splitting into lines, through alignment and rotation of the text
 * block, to size on the device, picking, painting and the picture used for dragging. The block
 * calculation is tested alone with plain pixel numbers, and the later tests then check the same
 * rules through the object. The area used here lets a test choose the number of pixels for a
 * drawing unit, which acts as the zoom. Tests that depend on the size of letters keep the test
 * fonts alive for their whole length. Painted results are read from a small canvas.
 */
#include "graphics/objects/GOText.h"

#include "core/GraphObjArray.h"
#include "core/GraphObjDaten.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Rect2D.h"
#include "graphics/pens/FontTable.h"
#include "graphics/tests/Leinwand.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "graphics/tests/TestSchriften.h"
#include "platform/gdi/DC.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// A top view whose model, sheet and device agree: the sheet is the model at 1:100 and a drawing unit
// is n pixels of the device, y downwards on the device.
class CTextBereich : public CTestArbeitsBereich
{
public:
    // The one factor drives all three conversions, so they cannot drift apart. With the default of
    // 100, the model point (2, -1) is the pixel (200, 100) and the sheet point (0.02, -0.01).
    explicit CTextBereich(double dPixelJeEinheit = 100.0) : m_dPixelJeEinheit(dPixelJeEinheit) {}
    POINT ModellZuGeraet(const CPunkt& p) const override
    {
        return {static_cast<LONG>(std::lround(p.x * m_dPixelJeEinheit)),
                static_cast<LONG>(std::lround(-p.y * m_dPixelJeEinheit))};
    }
    CPunkt2D GeraetZuBlatt(int x, int y) const override
    {
        // This is the way back from ModellZuGeraet with the scale added: dividing by the pixels
        // gives drawing units, dividing by kMassstab gives the sheet.
        return {x / m_dPixelJeEinheit / kMassstab, -y / m_dPixelJeEinheit / kMassstab};
    }
    // The device context is ignored, so a length in pixels depends on the chosen zoom alone and
    // not on the resolution of the screen.
    double GetPixelLaenge(CDC*, double dLaenge) const override { return dLaenge * m_dPixelJeEinheit; }

private:
    double m_dPixelJeEinheit;
};

CRefPointer<CGOText> Text(const char* psz, DWORD dwFlags = 0)
{
    return new CGOText(nullptr, CString(psz), CPunkt(), 0.0, 1, dwFlags);
}

// Turns the lines into standard strings, so that a whole list can be compared with the expected
// one in a single check. The index of the longest line is passed through unchanged.
std::vector<std::string> Zeilen(const CGOText& text, int* pLaengste = nullptr)
{
    std::vector<CString> zeilen;
    text.GetZeilen(zeilen, pLaengste);
    std::vector<std::string> ergebnis;
    for (const CString& zeile : zeilen)
        ergebnis.emplace_back(static_cast<const char*>(zeile));
    return ergebnis;
}
} // namespace

TEST(GOTextTest, LinesDropSeparatorsAndEmptyLines)
{
    const struct
    {
        const char* pszText;
        std::vector<std::string> zeilen;
        int nLaengste;
    } faelle[] = {
        {"a\r\nb", {"a", "b"}, 0},
        {"ab\n\ncde", {"ab", "cde"}, 1},
        {"\n\n", {"\n\n"}, 0},
        {"", {""}, 0},
        {"abc\rxyz\r", {"abc", "xyz"}, 0},
    };
    for (const auto& fall : faelle)
    {
        int nLaengste = -1;
        EXPECT_EQ(Zeilen(*Text(fall.pszText), &nLaengste), fall.zeilen) << fall.pszText;
        EXPECT_EQ(nLaengste, fall.nLaengste) << fall.pszText;
    }
}

TEST(GOTextTest, AlignmentBitsTakeTheirPrecedence)
{
    using namespace TextFlags;
    // When several bits are set, left goes before middle and middle before right; top, middle and
    // bottom follow the same order. Bits of the other direction or for the background do not
    // count, and with none set the answer is 0.
    EXPECT_EQ(Horizontal(kLinks | kMitteH), kLinks);
    EXPECT_EQ(Horizontal(kMitteH | kRechts), kMitteH);
    EXPECT_EQ(Horizontal(kRechts), kRechts);
    EXPECT_EQ(Horizontal(kOben | kDeckend), 0u);
    EXPECT_EQ(Vertikal(kOben | kMitteV | kUnten), kOben);
    EXPECT_EQ(Vertikal(kMitteV | kUnten), kMitteV);
    EXPECT_EQ(Vertikal(kUnten), kUnten);

    // A line of 100 x 20 pixels at (1000, 500), unrotated: where its top-left corner lands.
    const CPunkt2D P(1000, 500);
    const struct
    {
        DWORD dwFlags;
        CPunkt2D O;
    } faelle[] = {
        {kLinks | kMitteH, {1000, 500}}, {kMitteH | kRechts, {950, 500}},
        {kRechts, {900, 500}},           {0, {1000, 500}},
        {kOben | kUnten, {1000, 500}},   {kMitteV | kUnten, {1000, 490}},
        {kUnten, {1000, 480}},
    };
    for (const auto& fall : faelle)
    {
        const STextBlock block = BerechneTextBlock(P, 0.0, 100, 20, 20, 1, fall.dwFlags);
        EXPECT_EQ(block.O.x, fall.O.x) << fall.dwFlags;
        EXPECT_EQ(block.O.y, fall.O.y) << fall.dwFlags;
    }
}

TEST(GOTextTest, BlockOfSeveralLinesTurnsWithTheAngle)
{
    // Three lines of pitch 20 under a 100 x 20 longest line, a quarter turn counter-clockwise: the
    // text runs upwards on the device and the lines step to the right.
    const STextBlock block = BerechneTextBlock(CPunkt2D(0, 0), kPi / 2, 100, 20, 20, 3, 0);
    EXPECT_EQ(block.R.x, 0);
    EXPECT_EQ(block.R.y, -100);
    EXPECT_EQ(block.B.x, 60);
    EXPECT_EQ(block.B.y, 0);
    EXPECT_EQ(block.B2.x, 60);
    EXPECT_EQ(block.B2.y, -100);
    EXPECT_EQ(block.Min().y, -100);
    EXPECT_EQ(block.Max().x, 60);
}

TEST(GOTextTest, AngleIsReducedAndPositionKindNormalised)
{
    CRefPointer<CGOText> pText = Text("A");
    CGOText& text = *pText;
    // Angles are brought into one positive turn: -kPi / 2 becomes 3 * kPi / 2, and 2 * kPi + 0.5
    // below becomes 0.5.
    text.SetWinkel(-kPi / 2);
    EXPECT_DOUBLE_EQ(text.GetWinkel(), 3 * kPi / 2);
    // The kinds 1 and 2 are kept and every other number tried here, negative ones included,
    // becomes 0. Code that reads the kind can so rely on these three values.
    for (int nArt : {0, 1, 2, 3, -1, 7})
    {
        text.SetPosition(CPunkt(1, 2, 3), 2 * kPi + 0.5, nArt);
        EXPECT_EQ(text.GetPositionsArt(), nArt == 1 || nArt == 2 ? nArt : 0) << nArt;
        EXPECT_DOUBLE_EQ(text.GetWinkel(), 0.5);
    }
    // The background mode is not stored apart but as the kDeckend bit of the flags, so it has to
    // be switched there in both directions.
    text.SetBkMode(OPAQUE);
    EXPECT_EQ(text.GetFlags() & TextFlags::kDeckend, TextFlags::kDeckend);
    text.SetBkMode(TRANSPARENT);
    EXPECT_EQ(text.GetFlags() & TextFlags::kDeckend, 0u);
}

TEST(GOTextTest, SizeRulesOnTheDevice)
{
    const CTestSchriften schriften;
    const CQuadratSchrift quadrat;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    const int nDpi = dc.GetDeviceCaps(LOGPIXELSY);
    // The pen's size is cut to whole hundredths before it becomes metres, for example 2.509 to 250
    // and then 0.0025. The expected heights below need the same cut, or they could differ by a
    // pixel.
    const double dStiftMeter = static_cast<int>(CFontTable::Get().GetFontInfo(1).m_dSize * 100.0) * 0.00001;
    ASSERT_GT(dStiftMeter, 0.0);
    // Pixels per drawing unit at which the pen's size is n hundredths of a millimetre on the device.
    const auto zoom = [&](double dHimetric)
    { return dHimetric * nDpi / 2540.0 / (dStiftMeter * CTestArbeitsBereich::kMassstab); };

    CRefPointer<CGOText> pText = Text("A");
    CGOText& text = *pText;
    text.SetStandardHoehenGrenzen();
    EXPECT_EQ(text.GetMinHoehe(), 150u);
    EXPECT_EQ(text.GetMaxHoehe(), 5000u);
    EXPECT_EQ(text.GetFesteHoehe(), 0u);

    // With the limits 150 and 5000, the three zooms put the pen's size below, between and above
    // them. At 96 dots per inch the 80 would be about 3 pixels, which is less than the lower limit
    // of nearly 6.
    const CTextBereich klein(zoom(80)), mittel(zoom(400)), gross(zoom(9000));
    EXPECT_EQ(text.GetSchriftHoehePixel(&klein, &dc), HimetricZuPixel(150, nDpi)) << "never under 1.5 mm";
    EXPECT_EQ(text.GetSchriftHoehePixel(&gross, &dc), HimetricZuPixel(5000, nDpi)) << "never over 50 mm";
    EXPECT_EQ(text.GetSchriftHoehePixel(&mittel, &dc),
              static_cast<int>(mittel.GetPixelLaenge(&dc, dStiftMeter * CTestArbeitsBereich::kMassstab)));

    CRefPointer<CGOText> pOhneminimum = Text("A");
    CGOText& ohneMinimum = *pOhneminimum;
    ohneMinimum.SetStandardHoehenGrenzen();
    // Equal limits normally mean a fixed height, as with 40 and 40 further down. A pair of zeros
    // is the exception: it switches both limits off, and the fixed height stays 0.
    ohneMinimum.SetHoehenGrenzen(&dc, 0, 0);
    EXPECT_EQ(ohneMinimum.GetFesteHoehe(), 0u);
    EXPECT_EQ(ohneMinimum.GetSchriftHoehePixel(&klein, &dc),
              static_cast<int>(klein.GetPixelLaenge(&dc, dStiftMeter * CTestArbeitsBereich::kMassstab)))
        << "a limit of 0 leaves the pen size";

    CRefPointer<CGOText> pPapier = Text("A");
    CGOText& papier = *pPapier;
    papier.SetStandardHoehenGrenzen();
    // A height of 0.0001 m is 0.1 mm, far below the lower limit of 1.5 mm set in the line before,
    // and it is still used as it is. A height given on paper so follows the zoom without bounds.
    papier.SetHoehe(0.0001);
    EXPECT_EQ(papier.GetSchriftHoehePixel(&klein, &dc),
              static_cast<int>(klein.GetPixelLaenge(&dc, 0.0001 * CTestArbeitsBereich::kMassstab)))
        << "a paper height ignores the limits";

    CRefPointer<CGOText> pFest = Text("A");
    CGOText& fest = *pFest;
    fest.SetHoehenGrenzen(&dc, 40, 40);
    EXPECT_EQ(fest.GetFesteHoehe(), fest.GetMinHoehe());
    // The two zooms differ by a factor of more than a hundred, so equal heights can only come from
    // a size that does not use the zoom.
    EXPECT_EQ(fest.GetSchriftHoehePixel(&klein, &dc), fest.GetSchriftHoehePixel(&gross, &dc))
        << "a fixed height keeps its size whatever the zoom";
}

TEST(GOTextTest, PickFollowsTheRotatedBlock)
{
    const CTestSchriften schriften;
    const CQuadratSchrift quadrat;
    const CTextBereich bereich;
    CRefPointer<CGOText> pText = new CGOText(nullptr, CString("MMMMMMMMMMMM"), CPunkt(), kPi / 4, 1,
                                             TextFlags::kLinks | TextFlags::kOben);
    CGOText& text = *pText;
    text.SetHoehenGrenzen(1000);
    // Along the text's direction, a short way in from the reference point: inside.
    const double d = 0.05;
    // With the top left corner at the origin and a turn of 45 degrees, the text lies to the lower
    // right of its top edge. The offset of (0.01, -0.01) goes straight across that edge into the
    // block, while d moves along it.
    CPunkt2D innen =
        bereich.WeltZuBlatt(CPunkt2D(d * std::cos(kPi / 4) + 0.01, d * std::sin(kPi / 4) - 0.01));
    double dAbstand = 1;
    EXPECT_TRUE(text.GetAbstand(&bereich, &innen, &dAbstand));
    EXPECT_EQ(dAbstand, 0.0);
    // Inside the block's axis-parallel box but beside the turned block: missed.
    CPunkt2D daneben = bereich.WeltZuBlatt(CPunkt2D(0.0, 0.05));
    EXPECT_FALSE(text.GetAbstand(&bereich, &daneben, &dAbstand));
}

TEST(GOTextTest, TextOfTheOldestVersionIsNeitherPaintedNorPicked)
{
    const CTextBereich bereich;
    CRefPointer<CGOText> pText = Text("A");
    CGOText& text = *pText;
    // The tag doubles as a mark for this kind of text. Painting, rectangle and picking all have to
    // look at it, otherwise a text that is not drawn could still be picked or enlarge the
    // drawing's extent.
    text.GetGraphObjDaten()->m_Tag = CGOText::kArtUnsichtbar;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_FALSE(text.Paint(&bereich, &dc, FALSE));
    CRect2D rect(CPunkt2D(5, 5), CPunkt2D(6, 6));
    EXPECT_FALSE(text.GetRect(&bereich, &rect));
    EXPECT_EQ(rect.GetMin().x, 5.0) << "the caller's rectangle stays";
    CPunkt2D punkt;
    double dAbstand = 0;
    EXPECT_FALSE(text.GetAbstand(&bereich, &punkt, &dAbstand));
}

TEST(GOTextTest, RectangleLiesAboveTheReferencePointWithoutVerticalBits)
{
    const CTestSchriften schriften;
    const CQuadratSchrift quadrat;
    const CTextBereich bereich;
    CRefPointer<CGOText> pUnten = Text("Wand");
    CGOText& unten = *pUnten;
    unten.SetHoehenGrenzen(500);
    CRect2D rect;
    ASSERT_TRUE(unten.GetRect(&bereich, &rect));
    // Without vertical bits the text stands on its reference point, so the rectangle starts at y =
    // 0 and goes up. With kOben it hangs below the point and ends there.
    EXPECT_EQ(rect.GetMin().y, 0.0);
    EXPECT_GT(rect.GetMax().y, 0.0);
    CRefPointer<CGOText> pOben = Text("Wand", TextFlags::kOben);
    CGOText& oben = *pOben;
    oben.SetHoehenGrenzen(500);
    ASSERT_TRUE(oben.GetRect(&bereich, &rect));
    EXPECT_LT(rect.GetMin().y, 0.0);
    EXPECT_NEAR(rect.GetMax().y, 0.0, 1e-12);
}

TEST(GOTextTest, ConstructorsPlaceTheReferencePointAndKeepTheArea)
{
    CTextBereich bereich;
    bereich.m_nTag = 7;
    const CPunkt a(1, 2, 0), b(3, 4, 0);
    const struct
    {
        DWORD dwFlags;
        CPunkt erwartet;
    } faelle[] = {
        {TextFlags::kLinks | TextFlags::kRechts, a},
        {TextFlags::kMitteH | TextFlags::kRechts, CPunkt(2, 3, 0)},
        {TextFlags::kRechts, b},
        {TextFlags::kOben, CPunkt(0, 0, 0)},
    };
    for (const auto& fall : faelle)
    {
        CRefPointer<CGOText> pText =
            new CGOText(&bereich, 7, 5, 3, CString("x"), a, b, -kPi, 2, fall.dwFlags, 4);
        EXPECT_EQ(pText->GetPosition().x, fall.erwartet.x) << fall.dwFlags;
        EXPECT_EQ(pText->GetPosition().y, fall.erwartet.y) << fall.dwFlags;
        EXPECT_DOUBLE_EQ(pText->GetWinkel(), kPi);
        EXPECT_EQ(pText->GetPositionsArt(), 0) << "kind 4 is no position kind";
        EXPECT_EQ(pText->GetStift(), 5);
        EXPECT_EQ(pText->GetLayer(), 3);
        EXPECT_EQ(pText->GetKontextMenue(), IDR_TEXT_PROPERTY);
    }
    // Along a direction: turned as the direction shows in the area's drawing.
    CRefPointer<CGOText> pEntlang =
        new CGOText(&bereich, CString("y"), 7, nullptr, CPunkt(1, 1, 0), CPunkt(0, -2, 0), 1, 0);
    // The direction (0, -2) points straight down, which is 270 degrees after the reduction to a
    // positive angle. Its length has no influence.
    EXPECT_DOUBLE_EQ(pEntlang->GetWinkel(), 3 * kPi / 2);
    EXPECT_EQ(pEntlang->GetHoehenkote(), 0);

    // Collecting: only a text made for the area gives a copy, with its effective pen and layer.
    CGraphObjArray texte;
    EXPECT_EQ(pEntlang->SammleTexte(&bereich, &texte), 1);
    ASSERT_EQ(texte.GetSize(), 1);
    // The index has to start from m_nBase and not from a fixed 0, because the array carries its
    // own first index.
    const auto* pKopie = dynamic_cast<const CGOText*>(texte.GetAt(texte.m_nBase));
    ASSERT_TRUE(pKopie);
    EXPECT_NE(pKopie, static_cast<CGOText*>(pEntlang));
    EXPECT_EQ(pKopie->GetText(), pEntlang->GetText());
    EXPECT_DOUBLE_EQ(pKopie->GetWinkel(), pEntlang->GetWinkel());
    // The text was made with the tag 7 and the area now has 8, so nothing is collected and the
    // array keeps its one copy.
    bereich.m_nTag = 8;
    EXPECT_EQ(pEntlang->SammleTexte(&bereich, &texte), 0);
}

TEST(GOTextTest, ElevationMarkStandsBesideTheTextAndTypeOneIsFilled)
{
    const CTestSchriften schriften;
    const CQuadratSchrift quadrat;
    const CTextBereich bereich;
    // Where the symbol's pixels lie against the text's, for each side and type.
    const struct
    {
        int nSeite, nTyp;
    } faelle[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto& fall : faelle)
    {
        // A new canvas in each pass keeps the painted area of one case from being counted in the
        // next. The reference point (2, -1) falls on pixel (200, 100), the middle of the canvas.
        CLeinwand leinwand(400, 200);
        CRefPointer<CGOText> pText =
            new CGOText(nullptr, CString("12"), CPunkt(2, -1, 0), 0.0, 1, TextFlags::kLinks);
        pText->SetHoehenGrenzen(1000);
        pText->SetHoehenkote(5, fall.nSeite, fall.nTyp);
        // The number 5 passed in comes back as 1, so the object keeps whether there is a mark and
        // not the value it was given.
        EXPECT_EQ(pText->GetHoehenkote(), 1);
        ASSERT_TRUE(pText->Paint(&bereich, &leinwand.dc, FALSE));
        const CRect bemalt = leinwand.Bemalt();
        EXPECT_FALSE(bemalt.IsRectEmpty());
        // The symbol lies on the side it was asked for: left of the reference point, or the text
        // moves left of it.
        if (fall.nSeite == 0)
            EXPECT_LT(bemalt.left, 200) << fall.nTyp;
        else
            EXPECT_LT(bemalt.left, 200 - 10) << fall.nTyp;
    }
}

TEST(GOTextTest, DragImageRestoresTheSheetAndDrawsAtTheNewPlace)
{
    const CTestSchriften schriften;
    const CQuadratSchrift quadrat;
    const CTextBereich bereich;
    CLeinwand leinwand(400, 200);
    // A blue sheet can be told from the picture of the text as well as from an unpainted white
    // canvas, which makes both the drawing and the later restoring visible.
    leinwand.dc.FillSolidRect(0, 0, 400, 200, RGB(0, 0, 255));
    CRefPointer<CGOText> pText =
        new CGOText(nullptr, CString("AB"), CPunkt(0.5, -0.5, 0), 0.0, 1, TextFlags::kLinks);
    pText->SetHoehenGrenzen(500);
    ASSERT_TRUE(pText->CreateBltMem(&bereich, &leinwand.dc, SRCCOPY));
    CGOTextBltMem* pBild = pText->GetBltMem();
    ASSERT_TRUE(pBild);
    pBild->Blt(&leinwand.dc, CPoint(50, 50), TRUE);
    EXPECT_NE(leinwand.At(51, 51), RGB(0, 0, 255)) << "the text's picture is drawn";
    // The second call first puts back what the picture covered at (50, 50) and then draws at the
    // new place. The picture must therefore keep the covered part of the sheet from one call to
    // the next.
    pBild->Blt(&leinwand.dc, CPoint(250, 120), TRUE);
    EXPECT_EQ(leinwand.At(51, 51), RGB(0, 0, 255)) << "the sheet under the old place is back";
    EXPECT_NE(leinwand.At(251, 121), RGB(0, 0, 255));
    // The first call removes the picture and the second finds none left, which the return value
    // tells. The pointer pBild must not be used any more after this.
    EXPECT_TRUE(pText->DeleteBltMem());
    EXPECT_FALSE(pText->DeleteBltMem());
}
