/*
 * Keeps a plane as a normal n and a distance d with n·p = d and answers distance, containment,
 * angle and projection questions from them. The constructors taking points or numbers all end in
 * Set, which brings n to unit length and scales d with it, so that dot products with n can be read
 * as lengths. A state beside the two values tells empty set, whole space and plane apart.
 * Durchstosspunkt carries the mirroring and the projection of edges, while ProjiziereSenkrecht
 * solves for z on its own.
 */
#include "geometry/Ebene.h"

#include "platform/base/Archive.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

CEbene::CEbene(const CPunkt& p, const CPunkt& n)
{
    // n needs no unit length here, as Set divides d by the same length: p = (0,0,3) and n =
    // (0,0,2) give d = 6, stored as n = (0,0,1), d = 3.
    Set(n, p.Skalarprodukt(n));
}

CEbene::CEbene(const CPunkt& n, double d)
{
    Set(n, d);
}

CEbene::CEbene(const CPunkt& p, const CPunkt& u, const CPunkt& v)
{
    const CPunkt n = u.Kreuzprodukt(v);
    // Parallel u and v give a cross product without length, and Set then leaves the empty set.
    Set(n, n.Skalarprodukt(p));
}

CEbene::CEbene(const CPunkt& p, const double& a, const double& b, const double& g)
{
    // The squares of these components add up to 1 for any angles, so Set has nothing to rescale.
    // Three zero angles give (0,0,1); b = π/2 alone gives (−1,0,0).
    const CPunkt n(std::sin(a) * std::sin(g) - std::cos(a) * std::sin(b) * std::cos(g),
                   -std::sin(a) * std::sin(b) * std::cos(g) - std::cos(a) * std::sin(g),
                   std::cos(b) * std::cos(g));
    Set(n, n.Skalarprodukt(p));
}

CEbene::CEbene(const CEbene& e) : CMathSet(e)
{
    *this = e;
}

CEbene& CEbene::operator=(const CEbene& e)
{
    if (&e == this)
        return *this;
    if (!e.m_normale)
    {
        m_normale = nullptr;
        m_dD = 0.0;
        m_nZustand = Leer;
        return *this;
    }
    // A plane keeps its state; only the normal and the distance are taken over.
    const CPunkt n = *e.m_normale;
    Set(n, e.m_dD);
    if (e.m_nZustand != Ebene)
        m_nZustand = e.m_nZustand;
    return *this;
}

void CEbene::Set(const CPunkt& n, const double& d)
{
    // n and d may be this plane's own normal and distance, so both are read before the old normal
    // object is let go.
    const double dAbstand = d;
    const double dLaenge = n.Betrag();
    CObjPunkt* pNormale = new CObjPunkt(n);
    pNormale->SetPosition(FALSE);
    m_normale = pNormale;
    m_dD = dAbstand;
    m_nZustand = Ebene;
    // Leaving a near-unit normal as it is keeps repeated copying from shifting n and d by
    // rounding.
    if (IsZero(dLaenge - 1.0))
        return;
    if (m_normale->Normiere())
        m_dD = dAbstand / dLaenge;
    else
        m_nZustand = Leer;
}

int CEbene::GetDimension() const
{
    switch (m_nZustand)
    {
    case Leer:
        return DimensionLeer;
    case Raum:
        return DimensionRaum;
    default:
        return DimensionEbene;
    }
}

double CEbene::GetUrsprungsAbstand() const
{
    return IsEmpty() ? DBL_MAX : -m_dD;
}

CPunkt& CEbene::GetAufpunkt(CPunkt& out) const
{
    out = m_dD * *m_normale;
    // The result thus carries the normal's mark as a direction; a caller that needs a place sets
    // it afterwards, as CreateAbbild does.
    out.SetFlags(m_normale->GetFlags());
    return out;
}

double CEbene::Abstand(const CPunkt& p) const
{
    if (IsValid())
        return m_normale->Skalarprodukt(p) - m_dD;
    return IsEmpty() ? DBL_MAX : 0.0;
}

BOOL CEbene::Enthaelt(const CPunkt& p) const
{
    if (!IsValid())
        return !IsEmpty();
    // A position is measured against the plane itself; a direction only has to be perpendicular to
    // the normal, so d plays no part for it.
    if (p.IsPosition())
        return std::fabs(Abstand(p)) < GeoEps();
    return std::fabs(m_normale->Skalarprodukt(p)) < GeoEps2();
}

BOOL CEbene::EnthaeltKante(const CKante& k) const
{
    if (IsValid() && k.IsValid())
    {
        const double eps = GeoEps();
        return std::fabs(Abstand(*k.GetAnfangsPunkt())) < eps && std::fabs(Abstand(*k.GetEndPunkt())) < eps;
    }
    return !IsEmpty() || k.IsEmpty();
}

BOOL CEbene::IsParallel(const CEbene& e) const
{
    // TRUE here also means that there are no two planes to compare, so callers that need real
    // planes test IsValid as well.
    if (!IsValid() || !e.IsValid())
        return TRUE;
    return m_normale->IsParallel(*e.m_normale);
}

BOOL CEbene::IsIdentisch(const CEbene& e) const
{
    if (!IsValid() || !e.IsValid() || !IsParallel(e))
        return FALSE;
    // The dot product is 1 or −1 here and evens out opposite normals: n = (0,0,1), d = 3 and n =
    // (0,0,−1), d = −3 give −1·3 + 3 = 0.
    return std::fabs(m_normale->Skalarprodukt(*e.m_normale) * m_dD - e.m_dD) < GeoEps();
}

double CEbene::AbstandEbene(const CEbene& e) const
{
    if (IsValid() && e.IsValid())
    {
        if (!IsParallel(e))
            return 0.0;
        // Signed along this plane's normal: d = 3 with n = (0,0,1) against d = −5 with n =
        // (0,0,−1) gives 5 − 3 = 2.
        return e.m_dD * m_normale->Skalarprodukt(*e.m_normale) - m_dD;
    }
    return IsEmpty() || e.IsEmpty() ? DBL_MAX : 0.0;
}

BOOL CEbene::IsParallelKante(const CKante& k) const
{
    if (!IsValid() || !k.IsValid())
        return TRUE;
    const double c = std::fabs(k.GetRichtung().Skalarprodukt(*m_normale));
    // Rounding can lift c above 1, where acos has no value; the edge then stands along the normal.
    if (c >= 1.0)
        return FALSE;
    return GeoDienste::dPiHalbe - std::acos(c) < GeoEps();
}

double CEbene::AbstandKante(const CKante& k) const
{
    if (IsEmpty() || k.IsEmpty())
        return DBL_MAX;
    // So 0 also stands for an edge that crosses the plane, not just for one lying in it;
    // SchneideGueltigeKante relies on this.
    if (!IsValid() || !k.IsValid() || !IsParallelKante(k))
        return 0.0;
    return m_normale->Skalarprodukt(*k.GetAnfangsPunkt()) - m_dD;
}

BOOL CEbene::operator==(const CEbene& e) const
{
    if (!IsValid() || !e.IsValid() || e.GetDimension() != DimensionEbene)
        return FALSE;
    return &e == this || IsIdentisch(e);
}

double CEbene::GetHorizontalWinkel() const
{
    if (!IsValid() || (m_normale->x == 0.0 && m_normale->y == 0.0))
        return 0.0;
    return CPunkt(-m_normale->y, m_normale->x, 0.0).GetWinkelXY();
}

double CEbene::GetNeigungswinkel() const
{
    if (!IsValid() || (m_normale->x == 0.0 && m_normale->y == 0.0))
        return 0.0;
    const CPunkt h(-m_normale->y, m_normale->x, 0.0);
    // h is horizontal in the plane, so n × h runs up the slope: n = (0.6,0,0.8) gives
    // (−0.48,0,0.36), about 36.9°. A normal facing down takes the supplement.
    const double dWinkel = m_normale->Kreuzprodukt(h).GetNeigungswinkel();
    return m_normale->z < 0.0 ? GeoDienste::dPi - dWinkel : dWinkel;
}

double CEbene::GetWinkel(const CEbene& e) const
{
    if (!IsValid() || !e.IsValid())
        return 0.0;
    return m_normale->GetWinkel(*e.m_normale);
}

BOOL CEbene::Durchstosspunkt(const CPunkt& p, CPunkt& out, const CPunkt* pRichtung) const
{
    const CPunkt& n = *m_normale;
    if (pRichtung == nullptr)
    {
        const double nn = n.Skalarprodukt(n);
        if (nn < GeoEps2())
            return FALSE; // a normal without length has no foot point
        out = p + ((m_dD - n.Skalarprodukt(p)) / nn) * n;
        return TRUE;
    }
    const double e = n.Skalarprodukt(*pRichtung);
    if (std::fabs(e) < GeoEps2())
        return FALSE;
    out = p + ((m_dD - n.Skalarprodukt(p)) / e) * *pRichtung;
    return TRUE;
}

BOOL CEbene::ProjiziereSenkrecht(CPunkt& p) const
{
    if (!IsValid())
        return FALSE;
    const CPunkt& n = *m_normale;
    if (std::fabs(n.z) >= GeoEps2())
    {
        // Only z moves: n = (0.6,0,0.8), d = 4 and x = 4 give z = (4 − 2.4) / 0.8 = 2.
        p.z = (m_dD - n.x * p.x - n.y * p.y) / n.z;
        return TRUE;
    }
    if (!Enthaelt(p))
        return FALSE;
    p.z = 0.0;
    return TRUE;
}

CPunkt CEbene::Spiegele(const CPunkt& p) const
{
    CPunkt f;
    Durchstosspunkt(p, f, nullptr);
    return f - (p - f);
}

BOOL CEbene::ProjiziereKante(const CKante& k, CKante& out, const CPunkt* pRichtung) const
{
    CPunkt p1, p2;
    if (!Durchstosspunkt(*k.GetAnfangsPunkt(), p1, pRichtung) ||
        !Durchstosspunkt(*k.GetEndPunkt(), p2, pRichtung))
        return FALSE;
    out = CKante(p1, p2);
    // out is already written when both ends fall on one point; FALSE then tells that no edge is
    // left.
    return p1 != p2;
}

const CPunkt* CEbene::Umdrehen()
{
    if (IsValid())
    {
        // d and n change sign together, so the point set stays the same. The normal object itself
        // is altered, and whoever holds it sees the turn.
        m_dD = -m_dD;
        CObjPunkt& n = *m_normale;
        n.x = -n.x;
        n.y = -n.y;
        n.z = -n.z;
    }
    return static_cast<CObjPunkt*>(m_normale);
}

void CEbene::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // ReadAfter takes these values in the same order, so both must change together.
        ar << static_cast<WORD>(m_nZustand) << m_dD
           << static_cast<const CObject*>(static_cast<CObjPunkt*>(m_normale));
        return;
    }
    ReadAfter(ar);
}
