// The system's print service under printer contexts: a job draws each page on a cairo recording,
// which goes into a PDF document when the page ends; the document is written when the job ends,
// to the chosen file or to a queue of the system's print service.
#include "platform/base/Process.h"
#include "platform/gdi/PrintJob.h"
#include "platform/ui/PrintPageRecording.h"
#include "platform/ui/PrintPdfPages.h"
#include "platform/ui/PrinterDevice.h"
#include "platform/ui/WxBridge.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace
{
// Dots per inch; the negative quality codes (draft to high) and unknown values take the fallback,
// and the resolution stays within what pictures of a page's parts and device coordinates hold.
int Resolution(short value, int fallback)
{
    constexpr int kMost = 600;
    return value > 0 ? std::min<int>(value, kMost) : fallback;
}

// The caller's device mode, as far as its own size says it reaches.
DEVMODE ReadDevMode(const void* lpInitData, const CString& device)
{
    DEVMODE mode = PrinterDefaultDevMode(device);
    if (!lpInitData)
        return mode;
    const auto* pGiven = static_cast<const DEVMODE*>(lpInitData);
    const size_t nSize = std::min<size_t>(pGiven->dmSize, sizeof(DEVMODE));
    if (nSize > offsetof(DEVMODE, dmOrientation))
        std::memcpy(&mode, pGiven, nSize);
    mode.dmSize = sizeof(DEVMODE);
    return mode;
}

// The printer's answers: the whole page is printable, since the pages go out at the paper's size.
DeviceCaps PrinterCaps(const DEVMODE& devMode)
{
    SIZE paper = PrinterPaperSize(devMode);
    if (devMode.dmOrientation == DMORIENT_LANDSCAPE)
        std::swap(paper.cx, paper.cy);
    DeviceCaps caps;
    caps.technology = DT_RASPRINTER;
    caps.logPixelsX = Resolution(devMode.dmPrintQuality, 300);
    caps.logPixelsY = Resolution(devMode.dmYResolution, caps.logPixelsX);
    caps.physicalWidth = static_cast<int>(paper.cx * static_cast<long long>(caps.logPixelsX) / 254);
    caps.physicalHeight = static_cast<int>(paper.cy * static_cast<long long>(caps.logPixelsY) / 254);
    caps.horzRes = caps.physicalWidth;
    caps.vertRes = caps.physicalHeight;
    return caps;
}

class SystemPrintJob final : public PrintJob
{
public:
    SystemPrintJob(const PrinterName& printer, const DEVMODE& devMode, LPCTSTR lpszOutput)
        : m_printer(printer), m_devMode(devMode), m_caps(PrinterCaps(devMode)),
          m_page(m_caps.horzRes, m_caps.vertRes)
    {
        if (lpszOutput && CString(lpszOutput) != kPrintToFilePort)
            m_output = lpszOutput;
    }

    const DeviceCaps& Caps() const override { return m_caps; }
    PrintPage& Page() override { return m_page; }

    int StartDoc(const DOCINFO* lpDocInfo) override
    {
        if (m_bStarted)
            return SP_ERROR;
        m_title = lpDocInfo && lpDocInfo->lpszDocName ? lpDocInfo->lpszDocName : "";
        if (lpDocInfo && lpDocInfo->lpszOutput && *lpDocInfo->lpszOutput)
            m_output = lpDocInfo->lpszOutput;
        // A printer that writes files needs to know which.
        if (PrinterWritesFile(m_printer.device) && m_output.IsEmpty())
            return SP_ERROR;
        m_bStarted = true;
        m_pages = {};
        return 1;
    }

    int StartPage() override
    {
        if (!m_bStarted || m_bPageOpen)
            return SP_ERROR;
        m_page.Clear();
        m_bPageOpen = true;
        return 1;
    }

    int EndPage() override
    {
        if (!m_bPageOpen)
            return SP_ERROR;
        m_pages.AddPage(m_page, m_caps.logPixelsX, m_caps.logPixelsY);
        m_bPageOpen = false;
        return 1;
    }

    int EndDoc() override
    {
        if (!m_bStarted)
            return SP_ERROR;
        if (m_bPageOpen)
            EndPage();
        m_bStarted = false;
        bool bDone = false;
        if (!m_output.IsEmpty())
            bDone = m_pages.Write(m_output);
        else
        {
            const wxString temporary = wxFileName::CreateTempFileName("tamprint");
            bDone = !temporary.empty() && m_pages.Write(TamFromWx(temporary)) &&
                    SendToQueue(TamFromWx(temporary));
            if (!temporary.empty() && wxFileExists(temporary))
                wxRemoveFile(temporary);
        }
        m_pages = {};
        return bDone ? 1 : SP_ERROR;
    }

    int AbortDoc() override
    {
        if (!m_bStarted)
            return SP_ERROR;
        m_bStarted = m_bPageOpen = false;
        m_pages = {};
        return 1;
    }

private:
    // Hands a finished PDF to the print service's queue.
    bool SendToQueue(const CString& file) const
    {
        std::vector<CString> args{"lp", "-d", m_printer.device, "-n"};
        CString copies;
        copies.Format("%d", std::max<int>(m_devMode.dmCopies, 1));
        args.push_back(copies);
        if (!m_title.IsEmpty())
        {
            args.push_back("-t");
            args.push_back(m_title);
        }
        args.push_back(file);
        DWORD exitCode = 1;
        return AfxStartProgram(args, TRUE, &exitCode) == ERROR_SUCCESS && exitCode == 0;
    }

    PrinterName m_printer;
    DEVMODE m_devMode;
    CString m_output; // the file of a printer that writes files
    CString m_title;
    bool m_bStarted = false;
    bool m_bPageOpen = false;
    DeviceCaps m_caps;
    PrintPageRecording m_page;
    PrintPdfPages m_pages;
};

class SystemPrinters final : public PrintService
{
public:
    std::unique_ptr<PrintJob> Open(LPCTSTR lpszDeviceName, LPCTSTR lpszOutput,
                                   const void* lpInitData) const override
    {
        PrinterName printer;
        if (!PrinterFind(lpszDeviceName, printer))
            return nullptr;
        return std::make_unique<SystemPrintJob>(printer, ReadDevMode(lpInitData, printer.device), lpszOutput);
    }
};
} // namespace

void TamInstallPrinters()
{
    static auto* s_pPrinters = new SystemPrinters;
    PrintService::Install(s_pPrinters);
}
