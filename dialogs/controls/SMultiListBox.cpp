/*
 * Adds entries with key and selection state to a list box and passes selection changes on to the
 * callback.
 */
#include "dialogs/controls/SMultiListBox.h"

int CSMultiListBox::AddItem(const SListEntry& entry, int nKey)
{
    const int nIndex = CListBox::AddString(entry.text);
    if (nIndex < 0)
    {
        ReportListError(kRefused);
        return -1;
    }
    // With nKey -1 an entry whose nIndex is 5 gets key 5.
    InsertEntry(nIndex, nKey == -1 ? entry.nIndex : nKey);
    SetSel(nIndex, entry.bSelected);
    return nIndex;
}

BOOL CSMultiListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND && HIWORD(wParam) == LBN_SELCHANGE && m_Callback)
        m_Callback->OnSelChange(m_Id);
    return CListBox::OnChildNotify(message, wParam, lParam, pResult);
}
