// The services under the device contexts, with stand-ins installed: text from the installed
// rasterizer is placed by the context's alignment and written in its colours, memory contexts
// answer the installed screen, and a printer context draws on its print job's page, does the raster
// operations that read the page on pictures of it, and hands the job its steps.
#include "platform/gdi/tests/MemoryCanvas.h"

#include "platform/gdi/PrintJob.h"
#include "platform/gdi/TextRaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 200, 0);

// A stand-in installed for the lifetime of the object; what was in force before comes back.
template <class Service> class Installed
{
public:
    explicit Installed(Service* pService) : m_pPrevious(Service::Install(pService)) {}
    ~Installed() { Service::Install(m_pPrevious); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

private:
    Service* m_pPrevious;
};

// Characters 6 pixels wide in cells 10 high with the base line 8 down; the left half of each
// character's cell is ink.
class BlockText final : public TextRasterizer
{
public:
    TextPicture Measure(const LOGFONT&, const CString& text) const override
    {
        TextPicture picture;
        picture.width = 6 * text.GetLength();
        picture.height = 10;
        picture.ascent = 8;
        return picture;
    }
    void Render(const LOGFONT&, const CString&, TextPicture& picture, const RECT& part) const override
    {
        picture.part = CRect(part) & CRect(0, 0, picture.width, picture.height);
        picture.ink.clear();
        for (LONG v = picture.part.top; v < picture.part.bottom; ++v)
            for (LONG u = picture.part.left; u < picture.part.right; ++u)
                picture.ink.push_back(u % 6 < 3);
    }
};

struct PixelCase
{
    POINT at;
    COLORREF color;
};

void ExpectPixels(const CDC& dc, std::initializer_list<PixelCase> cases)
{
    for (const PixelCase& c : cases)
        EXPECT_EQ(dc.GetPixel(c.at), c.color) << c.at.x << "," << c.at.y;
}

TEST(DeviceServices, TextOfTheInstalledRasterizerIsPlacedAndColouredByTheContext)
{
    BlockText blocks;
    const Installed<TextRasterizer> installed(&blocks);
    MemoryCanvas canvas(120, 80, kWhite);
    CDC& dc = canvas.dc;
    EXPECT_EQ(dc.GetTextExtent("ab"), CSize(12, 10));
    dc.SetTextColor(kBlue);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(20, 30, "ab");
    // The cell's top left corner at the point: ink on the left half of each character only.
    ExpectPixels(dc, {{{20, 30}, kBlue},
                      {{22, 39}, kBlue},
                      {{23, 30}, kWhite},
                      {{26, 35}, kBlue},
                      {{19, 30}, kWhite},
                      {{20, 29}, kWhite},
                      {{20, 40}, kWhite},
                      {{32, 30}, kWhite}});

    // The base line and the right end at the point; an opaque background fills the rest of the cell.
    dc.SetTextAlign(TA_BASELINE | TA_RIGHT);
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(kGreen);
    dc.TextOut(100, 60, "c");
    ExpectPixels(dc, {{{94, 52}, kBlue},
                      {{97, 52}, kGreen},
                      {{99, 61}, kGreen},
                      {{93, 52}, kWhite},
                      {{100, 52}, kWhite},
                      {{94, 51}, kWhite},
                      {{94, 62}, kWhite}});
    dc.SetTextAlign(TA_LEFT | TA_TOP);
}

TEST(DeviceServices, MemoryContextsAnswerTheInstalledScreen)
{
    class LargeScreen final : public ScreenDevice
    {
    public:
        DeviceCaps Caps() const override
        {
            DeviceCaps caps;
            caps.horzRes = 1280;
            caps.vertRes = 1024;
            caps.logPixelsX = caps.logPixelsY = 120;
            return caps;
        }
    } screen;
    CDC plain;
    ASSERT_TRUE(plain.CreateCompatibleDC(nullptr));
    EXPECT_EQ(plain.GetDeviceCaps(HORZRES), 0);
    EXPECT_EQ(plain.GetDeviceCaps(LOGPIXELSX), 96);

    const Installed<ScreenDevice> installed(&screen);
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    EXPECT_EQ(memory.GetDeviceCaps(HORZRES), 1280);
    EXPECT_EQ(memory.GetDeviceCaps(VERTRES), 1024);
    // The metric modes map by the screen's pixels per inch: 254 tenths of a millimetre are 120.
    memory.SetMapMode(MM_LOMETRIC);
    POINT inch{254, -254};
    memory.LPtoDP(&inch);
    EXPECT_EQ(inch.x, 120);
    EXPECT_EQ(inch.y, 120);
    // A context made from another takes its device's answers.
    CDC copy;
    ASSERT_TRUE(copy.CreateCompatibleDC(&plain));
    EXPECT_EQ(copy.GetDeviceCaps(HORZRES), 0);
}

// A page of white paper in memory that notes what is drawn on it as vectors.
class PaperPage final : public PrintPage
{
public:
    PaperPage(int width, int height, std::vector<std::string>& log)
        : PrintPage(width, height), m_paper(width, height, false), m_log(log)
    {
        Clear();
    }

    void Clear() override { std::fill(m_paper.pixels.begin(), m_paper.pixels.end(), kWhite); }
    void SetClip(const RasterRegion* pClip) override { m_log.push_back(pClip ? "clip" : "no clip"); }
    void Stroke(const POINT*, int nCount, bool, const PrintPen& pen) override
    {
        m_log.push_back("stroke " + std::to_string(nCount) + (pen.color == kBlue ? " blue" : ""));
    }
    void FillPolygon(const POINT*, int, bool, COLORREF) override { m_log.push_back("polygon"); }
    void FillRegion(const RasterRegion&, COLORREF) override { m_log.push_back("region"); }
    void Ellipse(const RECT&, const COLORREF*, const PrintPen*) override { m_log.push_back("ellipse"); }
    void Arc(const RECT&, double, double, const PrintPen&) override { m_log.push_back("arc"); }
    void Text(const PrintText& text) override { m_log.push_back("text " + std::string(text.text)); }
    void Image(const RasterSurface&, const RECT&) override { m_log.push_back("image"); }
    RasterSurface Picture(const RECT& part) const override
    {
        RasterSurface picture(part.right - part.left, part.bottom - part.top, false);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                picture.At(x, y) = m_paper.At(part.left + x, part.top + y);
        return picture;
    }
    void PlaceChanges(const RasterSurface& before, const RasterSurface& after, POINT at) override
    {
        m_log.push_back("changes");
        for (int y = 0; y < after.height; ++y)
            for (int x = 0; x < after.width; ++x)
                if (after.At(x, y) != before.At(x, y))
                    m_paper.At(at.x + x, at.y + y) = after.At(x, y);
    }

    COLORREF At(int x, int y) const { return m_paper.At(x, y); }

private:
    RasterSurface m_paper;
    std::vector<std::string>& m_log;
};

// A job whose steps answer in turn and are noted; it notes its own end too.
class NotedJob final : public PrintJob
{
public:
    explicit NotedJob(std::vector<std::string>& log) : m_log(log), m_page(200, 100, log)
    {
        m_caps.technology = DT_RASPRINTER;
        m_caps.horzRes = m_caps.physicalWidth = 200;
        m_caps.vertRes = m_caps.physicalHeight = 100;
        m_caps.logPixelsX = m_caps.logPixelsY = 50;
    }
    ~NotedJob() override { m_log.push_back("job ends"); }

    const DeviceCaps& Caps() const override { return m_caps; }
    PrintPage& Page() override { return m_page; }
    int StartDoc(const DOCINFO* pDocInfo) override
    {
        m_log.push_back("start " +
                        std::string(pDocInfo && pDocInfo->lpszDocName ? pDocInfo->lpszDocName : ""));
        return 1;
    }
    int StartPage() override { return Step("page"); }
    int EndPage() override { return Step("page done"); }
    int EndDoc() override { return Step("done"); }
    int AbortDoc() override { return Step("aborted"); }

    const PaperPage& Paper() const { return m_page; }

private:
    int Step(const char* name)
    {
        m_log.push_back(name);
        return 2;
    }

    std::vector<std::string>& m_log;
    DeviceCaps m_caps;
    PaperPage m_page;
};

class NotedPrinters final : public PrintService
{
public:
    std::unique_ptr<PrintJob> Open(LPCTSTR lpszDeviceName, LPCTSTR, const void*) const override
    {
        if (CString(lpszDeviceName) != "Plotter")
            return nullptr;
        auto job = std::make_unique<NotedJob>(log);
        pJob = job.get();
        return job;
    }

    mutable std::vector<std::string> log;
    mutable const NotedJob* pJob = nullptr;
};

TEST(DeviceServices, PrinterContextsExistOnlyThroughTheInstalledPrintService)
{
    CDC plain;
    EXPECT_FALSE(plain.CreateDC(nullptr, "Plotter", nullptr, nullptr));
    EXPECT_EQ(plain.StartDoc("Plan"), SP_ERROR);
    EXPECT_EQ(CreateDC(nullptr, "Plotter", nullptr, nullptr), nullptr);

    NotedPrinters printers;
    const Installed<PrintService> installed(&printers);
    CDC unknown;
    EXPECT_FALSE(unknown.CreateDC(nullptr, "No such printer", nullptr, nullptr));
    const HDC hDC = CreateDC(nullptr, "Plotter", nullptr, nullptr);
    ASSERT_NE(hDC, nullptr);
    EXPECT_EQ(CDC::FromHandle(hDC)->GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
    EXPECT_TRUE(DeleteDC(hDC));
    EXPECT_EQ(printers.log, (std::vector<std::string>{"no clip", "job ends"}));
}

TEST(DeviceServices, PrinterContextDrawsOnItsJobsPageAndHandsItTheSteps)
{
    NotedPrinters printers;
    const Installed<PrintService> installed(&printers);
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(nullptr, "Plotter", nullptr, nullptr));
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 200);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 50);
    EXPECT_EQ(dc.StartDoc("Plan"), 1);
    EXPECT_EQ(dc.StartPage(), 2);

    // Lines stay vectors; an inverting line reads the page and goes on it as its changed pixels.
    CPen blue(PS_SOLID, 1, kBlue);
    dc.SelectObject(&blue);
    dc.MoveTo(10, 10);
    dc.LineTo(20, 10);
    dc.SetROP2(R2_NOT);
    dc.MoveTo(10, 20);
    dc.LineTo(20, 20);
    const PaperPage& paper = printers.pJob->Paper();
    for (int x = 8; x < 22; ++x)
        EXPECT_EQ(paper.At(x, 20), x >= 10 && x < 20 ? kBlack : kWhite) << x;
    EXPECT_EQ(paper.At(15, 10), kWhite);
    dc.SetROP2(R2_COPYPEN);
    dc.SelectStockObject(BLACK_PEN);

    EXPECT_EQ(dc.EndPage(), 2);
    EXPECT_EQ(dc.EndDoc(), 2);
    EXPECT_EQ(dc.AbortDoc(), 2);
    EXPECT_TRUE(dc.DeleteDC());
    EXPECT_EQ(dc.StartPage(), SP_ERROR);
    const std::vector<std::string> expected{"no clip", "start Plan", "page", "stroke 2 blue", "changes",
                                            "no clip", "page done",  "done", "aborted",       "job ends"};
    EXPECT_EQ(printers.log, expected);
}
} // namespace
