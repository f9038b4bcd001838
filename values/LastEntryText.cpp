// The text forms of the typed values in the last-entry memory: integers as " 42", lengths in the
// current input format, angles as radians with 12 decimals, plain numbers with the angle decimals,
// texts unchanged. Decimal numbers carry a decimal comma.
#include "values/Double.h"
#include "values/Int.h"
#include "values/String.h"
#include "values/ValueSettings.h"
#include "values/Winkel.h"
#include "values/Zahl.h"
#include "values/numbers/NumberText.h"
#include "values/numbers/UnitText.h"
#include "values/numbers/Units.h"

BOOL Int::NeedsIniValue() const
{
    // An entered 0 is kept, while a 0 set by the program may still be filled. Any other number is
    // kept whatever the state, even unset.
    return m_Status != kEntered && m_Value == 0;
}

BOOL Int::GetIniText(CString& text) const
{
    if (IsUnset())
        return FALSE;
    text = IntToText(m_Value);
    return TRUE;
}

BOOL Int::SetFromIniText(const CString& text)
{
    CString copy(text);
    int value = 0;
    // Parsing goes into a local, so a text that fails leaves the old number in place.
    if (!ParseInt(copy, &value, FALSE))
        return FALSE;
    m_Value = value;
    return TRUE;
}

void Int::TakeIniDefault(const CBasisWert& defaultValue)
{
    // Listptr answers FALSE to IsInt and needs its own test; the cast holds for it because it
    // derives from Int.
    if (defaultValue.IsInt() || defaultValue.IsListptr())
        m_Value = static_cast<const Int&>(defaultValue).m_Value;
}

BOOL Double::NeedsIniValue() const
{
    return m_Status != kEntered && m_Value == 0.0;
}

BOOL Double::GetIniText(CString& text) const
{
    if (IsUnset())
        return FALSE;
    // The temporary has the length kind whatever m_Unit says. SetFromIniText also reads into a
    // fresh Double of that kind, so an area's number is written and read by the same rule.
    DoubleToDisplayText(text, Double(m_Value), kFormatCurrent); // always as a length
    return TRUE;
}

BOOL Double::SetFromIniText(const CString& text)
{
    CString copy(text);
    Double read;
    if (!ParseDouble(copy, &read, kFormatCurrent))
        return FALSE;
    // Only the number is taken over; m_Unit keeps the kind this value had.
    m_Value = read.m_Value;
    return TRUE;
}

void Double::TakeIniDefault(const CBasisWert& defaultValue)
{
    if (defaultValue.IsDouble())
        m_Value = static_cast<const Double&>(defaultValue).m_Value;
}

BOOL Winkel::NeedsIniValue() const
{
    // Unlike Int and Double, only the state decides: an angle of 0 set by the program counts as
    // filled and is not replaced.
    return IsUnset();
}

BOOL Winkel::GetIniText(CString& text) const
{
    if (IsUnset())
        return FALSE;
    // The count is fixed, so the setting that Zahl follows does not round stored angles; a right
    // angle is kept as 1,570796326795.
    FormatDecimal(text, m_Value, 12);
    return TRUE;
}

BOOL Winkel::SetFromIniText(const CString& text)
{
    CString copy(text);
    double radians = 0.0;
    if (!EvaluateNumberText(copy, &radians))
        return FALSE;
    SetRadians(radians);
    return TRUE;
}

void Winkel::TakeIniDefault(const CBasisWert& defaultValue)
{
    if (defaultValue.IsWinkel())
        SetRadians(static_cast<const Winkel&>(defaultValue).m_Value);
}

BOOL Zahl::NeedsIniValue() const
{
    return IsUnset();
}

BOOL Zahl::GetIniText(CString& text) const
{
    if (IsUnset())
        return FALSE;
    // The text is limited to the configured decimals, so the number read back can differ from the
    // one written: with two decimals, 0.126 returns as 0.13.
    FormatDecimal(text, m_Value, GetWinkelNachkomma());
    return TRUE;
}

BOOL Zahl::SetFromIniText(const CString& text)
{
    CString copy(text);
    Zahl read;
    if (!ParseZahl(copy, &read, FALSE))
        return FALSE;
    m_Value = read.m_Value;
    return TRUE;
}

void Zahl::TakeIniDefault(const CBasisWert& defaultValue)
{
    if (defaultValue.IsZahl())
        m_Value = static_cast<const Zahl&>(defaultValue).m_Value;
}

BOOL String::NeedsIniValue() const
{
    return IsUnset();
}

BOOL String::GetIniText(CString& text) const
{
    // An empty text is not written, so WriteIni leaves an earlier entry under the key as it was.
    if (IsUnset() || m_Text.IsEmpty())
        return FALSE;
    text = m_Text;
    return TRUE;
}

BOOL String::SetFromIniText(const CString& text)
{
    // No text is refused, not even an empty one, so a String falls back to its default value only
    // when the text read is "default".
    m_Text = text;
    return TRUE;
}

void String::TakeIniDefault(const CBasisWert& defaultValue)
{
    // A PfadString passes this test as well, since it inherits IsString.
    if (defaultValue.IsString())
        m_Text = static_cast<const String&>(defaultValue).m_Text;
}
