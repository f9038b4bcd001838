/*
 * Implements two projections as affine maps. The one onto a coordinate plane maps a point by
 * picking coordinates through selectors and builds a matrix only when EnsureMatrix is called. The
 * oblique one works out its matrix and shift once, in the constructor, and leaves the mapping to
 * the base class; if its input is unusable it records a status and sets neither.
 */
#include "geometry/Projektion.h"

#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "platform/base/Archive.h"

#include <cmath>

IMPLEMENT_SERIAL(COrthProjektion, CAffineAbbildung, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CParaProjektion, CAffineAbbildung, VERSIONABLE_SCHEMA | 1)

namespace
{
struct Auswahl
{
    int x, y;
};
// Source coordinates of image x and y per kind.
constexpr Auswahl orthAuswahl[4] = {{1, 2}, {2, 3}, {3, 1}, {1, 3}};

BOOL IsOrthArt(int nArt)
{
    return nArt >= 0 && nArt <= 3;
}

// The unit coordinate axis along which v has its smallest share.
CPunkt FernsteAchse(const CPunkt& v)
{
    // Ties go to x before y, so (1, 1, 1) gives the x axis.
    const double ax = std::fabs(v.x), ay = std::fabs(v.y), az = std::fabs(v.z);
    if (ax <= ay && ax <= az)
        return CPunkt(1.0, 0.0, 0.0);
    return ay <= az ? CPunkt(0.0, 1.0, 0.0) : CPunkt(0.0, 0.0, 1.0);
}
} // namespace

COrthProjektion::COrthProjektion(int nArt)
{
    SetArt(nArt);
}

void COrthProjektion::SetArt(int nArt)
{
    // An unknown kind is kept as given, but its selectors are all 0, so every point maps to the
    // origin. Kind 2 selects z and x: (5, 6, 7) becomes (7, 5, 0).
    m_nArt = nArt;
    m_nQuelleX = IsOrthArt(nArt) ? orthAuswahl[nArt].x : 0;
    m_nQuelleY = IsOrthArt(nArt) ? orthAuswahl[nArt].y : 0;
    m_nQuelleZ = 0;
}

CPunkt& COrthProjektion::Abbilden(CPunkt& p) const
{
    // All three are read before p is written, since p is also the source: kind 2 still needs the
    // old x for the new y.
    const double x = GetBildX(p), y = GetBildY(p), z = GetBildZ(p);
    p.x = x;
    p.y = y;
    p.z = z;
    p.SetKantenEnde(FALSE);
    p.SetGitterWort(0);
    return p;
}

int COrthProjektion::EnsureMatrix() const
{
    if (!IsOrthArt(m_nArt))
    {
        if (!GetMatrixRoh())
            SetMatrix(CMatrix(1.0));
        return 0;
    }
    if (!GetMatrixRoh())
    {
        double zeilen[3][3] = {};
        zeilen[0][m_nQuelleX - 1] = 1.0;
        zeilen[1][m_nQuelleY - 1] = 1.0;
        SetMatrix(CMatrix(CPunkt(zeilen[0][0], zeilen[0][1], zeilen[0][2]),
                          CPunkt(zeilen[1][0], zeilen[1][1], zeilen[1][2]), CPunkt(0.0, 0.0, 0.0), TRUE));
    }
    return 1;
}

void COrthProjektion::Zuweisen(const COrthProjektion& m)
{
    CAffineAbbildung::Zuweisen(m);
    m_nArt = m.m_nArt;
    m_nQuelleX = m.m_nQuelleX;
    m_nQuelleY = m.m_nQuelleY;
    m_nQuelleZ = m.m_nQuelleZ;
}

CParaProjektion::CParaProjektion(const CEbene& e, const CPunkt& d)
{
    m_richtung = d;
    const double eps = GeoEps();
    auto scheitert = [] {
        CParameter::SetFehler(CParameter::FehlerUngueltigeKonstruktion, static_cast<const CString*>(nullptr));
    };
    if (!e.IsValid() || d.Betrag() < eps)
    {
        scheitert();
        return;
    }
    const CPunkt& n = e.GetNormale();
    CPunkt w(n.x + 1.0, n.y + 1.0, n.z + 1.0);
    // For a unit normal along −(1, 1, 1) the helper runs against the normal and the product is
    // negative; moving x by 2 turns it out of that line.
    if (w.Skalarprodukt(n) < GeoEps2())
        w.x -= 2.0;
    CPunkt u1 = n.Kreuzprodukt(w);
    // Near (1, 1, 1) that helper runs along the normal and the axes would vanish: the coordinate
    // axis farthest from the normal serves there.
    if (u1.Betrag() < 0.1 * n.Betrag() * w.Betrag())
        u1 = n.Kreuzprodukt(FernsteAchse(n));
    const CPunkt u2 = n.Kreuzprodukt(u1);
    // Solves p + s·d = a + a combination of u1 and u2 for s by Cramer's rule. The determinant
    // vanishes when d lies in the plane.
    const double dDet = CPunkt::Spatprodukt(-d, u1, u2);
    if (std::fabs(dDet) < eps)
    {
        scheitert();
        return;
    }
    // s grows by p·k, so the linear part is the identity plus d times k, row by row below.
    const CPunkt k = (1.0 / dDet) * u1.Kreuzprodukt(u2);
    const double zeile1[3] = {1.0 + d.x * k.x, d.x * k.y, d.x * k.z};
    const double zeile2[3] = {d.y * k.x, 1.0 + d.y * k.y, d.y * k.z};
    const double zeile3[3] = {d.z * k.x, d.z * k.y, 1.0 + d.z * k.z};
    CMatrix matrix(zeile1, zeile2, zeile3, CMatrix::Regulaer, 3);
    matrix.BestimmeZustand();
    SetMatrix(matrix);
    CPunkt a;
    e.GetAufpunkt(a);
    // The share of s that does not depend on p. For the plane z = 5 and d = (0, 0, 1), k is (0, 0,
    // −1) and s is 5, so (x, y, z) goes to (x, y, 5).
    const double s = CPunkt::Spatprodukt(-a, u1, u2) / dDet;
    CPunkt t = s * d;
    t.SetPosition(TRUE);
    SetVerschiebung(t);
}

void COrthProjektion::Serialize(CArchive& ar)
{
    CAffineAbbildung::Serialize(ar);
    SerializeVersion(ar, 1, 0xFFFF, 0); // every version holds the same kind word
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m_nArt);
        return;
    }
    LONG nArt = 0;
    ar >> nArt;
    // The selectors are not stored; SetArt derives them from the kind.
    SetArt(nArt);
}

void CParaProjektion::Serialize(CArchive& ar)
{
    CAffineAbbildung::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    m_richtung.Serialize(ar);
}
