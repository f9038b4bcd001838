/*
 * Adds number formatting and parsing to the numeric edit.
 */
#include "dialogs/controls/ZahlEdit.h"

#include "values/numbers/NumberText.h"

CZahlEdit::CZahlEdit()
{
    CZahlEdit::Reset();
}

void CZahlEdit::Reset()
{
    // Runs first, since it sets the text kind that is replaced below.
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
    m_Decimals = nDecimals;
    return AttachToDlgItem(nId, pDialog, value, pCallback);
}

void CZahlEdit::FormatWert(const Zahl& value, CString* pOut) const
{
    // The state tested is the field's, not the argument's: in an unset field 0.0 gives an empty
    // text, 2.5 still a number.
    if (m_Wert.IsUnset() && value.m_Value == 0.0)
        pOut->Empty();
    else
        ZahlToEditText(*pOut, value, m_Decimals);
}

bool CZahlEdit::ParseNumber(CString& text, double* pNumber) const
{
    Zahl read;
    // The number is written on failure too, so callers must test the answer.
    const bool ok = ParseZahl(text, &read, FALSE) != FALSE;
    *pNumber = read.m_Value;
    return ok;
}
