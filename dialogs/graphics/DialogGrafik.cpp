#include "dialogs/graphics/DialogGrafik.h"

#include "core/SwallowExceptions.h"
#include "graphics/pens/Stift.h"
#include "geometry/ObjKante.h"
#include "geometry/areas/Flaeche.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Dialog.h"

#include <cmath>
#include <memory>

namespace
{
// Each side gets this share of the box's extent as margin.
constexpr double kMargin = 0.05 * 1.5;
} // namespace

CDialogGrafik::CDialogGrafik(UINT nControlId) : m_nControlId(nControlId) {}

void CDialogGrafik::SetCaption(const CString& caption, COLORREF colour)
{
    m_Caption = caption;
    m_CaptionColour = colour;
}

void CDialogGrafik::Clear()
{
    m_Objekte.clear();
    m_Caption.Empty();
    m_CaptionColour = 0;
}

std::vector<std::pair<const CObjKante*, int>> CDialogGrafik::EdgesToDraw() const
{
    std::vector<std::pair<const CObjKante*, int>> edges;
    for (auto it = m_Objekte.rbegin(); it != m_Objekte.rend(); ++it)
    {
        if (it->pKante)
            edges.emplace_back(it->pKante, it->nPen);
        if (const CFlaeche* pFlaeche = it->pFlaeche)
            for (int n = 1; n <= pFlaeche->GetAnzahlKanten(); ++n)
                edges.emplace_back(pFlaeche->GetKante(n, FALSE), it->nPen);
    }
    return edges;
}

bool CDialogGrafik::ModelBox(SBox& box) const
{
    bool bFirst = true;
    for (const auto& [pKante, nPen] : EdgesToDraw())
        for (const CObjPunkt* pPoint : {pKante->GetAnfangsPunkt(), pKante->GetEndPunkt()})
        {
            if (!pPoint)
                continue;
            const CPunkt p = m_Projektion.GetBild(*pPoint);
            if (bFirst)
                box = {p.x, p.x, p.y, p.y};
            box = {std::min(box.minX, p.x), std::max(box.maxX, p.x), std::min(box.minY, p.y),
                   std::max(box.maxY, p.y)};
            bFirst = false;
        }
    if (bFirst)
        return false;
    const double dx = (box.maxX - box.minX) * kMargin;
    const double dy = (box.maxY - box.minY) * kMargin;
    box = {box.minX - dx, box.maxX + dx, box.minY - dy, box.maxY + dy};
    return true;
}

void CDialogGrafik::FitInto(const RECT& client)
{
    SBox box{};
    if (!ModelBox(box))
        return;
    const double w = box.maxX - box.minX;
    const double h = box.maxY - box.minY;
    if (std::fabs(w) < kMinExtent || std::fabs(h) < kMinExtent)
        return;
    const double pw = client.right - client.left;
    const double ph = client.bottom - client.top;
    if (std::fabs(pw / w) < kMinExtent || std::fabs(ph / h) < kMinExtent)
        return;
    // The box grows in the direction that has room left, so that both scales are equal.
    if (pw / w < ph / h)
    {
        const double grow = (w * ph / pw - h) / 2;
        box.minY -= grow;
        box.maxY += grow;
    }
    else
    {
        const double grow = (h * pw / ph - w) / 2;
        box.minX -= grow;
        box.maxX += grow;
    }
    m_dScaleX = pw / (box.maxX - box.minX);
    m_dOffsetX = client.left - box.minX * m_dScaleX;
    m_dScaleY = (client.top - client.bottom) / (box.maxY - box.minY);
    m_dOffsetY = client.top - box.maxY * m_dScaleY;
}

POINT CDialogGrafik::MapPoint(const CPunkt& p) const
{
    const CPunkt image = m_Projektion.GetBild(p);
    return {static_cast<LONG>(std::trunc(image.x * m_dScaleX + m_dOffsetX)),
            static_cast<LONG>(std::trunc(image.y * m_dScaleY + m_dOffsetY))};
}

void CDialogGrafik::DrawObjects(CDC& dc) const
{
    int nCurrentPen = 0;
    std::unique_ptr<CStift> pPen = std::make_unique<CStift>(&dc, nCurrentPen);
    for (const auto& [pKante, nPen] : EdgesToDraw())
    {
        const CObjPunkt* pStart = pKante->GetAnfangsPunkt();
        const CObjPunkt* pEnd = pKante->GetEndPunkt();
        if (!pStart || !pEnd)
            continue;
        if (nPen != nCurrentPen)
        {
            pPen.reset();
            nCurrentPen = nPen;
            pPen = std::make_unique<CStift>(&dc, nCurrentPen);
        }
        dc.MoveTo(MapPoint(*pStart));
        dc.LineTo(MapPoint(*pEnd));
    }
}

void CDialogGrafik::Paint(CDialog* pDialog)
{
    CWnd* pItem = pDialog ? pDialog->GetDlgItem(static_cast<int>(m_nControlId)) : nullptr;
    if (!pItem)
        return;
    CDC* pDC = pItem->GetDC();
    if (!pDC)
        return;
    pItem->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    SwallowExceptions(
        [&]
        {
            CRect client;
            pItem->GetClientRect(&client);
            CBrush* pOldBrush = static_cast<CBrush*>(pDC->SelectStockObject(WHITE_BRUSH));
            pDC->Rectangle(&client);
            if (pOldBrush)
                pDC->SelectObject(pOldBrush);
            FitInto(client);
            if (!m_Caption.IsEmpty())
            {
                pDC->SetTextColor(m_CaptionColour);
                const CSize extent = pDC->GetTextExtent(m_Caption);
                pDC->TextOut(client.CenterPoint().x - extent.cx / 2, client.CenterPoint().y - extent.cy / 2,
                             m_Caption);
            }
            DrawObjects(*pDC);
        });
    pItem->ReleaseDC(pDC);
}
