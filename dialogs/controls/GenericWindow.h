// CGenericWindow: the base of the program's self-painted buttons. An owner-drawn button paints its
// state picture (focus, check and enabled state, from the language library) as a square at its
// left and its text beside it; a button of the system's kind keeps the system's look. Every key
// or left-button press marks it changed.
#pragma once

#include "platform/ui/Controls.h"
#include "values/target/EditCallback.h"

class CGenericWindow : public CButton
{
public:
    CGenericWindow() = default;

    // Painted as a standard check box (the system's look).
    virtual BOOL UseStandardLook() const { return FALSE; }
    // 1 after a key or left-button press, while the window exists.
    virtual int IsChanged() const { return m_hWnd ? m_Changed : 0; }
    virtual void SetCallback(CEditCallback* pCallback) { m_Callback = pCallback; }
    virtual CWnd* GetWnd() { return m_hWnd ? this : nullptr; }
    virtual BOOL Restore() { return m_hWnd != nullptr; }
    virtual void ClearFlag() { m_Flag = 0; }
    virtual void SetFlag() { m_Flag = 1; }
    virtual BOOL OnButtonSetFocus() = 0;
    virtual BOOL OnButtonKillFocus() = 0;
    virtual void OnButtonUp(UINT /*nFlags*/, int /*x*/, int /*y*/) {}

    // The check state: the system button's, or the one an owner-drawn button paints.
    int GetButtonCheck() const;
    void SetButtonCheck(int nCheck);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    bool IsOwnerDrawn() const { return (GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW; }

    HWND m_hDlg = nullptr;
    int m_Changed = 0;
    int m_Flag = 1;
    CEditCallback* m_Callback = nullptr;
    HWND m_hItem = nullptr;

private:
    // An owner-drawn button checks and clears itself on a click or the space bar, as a check box.
    void ToggleDrawnCheck();

    int m_nDrawnCheck = BST_UNCHECKED;
};

// The key of the state picture: "C", focus F or N, checked C or N, enabled E or N, then "0".
CString CheckPictureKey(BOOL bFocus, BOOL bChecked, BOOL bEnabled);
