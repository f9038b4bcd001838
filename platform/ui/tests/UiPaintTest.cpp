// Device contexts with the toolkit running: painting a window through WM_PAINT, inverting rubber
// bands, block transfers with their raster operations, clip regions, text set by the toolkit and
// the screen's answers.
#include "platform/gdi/tests/MemoryCanvas.h"
#include "platform/ui/tests/UiDrawing.h"

#include "platform/ui/PaintBridge.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WxBridge.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/window.h>

namespace ui_paint_test
{
namespace
{
// Shared by the drawing code and the checks, which compare exact colours. Black is also what the
// default pen and the text are expected to give.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Draws a fixed picture whose coordinates the tests rely on, and counts its WM_PAINT calls; a
// change to a shape here changes the pixels expected below.
class PaintedWnd : public CWnd
{
public:
    int paints = 0;

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        ++paints;
        CBrush red(kRed);
        // The old brush, and later the old pen, is kept and selected back, because red and blue
        // are destroyed before dc and a context must not hold a deleted object.
        CBrush* pOldBrush = dc.SelectObject(&red);
        // The right and bottom edges are left out: the rectangle covers x 10 to 49 and y 10 to 39,
        // so (49, 39) is outline and (50, 40) is background.
        dc.Rectangle(10, 10, 50, 40);
        dc.SelectObject(pOldBrush);
        CPen blue(PS_SOLID, 1, kBlue);
        CPen* pOldPen = dc.SelectObject(&blue);
        dc.MoveTo(0, 60);
        dc.LineTo(100, 60);
        dc.SelectObject(pOldPen);
        dc.SetTextColor(kBlack);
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
    // Returns only after the child has painted once, so tests start with a finished picture and a
    // paint count above 0.
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_frame.Create(nullptr, "paint", WS_OVERLAPPEDWINDOW, CRect(0, 0, 240, 160), nullptr, 0));
        ASSERT_TRUE(
            m_wnd.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 120), &m_frame, 1));
        m_frame.ShowWindow(SW_SHOW);
        ASSERT_TRUE(PumpUntil([this] { return m_wnd.paints > 0; }));
    }

    // Declared before its child, so the child object is destroyed first and the parent last.
    CWnd m_frame;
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
    // Text is checked by a count of black pixels in its area, since the glyph shapes depend on the
    // fonts of the machine.
    int ink = 0;
    for (int y = 70; y < 90; ++y)
        for (int x = 10; x < 70; ++x)
            ink += dc.GetPixel(x, y) == kBlack;
    EXPECT_GT(ink, 20);

    // The screen's picture of the window, for the eye: windows of other tests may share the display
    // and cover it, so its pixels are not compared.
    ASSERT_TRUE(WaitUntilDrawn(m_wnd));
    wxWindow* pWindow = TamWxWindow(&m_wnd);
    // The screen context counts from the display's corner, so the copy needs the window's place on
    // the screen as its source.
    const wxPoint origin = pWindow->GetScreenPosition();
    wxScreenDC screen;
    wxBitmap shot(200, 120);
    {
        // The inner block ends the memory context before the bitmap is converted, as wxWidgets
        // wants a bitmap selected into no context when it is used elsewhere.
        wxMemoryDC memory(shot);
        memory.Blit(0, 0, 200, 120, &screen, origin.x, origin.y);
    }
    // Handlers are registered for the whole process, so one is added only when none is there;
    // wxImage then owns it.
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
    m_wnd.InvalidateRect(&part);
    CRect update;
    // Asked before UpdateWindow, which paints at once and leaves no update area, as the last check
    // shows.
    EXPECT_TRUE(m_wnd.GetUpdateRect(&update));
    EXPECT_TRUE(update.EqualRect(&part));
    m_wnd.UpdateWindow();
    EXPECT_EQ(m_wnd.paints, before + 1);
    EXPECT_FALSE(m_wnd.GetUpdateRect(&update));
}

TEST_F(UiPaint, ASubclassedWindowIsPaintedThroughItsNewObject)
{
    CWnd plain;
    ASSERT_TRUE(plain.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 100, 100, 150), &m_frame, 2));
    // A second object for the handle that plain created. Its paint count starts at 0, apart from
    // that of m_wnd.
    PaintedWnd subclassed;
    ASSERT_TRUE(subclassed.SubclassWindow(plain.m_hWnd));
    subclassed.Invalidate();
    subclassed.UpdateWindow();
    EXPECT_EQ(subclassed.paints, 1);
    CClientDC dc(&subclassed);
    EXPECT_EQ(dc.GetPixel(30, 25), kRed);
    // The handle goes back to plain before the window is destroyed through it and before
    // subclassed leaves its scope.
    ASSERT_EQ(subclassed.UnsubclassWindow(), plain.m_hWnd);
    plain.Invalidate();
    plain.UpdateWindow();
    EXPECT_EQ(subclassed.paints, 1) << "the old object paints again";
    plain.DestroyWindow();
}

TEST_F(UiPaint, InvertedRubberBandDrawnTwiceRestoresThePicture)
{
    CClientDC dc(&m_wnd);
    std::vector<COLORREF> before;
    // Row by row, so pixel (x, y) stands at index y * 200 + x; later snapshots must use the same
    // order.
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            before.push_back(dc.GetPixel(x, y));
    // Every run inverts the same pixels equally often. A pixel where shapes cross may be inverted
    // twice in one run, but after two runs each count is even and the old colour is back.
    auto band = [&dc]
    {
        const int old = dc.SetROP2(R2_NOT);
        // Without a brush only the outline is inverted, and the inside of the rectangle stays.
        dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(5, 5, 120, 80);
        dc.MoveTo(0, 0);
        dc.LineTo(199, 119);
        const POINT poly[] = {{20, 100}, {60, 30}, {100, 100}, {20, 100}};
        dc.Polyline(poly, 4);
        dc.SetROP2(old);
    };
    band();
    // (30, 5) lies on the rectangle's top edge and on no other shape: the diagonal passes x = 30
    // near y = 18. It is therefore inverted once, and its old colour is at index 1030.
    EXPECT_NE(dc.GetPixel(30, 5), before[5 * 200 + 30]);
    band();
    std::vector<COLORREF> after;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            after.push_back(dc.GetPixel(x, y));
    EXPECT_EQ(after, before);

    // The drag rectangle takes its previous frame away as it moves.
    const CRect first(10, 10, 60, 50), second(20, 15, 70, 55);
    // The first call only draws, the second takes the first frame away and draws the next, the
    // third only takes away. Each must be given the last rectangle and thickness exactly, or part
    // of the old frame stays.
    dc.DrawDragRect(&first, CSize(2, 2), nullptr, CSize(0, 0));
    dc.DrawDragRect(&second, CSize(2, 2), &first, CSize(2, 2));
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
    // The long side runs from (100, 0) to (200, 100), so points with y below x - 100 are inside:
    // (190, 5) is, as 5 < 90, and (105, 90) is not.
    const POINT triangle[] = {{100, 0}, {200, 0}, {200, 100}};
    ASSERT_TRUE(clip.CreatePolygonRgn(triangle, 3, WINDING));
    dc.SelectClipRgn(&clip);
    dc.FillSolidRect(100, 0, 100, 100, kBlue);
    // The clip is taken off before reading, because GetPixel in Win32 answers CLR_INVALID outside
    // it, and the check for "not blue" would then pass whatever was drawn.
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
    // The values mix bits so that operations differ. For the first pair SRCINVERT gives FF, F0, FF
    // and SRCAND gives 00, 0F, 00.
    const COLORREF src[4] = {RGB(0xF0, 0x0F, 0x55), kWhite, kBlack, RGB(0x12, 0x34, 0x56)};
    const COLORREF dst[4] = {RGB(0x0F, 0xFF, 0xAA), RGB(0x80, 0x80, 0x80), kWhite, RGB(0x65, 0x43, 0x21)};
    struct Case
    {
        DWORD rop;
        COLORREF (*expect)(COLORREF s, COLORREF d);
    };
    // DSTINVERT masks its result because ~ also sets the unused top byte: inverted white must be
    // 0, not 0xFF000000.
    const Case cases[] = {
        {SRCCOPY, [](COLORREF s, COLORREF) { return s; }},
        {SRCINVERT, [](COLORREF s, COLORREF d) { return s ^ d; }},
        {SRCAND, [](COLORREF s, COLORREF d) { return s & d; }},
        {DSTINVERT, [](COLORREF, COLORREF d) { return ~d & 0xFFFFFF; }},
        {WHITENESS, [](COLORREF, COLORREF) { return kWhite; }},
    };
    for (const Case& c : cases)
    {
        // Both pictures are set anew for every case, since the transfer before changed the
        // destination. Index 3 is pixel (1, 1): column i % 2, row i / 2.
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
    ASSERT_TRUE(mono.CreateBitmap(4, 1, 1, 1, nullptr));
    memory.SelectObject(&mono);
    EXPECT_EQ(memory.GetDeviceCaps(BITSPIXEL), 1);
    // WHITENESS and DSTINVERT read no source, so the null source context is allowed here.
    memory.BitBlt(0, 0, 4, 1, nullptr, 0, 0, WHITENESS);
    memory.SetPixel(1, 0, kRed); // dark: black on a monochrome picture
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
    // Black in the source is 0 and leaves pixel 0 as it was. White is FF in each channel and turns
    // 10, 20, 30 of pixel 1 into EF, DF, CF.
    colour.BitBlt(0, 0, 4, 1, &memory, 0, 0, SRCINVERT);
    EXPECT_EQ(colour.GetPixel(0, 0), RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(colour.GetPixel(1, 0), RGB(0xEF, 0xDF, 0xCF));
}

// Text cut by the clip or by the picture's edge shows the pixels that the whole text shows there,
// straight or turned; text far away shows nothing.
TEST_F(UiPaint, TextShowsTheSamePixelsWhereverItIsCut)
{
    const CRect clipBox(40, 30, 150, 70);
    // Escapement counts in tenths of a degree, so 300 turns the text by 30 degrees.
    for (const int escapement : {0, 300})
        for (const int mode : {TRANSPARENT, OPAQUE})
        {
            SCOPED_TRACE(std::to_string(escapement) + " mode " + std::to_string(mode));
            CFont font;
            font.CreateFont(-28, 0, escapement, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Sans");
            // Writes the same text with the same settings each time; only the shift and the clip
            // differ, so any other difference in pixels comes from the cutting.
            auto write = [&](MemoryCanvas& canvas, int dx, CRgn* pClip)
            {
                canvas.dc.SelectObject(&font);
                canvas.dc.SetBkMode(mode);
                canvas.dc.SetBkColor(RGB(0, 200, 0));
                canvas.dc.SetTextColor(kBlue);
                canvas.dc.SetTextAlign(TA_BASELINE | TA_CENTER);
                canvas.dc.SelectClipRgn(pClip);
                canvas.dc.TextOut(60 + dx, 70, "Gratsparren");
            };
            // The cut picture's text is centred at x 60 and that of the other two at 160. Column x
            // of cut is thus column x + 100 of whole, up to 299 and 399.
            MemoryCanvas whole(400, 120, kWhite), cut(300, 120, kWhite), clipped(400, 120, kWhite);
            write(whole, 100, nullptr);
            write(cut, 0, nullptr);
            CRgn clip;
            clip.CreateRectRgnIndirect(&clipBox);
            write(clipped, 100, &clip);
            // Differences are summed into one number, so a failure gives one message instead of
            // one per pixel.
            int wrong = 0;
            int ink = 0;
            for (int y = 0; y < 120; ++y)
            {
                for (int x = 0; x < 300; ++x)
                    wrong += cut.dc.GetPixel(x, y) != whole.dc.GetPixel(x + 100, y);
                for (int x = 0; x < 400; ++x)
                {
                    const COLORREF expected =
                        clipBox.PtInRect(CPoint(x, y)) ? whole.dc.GetPixel(x, y) : kWhite;
                    wrong += clipped.dc.GetPixel(x, y) != expected;
                    ink += whole.dc.GetPixel(x, y) == kBlue;
                }
            }
            EXPECT_EQ(wrong, 0);
            // Guards the comparison: if no text were drawn at all, the pictures would be equal
            // too.
            EXPECT_GT(ink, 100);
            const std::vector<COLORREF> before = whole.Pixels();
            // The coordinates lie near the ends of the int range; sums with the text's size must
            // not wrap round and bring ink back onto the picture.
            whole.dc.TextOut(2000000000, -2000000000, "Gratsparren");
            EXPECT_EQ(whole.Pixels(), before);
        }
}

// Text far larger than the picture shows the part of its glyphs over it, and the switch to filling
// glyph outlines for large sizes keeps the text's size and place.
TEST_F(UiPaint, HugeTextShowsItsPartOverThePicture)
{
    MemoryCanvas canvas(3600, 1200);
    CDC& dc = canvas.dc;
    // Draws one text on a freshly whitened canvas and counts the black pixels within area. The
    // font is selected out at the end because it lives only in this call.
    auto ink = [&](int height, int x, int y, UINT align, LPCTSTR text, const CRect& area)
    {
        dc.FillSolidRect(0, 0, 3600, 1200, kWhite);
        CFont font;
        font.CreateFont(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Sans");
        CFont* pOld = dc.SelectObject(&font);
        dc.SetTextAlign(align);
        dc.TextOut(x, y, text);
        dc.SelectObject(pOld);
        int count = 0;
        for (int row = area.top; row < area.bottom; ++row)
            for (int column = area.left; column < area.right; ++column)
                count += dc.GetPixel(column, row) == kBlack;
        return count;
    };
    const CRect all(0, 0, 3600, 1200);
    // 1024 and 1025 lie on either side of the switch. The extra pixel of height adds only about
    // 0.2 percent of ink, well within the 2 percent allowed.
    const int toolkit = ink(1024, 10, 10, TA_LEFT | TA_TOP, "Sparren", all);
    const int outlines = ink(1025, 10, 10, TA_LEFT | TA_TOP, "Sparren", all);
    EXPECT_NEAR(outlines, toolkit, toolkit / 50);
    // The stem of an "l" a hundred thousand pixels high covers a window in its middle.
    const CRect window(1700, 500, 1900, 700);
    // The area has 200 * 200 = 40000 pixels, and more than 36000 of them must be black.
    EXPECT_GT(ink(100000, 1800, 40000, TA_CENTER | TA_BASELINE, "l", window), 200 * 200 * 9 / 10);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
}

TEST_F(UiPaint, MetricMappingAndDeviceCaps)
{
    CClientDC dc(&m_wnd);
    EXPECT_GT(dc.GetDeviceCaps(HORZRES), 0);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
    // Millimetres are pixels * 25.4 / 96, written in integers; adding 480, half the divisor,
    // rounds to the nearest. 1280 pixels give 338.67 and so 339.
    EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), (dc.GetDeviceCaps(HORZRES) * 254 + 480) / 960);
    // One unit is a hundredth of a millimetre and y grows upwards, so 2540 is 25.4 mm or 96
    // pixels, and -2540 leads down the screen.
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

// Contexts of no window have no picture: they draw nothing, and ending them touches no window.
TEST(WindowContexts, WithoutAWindowDrawNothingAndEndQuietly)
{
    // Null means no window here, not the desktop. The contexts also end at the close of the test,
    // which must work without a window.
    CPaintDC paint(nullptr);
    CClientDC client(nullptr);
    CWindowDC window(nullptr);
    for (CDC* pDC : std::initializer_list<CDC*>{&paint, &client, &window})
    {
        pDC->FillSolidRect(0, 0, 10, 10, kRed);
        // With no picture there is no pixel to read, so CLR_INVALID shows that the fill went
        // nowhere.
        EXPECT_EQ(pDC->GetPixel(5, 5), CLR_INVALID);
    }
}
} // namespace ui_paint_test
