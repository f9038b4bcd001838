/*
 * Keeps the pens in m_Pens in the same order as the list entries, so an entry's index leads
 * straight to its pen for selection and drawing. That holds because kStyle does not ask for
 * sorting.
 */
#include "dialogs/controls/CbPens.h"

#include "dialogs/general/DialogFrame.h"
#include "dialogs/graphics/Rahmen.h"
#include "platform/gdi/DC.h"

static_assert(CCbPens::kStyle == 0x50200013);

BOOL CCbPens::Create(CWnd* pParent, UINT nId, const std::vector<int>& pens, const RECT& rect, int nSelected)
{
    if (nSelected < 0 || nSelected >= static_cast<int>(pens.size()))
        nSelected = 0;
    // Set before the window exists, so that a drawing request during creation already finds the
    // pens.
    m_Pens = pens;
    if (!CComboBox::Create(kStyle, rect, pParent, nId))
        return FALSE;
    const CDialogFrame& frame = CDialogFrame::Get();
    for (int nPen : m_Pens)
        AddString(frame.GetPenName(PenOf(nPen)));
    SetCurSel(nSelected);
    return TRUE;
}

// Returns the number as it was given, not reduced by PenOf: 0x10005 comes back whole, though its
// name and colour are those of pen 5.
int CCbPens::GetSelPen() const
{
    const int nSelected = GetCurSel();
    return nSelected >= 0 && nSelected < static_cast<int>(m_Pens.size())
               ? m_Pens[static_cast<std::size_t>(nSelected)]
               : -1;
}

void CCbPens::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = kEntryHeight;
}

void CCbPens::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    // An itemID of all ones, meaning no entry, becomes -1 here and fails the range test.
    const int nEntry = static_cast<int>(lpDrawItemStruct->itemID);
    // A request for no entry (an empty list, no selection) draws nothing.
    if (!pDC || nEntry < 0 || nEntry >= static_cast<int>(m_Pens.size()))
        return;
    const CRect item(lpDrawItemStruct->rcItem);
    pDC->FillSolidRect(&item,
                       CDialogFrame::Get().GetPenColor(PenOf(m_Pens[static_cast<std::size_t>(nEntry)])));
    if ((lpDrawItemStruct->itemState & ODS_SELECTED) && !(lpDrawItemStruct->itemState & ODS_COMBOBOXEDIT))
        Zeichne3DRand(pDC, item, k3DRandDoppelt, k3DRandErhaben);
}
