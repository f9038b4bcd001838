// CStringEdit: the text edit of the program's dialogs, and the base of the numeric edits. It shows
// a text and commits what was typed on every focus move inside its dialog, telling its callback.
#pragma once

#include "dialogs/controls/SEdit.h"
#include "values/String.h"

class CStringEdit : public CSEdit
{
public:
    CStringEdit();

    // The decimals of number texts 4, the texts empty, the kind's error mode, not modified.
    virtual void Reset();

    BOOL OnEditSetFocus(CWnd* pOldWnd) override;
    BOOL OnEditKillFocus(CWnd* pNextWnd) override;
    BOOL OnEditChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL Restore() override;
    // Empties the committed text (state 2); the unset flag is the argument.
    void SetUnset(BOOL bUnset) override;
    BOOL IsUnset() const override { return m_Unset; }
    void SetModified(BOOL bModified) override { m_Modified = bModified; }
    BOOL IsModified() const override { return m_Modified; }

    // Only with a window: the committed and the initial text become the text, shown with bShow.
    void SetString(const CString& text, BOOL bShow);
    // The committed text with its state and flags; 0 without a window.
    BOOL GetString(CBasisWert* pOut) const;
    // Commits the window's text and hands it out, changed when the user typed; 0 without a window.
    BOOL ReadString(CBasisWert* pOut);
    BOOL ShowTypedValue(const CBasisWert& value) override;
    BOOL ReadTypedValue(CBasisWert* pValue) override { return GetString(pValue); }
    // The unit system numbers are shown and read in; the input format for kFormatCurrent.
    int GetUnitSystem() const;
    void SetUnitSystem(int nUnitSystem) { m_UnitSystem = nUnitSystem; }

protected:
    DWORD GetAlignmentStyle() const override { return ES_LEFT | ES_AUTOHSCROLL; }
    // The error mode Reset sets: a text tells nothing.
    virtual int DefaultErrorMode() const { return kErrorSilent; }
    // Shows a text in the window and, when the control has the focus, selects it all.
    void ShowText(const CString& text);

    int m_UnitSystem;
    int m_Decimals = 4;
    String m_Value;
    String m_InitialValue;
    // What the control last put into the window.
    String m_Display;
    BOOL m_Unset = FALSE;
    BOOL m_Modified = FALSE;
};
