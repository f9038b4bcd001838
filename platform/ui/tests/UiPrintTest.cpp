// Printing: the view's steps for a document printed to a PDF file, the printer context's answers
// and job steps, and the print dialog's defaults on a machine without printers.
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/base/File.h"
#include "platform/ui/DC.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/View.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
const PrinterName kFilePrinter{kPrintToFileDevice, kPrintToFileDriver, kPrintToFilePort};

DEVMODE Mode(short paper, short orientation, short quality)
{
    DEVMODE mode = PrinterDefaultDevMode(kPrintToFileDevice);
    mode.dmPaperSize = paper;
    mode.dmOrientation = orientation;
    mode.dmPrintQuality = mode.dmYResolution = quality;
    return mode;
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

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

private:
    std::filesystem::path m_path;
};

// A two-page document on the file printer at a low resolution; each step is noted with its page.
class TwoPageView : public CView
{
public:
    std::vector<std::string> steps;
    bool pagesHadPrinterContext = true;

    void OnDraw(CDC* pDC) override { pDC->FillSolidRect(0, 0, 10, 10, RGB(255, 0, 0)); }
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        steps.push_back("prepare");
        pInfo->m_bDirect = TRUE;
        pInfo->SetMaxPage(2);
        m_hDevNames = pInfo->m_pPD->m_pd.hDevNames = PrinterMakeDevNames(kFilePrinter, false);
        m_hDevMode = pInfo->m_pPD->m_pd.hDevMode =
            PrinterMakeDevMode(Mode(DMPAPER_A5, DMORIENT_PORTRAIT, 36));
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { steps.push_back("begin"); }
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override
    {
        CView::OnPrepareDC(pDC, pInfo);
        if (pInfo)
            steps.push_back("prepareDC " + std::to_string(pInfo->m_nCurPage));
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        steps.push_back("print " + std::to_string(pInfo->m_nCurPage));
        pagesHadPrinterContext = pagesHadPrinterContext && pDC->IsPrinting();
        CView::OnPrint(pDC, pInfo);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override
    {
        steps.push_back("end");
        GlobalFree(m_hDevNames);
        GlobalFree(m_hDevMode);
    }
    using CView::OnFilePrint;

private:
    HGLOBAL m_hDevNames = nullptr;
    HGLOBAL m_hDevMode = nullptr;
};

class UiPrint : public UiTest
{
protected:
    // Confirms the next modal dialog as soon as it shows.
    static void ConfirmNextDialog()
    {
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
    CFileDialog::SetChooser(
        [&](const CFileChooserRequest& request) {
            return std::optional<CFileChooserAnswer>({output.c_str(), request.nTypeIndex});
        });
    TwoPageView view;
    view.OnFilePrint();
    CFileDialog::SetChooser(nullptr);

    const std::vector<std::string> expected{"prepare",     "begin",   "prepareDC 1", "print 1",
                                            "prepareDC 2", "print 2", "end"};
    EXPECT_EQ(view.steps, expected);
    EXPECT_TRUE(view.pagesHadPrinterContext);
    const std::string pdf = ReadAll(output);
    ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
    EXPECT_EQ(Occurrences(pdf, "/Type /Page "), 2);
    // A5 at 36 dots per inch: 148 mm by 210 mm.
    EXPECT_EQ(Occurrences(pdf, "/Width 209 /Height 297"), 2);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
}

TEST_F(UiPrint, PrinterContextAnswersThePagesSizeAndResolution)
{
    struct Case
    {
        DEVMODE mode;
        int horzRes, vertRes, logPixels, horzSize, vertSize;
    };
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
    EXPECT_EQ(dc.StartPage(), SP_ERROR);
    EXPECT_EQ(dc.StartDoc("no file chosen"), SP_ERROR);

    // A file that cannot be written fails at the end and leaves nothing behind.
    const std::string unwritable = (folder / "missing" / "plan.pdf").string();
    DOCINFO doc;
    doc.lpszOutput = unwritable.c_str();
    ASSERT_GT(dc.StartDoc(&doc), 0);
    EXPECT_EQ(dc.EndPage(), SP_ERROR);
    ASSERT_GT(dc.StartPage(), 0);
    ASSERT_GT(dc.EndPage(), 0);
    EXPECT_EQ(dc.EndDoc(), SP_ERROR);
    EXPECT_FALSE(std::filesystem::exists(unwritable));

    // An aborted job writes nothing.
    const std::string aborted = (folder / "aborted.pdf").string();
    doc.lpszOutput = aborted.c_str();
    ASSERT_GT(dc.StartDoc(&doc), 0);
    ASSERT_GT(dc.StartPage(), 0);
    EXPECT_GT(dc.AbortDoc(), 0);
    EXPECT_EQ(dc.EndDoc(), SP_ERROR);
    EXPECT_FALSE(std::filesystem::exists(aborted));
}

TEST_F(UiPrint, DefaultsWithoutASystemPrinterAreTheFilePrinter)
{
    if (PrinterList().size() > 1)
        GTEST_SKIP() << "the system has printers";
    CPrintDialog dialog(FALSE);
    ASSERT_TRUE(dialog.GetDefaults());
    EXPECT_EQ(dialog.GetDeviceName(), CString(kPrintToFileDevice));
    EXPECT_EQ(dialog.GetDriverName(), CString(kPrintToFileDriver));
    EXPECT_EQ(dialog.GetPortName(), CString(kPrintToFilePort));
    EXPECT_TRUE(dialog.PrintToFile());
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
    EXPECT_TRUE(DeleteDC(dialog.GetPrinterDC()));
    GlobalFree(dialog.m_pd.hDevNames);
    GlobalFree(dialog.m_pd.hDevMode);
}

TEST_F(UiPrint, PrinterGivesItsDeviceModeWithTheFieldsHandedIn)
{
    char device[] = "Print to File";
    HANDLE hPrinter = nullptr;
    ASSERT_TRUE(OpenPrinter(device, &hPrinter, nullptr));
    EXPECT_EQ(DocumentProperties(nullptr, hPrinter, device, nullptr, nullptr, 0),
              static_cast<LONG>(sizeof(DEVMODE)));
    // Only the fields marked as set are taken over.
    DEVMODE input = Mode(DMPAPER_A3, DMORIENT_LANDSCAPE, 600);
    input.dmFields = DM_ORIENTATION;
    DEVMODE output{};
    EXPECT_EQ(DocumentProperties(nullptr, hPrinter, device, &output, &input, DM_OUT_BUFFER | DM_IN_BUFFER),
              IDOK);
    EXPECT_EQ(output.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(output.dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(output.dmPrintQuality, 300);
    EXPECT_EQ(output.dmSize, sizeof(DEVMODE));
    EXPECT_TRUE(ClosePrinter(hPrinter));
    EXPECT_FALSE(ClosePrinter(hPrinter));
    EXPECT_LT(DocumentProperties(nullptr, hPrinter, device, &output, nullptr, DM_OUT_BUFFER), 0);
    char missing[] = "No such printer";
    EXPECT_FALSE(OpenPrinter(missing, &hPrinter, nullptr));
}

TEST_F(UiPrint, ConfirmedDialogsFillTheBlocksAndKeepTheMargins)
{
    CPrintDialog print(FALSE);
    ConfirmNextDialog();
    ASSERT_EQ(print.DoModal(), IDOK);
    EXPECT_EQ(print.GetDeviceName(), PrinterDefault().device);
    ASSERT_NE(print.GetPrinterDC(), nullptr);
    EXPECT_TRUE(DeleteDC(print.GetPrinterDC()));

    // The page set-up fills the blocks handed in and answers the margins in hundredths of a mm.
    PAGESETUPDLG setup;
    setup.hDevNames = print.m_pd.hDevNames;
    setup.hDevMode = print.m_pd.hDevMode;
    setup.Flags = PSD_MARGINS | PSD_INHUNDREDTHSOFMILLIMETERS | PSD_NOWARNING;
    setup.rtMargin = {1500, 1000, 1000, 2050};
    ConfirmNextDialog();
    ASSERT_TRUE(PageSetupDlg(&setup));
    EXPECT_EQ(setup.hDevNames, print.m_pd.hDevNames);
    EXPECT_EQ(setup.hDevMode, print.m_pd.hDevMode);
    EXPECT_EQ(setup.rtMargin.left, 1500);
    EXPECT_EQ(setup.rtMargin.bottom, 2050);
    GlobalFree(setup.hDevNames);
    GlobalFree(setup.hDevMode);
}

TEST_F(UiPrint, DamagedDeviceNamesGiveNoPrinter)
{
    CPrintDialog dialog(TRUE);
    dialog.m_pd.hDevNames = GlobalAlloc(GHND, sizeof(DEVNAMES) + 4);
    auto* pNames = static_cast<DEVNAMES*>(GlobalLock(dialog.m_pd.hDevNames));
    pNames->wDriverOffset = pNames->wDeviceOffset = pNames->wOutputOffset = 400; // beyond the block
    GlobalUnlock(dialog.m_pd.hDevNames);
    EXPECT_EQ(dialog.GetDeviceName(), CString());
    EXPECT_EQ(dialog.CreatePrinterDC(), nullptr);
    CDC stack;
    EXPECT_FALSE(DeleteDC(stack.GetSafeHdc()));
    GlobalFree(dialog.m_pd.hDevNames);
}
} // namespace
