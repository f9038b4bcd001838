#include "dialogs/controls/ZahlEdit.h"

#include "values/numbers/NumberText.h"

CZahlEdit::CZahlEdit()
{
    CZahlEdit::Reset();
}

void CZahlEdit::Reset()
{
    CStringEdit::Reset();
    m_Wert = Zahl(0.0);
    m_InitialWert = Zahl(0.0);
    m_Display.m_Text = FormatCurrent();
    m_EditKind = kKindNumber;
    m_Mode = 1;
}

BOOL CZahlEdit::AttachToDlgItem(UINT nId, CWnd* pDialog, const Zahl& value, int nDecimals,
                                CEditCallback* pCallback)
{
    if (!m_hWnd)
    {
        if (!SubclassDlgItem(nId, pDialog))
            return FALSE;
        if (pCallback)
            SetCallback(pCallback);
    }
    m_Decimals = nDecimals;
    SetWert(value, TRUE);
    return TRUE;
}

void CZahlEdit::SetWert(const Zahl& value, BOOL bShow)
{
    if (!m_hWnd)
        return;
    m_Wert = value;
    m_InitialWert = value;
    ShowWert(bShow);
}

CString CZahlEdit::FormatCurrent() const
{
    CString text;
    if (!(m_Wert.IsUnset() && m_Wert.m_Value == 0.0))
        ZahlToEditText(text, m_Wert, m_Decimals);
    return text;
}

bool CZahlEdit::ParseNumber(CString& text, double* pNumber) const
{
    Zahl read;
    const bool ok = ParseZahl(text, &read, FALSE) != FALSE;
    *pNumber = read.m_Value;
    return ok;
}

void CZahlEdit::TakeNumber(double dNumber)
{
    m_Wert.m_Value = dNumber;
    m_Wert.m_Status = CBasisWert::kEntered;
    m_Wert.m_Changed = true;
}

BOOL CZahlEdit::GetWert(Zahl* pOut)
{
    const BOOL bChanged = ReadChange();
    if (pOut)
        *pOut = m_Wert;
    return bChanged;
}

BOOL CZahlEdit::ShowTypedValue(const CBasisWert& value)
{
    if (!value.IsZahl())
        return FALSE;
    SetWert(static_cast<const Zahl&>(value), TRUE);
    return TRUE;
}

BOOL CZahlEdit::ReadTypedValue(CBasisWert* pValue)
{
    if (!pValue || !pValue->IsZahl())
        return FALSE;
    GetWert(static_cast<Zahl*>(pValue));
    return TRUE;
}
