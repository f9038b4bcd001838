/*
 * Computes Mp + t for points, where t is added only to those flagged as positions. Matrix and
 * translation are both optional, and methods that need a matrix first fill in the identity, even
 * on a const map. Composition runs through Verketten: products, the map between two frames, and
 * the operations that act after this map. Those operations build a temporary map, chain this one
 * behind it and take the result back with Zuweisen. The image of a whole set is left to the set
 * itself.
 */
#include "geometry/AffineAbbildung.h"

#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "platform/base/Archive.h"

#include <cmath>
#include <cstring>

// The abstract base has only a header, so its runtime class is defined here, once for the program.
IMPLEMENT_DYNAMIC(CAbbildung, CRefObject)
IMPLEMENT_SERIAL(CAffineAbbildung, CAbbildung, VERSIONABLE_SCHEMA | 1)

namespace
{
// Columns of a matrix given as three column vectors; the state is determined from the elements.
CMatrix AusSpalten(const CPunkt& a, const CPunkt& b, const CPunkt& c)
{
    return CMatrix(a, b, c, FALSE);
}

// The images of these axes are the columns of a linear map, which is how Spiegele and Drehe build
// their matrices.
const CPunkt einheitsAchsen[3] = {CPunkt(1.0, 0.0, 0.0), CPunkt(0.0, 1.0, 0.0), CPunkt(0.0, 0.0, 1.0)};
} // namespace

CAffineAbbildung::CAffineAbbildung(const CAffineAbbildung& m)
    : CAbbildung(), m_oVerschiebung(m.m_oVerschiebung)
{
    // EnsureMatrix fills in a missing matrix in the source. An answer of 1 means the source has a
    // matrix of its own kind, which must be copied; after 0 a plain identity serves.
    if (m.m_oMatrix || m.EnsureMatrix() == 1)
        m_oMatrix = m.m_oMatrix;
    else
        m_oMatrix = CMatrix(1.0);
}

CAffineAbbildung::CAffineAbbildung(const CMatrix& matrix, const CPunkt* pVerschiebung) : m_oMatrix(matrix)
{
    if (pVerschiebung != nullptr)
        m_oVerschiebung = *pVerschiebung;
}

CAffineAbbildung::CAffineAbbildung(double a1, double a2, double a3, const CPunkt* pVerschiebung,
                                   BOOL bTransponiert)
    : CAffineAbbildung(CMatrix(a1, a2, a3, bTransponiert), pVerschiebung)
{
}

CAffineAbbildung::CAffineAbbildung(double a1, double a2, const CPunkt* pVerschiebung)
    : CAffineAbbildung(CMatrix(a1, a2), pVerschiebung)
{
}

CAffineAbbildung::CAffineAbbildung(const CPunkt& x, const CPunkt& xy, const CPunkt* pUrsprung)
    : CAffineAbbildung(CMatrix(x, xy), pUrsprung)
{
}

CAffineAbbildung::CAffineAbbildung(const CPunkt& achse, double dWinkel, const CPunkt* pZentrum)
    : m_oMatrix(CMatrix(achse, dWinkel))
{
    if (pZentrum != nullptr)
    {
        CPunkt c = *pZentrum;
        c.SetPosition(TRUE);
        // The centre must stay fixed, so t = c - Rc. For a half turn about z through (1, 0, 0), Rc
        // is (-1, 0, 0) and t is (2, 0, 0), which brings the centre back to (1, 0, 0).
        m_oVerschiebung = c - m_oMatrix->Multipliziere(c);
    }
}

// Goes from the source frame back to local coordinates and out through the target frame: target ∘
// source⁻¹. If the source frame has no inverse, the map stays the identity.
CAffineAbbildung::CAffineAbbildung(const CPunkt& zielAchse, const CPunkt& quellAchse, const CPunkt& zielEbene,
                                   const CPunkt& quellEbene)
{
    const CAffineAbbildung ziel(zielAchse, zielEbene, nullptr);
    const CAffineAbbildung quelle(quellAchse, quellEbene, nullptr);
    if (const std::unique_ptr<CAffineAbbildung> pQuelleInvers = quelle.CreateInverse())
    {
        Zuweisen(ziel);
        Verketten(*pQuelleInvers);
    }
}

int CAffineAbbildung::EnsureMatrix() const
{
    // The matrix is mutable, so a const call can change what HatMatrix, IsBitGleich, GetDrehwinkel
    // and Serialize see, though not where points go.
    if (!m_oMatrix)
        m_oMatrix.emplace();
    return 0;
}

BOOL CAffineAbbildung::IsRegulaer() const
{
    EnsureMatrix();
    return m_oMatrix->IsRegulaer();
}

int CAffineAbbildung::GetRang() const
{
    EnsureMatrix();
    return m_oMatrix->GetRang();
}

CMathSet* CAffineAbbildung::CreateBild(const CMathSet& menge) const
{
    // Only the set knows its own kind, so it chooses the type of its image.
    return menge.CreateAbbild(*this);
}

CPunkt& CAffineAbbildung::Abbilden(CPunkt& p) const
{
    p = GetAffinesBild(p);
    return p;
}

// Goes through the virtual Abbilden, so a derived map that overrides Abbilden changes this result
// too.
CPunkt CAffineAbbildung::GetBild(const CPunkt& p) const
{
    CPunkt q(p);
    Abbilden(q);
    return q;
}

double CAffineAbbildung::GetBildX(const CPunkt& p) const
{
    EnsureMatrix();
    // Rows count from 1. Only one coordinate is computed, and a direction gets no translation.
    return m_oMatrix->ZeileMal(1, p) + (m_oVerschiebung && p.IsPosition() ? m_oVerschiebung->x : 0.0);
}

double CAffineAbbildung::GetBildY(const CPunkt& p) const
{
    EnsureMatrix();
    return m_oMatrix->ZeileMal(2, p) + (m_oVerschiebung && p.IsPosition() ? m_oVerschiebung->y : 0.0);
}

double CAffineAbbildung::GetBildZ(const CPunkt& p) const
{
    EnsureMatrix();
    return m_oMatrix->ZeileMal(3, p) + (m_oVerschiebung && p.IsPosition() ? m_oVerschiebung->z : 0.0);
}

std::unique_ptr<CPunkt> CAffineAbbildung::GetUrbild(const CPunkt& p) const
{
    EnsureMatrix();
    const CPunkt q = m_oVerschiebung ? p - *m_oVerschiebung : p;
    return m_oMatrix->Loese(q);
}

// Always returns a point flagged as a position. When the system has no solution it is a default
// point, so a caller that must notice this needs GetUrbild, which returns null.
CPunkt CAffineAbbildung::GetUrbildPunkt(const CPunkt& p) const
{
    EnsureMatrix();
    const CPunkt q = m_oVerschiebung && p.IsPosition() ? p - *m_oVerschiebung : p;
    const std::unique_ptr<CPunkt> pLoesung = m_oMatrix->Loese(q);
    CPunkt ergebnis = pLoesung ? *pLoesung : CPunkt();
    ergebnis.SetPosition(TRUE);
    return ergebnis;
}

BOOL CAffineAbbildung::IsGleich(const CAffineAbbildung& m) const
{
    // A map without a matrix is the identity, whether or not it has been used before.
    EnsureMatrix();
    m.EnsureMatrix();
    if (!(*m_oMatrix == *m.m_oMatrix))
        return FALSE;
    if (!m_oVerschiebung && !m.m_oVerschiebung)
        return TRUE;
    // A translation that is present differs from an absent one, however short it is.
    if (!m_oVerschiebung || !m.m_oVerschiebung)
        return FALSE;
    return *m_oVerschiebung == *m.m_oVerschiebung;
}

bool CAffineAbbildung::IsBitGleich(const CAffineAbbildung& m) const
{
    const auto bitGleich = [](const CPunkt& a, const CPunkt& b)
    {
        // Comparing bytes tells 0.0 from -0.0 and finds a NaN equal to the same NaN, unlike ==.
        return a.GetFlags() == b.GetFlags() && std::memcmp(&a.x, &b.x, sizeof(double)) == 0 &&
               std::memcmp(&a.y, &b.y, sizeof(double)) == 0 && std::memcmp(&a.z, &b.z, sizeof(double)) == 0;
    };
    return m_oMatrix.has_value() == m.m_oMatrix.has_value() &&
           (!m_oMatrix || m_oMatrix->IsBitGleich(*m.m_oMatrix)) &&
           m_oVerschiebung.has_value() == m.m_oVerschiebung.has_value() &&
           (!m_oVerschiebung || bitGleich(*m_oVerschiebung, *m.m_oVerschiebung));
}

void CAffineAbbildung::Zuweisen(const CAffineAbbildung& m)
{
    if (&m == this)
        return;
    EnsureMatrix();
    m.EnsureMatrix();
    m_oMatrix = m.m_oMatrix;
    m_oVerschiebung = m.m_oVerschiebung;
}

// With this map as (A, s) and b as (B, t), the result is (AB, At + s). If A doubles, s = (1, 0, 0)
// and t = (3, 0, 0), the new translation is (7, 0, 0): the origin goes to 3, then to 7.
void CAffineAbbildung::Verketten(const CAffineAbbildung& b)
{
    EnsureMatrix();
    b.EnsureMatrix();
    if (!m_oVerschiebung && !b.m_oVerschiebung)
    {
        *m_oMatrix *= *b.m_oMatrix;
        return;
    }
    if (b.m_oVerschiebung)
    {
        // Needs the old matrix, so this must come before the matrices are multiplied.
        const CPunkt bild = m_oMatrix->Multipliziere(*b.m_oVerschiebung);
        if (m_oVerschiebung)
            *m_oVerschiebung += bild;
        else
            m_oVerschiebung = bild;
    }
    // At least one map had a translation, so one exists here. Two that cancel out leave a
    // negligible rest, which is dropped.
    if (m_oVerschiebung->Betrag() < GeoEps())
        m_oVerschiebung.reset();
    *m_oMatrix *= *b.m_oMatrix;
}

std::unique_ptr<CAffineAbbildung> CAffineAbbildung::operator*(const CAffineAbbildung& b) const
{
    auto pErgebnis = std::make_unique<CAffineAbbildung>(*this);
    pErgebnis->Verketten(b);
    return pErgebnis;
}

// Solving y = Mx + t gives x = M⁻¹y - M⁻¹t. For doubling with t = (4, 0, 0), the inverse halves
// and adds (-2, 0, 0). IsRegulaer has already filled in a missing matrix.
std::unique_ptr<CAffineAbbildung> CAffineAbbildung::CreateInverse() const
{
    if (!IsRegulaer())
        return nullptr;
    const std::unique_ptr<CMatrix> pInverse = m_oMatrix->CreateInverse();
    if (!pInverse)
        return nullptr;
    auto pErgebnis = std::make_unique<CAffineAbbildung>(*pInverse, nullptr);
    if (m_oVerschiebung)
        pErgebnis->m_oVerschiebung = -pInverse->Multipliziere(*m_oVerschiebung);
    return pErgebnis;
}

CEbene CAffineAbbildung::GetBild(const CEbene& e) const
{
    CPunkt fuss;
    e.GetAufpunkt(fuss);
    // The flags decide what each part gets: the foot point is also translated, the normal is not.
    fuss.SetPosition(TRUE);
    CPunkt normale = e.GetNormale();
    normale.SetPosition(FALSE);
    return CEbene(GetBild(fuss), GetBild(normale));
}

BOOL CAffineAbbildung::GetDrehwinkel(double& a1, double& a2, double& a3, BOOL bTransponiert) const
{
    // Creates no matrix: a map without one gives FALSE and leaves the angles untouched.
    if (!m_oMatrix)
        return FALSE;
    return m_oMatrix->GetDrehwinkel(a1, a2, a3, bTransponiert);
}

CPunkt CAffineAbbildung::GetVerschiebung() const
{
    return m_oVerschiebung ? *m_oVerschiebung : CPunkt();
}

void CAffineAbbildung::SetVerschiebung(const CPunkt& t)
{
    const double dLaenge = t.Betrag();
    if (CParameter::IsNull(dLaenge))
        m_oVerschiebung.reset();
    else
        m_oVerschiebung = t;
}

// Chained in front, t is not itself transformed: a doubling map shifted by (1, 0, 0) sends (3, 0,
// 0) to 7, not 8.
void CAffineAbbildung::Verschiebe(const CPunkt& t)
{
    CAffineAbbildung verschiebung(0.0, 0.0, 0.0, &t, FALSE);
    verschiebung.Verketten(*this);
    Zuweisen(verschiebung);
}

// With unit normal u, x goes to x - 2(x·u)u + 2(p·u)u; the factor 2 holds only for length 1. For p
// = (3, 0, 0) and n = (2, 0, 0), the first column is (-1, 0, 0) and t is (6, 0, 0), so (1, 0, 0)
// lands on (5, 0, 0).
void CAffineAbbildung::Spiegele(const CPunkt& p, const CPunkt& n)
{
    CPunkt u = n;
    u.Normiere();
    u.SetPosition(FALSE);
    CPunkt spalten[3];
    for (int k = 0; k < 3; ++k)
        spalten[k] = einheitsAchsen[k] - (2.0 * einheitsAchsen[k].Skalarprodukt(u)) * u;
    CPunkt t = (2.0 * u.Skalarprodukt(p)) * u;
    t.SetPosition(TRUE);
    CAffineAbbildung spiegelung(AusSpalten(spalten[0], spalten[1], spalten[2]), nullptr);
    spiegelung.SetVerschiebung(t);
    spiegelung.Verketten(*this);
    Zuweisen(spiegelung);
}

void CAffineAbbildung::Drehe(const CPunkt& c, const CPunkt& achse, double dWinkel)
{
    CPunkt u = achse;
    u.Normiere();
    const double dCos = std::cos(dWinkel), dSin = std::sin(dWinkel);
    // Keeps the part along the axis and turns the rest, with the angle in radians. A quarter turn
    // about z takes the x axis to the y axis.
    auto dreheVektor = [&](const CPunkt& e)
    {
        const CPunkt parallel = e.Skalarprodukt(u) * u;
        return parallel + dCos * (e - parallel) + dSin * u.Kreuzprodukt(e);
    };
    CPunkt spalten[3];
    for (int k = 0; k < 3; ++k)
        spalten[k] = dreheVektor(einheitsAchsen[k]);
    // Equals c - Rc, so points on the axis stay where they are.
    CPunkt t = c + dreheVektor(-c);
    t.SetPosition(TRUE);
    CAffineAbbildung drehung(AusSpalten(spalten[0], spalten[1], spalten[2]), nullptr);
    drehung.SetVerschiebung(t);
    drehung.Verketten(*this);
    Zuweisen(drehung);
}

// Yields (c, d) ∘ (a, b)⁻¹ ∘ this. The source frame comes first here, whereas the four-vector
// constructor alternates target and source. If (a, b) has no inverse, the map is left unchanged.
void CAffineAbbildung::VerketteSystemwechsel(const CPunkt& a, const CPunkt& b, const CPunkt& c,
                                             const CPunkt& d)
{
    const CAffineAbbildung systemA(a, b, nullptr);
    CAffineAbbildung wechsel(c, d, nullptr);
    const std::unique_ptr<CAffineAbbildung> pInversA = systemA.CreateInverse();
    if (!pInversA)
        return;
    wechsel.Verketten(*pInversA);
    wechsel.Verketten(*this);
    Zuweisen(wechsel);
}

void CAffineAbbildung::Serialize(CArchive& ar)
{
    CAbbildung::Serialize(ar);
    SerializeVersion(ar, 1, 0xFFFF, 0); // every version holds the same form
    if (ar.IsStoring())
    {
        // An absent part is stored as absent, not as an identity or a zero vector, so reading
        // restores the same state.
        ar << static_cast<DWORD>(m_oMatrix ? 1 : 0);
        if (m_oMatrix)
            m_oMatrix->Serialize(ar);
        ar << static_cast<DWORD>(m_oVerschiebung ? 1 : 0);
        if (m_oVerschiebung)
            m_oVerschiebung->Serialize(ar);
        return;
    }
    DWORD nMarke = 0;
    ar >> nMarke;
    // Cleared first, so that an object read into again keeps nothing of its former parts.
    m_oMatrix.reset();
    if (nMarke != 0)
        m_oMatrix.emplace().Serialize(ar);
    ar >> nMarke;
    m_oVerschiebung.reset();
    if (nMarke != 0)
        m_oVerschiebung.emplace().Serialize(ar);
}
