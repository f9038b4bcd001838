#include "values/ValueArchive.h"

#include "core/ArchiveKeepers.h"
#include "core/KeptOnRead.h"
#include "core/VersionWord.h"
#include "values/Listptr.h"
#include "values/numbers/Units.h"

#include <vector>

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
    else
        m_Unit = kUnitLength;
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
// What a value read into its member held (CArchive::ReadObjectInto), kept until the copies are let
// go of: a reference back to it, which only a damaged file holds, gets a copy of it, as it got the
// copy that a read made whole.
struct CGelesen
{
    LONG nStatus;
    bool bChanged;
    bool bFlag;
    // Int's number, Double's unit kind, or String's place in s_gelesenTexte.
    LONG nGanz;
    // The number of a Double, Winkel or Zahl.
    double dZahl;
};
std::vector<CGelesen> s_gelesen;
std::vector<CString> s_gelesenTexte;
const bool s_bGeleseneAngemeldet = RegisterArchiveKeeperRelease(
    []
    {
        s_gelesen.clear();
        s_gelesenTexte.clear();
    });

void Merke(const Int& wert, CGelesen& gelesen)
{
    gelesen.nGanz = wert.m_Value;
}
void Merke(const Double& wert, CGelesen& gelesen)
{
    gelesen.nGanz = wert.m_Unit;
    gelesen.dZahl = wert.m_Value;
}
void Merke(const Winkel& wert, CGelesen& gelesen)
{
    gelesen.dZahl = wert.m_Value;
}
void Merke(const Zahl& wert, CGelesen& gelesen)
{
    gelesen.dZahl = wert.m_Value;
}
void Merke(const String& wert, CGelesen& gelesen)
{
    s_gelesenTexte.push_back(wert.m_Text);
    gelesen.nGanz = static_cast<LONG>(s_gelesenTexte.size() - 1);
}

void Setze(Int& wert, const CGelesen& gelesen)
{
    wert.m_Value = static_cast<int>(gelesen.nGanz);
}
void Setze(Double& wert, const CGelesen& gelesen)
{
    wert.m_Unit = gelesen.nGanz;
    wert.m_Value = gelesen.dZahl;
}
void Setze(Winkel& wert, const CGelesen& gelesen)
{
    wert.SetRadians(gelesen.dZahl);
}
void Setze(Zahl& wert, const CGelesen& gelesen)
{
    wert.m_Value = gelesen.dZahl;
}
void Setze(String& wert, const CGelesen& gelesen)
{
    wert.m_Text = s_gelesenTexte[static_cast<std::size_t>(gelesen.nGanz)];
}

// The archive tells the class by the way to the copy it names.
template <class T> CObject* KopieDesGelesenen(std::size_t nNummer)
{
    const CGelesen& gelesen = s_gelesen[nNummer];
    T* pKopie = new T;
    pKopie->m_Status = gelesen.nStatus;
    pKopie->m_Changed = gelesen.bChanged;
    pKopie->m_Flag = gelesen.bFlag;
    Setze(*pKopie, gelesen);
    try
    {
        g_WertKopien.Keep(pKopie);
    }
    catch (...)
    {
        delete pKopie;
        throw;
    }
    return pKopie;
}

template <class T> std::size_t MerkeGelesenen(const CObject& ziel)
{
    const T& wert = static_cast<const T&>(ziel);
    CGelesen gelesen{wert.m_Status, wert.m_Changed, wert.m_Flag, 0, 0.0};
    Merke(wert, gelesen);
    s_gelesen.push_back(gelesen);
    return s_gelesen.size() - 1;
}

template <class T> constexpr CArchive::CReadInto kLesenIn{&MerkeGelesenen<T>, &KopieDesGelesenen<T>};

// Files older than 165210 hold the bare value and its flags; newer ones the value as a whole object,
// read into a member of its class itself; one of a derived class takes the base's part of a whole
// copy.
template <class T, class ReadBare>
CArchive& ReadValue(CArchive& ar, T& value, const CRuntimeClass* pClass, ReadBare readBare)
{
    if (IsAlteProjektVersion())
    {
        readBare();
        ReadOldFlags(ar, value);
    }
    else if (value.GetRuntimeClass() != pClass)
    {
        if (const T* pRead = ReadObjectForm<T>(ar, pClass))
            value = *pRead;
    }
    else if (CObject* pRead = ar.ReadObjectInto(value, pClass, kLesenIn<T>); pRead && pRead != &value)
    {
        KeepRead(static_cast<T*>(pRead));
        value = *static_cast<const T*>(pRead);
    }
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
    return ReadValue(ar, value, RUNTIME_CLASS(String), [&] { ar >> value.m_Text; });
}
