// Values as database field values, and the typed values' fields through them.
#include "dialogs/values/ValueVariant.h"

#include "dialogs/numbers/NumberText.h"
#include "dialogs/values/Double.h"
#include "dialogs/values/Int.h"
#include "dialogs/values/String.h"
#include "dialogs/values/Winkel.h"
#include "dialogs/values/Zahl.h"

// VariantClear releases what the variant held before, such as a string, so v must be an
// initialized variant. The same goes for the two writers below.
void DoubleToVariant(double x, VARIANT& v)
{
    VariantClear(&v);
    v.vt = VT_R8;
    v.dblVal = x;
}

void IntToVariant(int n, VARIANT& v)
{
    VariantClear(&v);
    v.vt = VT_I4;
    v.lVal = n;
}

void StringToVariant(const CString& text, VARIANT& v)
{
    VariantClear(&v);
    v.vt = VT_BSTR;
    // The BSTR holds the text's single bytes, not UTF-16 characters, and its length is counted in
    // bytes. StringText reads it back on the same terms.
    v.bstrVal = SysAllocStringByteLen(text.GetString(), static_cast<UINT>(text.GetLength()));
}

namespace
{
// The text of a string variant: its bytes up to the first zero byte.
CString StringText(const VARIANT& v)
{
    return v.bstrVal == nullptr ? CString() : CString(v.bstrVal);
}

// T must be exactly the type that pszFormat expects, as it goes through a variable argument list;
// that is why callers cast to int or double.
template <class T> CString Formatiert(const char* pszFormat, T wert)
{
    CString text;
    text.Format(pszFormat, wert);
    return text;
}

// The format gives six decimals, so 2.5 becomes 2,500000.
CString MitKomma(double x)
{
    CString text = Formatiert("%f", x);
    text.Replace('.', ',');
    return text;
}
} // namespace

// Turns numbers into text with a decimal comma. Types without a case, among them empty and null
// variants, give an empty text.
CString VariantToText(const VARIANT& v)
{
    switch (v.vt)
    {
    case VT_I2:
        return Formatiert("%d", static_cast<int>(v.iVal));
    case VT_I4:
        return Formatiert("%d", static_cast<int>(v.lVal));
    case VT_R4:
        return MitKomma(static_cast<double>(v.fltVal));
    case VT_R8:
        return MitKomma(v.dblVal);
    case VT_BSTR:
        return StringText(v);
    default:
        return CString();
    }
}

// Differs from VariantToText in two ways: a double keeps its decimal point, and the short types
// VT_I2 and VT_R4 have no case and give an empty text.
CString VariantToPlainText(const VARIANT& v)
{
    switch (v.vt)
    {
    case VT_I4:
        return Formatiert("%d", static_cast<int>(v.lVal));
    case VT_R8:
        return Formatiert("%f", v.dblVal);
    case VT_BSTR:
        return StringText(v);
    default:
        return CString();
    }
}

// Floating-point variants are not rounded but give 0, as does a type without a case. Strings are
// parsed.
int VariantToInt(const VARIANT& v)
{
    switch (v.vt)
    {
    case VT_I2:
        return v.iVal;
    case VT_I4:
        return v.lVal;
    case VT_BSTR:
    {
        CString text = VariantToText(v);
        return TextToInt(text);
    }
    default:
        return 0;
    }
}

// The counterpart for doubles: here the integer types are the ones that give 0.0.
double VariantToDouble(const VARIANT& v)
{
    switch (v.vt)
    {
    case VT_R4:
        return v.fltVal;
    case VT_R8:
        return v.dblVal;
    case VT_BSTR:
    {
        CString text = VariantToText(v);
        return TextToZahl(text);
    }
    default:
        return 0.0;
    }
}

void Int::GetVariant(VARIANT& v) const
{
    IntToVariant(m_Value, v);
}

// The value counts as set even if the variant had no usable type; it is then a set 0. The other
// SetVariant methods do the same with their own empty result.
void Int::SetVariant(const VARIANT& v)
{
    m_Value = VariantToInt(v);
    m_Status = kSet;
}

// The number is written without regard to the status, so an unset value is not marked as such in
// the variant.
void Double::GetVariant(VARIANT& v) const
{
    DoubleToVariant(m_Value, v);
}

void Double::SetVariant(const VARIANT& v)
{
    m_Value = VariantToDouble(v);
    m_Status = kSet;
}

void Zahl::GetVariant(VARIANT& v) const
{
    DoubleToVariant(m_Value, v);
}

void Zahl::SetVariant(const VARIANT& v)
{
    m_Value = VariantToDouble(v);
    m_Status = kSet;
}

void Winkel::GetVariant(VARIANT& v) const
{
    DoubleToVariant(m_Value, v);
}

void Winkel::SetVariant(const VARIANT& v)
{
    // The variant's number is taken as radians and goes through the setter instead of straight
    // into the member.
    SetRadians(VariantToDouble(v));
    m_Status = kSet;
}

void String::GetVariant(VARIANT& v) const
{
    StringToVariant(m_Text, v);
}

void String::SetVariant(const VARIANT& v)
{
    // Uses the plain form, so a double of 2.5 is stored as 2.500000 with a point.
    m_Text = VariantToPlainText(v);
    m_Status = kSet;
}
