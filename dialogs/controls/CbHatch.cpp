/*
 * Fills the hatch list and paints its entries. Each entry carries its index in the code table as
 * item data, which DrawItem turns back into a pattern code for DrawHatchEntry. That function
 * paints the background, has PreviewLines compute the pattern in model units and maps the
 * resulting points to pixels through SItemBox. It leaves the device context with the pen and
 * background colour it came with.
 */
#include "dialogs/controls/CbHatch.h"

#include "dialogs/general/DialogFrame.h"
#include "geometry/areas/Flaeche.h"
#include "graphics/hatch/SchraffurTabelle.h"
#include "platform/gdi/DC.h"

#include <cmath>
#include <vector>

namespace
{
constexpr COLORREF kEvenEntry = RGB(255, 255, 255);
constexpr COLORREF kOddEntry = RGB(210, 210, 210);
// The preview area is this many model units wide.
constexpr double kPreviewWidth = 5.0;

struct SItemBox
{
    int left;
    int top;
    int width;
    int height;

    // Maps model units to pixels, with y pointing up. In a box 100 wide and 30 high the preview is
    // 5 by 1.5 units: x = 5 gives left + 99, y = 0 the bottom row top + 29, and y = 1.5 the row
    // top.
    POINT Pixel(const CPunkt& p) const
    {
        return {left + static_cast<int>(std::trunc((width - 1) * p.x / kPreviewWidth)),
                top + height - 1 -
                    static_cast<int>(std::trunc((height - 1) * p.y * width / (kPreviewWidth * height)))};
    }
};

// The hatch lines of the pattern over a preview area with the item's aspect ratio; FALSE when the
// active sheet has no work area to compute them for.
BOOL PreviewLines(int nCode, const SItemBox& box, std::vector<CPunkt>& points)
{
    // Divides by the width, so the caller must have ruled out an empty box.
    const double height = kPreviewWidth * box.height / box.width;
    const CPunkt corners[] = {CPunkt(0.0, 0.0, 0.0), CPunkt(kPreviewWidth, 0.0, 0.0),
                              CPunkt(kPreviewWidth, height, 0.0), CPunkt(0.0, height, 0.0)};
    CRefPointer<CFlaeche> pArea = new CFlaeche;
    pArea->SetPunkteArray(corners, 4, true, true, 0);
    return CDialogFrame::Get().GetHatchLines(nCode, *pArea, CCbHatch::kPreviewPen, points);
}
} // namespace

void CCbHatch::Fill(int nCode)
{
    if (const int nSelect = AddHatchEntries(*this, kCodes, nCode); nSelect >= 0)
        SetCurSel(nSelect);
}

int CCbHatch::GetSelCode() const
{
    return SelectedHatchCode(*this, kCodes);
}

void CCbHatch::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = kEntryHeight;
}

void CCbHatch::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // The -1 for item data outside the table makes DrawHatchEntry paint the background only.
    DrawHatchEntry(lpDrawItemStruct, HatchCodeAt(kCodes, lpDrawItemStruct->itemData, -1), RGB(0, 0, 0));
}

void DrawHatchEntry(LPDRAWITEMSTRUCT lpDrawItemStruct, int nCode, COLORREF lineColour)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect item(lpDrawItemStruct->rcItem);
    if (!pDC || item.Width() <= 0 || item.Height() <= 0)
        return;
    // FillSolidRect changes the background colour, so it is saved here and restored at the end.
    const COLORREF previousBk = pDC->GetBkColor();
    CPen* pPreviousPen = pDC->GetCurrentPen();
    const DWORD_PTR nTableIndex = lpDrawItemStruct->itemData;
    const bool bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    CPen linePen(PS_SOLID, 1, bSelected ? RGB(255, 255, 255) : lineColour);
    if (bSelected)
        pDC->FillSolidRect(&item, GetSysColor(COLOR_HIGHLIGHT));
    else
        pDC->FillSolidRect(&item, nTableIndex % 2 == 0 ? kEvenEntry : kOddEntry);
    pDC->SelectObject(&linePen);
    const bool bEntry = lpDrawItemStruct->itemID != static_cast<UINT>(-1) && nCode >= 0;
    if (bEntry && nCode == CSchraffurTabelle::kVoll)
        pDC->FillSolidRect(&item, lineColour);
    // A request for no entry (an empty list) shows the background only.
    std::vector<CPunkt> points;
    const SItemBox box{item.left, item.top, item.Width(), item.Height()};
    if (bEntry && nCode != CSchraffurTabelle::kVoll && PreviewLines(nCode, box, points))
    {
        for (std::size_t i = 0; points.size() > 1 && i + 1 < points.size(); i += 2)
        {
            pDC->MoveTo(box.Pixel(points[i]));
            pDC->LineTo(box.Pixel(points[i + 1]));
        }
        // The right and bottom edges of a rectangle lie outside it, hence the - 1; the first
        // corner is repeated to close the frame.
        const POINT frame[] = {{item.left, item.top},
                               {item.left + item.Width() - 1, item.top},
                               {item.left + item.Width() - 1, item.top + item.Height() - 1},
                               {item.left, item.top + item.Height() - 1},
                               {item.left, item.top}};
        pDC->Polyline(frame, 5);
    }
    pDC->SetBkColor(previousBk);
    // linePen is destroyed on return and must not still be selected then.
    if (pPreviousPen)
        pDC->SelectObject(pPreviousPen);
}
