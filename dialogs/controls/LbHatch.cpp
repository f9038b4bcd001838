#include "dialogs/controls/LbHatch.h"

#include "dialogs/controls/CbHatch.h"
#include "dialogs/general/DialogFrame.h"

BEGIN_MESSAGE_MAP(CLbHatch, CListBox)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

BOOL CLbHatch::Create(CWnd* pParent, UINT nId, const RECT& rect, int nCode)
{
    if (!CListBox::Create(kStyle, rect, pParent, nId))
        return FALSE;
    int nSelect = 0;
    for (std::size_t i = 0; i < kCodes.size(); ++i)
    {
        const int nIndex = AddString("");
        SetItemData(nIndex, i);
        if (kCodes[i] == nCode)
            nSelect = nIndex;
    }
    SetCurSel(nSelect);
    return TRUE;
}

void CLbHatch::SetStift(int nStift)
{
    m_nStift = nStift;
    Invalidate();
}

int CLbHatch::GetSelCode() const
{
    const int nSelected = GetCurSel();
    const DWORD_PTR nIndex = nSelected < 0 ? kCodes.size() : GetItemData(nSelected);
    return nIndex < kCodes.size() ? kCodes[nIndex] : 0;
}

void CLbHatch::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = kEntryHeight;
}

void CLbHatch::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const DWORD_PTR nIndex = lpDrawItemStruct->itemData;
    DrawHatchEntry(lpDrawItemStruct, nIndex < kCodes.size() ? kCodes[nIndex] : -1,
                   CDialogFrame::Get().GetPenColor(m_nStift));
}

void CLbHatch::OnLButtonDown(UINT nFlags, CPoint point)
{
    CListBox::OnLButtonDown(nFlags, point);
    if (CWnd* pParent = GetParent(); pParent && GetCurSel() >= 0)
        pParent->SendMessage(WM_SCHRAFFUR_ZIEHEN, static_cast<WPARAM>(GetSelCode()), 0);
}
