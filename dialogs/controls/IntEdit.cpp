#include "dialogs/controls/IntEdit.h"

#include "values/numbers/NumberText.h"

CIntEdit::CIntEdit()
{
    CIntEdit::Reset();
}

void CIntEdit::Reset()
{
    CStringEdit::Reset();
    m_Display.m_Text = FormatCurrent();
    m_EditKind = kKindInteger;
    m_Mode = 2;
}

void CIntEdit::BindIntEdit(UINT nId, CWnd* pDialog, const Int& value, CEditCallback* pCallback)
{
    SubclassDlgItem(nId, pDialog);
    if (pCallback)
        SetCallback(pCallback);
    SetUnset(value.IsUnset());
    SetWert(value, TRUE);
}

void CIntEdit::SetWert(const Int& value, BOOL bShow)
{
    m_Wert = value;
    m_InitialWert = value;
    ShowWert(bShow);
}

void CIntEdit::FormatWert(const Int& value, CString* pOut) const
{
    if (m_Wert.IsUnset() && value.m_Value == 0)
        pOut->Empty();
    else
        IntWertToText(*pOut, value);
}

CString CIntEdit::FormatCurrent() const
{
    CString text;
    FormatWert(m_Wert, &text);
    return text;
}

bool CIntEdit::ParseNumber(CString& text, double* pNumber) const
{
    int nValue = 0;
    const bool ok = ParseInt(text, &nValue, FALSE) != FALSE;
    *pNumber = nValue;
    return ok;
}

void CIntEdit::TakeNumber(double dNumber)
{
    m_Wert.m_Value = static_cast<int>(dNumber);
    m_Wert.m_Status = CBasisWert::kEntered;
    m_Wert.m_Changed = true;
}

BOOL CIntEdit::GetWert(Int* pOut)
{
    const BOOL bChanged = ReadChange();
    if (pOut)
        *pOut = m_Wert;
    return bChanged;
}

BOOL CIntEdit::ShowTypedValue(const CBasisWert& value)
{
    if (!value.IsInt())
        return FALSE;
    SetWert(static_cast<const Int&>(value), TRUE);
    return TRUE;
}

BOOL CIntEdit::ReadTypedValue(CBasisWert* pValue)
{
    if (!pValue || !pValue->IsInt())
        return FALSE;
    GetWert(static_cast<Int*>(pValue));
    return TRUE;
}
