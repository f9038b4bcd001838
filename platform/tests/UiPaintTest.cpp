// Device contexts: painting a window through WM_PAINT, inverting rubber bands, block transfers with
// their raster operations, clip regions, and the exact raster arithmetic behind them.
#include "UiDrawing.h"

#include "platform/ui/DC.h"
#include "platform/ui/PaintBridge.h"
#include "platform/ui/Raster.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WxBridge.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/window.h>

namespace
{
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Paints a fixed picture whose pixels the tests know by position, and counts its paints. A change
// to the coordinates here has to be followed in the tests that read them.
class PaintedWnd : public CWnd
{
public:
    int paints = 0;

protected:
    void OnPaint()
    {
        // The paint context marks the invalid area as painted; without it the window would stay
        // invalid and be asked to paint again.
        CPaintDC dc(this);
        ++paints;
        CBrush red(kRed);
        CBrush* pOldBrush = dc.SelectObject(&red);
        // Right and bottom are excluded: the black outline runs through columns 10 and 49 and rows
        // 10 and 39, with red inside.
        dc.Rectangle(10, 10, 50, 40);
        // The old brush goes back first, because the red one is destroyed before the device
        // context, which would otherwise still hold it. The pen below follows the same rule.
        dc.SelectObject(pOldBrush);
        CPen blue(PS_SOLID, 1, kBlue);
        CPen* pOldPen = dc.SelectObject(&blue);
        dc.MoveTo(0, 60);
        dc.LineTo(100, 60);
        dc.SelectObject(pOldPen);
        dc.SetTextColor(kBlack);
        // Only the letters are drawn, without a box of background colour behind them.
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(10, 70, "Sparren");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintedWnd, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

class UiPaint : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_frame.Create(nullptr, "paint", WS_OVERLAPPEDWINDOW, CRect(0, 0, 240, 160), nullptr, 0));
        // The child sits at the frame's client origin and measures 200 × 120, the size the pixel
        // loops below rely on.
        ASSERT_TRUE(
            m_wnd.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 120), &m_frame, 1));
        m_frame.ShowWindow(SW_SHOW);
        // Each test starts from a finished picture; without the wait it could read pixels before
        // the first paint.
        ASSERT_TRUE(PumpUntil([this] { return m_wnd.paints > 0; }));
    }

    CWnd m_frame;
    // Declared after the frame, so the child window is destroyed before its parent.
    PaintedWnd m_wnd;
};

TEST_F(UiPaint, OnPaintDrawsKnownPixels)
{
    CClientDC dc(&m_wnd);
    EXPECT_EQ(dc.GetPixel(10, 10), kBlack); // outline of the default pen
    EXPECT_EQ(dc.GetPixel(49, 39), kBlack);
    EXPECT_EQ(dc.GetPixel(30, 25), kRed);
    EXPECT_EQ(dc.GetPixel(50, 40), TamWindowBackground(&m_wnd));
    EXPECT_EQ(dc.GetPixel(0, 60), kBlue);
    EXPECT_EQ(dc.GetPixel(99, 60), kBlue);
    EXPECT_NE(dc.GetPixel(100, 60), kBlue); // a line leaves out its end point
    // The shapes of the letters depend on the font, so no single pixel is checked, only that more
    // than 20 of the 1200 in this box are pure black.
    int ink = 0;
    for (int y = 70; y < 90; ++y)
        for (int x = 10; x < 70; ++x)
            ink += dc.GetPixel(x, y) == kBlack;
    EXPECT_GT(ink, 20);

    // The screen's picture of the window, for the eye: windows of other tests may share the display
    // and cover it, so its pixels are not compared.
    ASSERT_TRUE(WaitUntilDrawn(m_wnd));
    wxWindow* pWindow = TamWxWindow(&m_wnd);
    // The screen's device context counts from the corner of the display, so the window's position
    // there is the source of the copy.
    const wxPoint origin = pWindow->GetScreenPosition();
    wxScreenDC screen;
    wxBitmap shot(200, 120);
    {
        // The inner block ends this device context and so releases the bitmap before it is
        // converted to an image.
        wxMemoryDC memory(shot);
        memory.Blit(0, 0, 200, 120, &screen, origin.x, origin.y);
    }
    // Looked up first, because another test in the same process may have added the handler; the
    // toolkit takes ownership of the new one.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    shot.ConvertToImage().SaveFile("ui-paint.png", wxBITMAP_TYPE_PNG);
}

TEST_F(UiPaint, InvalidatingRepaintsThroughUpdateWindow)
{
    const int before = m_wnd.paints;
    m_wnd.UpdateWindow();
    EXPECT_EQ(m_wnd.paints, before); // nothing invalid
    CRect part(0, 0, 20, 20);
    // Invalidating only records the rectangle. The paint comes with UpdateWindow, at once and
    // without pumping events, and leaves nothing invalid.
    m_wnd.InvalidateRect(&part);
    CRect update;
    EXPECT_TRUE(m_wnd.GetUpdateRect(&update));
    EXPECT_TRUE(update.EqualRect(&part));
    m_wnd.UpdateWindow();
    EXPECT_EQ(m_wnd.paints, before + 1);
    EXPECT_FALSE(m_wnd.GetUpdateRect(&update));
}

TEST_F(UiPaint, InvertedRubberBandDrawnTwiceRestoresThePicture)
{
    CClientDC dc(&m_wnd);
    // Stored row by row, so the pixel (x, y) is at y * 200 + x.
    std::vector<COLORREF> before;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            before.push_back(dc.GetPixel(x, y));
    // R2_NOT inverts what is there, so a second pass undoes the first. Where the figures cross, a
    // pixel is inverted more than once in a pass, but two equal passes still add up to an even
    // number.
    auto band = [&dc]
    {
        const int old = dc.SetROP2(R2_NOT);
        // With a filled brush the rectangle's inside would be inverted as well, not just its
        // outline.
        dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(5, 5, 120, 80);
        dc.MoveTo(0, 0);
        dc.LineTo(199, 119);
        const POINT poly[] = {{20, 100}, {60, 30}, {100, 100}, {20, 100}};
        dc.Polyline(poly, 4);
        dc.SetROP2(old);
    };
    band();
    // The point lies on the rectangle's top edge, away from the diagonal and the polyline, so one
    // pass inverts it exactly once.
    EXPECT_NE(dc.GetPixel(30, 5), before[5 * 200 + 30]);
    band();
    std::vector<COLORREF> after;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            after.push_back(dc.GetPixel(x, y));
    EXPECT_EQ(after, before);

    // The drag rectangle takes its previous frame away as it moves.
    const CRect first(10, 10, 60, 50), second(20, 15, 70, 55);
    dc.DrawDragRect(&first, CSize(2, 2), nullptr, CSize(0, 0));
    // The last rectangle and its thickness must be those of the previous call, since the old frame
    // vanishes only if the same pixels are inverted again.
    dc.DrawDragRect(&second, CSize(2, 2), &first, CSize(2, 2));
    // Without a new rectangle only the old frame is taken away, which leaves the picture as it was
    // before the drag.
    dc.DrawDragRect(nullptr, CSize(0, 0), &second, CSize(2, 2));
    after.clear();
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            after.push_back(dc.GetPixel(x, y));
    EXPECT_EQ(after, before);
}

TEST_F(UiPaint, ClipRegionKeepsDrawingInside)
{
    CClientDC dc(&m_wnd);
    CRgn clip;
    // The slanted side runs along y = x - 100. At (190, 5) the limit is 90, so the point is
    // inside; at (105, 90) it is 5, so the point is outside.
    const POINT triangle[] = {{100, 0}, {200, 0}, {200, 100}};
    ASSERT_TRUE(clip.CreatePolygonRgn(triangle, 3, WINDING));
    dc.SelectClipRgn(&clip);
    // The fill covers the whole square around the triangle, so only the clip region can keep the
    // lower left corner free.
    dc.FillSolidRect(100, 0, 100, 100, kBlue);
    // The clip is lifted before the pixels are read, so that it has no part in the result.
    dc.SelectClipRgn(nullptr);
    EXPECT_EQ(dc.GetPixel(190, 5), kBlue);
    EXPECT_NE(dc.GetPixel(105, 90), kBlue);
    CRect box;
    EXPECT_EQ(clip.GetRgnBox(&box), COMPLEXREGION);
    EXPECT_TRUE(box.EqualRect(CRect(100, 0, 200, 100)));
}

// Block transfers on 2 × 2 bitmaps: every raster operation gives the framework's exact pixels.
TEST_F(UiPaint, BitBltModesOnSmallBitmaps)
{
    CClientDC screen(&m_wnd);
    CDC source, dest;
    ASSERT_TRUE(source.CreateCompatibleDC(&screen));
    ASSERT_TRUE(dest.CreateCompatibleDC(&screen));
    CBitmap sourceBits, destBits;
    ASSERT_TRUE(sourceBits.CreateCompatibleBitmap(&screen, 2, 2));
    ASSERT_TRUE(destBits.CreateCompatibleBitmap(&screen, 2, 2));
    source.SelectObject(&sourceBits);
    dest.SelectObject(&destBits);
    // Entry i is the pixel (i % 2, i / 2): top left, top right, bottom left, bottom right.
    const COLORREF src[4] = {RGB(0xF0, 0x0F, 0x55), kWhite, kBlack, RGB(0x12, 0x34, 0x56)};
    const COLORREF dst[4] = {RGB(0x0F, 0xFF, 0xAA), RGB(0x80, 0x80, 0x80), kWhite, RGB(0x65, 0x43, 0x21)};
    struct Case
    {
        DWORD rop;
        COLORREF (*expect)(COLORREF s, COLORREF d);
    };
    // For the first pixel SRCINVERT gives RGB(0xFF, 0xF0, 0xFF) and SRCAND gives RGB(0, 0x0F, 0).
    // The complement is masked to 24 bits because a colour's top byte stays zero.
    const Case cases[] = {
        {SRCCOPY, [](COLORREF s, COLORREF) { return s; }},
        {SRCINVERT, [](COLORREF s, COLORREF d) { return s ^ d; }},
        {SRCAND, [](COLORREF s, COLORREF d) { return s & d; }},
        {DSTINVERT, [](COLORREF, COLORREF d) { return ~d & 0xFFFFFF; }},
        {WHITENESS, [](COLORREF, COLORREF) { return kWhite; }},
    };
    for (const Case& c : cases)
    {
        // Both pictures are filled anew for each operation, since the transfer before has
        // overwritten the destination.
        for (int i = 0; i < 4; ++i)
        {
            source.SetPixel(i % 2, i / 2, src[i]);
            dest.SetPixel(i % 2, i / 2, dst[i]);
        }
        ASSERT_TRUE(dest.BitBlt(0, 0, 2, 2, &source, 0, 0, c.rop));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(dest.GetPixel(i % 2, i / 2), c.expect(src[i], dst[i]))
                << std::hex << c.rop << " pixel " << i;
    }
}

// A monochrome picture painted white, drawn into and inverted, then laid over a colour picture with
// SRCINVERT: the drawn pixels invert the colours, the rest stays.
TEST_F(UiPaint, MonochromePictureInvertsColourPicture)
{
    CClientDC screen(&m_wnd);
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    CBitmap mono;
    // Four pixels wide, one high, with one plane of one bit per pixel.
    ASSERT_TRUE(mono.CreateBitmap(4, 1, 1, 1, nullptr));
    memory.SelectObject(&mono);
    EXPECT_EQ(memory.GetDeviceCaps(BITSPIXEL), 1);
    // This operation and DSTINVERT read no source, so none is passed.
    memory.BitBlt(0, 0, 4, 1, nullptr, 0, 0, WHITENESS);
    memory.SetPixel(1, 0, kRed); // dark: black on a monochrome picture
    // Turns the picture round: the one drawn pixel becomes white, the other three black.
    memory.BitBlt(0, 0, 4, 1, nullptr, 0, 0, DSTINVERT);
    EXPECT_EQ(memory.GetPixel(1, 0), kWhite);
    EXPECT_EQ(memory.GetPixel(0, 0), kBlack);

    CDC colour;
    ASSERT_TRUE(colour.CreateCompatibleDC(&screen));
    CBitmap picture;
    ASSERT_TRUE(picture.CreateCompatibleBitmap(&screen, 4, 1));
    colour.SelectObject(&picture);
    colour.FillSolidRect(0, 0, 4, 1, RGB(0x10, 0x20, 0x30));
    // Monochrome white becomes the background colour, which filling changed.
    colour.SetBkColor(kWhite);
    // Black arrives as the text colour, here black, and XOR with 0 changes nothing. White arrives
    // as 0xFF in each channel, so 0x10, 0x20, 0x30 become 0xEF, 0xDF, 0xCF.
    colour.BitBlt(0, 0, 4, 1, &memory, 0, 0, SRCINVERT);
    EXPECT_EQ(colour.GetPixel(0, 0), RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(colour.GetPixel(1, 0), RGB(0xEF, 0xDF, 0xCF));
}

TEST_F(UiPaint, MetricMappingAndDeviceCaps)
{
    CClientDC dc(&m_wnd);
    EXPECT_GT(dc.GetDeviceCaps(HORZRES), 0);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
    // Pixels to millimetres at 96 per inch, rounded by adding half the divisor: 1280 pixels give
    // 339, where plain division would give 338.
    EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), (dc.GetDeviceCaps(HORZRES) * 254 + 480) / 960);
    // Units of 0.01 mm with y pointing up, so 2540 units are 25.4 mm or 96 pixels, and a negative
    // y comes out positive in device coordinates.
    dc.SetMapMode(MM_HIMETRIC);
    POINT p{2540, -2540}; // one inch right, one inch down
    dc.LPtoDP(&p);
    EXPECT_EQ(p.x, 96);
    EXPECT_EQ(p.y, 96);
    dc.DPtoLP(&p);
    EXPECT_EQ(p.x, 2540);
    EXPECT_EQ(p.y, -2540);
}
} // namespace

// The binary and ternary raster operations against their definitions, bit by bit.
TEST(RasterOps, BinaryAndTernaryTables)
{
    // The bytes 0xF0 and 0xAA bring together all four pairs of a pen bit and a destination bit, so
    // a wrong entry in an operation's table shows.
    const COLORREF pen = 0x00F0CC0F;
    const COLORREF dest = 0x00AA55FF;
    EXPECT_EQ(RasterOp2(R2_NOT, pen, dest), ~dest & 0xFFFFFF);
    EXPECT_EQ(RasterOp2(R2_XORPEN, pen, dest), pen ^ dest);
    EXPECT_EQ(RasterOp2(R2_COPYPEN, pen, dest), pen);
    EXPECT_EQ(RasterOp2(R2_MERGEPEN, pen, dest), pen | dest);
    EXPECT_EQ(RasterOp2(R2_NOP, pen, dest), dest);
    EXPECT_EQ(RasterOp2(R2_BLACK, pen, dest), 0u);
    // The arguments are pattern, source and destination. SRCPAINT below therefore gets the pen
    // value in second place, and the operand an operation ignores is 0.
    EXPECT_EQ(RasterOp3(PATINVERT, pen, 0, dest), pen ^ dest);
    EXPECT_EQ(RasterOp3(SRCPAINT, 0, pen, dest), pen | dest);
    EXPECT_EQ(RasterOp3(BLACKNESS, pen, pen, dest), 0u);
    EXPECT_TRUE(RasterOpUsesSource(SRCCOPY));
    EXPECT_FALSE(RasterOpUsesSource(DSTINVERT));
    EXPECT_FALSE(RasterOpUsesSource(PATINVERT));
}

// Regions of polygons by both fill rules, and their combinations.
TEST(RasterRegions, PolygonFillRulesAndCombinations)
{
    // A pentagram: the middle is inside by the winding rule only.
    const POINT star[] = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    // To the right of (50, 50) a ray meets two edges, near x = 66 and at x = 77, both running
    // down: the winding number is 2, so inside, but the count is even, so outside by the alternate
    // rule. The tip at (50, 10) is enclosed once and belongs to both.
    const RasterRegion winding = RasterRegion::Polygon(star, 5, true);
    const RasterRegion alternate = RasterRegion::Polygon(star, 5, false);
    EXPECT_TRUE(winding.Contains(50, 50));
    EXPECT_FALSE(alternate.Contains(50, 50));
    EXPECT_TRUE(alternate.Contains(50, 10));
    // A square polygon covers exactly its pixels, right and bottom excluded.
    const POINT square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const RasterRegion region = RasterRegion::Polygon(square, 4, false);
    EXPECT_TRUE(CRect(region.Bounds()).EqualRect(CRect(0, 0, 10, 10)));
    const RasterRegion hole(RECT{2, 2, 8, 8});
    // The hole lies wholly within the square, so XOR cuts it out: (5, 5) is in both and drops out,
    // (1, 1) is in the square only.
    const RasterRegion frame = RasterRegion::Combine(region, hole, RGN_XOR);
    EXPECT_TRUE(frame.Contains(1, 1));
    EXPECT_FALSE(frame.Contains(5, 5));
    EXPECT_TRUE(RasterRegion::Combine(region, hole, RGN_DIFF).Contains(9, 9));
    EXPECT_TRUE(RasterRegion::Combine(region, RasterRegion(RECT{20, 20, 30, 30}), RGN_AND).IsEmpty());
}

// Lines leave out their end point; LineDDA hands out exactly the pixels a thin pen draws.
TEST(RasterLines, LineDdaMatchesThePenAndLeavesOutTheEnd)
{
    // The callback is a plain function pointer and its lambda can capture nothing, so the points
    // go to a static. It is cleared because the test may run again in the same process.
    static std::vector<POINT> visited;
    visited.clear();
    LineDDA(
        0, 0, 3, 1,
        [](int x, int y, LPARAM) {
            visited.push_back({x, y});
        },
        0);
    // The line rises by a third per column: 0.33 rounds to row 0, 0.67 to row 1.
    const std::vector<std::pair<int, int>> expected{{0, 0}, {1, 0}, {2, 1}};
    // Must stop the test on a mismatch, as the loop below indexes visited by the expected count.
    ASSERT_EQ(visited.size(), expected.size());
    // The mask reaches one pixel past the last one drawn, so that (3, 1) lies within it and None
    // there means left out.
    RasterMask mask(RECT{0, 0, 4, 2});
    int phase = 0;
    mask.Line({0, 0}, {3, 1}, 1, {}, phase);
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(visited[i].x, expected[i].first);
        EXPECT_EQ(visited[i].y, expected[i].second);
        EXPECT_EQ(mask.Get(expected[i].first, expected[i].second), RasterMask::Fore);
    }
    EXPECT_EQ(mask.Get(3, 1), RasterMask::None);
}
