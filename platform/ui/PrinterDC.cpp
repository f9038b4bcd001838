// The printer side of device contexts: creation for a printer, the steps of a print job, and the
// raster operations on a printed page.
#include "platform/base/Process.h"
#include "platform/ui/DC.h"
#include "platform/ui/DCImpl.h"
#include "platform/ui/PrintJob.h"
#include "platform/ui/WxBridge.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <set>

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

// Hands a finished PDF to the print service's queue.
bool SendToQueue(const PrintJob& job, const CString& file)
{
    std::vector<CString> args{"lp", "-d", job.printer.device, "-n"};
    CString copies;
    copies.Format("%d", std::max<int>(job.devMode.dmCopies, 1));
    args.push_back(copies);
    if (!job.title.IsEmpty())
    {
        args.push_back("-t");
        args.push_back(job.title);
    }
    args.push_back(file);
    DWORD exitCode = 1;
    return AfxStartProgram(args, TRUE, &exitCode) == ERROR_SUCCESS && exitCode == 0;
}
} // namespace

BOOL CDC::CreateDC(LPCTSTR, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    PrinterName printer;
    if (m_hDC || !lpszDeviceName || !PrinterFind(lpszDeviceName, printer))
        return FALSE;
    auto* pJob = new PrintJob;
    pJob->printer = printer;
    pJob->devMode = ReadDevMode(lpInitData, printer.device);
    if (lpszOutput && CString(lpszOutput) != kPrintToFilePort)
        pJob->output = lpszOutput;
    m_pPrintJob = pJob;
    m_pImpl->printing = true;
    m_pImpl->caps = PrinterCaps(pJob->devMode);
    m_pImpl->page = std::make_unique<PrintPage>(m_pImpl->caps.horzRes, m_pImpl->caps.vertRes);
    m_pImpl->page->SetClip(m_pImpl->Clip());
    m_hDC = m_hAttribDC = reinterpret_cast<HDC>(this);
    return TRUE;
}

int CDC::StartDoc(const DOCINFO* lpDocInfo)
{
    if (!m_pPrintJob || m_pPrintJob->started)
        return SP_ERROR;
    PrintJob& job = *m_pPrintJob;
    job.title = lpDocInfo && lpDocInfo->lpszDocName ? lpDocInfo->lpszDocName : "";
    if (lpDocInfo && lpDocInfo->lpszOutput && *lpDocInfo->lpszOutput)
        job.output = lpDocInfo->lpszOutput;
    // A printer that writes files needs to know which.
    if (PrinterWritesFile(job.printer.device) && job.output.IsEmpty())
        return SP_ERROR;
    job.started = true;
    job.pages = {};
    return 1;
}

int CDC::StartDoc(LPCTSTR lpszDocName)
{
    DOCINFO info;
    info.lpszDocName = lpszDocName;
    return StartDoc(&info);
}

int CDC::StartPage()
{
    if (!m_pPrintJob || !m_pPrintJob->started || m_pPrintJob->pageOpen)
        return SP_ERROR;
    m_pImpl->page->Clear();
    m_pPrintJob->pageOpen = true;
    return 1;
}

int CDC::EndPage()
{
    if (!m_pPrintJob || !m_pPrintJob->pageOpen)
        return SP_ERROR;
    m_pPrintJob->pages.AddPage(*m_pImpl->page, m_pImpl->caps.logPixelsX, m_pImpl->caps.logPixelsY);
    m_pPrintJob->pageOpen = false;
    return 1;
}

int CDC::EndDoc()
{
    if (!m_pPrintJob || !m_pPrintJob->started)
        return SP_ERROR;
    PrintJob& job = *m_pPrintJob;
    if (job.pageOpen)
        EndPage();
    job.started = false;
    bool bDone = false;
    if (!job.output.IsEmpty())
        bDone = job.pages.Write(job.output);
    else
    {
        const wxString temporary = wxFileName::CreateTempFileName("tamprint");
        bDone = !temporary.empty() && job.pages.Write(TamFromWx(temporary)) &&
                SendToQueue(job, TamFromWx(temporary));
        if (!temporary.empty() && wxFileExists(temporary))
            wxRemoveFile(temporary);
    }
    job.pages = {};
    return bDone ? 1 : SP_ERROR;
}

int CDC::AbortDoc()
{
    if (!m_pPrintJob || !m_pPrintJob->started)
        return SP_ERROR;
    m_pPrintJob->started = m_pPrintJob->pageOpen = false;
    m_pPrintJob->pages = {};
    return 1;
}

void DCImpl::DrawOnPagePicture(const RECT& box, const std::function<void()>& draw)
{
    // Tiles keep the pictures small however large the operation.
    constexpr LONG kTile = 1024;
    const RECT part = RasterIntersect(box, DrawBox());
    if (RasterIsEmpty(part))
        return;
    // The operation runs on the raster path with the tile's picture as its surface, its device
    // pixels moved to the tile's corner; the state comes back however it ends.
    struct Restore
    {
        DCImpl& dc;
        std::unique_ptr<PrintPage> page;
        std::optional<RasterRegion> clip;
        std::optional<RasterRegion> paintClip;
        POINT viewportOrg;
        ~Restore()
        {
            dc.surface.reset();
            dc.page = std::move(page);
            dc.clip = std::move(clip);
            dc.paintClip = std::move(paintClip);
            dc.viewportOrg = viewportOrg;
            dc.UpdateClip();
        }
    };
    const std::optional<RasterRegion> effective = effectiveClip;
    const Restore restore{*this, std::move(page), clip, paintClip, viewportOrg};
    for (LONG top = part.top; top < part.bottom; top += kTile)
        for (LONG left = part.left; left < part.right; left += kTile)
        {
            const RECT tile{left, top, std::min(left + kTile, part.right),
                            std::min(top + kTile, part.bottom)};
            surface = std::make_shared<RasterSurface>(restore.page->Picture(tile));
            const RasterSurface before = *surface;
            RasterRegion tileClip = effective ? RasterRegion::Combine(*effective, RasterRegion(tile), RGN_AND)
                                              : RasterRegion(tile);
            tileClip.Offset(-tile.left, -tile.top);
            clip = std::move(tileClip);
            paintClip.reset();
            viewportOrg = {RasterSaturate(1LL * restore.viewportOrg.x - tile.left),
                           RasterSaturate(1LL * restore.viewportOrg.y - tile.top)};
            UpdateClip();
            draw();
            restore.page->PlaceChanges(before, *surface, {tile.left, tile.top});
        }
}

namespace
{
// The contexts made by CreateDC, so that DeleteDC never frees one it did not make.
std::set<CDC*>& MadeContexts()
{
    static std::set<CDC*> contexts;
    return contexts;
}
} // namespace

HDC CreateDC(LPCTSTR lpszDriver, LPCTSTR lpszDevice, LPCTSTR lpszOutput, const void* lpInitData)
{
    auto* pDC = new CDC;
    if (!pDC->CreateDC(lpszDriver, lpszDevice, lpszOutput, lpInitData))
    {
        delete pDC;
        return nullptr;
    }
    MadeContexts().insert(pDC);
    return pDC->GetSafeHdc();
}

BOOL DeleteDC(HDC hDC)
{
    CDC* pDC = CDC::FromHandle(hDC);
    if (!pDC || MadeContexts().erase(pDC) == 0)
        return FALSE;
    delete pDC;
    return TRUE;
}
