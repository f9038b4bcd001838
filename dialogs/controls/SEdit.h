// CSEdit: the base of the program's edit controls. It takes over an edit window of a dialog (or
// makes one), reports focus, typing and commits to an optional CEditCallback, and reports bad input
// by its error mode. A field commits what was typed when the focus moves to another control of the
// same dialog, never when it leaves the dialog.
#pragma once

#include "dialogs/controls/ControlError.h"
#include "platform/ui/Controls.h"
#include "values/target/EditCallback.h"

class CBasisWert;

class CSEdit : public CEdit
{
public:
    // Input error codes: a refused character, and any other bad input.
    static constexpr int kInvalidInput = 1795;
    static constexpr int kRefusedChar = 1796;
    // Edit kinds.
    enum EEditKind
    {
        kKindNumber = 1,
        kKindText = 2,
        kKindInteger = 3,
        kKindAngle = 4
    };

    CSEdit() = default;
    // Gives a window it took over back to the dialog's own control, so that the dialog keeps it.
    ~CSEdit() override;

    // Makes an edit window (text "MSID", client edge, border and the class's alignment), shown at
    // once with bShown, and, with bSubclass, binds to it as to a dialog item; answers whether it was
    // made. An edit of a page not shown yet is made hidden: one shown and hidden again has the
    // toolkit restyle the hidden controls made before it.
    virtual BOOL CreateEdit(const RECT& rect, CWnd* pParent, UINT nId, BOOL bSubclass, bool bShown);
    virtual void SetCallback(CEditCallback* pCallback) { m_Callback = pCallback; }
    virtual CWnd* GetWnd() { return this; }
    virtual BOOL IsCharValid(UINT /*nChar*/) const { return TRUE; }
    // Shows the value the control was filled with again.
    virtual BOOL Restore() { return TRUE; }
    // Kept for the dialogs that read them; the controls do not act on them.
    virtual void SetMode(int nMode) { m_Mode = nMode; }
    virtual void SetModeLink(int nValue);
    virtual void DisableRefocus() { m_Refocus = FALSE; }
    virtual void EnableRefocus() { m_Refocus = TRUE; }
    virtual BOOL OnEditSetFocus(CWnd* pOldWnd) = 0;
    virtual BOOL OnEditKillFocus(CWnd* pNextWnd) = 0;
    virtual BOOL OnEditChar(UINT nChar, UINT nRepCnt, UINT nFlags) = 0;
    virtual void SetUnset(BOOL /*bUnset*/) {}
    virtual BOOL IsUnset() const { return FALSE; }
    virtual void SetModified(BOOL /*bModified*/) {}
    virtual BOOL IsModified() const { return TRUE; }
    virtual void ShowEdit(int nCmdShow);
    virtual void EnableEdit(BOOL bEnable);
    // A typed value of the edit's kind shown (as the edit's SetWert or SetString does), and what
    // the edit holds read into one; values of another kind are left alone (FALSE).
    virtual BOOL ShowTypedValue(const CBasisWert& value) = 0;
    virtual BOOL ReadTypedValue(CBasisWert* pValue) = 0;

    // Takes over dialog item nId (0 when it is missing) or a known window.
    BOOL SubclassDlgItem(UINT nId, CWnd* pDialog);
    BOOL Attach(UINT nId, CWnd* pParent, HWND hWnd);

    // Reports bad input: a callback answering 1 to OnInvalidInput has handled it; otherwise by the
    // error mode, then the focus comes back when refocusing is on. Answers the box's button, 1 when
    // the callback handled it, else 0.
    int ReportInputError(int nCode);
    void SetErrorMode(int nErrorMode) { m_ErrorMode = nErrorMode; }
    int GetErrorMode() const { return m_ErrorMode; }
    int GetEditKind() const { return m_EditKind; }
    UINT GetId() const { return m_Id; }
    int GetMode() const { return m_Mode; }
    int GetModeValue() const { return m_ModeValue; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // ES_RIGHT for numbers; texts and angles scroll and stand left.
    virtual DWORD GetAlignmentStyle() const { return ES_RIGHT; }
    // Selects the whole text (when the control takes the focus and on every click in it).
    void SelectAll();
    // Whether the focus moving to pNextWnd stays inside the control's dialog.
    bool StaysInDialog(const CWnd* pNextWnd) const;

    BOOL m_Refocus = FALSE;
    UINT m_Id = 0;
    int m_ErrorMode = kErrorSilent;
    int m_Mode = 0;
    int m_EditKind = 0;
    HWND m_hItem = nullptr;
    int m_ModeValue = 0;
    CEditCallback* m_Callback = nullptr;

private:
    void Bind(UINT nId);
};
