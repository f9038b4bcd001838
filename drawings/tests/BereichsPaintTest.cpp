#include "drawings/area/ArbeitsBereich.h"

#include "drawings/drawing/ArbeitsZeichnung.h"
#include "drawings/tests/TestBlatt.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

#include <gtest/gtest.h>

namespace
{
constexpr COLORREF kWeiss = RGB(255, 255, 255);
constexpr COLORREF kRot = RGB(255, 0, 0);

// A drawing that covers the whole device in red and notes whether the device map was set.
class CFlutZeichnung : public CArbeitsZeichnung
{
public:
    BOOL Paint(const CArbeitsBereich* pBereich, CDC* pDC) override
    {
        m_bAbbildung = pBereich->GetGeraeteAbbildung() != nullptr;
        pDC->FillSolidRect(0, 0, 1000, 1000, kRot);
        return 7;
    }
    bool m_bAbbildung = false;
};

// The A4 landscape page of the test sheet, 297 by 210 pixels, white.
class BereichsPaint : public ::testing::Test
{
protected:
    BereichsPaint()
    {
        EXPECT_TRUE(m_DC.CreateCompatibleDC(nullptr));
        EXPECT_TRUE(m_Bild.CreateBitmap(297, 210, 1, 32, nullptr));
        m_DC.SelectObject(&m_Bild);
        m_DC.FillSolidRect(0, 0, 297, 210, kWeiss);
    }

    CTestBlatt m_Blatt;
    CDC m_DC;
    CBitmap m_Bild;
};

void ExpectPunkt(const POINT& p, LONG x, LONG y)
{
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}
} // namespace

TEST_F(BereichsPaint, OnScreenTheDeviceMapAgreesWithTheSheetAndFollowsTheZoomOnlyWhenAsked)
{
    // The whole page at 1:100.
    CArbeitsBereich bereich(100, &m_Blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0);
    bereich.SetAusschnitt(CRect2D(0.0, 0.0, 29.7, 21.0));
    const CPunkt punkte[] = {CPunkt(0, 0, 0), CPunkt(29.7, 21, 0), CPunkt(10, 5, 3), CPunkt(-4, 30, 0)};
    std::vector<POINT> ohne;
    for (const CPunkt& p : punkte)
        ohne.push_back(bereich.ModellZuGeraet(p));
    ExpectPunkt(ohne[1], 297, 0);

    bereich.SetzeAbbildung(&m_DC);
    ASSERT_NE(bereich.GetGeraeteAbbildung(), nullptr);
    for (std::size_t i = 0; i < std::size(punkte); ++i)
        ExpectPunkt(bereich.ModellZuGeraet(punkte[i]), ohne[i].x, ohne[i].y);

    // The sheet zooms by 2 about the sheet point (0.1, 0.05): an area that does not follow the
    // zoom stays put, one that does shows that point at the centre of the page.
    m_Blatt.m_bZoom = TRUE;
    m_Blatt.m_dZoom = 2.0;
    m_Blatt.m_ZoomPunkt = CPunkt2D(0.1, 0.05);
    bereich.SetzeAbbildung(&m_DC);
    ExpectPunkt(bereich.ModellZuGeraet(punkte[1]), 297, 0);
    bereich.SetFlags(CArbeitsBereich::BEREICH_ZOOM);
    bereich.SetzeAbbildung(&m_DC);
    // Drawing (10, 5) lies on the sheet at (0.1, 0.05); 1 m of drawing is 10 mm of sheet, 20 px.
    const POINT mitte = bereich.ModellZuGeraet(CPunkt(10, 5, 0));
    ExpectPunkt(mitte, 149, 105);
    ExpectPunkt(bereich.ModellZuGeraet(CPunkt(11, 4, 0)), mitte.x + 20, mitte.y + 20);

    bereich.ResetAbbildung();
    EXPECT_EQ(bereich.GetGeraeteAbbildung(), nullptr);
}

TEST(BereichsAbbildung, APrintedPageIsCutToWholePixelsAtThePrintersResolution)
{
    // A4 landscape at 600 pixels per inch with margins of 5 mm left and 4 mm top.
    const CArbeitsBereich::GeraeteSeite seite =
        CArbeitsBereich::DruckSeite(600, 300, 0.297, 0.21, CPunkt2D(0.005, 0.004));
    EXPECT_EQ(seite.nBreite, 7015); // 7015.7
    EXPECT_EQ(seite.nHoehe, 2480);  // 2480.3
    EXPECT_EQ(seite.nLinks, 118);   // 118.1
    EXPECT_EQ(seite.nOben, 47);     // 47.2
}

TEST_F(BereichsPaint, BackgroundClipAndFrameLieOnTheAreasRectangle)
{
    // From 50 to 150 pixels across and from 110 to 160 down.
    CArbeitsBereich bereich(100, &m_Blatt, 0.05, 0.05, 0.15, 0.1, 0.0, 0.0, 0,
                            CArbeitsBereich::BEREICH_HINTERGRUND);
    EXPECT_TRUE(bereich.Paint(&m_DC));
    EXPECT_EQ(m_DC.GetPixel(100, 135), CTestBlatt::kHintergrund);
    EXPECT_EQ(m_DC.GetPixel(40, 135), kWeiss);
    EXPECT_EQ(m_DC.GetPixel(100, 170), kWeiss);

    // The drawing paints inside the area only, under the map, which goes when the painting ends.
    CFlutZeichnung zeichnung;
    bereich.SetZeichnung(&zeichnung);
    bereich.SetFlags(CArbeitsBereich::BEREICH_CLIP | CArbeitsBereich::BEREICH_RAHMEN);
    EXPECT_EQ(bereich.Paint(&m_DC), 7);
    EXPECT_TRUE(zeichnung.m_bAbbildung);
    EXPECT_EQ(bereich.GetGeraeteAbbildung(), nullptr);
    EXPECT_EQ(m_DC.GetPixel(100, 135), kRot);
    EXPECT_EQ(m_DC.GetPixel(40, 135), kWeiss);
    EXPECT_EQ(m_DC.GetPixel(100, 100), kWeiss);
    // The frame is drawn after the clip is gone, on the area's edge.
    EXPECT_NE(m_DC.GetPixel(50, 135), kRot);
    EXPECT_NE(m_DC.GetPixel(50, 135), kWeiss);
}
