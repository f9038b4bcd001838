// CNumberEdit: what the number, integer, angle and plain-number edits share. The field shows its
// value formatted and, when the focus moves inside the dialog, reads what was typed as an
// expression. Only a changed number is stored (state 1, changed) and told to the callback; an
// emptied field becomes unset; a text that is no number is never stored: it is told (1795, in a box
// unless the callback handles it), the field shows the previous value again and keeps the focus. A
// small unit label may stand right of the field.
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

    // Whether the dialog may read the field: an enabled field whose text is no number tells it at
    // the field, which takes the focus, and answers FALSE.
    BOOL CheckTypedNumber();

    // The label right of the field; null when it has none.
    CStatic* GetUnitLabel() const { return m_pUnitLabel.get(); }
    const CString& GetFocusText() const { return m_FocusText; }

protected:
    DWORD GetAlignmentStyle() const override { return ES_RIGHT; }
    int DefaultErrorMode() const override { return kErrorBox; }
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
    // Whether the window's text is empty or a number.
    bool HoldsNumber() const;
    // The value's text becomes the display and the focus text, shown in the window with bShow.
    void ShowWert(BOOL bShow);
    // The label of id nId right of the field, made once; an existing one keeps its text.
    void CreateUnitLabel(CWnd* pDialog, UINT nId, const CString& text);

    // What the field showed last; a typed text is compared with it.
    CString m_FocusText;

private:
    std::unique_ptr<CStatic> m_pUnitLabel;
};

// Whether every enabled number field among the dialog's child windows holds a number or nothing;
// the first that holds another text tells it at the field, which takes the focus. A dialog's OK
// reads its fields only after this.
BOOL CheckNumberFieldsOf(CWnd& dialog);

// TNumberEdit: a number edit of one kind of typed value: the value it shows, the value Restore
// shows again, and their binding, filling and reading.
template <class TValue> class TNumberEdit : public CNumberEdit
{
public:
    // Takes over dialog item nId (once) with the callback, shows the value and makes the unit
    // label of the kind (id nId + 9999) unless the field has one.
    BOOL AttachToDlgItem(UINT nId, CWnd* pDialog, const TValue& value, CEditCallback* pCallback)
    {
        if (!m_hWnd)
        {
            if (!SubclassDlgItem(nId, pDialog))
                return FALSE;
            if (pCallback)
                SetCallback(pCallback);
        }
        SetWert(value, TRUE);
        const CString label = UnitLabel(value);
        if (!label.IsEmpty())
            CreateUnitLabel(pDialog, nId + kUnitLabelOffset, label);
        return TRUE;
    }
    // The value and the value shown by Restore become the value (the integer edit also without a
    // window, the others only with one), shown with bShow.
    virtual void SetWert(const TValue& value, BOOL bShow)
    {
        if (!m_hWnd && !StoresWithoutWindow())
            return;
        m_Wert = Stored(value);
        m_InitialWert = m_Wert;
        ShowWert(bShow);
    }
    // Empty for an unset field, else the value's text.
    virtual void FormatWert(const TValue& value, CString* pOut) const = 0;
    // The value, with what was typed read in; answers whether it changed.
    virtual BOOL GetWert(TValue* pOut)
    {
        const BOOL bChanged = ReadChange();
        if (pOut)
            *pOut = Handed(m_Wert);
        return bChanged;
    }

    // With its unit label, as a field bound to a dialog item.
    BOOL ShowTypedValue(const CBasisWert& value) override
    {
        const auto* pValue = dynamic_cast<const TValue*>(&value);
        return pValue && AttachToDlgItem(m_Id, GetParent(), *pValue, nullptr);
    }
    BOOL ReadTypedValue(CBasisWert* pValue) override
    {
        auto* pTyped = dynamic_cast<TValue*>(pValue);
        if (!pTyped)
            return FALSE;
        GetWert(pTyped);
        return TRUE;
    }

protected:
    static constexpr UINT kUnitLabelOffset = 9999;

    CBasisWert& Wert() override { return m_Wert; }
    CString FormatCurrent() const override
    {
        CString text;
        FormatWert(m_Wert, &text);
        return text;
    }
    void TakeNumber(double dNumber) override
    {
        m_Wert.m_Value = static_cast<decltype(m_Wert.m_Value)>(dNumber);
        m_Wert.m_Status = CBasisWert::kEntered;
        m_Wert.m_Changed = true;
    }
    void RestoreInitial() override { SetWert(Handed(m_InitialWert), TRUE); }
    // The value as the field keeps it, and back; the angle edit keeps degrees.
    virtual TValue Stored(const TValue& value) const { return value; }
    virtual TValue Handed(const TValue& value) const { return value; }
    virtual bool StoresWithoutWindow() const { return false; }
    // The unit label of a value; empty for none.
    virtual CString UnitLabel(const TValue& /*value*/) const { return CString(); }

    TValue m_Wert;
    TValue m_InitialWert;
};

// The label texts of lengths, areas and volumes (unit kinds 1 to 3) in a unit system: "cm", "mm",
// "ft", "in", "m " and their squares and cubes; empty for other kinds.
CString UnitLabelText(int nUnitSystem, LONG nUnit);
// The label of angles.
inline constexpr const char* kDegreeLabel = "° ";
