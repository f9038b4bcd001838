// Sheet points and device pixels on the screen and on printers, the zoom commands and the view
// that the program remembers.
#include "sheets/tests/LinienDrucker.h"
#include "sheets/tests/TestBlatt.h"

#include "drawings/drawing/ArbeitsZeichnung.h"
#include "platform/gdi/tests/MemoryCanvas.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowDC.h"
#include "sheets/tools/WzBox.h"
#include "sprache/common/ids/CommandIds.h"

#include <cstdlib>

namespace
{
// The page in metres, 297 by 210 mm, which is A4 on its long side. The expected values below are
// built from these two numbers.
constexpr double W = 0.297;
constexpr double H = 0.21;
} // namespace

TEST_F(SheetTest, PageCentreMapsToThePixelCentreAndBack)
{
    CArbeitsBlatt& blatt = Blatt();
    const POINT q = blatt.BlattZuGeraet(nullptr, CPunkt2D(W / 2, H / 2));
    EXPECT_EQ(q.x, CTestArbeitsBlatt::kPixelBreite / 2);
    EXPECT_EQ(q.y, CTestArbeitsBlatt::kPixelHoehe / 2);
    // Sheet y runs upwards and device y downwards, so the pixel at the window's lower left corner
    // is the sheet's origin.
    const CPunkt2D p = blatt.GeraetZuBlatt(nullptr, POINT{0, CTestArbeitsBlatt::kPixelHoehe});
    EXPECT_NEAR(p.x, 0.0, 1e-12);
    EXPECT_NEAR(p.y, 0.0, 1e-12);
}

// A window twice the page's pixels wide and high, at zoom 2: the page's centre lies a quarter of
// the sheet right of and below the window's, and back; without page pixels both stay where they are.
TEST_F(SheetTest, TheViewCentreMovesBetweenWindowAndPageByTheirDifferenceInSize)
{
    CTestArbeitsBlatt& blatt = Blatt();
    blatt.m_dZoom = 2.0;
    blatt.SetSeitePixel(CTestArbeitsBlatt::kPixelBreite / 2, CTestArbeitsBlatt::kPixelHoehe / 2);
    CPunkt2D mitte(0.1, 0.05);
    // With these numbers x goes from 0.1 to 0.17425 and y from 0.05 to -0.0025, so a centre may
    // come to lie off the page and must not be clamped, or the way back would miss its start.
    blatt.MitteZuSeite(mitte);
    EXPECT_NEAR(mitte.x, 0.1 + W / 4, 1e-12);
    EXPECT_NEAR(mitte.y, 0.05 - H / 4, 1e-12);
    blatt.MitteZuFenster(mitte);
    EXPECT_NEAR(mitte.x, 0.1, 1e-12);
    EXPECT_NEAR(mitte.y, 0.05, 1e-12);

    blatt.SetSeitePixel(0, 0);
    EXPECT_EQ(blatt.MitteZuSeite(mitte), CPunkt2D(0.1, 0.05));
    EXPECT_EQ(blatt.MitteZuFenster(mitte), CPunkt2D(0.1, 0.05));
}

TEST_F(SheetTest, ZoomingInAndOutRestoresTheZoomWithTheirOwnHints)
{
    Blatt().SendMessage(WM_COMMAND, 32785, 0);
    EXPECT_DOUBLE_EQ(Blatt().GetZoom(), 1.25);
    Blatt().SendMessage(WM_COMMAND, 33300, 0);
    EXPECT_DOUBLE_EQ(Blatt().GetZoom(), 1.0);
    // The list is compared whole, so zooming in may send hint 3 and zooming out hint 10, one each
    // and nothing besides.
    EXPECT_EQ(Blatt().hinweise, (std::vector<LPARAM>{3, 10}));
    const CPunkt2D mitte(W / 2, H / 2);
    EXPECT_EQ(Blatt().GetMitte(), mitte) << "the centre is kept";
}

TEST_F(SheetTest, ZoomingToAFrameTakesItsCentreAndTheTighterOfItsSides)
{
    // Twice as wide as high on a page of the window's aspect: the width limits.
    Blatt().ZoomToRect(CPunkt2D(0.1, 0.1), CPunkt2D(0.2, 0.15), FALSE);
    // The frame is 0.1 by 0.05 m: the width would allow 0.297 / 0.1 = 2.97 and the height 0.21 /
    // 0.05 = 4.2. The smaller factor wins, since at 4.2 the frame would be wider than the window.
    EXPECT_NEAR(Blatt().GetZoom(), W / 0.1, 1e-9);
    EXPECT_NEAR(Blatt().GetMitte().x, 0.15, 1e-12);
    EXPECT_NEAR(Blatt().GetMitte().y, 0.125, 1e-12);
    // A box without extent keeps the zoom.
    Blatt().ZoomToRect(CPunkt2D(0.1, 0.1), CPunkt2D(0.1, 0.1), FALSE);
    EXPECT_NEAR(Blatt().GetZoom(), W / 0.1, 1e-9);
}

TEST_F(SheetTest, RestoringTheRememberedViewBeforeAnyWasStoredKeepsTheSheetsOwn)
{
    // A fresh program has stored nothing: zoom 0 would divide every conversion by zero.
    Blatt().SetAnsichtZustand(CPunkt2D(0.1, 0.1), 2.0, FALSE);
    Blatt().MerkeAnsicht(FALSE, TRUE);
    EXPECT_EQ(Blatt().GetZoom(), 2.0);
    // The first flag stores the current view and the second brings the stored one back. Zoom 2
    // about (0.1, 0.1) is stored here, then overwritten on the sheet with zoom 3, and the next
    // call must return the stored pair.
    Blatt().MerkeAnsicht(TRUE, FALSE);
    Blatt().SetAnsichtZustand(CPunkt2D(0.2, 0.1), 3.0, FALSE);
    Blatt().MerkeAnsicht(FALSE, TRUE);
    EXPECT_EQ(Blatt().GetZoom(), 2.0);
    EXPECT_EQ(Blatt().GetMitte(), CPunkt2D(0.1, 0.1));
    EXPECT_EQ(Blatt().hinweise.back(), 10);
}

TEST_F(SheetTest, PixelCountsAreMetresThroughTheZoomItself)
{
    CClientDC dc(&Blatt());
    const int nDpi = dc.GetDeviceCaps(LOGPIXELSX);
    // The length of one pixel in metres at zoom 1. At 96 dots per inch this is 1 / (96 x 39.37) =
    // 0.0002646 m, so 100 pixels are 0.02646 m, and twice that at zoom 0.5.
    const double dPixel = 1.0 / (nDpi * CArbeitsBlatt::kZollJeMeter);
    // Zooms below 1 and between whole numbers count as they are.
    for (const double dZoom : {0.5, 1.0, 1.9, 4.0})
    {
        Blatt().m_dZoom = dZoom;
        EXPECT_NEAR(Blatt().GetLaenge(&dc, 100, FALSE), 100 * dPixel / dZoom, 1e-12) << dZoom;
        // With TRUE the zoom is left out, so the result is the same for all four zooms.
        EXPECT_NEAR(Blatt().GetLaenge(&dc, 100, TRUE), 100 * dPixel, 1e-12) << dZoom;
    }
    Blatt().m_dZoom = 2.0;
    // Without a printer this length goes by the window's pixels across the page, 2000 to the
    // metre, and not by the display density used above: 0.1 x 2000 x 2 = 400.
    EXPECT_EQ(Blatt().GetPixelLaenge(&dc, 0.1, FALSE), 400) << "594 pixels for 0.297 m, doubled";
    // A member moved a hundred thousand kilometres off: its points and lengths stay numbers.
    for (const double dFern : {1e8, -1e8, 1e300})
    {
        const POINT p = Blatt().BlattZuGeraet(&dc, CPunkt2D(dFern, dFern));
        // Converting 1e300 straight to an integer would be undefined, so coordinates stop at 2^29
        // on either side. The difference of two such points is at most 2^30 and still fits into 32
        // bits.
        EXPECT_EQ(std::abs(p.x), 1 << 29) << dFern;
        // The bound also holds for the negative distance, so a length comes back positive whatever
        // the sign of its input.
        EXPECT_GT(Blatt().GetPixelLaenge(&dc, dFern, FALSE), 1 << 28) << dFern;
    }
}

TEST_F(SheetTest, OnAPrinterThePageIsItsDensityAndTheWayBackIsInverse)
{
    CLinienDrucker drucker(600);
    CDC& dc = drucker.DC();
    // The page is trunc(600 x 0.297 x 39.37...) = 7015 by trunc(600 x 0.21 x 39.37...) = 4960 pixels,
    // its centre at the halves.
    EXPECT_EQ(Blatt().GetPixelLaenge(&dc, W, TRUE), 7015);
    const POINT mitte = Blatt().BlattZuGeraet(&dc, CPunkt2D(W / 2, H / 2));
    // Whole-number halves: 7015 / 2 is 3507 and 4960 / 2 is 2480.
    EXPECT_EQ(mitte.x, 7015 / 2);
    EXPECT_EQ(mitte.y, 4960 / 2);
    // With margins and a zoom, back from the printer's pixels to the same sheet point.
    einstellung().m_rcMargins = CRect(1000, 1500, 1000, 1500);
    Blatt().SetAnsichtZustand(CPunkt2D(0.1, 0.08), 1.5, FALSE);
    const CPunkt2D p(0.13, 0.05);
    const CPunkt2D zurueck = Blatt().GeraetZuBlatt(&dc, Blatt().BlattZuGeraet(&dc, p));
    // Device points are whole pixels, so the round trip cannot be exact. The tolerance is two
    // printer pixels, 2 / 600 inch or about 0.085 mm.
    EXPECT_NEAR(zurueck.x, p.x, 2.0 / 600 / CArbeitsBlatt::kZollJeMeter);
    EXPECT_NEAR(zurueck.y, p.y, 2.0 / 600 / CArbeitsBlatt::kZollJeMeter);
}

TEST_F(SheetTest, ThePrintableRectangleCountsEachAxisAtItsOwnDensity)
{
    CLinienDrucker drucker(600, 300);
    // Margins count in hundredths of a millimetre: 1000 on both sides make 20 mm, the 0.02 m taken
    // off below.
    einstellung().m_rcMargins = CRect(1000, 1000, 1000, 1000);
    const CRect2D r = Blatt().GetDruckRechteck(&drucker.DC());
    CDC& dc = drucker.DC();
    const double dBreite = dc.GetDeviceCaps(HORZSIZE) * 0.001;
    const double dHoehe = dc.GetDeviceCaps(VERTSIZE) * 0.001;
    // Pixels per metre of this axis times the metres left between the margins. HORZSIZE and
    // VERTSIZE are in millimetres, hence the factor 0.001 above. With the density across used for
    // the height as well, the rectangle would come out twice as high.
    EXPECT_NEAR(r.GetBreite(), dc.GetDeviceCaps(HORZRES) / dBreite * (dBreite - 0.02), 1e-6);
    EXPECT_NEAR(r.GetHoehe(), dc.GetDeviceCaps(VERTRES) / dHoehe * (dHoehe - 0.02), 1e-6)
        << "300 dots per inch upright";
}

TEST_F(SheetTest, FittingAListSheetPutsThePageAtTheWindowsLeftEdge)
{
    class CListe : public CTestArbeitsBlatt
    {
    public:
        BOOL IsListenBlatt() const override { return TRUE; }
    };
    auto* pListe = new CListe;
    // A window wider than the page's pixels.
    ASSERT_TRUE(pListe->Create(
        nullptr, nullptr, WS_CHILD | WS_VISIBLE,
        CRect(0, 0, CTestArbeitsBlatt::kPixelBreite + 200, CTestArbeitsBlatt::kPixelHoehe), &m_Rahmen, 2));
    pListe->ZoomAlles();
    // The page's height matches the window, so 200 pixels are left over across, and a centred page
    // would begin at x = 100. The point (0, H) is the page's top left corner because sheet y runs
    // upwards.
    EXPECT_EQ(pListe->BlattZuGeraet(nullptr, CPunkt2D(0.0, H)).x, 0);
    EXPECT_EQ(pListe->BlattZuGeraet(nullptr, CPunkt2D(0.0, H)).y, 0);
}

TEST_F(SheetTest, FittingASheetOfOne3DAreaAloneGivesItTheSpacingOfSuchAView)
{
    class C3DZeichnung : public CArbeitsZeichnung
    {
    public:
        BOOL Is3DZeichnung() const override { return TRUE; }
    };
    C3DZeichnung zeichnung;
    // Makes an active area over the whole page with a spacing of 0.5, a value that fitting does
    // not set itself, so that a change by ZoomAlles shows.
    const auto bereich = [&]
    {
        auto pBereich = std::make_unique<CArbeitsBereich>(0, &Blatt(), 0.0, 0.0, W, H, 0.0, 0.0, 0,
                                                          CArbeitsBereich::BEREICH_ZOOM);
        pBereich->SetAktiv(TRUE);
        pBereich->SetZeichnung(&zeichnung);
        pBereich->SetAbstand(0.5);
        return pBereich;
    };
    Blatt().AddBereich(bereich());
    Blatt().AddBereich(bereich());
    CArbeitsBereich& erster = *Blatt().GetBereich(0);
    Blatt().ZoomAlles();
    EXPECT_EQ(static_cast<double>(erster.GetAbstand()), 0.5) << "two areas show the building";
    Blatt().RemoveBereich(Blatt().GetBereich(1));
    Blatt().ZoomAlles();
    // With the second area gone the same command replaces the spacing, so the number of areas
    // decides and not the kind of drawing alone.
    EXPECT_EQ(static_cast<double>(erster.GetAbstand()), 0.025);
}

TEST_F(SheetTest, ThePageIsThatOfThePrinterSetupOfThePrintMode)
{
    class CSeitenUmgebung : public CTestBlattUmgebung
    {
    public:
        bool GetSeitenGroesse(int nDruckModus, double& dBreite, double& dHoehe) override
        {
            // The width differs by print mode, so the value a sheet reports tells which mode it
            // asked with.
            dBreite = nDruckModus == CArbeitsBlatt::kDruckListe ? 0.19 : 0.4;
            dHoehe = 0.28;
            return true;
        }
    };
    class CListenBlatt : public CArbeitsBlatt
    {
    public:
        CListenBlatt() : CArbeitsBlatt(kDruckListe) {}
    };
    // Constructing the environment is enough to put it in force; it is handed to nobody. It has to
    // stand before the list sheet, which shows its page size without any update.
    CSeitenUmgebung umgebung;
    const CListenBlatt liste;
    EXPECT_EQ(liste.GetBlattBreite(), 0.19);
    EXPECT_EQ(liste.GetBlattHoehe(), 0.28);
    // The page is read again with the printer setup's hint.
    Blatt().OnUpdate(nullptr, 4, nullptr);
    EXPECT_EQ(Blatt().GetBlattBreite(), 0.4);
    EXPECT_EQ(Blatt().GetBlattHoehe(), 0.28);
}

TEST_F(SheetTest, TheZoomBoxZoomsIntoWhatTheMouseDrewAndAClickLeavesTheView)
{
    struct Fall
    {
        const char* was;
        CPoint von, bis;
        bool bZoom;
    };
    // The second case moves the mouse by a few pixels between press and release, which has to
    // count as a click and not as a tiny box.
    const Fall faelle[] = {
        {"a box", CPoint(100, 100), CPoint(250, 200), true},
        {"a click that slipped 6 by 7 pixels", CPoint(100, 100), CPoint(106, 107), false},
    };
    for (const Fall& f : faelle)
    {
        Blatt().ZoomAlles();
        Blatt().hinweise.clear();
        const double dZoomVorher = Blatt().GetZoom();
        const CPunkt2D mitteVorher = Blatt().GetMitte();
        // Both corners are converted before the tool runs, because zooming changes the mapping and
        // the same pixels would then give other sheet points.
        const CPunkt2D a = Blatt().GeraetZuBlatt(nullptr, f.von);
        const CPunkt2D b = Blatt().GeraetZuBlatt(nullptr, f.bis);
        Blatt().SendMessage(WM_COMMAND, ID_BLATT_ZOOM_RAHMEN, 0);
        ASSERT_NE(Blatt().GetTool(ID_BLATT_ZOOM_RAHMEN), nullptr) << f.was;
        Blatt().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(f.von.x, f.von.y));
        Blatt().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(f.von.x, f.von.y));
        Blatt().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(f.bis.x, f.bis.y));
        Blatt().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(f.bis.x, f.bis.y));
        EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), nullptr) << f.was;
        // For the box the two candidates are 594 / 150 = 3.96 and 420 / 100 = 4.2, and the smaller
        // applies. The tolerance of 0.05 lies well below the gap between them, so the wrong side
        // would fail.
        if (f.bZoom)
        {
            EXPECT_NEAR(Blatt().GetMitte().x, (a.x + b.x) / 2, 1e-9) << f.was;
            EXPECT_NEAR(Blatt().GetMitte().y, (a.y + b.y) / 2, 1e-9) << f.was;
            // 150 by 100 pixels of 594 by 420: the width is the tighter side.
            EXPECT_NEAR(Blatt().GetZoom(), dZoomVorher * CTestArbeitsBlatt::kPixelBreite / 150.0, 0.05)
                << f.was;
            EXPECT_EQ(Blatt().hinweise, std::vector<LPARAM>{10}) << f.was;
        }
        else
        {
            // Zoom and centre are compared exactly: a click must leave the view untouched, not
            // compute it anew.
            EXPECT_EQ(Blatt().GetZoom(), dZoomVorher) << f.was;
            EXPECT_EQ(Blatt().GetMitte(), mitteVorher) << f.was;
            EXPECT_TRUE(Blatt().hinweise.empty()) << f.was;
        }
    }
    // Escape cancels the box with the view as it was.
    Blatt().ZoomAlles();
    const double dZoom = Blatt().GetZoom();
    Blatt().SendMessage(WM_COMMAND, ID_BLATT_ZOOM_RAHMEN, 0);
    Blatt().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    Blatt().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 300));
    // Key 27 is Escape. The button is still down here, so the box is cancelled in the middle of
    // the drag.
    Blatt().SendMessage(WM_KEYDOWN, 27, 0);
    EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), nullptr);
    EXPECT_EQ(Blatt().GetZoom(), dZoom);
}

TEST_F(SheetTest, TheZoomBoxsInvertingFeedbackLeavesThePictureAsItWas)
{
    MemoryCanvas bild(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
    // A copy of the untouched picture, against which the drawn and the erased box are compared
    // pixel by pixel.
    const std::vector<COLORREF> leer = bild.Pixels();
    CRefPointer<CWzBox> pBox = new CWzBox(ID_BLATT_ZOOM_RAHMEN, &Blatt(), nullptr);
    ASSERT_EQ(pBox->Start(), 1);
    pBox->OnPktLDown(CPunkt2D(0.05, 0.05), CPunkt2D(0.05, 0.05), 0, &bild.dc);
    pBox->OnPktMove(CPunkt2D(0.1, 0.08), CPunkt2D(0.05, 0.05), nullptr, 0, 0, &bild.dc);
    EXPECT_NE(bild.Pixels(), leer) << "the box is shown";
    pBox->OnPktMove(CPunkt2D(0.2, 0.15), CPunkt2D(0.1, 0.08), nullptr, 0, 0, &bild.dc);
    // Inverting the same pixels twice restores them, so drawing the current box once more erases
    // it. Anything left over would come from the earlier box, which the second move had to erase
    // at its old corner (0.1, 0.08).
    pBox->UpdateXOR(&bild.dc);
    EXPECT_EQ(bild.Pixels(), leer) << "moving removed the old box; drawing the new one again removes it";
    CPunkt2D minimum;
    CPunkt2D maximum;
    ASSERT_TRUE(pBox->GetRechteck(minimum, maximum));
    EXPECT_EQ(minimum, CPunkt2D(0.05, 0.05));
    EXPECT_EQ(maximum, CPunkt2D(0.2, 0.15));
    // No button release ended this tool, so it is ended here.
    Blatt().KillAlleWerkzeuge();
}
