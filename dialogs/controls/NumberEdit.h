// CNumberEdit: what the number, integer, angle and plain-number edits share. The field shows its
// value formatted and, when the focus moves inside the dialog, reads what was typed as an
// expression. Only a changed number is stored (state 1, changed) and told to the callback; an
// emptied field becomes unset; a text that is no number is reported (1795) and the field shows the
// previous value again. A small unit label may stand right of the field.
#pragma once

#include "dialogs/controls/StringEdit.h"

#include <memory>

class CStatic;

class CNumberEdit : public CStringEdit
{
public:
    CNumberEdit() = default;
    ~CNumberEdit() override;

    BOOL OnEditSetFocus(CWnd* pOldWnd) override;
    BOOL OnEditKillFocus(CWnd* pNextWnd) override;
    BOOL Restore() override;
    // With bUnset the value becomes unset (state 0).
    void SetUnset(BOOL bUnset) override;
    BOOL IsUnset() const override;
    void SetModified(BOOL bModified) override;
    BOOL IsModified() const override;
    // Also show or enable the unit label.
    void ShowEdit(int nCmdShow) override;
    void EnableEdit(BOOL bEnable) override;

    // The label right of the field; null when it has none.
    CStatic* GetUnitLabel() const { return m_pUnitLabel.get(); }
    const CString& GetFocusText() const { return m_FocusText; }

protected:
    DWORD GetAlignmentStyle() const override { return ES_RIGHT; }
    // The value the field edits (in the angle edit: in degrees).
    virtual CBasisWert& Wert() = 0;
    const CBasisWert& Wert() const { return const_cast<CNumberEdit*>(this)->Wert(); }
    // Reads a text as this field's number; false when it is no number.
    virtual bool ParseNumber(CString& text, double* pNumber) const = 0;
    // The text of the value, empty for an unset 0.
    virtual CString FormatCurrent() const = 0;
    // Stores a typed number: state 1, changed.
    virtual void TakeNumber(double dNumber) = 0;
    // Shows the value the field was filled with again.
    virtual void RestoreInitial() = 0;
    // The integer edit puts the typed text back when the callback refuses a change.
    virtual bool KeepsTypedTextWhenRefused() const { return false; }

    // Reads the window's text into the value; answers whether it changed.
    BOOL ReadChange();
    // The value's text becomes the display and the focus text, shown in the window with bShow.
    void ShowWert(BOOL bShow);
    // The label of id nId right of the field, made once; an existing one keeps its text.
    void CreateUnitLabel(CWnd* pDialog, UINT nId, const CString& text);

    // What the field showed last; a typed text is compared with it.
    CString m_FocusText;

private:
    std::unique_ptr<CStatic> m_pUnitLabel;
};

// The label texts of lengths, areas and volumes (unit kinds 1 to 3) in a unit system: "cm", "mm",
// "ft", "in", "m " and their squares and cubes; empty for other kinds.
CString UnitLabelText(int nUnitSystem, LONG nUnit);
// The label of angles.
inline constexpr const char* kDegreeLabel = "° ";
