// Values as database field values, and the typed values' fields through them.
#include "values/ValueVariant.h"

#include "values/numbers/NumberText.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/String.h"
#include "values/Winkel.h"
#include "values/Zahl.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdint>
#include <limits>
#include <string>

void DoubleToVariant(double x, VARIANT& v)
{
    // Clearing must come first: once the type is overwritten, a string the variant held could no
    // longer be found and freed. The variant must therefore arrive initialised.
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
    // The length is counted in bytes, so a zero byte inside the text does not cut it here;
    // StringText stops at that byte when reading back.
    v.bstrVal = SysAllocStringByteLen(text.GetString(), static_cast<UINT>(text.GetLength()));
}

namespace
{
// The text of a string variant: its bytes up to the first zero byte.
CString StringText(const VARIANT& v)
{
    return v.bstrVal == nullptr ? CString() : CString(v.bstrVal);
}

template <class T> CString Formatiert(const char* pszFormat, T wert)
{
    CString text;
    text.Format(pszFormat, wert);
    return text;
}

CString MitKomma(double x)
{
    // "%f" gives six decimals, so 2.5 becomes "2,500000".
    CString text = Formatiert("%f", x);
    text.Replace('.', ',');
    return text;
}
} // namespace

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

// Handles the types whose text differs from the plain form and passes the rest on. VT_R8 has to be
// caught here, or 2.5 would come out with a decimal point.
CString VariantToText(const VARIANT& v)
{
    switch (v.vt)
    {
    case VT_I2:
        return Formatiert("%d", static_cast<int>(v.iVal));
    case VT_R4:
        return MitKomma(static_cast<double>(v.fltVal));
    case VT_R8:
        return MitKomma(v.dblVal);
    default:
        return VariantToPlainText(v);
    }
}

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

namespace
{
// Whether SQLite gives a column of this declared type real or numeric affinity: no INT, CHAR,
// CLOB, TEXT or BLOB in its name, and a name at all.
bool IsGleitkommaSpalte(const char* pszTyp)
{
    // SQLite names no declared type for an expression or a subquery result; such a column counts
    // as not floating, so its integers stay integers.
    if (pszTyp == nullptr || *pszTyp == '\0')
        return false;
    std::string typ(pszTyp);
    for (char& c : typ)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The test looks for parts of the name, as SQLite does: "DECIMAL(10,2)" contains none of them
    // and passes, "VARCHAR(20)" fails through "CHAR".
    for (const char* pszAndere : {"INT", "CHAR", "CLOB", "TEXT", "BLOB"})
        if (typ.find(pszAndere) != std::string::npos)
            return false;
    return true;
}
} // namespace

void SpalteZuVariant(sqlite3_stmt* pAnweisung, int nSpalte, VARIANT& v)
{
    // This leaves VT_EMPTY, which is the result for a blob.
    VariantClear(&v);
    switch (sqlite3_column_type(pAnweisung, nSpalte))
    {
    case SQLITE_NULL:
        v.vt = VT_NULL;
        break;
    case SQLITE_INTEGER:
    {
        // Read with 64 bits so that the range is tested before narrowing: 3000000000 exceeds the
        // 32-bit limit and becomes the double 3000000000.0.
        const std::int64_t n = sqlite3_column_int64(pAnweisung, nSpalte);
        const bool bPasst = n >= std::numeric_limits<LONG>::min() && n <= std::numeric_limits<LONG>::max();
        // A 12 in a NUMERIC column becomes 12.0, and VariantToDouble answers 12; as VT_I4 it would
        // answer 0.
        if (bPasst && !IsGleitkommaSpalte(sqlite3_column_decltype(pAnweisung, nSpalte)))
            IntToVariant(static_cast<int>(n), v);
        else
            DoubleToVariant(static_cast<double>(n), v);
        break;
    }
    case SQLITE_FLOAT:
        DoubleToVariant(sqlite3_column_double(pAnweisung, nSpalte), v);
        break;
    case SQLITE_TEXT:
    {
        // The text must be fetched before its byte count, since fetching may convert the value and
        // change its length. SQLite owns the bytes only for a while, hence the copy.
        const auto* pText = reinterpret_cast<const char*>(sqlite3_column_text(pAnweisung, nSpalte));
        v.vt = VT_BSTR;
        v.bstrVal =
            SysAllocStringByteLen(pText, static_cast<UINT>(sqlite3_column_bytes(pAnweisung, nSpalte)));
        break;
    }
    default:
        break;
    }
}

void Int::GetVariant(VARIANT& v) const
{
    IntToVariant(m_Value, v);
}

void Int::SetVariant(const VARIANT& v)
{
    // A type that VariantToInt does not take, VT_NULL included, arrives here as 0.
    SetzeGesetzt(*this, VariantToInt(v));
}

void Double::GetVariant(VARIANT& v) const
{
    DoubleToVariant(m_Value, v);
}

void Double::SetVariant(const VARIANT& v)
{
    SetzeGesetzt(*this, VariantToDouble(v));
}

void Zahl::GetVariant(VARIANT& v) const
{
    DoubleToVariant(m_Value, v);
}

void Zahl::SetVariant(const VARIANT& v)
{
    SetzeGesetzt(*this, VariantToDouble(v));
}

void Winkel::GetVariant(VARIANT& v) const
{
    DoubleToVariant(m_Value, v);
}

void Winkel::SetVariant(const VARIANT& v)
{
    // Goes through SetRadians so that the degrees follow; that method leaves the state alone, so
    // it is set separately.
    SetRadians(VariantToDouble(v));
    m_Status = kSet;
}

void String::GetVariant(VARIANT& v) const
{
    StringToVariant(m_Text, v);
}

void String::SetVariant(const VARIANT& v)
{
    // The plain form keeps the decimal point: a double 2.5 is stored as "2.500000". A 16-bit
    // integer or a single gives an empty text.
    m_Text = VariantToPlainText(v);
    m_Status = kSet;
}
