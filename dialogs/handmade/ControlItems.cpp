/*
 * Checks dialog entries against their limits and writes them to the model value only when they
 * pass. The number items share one Validate, which leaves the wording of the range and the form of
 * the stored value to the concrete item; the string item checks its length instead. Refusals of
 * both kinds go through Check, which tells the user and moves the focus.
 */
#include "dialogs/handmade/ControlItems.h"

#include "dialogs/controls/AngleEdit.h"
#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/IntEdit.h"
#include "dialogs/controls/ZahlEdit.h"
#include "geometry/NumberFunctions.h"
#include "platform/base/MessageBox.h"
#include "sprache/common/ids/DialogIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
// The entry's number in the model value, with state 2; the rest of the model value kept.
template <class TValue> TValue ProgramSet(const TValue& model, const TValue& entry)
{
    TValue value(model);
    value.m_Value = entry.m_Value;
    value.m_Status = CBasisWert::kSet;
    return value;
}
} // namespace

CString DecimalRangeMessage(double dMin, double dMax)
{
    CString text;
    text.Format(LoadLanguageString(IDS_DECIMAL_RANGE), dMin, dMax);
    return text;
}

BOOL CControlItemBase::Check(bool bInside, BOOL bShowMessage, const CString& message, CWnd* pEdit)
{
    if (bInside)
        return TRUE;
    // Without bShowMessage the refusal is silent: no box appears and the focus stays where it is.
    if (bShowMessage)
    {
        MessageBox(nullptr, message, LoadLanguageString(IDS_INPUT_ERROR), MB_OK);
        // An edit without a window cannot take the focus, but the entry is refused all the same.
        if (pEdit && pEdit->m_hWnd)
            pEdit->SetFocus();
    }
    return FALSE;
}

template <class TValue, class TEdit> BOOL TControlItemNumber<TValue, TEdit>::Validate(BOOL bShowMessage)
{
    TValue entry;
    m_pEdit->GetWert(&entry);
    // Both limits belong to the range: with 0 and 10, an entry of 10 passes and 10.5 is refused
    // with the model value unchanged.
    if (!Check(m_Min.m_Value <= entry.m_Value && entry.m_Value <= m_Max.m_Value, bShowMessage, LimitMessage(),
               m_pEdit))
        return FALSE;
    *m_pValue = Stored(entry);
    return TRUE;
}

// The template's body is visible only here, so these instantiations supply it to other units; a
// further value type needs its own line.
template class TControlItemNumber<Int, CIntEdit>;
template class TControlItemNumber<Double, CDblEdit>;
template class TControlItemNumber<Zahl, CZahlEdit>;
template class TControlItemNumber<Winkel, CAngleEdit>;

CString CControlItemInt::LimitMessage() const
{
    CString text;
    // Format takes variable arguments, so the casts fix the type its placeholders receive.
    text.Format(LoadLanguageString(IDS_INTEGER_RANGE), static_cast<long>(m_Min.m_Value),
                static_cast<long>(m_Max.m_Value));
    return text;
}

Int CControlItemInt::Stored(const Int& entry) const
{
    return ProgramSet(*m_pValue, entry);
}

CString CControlItemDbl::LimitMessage() const
{
    return DecimalRangeMessage(m_Min.m_Value, m_Max.m_Value);
}

Double CControlItemDbl::Stored(const Double& entry) const
{
    return ProgramSet(*m_pValue, entry);
}

CString CControlItemZahl::LimitMessage() const
{
    return DecimalRangeMessage(m_Min.m_Value, m_Max.m_Value);
}

CString CControlItemWinkel::LimitMessage() const
{
    // Angle limits are held in radians but told in degrees, so pi/2 appears as 90.
    return DecimalRangeMessage(RadToDeg(m_Min.m_Value), RadToDeg(m_Max.m_Value));
}

CControlItemStr::CControlItemStr(UINT nId, CStringEdit* pEdit, String* pValue, int nMinLength, int nMaxLength)
    : CControlItemBase(nId), m_pEdit(pEdit), m_pValue(pValue), m_nMinLength(nMinLength),
      m_nMaxLength(nMaxLength)
{
}

BOOL CControlItemStr::Validate(BOOL bShowMessage)
{
    String entry;
    m_pEdit->ReadString(&entry);
    const int nLength = entry.m_Text.GetLength();
    // A limit of -1 switches that side of the check off.
    const bool bTooShort = m_nMinLength != -1 && nLength < m_nMinLength;
    const bool bTooLong = m_nMaxLength != -1 && nLength > m_nMaxLength;
    CString message;
    // The text is built even for a valid entry; Check then ignores it.
    message.Format(LoadLanguageString(bTooShort ? IDS_TEXT_TOO_SHORT : IDS_TEXT_TOO_LONG),
                   static_cast<long>(bTooShort ? m_nMinLength : m_nMaxLength));
    if (!Check(!bTooShort && !bTooLong, bShowMessage, message, m_pEdit))
        return FALSE;
    *m_pValue = entry;
    return TRUE;
}
