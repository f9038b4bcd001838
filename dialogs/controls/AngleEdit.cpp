/*
 * Keeps the degree number in the radian field of the held angle, so formatting and parsing work in
 * degrees, and the conversion to and from radians is left to Stored and Handed.
 */
#include "dialogs/controls/AngleEdit.h"

#include "values/numbers/NumberText.h"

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

void CAngleEdit::FormatWert(const Winkel& value, CString* pOut) const
{
    if (value.IsUnset())
        pOut->Empty();
    else
        WinkelToText(*pOut, value, 0);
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
    TNumberEdit::TakeNumber(dNumber);
    m_Wert.SetRadians(dNumber); // the degree number, held in the radian field
}

BOOL CAngleEdit::GetWertDegrees(Winkel* pOut)
{
    // Reads typed text into m_Wert first, so the copy below is current; with a null pOut only this
    // reading happens.
    const BOOL bChanged = ReadChange();
    if (pOut)
        *pOut = m_Wert;
    return bChanged;
}

BOOL CAngleEdit::ReadWert(Winkel* pOut)
{
    GetWert(pOut);
    return TRUE;
}
