// The printer side of device contexts: creation through the print service, the steps of the job,
// and the raster operations on a printed page.
#include "platform/gdi/DC.h"

#include "platform/gdi/DCImpl.h"
#include "platform/gdi/PrintJob.h"

#include <set>
#include <utility>

std::unique_ptr<PrintJob> PrintService::Open(LPCTSTR, LPCTSTR, const void*) const
{
    return nullptr;
}

BOOL CDC::CreateDC(LPCTSTR, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    if (m_hDC || !lpszDeviceName)
        return FALSE;
    std::unique_ptr<PrintJob> job = PrintService::Get().Open(lpszDeviceName, lpszOutput, lpInitData);
    if (!job)
        return FALSE;
    m_pImpl->printing = true;
    m_pImpl->caps = job->Caps();
    m_pImpl->PenChanged();
    m_pImpl->page = &job->Page();
    m_pImpl->page->SetClip(m_pImpl->Clip());
    m_pPrintJob = job.release();
    m_hDC = m_hAttribDC = reinterpret_cast<HDC>(this);
    return TRUE;
}

int CDC::StartDoc(const DOCINFO* lpDocInfo)
{
    return m_pPrintJob ? m_pPrintJob->StartDoc(lpDocInfo) : SP_ERROR;
}

int CDC::StartDoc(LPCTSTR lpszDocName)
{
    DOCINFO info;
    info.lpszDocName = lpszDocName;
    return StartDoc(&info);
}

int CDC::StartPage()
{
    return m_pPrintJob ? m_pPrintJob->StartPage() : SP_ERROR;
}

int CDC::EndPage()
{
    return m_pPrintJob ? m_pPrintJob->EndPage() : SP_ERROR;
}

int CDC::EndDoc()
{
    return m_pPrintJob ? m_pPrintJob->EndDoc() : SP_ERROR;
}

int CDC::AbortDoc()
{
    return m_pPrintJob ? m_pPrintJob->AbortDoc() : SP_ERROR;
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
        PrintPage* page;
        std::optional<RasterRegion> clip;
        std::optional<RasterRegion> paintClip;
        POINT viewportOrg;
        ~Restore()
        {
            dc.surface.reset();
            dc.PenChanged();
            dc.page = page;
            dc.clip = std::move(clip);
            dc.paintClip = std::move(paintClip);
            dc.viewportOrg = viewportOrg;
            dc.UpdateClip();
        }
    };
    const std::optional<RasterRegion> effective = effectiveClip;
    const Restore restore{*this, std::exchange(page, nullptr), clip, paintClip, viewportOrg};
    for (LONG top = part.top; top < part.bottom; top += kTile)
        for (LONG left = part.left; left < part.right; left += kTile)
        {
            const RECT tile{left, top, std::min(left + kTile, part.right),
                            std::min(top + kTile, part.bottom)};
            surface = std::make_shared<RasterSurface>(restore.page->Picture(tile));
            PenChanged();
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
