// The edges of the area cutting's working copies as their curves run them; shared by the splitting and
// classifying of edges, by the building of the result areas and by the point test of unbounded areas.
#pragma once

#include "geometry/Parameter.h"
#include "geometry/curves/Kurve.h"

#include <cfloat>

namespace FlaechenSchnittIntern
{
// The direction as seen from a curve: shared edges of the working copies lie either way round.
inline CPunkt Richtung(const CObjKante* k, const CKurve* pKurve)
{
    CPunkt r;
    return k->GetRichtung(r, pKurve);
}

// An edge as its curve runs it: its start a (the point of a ray or line), unit direction r and the
// range t0 .. t1 of the parameter t of a + t·r that it covers.
struct GerichteteKante
{
    CPunkt a, r;
    double t0, t1;

    static GerichteteKante Von(const CKurve& K, int i)
    {
        const CObjKante* k = K.GetKante(i, TRUE);
        GerichteteKante e{*k->GetAnfangsPunkt(&K), Richtung(k, &K), 0.0, DBL_MAX};
        switch (k->GetArt())
        {
        case CKante::Strecke:
            e.t1 = k->GetLaenge();
            break;
        case CKante::Gerade:
            e.t0 = -DBL_MAX;
            break;
        default:
            // A ray that comes from infinity, as the curve runs it, ends at its point.
            if ((k->GetArt() == CKante::HalbgeradeBis) != (e.r.Skalarprodukt(k->GetRichtung()) < 0.0))
            {
                e.t0 = -DBL_MAX;
                e.t1 = 0.0;
            }
            break;
        }
        return e;
    }
    // Whether t lies on the edge, its ends included within the tolerance.
    bool Auf(double t) const { return t >= t0 - GeoEps() && t <= t1 + GeoEps(); }
    // Whether t lies inside the edge, off its ends.
    bool ImInnern(double t) const { return t > t0 + GeoEps() && t < t1 - GeoEps(); }
    // A point inside the edge: the middle of a segment, one unit along a ray, the point of a line.
    CPunkt InnererPunkt() const
    {
        const double t = t1 == DBL_MAX ? (t0 == 0.0 ? 1.0 : 0.0) : (t0 == -DBL_MAX ? -1.0 : 0.5 * t1);
        CPunkt q = a + t * r;
        q.SetPosition(TRUE);
        return q;
    }
};

// Where a point lies against boundary curves, judged at their point nearest to it: left of the edge
// there about the normal, or, at a corner, left of both edges where the curve turns left and of
// either where it turns right.
class CSeiteAmRand
{
public:
    CSeiteAmRand(const CPunkt& p, const CPunkt& normale) : m_p(p), m_normale(normale) {}
    // Takes the edges of K into the search for the nearest point.
    void Kurve(const CKurve& K);
    // 1 left, 0 right, -1 on a curve or when no edge was taken.
    int Seite() const;

private:
    bool Links(const CPunkt& q, const CPunkt& r) const
    {
        return m_normale.Skalarprodukt(r.Kreuzprodukt(m_p - q)) > 0.0;
    }

    CPunkt m_p, m_normale;
    double m_dBesterQuadrat = DBL_MAX;
    bool m_bLinks = false;
};

} // namespace FlaechenSchnittIntern
