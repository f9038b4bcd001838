/*
 * Supplies the integer side of the number edit: formatting, and parsing into the double the base
 * class compares and stores.
 */
#include "dialogs/controls/IntEdit.h"

#include "values/numbers/NumberText.h"

CIntEdit::CIntEdit()
{
    // The qualified name shows that a constructor reaches only this class's Reset, not a derived
    // one.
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
    AttachToDlgItem(nId, pDialog, value, pCallback);
}

void CIntEdit::FormatWert(const Int& value, CString* pOut) const
{
    // Unset is asked of the field's m_Wert, not of the value passed in.
    if (m_Wert.IsUnset() && value.m_Value == 0)
        pOut->Empty();
    else
        IntWertToText(*pOut, value);
}

bool CIntEdit::ParseNumber(CString& text, double* pNumber) const
{
    int nValue = 0;
    const bool ok = ParseInt(text, &nValue, FALSE) != FALSE;
    *pNumber = nValue;
    return ok;
}
