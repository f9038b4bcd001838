/*
 * Carries the state that values have in common, namely status, changed mark and flag, and fills a
 * value from an ini text with a fallback to a default. The decimals for lengths, areas and volumes
 * come from shared settings instead of being stored per value.
 */
#include "dialogs/values/BasisWert.h"

#include "dialogs/numbers/Units.h"

CObject* CBasisWert::CreateObject()
{
    return new CBasisWert;
}
TAM_IMPLEMENT_RUNTIMECLASS(CBasisWert, CObject, VERSIONABLE_SCHEMA | 1, CBasisWert::CreateObject)

CBasisWert::CBasisWert(const CBasisWert& other) : CObject()
{
    *this = other;
}

CBasisWert& CBasisWert::operator=(const CBasisWert& other)
{
    m_Status = other.m_Status;
    m_Changed = other.m_Changed;
    m_Flag = other.m_Flag;
    return *this;
}

int CBasisWert::GetNachkommastellen() const
{
    return LengthDecimals();
}
int CBasisWert::GetNachkommastellenFlaeche() const
{
    return AreaDecimals();
}
int CBasisWert::GetNachkommastellenVolumen() const
{
    return VolumeDecimals();
}

// Returns TRUE without touching the value if none is needed. The word default and a text that
// can't be read both lead to pDefault; if that is null, the result is FALSE and status and changed
// mark stay as they were.
BOOL CBasisWert::FillFromIniText(const CString& text, const CBasisWert* pDefault)
{
    if (!NeedsIniValue())
        return TRUE;
    if (text == "default" || !SetFromIniText(text))
    {
        if (!pDefault)
            return FALSE;
        TakeIniDefault(*pDefault);
    }
    m_Status = kEntered;
    m_Changed = true;
    return TRUE;
}

// Two unset values are equal whatever numbers they carry, and an unset one never equals a set one.
// Set numbers are compared exactly, without a tolerance.
bool CBasisWert::NumbersEqual(const CBasisWert& a, double va, const CBasisWert& b, double vb)
{
    if (a.IsUnset() || b.IsUnset())
        return a.IsUnset() && b.IsUnset();
    return va == vb;
}
