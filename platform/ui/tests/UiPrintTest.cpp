// Printing: the view's steps for a document printed to a PDF file, the printer context's answers
// and job steps, printouts read back with the PDF tools (vector content, text, pictures of raster
// operations), and the print dialog's defaults on a machine without printers.
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/base/File.h"
#include "platform/base/Process.h"
#include "platform/gdi/DC.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/View.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
// The order is device, driver, port, whereas CreateDC takes the driver first and the device
// second.
const PrinterName kFilePrinter{kPrintToFileDevice, kPrintToFileDriver, kPrintToFilePort};

// Starts from the printer's defaults, so that fields not named here hold usable values, and sets
// the quality for both directions. Quality may be dots per inch or one of the negative codes.
DEVMODE Mode(short paper, short orientation, short quality)
{
    DEVMODE mode = PrinterDefaultDevMode(kPrintToFileDevice);
    mode.dmPaperSize = paper;
    mode.dmOrientation = orientation;
    mode.dmPrintQuality = mode.dmYResolution = quality;
    return mode;
}

// A file that cannot be opened gives an empty string, so the later search for "%PDF-" fails as a
// normal expectation.
std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Named by the object's own address, so folders alive at the same time in one process differ. All
// contents go with the object, so results must be read while it lives.
class ScratchFolder
{
public:
    ScratchFolder()
        : m_path(std::filesystem::temp_directory_path() /
                 ("tam-print-" + std::to_string(reinterpret_cast<std::uintptr_t>(this))))
    {
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }
    std::filesystem::path operator/(const char* name) const { return m_path / name; }
    // The files whose names begin so.
    int CountStartingWith(const std::string& prefix) const
    {
        int count = 0;
        // With start position 0, rfind can match only at the beginning of the name, which makes it
        // a test for the prefix.
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            count += entry.path().filename().string().rfind(prefix, 0) == 0;
        return count;
    }

private:
    std::filesystem::path m_path;
};

// Runs one of the PDF tools that the set-up installs (poppler-utils); answers whether it succeeded.
bool RunPdfTool(const std::vector<CString>& args)
{
    // Starts as a failure, so a run that sets no exit code does not count as a success.
    DWORD exitCode = 1;
    return AfxStartProgram(args, TRUE, &exitCode) == ERROR_SUCCESS && exitCode == 0;
}

// A printed page as the PDF tools render it.
struct RenderedPage
{
    int width = 0;
    int height = 0;
    std::string rgb;

    COLORREF At(int x, int y) const
    {
        // Three bytes for each pixel, row after row: (5, 5) on a page 209 wide starts at byte
        // 3150. The cast comes first so that the product is formed in size_t. Callers keep x and y
        // within the page.
        const size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return RGB(static_cast<BYTE>(rgb[i]), static_cast<BYTE>(rgb[i + 1]), static_cast<BYTE>(rgb[i + 2]));
    }
};

// The pages of the PDF file rendered at the resolution, in order.
std::vector<RenderedPage> RenderPages(const std::filesystem::path& pdf, int dpi, const ScratchFolder& folder)
{
    // The tool adds "-1.ppm", "-2.ppm" and so on to this prefix. A second rendering into the same
    // folder would mix with files left from the first.
    const std::string prefix = (folder / "page").string();
    if (!RunPdfTool({"pdftoppm", "-r", std::to_string(dpi).c_str(), pdf.c_str(), prefix.c_str()}))
        return {};
    std::vector<RenderedPage> pages;
    // The first number without a file ends the list. A failed tool run gives an empty list, which
    // the callers' check of the page count catches.
    for (int number = 1;; ++number)
    {
        std::ifstream in(prefix + "-" + std::to_string(number) + ".ppm", std::ios::binary);
        if (!in)
            return pages;
        std::string magic;
        RenderedPage page;
        int depth = 0;
        in >> magic >> page.width >> page.height >> depth;
        // Exactly one white-space character parts the header from the pixel bytes. Without
        // skipping it, every colour would be shifted by one byte.
        in.get();
        page.rgb.resize(static_cast<size_t>(page.width) * page.height * 3);
        in.read(page.rgb.data(), static_cast<std::streamsize>(page.rgb.size()));
        pages.push_back(std::move(page));
    }
}

// The text of the PDF file as the PDF tools extract it.
std::string ExtractText(const std::filesystem::path& pdf, const ScratchFolder& folder)
{
    const std::filesystem::path text = folder / "text.txt";
    return RunPdfTool({"pdftotext", pdf.c_str(), text.c_str()}) ? ReadAll(text) : std::string();
}

// The number of pictures in the PDF file, each extracted as a file (a soft mask counts as one).
int CountPictures(const std::filesystem::path& pdf, const ScratchFolder& folder)
{
    const std::string prefix = (folder / "picture").string();
    // A failed run gives -1, so it cannot pass for a file without pictures. The folder must hold
    // no other names that begin with "picture".
    return RunPdfTool({"pdfimages", pdf.c_str(), prefix.c_str()}) ? folder.CountStartingWith("picture") : -1;
}

// A printer context of the file printer with the mode, its job going to the file.
struct FilePrintout
{
    // The output path is kept in file because doc.lpszOutput only points to its characters; the
    // object must therefore outlive the job and not be copied. EXPECT is used since the ASSERT
    // macros return and cannot stand in a constructor.
    FilePrintout(const std::filesystem::path& output, const DEVMODE& mode) : file(output.string())
    {
        EXPECT_TRUE(dc.CreateDC(kPrintToFileDriver, kPrintToFileDevice, nullptr, &mode));
        doc.lpszOutput = file.c_str();
    }
    CDC dc;
    std::string file;
    DOCINFO doc;
};

bool IsDark(COLORREF color)
{
    // The mean of the channels must be below 64, which also accepts dark grey from smoothed edges:
    // (60, 60, 60) sums to 180 and is dark, (64, 64, 64) to 192 and is not.
    return GetRValue(color) + GetGValue(color) + GetBValue(color) < 3 * 64;
}

// A two-page document on the file printer at a low resolution; each step is noted with its page.
class TwoPageView : public CView
{
public:
    std::vector<std::string> steps;
    bool pagesHadPrinterContext = true;

    // Ten pixels at 36 dots per inch, so the test finds red at (5, 5) and paper at (50, 50).
    void OnDraw(CDC* pDC) override { pDC->FillSolidRect(0, 0, 10, 10, RGB(255, 0, 0)); }
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        steps.push_back("prepare");
        // As in MFC, direct printing goes without the print dialog, so the test needs nobody to
        // confirm one.
        pInfo->m_bDirect = TRUE;
        // Sets the end of the page loop, which then runs for pages 1 and 2.
        pInfo->SetMaxPage(2);
        // The printout owns the blocks from here on.
        pInfo->m_pPD->m_pd.hDevNames = PrinterMakeDevNames(kFilePrinter, false);
        pInfo->m_pPD->m_pd.hDevMode = PrinterMakeDevMode(Mode(DMPAPER_A5, DMORIENT_PORTRAIT, 36));
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { steps.push_back("begin"); }
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override
    {
        CView::OnPrepareDC(pDC, pInfo);
        // The info is null when a context is prepared for the screen; only calls for a printed
        // page are noted.
        if (pInfo)
            steps.push_back("prepareDC " + std::to_string(pInfo->m_nCurPage));
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        steps.push_back("print " + std::to_string(pInfo->m_nCurPage));
        // Joined with the earlier value, so one page without a printer context keeps it false to
        // the end.
        pagesHadPrinterContext = pagesHadPrinterContext && pDC->IsPrinting();
        // The base class goes on to OnDraw, as in MFC, and that puts the red square on the page.
        CView::OnPrint(pDC, pInfo);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { steps.push_back("end"); }
    using CView::OnFilePrint;
    using CView::OnFilePrintPreview;
};

class UiPrint : public UiTest
{
protected:
    // Confirms the next modal dialog as soon as it shows.
    static void ConfirmNextDialog()
    {
        // DoModal blocks its caller, so this has to be queued before it; the dialog's own event
        // loop then runs the call. While no modal dialog shows, it queues itself again, so it must
        // be followed by a dialog that opens.
        wxTheApp->CallAfter(
            []
            {
                for (wxWindow* pWindow : wxTopLevelWindows)
                    if (auto* pDialog = dynamic_cast<wxDialog*>(pWindow); pDialog && pDialog->IsModal())
                    {
                        pDialog->EndModal(wxID_OK);
                        return;
                    }
                ConfirmNextDialog();
            });
    }
};

TEST_F(UiPrint, TwoPageDocumentGoesThroughTheStepsIntoAPdfFile)
{
    ScratchFolder folder;
    const std::filesystem::path output = folder / "plan.pdf";
    // Stands in for the file dialog that the file printer brings up, and hands back the scratch
    // path with the file type unchanged.
    CFileDialog::SetChooser(
        [&](const CFileChooserRequest& request) {
            return std::optional<CFileChooserAnswer>({output.c_str(), request.nTypeIndex});
        });
    const size_t nBlocksBefore = GlobalBlocksInUse();
    TwoPageView view;
    view.OnFilePrint();
    // The chooser is shared by all file dialogs and holds references to locals of this test, so it
    // must be removed before they go.
    CFileDialog::SetChooser(nullptr);
    EXPECT_EQ(GlobalBlocksInUse(), nBlocksBefore) << "the printout freed its printer blocks";

    const std::vector<std::string> expected{"prepare",     "begin",   "prepareDC 1", "print 1",
                                            "prepareDC 2", "print 2", "end"};
    EXPECT_EQ(view.steps, expected);
    EXPECT_TRUE(view.pagesHadPrinterContext);
    const std::string pdf = ReadAll(output);
    ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
    // The end mark shows that the file was finished and not just begun.
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    // A5 at 36 dots per inch: 148 mm by 210 mm, each page with its red square at the corner.
    const std::vector<RenderedPage> pages = RenderPages(output, 36, folder);
    ASSERT_EQ(pages.size(), 2u);
    for (const RenderedPage& page : pages)
    {
        // 148 mm * 36 / 25.4 is 209.8 and 210 mm gives 297.6; both are cut down to whole pixels.
        EXPECT_EQ(page.width, 209);
        EXPECT_EQ(page.height, 297);
        EXPECT_EQ(page.At(5, 5), RGB(255, 0, 0));
        EXPECT_EQ(page.At(50, 50), RGB(255, 255, 255));
    }
}

// The preview's pages go to the desktop's opener; when there is none, the user is told which file
// holds them, and when there is one, it gets the file and nothing is told.
TEST_F(UiPrint, APreviewGoesToTheOpenerOrItsFileIsNamed)
{
    ScratchFolder folder;
    // Kept to be put back after the two previews, because PATH belongs to the whole process and
    // later tests start programs by name.
    const std::string oldPath = ::getenv("PATH") ? ::getenv("PATH") : "";
    const std::filesystem::path opened = folder / "opened";
    {
        std::ofstream opener(folder / "xdg-open");
        opener << "#!/bin/sh\necho \"$1\" > '" << opened.string() << "'\n";
    }
    // Without the right to execute, the script would not be found as a program.
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    std::vector<std::string> boxes;
    {
        RecordedMessageBoxes recorded;
        TwoPageView view;
        ::setenv("PATH", "/nonexistent", 1);
        // With no opener on the PATH this preview must end in a message; the next one finds the
        // script and must end in none.
        view.OnFilePrintPreview();
        ::setenv("PATH", (folder / "").c_str(), 1);
        view.OnFilePrintPreview();
        ::setenv("PATH", oldPath.c_str(), 1);
        // Fetched before recorded goes out of scope at the end of the block.
        boxes = RecordedMessageBoxes::Texts();
    }
    ASSERT_EQ(boxes.size(), 1u) << "only the preview without opener is told";
    const std::string& box = boxes[0];
    const std::string start = "The print preview was written to ";
    ASSERT_EQ(box.rfind(start, 0), 0u) << box;
    // Cuts out the path between the opening words and the full stop. The line break is part of the
    // search, so the dot in a file extension does not end the path early.
    const std::string told = box.substr(start.size(), box.find(".\n") - start.size());
    EXPECT_EQ(ReadAll(told).rfind("%PDF-", 0), 0u) << "the file named holds the pages";
    // The view chose the place of this file, so the scratch folder does not clean it up.
    std::filesystem::remove(told);
    // The opener is a process of its own and may finish after OnFilePrintPreview returns, hence
    // the wait of up to 20 seconds.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(opened) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::string handed = ReadAll(opened);
    ASSERT_FALSE(handed.empty()) << "the opener was not given the preview";
    // Drops the line break that echo adds. The check above must come first, as pop_back on an
    // empty string is undefined.
    handed.pop_back();
    EXPECT_EQ(ReadAll(handed).rfind("%PDF-", 0), 0u);
    std::filesystem::remove(handed);
}

// A plan of two A3 pages at 600 dots per inch with 10,000 lines each, labels, figures and styled
// pens: a small PDF of paths and text, without pictures.
TEST_F(UiPrint, PlanOfManyLinesIsASmallVectorPdf)
{
    ScratchFolder folder;
    const std::filesystem::path output = folder / "plan.pdf";
    FilePrintout printout(output, Mode(DMPAPER_A3, DMORIENT_LANDSCAPE, 600));
    CDC& dc = printout.dc;
    const int width = dc.GetDeviceCaps(HORZRES);
    const int height = dc.GetDeviceCaps(VERTRES);
    CFont font;
    font.CreateFont(-80, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS,
                    "Sans");
    CPen thin(PS_SOLID, 1, RGB(0, 0, 0)), dashed(PS_DASH, 1, RGB(0, 0, 160)),
        wide(PS_SOLID, 6, RGB(160, 0, 0));
    CPen rule(PS_SOLID, 40, RGB(0, 0, 0));
    CBrush wood(RGB(230, 200, 140));
    // A fixed seed gives the same lines in each run with the same library, so size and time can be
    // compared between runs.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(0, width - 1), y(0, height - 1), step(-600, 600);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_GT(dc.StartDoc(&printout.doc), 0);
    for (int page = 1; page <= 2; ++page)
    {
        ASSERT_GT(dc.StartPage(), 0);
        CPen* pOld = dc.SelectObject(&thin);
        for (int i = 0; i < 10000; ++i)
        {
            // Of every ten lines one is dashed, one is wide and eight are thin, so the pen changes
            // all the time as in a real plan.
            dc.SelectObject(i % 10 == 0 ? &dashed : i % 10 == 1 ? &wide : &thin);
            const int x0 = x(random), y0 = y(random);
            dc.MoveTo(x0, y0);
            dc.LineTo(x0 + step(random), y0 + step(random));
        }
        dc.SelectObject(&rule);
        // The rule crosses the full width at a known height, which gives the rendered page
        // something to be checked at among the random lines.
        dc.MoveTo(0, 3500);
        dc.LineTo(width, 3500);
        dc.SelectObject(&wood);
        const POINT roof[3] = {{1000, 6000}, {5000, 4200}, {9000, 6000}};
        dc.Polygon(roof, 3);
        dc.Ellipse(4000, 1000, 6000, 2000);
        CFont* pOldFont = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        for (int label = 0; label < 40; ++label)
        {
            // Page 1 carries 100 to 139 and page 2 carries 200 to 239, so finding 117 and 239
            // proves text from both pages. Label 17 stands in column 1, row 2, at (1400, 1500).
            const std::string text = "Sparren " + std::to_string(page * 100 + label);
            dc.TextOut(200 + (label % 8) * 1200, 300 + (label / 8) * 600, text.c_str());
        }
        dc.SelectObject(pOldFont);
        dc.SelectObject(pOld);
        ASSERT_GT(dc.EndPage(), 0);
    }
    ASSERT_GT(dc.EndDoc(), 0);
    // Taken after EndDoc, so the writing of the file is included. The time is only reported, since
    // it depends on the machine.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto bytes = std::filesystem::file_size(output);
    std::cout << "two-page plan of 20,000 lines: " << bytes << " bytes in " << seconds << " s\n";
    RecordProperty("pdf_bytes", std::to_string(bytes));
    RecordProperty("pdf_seconds", std::to_string(seconds));

    // For 20,000 lines this allows about 157 bytes each, far less than page pictures at 600 dots
    // per inch would need.
    EXPECT_LT(bytes, 3u * 1024 * 1024);
    EXPECT_EQ(CountPictures(output, folder), 0);
    const std::string text = ExtractText(output, folder);
    EXPECT_NE(text.find("Sparren 117"), std::string::npos);
    EXPECT_NE(text.find("Sparren 239"), std::string::npos);
    // At 30 dots per inch the 40 pixels wide rule lies on row 3500 / 20 = 175.
    const std::vector<RenderedPage> pages = RenderPages(output, 30, folder);
    ASSERT_EQ(pages.size(), 2u);
    // From 600 to 30 dots per inch is a factor of 20, and a part of a pixel counts as one: 9921 /
    // 20 = 496.05 gives 497.
    EXPECT_EQ(pages[0].width, (width + 19) / 20);
    // Read on the second page and near both edges, which shows that the pens still work after a
    // page change and that the line spans the paper.
    EXPECT_TRUE(IsDark(pages[1].At(10, 175)));
    EXPECT_TRUE(IsDark(pages[1].At(pages[1].width - 10, 175)));
}

// Raster operations that read the page go onto it as pictures of the pixels they change; the rest
// of the page, its text included, stays as it was drawn. Pictures put on the page are images.
TEST_F(UiPrint, RasterOperationsOnAPageArePlacedAsPictures)
{
    ScratchFolder folder;
    const std::filesystem::path output = folder / "inverted.pdf";
    FilePrintout printout(output, Mode(DMPAPER_A5, DMORIENT_PORTRAIT, 100));
    CDC& dc = printout.dc;
    ASSERT_GT(dc.StartDoc(&printout.doc), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.FillSolidRect(0, 0, 200, 200, RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(300, 50, "Pfette");
    // The page must be readable while it is printed, as the operations that follow depend on what
    // already lies there.
    EXPECT_EQ(dc.GetPixel(100, 100), RGB(0, 0, 0));
    // An inverting band across the black square and the white paper.
    CPen band(PS_SOLID, 9, RGB(0, 0, 0));
    CPen* pOld = dc.SelectObject(&band);
    // R2_NOT inverts what is on the page and ignores the pen's colour. The mode is set back after
    // the line so that later drawing is plain again.
    dc.SetROP2(R2_NOT);
    dc.MoveTo(20, 120);
    dc.LineTo(400, 120);
    dc.SetROP2(R2_COPYPEN);
    dc.SelectObject(pOld);
    // x = 100 lies within the black square, which ends before 200, and turns white; x = 300 lies
    // on bare paper and turns black.
    EXPECT_EQ(dc.GetPixel(100, 120), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(300, 120), RGB(0, 0, 0));
    // A two by two picture stretched onto the page.
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&dc));
    CBitmap bits;
    ASSERT_TRUE(bits.CreateBitmap(2, 2, 1, 32, nullptr));
    memory.SelectObject(&bits);
    memory.SetPixel(0, 0, RGB(255, 0, 0));
    memory.SetPixel(1, 0, RGB(0, 0, 255));
    memory.SetPixel(0, 1, RGB(0, 255, 0));
    memory.SetPixel(1, 1, RGB(255, 255, 0));
    // Each source pixel becomes a field of 50 by 50: pixel (1, 0) covers x 350 to 399 and y 300 to
    // 349, so (380, 320) reads blue.
    ASSERT_TRUE(dc.StretchBlt(300, 300, 100, 100, &memory, 0, 0, 2, 2, SRCCOPY));
    ASSERT_GT(dc.EndPage(), 0);
    ASSERT_GT(dc.EndDoc(), 0);

    // At least two: one for the inverted band and one for the stretched bitmap.
    EXPECT_GT(CountPictures(output, folder), 1);
    EXPECT_NE(ExtractText(output, folder).find("Pfette"), std::string::npos);
    // Rendered at the job's own 100 dots per inch, so page coordinates and rendered pixels agree.
    const std::vector<RenderedPage> pages = RenderPages(output, 100, folder);
    ASSERT_EQ(pages.size(), 1u);
    const RenderedPage& page = pages[0];
    EXPECT_EQ(page.At(100, 120), RGB(255, 255, 255));
    EXPECT_EQ(page.At(300, 120), RGB(0, 0, 0));
    // The square above the band and, in the next line, the paper beyond the band's end at 400 must
    // be unchanged.
    EXPECT_EQ(page.At(100, 60), RGB(0, 0, 0));
    EXPECT_EQ(page.At(500, 120), RGB(255, 255, 255));
    EXPECT_EQ(page.At(320, 320), RGB(255, 0, 0));
    EXPECT_EQ(page.At(380, 320), RGB(0, 0, 255));
    EXPECT_EQ(page.At(320, 380), RGB(0, 255, 0));
    EXPECT_EQ(page.At(380, 380), RGB(255, 255, 0));
}

TEST_F(UiPrint, PrinterContextAnswersThePagesSizeAndResolution)
{
    struct Case
    {
        DEVMODE mode;
        int horzRes, vertRes, logPixels, horzSize, vertSize;
    };
    // Pixels are cut down, millimetres rounded. A4 at 300 has 297 * 300 / 25.4 = 3507.9 and so
    // 3507 rows; Letter is 215.9 mm wide and answers 216.
    const Case cases[] = {
        {Mode(DMPAPER_A4, DMORIENT_PORTRAIT, 300), 2480, 3507, 300, 210, 297},
        {Mode(DMPAPER_A3, DMORIENT_LANDSCAPE, 150), 2480, 1753, 150, 420, 297},
        // The quality codes (draft to high) take the printer's own resolution.
        {Mode(DMPAPER_LETTER, DMORIENT_PORTRAIT, -3), 2550, 3300, 300, 216, 279},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode.dmPaperSize);
        CDC dc;
        ASSERT_TRUE(dc.CreateDC(kPrintToFileDriver, kPrintToFileDevice, nullptr, &c.mode));
        EXPECT_TRUE(dc.IsPrinting());
        EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
        EXPECT_EQ(dc.GetDeviceCaps(HORZRES), c.horzRes);
        EXPECT_EQ(dc.GetDeviceCaps(VERTRES), c.vertRes);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), c.logPixels);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), c.logPixels);
        // The printable area is the whole sheet, so the physical size equals the resolution and
        // the offset is 0.
        EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), c.horzRes);
        EXPECT_EQ(dc.GetDeviceCaps(PHYSICALHEIGHT), c.vertRes);
        EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETX), 0);
        EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), c.horzSize);
        EXPECT_EQ(dc.GetDeviceCaps(VERTSIZE), c.vertSize);
    }
    CDC unknown;
    EXPECT_FALSE(unknown.CreateDC("CUPS", "No such printer", nullptr, nullptr));
}

TEST_F(UiPrint, JobStepsOutOfOrderOrWithoutAFileFail)
{
    ScratchFolder folder;
    const DEVMODE mode = Mode(DMPAPER_A5, DMORIENT_PORTRAIT, 20);
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(kPrintToFileDriver, kPrintToFileDevice, nullptr, &mode));
    // A page needs a job, and none has been started yet.
    EXPECT_EQ(dc.StartPage(), SP_ERROR);
    // This form passes only a document name, so the file printer has no place to write to.
    EXPECT_EQ(dc.StartDoc("no file chosen"), SP_ERROR);

    // A file that cannot be written fails at the end and leaves nothing behind.
    const std::string unwritable = (folder / "missing" / "plan.pdf").string();
    DOCINFO doc;
    doc.lpszOutput = unwritable.c_str();
    // Starting succeeds even for this path, because the file is written only by EndDoc.
    ASSERT_GT(dc.StartDoc(&doc), 0);
    // Ending a page that was not begun fails but leaves the job alive, as the next two calls show.
    EXPECT_EQ(dc.EndPage(), SP_ERROR);
    ASSERT_GT(dc.StartPage(), 0);
    ASSERT_GT(dc.EndPage(), 0);
    EXPECT_EQ(dc.EndDoc(), SP_ERROR);
    EXPECT_FALSE(std::filesystem::exists(unwritable));

    // An aborted job writes nothing.
    const std::string aborted = (folder / "aborted.pdf").string();
    doc.lpszOutput = aborted.c_str();
    // The same context takes job after job, so a failed or aborted one must leave it ready for the
    // next StartDoc.
    ASSERT_GT(dc.StartDoc(&doc), 0);
    ASSERT_GT(dc.StartPage(), 0);
    EXPECT_GT(dc.AbortDoc(), 0);
    // Aborting has already ended the job, so there is nothing left for EndDoc to end.
    EXPECT_EQ(dc.EndDoc(), SP_ERROR);
    EXPECT_FALSE(std::filesystem::exists(aborted));

    // A job without a page has nothing to write.
    const std::string empty = (folder / "empty.pdf").string();
    doc.lpszOutput = empty.c_str();
    ASSERT_GT(dc.StartDoc(&doc), 0);
    EXPECT_EQ(dc.EndDoc(), SP_ERROR);
    EXPECT_FALSE(std::filesystem::exists(empty));
}

TEST_F(UiPrint, DefaultsWithoutASystemPrinterAreTheFilePrinter)
{
    // The list holds the file printer too, so more than one entry means that the system has
    // printers and the default may be another.
    if (PrinterList().size() > 1)
        GTEST_SKIP() << "the system has printers";
    CPrintDialog dialog(FALSE);
    // Fills the two blocks without showing a dialog. They belong to the caller, who frees them at
    // the end of the test.
    ASSERT_TRUE(dialog.GetDefaults());
    EXPECT_EQ(dialog.GetDeviceName(), CString(kPrintToFileDevice));
    EXPECT_EQ(dialog.GetDriverName(), CString(kPrintToFileDriver));
    EXPECT_EQ(dialog.GetPortName(), CString(kPrintToFilePort));
    EXPECT_TRUE(dialog.PrintToFile());
    // The mode comes locked, so the GlobalUnlock below belongs to this call and pMode must not be
    // used after it.
    LPDEVMODE pMode = dialog.GetDevMode();
    ASSERT_NE(pMode, nullptr);
    EXPECT_EQ(pMode->dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(pMode->dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(pMode->dmCopies, 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(pMode->dmDeviceName)), kPrintToFileDevice);
    GlobalUnlock(dialog.m_pd.hDevMode);
    // The print dialog asks for a context with its answer.
    ASSERT_NE(dialog.GetPrinterDC(), nullptr);
    EXPECT_TRUE(CDC::FromHandle(dialog.GetPrinterDC())->IsPrinting());
    // The caller owns the context that the dialog made and has to delete it itself.
    EXPECT_TRUE(DeleteDC(dialog.GetPrinterDC()));
    GlobalFree(dialog.m_pd.hDevNames);
    GlobalFree(dialog.m_pd.hDevMode);
}

TEST_F(UiPrint, PrinterGivesItsDeviceModeWithTheFieldsHandedIn)
{
    // An array and not a literal, because OpenPrinter takes a pointer to characters that may be
    // changed.
    char device[] = "Print to File";
    HANDLE hPrinter = nullptr;
    ASSERT_TRUE(OpenPrinter(device, &hPrinter, nullptr));
    // With no buffers and mode 0 the call only answers how many bytes a device mode needs.
    EXPECT_EQ(DocumentProperties(nullptr, hPrinter, device, nullptr, nullptr, 0),
              static_cast<LONG>(sizeof(DEVMODE)));
    // Only the fields marked as set are taken over.
    DEVMODE input = Mode(DMPAPER_A3, DMORIENT_LANDSCAPE, 600);
    // Only the orientation is marked, so the A3 paper and the 600 dots of input are passed over
    // and the output keeps A4 and 300.
    input.dmFields = DM_ORIENTATION;
    DEVMODE output{};
    EXPECT_EQ(DocumentProperties(nullptr, hPrinter, device, &output, &input, DM_OUT_BUFFER | DM_IN_BUFFER),
              IDOK);
    EXPECT_EQ(output.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(output.dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(output.dmPrintQuality, 300);
    EXPECT_EQ(output.dmSize, sizeof(DEVMODE));
    EXPECT_TRUE(ClosePrinter(hPrinter));
    // The first call ended the handle, so a second one is refused, and so is the request for
    // properties after it.
    EXPECT_FALSE(ClosePrinter(hPrinter));
    EXPECT_LT(DocumentProperties(nullptr, hPrinter, device, &output, nullptr, DM_OUT_BUFFER), 0);
    char missing[] = "No such printer";
    EXPECT_FALSE(OpenPrinter(missing, &hPrinter, nullptr));
}

TEST_F(UiPrint, ConfirmedDialogsFillTheBlocksAndKeepTheMargins)
{
    CPrintDialog print(FALSE);
    // Queued before DoModal, which does not return until the dialog has been ended.
    ConfirmNextDialog();
    ASSERT_EQ(print.DoModal(), IDOK);
    EXPECT_EQ(print.GetDeviceName(), PrinterDefault().device);
    ASSERT_NE(print.GetPrinterDC(), nullptr);
    EXPECT_TRUE(DeleteDC(print.GetPrinterDC()));

    // The page set-up fills the blocks handed in and answers the margins in hundredths of a mm.
    PAGESETUPDLG setup;
    // Both dialogs now refer to the same two blocks. They must come back under the same handles,
    // filled in place.
    setup.hDevNames = print.m_pd.hDevNames;
    setup.hDevMode = print.m_pd.hDevMode;
    setup.Flags = PSD_MARGINS | PSD_INHUNDREDTHSOFMILLIMETERS | PSD_NOWARNING;
    // The order is left, top, right, bottom: 15 mm on the left and 20.5 mm at the bottom. The half
    // millimetre would be lost if margins were rounded to whole ones.
    setup.rtMargin = {1500, 1000, 1000, 2050};
    ConfirmNextDialog();
    ASSERT_TRUE(PageSetupDlg(&setup));
    EXPECT_EQ(setup.hDevNames, print.m_pd.hDevNames);
    EXPECT_EQ(setup.hDevMode, print.m_pd.hDevMode);
    EXPECT_EQ(setup.rtMargin.left, 1500);
    EXPECT_EQ(setup.rtMargin.bottom, 2050);
    // Freed once through setup; print.m_pd still holds the same handles and must not free them
    // again.
    GlobalFree(setup.hDevNames);
    GlobalFree(setup.hDevMode);
}

TEST_F(UiPrint, DamagedDeviceNamesGiveNoPrinter)
{
    CPrintDialog dialog(TRUE);
    // Room for the header and four bytes more, all zero, so an offset of 400 points outside the
    // block and must be rejected before anything is read there.
    dialog.m_pd.hDevNames = GlobalAlloc(GHND, sizeof(DEVNAMES) + 4);
    auto* pNames = static_cast<DEVNAMES*>(GlobalLock(dialog.m_pd.hDevNames));
    pNames->wDriverOffset = pNames->wDeviceOffset = pNames->wOutputOffset = 400; // beyond the block
    GlobalUnlock(dialog.m_pd.hDevNames);
    EXPECT_EQ(dialog.GetDeviceName(), CString());
    EXPECT_EQ(dialog.CreatePrinterDC(), nullptr);
    CDC stack;
    // No device context was created for this object, so there is nothing to delete and the answer
    // is FALSE.
    EXPECT_FALSE(DeleteDC(stack.GetSafeHdc()));
    GlobalFree(dialog.m_pd.hDevNames);
}
} // namespace
