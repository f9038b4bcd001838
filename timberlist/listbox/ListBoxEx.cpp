#include "timberlist/listbox/ListBoxEx.h"

#include "platform/gdi/DC.h"

BEGIN_MESSAGE_MAP(CListBoxEx, CListBox)
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CListBoxEx::~CListBoxEx()
{
    // The rows' controls are children of the box: they go before it.
    m_Zeilen.clear();
}

CListBoxExRow* CListBoxEx::AddRow()
{
    const int nIndex = AddString("");
    CRect eintrag;
    if (nIndex < 0 || GetItemRect(nIndex, eintrag) == LB_ERR)
        return nullptr;
    std::unique_ptr<CListBoxExRow> pZeile = CreateRow(nIndex, eintrag);
    ++m_nErzeugt;
    m_Zeilen.push_back(std::move(pZeile));
    return m_Zeilen.back().get();
}

void CListBoxEx::RemoveRows()
{
    m_Zeilen.clear();
    ResetContent();
}

void CListBoxEx::RemoveRow(int nIndex)
{
    if (!GetRow(nIndex))
        return;
    m_Zeilen.erase(m_Zeilen.begin() + nIndex);
    DeleteString(static_cast<UINT>(nIndex));
}

CListBoxExRow* CListBoxEx::GetRow(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetRowCount() ? m_Zeilen[static_cast<std::size_t>(nIndex)].get() : nullptr;
}

void CListBoxEx::OnSetFocus(CWnd* pOldWnd)
{
    CListBox::OnSetFocus(pOldWnd);
    FocusFirst();
}

void CListBoxEx::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC))
        pDC->FillSolidRect(&lpDrawItemStruct->rcItem, GetSysColor(COLOR_WINDOW));
}
