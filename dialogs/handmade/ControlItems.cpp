#include "dialogs/handmade/ControlItems.h"

#include "dialogs/controls/AngleEdit.h"
#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/IntEdit.h"
#include "dialogs/controls/ZahlEdit.h"
#include "geometry/NumberFunctions.h"
#include "platform/base/MessageBox.h"
#include "values/text/LanguageStrings.h"

namespace
{
constexpr UINT IDS_INPUT_ERROR = 40223;
// "Please enter a value between %.2lf and %.2lf !" and the same for integers.
constexpr UINT IDS_DECIMAL_RANGE = 13226;
constexpr UINT IDS_INTEGER_RANGE = 13227;
// "Text must have at least %ld letters!", "Text can have at most %ld letters!"
constexpr UINT IDS_TEXT_TOO_SHORT = 13236;
constexpr UINT IDS_TEXT_TOO_LONG = 13237;

bool Within(double d, double dMin, double dMax)
{
    return dMin <= d && d <= dMax;
}

CString DecimalRange(double dMin, double dMax)
{
    CString text;
    text.Format(LoadLanguageString(IDS_DECIMAL_RANGE), dMin, dMax);
    return text;
}

// Refuses the entry when it is outside; answers whether it is inside.
BOOL Check(bool bInside, BOOL bShowMessage, const CString& message, CWnd* pEdit)
{
    if (bInside)
        return TRUE;
    if (bShowMessage)
    {
        MessageBox(nullptr, message, LoadLanguageString(IDS_INPUT_ERROR), MB_OK);
        if (pEdit && pEdit->m_hWnd)
            pEdit->SetFocus();
    }
    return FALSE;
}

// The entry as a value of the model: the number with state 2, the rest of the model value kept.
template <class TValue> TValue ProgramSet(const TValue& model, const TValue& entry)
{
    TValue value(model);
    value.m_Value = entry.m_Value;
    value.m_Status = CBasisWert::kSet;
    return value;
}
} // namespace

CControlItemInt::CControlItemInt(UINT nId, CIntEdit* pEdit, Int* pValue, const Int& min, const Int& max)
    : CControlItemBase(nId), m_pEdit(pEdit), m_pValue(pValue), m_Min(min), m_Max(max)
{
}

BOOL CControlItemInt::Validate(BOOL bShowMessage)
{
    Int entry;
    m_pEdit->GetWert(&entry);
    CString message;
    message.Format(LoadLanguageString(IDS_INTEGER_RANGE), static_cast<long>(m_Min.m_Value),
                   static_cast<long>(m_Max.m_Value));
    if (!Check(m_Min.m_Value <= entry.m_Value && entry.m_Value <= m_Max.m_Value, bShowMessage, message,
               m_pEdit))
        return FALSE;
    *m_pValue = ProgramSet(*m_pValue, entry);
    return TRUE;
}

CControlItemDbl::CControlItemDbl(UINT nId, CDblEdit* pEdit, Double* pValue, const Double& min,
                                 const Double& max)
    : CControlItemBase(nId), m_pEdit(pEdit), m_pValue(pValue), m_Min(min), m_Max(max)
{
}

BOOL CControlItemDbl::Validate(BOOL bShowMessage)
{
    Double entry;
    m_pEdit->GetWert(&entry);
    if (!Check(Within(entry.m_Value, m_Min.m_Value, m_Max.m_Value), bShowMessage,
               DecimalRange(m_Min.m_Value, m_Max.m_Value), m_pEdit))
        return FALSE;
    *m_pValue = ProgramSet(*m_pValue, entry);
    return TRUE;
}

CControlItemZahl::CControlItemZahl(UINT nId, CZahlEdit* pEdit, Zahl* pValue, const Zahl& min, const Zahl& max)
    : CControlItemBase(nId), m_pEdit(pEdit), m_pValue(pValue), m_Min(min), m_Max(max)
{
}

BOOL CControlItemZahl::Validate(BOOL bShowMessage)
{
    Zahl entry;
    m_pEdit->GetWert(&entry);
    if (!Check(Within(entry.m_Value, m_Min.m_Value, m_Max.m_Value), bShowMessage,
               DecimalRange(m_Min.m_Value, m_Max.m_Value), m_pEdit))
        return FALSE;
    *m_pValue = entry;
    return TRUE;
}

CControlItemWinkel::CControlItemWinkel(UINT nId, CAngleEdit* pEdit, Winkel* pValue, const Winkel& min,
                                       const Winkel& max)
    : CControlItemBase(nId), m_pEdit(pEdit), m_pValue(pValue), m_Min(min), m_Max(max)
{
}

BOOL CControlItemWinkel::Validate(BOOL bShowMessage)
{
    Winkel entry;
    m_pEdit->GetWert(&entry);
    if (!Check(Within(entry.m_Value, m_Min.m_Value, m_Max.m_Value), bShowMessage,
               DecimalRange(RadToDeg(m_Min.m_Value), RadToDeg(m_Max.m_Value)), m_pEdit))
        return FALSE;
    *m_pValue = entry;
    return TRUE;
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
    const bool bTooShort = m_nMinLength != -1 && nLength < m_nMinLength;
    const bool bTooLong = m_nMaxLength != -1 && nLength > m_nMaxLength;
    CString message;
    message.Format(LoadLanguageString(bTooShort ? IDS_TEXT_TOO_SHORT : IDS_TEXT_TOO_LONG),
                   static_cast<long>(bTooShort ? m_nMinLength : m_nMaxLength));
    if (!Check(!bTooShort && !bTooLong, bShowMessage, message, m_pEdit))
        return FALSE;
    *m_pValue = entry;
    return TRUE;
}
