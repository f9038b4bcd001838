/*
 * Carries what the typed values share: copying the state, the last-entry memory and comparison
 * under the unset rule. ReadIni fetches a text and hands it to FillFromIniText, which leaves the
 * conversion to the virtual methods of the derived class and then sets state and changed flag
 * itself. The base's own versions of those methods decline, so a plain CBasisWert is neither
 * filled nor written.
 */
#include "values/BasisWert.h"

#include "platform/base/Profile.h"
#include "values/ValueSettings.h"
#include "values/numbers/Units.h"

namespace
{
// Entries are read into a buffer of this size, as the files were always read.
constexpr DWORD kIniBufferSize = 1000;

CString IniPath(const CString& fileName)
{
    // Joined without a separator, so the data folder has to end with one.
    return CValueSettings::Get().GetDataFolder() + fileName;
}
} // namespace

CObject* CBasisWert::CreateObject()
{
    return new CBasisWert;
}
TAM_IMPLEMENT_RUNTIMECLASS(CBasisWert, CObject, VERSIONABLE_SCHEMA | 1, CBasisWert::CreateObject)

CBasisWert::CBasisWert(const CBasisWert& other) : CObject(), CBaseRefObject()
{
    *this = other;
}

CBasisWert& CBasisWert::operator=(const CBasisWert& other)
{
    // m_Owner is left as it is, so a value keeps its own dialog link when another is assigned to
    // it.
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

BOOL CBasisWert::FillFromIniText(const CString& text, const CBasisWert* pDefault)
{
    if (!NeedsIniValue())
        return TRUE;
    // The word is tested before the conversion because a String accepts every text and would
    // otherwise store "default" as its content.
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

BOOL CBasisWert::ReadIni(const CString& section, const CString& key, const CBasisWert* pDefault,
                         const CString& fileName)
{
    if (!NeedsIniValue())
        return TRUE;
    CString text;
    // The returned length leaves out the terminating zero, so a longer entry is cut to 999
    // characters.
    const DWORD length = GetPrivateProfileString(section, key, "default", text.GetBuffer(kIniBufferSize),
                                                 kIniBufferSize, IniPath(fileName));
    text.ReleaseBuffer(static_cast<int>(length));
    return FillFromIniText(text, pDefault);
}

void CBasisWert::WriteIni(const CString& section, const CString& key, const CString& fileName) const
{
    CString text;
    if (GetIniText(text))
        WritePrivateProfileString(section, key, text, IniPath(fileName));
}

bool CBasisWert::NumbersEqual(const CBasisWert& a, double va, const CBasisWert& b, double vb)
{
    // Two unset values are equal even if their numbers differ, while an unset 0 and a set 0 are
    // not.
    if (a.IsUnset() || b.IsUnset())
        return a.IsUnset() && b.IsUnset();
    return va == vb;
}
