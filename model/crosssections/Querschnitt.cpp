/*
 * Keeps a cross-section as a width, a thickness and a database record that names its shape, and
 * reads, writes, copies and turns it. Both sizes share CQuerschnittsMass, whose setters also note
 * in the value's state whether it was entered, set by the program or left unset. A quarter turn
 * leaves the stored pair alone: GetBreite and GetStaerke rebuild a swapped pair from it when the
 * orientation is odd. The record's shape code picks the class to create, both when New copies a
 * cross-section and when NeuAusQuerschnitt builds one from a record. The outline helpers at the
 * end work on point arrays counted from 1.
 */
#include "model/crosssections/Querschnitt.h"

#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/NumberFunctions.h"
#include "model/crosssections/QuerschnittFormen.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "sprache/common/ids/ConstructionIds.h"
#include "values/String.h"
#include "values/ValueArchive.h"

#include <climits>

namespace
{
constexpr WORD kBreiteVersion = 1;
// CStaerke::Serialize compares the version with a literal 2 to decide on the second thickness, so
// raising this number means changing that test as well.
constexpr WORD kStaerkeVersion = 2;
constexpr WORD kDimensionVersion = 5;
constexpr WORD kRecordVersion = 1;
constexpr LPCTSTR kNewWithNull = "Dimension::New mit NULL Pointer";

WORD ReadVersion(CArchive& ar, WORD nLowest, WORD nHighest)
{
    WORD wVersion = 0;
    ar >> wVersion;
    // Throws before any field is read, so a record of an unknown version does not shift the
    // reading of what follows.
    if (wVersion < nLowest || wVersion > nHighest)
        AfxThrowArchiveException(CArchiveException::badSchema);
    return wVersion;
}

// The reference side read back: 0, 1 or 2; anything else is a damaged record.
int ReadBezug(CArchive& ar)
{
    WORD wBezug = 0;
    ar >> wBezug;
    if (wBezug > 2)
        AfxThrowArchiveException(CArchiveException::badSchema);
    return wBezug;
}

// A value set by the input of a size: entered, or unset when it is zero.
void SetzeWert(Double& wert, double d)
{
    wert.m_Value = d;
    wert.m_Status = IsZero(d) ? CBasisWert::kUnset : CBasisWert::kEntered;
}

// Unlike SetzeWert, this marks a zero as set too, so a size constructed with 0.0 does not count as
// unset.
void SetzeVomProgramm(Double& wert, double d)
{
    wert.m_Value = d;
    wert.m_Status = CBasisWert::kSet;
}

// The value of a length typed value: number, state, flags and unit kind; the owner stays.
void UebernehmeWert(Double& ziel, const Double& quelle)
{
    ziel.m_Value = quelle.m_Value;
    static_cast<CBasisWert&>(ziel) = quelle;
}
} // namespace

// ---- width and thickness

CQuerschnittsMass::CQuerschnittsMass(int nBezug, double dWert, double dZusatz)
    : m_Zusatz(dZusatz), m_Bezug(nBezug)
{
    SetzeVomProgramm(m_Wert, dWert);
}

// The base is built anew rather than copied, so the copy takes over the value, the extra number
// and the side but nothing that the source's CDialogTarget part holds.
CQuerschnittsMass::CQuerschnittsMass(const CQuerschnittsMass& other)
    : CDialogTarget(), m_Wert(other.m_Wert), m_Zusatz(other.m_Zusatz), m_Bezug(other.m_Bezug)
{
}

CQuerschnittsMass& CQuerschnittsMass::operator=(const CQuerschnittsMass& other)
{
    UebernehmeWert(m_Wert, other.m_Wert);
    m_Zusatz = other.m_Zusatz;
    m_Bezug = other.m_Bezug;
    return *this;
}

void CQuerschnittsMass::Get(int& nBezug, double& dWert, double& dZusatz) const
{
    nBezug = m_Bezug;
    dWert = m_Wert.m_Value;
    dZusatz = m_Zusatz;
}

void CQuerschnittsMass::Setze(int nBezug, double dWert, double dZusatz)
{
    m_Bezug = nBezug;
    m_Zusatz = dZusatz;
    SetzeWert(m_Wert, dWert);
}

// Side and extra number change in any case, while a zero leaves the old value and its state
// standing. NeuAusQuerschnitt relies on this to lay a record's sizes over the old ones.
void CQuerschnittsMass::SetzeWennDefiniert(int nBezug, double dWert, double dZusatz)
{
    m_Bezug = nBezug;
    m_Zusatz = dZusatz;
    if (!IsZero(dWert))
        SetzeVomProgramm(m_Wert, dWert);
}

void CQuerschnittsMass::SerializeMass(CArchive& ar)
{
    SerializeItems(ar, m_Wert, m_Zusatz);
    // The side is narrowed to 16 bits for the file, and ReadBezug accepts only 0 to 2 on the way
    // back.
    if (ar.IsStoring())
        ar << static_cast<WORD>(m_Bezug);
    else
        m_Bezug = ReadBezug(ar);
}

IMPLEMENT_SERIAL(CBreite, CDialogTarget, VERSIONABLE_SCHEMA | 1)

void CBreite::SetVonStaerke(const CStaerke& staerke)
{
    // A thickness with any other side leaves the width untouched. The value passes through Setze,
    // so it counts as entered even if the program had set the thickness.
    if (staerke.m_Bezug >= 0 && staerke.m_Bezug <= 2)
        SetBreite(staerke.m_Bezug, staerke.GetWert(), staerke.m_Zusatz);
}

void CBreite::Serialize(CArchive& ar)
{
    CDialogTarget::Serialize(ar);
    // Version 2 was written by a release that stored the same fields.
    SerializeVersion(ar, kBreiteVersion, 2, 1);
    SerializeMass(ar);
}

IMPLEMENT_SERIAL(CStaerke, CDialogTarget, VERSIONABLE_SCHEMA | 2)

CStaerke& CStaerke::operator=(const CStaerke& other)
{
    CQuerschnittsMass::operator=(other);
    UebernehmeWert(m_Staerke2, other.m_Staerke2);
    return *this;
}

void CStaerke::Serialize(CArchive& ar)
{
    CDialogTarget::Serialize(ar);
    // The second thickness comes before the size's own part in the file. A version 1 record has
    // none, and m_Staerke2 then keeps what it held before the read.
    if (SerializeVersion(ar, kStaerkeVersion, 1) == 2)
        SerializeItems(ar, m_Staerke2);
    SerializeMass(ar);
}

// ---- the record

IMPLEMENT_SERIAL(Datensatz_Querschnitt, CRefObject, 1)

Datensatz_Querschnitt::Datensatz_Querschnitt(const CString& bez, double dBreite, double dStaerke)
    : m_BEZ(bez), m_Breite(dBreite), m_Staerke(dStaerke)
{
}

// The CRefObject part starts anew instead of being copied. A member added to the record must be
// added to this list too, or copies made by UebernehmeVon lose it.
Datensatz_Querschnitt::Datensatz_Querschnitt(const Datensatz_Querschnitt& other)
    : CRefObject(), m_BEZ(other.m_BEZ), m_iFormtyp(other.m_iFormtyp), m_Breite(other.m_Breite),
      m_Staerke(other.m_Staerke), m_Stegbreite(other.m_Stegbreite), m_Flanschdicke(other.m_Flanschdicke),
      m_Innenradius(other.m_Innenradius), m_nFlag1(other.m_nFlag1), m_BEZ_Kat1(other.m_BEZ_Kat1),
      m_BEZ_Kat2(other.m_BEZ_Kat2), m_iWerkstoff(other.m_iWerkstoff), m_nHaupttyp(other.m_nHaupttyp)
{
}

void Datensatz_Querschnitt::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << kRecordVersion << m_BEZ.m_Text << m_iFormtyp << m_Breite << m_Staerke << m_Stegbreite
           << m_Flanschdicke << m_Innenradius;
        return;
    }
    // The fields follow in the order in which the branch above writes them. The flag, the category
    // texts, the material code and the main type are not among them, so they keep the values they
    // had before the read.
    ReadVersion(ar, 1, 1);
    CString bez;
    ar >> bez >> m_iFormtyp >> m_Breite >> m_Staerke >> m_Stegbreite >> m_Flanschdicke >> m_Innenradius;
    m_BEZ = bez;
}

Datensatz_Querschnitt* Datensatz_Array_Querschnitt::Find(const CString& bez) const
{
    for (const auto& pRecord : m_Records)
    {
        // Compare distinguishes upper and lower case. With duplicate designations the earlier
        // record wins.
        if (pRecord->m_BEZ.m_Text.Compare(bez) == 0)
            return pRecord;
    }
    return nullptr;
}

// ---- the cross-section

IMPLEMENT_SERIAL(Dimension, CRefObject, VERSIONABLE_SCHEMA | 5)

Dimension::Dimension() : Querschnitt(new Datensatz_Querschnitt) {}

Dimension::Dimension(double dBreite, double dStaerke)
    : Staerke(0, dStaerke), Breite(2, dBreite), Querschnitt(new Datensatz_Querschnitt)
{
}

// CStaerke's copy constructor leaves out the second thickness, so a cross-section built this way
// starts with an empty one.
Dimension::Dimension(const CBreite& breite, const CStaerke& staerke)
    : Staerke(staerke), Breite(breite), Querschnitt(new Datensatz_Querschnitt)
{
}

// Goes through the assignments in UebernehmeVon because they carry the second thickness along,
// which copying Staerke in the initialiser list would drop. The default record made first is
// replaced there.
Dimension::Dimension(const Dimension& other) : Dimension()
{
    UebernehmeVon(other);
}

// Querschnitt stays null until a read fills it, and GetRecord throws in the meantime.
Dimension::Dimension(CForReading) {}

void Dimension::UebernehmeVon(const Dimension& quelle)
{
    Breite = quelle.Breite;
    Staerke = quelle.Staerke;
    // The copy gets a record of its own, so later changes to one cross-section's record do not
    // reach the other. A source without a record throws here, after width and thickness have
    // already been taken over.
    Querschnitt = new Datensatz_Querschnitt(quelle.GetRecord());
    StaerkeGedreht = quelle.StaerkeGedreht;
    BreiteGedreht = quelle.BreiteGedreht;
    // Needs Breite and Staerke from the source in place, since the swapped pair is derived from
    // them.
    AktualisiereGedreht();
    LageKanten = quelle.LageKanten;
    LageMuster = quelle.LageMuster;
    Gespiegelt = quelle.Gespiegelt;
    Werkstoff = quelle.Werkstoff;
}

const Datensatz_Querschnitt& Dimension::GetRecord() const
{
    if (!Querschnitt)
        ThrowNullPointer();
    return *Querschnitt;
}

BOOL Dimension::IsGueltig() const
{
    // IsZero rules out sizes within the tolerance and the comparison rules out negative ones: -120
    // is not zero but fails the second test.
    return !IsZero(Breite.GetWert()) && Breite.GetWert() > 0.0 && !IsZero(Staerke.GetWert()) &&
           Staerke.GetWert() > 0.0;
}

// Moves the stored edge turns by one step of 4 towards the range when the sum with the pattern's
// turns lies outside 0 to 3. With LageKanten 3 and LageMuster 2 the sum is 5, so LageKanten
// becomes -1 and the result is 1. The stored number can therefore be negative while the sum is in
// range.
int Dimension::GetLage()
{
    // Summed wide: a damaged file may hold any two numbers.
    const long long s = static_cast<long long>(LageKanten.m_Value) + LageMuster.m_Value;
    long long nKanten = LageKanten.m_Value;
    if (s < 0)
        nKanten += 4;
    if (s > 3)
        nKanten -= 4;
    // A shifted number that does not fit an int is not stored. The result is the same either way,
    // since a shift by 4 does not change the remainder that GetLageWert takes.
    if (nKanten != LageKanten.m_Value && nKanten >= INT_MIN && nKanten <= INT_MAX)
    {
        LageKanten.m_Value = static_cast<int>(nKanten);
        LageKanten.m_Status = CBasisWert::kSet;
    }
    return GetLageWert();
}

void Dimension::DreheViertel()
{
    // Counts 0, 1, 2, 3 and back to 0. The sum is formed wide so that the largest int does not
    // overflow before the 4 is taken off.
    const long long nKanten = static_cast<long long>(LageKanten.m_Value) + 1;
    LageKanten.m_Value = static_cast<int>(nKanten > 3 ? nKanten - 4 : nKanten);
    LageKanten.m_Status = CBasisWert::kSet;
}

// Swaps only the values; side and extra number stay with their own size. A width of 80 with side 2
// and a thickness of 200 with side 0 give a turned width of 200 with side 2 and a turned thickness
// of 80 with side 0. The second thickness stays with the turned thickness.
void Dimension::AktualisiereGedreht()
{
    BreiteGedreht = Breite;
    UebernehmeWert(BreiteGedreht.m_Wert, Staerke.m_Wert);
    StaerkeGedreht = Staerke;
    UebernehmeWert(StaerkeGedreht.m_Wert, Breite.m_Wert);
}

// For orientations 1 and 3 the reference points to the derived copy. A change made through it does
// not reach the stored sizes and is lost at the next rebuild, which a call to GetStaerke also
// triggers.
CBreite& Dimension::GetBreite()
{
    if (GetLage() % 2 == 0)
        return Breite;
    AktualisiereGedreht();
    return BreiteGedreht;
}

CStaerke& Dimension::GetStaerke()
{
    if (GetLage() % 2 == 0)
        return Staerke;
    AktualisiereGedreht();
    return StaerkeGedreht;
}

void Dimension::SerializeDimension(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The order written here must match the branch for version 3 and above below, which reads
        // the turned pair, the record, the thickness and the width in the same sequence.
        ar << kDimensionVersion << LageMuster << LageKanten << Gespiegelt;
        BreiteGedreht.Serialize(ar);
        StaerkeGedreht.Serialize(ar);
        ar.WriteObject(Querschnitt);
        Staerke.Serialize(ar);
        Breite.Serialize(ar);
        return;
    }
    const WORD wVersion = ReadVersion(ar, 1, kDimensionVersion);
    if (wVersion >= 3)
    {
        // Versions 3 and 4 hold no orientation or mirror flag, and version 3 no turned pair
        // either; those members keep the values they had before the read.
        if (wVersion >= 5)
            ar >> LageMuster >> LageKanten >> Gespiegelt;
        if (wVersion >= 4)
        {
            BreiteGedreht.Serialize(ar);
            StaerkeGedreht.Serialize(ar);
        }
        CObject* pRecord = ar.ReadObject(RUNTIME_CLASS(Datensatz_Querschnitt));
        // A null record is refused at once, because GetRecord would otherwise throw later, at the
        // first use of the shape.
        if (!pRecord)
            AfxThrowArchiveException(CArchiveException::badSchema);
        Querschnitt = static_cast<Datensatz_Querschnitt*>(pRecord);
        Staerke.Serialize(ar);
        Breite.Serialize(ar);
        return;
    }
    // Versions 1 and 2 keep the record's values beside the sizes: they fill the default record.
    if (!Querschnitt)
        Querschnitt = new Datensatz_Querschnitt;
    Datensatz_Querschnitt& record = *Querschnitt;
    // Version 1 has no shape code, so the record keeps the one it had.
    if (wVersion == 2)
        ar >> record.m_iFormtyp;
    Staerke.Serialize(ar);
    Breite.Serialize(ar);
    String bez;
    ar >> record.m_Stegbreite >> record.m_Flanschdicke >> bez;
    record.m_BEZ = bez.m_Text;
}

void Dimension::Serialize(CArchive& ar)
{
    SerializeDimension(ar);
}

CRefPointer<Dimension> Dimension::New(const CRefPointer<Dimension>& quelle)
{
    // A null source is reported and answered with null instead of an exception. A source that
    // lacks its record does throw, in GetRecord.
    if (!quelle)
    {
        ReportCaughtFailure(kNewWithNull);
        return nullptr;
    }
    using Q = Datensatz_Querschnitt;
    // The record's shape code decides the class, not the class of the source: a plain Dimension
    // whose record says kU is copied as a Dimension_U.
    const CRuntimeClass* pKlasse = nullptr;
    switch (quelle->GetRecord().m_iFormtyp.m_Value)
    {
    case Q::kRund:
    case Q::kRund28:
        // The round section is copied from its sizes alone.
        return CRefPointer<Dimension>(new Dimension_O(quelle->Breite, quelle->Staerke));
    case Q::kRechteck:
    case Q::kRechteck1:
    case Q::kRechteck27:
        // The trapezoid and the plank are made without a record code of their own: they keep their
        // class, so that the copy keeps their shape; any other section of these codes is a plain one.
        pKlasse = quelle->IsKindOf(RUNTIME_CLASS(Dimension_Trapez)) ||
                          quelle->IsKindOf(RUNTIME_CLASS(Dimension_10702))
                      ? quelle->GetRuntimeClass()
                      : RUNTIME_CLASS(Dimension);
        break;
    case Q::kDoppelT:
        pKlasse = RUNTIME_CLASS(Dimension_TT);
        break;
    case Q::kT:
        pKlasse = RUNTIME_CLASS(Dimension_T);
        break;
    case Q::kL:
        pKlasse = RUNTIME_CLASS(Dimension_L);
        break;
    case Q::kU:
        pKlasse = RUNTIME_CLASS(Dimension_U);
        break;
    case Q::kZ:
        pKlasse = RUNTIME_CLASS(Dimension_Z);
        break;
    // kKeiner and unknown codes end here, so a caller can get null for a valid source too.
    default:
        return nullptr;
    }
    CRefPointer<Dimension> kopie(static_cast<Dimension*>(pKlasse->CreateObject()));
    // The call is virtual on the new object, so a shape class that overrides it can take over
    // values of its own.
    kopie->UebernehmeVon(*quelle);
    return kopie;
}

CRefPointer<Dimension> Dimension::NeuAusQuerschnitt(Datensatz_Querschnitt* pRecord, const Dimension* pAlt)
{
    if (!pRecord)
        ThrowNullPointer();
    const Datensatz_Querschnitt& record = *pRecord;
    // Compared with exactly 0.0, without the tolerance used for the sizes. The I, T and Z shapes
    // need web and flange, while L and U need only the web.
    const bool bSteg = record.m_Stegbreite.m_Value != 0.0;
    const bool bFlansch = record.m_Flanschdicke.m_Value != 0.0;
    CRefPointer<Dimension> neu;
    switch (record.m_iFormtyp.m_Value)
    {
    case Datensatz_Querschnitt::kDoppelT:
        if (bSteg && bFlansch)
            neu = new Dimension_TT;
        break;
    case Datensatz_Querschnitt::kT:
        if (bSteg && bFlansch)
            neu = new Dimension_T;
        break;
    case Datensatz_Querschnitt::kZ:
        if (bSteg && bFlansch)
            neu = new Dimension_Z;
        break;
    case Datensatz_Querschnitt::kL:
        if (bSteg)
            neu = new Dimension_L;
        break;
    case Datensatz_Querschnitt::kU:
        if (bSteg)
            neu = new Dimension_U;
        break;
    case Datensatz_Querschnitt::kRund:
    case Datensatz_Querschnitt::kRund28:
        neu = new Dimension_O;
        break;
    case Datensatz_Querschnitt::kKeiner:
        break;
    // The rectangle codes 0, 1 and 27 arrive here, and so does any code not listed, such as 9,
    // which New would answer with null.
    default:
        neu = new Dimension;
        break;
    }
    // Comes before the check of pAlt, so a shape that cannot be made gives null even without an
    // old cross-section.
    if (!neu)
        return nullptr;
    if (!pAlt)
        ThrowNullPointer();
    // The record is shared with the caller, not copied as in UebernehmeVon.
    neu->Querschnitt = pRecord;
    const CBreite& b = pAlt->Breite;
    const CStaerke& s = pAlt->Staerke;
    // The old size goes in first and the record's replaces it only when it is not zero. An old
    // width of 80 becomes 120 with a record width of 120 and stays 80 with a record width of 0.
    // The order of the two calls matters.
    neu->Breite.SetBreite(b.m_Bezug, b.GetWert(), b.m_Zusatz);
    neu->Breite.SetBreiteWennDefiniert(b.m_Bezug, record.m_Breite.m_Value, b.m_Zusatz);
    neu->Staerke.SetStaerke(s.m_Bezug, s.GetWert(), s.m_Zusatz);
    neu->Staerke.SetStaerkeWennDefiniert(s.m_Bezug, record.m_Staerke.m_Value, s.m_Zusatz);
    neu->BreiteGedreht.SetBreiteWennDefiniert(b.m_Bezug, record.m_Staerke.m_Value, s.m_Zusatz);
    neu->StaerkeGedreht.SetStaerkeWennDefiniert(s.m_Bezug, record.m_Breite.m_Value, s.m_Zusatz);
    return neu;
}

// Records are compared by designation, not by pointer, and sizes exactly, without tolerance. Extra
// numbers, the second thickness, orientation and mirror flag do not take part, so a difference in
// them alone still gives true.
bool Dimension::HasSameValues(const Dimension& other) const
{
    const Datensatz_Querschnitt* pRecord = Querschnitt;
    const Datensatz_Querschnitt* pOtherRecord = other.Querschnitt;
    const bool sameRecord = (!pRecord && !pOtherRecord) ||
                            (pRecord && pOtherRecord && pRecord->m_BEZ.m_Text == pOtherRecord->m_BEZ.m_Text);
    return sameRecord && GetRuntimeClass() == other.GetRuntimeClass() &&
           Breite.m_Bezug == other.Breite.m_Bezug && Breite.GetWert() == other.Breite.GetWert() &&
           Staerke.m_Bezug == other.Staerke.m_Bezug && Staerke.GetWert() == other.Staerke.GetWert();
}

// ---- outline helpers

int Dimension::AddKonturPunkt(CRefObjectArray<CObjPunkt>& punkte, const CPunkt& p)
{
    if (punkte.GetSize() > 0)
    {
        const CPunkt& letzter = *punkte.GetAt(punkte.GetUpperBound());
        // Only the last point is compared, so a closing point that equals the first one is still
        // added. A dropped point leaves the count as it was.
        if (IsZero((p - letzter).Betrag()))
            return punkte.GetSize();
    }
    punkte.Add(new CObjPunkt(p));
    return punkte.GetSize();
}

void Dimension::SpiegelKontur(const CPunkt& O, const CPunkt& e1, const CPunkt& e2,
                              CRefObjectArray<CObjPunkt>& punkte)
{
    const int n = punkte.GetSize();
    std::vector<CPunkt> umgekehrt;
    umgekehrt.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        umgekehrt.push_back(*punkte.GetAt(2 - i));
    for (int i = 0; i < n; ++i)
    {
        const CPunkt d = umgekehrt[static_cast<std::size_t>(i)] - O;
        const double u = d.Skalarprodukt(e1);
        const double w = d.Skalarprodukt(e2);
        // Turns the sign of the part along e1 and keeps the part along e2: with O at the origin
        // and the axes (1, 0) and (0, 1), the point (30, 50) becomes (-30, 50). This is a true
        // mirror image only if e1 and e2 are unit vectors at right angles.
        punkte.SetAt(i + 1, new CObjPunkt(O - u * e1 + w * e2));
    }
}

void Dimension::ProjiziereKontur(const CEbene& ebene, const CPunkt& richtung,
                                 const CRefObjectArray<CObjPunkt>& quelle, CRefObjectArray<CObjPunkt>& ziel)
{
    // The target is emptied before the source is read, so the two must be different arrays. When a
    // point cannot be projected, the exception leaves the target with the points placed so far.
    ziel.RemoveAll();
    for (int i = 1; i <= quelle.GetSize(); ++i)
    {
        CPunkt p;
        // A direction in the plane leaves no point: the outline cannot be placed on that plane.
        if (!ebene.Durchstosspunkt(*quelle.GetAt(i), p, &richtung))
            ThrowConstructionFailed(IDS_KONSTRUKTION_QUERSCHNITT);
        ziel.Add(new CObjPunkt(p));
    }
}
