#include "dialogs/controls/AngleEdit.h"

#include "values/numbers/NumberText.h"

namespace
{
constexpr UINT kUnitLabelOffset = 9999;
} // namespace

CAngleEdit::CAngleEdit()
{
    CAngleEdit::Reset();
}

void CAngleEdit::Reset()
{
    CStringEdit::Reset();
    m_Display.m_Text.Empty();
    m_EditKind = kKindAngle;
    m_Mode = 2;
}

BOOL CAngleEdit::AttachToDlgItem(UINT nId, CWnd* pDialog, const Winkel& value, CEditCallback* pCallback)
{
    if (!m_hWnd)
    {
        if (!SubclassDlgItem(nId, pDialog))
            return FALSE;
        if (pCallback)
            SetCallback(pCallback);
    }
    SetWert(value, TRUE);
    CreateUnitLabel(pDialog, nId + kUnitLabelOffset, kDegreeLabel);
    return TRUE;
}

void CAngleEdit::SetWert(const Winkel& value, BOOL bShow)
{
    if (!m_hWnd)
        return;
    m_Wert = ToDegreeValue(value);
    m_InitialWert = m_Wert;
    ShowWert(bShow);
}

void CAngleEdit::FormatWert(const Winkel& value, CString* pOut) const
{
    if (value.IsUnset())
        pOut->Empty();
    else
        WinkelToText(*pOut, value, 0);
}

CString CAngleEdit::FormatCurrent() const
{
    CString text;
    FormatWert(m_Wert, &text);
    return text;
}

bool CAngleEdit::ParseNumber(CString& text, double* pNumber) const
{
    Winkel read;
    const bool ok = ParseWinkel(text, &read, FALSE) != FALSE;
    *pNumber = read.m_Value;
    return ok;
}

void CAngleEdit::TakeNumber(double dNumber)
{
    m_Wert.SetRadians(dNumber); // the degree number, held in the radian field
    m_Wert.m_Status = CBasisWert::kEntered;
    m_Wert.m_Changed = true;
}

BOOL CAngleEdit::GetWertDegrees(Winkel* pOut)
{
    const BOOL bChanged = ReadChange();
    if (pOut)
        *pOut = m_Wert;
    return bChanged;
}

BOOL CAngleEdit::GetWert(Winkel* pOut)
{
    const BOOL bChanged = ReadChange();
    if (pOut)
        *pOut = FromDegreeValue(m_Wert);
    return bChanged;
}

BOOL CAngleEdit::ReadWert(Winkel* pOut)
{
    GetWert(pOut);
    return TRUE;
}

BOOL CAngleEdit::ShowTypedValue(const CBasisWert& value)
{
    if (!value.IsWinkel())
        return FALSE;
    // With its unit label, as a field bound to a dialog item.
    AttachToDlgItem(m_Id, GetParent(), static_cast<const Winkel&>(value), nullptr);
    return TRUE;
}

BOOL CAngleEdit::ReadTypedValue(CBasisWert* pValue)
{
    if (!pValue || !pValue->IsWinkel())
        return FALSE;
    GetWert(static_cast<Winkel*>(pValue));
    return TRUE;
}
