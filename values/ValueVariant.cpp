// The typed values as database field values.
#include "values/Double.h"
#include "values/Int.h"
#include "values/String.h"
#include "values/Winkel.h"
#include "values/Zahl.h"
#include "values/numbers/NumberText.h"

namespace
{

// The text of a string variant: its bytes up to the first zero byte.
CString VariantText(const VARIANT& v)
{
    return v.bstrVal == nullptr ? CString() : CString(v.bstrVal);
}

void SetNumberVariant(VARIANT& v, double dValue)
{
    VariantClear(&v);
    v.vt = VT_R8;
    v.dblVal = dValue;
}

// A single or double variant as it is, a text variant as a plain number (a decimal comma reads as
// a point), anything else as 0.
double VariantNumber(const VARIANT& v)
{
    switch (v.vt)
    {
    case VT_R4:
        return v.fltVal;
    case VT_R8:
        return v.dblVal;
    case VT_BSTR:
    {
        CString text = VariantText(v);
        return TextToZahl(text);
    }
    default:
        return 0.0;
    }
}

} // namespace

void Int::GetVariant(VARIANT& v) const
{
    VariantClear(&v);
    v.vt = VT_I4;
    v.lVal = m_Value;
}

void Int::SetVariant(const VARIANT& v)
{
    switch (v.vt)
    {
    case VT_I2:
        m_Value = v.iVal;
        break;
    case VT_I4:
        m_Value = v.lVal;
        break;
    case VT_BSTR:
    {
        CString text = VariantText(v);
        m_Value = TextToInt(text);
        break;
    }
    default:
        m_Value = 0;
        break;
    }
    m_Status = kSet;
}

void Double::GetVariant(VARIANT& v) const
{
    SetNumberVariant(v, m_Value);
}

void Double::SetVariant(const VARIANT& v)
{
    m_Value = VariantNumber(v);
    m_Status = kSet;
}

void Zahl::GetVariant(VARIANT& v) const
{
    SetNumberVariant(v, m_Value);
}

void Zahl::SetVariant(const VARIANT& v)
{
    m_Value = VariantNumber(v);
    m_Status = kSet;
}

void Winkel::GetVariant(VARIANT& v) const
{
    SetNumberVariant(v, m_Value);
}

void Winkel::SetVariant(const VARIANT& v)
{
    SetRadians(VariantNumber(v));
    m_Status = kSet;
}

void String::GetVariant(VARIANT& v) const
{
    VariantClear(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocStringByteLen(m_Text.GetString(), static_cast<UINT>(m_Text.GetLength()));
}

void String::SetVariant(const VARIANT& v)
{
    switch (v.vt)
    {
    case VT_I4:
        m_Text.Format("%d", v.lVal);
        break;
    case VT_R8:
        m_Text.Format("%f", v.dblVal);
        break;
    case VT_BSTR:
        m_Text = VariantText(v);
        break;
    default:
        m_Text.Empty();
        break;
    }
    m_Status = kSet;
}
