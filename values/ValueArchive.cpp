#include "values/ValueArchive.h"

#include "core/ArchiveKeepers.h"
#include "core/KeptOnRead.h"
#include "core/VersionWord.h"
#include "values/Listptr.h"

CKeptObjectsOf<CBasisWert> g_WertKopien;

namespace
{
// The project store lets go of the kept copies after every load and save; a load's copies are kept
// from their making on.
const bool s_bWertKopienAngemeldet = RegisterArchiveKeeperRelease([] { g_WertKopien.ReleaseAll(); });
CBaseRefObject& RefPartOfWert(CObject& wert)
{
    return static_cast<CBasisWert&>(wert);
}
const bool s_bKopienBeimLesenBehalten = KeepOnRead(RUNTIME_CLASS(CBasisWert), g_WertKopien, RefPartOfWert);
} // namespace

void KeepRead(CBasisWert* pRead)
{
    try
    {
        g_WertKopien.Keep(pRead);
    }
    catch (...)
    {
        DiscardRefusedObject(pRead);
        throw;
    }
}

namespace
{
// The version word 1, then the value in the type it is stored as.
template <class Stored, class T> void SerializeVersionOneValue(CArchive& ar, T& value)
{
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
        ar << static_cast<Stored>(value);
    else
        ar >> value;
}

// The old flag word after a bare number: 0x0002 entered, 0x0004 set (winning), 0x0001 or 0x0080
// changed, 0x0100 clears the second flag; other bits mean nothing.
void ReadOldFlags(CArchive& ar, CBasisWert& value)
{
    WORD flags = 0;
    ar >> flags;
    value.m_Status = (flags & 0x0004)   ? CBasisWert::kSet
                     : (flags & 0x0002) ? CBasisWert::kEntered
                                        : CBasisWert::kUnset;
    if (flags & (0x0001 | 0x0080))
        value.m_Changed = true;
    if (flags & 0x0100)
        value.m_Flag = false;
}

// Reads the object form; a stored null leaves the member unchanged.
template <class T> const T* ReadObjectForm(CArchive& ar, const CRuntimeClass* pClass)
{
    T* pRead = static_cast<T*>(ar.ReadObject(pClass));
    if (pRead)
        KeepRead(pRead);
    return pRead;
}
} // namespace

void CBasisWert::Serialize(CArchive& ar)
{
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
    {
        ar << LONG(m_Status) << LONG(m_Changed ? 1 : 0) << LONG(m_Flag ? 1 : 0);
        return;
    }
    LONG status = 0, changed = 0, flag = 0;
    ar >> status >> changed >> flag;
    m_Status = status;
    m_Changed = changed != 0;
    m_Flag = flag != 0;
}

void Int::Serialize(CArchive& ar)
{
    CBasisWert::Serialize(ar);
    SerializeVersionOneValue<LONG>(ar, m_Value);
}

void Listptr::Serialize(CArchive& ar)
{
    Int::Serialize(ar);
    SerializeVersionOneValue<LONG>(ar, m_Value);
}

void Double::Serialize(CArchive& ar)
{
    CBasisWert::Serialize(ar);
    // Version 1 held only the number.
    const WORD version = SerializeVersion(ar, 2, 1);
    if (ar.IsStoring())
    {
        ar << LONG(m_Unit) << m_Value;
        return;
    }
    if (version == 2)
        ar >> m_Unit;
    ar >> m_Value;
}

void Winkel::Serialize(CArchive& ar)
{
    CBasisWert::Serialize(ar);
    SerializeVersionOneValue<double>(ar, m_Value);
    SetRadians(m_Value);
}

void Zahl::Serialize(CArchive& ar)
{
    CBasisWert::Serialize(ar);
    SerializeVersionOneValue<double>(ar, m_Value);
}

void String::Serialize(CArchive& ar)
{
    CBasisWert::Serialize(ar);
    SerializeVersionOneValue<const CString&>(ar, m_Text);
}

CArchive& operator<<(CArchive& ar, const Int& value)
{
    return WriteValueCopy(ar, value);
}
CArchive& operator<<(CArchive& ar, const Double& value)
{
    return WriteValueCopy(ar, value);
}
CArchive& operator<<(CArchive& ar, const Winkel& value)
{
    return WriteValueCopy(ar, value);
}
CArchive& operator<<(CArchive& ar, const Zahl& value)
{
    return WriteValueCopy(ar, value);
}
CArchive& operator<<(CArchive& ar, const String& value)
{
    return WriteValueCopy(ar, value);
}

namespace
{
// Files older than 165210 hold the bare value and its flags; newer ones the value as a whole object.
template <class T, class ReadBare>
CArchive& ReadValue(CArchive& ar, T& value, const CRuntimeClass* pClass, ReadBare readBare)
{
    if (IsAlteProjektVersion())
    {
        readBare();
        ReadOldFlags(ar, value);
    }
    else if (const T* pRead = ReadObjectForm<T>(ar, pClass))
        value = *pRead;
    return ar;
}
} // namespace

CArchive& operator>>(CArchive& ar, Int& value)
{
    return ReadValue(ar, value, RUNTIME_CLASS(Int), [&] { ar >> value.m_Value; });
}

CArchive& operator>>(CArchive& ar, Double& value)
{
    return ReadValue(ar, value, RUNTIME_CLASS(Double), [&] { ar >> value.m_Value; });
}

CArchive& operator>>(CArchive& ar, Winkel& value)
{
    return ReadValue(ar, value, RUNTIME_CLASS(Winkel),
                     [&]
                     {
                         double radians = 0.0;
                         ar >> radians;
                         value.SetRadians(radians);
                     });
}

CArchive& operator>>(CArchive& ar, Zahl& value)
{
    return ReadValue(ar, value, RUNTIME_CLASS(Zahl), [&] { ar >> value.m_Value; });
}

CArchive& operator>>(CArchive& ar, String& value)
{
    if (IsAlteProjektVersion())
    {
        ar >> value.m_Text;
        ReadOldFlags(ar, value);
    }
    else if (const String* pRead = ReadObjectForm<String>(ar, RUNTIME_CLASS(String)))
    {
        value.CBasisWert::operator=(*pRead);
        value.m_Text = pRead->m_Text;
    }
    return ar;
}
