/*
 * Measures, reverses, checks and stores light edges, with overloads of Winkel and Verschieden
 * picking the spatial or the planar rule at compile time.
 */
#include "geometry/TKante.h"

#include "geometry/Punkt.h"
#include "geometry/Punkt2D.h"
#include "platform/base/Archive.h"

#include <utility>

namespace
{
double Winkel(const CPunkt& d, const CPunkt& e)
{
    return d.GetWinkel(e);
}
double Winkel(const CPunkt2D& d, const CPunkt2D& e)
{
    return d.GetDrehwinkelZu(e);
}

BOOL Verschieden(const CPunkt& a, const CPunkt& b)
{
    // Written as a negated less-than, so a distance of exactly eps counts as different.
    return !(a.AbstandQuadrat(b) < GeoEps2());
}
BOOL Verschieden(const CPunkt2D& a, const CPunkt2D& b)
{
    return a != b;
}
} // namespace

template <class T> double CTKante<T>::GetWinkel(const CTKante& k) const
{
    return Winkel(GetRichtung(), k.GetRichtung());
}

template <class T> double CTKante<T>::Abstand(const T& p) const
{
    const T d = GetRichtung();
    const T v = p - a;
    const double dQuadrat = d.Skalarprodukt(d);
    // Two equal points stand for that point.
    if (dQuadrat == 0.0)
        return v.Betrag();
    // t is 0 at a and 1 at b and is not clamped: a = (0, 0), b = (4, 0), p = (6, 3) give t = 24 /
    // 16 = 1.5 and a distance of 3.
    const double t = v.Skalarprodukt(d) / dQuadrat;
    return (v - t * d).Betrag();
}

template <class T> void CTKante<T>::Umdrehen()
{
    std::swap(a, b);
}

template <class T> BOOL CTKante<T>::IsValid() const
{
    return Verschieden(a, b);
}

template <class T> void CTKante<T>::Serialize(CArchive& ar)
{
    a.Serialize(ar);
    b.Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<DWORD>(m_nArt);
    }
    else
    {
        DWORD nArt = 0;
        ar >> nArt;
        m_nArt = static_cast<int>(nArt);
    }
}

// The member bodies are visible only here, so another point type needs its own line and both
// overloads.
template class CTKante<CPunkt>;
template class CTKante<CPunkt2D>;
