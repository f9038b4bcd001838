// Intersections and images of planes: set-valued results owned by the caller.
#include "core/SwallowExceptions.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/BildRang.h"
#include "geometry/Ebene.h"
#include "geometry/Matrix.h"
#include "geometry/SimpleSet.h"

#include <cmath>

namespace
{
// Keeps a result only when it is valid and of the given dimension.
template <class T> BOOL Behalte(CMathSet* pErgebnis, int nDimension, T*& pOut)
{
    // Takes over pErgebnis in every case: it is handed on through pOut or deleted. The dimension
    // test has to precede the cast, which checks nothing itself.
    if (pErgebnis != nullptr && pErgebnis->IsValid() && pErgebnis->GetDimension() == nDimension)
    {
        pOut = static_cast<T*>(pErgebnis);
        return TRUE;
    }
    delete pErgebnis;
    pOut = nullptr;
    return FALSE;
}
} // namespace

BOOL CEbene::Schneide(CMathSet*& pOut, const CEbene& e) const
{
    pOut = nullptr;
    const CEbene* pEingabe = nullptr;
    if (IsValid() && e.IsValid())
    {
        const CPunkt &n = *m_normale, &ne = *e.m_normale;
        const double nne = n.Skalarprodukt(ne);
        // For a small angle φ, 1 − cos φ is about φ²/2, which is why the square of eps is the
        // limit here.
        if (std::fabs(1.0 - std::fabs(nne)) < GeoEps2())
        {
            // Opposite normals count as the same plane: nne = −1, e.m_dD = −3 and m_dD = 3 give 0.
            // Parallel planes that lie apart leave both pointers null and end as the empty set
            // below.
            if (std::fabs(nne * e.m_dD - m_dD) < GeoEps())
                pEingabe = this;
        }
        else
        {
            // The cut line runs along r. The third plane, r·x = 0 through the origin, picks one
            // point of it: z = 2 with x = 1 gives r = (0,1,0) and the point (1,0,2).
            const CPunkt r = n.Kreuzprodukt(ne);
            const CPunkt normalen[3] = {ne, n, r};
            const double abstaende[3] = {e.m_dD, m_dD, 0.0};
            CPunkt x;
            if (SchneideDreiEbenenGleichungen(normalen, abstaende, x) == 3)
                pOut = new CKante(x, r.GetWinkelXY(), r.GetNeigungswinkel());
            else
                pOut = CSimpleSet::NeueLeereMenge();
        }
    }
    else if (!IsEmpty() && !e.IsEmpty() && m_nZustand != e.m_nZustand)
        pEingabe = IsValid() ? this : &e;
    // pEingabe is an operand that is itself the answer, a coinciding plane or the plane cut with
    // the whole space. It is copied, as the caller will delete the result. Without one, two whole
    // spaces give the whole space and the rest the empty set.
    if (pEingabe != nullptr)
        pOut = new CEbene(*pEingabe);
    else if (pOut == nullptr)
        pOut = (IsEmpty() || e.IsEmpty() || IsValid() || e.IsValid()) ? CSimpleSet::NeueLeereMenge()
                                                                      : CSimpleSet::NeuerRaum();
    return !pOut->IsEmpty();
}

BOOL CEbene::SchneideEbene(CKante*& pOut, const CEbene& e) const
{
    pOut = nullptr;
    // Leaving early for parallel planes keeps a coinciding plane from being built by Schneide just
    // to be thrown away by Behalte.
    if (IsParallel(e) || !IsValid() || !e.IsValid())
        return FALSE;
    CMathSet* pErgebnis = nullptr;
    Schneide(pErgebnis, e);
    return Behalte(pErgebnis, DimensionLinie, pOut);
}

CMathSet* CEbene::SchneideGueltigeKante(const CKante& k, BOOL bBegrenzt) const
{
    // AbstandKante is 0 for an edge that crosses the plane, so only a parallel edge lying apart
    // yields null, which Schneide turns into the empty set. Schneide has ruled out the empty
    // plane, so without a valid plane this is the whole space and the edge comes back whole.
    if (!(IsValid() && std::fabs(AbstandKante(k)) < GeoEps()))
        return IsValid() ? nullptr : new CKante(k);
    CPunkt x;
    if (!SchneideGerade(k, x))
        return new CKante(k); // the edge lies in the plane
    if (bBegrenzt && !k.EnthaeltPunkt(x, 1))
        return nullptr;
    return new CPunkt(x);
}

BOOL CEbene::SchneideGerade(const CKante& k, CPunkt& x) const
{
    const double eps = GeoEps();
    const CPunkt r = k.GetRichtung();
    const CPunkt& s = *k.GetAnfangsPunkt();
    // w is perpendicular to r, and the case split keeps it from losing its length when r.x is near
    // 0. The planes through s with normals w and r × w meet in the edge's line: r = (0,0,1) and s
    // = (1,2,0) give y = 2 and x = 1, so the plane z = 5 is met at (1,2,5).
    const CPunkt w = std::fabs(r.x) < eps ? CPunkt(0.0, -r.z, r.y) : CPunkt(-r.y, r.x, 0.0);
    const CPunkt rw = r.Kreuzprodukt(w);
    const CPunkt normalen[3] = {*m_normale, w, rw};
    const double abstaende[3] = {m_dD, w.Skalarprodukt(s), rw.Skalarprodukt(s)};
    return SchneideDreiEbenenGleichungen(normalen, abstaende, x) == 3;
}

BOOL CEbene::Schneide(CMathSet*& pOut, const CKante& k, BOOL bBegrenzt) const
{
    pOut = nullptr;
    if (!IsEmpty() && !k.IsEmpty())
    {
        // An edge that is neither valid nor empty is treated as its start point alone.
        if (k.IsValid())
            pOut = SchneideGueltigeKante(k, bBegrenzt);
        else if (Enthaelt(*k.GetAnfangsPunkt()))
            pOut = new CPunkt(*k.GetAnfangsPunkt());
    }
    if (pOut == nullptr)
        pOut = CSimpleSet::NeueLeereMenge();
    return !pOut->IsEmpty();
}

BOOL CEbene::SchneideKante(CMathSet*& pOut, const CKante& k, BOOL bBegrenzt) const
{
    pOut = nullptr;
    if (IsParallelKante(k) || !IsValid() || !k.IsValid())
        return FALSE;
    CMathSet* pErgebnis = nullptr;
    Schneide(pErgebnis, k, bBegrenzt);
    return Behalte(pErgebnis, DimensionPunkt, pOut);
}

BOOL CEbene::Durchstosspunkt(const CKante& k, BOOL bBegrenzt, CPunkt& x) const
{
    try
    {
        // SchneideKante's answer for a point, without the set objects it makes.
        if (IsParallelKante(k) || !IsValid() || !k.IsValid())
            return FALSE;
        // x may already hold the line's cut point when the bounds then reject it, so it counts
        // only with TRUE.
        return SchneideGerade(k, x) && (!bBegrenzt || k.EnthaeltPunkt(x, 1));
    }
    catch (...)
    {
        // No cut point is the answer for any failure, an absent normal too; callers test for it.
        DropCaughtException();
        return FALSE;
    }
}

CObjPunkt* CEbene::GetSchnittpunkt(const CKante& k, BOOL bBegrenzt) const
{
    CPunkt x;
    return Durchstosspunkt(k, bBegrenzt, x) ? new CObjPunkt(x) : nullptr;
}

CMathSet* CEbene::CreateAbbild(const CAbbildung& abbildung) const
{
    if (!IsValid())
        return IsEmpty() ? new CEbene() : nullptr;
    CPunkt p;
    GetAufpunkt(p);
    // GetAufpunkt passed on the normal's flags, which mark a direction; this point is a place.
    p.SetPosition(TRUE);
    if (abbildung.IsRegulaer())
    {
        p.Abbilden(abbildung);
        CPunkt n = *m_normale;
        n.SetPosition(FALSE);
        n.Abbilden(abbildung);
        return new CEbene(p, n);
    }
    // Two independent directions in the plane: u ⊥ n, w = n × u.
    const CPunkt& n = *m_normale;
    // Dropping the smaller of n.x and n.y keeps u from vanishing: n = (0,0,1) gives u = (1,0,0)
    // and n × u = (0,1,0).
    CPunkt u = std::fabs(n.x) < std::fabs(n.y) ? CPunkt(0.0, n.z, -n.y) : CPunkt(n.z, 0.0, -n.x);
    if (u.Betrag() < GeoEps())
        u = CPunkt(-n.y, n.x, 0.0);
    u.Normiere();
    const CPunkt richtungen[2] = {u, n.Kreuzprodukt(u)};
    // A map that is not regular can flatten the plane to a line or a point, so the image is built
    // from mapped directions instead of a normal.
    return BildDerRichtungen(abbildung, abbildung.GetBild(p), richtungen, 2);
}

void CEbene::Abbilden(const CAffineAbbildung& m)
{
    if (!m.IsRegulaer())
        return;
    if (CMathSet* pBild = CreateAbbild(m))
    {
        // The assignment makes its own copy of the normal, so the image can be deleted right
        // after. A null image, as for the whole space, leaves this object unchanged.
        if (const auto* pEbene = dynamic_cast<const CEbene*>(pBild))
            *this = *pEbene;
        delete pBild;
    }
}
