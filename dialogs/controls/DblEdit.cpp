/*
 * Holds a number together with its unit kind, which decides how the text is read and which unit
 * label stands beside it.
 */
#include "dialogs/controls/DblEdit.h"

#include "values/numbers/UnitText.h"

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

void CDblEdit::FormatWert(const Double& value, CString* pOut) const
{
    if (m_Wert.IsUnset() && value.m_Value == 0.0)
        pOut->Empty();
    else
        DoubleWertToDisplayText(*pOut, value, m_UnitSystem);
}

CString CDblEdit::UnitLabel(const Double& value) const
{
    return UnitLabelText(GetUnitSystem(), value.m_Unit);
}

bool CDblEdit::ParseNumber(CString& text, double* pNumber) const
{
    Double read;
    // The kind of the held value goes in before parsing, so typed text is read as the same kind of
    // measure.
    read.m_Unit = m_Wert.m_Unit;
    const bool ok = ParseDoubleOfKind(text, &read, m_UnitSystem) != FALSE;
    *pNumber = read.m_Value;
    return ok;
}

BOOL CDblEdit::GetDouble(double* pOut)
{
    Double value;
    // Typed text is read in even when pOut is null.
    ReadWert(&value);
    if (pOut)
        *pOut = value.m_Value;
    return TRUE;
}
