// TSListControl: what the drop-down list (CSListBox) and the list (CSMultiListBox) of the
// program's dialogs share. The control takes over a list of a dialog, keeps a key per entry and the
// selected index as an Int, tells its callback of focus, typing and committed selections, and
// reports bad calls by its error mode. Unlike the edits, a callback answering anything but 1 to
// OnInvalidInput has handled the report.
#pragma once

#include "dialogs/controls/ControlError.h"
#include "dialogs/controls/PageKey.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/DialogIds.h"
#include "values/Int.h"
#include "values/target/EditCallback.h"

#include <algorithm>
#include <vector>

template <class TList> class TSListControl : public TList
{
public:
    // Error codes: the list is empty; the list refused an index, an insertion or a deletion.
    static constexpr int kEmptyList = 1793;
    static constexpr int kRefused = 1794;

    TSListControl() : m_Wert(-1), m_InitialWert(-1) {}
    // Gives a list it took over back to the dialog's own control, so that the dialog keeps it.
    ~TSListControl() override
    {
        if (this->m_hWnd)
            this->UnsubclassWindow();
    }

    virtual void SetModified(BOOL bModified) { m_Wert.m_Changed = bModified != FALSE; }
    virtual void SetUnset(BOOL bUnset)
    {
        if (bUnset)
            m_Wert.m_Status = CBasisWert::kUnset;
    }
    virtual void SetSet() { m_Wert.m_Status = CBasisWert::kEntered; }
    virtual BOOL IsModified() const { return m_Wert.m_Changed; }
    virtual BOOL IsUnset() const { return m_Wert.IsUnset(); }
    // Makes a list window (text "MSID", border and vertical scroll bar and the style given).
    virtual BOOL CreateList(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nId)
    {
        if (!TList::Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | dwStyle, rect, pParent, nId))
            return FALSE;
        this->SetWindowText("MSID");
        return TRUE;
    }
    // Anything but 1 from the callback's OnSetFocus refuses the focus; the selection the focus
    // arrives with is remembered.
    virtual BOOL OnListSetFocus(CWnd* /*pOldWnd*/)
    {
        if (m_Callback && m_Callback->OnSetFocus(m_Id) != 1)
            return FALSE;
        m_InitialWert = m_Wert;
        return TRUE;
    }
    // A selection other than the committed one is committed (state 1, changed) and told to the
    // callback; answers 0 when the callback refuses it.
    virtual BOOL OnListKillFocus(CWnd* /*pNextWnd*/)
    {
        const int nSelection = this->GetCurSel();
        if (nSelection == m_Wert.m_Value)
            return TRUE;
        m_Wert = Int(nSelection);
        m_Wert.m_Status = CBasisWert::kEntered;
        m_Wert.m_Changed = true;
        return !m_Callback || m_Callback->OnChange(m_Id) == 1;
    }
    virtual BOOL OnListChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        return !m_Callback || m_Callback->OnChar(m_Id, nChar, nRepCnt, nFlags) == 1;
    }
    virtual CWnd* GetWnd() { return this; }
    virtual void SetCallback(CEditCallback* pCallback) { m_Callback = pCallback; }
    virtual void DisableRefocus() { m_Refocus = 0; }
    virtual void EnableRefocus() { m_Refocus = 1; }

    BOOL SubclassDlgItem(UINT nId, CWnd* pDialog)
    {
        if (!TList::SubclassDlgItem(nId, pDialog))
            return FALSE;
        Bind(nId);
        return TRUE;
    }
    BOOL Attach(UINT nId, CWnd*, HWND hWnd)
    {
        if (!this->SubclassWindow(hWnd))
            return FALSE;
        Bind(nId);
        return TRUE;
    }

    // Deletes entry nIndex; answers the new count - 1, -1 (reported) when the list refuses.
    int DeleteString(UINT nIndex)
    {
        if (TList::DeleteString(nIndex) < 0)
        {
            ReportListError(kRefused);
            return -1;
        }
        EraseEntry(static_cast<int>(nIndex));
        return this->GetCount() - 1;
    }
    // Empties the list and its keys (the remembered string ids stay); answers the old count - 1.
    int ResetContent()
    {
        const int nOld = this->GetCount();
        TList::ResetContent();
        m_ItemFlags.clear();
        m_Keys.clear();
        return nOld - 1;
    }
    // -1 clears the selection (unset); an empty list (1793) and a refused index (1794) are reported
    // and answer FALSE.
    BOOL SetCurSel(int nIndex)
    {
        if (nIndex == -1)
        {
            TList::SetCurSel(-1);
            m_Wert = Int(-1);
            m_Wert.m_Status = CBasisWert::kUnset;
            return TRUE;
        }
        const int nCode = this->GetCount() == 0 ? kEmptyList : TList::SetCurSel(nIndex) < 0 ? kRefused : 0;
        if (nCode)
        {
            ReportListError(nCode);
            m_Wert = Int(-1);
            return FALSE;
        }
        m_Wert = Int(nIndex);
        return TRUE;
    }
    // The last entry of the key; -1 when none.
    int IndexOfKey(int nKey) const
    {
        const auto it = std::find(m_Keys.rbegin(), m_Keys.rend(), static_cast<UINT>(nKey));
        return it == m_Keys.rend() ? -1 : static_cast<int>(m_Keys.rend() - it) - 1;
    }
    BOOL SelectKey(int nKey)
    {
        const int nIndex = IndexOfKey(nKey);
        return nIndex >= 0 && SetCurSel(nIndex);
    }
    // The selected index (state 2) into pOut; FALSE for none, else TRUE and the index entered.
    BOOL GetSelIndex(CBasisWert* pOut)
    {
        m_Wert = Int(this->GetCurSel());
        if (pOut && (pOut->IsInt() || pOut->IsListptr()))
            *static_cast<Int*>(pOut) = m_Wert;
        if (m_Wert.m_Value < 0)
            return FALSE;
        m_Wert.m_Status = CBasisWert::kEntered;
        return TRUE;
    }
    // The key of the selected entry, entered and changed; -1 (state 2) and FALSE without one.
    BOOL GetWert(Int* pOut)
    {
        m_Wert = Int(this->GetCurSel());
        const int nIndex = m_Wert.m_Value;
        if (nIndex < 0 || nIndex >= static_cast<int>(m_Keys.size()))
        {
            if (pOut)
                *pOut = Int(-1);
            return FALSE;
        }
        if (pOut)
        {
            *pOut = Int(static_cast<int>(m_Keys[static_cast<std::size_t>(nIndex)]));
            pOut->m_Status = CBasisWert::kEntered;
            pOut->m_Changed = true;
        }
        return TRUE;
    }
    // A callback answering anything but 1 to OnInvalidInput handles the report; otherwise by the
    // error mode. Answers the box's button, else 0.
    int ReportListError(int nCode)
    {
        if (m_Callback && m_Callback->OnInvalidInput(m_Id) != 1)
            return 0;
        if (nCode != kEmptyList && nCode != kRefused)
            return 0;
        const int nButton = TellControlError(m_ErrorMode, IDS_LIST_NO_SUCH_ENTRY);
        if (m_ErrorMode == kErrorBox && m_Refocus && this->m_hWnd)
            this->SetFocus();
        return nButton;
    }
    void SetErrorMode(int nErrorMode) { m_ErrorMode = nErrorMode; }
    UINT GetId() const { return m_Id; }
    int GetKey(int nIndex) const
    {
        return nIndex >= 0 && nIndex < static_cast<int>(m_Keys.size())
                   ? static_cast<int>(m_Keys[static_cast<std::size_t>(nIndex)])
                   : -1;
    }
    const Int& GetCurrent() const { return m_Wert; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message)
        {
        case WM_SETFOCUS:
            if (this->FocusComesFromOutside(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))) &&
                OnListSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))))
                return this->Default();
            return 0;
        case WM_KILLFOCUS:
            if (OnListKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))))
                return this->Default();
            return 0;
        case WM_CHAR:
            return OnListChar(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)) ? this->Default()
                                                                                         : 0;
        case WM_KEYDOWN:
            return HandleControlKey(this, m_Callback, wParam, lParam) ? 0 : this->Default();
        default:
            return TList::WindowProc(message, wParam, lParam);
        }
    }

protected:
    // Whether the focus arrives from a window that is not part of the control.
    virtual bool FocusComesFromOutside(const CWnd* /*pOldWnd*/) const { return true; }
    // Records a new entry's flag and key at its index.
    void InsertEntry(int nIndex, int nKey)
    {
        const auto at = static_cast<std::size_t>(std::clamp(nIndex, 0, static_cast<int>(m_Keys.size())));
        m_ItemFlags.insert(m_ItemFlags.begin() + static_cast<std::ptrdiff_t>(at), 0u);
        m_Keys.insert(m_Keys.begin() + static_cast<std::ptrdiff_t>(at), static_cast<UINT>(nKey));
    }
    void EraseEntry(int nIndex)
    {
        if (nIndex < 0 || nIndex >= static_cast<int>(m_Keys.size()))
            return;
        m_ItemFlags.erase(m_ItemFlags.begin() + nIndex);
        m_Keys.erase(m_Keys.begin() + nIndex);
    }

    UINT m_Id = 0;
    std::vector<UINT> m_ItemFlags;
    std::vector<UINT> m_Keys;
    std::vector<UINT> m_StringIds;
    HWND m_hItem = nullptr;
    int m_Refocus = 0;
    int m_ErrorMode = kErrorSilent;
    Int m_Wert;
    Int m_InitialWert;
    CEditCallback* m_Callback = nullptr;

private:
    void Bind(UINT nId)
    {
        m_hItem = this->m_hWnd;
        m_Id = nId;
        m_Refocus = 1;
    }
};
