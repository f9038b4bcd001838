#include "dialogs/controls/DblEdit.h"

#include "values/numbers/UnitText.h"
#include "values/numbers/Units.h"

namespace
{
// The unit label's id: the field's id + 9999.
constexpr UINT kUnitLabelOffset = 9999;
} // namespace

CDblEdit::CDblEdit()
{
    CDblEdit::Reset();
}

void CDblEdit::Reset()
{
    CStringEdit::Reset();
    m_Wert = Double(0.0);
    m_InitialWert = Double(0.0);
    m_Display.m_Text = FormatCurrent();
    m_EditKind = kKindNumber;
    m_Mode = 1;
}

BOOL CDblEdit::AttachToDlgItem(UINT nId, CWnd* pDialog, const Double& value, CEditCallback* pCallback)
{
    if (!m_hWnd)
    {
        if (!SubclassDlgItem(nId, pDialog))
            return FALSE;
        if (pCallback)
            SetCallback(pCallback);
    }
    SetWert(value, TRUE);
    const CString label = UnitLabelText(GetUnitSystem(), value.m_Unit);
    if (!label.IsEmpty())
        CreateUnitLabel(pDialog, nId + kUnitLabelOffset, label);
    return TRUE;
}

void CDblEdit::SetWert(const Double& value, BOOL bShow)
{
    if (!m_hWnd)
        return;
    m_Wert = value;
    m_InitialWert = value;
    ShowWert(bShow);
}

void CDblEdit::FormatWert(const Double& value, CString* pOut) const
{
    if (m_Wert.IsUnset() && value.m_Value == 0.0)
        pOut->Empty();
    else
        DoubleWertToDisplayText(*pOut, value, m_UnitSystem);
}

CString CDblEdit::FormatCurrent() const
{
    CString text;
    FormatWert(m_Wert, &text);
    return text;
}

bool CDblEdit::ParseNumber(CString& text, double* pNumber) const
{
    Double read;
    read.m_Unit = m_Wert.m_Unit;
    const bool ok = ParseDoubleOfKind(text, &read, m_UnitSystem) != FALSE;
    *pNumber = read.m_Value;
    return ok;
}

void CDblEdit::TakeNumber(double dNumber)
{
    m_Wert.m_Value = dNumber;
    m_Wert.m_Status = CBasisWert::kEntered;
    m_Wert.m_Changed = true;
}

BOOL CDblEdit::GetWert(Double* pOut)
{
    const BOOL bChanged = ReadChange();
    if (pOut)
        *pOut = m_Wert;
    return bChanged;
}

BOOL CDblEdit::GetDouble(double* pOut)
{
    Double value;
    ReadWert(&value);
    if (pOut)
        *pOut = value.m_Value;
    return TRUE;
}

BOOL CDblEdit::ShowTypedValue(const CBasisWert& value)
{
    if (!value.IsDouble())
        return FALSE;
    // With its unit label, as a field bound to a dialog item.
    AttachToDlgItem(m_Id, GetParent(), static_cast<const Double&>(value), nullptr);
    return TRUE;
}

BOOL CDblEdit::ReadTypedValue(CBasisWert* pValue)
{
    if (!pValue || !pValue->IsDouble())
        return FALSE;
    GetWert(static_cast<Double*>(pValue));
    return TRUE;
}
