/*
 * Fills an owner-drawn list from kCodes, paints its entries in a pen colour and sends the pressed
 * entry's code to the parent.
 */
#include "dialogs/controls/LbHatch.h"

#include "dialogs/controls/CbHatch.h"
#include "dialogs/general/DialogFrame.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CLbHatch, CListBox)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

BOOL CLbHatch::Create(CWnd* pParent, UINT nId, const RECT& rect, int nCode)
{
    if (!CListBox::Create(kStyle, rect, pParent, nId))
        return FALSE;
    // A negative result is raised to 0, which selects the first entry.
    SetCurSel(std::max(AddHatchEntries(*this, kCodes, nCode), 0));
    return TRUE;
}

void CLbHatch::SetStift(int nStift)
{
    // Only the pen number is kept; DrawItem looks up its colour, hence the repaint.
    m_nStift = nStift;
    Invalidate();
}

int CLbHatch::GetSelCode() const
{
    return SelectedHatchCode(*this, kCodes);
}

void CLbHatch::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = kEntryHeight;
}

void CLbHatch::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    DrawHatchEntry(lpDrawItemStruct, HatchCodeAt(kCodes, lpDrawItemStruct->itemData, -1),
                   CDialogFrame::Get().GetPenColor(m_nStift));
}

void CLbHatch::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The base handler moves the selection to the pressed entry, so it must run before GetSelCode.
    CListBox::OnLButtonDown(nFlags, point);
    if (CWnd* pParent = GetParent(); pParent && GetCurSel() >= 0)
        pParent->SendMessage(WM_SCHRAFFUR_ZIEHEN, static_cast<WPARAM>(GetSelCode()), 0);
}
