/*
 * Creates and fills the drop-down list, keeping the base's keys in step with the box's entries,
 * and passes the user's selection changes on to the callback.
 */
#include "dialogs/controls/SListBox.h"

#include "values/text/LanguageStrings.h"

BOOL CSListBox::CreateAndSubclass(const RECT& rect, CWnd* pDialog, UINT nId, BOOL bSubclass)
{
    if (!CreateList(CBS_DROPDOWNLIST, rect, pDialog, nId))
        return FALSE;
    if (bSubclass)
    {
        m_hItem = m_hWnd;
        m_Id = nId;
        m_Refocus = 1;
    }
    return TRUE;
}

int CSListBox::AddString(const CString& text, int nKey)
{
    const int nIndex = CComboBox::AddString(text);
    if (nIndex < 0)
    {
        ReportListError(kRefused);
        return -1;
    }
    // A sorting list may place the text before older entries, so the key goes in at the returned
    // index: keys 7, 9 and a text landing at 1 under key 4 give 7, 4, 9.
    InsertEntry(nIndex, nKey);
    return nIndex;
}

int CSListBox::AddStringId(UINT nStringId, int nKey)
{
    return AddString(LoadLanguageString(nStringId), nKey);
}

int CSListBox::FillFromIds(const std::vector<UINT>& ids, BOOL bRemember)
{
    if (bRemember)
    {
        m_ItemFlags.clear();
        m_Keys.clear();
        m_StringIds.clear();
        m_Callback = nullptr;
    }
    for (std::size_t i = 0; i < ids.size(); ++i)
    {
        AddStringId(ids[i], static_cast<int>(i));
        if (bRemember)
            m_StringIds.push_back(ids[i]);
    }
    // Three ids answer 2, an empty vector -1; refused strings count too.
    return static_cast<int>(ids.size()) - 1;
}

int CSListBox::Reload()
{
    // A copy, because FillFromIds clears m_StringIds before it reads the ids it is given.
    const std::vector<UINT> ids = m_StringIds;
    FillFromIds(ids, TRUE);
    return 1;
}

BOOL CSListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE && m_Callback)
        m_Callback->OnSelChange(m_Id);
    return CComboBox::OnChildNotify(message, wParam, lParam, pResult);
}
