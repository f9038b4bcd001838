/*
 * Builds, copies, compares and stores rectangular cross-sections and looks up the records they
 * come from. A Dimension holds its own width and thickness but only shares its record, so several
 * cross-sections can point to the same one. Find yields a record by its designation, and
 * NeuAusQuerschnitt turns a record into a Dimension. In both Serialize methods the reading branch
 * must take the fields in the order in which the storing branch wrote them.
 */
#include "model/members/Querschnitt.h"

#include "core/ProgramExceptions.h"
#include "geometry/NumberFunctions.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

namespace
{
// Leads each stored Dimension. Loading accepts this number alone, so a changed field layout needs
// a new number and a branch that still reads the old one.
constexpr WORD kVersion = 1;
constexpr LPCTSTR kNewWithNull = "Dimension::New mit NULL Pointer";
} // namespace

void CStaerke::Get(LONG& nArt, double& dStaerke, double& dZweiterWert) const
{
    nArt = m_nArt;
    dStaerke = m_dStaerke;
    dZweiterWert = m_dZweiterWert;
}

void CStaerke::Set(LONG nArt, double dStaerke, double dZweiterWert)
{
    m_nArt = nArt;
    m_dStaerke = dStaerke;
    m_dZweiterWert = dZweiterWert;
    m_bGesetzt = true;
}

// False for a default-built thickness, and still false after Set(1, 0.0, 5.0): the second value
// does not count.
bool CStaerke::IsValid() const
{
    return m_bGesetzt && !IsZero(m_dStaerke);
}

IMPLEMENT_SERIAL(Datensatz_Querschnitt, CRefObject, 1)

Datensatz_Querschnitt::Datensatz_Querschnitt(const CString& bez, double dBreite, double dStaerke)
    : m_BEZ(bez), m_Breite(dBreite), m_Staerke(dStaerke)
{
}

// No version number precedes these fields, so nothing in the stream would reveal a changed order
// or type.
void Datensatz_Querschnitt::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_BEZ << static_cast<LONG>(m_Breite.m_Status) << m_Breite.m_Value
           << static_cast<LONG>(m_Staerke.m_Status) << m_Staerke.m_Value;
        return;
    }
    ar >> m_BEZ >> m_Breite.m_Status >> m_Breite.m_Value >> m_Staerke.m_Status >> m_Staerke.m_Value;
}

IMPLEMENT_SERIAL(Dimension, CRefObject, 1)

Dimension::Dimension() : m_pDatensatz(new Datensatz_Querschnitt) {}

Dimension::Dimension(const CBreite& breite, const CStaerke& staerke) : m_Breite(breite), m_Staerke(staerke) {}

void Dimension::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << kVersion << m_Breite.m_nArt << m_Breite.m_dBreite << static_cast<BYTE>(m_Breite.m_bGesetzt)
           << m_Staerke.m_nArt << m_Staerke.m_dStaerke << m_Staerke.m_dZweiterWert
           << static_cast<BYTE>(m_Staerke.m_bGesetzt);
        ar.WriteObject(m_pDatensatz);
        return;
    }
    WORD wVersion = 0;
    ar >> wVersion;
    if (wVersion != kVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    // The set flags travel as one byte each and are read through these temporaries, because the
    // members are bool.
    BYTE bBreiteGesetzt = 0;
    BYTE bStaerkeGesetzt = 0;
    ar >> m_Breite.m_nArt >> m_Breite.m_dBreite >> bBreiteGesetzt >> m_Staerke.m_nArt >>
        m_Staerke.m_dStaerke >> m_Staerke.m_dZweiterWert >> bStaerkeGesetzt;
    m_Breite.m_bGesetzt = bBreiteGesetzt != 0;
    m_Staerke.m_bGesetzt = bStaerkeGesetzt != 0;
    m_pDatensatz = static_cast<Datensatz_Querschnitt*>(ar.ReadObject(RUNTIME_CLASS(Datensatz_Querschnitt)));
}

// The record is linked, not copied: a later change to it shows in the source and in the copy.
Dimension* Dimension::New(const Dimension* pSource)
{
    if (!pSource)
        ThrowNullPointer(kNewWithNull);
    auto* pCopy = new Dimension(pSource->m_Breite, pSource->m_Staerke);
    pCopy->m_pDatensatz = pSource->m_pDatensatz;
    return pCopy;
}

Dimension* Dimension::NeuAusQuerschnitt(Datensatz_Querschnitt* pRecord, const Dimension& vorlage)
{
    if (!pRecord || pRecord->m_Breite.IsUnset() || pRecord->m_Staerke.IsUnset())
        return nullptr;
    // This constructor leaves the second thickness value at 0.0; the template contributes its two
    // kind codes and nothing else.
    auto* pResult = new Dimension(CBreite(vorlage.m_Breite.m_nArt, pRecord->m_Breite),
                                  CStaerke(vorlage.m_Staerke.m_nArt, pRecord->m_Staerke));
    pResult->m_pDatensatz = pRecord;
    return pResult;
}

// Numbers are compared exactly, without the model tolerance, and records by designation, so two
// separate records with the same text count as equal. A missing record matches only another
// missing one: Dimension() differs from Dimension(CBreite(), CStaerke()), since the first has an
// empty record and the second has none.
bool Dimension::HasSameValues(const Dimension& other) const
{
    const auto* pRecord = static_cast<const Datensatz_Querschnitt*>(m_pDatensatz);
    const auto* pOtherRecord = static_cast<const Datensatz_Querschnitt*>(other.m_pDatensatz);
    const bool sameRecord =
        (!pRecord && !pOtherRecord) || (pRecord && pOtherRecord && pRecord->m_BEZ == pOtherRecord->m_BEZ);
    return sameRecord && m_Breite.m_nArt == other.m_Breite.m_nArt &&
           m_Breite.m_dBreite == other.m_Breite.m_dBreite && m_Staerke.m_nArt == other.m_Staerke.m_nArt &&
           m_Staerke.m_dStaerke == other.m_Staerke.m_dStaerke;
}

Datensatz_Querschnitt* Datensatz_Array_Querschnitt::Find(const CString& bez) const
{
    for (const auto& pRecord : m_Records)
    {
        if (pRecord->m_BEZ.Compare(bez) == 0)
            return pRecord;
    }
    return nullptr;
}
