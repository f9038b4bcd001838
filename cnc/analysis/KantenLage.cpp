/*
 * Turns an edge into the vector from its start to its end and compares that with an axis fetched
 * from the member, so each test and search works on directions rather than on where the edge lies.
 * The two searches walk the array once from its own lower bound and hand back a pointer already
 * held in it, creating nothing. The projected angle stands apart and works on vectors alone.
 */
#include "cnc/analysis/KantenLage.h"

#include "geometry/GeoFunktionen.h"
#include "model/members/Holz.h"

#include <algorithm>
#include <cmath>

namespace
{
// Along or across a member axis, as the lap recognisers take edges.
constexpr double kKantenGrad = 0.09;

CPunkt Richtung(const CObjKante& kante)
{
    CPunkt d = *kante.GetEndPunkt() - *kante.GetAnfangsPunkt();
    d.SetPosition(FALSE);
    return d;
}

CPunkt Achse(const CHolz& holz, void (CHolz::*achse)(CPunkt&) const)
{
    CPunkt a;
    (holz.*achse)(a);
    return a;
}
} // namespace

BOOL KanteParallelY(const CObjKante& kante, const CHolz& holz)
{
    return IstParallelGrad(Richtung(kante), Achse(holz, &CHolz::GetRichtungY), kKantenGrad);
}

BOOL KanteParallelZ(const CObjKante& kante, const CHolz& holz)
{
    return IstParallelGrad(Richtung(kante), Achse(holz, &CHolz::GetRichtungZ), kKantenGrad);
}

BOOL KanteSenkrechtX(const CObjKante& kante, const CHolz& holz)
{
    return IstSenkrechtWinkel(Richtung(kante), Achse(holz, &CHolz::GetRichtungX), kKantenGrad);
}

BOOL KanteSenkrechtY(const CObjKante& kante, const CHolz& holz)
{
    return IstSenkrechtWinkel(Richtung(kante), Achse(holz, &CHolz::GetRichtungY), kKantenGrad);
}

BOOL KanteSenkrechtZ(const CObjKante& kante, const CHolz& holz)
{
    return IstSenkrechtWinkel(Richtung(kante), Achse(holz, &CHolz::GetRichtungZ), kKantenGrad);
}

CObjKante* BesteQuerkante(const CObjKanteArray& kanten, const CHolz& holz)
{
    const CPunkt x = Achse(holz, &CHolz::GetRichtungX);
    CObjKante* pBeste = nullptr;
    double dBeste = -10000.0;
    for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
    {
        CObjKante* pKante = kanten.GetAt(i);
        CPunkt d = Richtung(*pKante);
        d.Normiere();
        // The absolute value makes the edge's sense irrelevant. A 200 long edge at 60 degrees to x
        // scores 200 - 50 = 150 and loses to a square one of 160.
        const double dWert = pKante->GetLaenge() - 100.0 * std::fabs(d.Skalarprodukt(x));
        // The null test lets the first edge in whatever its score; on a tie the earlier edge
        // stays.
        if (!pBeste || dWert > dBeste)
        {
            pBeste = pKante;
            dBeste = dWert;
        }
    }
    return pBeste;
}

CObjKante* LaengsteAnschlusskante(const CObjKante& kante, const CObjKanteArray& kanten, const CHolz& holz)
{
    const CPunkt x = Achse(holz, &CHolz::GetRichtungX);
    const CPunkt& a = *kante.GetAnfangsPunkt();
    const CPunkt& e = *kante.GetEndPunkt();
    CObjKante* pLaengste = nullptr;
    for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
    {
        CObjKante* pAndere = kanten.GetAt(i);
        const CPunkt& p = *pAndere->GetAnfangsPunkt();
        const CPunkt& q = *pAndere->GetEndPunkt();
        // The given edge is excluded by address, and all four end pairings count because adjoining
        // edges may run either way.
        if (pAndere == &kante || !(p == a || p == e || q == a || q == e) || !Richtung(*pAndere).IsParallel(x))
            continue;
        if (!pLaengste || pAndere->GetLaenge() > pLaengste->GetLaenge())
            pLaengste = pAndere;
    }
    return pLaengste;
}

Winkel ProjektionsWinkel(CPunkt a, CPunkt b, CPunkt c)
{
    a.Normiere();
    b.Normiere();
    c.Normiere();
    const CPunkt n = a.Kreuzprodukt(b);
    const double nn = n.Skalarprodukt(n);
    // n is not of unit length, hence the division by nn. When a and b are parallel, n vanishes and
    // c stays unprojected.
    CPunkt v = nn > 0.0 ? c - (c.Skalarprodukt(n) / nn) * n : c;
    v.Normiere();
    // Rounding can push the product just past 1, where acos would return NaN.
    double dWinkel = std::acos(std::clamp(a.Skalarprodukt(v), -1.0, 1.0));
    // n is square to b, so c gives the same sign as its projection. With a = (1,0,0), b = (0,1,0),
    // c = (1,-1,1) the result is -pi/4.
    if (c.Skalarprodukt(b) < 0.0)
        dWinkel = -dWinkel;
    return Winkel(dWinkel);
}
