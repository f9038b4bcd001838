/*
 * Builds 3×3 matrices and keeps a state and rank beside the elements, so that inverting and
 * solving can take the short way: an orthonormal matrix needs only its transpose, while other
 * regular ones go through Eliminiere. State and rank are set by the constructor, carried through
 * products and scalings where they follow from the operands, or worked out afresh by
 * BestimmeZustand, which runs Eliminiere on a copy. What counts as zero there is decided by
 * GeoEps(). Element access through operator() counts from 1, while m_a and the elimination count
 * from 0.
 */
#include "geometry/Matrix.h"

#include "platform/base/Archive.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace
{
// The supplementary candidate of an arc sine uses this constant, not π.
constexpr double dPiKandidat = 3.141592656;
constexpr double dWinkelToleranz = 1e-6;
constexpr double dKosinusToleranz = 1e-10;

double ArcSin(double x)
{
    // A quotient of rounded elements can come out slightly beyond ±1, where asin would return NaN.
    return std::asin(std::clamp(x, -1.0, 1.0));
}

// Of t and π − t, the candidate with the smaller deviation; bErsterBeiGleichheit picks t on a tie.
template <class Abweichung> double WaehleKandidat(double t, Abweichung abweichung, bool bErsterBeiGleichheit)
{
    // Both candidates have the same sine, so the cosine has to decide: for sine 0.5 and cosine
    // −0.87, t = 30° deviates by 1.73 and 150° by almost nothing, so 150° is returned.
    const double t2 = dPiKandidat - t;
    const double f1 = abweichung(t), f2 = abweichung(t2);
    if (f1 < f2 || (f1 == f2 && bErsterBeiGleichheit))
        return t;
    return t2;
}
} // namespace

CMatrix::CMatrix() : m_a{1, 0, 0, 0, 1, 0, 0, 0, 1} {}

CMatrix::CMatrix(double s) : m_a{0, 0, 0, 0, 0, 0, 0, 0, 0}
{
    const double eps = GeoEps();
    if (std::fabs(s) < eps)
    {
        m_nZustand = Singulaer;
        m_nRang = 0;
        return;
    }
    double dDiagonale = s;
    m_nZustand = Regulaer;
    // A factor within the tolerance of ±1 is snapped to exactly ±1, so the elements match the
    // orthonormal state. Since −1 qualifies too, Orthonormal does not imply a rotation.
    if (std::fabs(std::fabs(s) - 1.0) < eps)
    {
        dDiagonale = s > 0.0 ? 1.0 : -1.0;
        m_nZustand = Orthonormal;
    }
    m_a[0] = m_a[4] = m_a[8] = dDiagonale;
}

// State and rank are taken as passed and not checked against the rows; a wrong Orthonormal would
// make CreateInverse return a mere transpose.
CMatrix::CMatrix(const double zeile1[3], const double zeile2[3], const double zeile3[3], int nZustand,
                 int nRang)
    : m_nRang(static_cast<WORD>(nRang)), m_nZustand(nZustand)
{
    for (int j = 0; j < nOrdnung; ++j)
    {
        m_a[j] = zeile1[j];
        m_a[3 + j] = zeile2[j];
        m_a[6 + j] = zeile3[j];
    }
}

CMatrix::CMatrix(const CPunkt& a, const CPunkt& b, const CPunkt& c, BOOL bZeilen)
{
    const CPunkt* vektoren[3] = {&a, &b, &c};
    for (int i = 1; i <= nOrdnung; ++i)
        for (int j = 1; j <= nOrdnung; ++j)
            (*this)(i, j) = bZeilen ? (*vektoren[i - 1])[j] : (*vektoren[j - 1])[i];
    BestimmeZustand();
}

// Rank and state keep their member defaults, 3 and Orthonormal, which hold for any product of
// rotations and for its transpose.
CMatrix::CMatrix(double a1, double a2, double a3, BOOL bTransponiert)
{
    const double c1 = std::cos(a1), s1 = std::sin(a1), c2 = std::cos(a2), s2 = std::sin(a2);
    const double c3 = std::cos(a3), s3 = std::sin(a3);
    const double m[9] = {c1 * c2,
                         -s1 * c3 - c1 * s2 * s3,
                         s1 * s3 - c1 * s2 * c3,
                         s1 * c2,
                         c1 * c3 - s1 * s2 * s3,
                         -c1 * s3 - s1 * s2 * c3,
                         s2,
                         c2 * s3,
                         c2 * c3};
    std::copy(m, m + 9, m_a);
    if (bTransponiert)
        Transponiere();
}

CMatrix::CMatrix(double a1, double a2)
{
    const double c1 = std::cos(a1), s1 = std::sin(a1), c2 = std::cos(a2), s2 = std::sin(a2);
    const double m[9] = {c1, -s1, 0.0, c2 * s1, c1 * c2, -s2, s2 * s1, c1 * s2, c2};
    std::copy(m, m + 9, m_a);
}

CMatrix::CMatrix(const CPunkt& achse, double dWinkel)
{
    // The axis enters only through its two direction angles, so its length does not matter. A zero
    // vector leaves both angles 0 and thus turns about the x axis.
    const double dAzimut = (achse.x != 0.0 || achse.y != 0.0) ? achse.GetWinkelXY() : 0.0;
    const double dElevation = achse.z != 0.0 ? achse.GetNeigungswinkel() : 0.0;
    const double ux = std::cos(dElevation) * std::cos(dAzimut), uy = std::cos(dElevation) * std::sin(dAzimut);
    const double uz = std::sin(dElevation);
    const double c = std::cos(dWinkel), s = std::sin(dWinkel), t = 1.0 - c;
    const double m[9] = {c + t * ux * ux,      t * ux * uy - s * uz, t * ux * uz + s * uy,
                         t * uy * ux + s * uz, c + t * uy * uy,      t * uy * uz - s * ux,
                         t * uz * ux - s * uy, t * uz * uy + s * ux, c + t * uz * uz};
    std::copy(m, m + 9, m_a);
}

CMatrix::CMatrix(const CPunkt& a, const CPunkt& b)
{
    // Parallel vectors span no plane; the zero third column makes the result singular, which
    // callers can see from IsRegulaer().
    if (a.IsParallel(b))
    {
        *this = CMatrix(a, b, CPunkt(0.0, 0.0, 0.0), FALSE);
        return;
    }
    CPunkt e1 = a;
    e1.Normiere();
    // Subtracting b's share along e1 is right only because e1 already has length 1. With a =
    // (2,0,0) and b = (3,4,0), e1 is (1,0,0), the remainder (0,4,0), and e2 becomes (0,1,0).
    CPunkt e2 = b - b.Skalarprodukt(e1) * e1;
    e2.Normiere();
    const CPunkt e3 = e1.Kreuzprodukt(e2);
    for (int i = 1; i <= nOrdnung; ++i)
    {
        (*this)(i, 1) = e1[i];
        (*this)(i, 2) = e2[i];
        (*this)(i, 3) = e3[i];
    }
}

CPunkt CMatrix::GetZeile(int i) const
{
    const int k = GeoDienste::ZyklischerIndex(i, nOrdnung);
    return CPunkt(m_a[k * 3], m_a[k * 3 + 1], m_a[k * 3 + 2]);
}

CPunkt CMatrix::GetSpalte(int j) const
{
    const int k = GeoDienste::ZyklischerIndex(j, nOrdnung);
    return CPunkt(m_a[k], m_a[3 + k], m_a[6 + k]);
}

// Writing through operator() leaves state and rank untouched, so this must run after elements are
// changed that way.
void CMatrix::BestimmeZustand()
{
    // Eliminiere overwrites its rows, hence the copy.
    double arbeit[9];
    std::copy(m_a, m_a + 9, arbeit);
    double* zeilen[3] = {arbeit, arbeit + 3, arbeit + 6};
    const int nRang = Eliminiere(zeilen, nullptr, 0, nOrdnung, nOrdnung);
    m_nRang = static_cast<WORD>(nRang);
    if (nRang < nOrdnung)
    {
        m_nZustand = Singulaer;
        return;
    }
    const double eps = GeoEps();
    // Orthonormal is assumed until one pair of rows disproves it: a row times itself must give 1,
    // and times another row 0. The break leaves the inner loop and the changed state ends the
    // outer one.
    m_nZustand = Orthonormal;
    for (int i = 1; i <= nOrdnung && m_nZustand == Orthonormal; ++i)
        for (int j = 1; j <= nOrdnung; ++j)
        {
            const double dSoll = i == j ? 1.0 : 0.0;
            if (std::fabs(GetZeile(i).Skalarprodukt(GetZeile(j)) - dSoll) >= eps)
            {
                m_nZustand = Regulaer;
                break;
            }
        }
}

CMatrix& CMatrix::operator*=(const CMatrix& b)
{
    // The product is collected apart because each element still needs the old row of this matrix,
    // and b may be this very matrix.
    double p[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            p[i * 3 + j] =
                m_a[i * 3] * b.m_a[j] + m_a[i * 3 + 1] * b.m_a[3 + j] + m_a[i * 3 + 2] * b.m_a[6 + j];
    std::copy(p, p + 9, m_a);
    if (m_nZustand == b.m_nZustand && m_nZustand != Orthonormal)
        BestimmeZustand();
    else if (b.m_nZustand == Singulaer)
    {
        m_nZustand = Singulaer;
        m_nRang = b.m_nRang;
    }
    else if (m_nZustand != Singulaer)
        SetzeZustand(m_nZustand == Orthonormal && b.m_nZustand == Orthonormal ? Orthonormal : Regulaer);
    return *this;
}

CMatrix CMatrix::operator*(const CMatrix& b) const
{
    CMatrix m(*this);
    m *= b;
    return m;
}

CMatrix& CMatrix::operator*=(double s)
{
    const double eps = GeoEps();
    if (std::fabs(s) < eps)
    {
        std::fill(m_a, m_a + 9, 0.0);
        m_nZustand = Singulaer;
        m_nRang = 0;
        return *this;
    }
    bool bNeuBestimmen = false;
    if (std::fabs(std::fabs(s) - 1.0) < eps)
        s = s > 0.0 ? 1.0 : -1.0;
    else if (m_nZustand == Orthonormal)
        m_nZustand = Regulaer;
    else if (m_nZustand == Regulaer)
        bNeuBestimmen = true;
    for (double& a : m_a)
        a *= s;
    if (bNeuBestimmen)
        BestimmeZustand();
    return *this;
}

// Changing every sign alters neither the rank nor the products of rows with each other, so the
// copied state still holds.
CMatrix CMatrix::operator-() const
{
    CMatrix m(*this);
    for (double& a : m.m_a)
        a = -a;
    return m;
}

bool CMatrix::operator==(const CMatrix& b) const
{
    if (m_nRang != b.m_nRang || m_nZustand != b.m_nZustand)
        return false;
    const double eps = GeoEps();
    for (int k = 0; k < 9; ++k)
        if (std::fabs(m_a[k] - b.m_a[k]) > eps)
            return false;
    return true;
}

bool CMatrix::IsBitGleich(const CMatrix& b) const
{
    // memcmp also tells 0.0 from −0.0, which a numeric comparison would treat as equal.
    return m_nRang == b.m_nRang && m_nZustand == b.m_nZustand && std::memcmp(m_a, b.m_a, sizeof m_a) == 0;
}

void CMatrix::Transponiere()
{
    std::swap(m_a[1], m_a[3]);
    std::swap(m_a[2], m_a[6]);
    std::swap(m_a[5], m_a[7]);
}

std::unique_ptr<CMatrix> CMatrix::CreateInverse() const
{
    if (m_nZustand == Orthonormal)
    {
        auto pInverse = std::make_unique<CMatrix>(*this);
        pInverse->Transponiere();
        return pInverse;
    }
    if (m_nZustand == Singulaer)
    {
        CParameter::SetFehler(CParameter::FehlerSingulaereMatrix, static_cast<const CString*>(nullptr));
        return nullptr;
    }
    double arbeit[3][6];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
            arbeit[i][j] = m_a[i * 3 + j];
            arbeit[i][3 + j] = i == j ? 1.0 : 0.0;
        }
    double* zeilen[3] = {arbeit[0], arbeit[1], arbeit[2]};
    // Turns [M | I] into [I | M⁻¹]. The rows are read back through zeilen, not arbeit, because
    // pivoting swaps the row pointers.
    Eliminiere(zeilen, nullptr, 3, 3, 3);
    return std::make_unique<CMatrix>(zeilen[0] + 3, zeilen[1] + 3, zeilen[2] + 3, Regulaer, nOrdnung);
}

std::unique_ptr<CPunkt> CMatrix::Loese(const CPunkt& b) const
{
    if (m_nZustand == Orthonormal)
    {
        // For orthonormal columns x = Mᵀ·b, so each coordinate is one column times b.
        auto p = std::make_unique<CPunkt>(GetSpalte(1).Skalarprodukt(b), GetSpalte(2).Skalarprodukt(b),
                                          GetSpalte(3).Skalarprodukt(b));
        return p;
    }
    double arbeit[3][4];
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
            arbeit[i][j] = m_a[i * 3 + j];
        arbeit[i][3] = b[i + 1];
    }
    double* zeilen[3] = {arbeit[0], arbeit[1], arbeit[2]};
    BOOL pivot[3];
    const int nRang = Eliminiere(zeilen, pivot, 1, 3, 3);
    // Rows past the rank have no coefficients left; a remainder on their right side is a
    // contradiction.
    for (int i = nRang; i < 3; ++i)
        if (std::fabs(zeilen[i][3]) >= GeoEps())
            return nullptr;
    auto p = std::make_unique<CPunkt>(0.0, 0.0, 0.0);
    int nZeile = 0;
    // Unknowns without a pivot stay 0, and only pivot columns use up a row. For diag(1,0,2) and b
    // = (5,0,4), columns 0 and 2 have pivots and the result is (5,0,2); with b = (5,1,4) the
    // remainder 1 gives null.
    for (int j = 0; j < 3; ++j)
        if (pivot[j])
            (*p)[j + 1] = zeilen[nZeile++][3];
    return p;
}

// Undoes the three-angle constructor by reading the elements that are products of few sines and
// cosines. On FALSE some angles may already be set, so they are to be used only on TRUE.
BOOL CMatrix::GetDrehwinkel(double& a1, double& a2, double& a3, BOOL bTransponiert) const
{
    const CMatrix& m = *this;
    a1 = a2 = a3 = 0.0;
    if (!bTransponiert)
    {
        if (std::fabs(m(3, 1)) > 1.0)
            return FALSE;
        // At a2 = π/2 the first row holds only −sin(a1 + a3) and −cos(a1 + a3), so the angles
        // cannot be separated: a1 stays 0 and a3 takes the whole sum.
        if (m(3, 1) + dWinkelToleranz > 1.0)
        {
            a2 = GeoDienste::dPiHalbe;
            a3 = WaehleKandidat(
                ArcSin(-m(1, 2)), [&](double w) { return std::fabs(std::cos(w) + m(1, 3)); }, true);
            return TRUE;
        }
        a2 = ArcSin(m(3, 1));
        const double cb = std::cos(a2);
        // These elements are cos a1·cos a2 and sin a1·cos a2, so their squares must add up to cos²
        // a2; otherwise the matrix does not have this form.
        if (std::fabs(m(1, 1) * m(1, 1) + m(2, 1) * m(2, 1) - cb * cb) > dWinkelToleranz)
            return FALSE;
        a1 = WaehleKandidat(
            ArcSin(m(2, 1) / cb), [&](double w) { return std::fabs(cb * std::cos(w) - m(1, 1)); }, true);
        if (std::fabs(m(3, 2) * m(3, 2) + m(3, 3) * m(3, 3) - cb * cb) > dWinkelToleranz)
            return FALSE;
        a3 = WaehleKandidat(
            ArcSin(m(3, 2) / cb), [&](double w) { return std::fabs(cb * std::cos(w) - m(3, 3)); }, false);
        return TRUE;
    }
    if (std::fabs(m(1, 3)) > 1.0)
        return FALSE;
    a2 = ArcSin(m(1, 3));
    const double cb = std::cos(a2);
    // With cos a2 this close to zero the quotients below cannot be formed, so a1 stays 0.
    if (std::fabs(cb) <= dKosinusToleranz)
    {
        a3 = ArcSin(-m(2, 1));
        return TRUE;
    }
    a1 = WaehleKandidat(
        ArcSin(m(1, 2) / cb), [&](double w) { return std::fabs(cb * std::cos(w) - m(1, 1)); }, false);
    a3 = WaehleKandidat(
        ArcSin(m(2, 3) / cb), [&](double w) { return std::fabs(cb * std::cos(w) - m(3, 3)); }, false);
    return TRUE;
}

void CMatrix::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        for (const double a : m_a)
            ar << a;
        // Rank 3 is stored as 0x00030003.
        ar << static_cast<DWORD>(nOrdnung | (static_cast<DWORD>(m_nRang) << 16));
        return;
    }
    for (double& a : m_a)
        ar >> a;
    DWORD nOrdnungUndRang = 0;
    ar >> nOrdnungUndRang;
    // The order is always 3; only the rank word is taken, and the state replaces it below.
    m_nRang = HIWORD(nOrdnungUndRang);
    BestimmeZustand();
}

// Rows are exchanged by swapping the pointers in ppZeilen, so callers must read results through
// that array. Each row needs nPivotSpalten + nExtra elements. For [1 2 | 5] and [4 2 | 8], the row
// with 4 comes first, and the last column ends as 1 and 2, the solution.
int Eliminiere(double** ppZeilen, BOOL* pbPivot, int nExtra, int nPivotSpalten, int nZeilen)
{
    const double eps = GeoEps();
    const int nSpalten = nPivotSpalten + nExtra;
    if (pbPivot != nullptr)
        std::fill(pbPivot, pbPivot + nPivotSpalten, FALSE);
    int r = 0;
    for (int j = 0; j < nPivotSpalten && r < nZeilen; ++j)
    {
        int nBeste = r;
        for (int k = r + 1; k < nZeilen; ++k)
            if (std::fabs(ppZeilen[k][j]) > std::fabs(ppZeilen[nBeste][j]))
                nBeste = k;
        const double dPivot = ppZeilen[nBeste][j];
        // r stays put, so the same row position is tried with the next column. The tolerance is
        // absolute: uniformly tiny rows count as rank 0.
        if (std::fabs(dPivot) < eps)
            continue;
        std::swap(ppZeilen[nBeste], ppZeilen[r]);
        if (pbPivot != nullptr)
            pbPivot[j] = TRUE;
        double* pPivotZeile = ppZeilen[r];
        for (int k = 0; k < nZeilen; ++k)
        {
            if (k == r)
                continue;
            // The pivot row is still unscaled here, which is why the factor divides by dPivot;
            // scaling it before this loop would make the factor wrong.
            const double f = ppZeilen[k][j] / dPivot;
            for (int c = j + 1; c < nSpalten; ++c)
                ppZeilen[k][c] -= f * pPivotZeile[c];
            ppZeilen[k][j] = 0.0;
        }
        for (int c = j + 1; c < nSpalten; ++c)
            pPivotZeile[c] /= dPivot;
        pPivotZeile[j] = 1.0;
        ++r;
    }
    return r;
}

// The rank covers the normals alone: rank 1 does not tell coinciding planes from parallel ones. At
// rank 3 the pivots lie in columns 0 to 2 in row order, so the last column is X itself.
int SchneideDreiEbenenGleichungen(const CPunkt normalen[3], const double abstaende[3], CPunkt& x)
{
    double arbeit[3][4];
    for (int i = 0; i < 3; ++i)
    {
        arbeit[i][0] = normalen[i].x;
        arbeit[i][1] = normalen[i].y;
        arbeit[i][2] = normalen[i].z;
        arbeit[i][3] = abstaende[i];
    }
    double* zeilen[3] = {arbeit[0], arbeit[1], arbeit[2]};
    const int nRang = Eliminiere(zeilen, nullptr, 1, 3, 3);
    if (nRang == 3)
        x = CPunkt(zeilen[0][3], zeilen[1][3], zeilen[2][3]);
    return nRang;
}

void EbenenGleichung(const CPunkt& p, const CPunkt& u, const CPunkt& v, double& a, double& b, double& c,
                     double& d)
{
    // The normal is not normalised, and d carries the same scale: P = (0,0,5), u = (2,0,0), v =
    // (0,3,0) give (0,0,6) and d = 30. Parallel u and v give all zeros.
    const CPunkt n = u.Kreuzprodukt(v);
    a = n.x;
    b = n.y;
    c = n.z;
    d = n.Skalarprodukt(p);
}
