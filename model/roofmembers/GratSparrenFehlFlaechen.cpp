// The missing faces a hip rafter leaves in a roof plane. Its top faces lie in the two roof planes;
// at its upper end the hip is cut plumb, but the jack rafters beside it must still end at its side
// over their whole width. Each top face therefore runs on, along the hip's direction, from the upper
// ends of its two long edges (the hip line and the hip's side) until the side's line leaves the
// plane; what lies past the plane's outline is cut away with the rest of the missing face.
#include "model/roofmembers/GratSparren.h"

#include "geometry/Parameter.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"

#include <cmath>
#include <optional>
#include <vector>

namespace
{
// The least t > eps at which the ray from p along d meets an edge of the outline; none without one.
std::optional<double> StrahlBisUmriss(const CPunkt& p, const CPunkt& d, const std::vector<CPunkt>& umriss)
{
    std::optional<double> tMin;
    const double eps = GeoEps();
    for (std::size_t i = 0; i < umriss.size(); ++i)
    {
        const CPunkt& a = umriss[i];
        const CPunkt kante = umriss[(i + 1) % umriss.size()] - a;
        const CPunkt n = d.Kreuzprodukt(kante);
        const double dNenner = n.BetragQuadrat();
        if (dNenner <= eps * eps)
            continue;
        const CPunkt w = a - p;
        const double t = w.Kreuzprodukt(kante).Skalarprodukt(n) / dNenner;
        const double s = w.Kreuzprodukt(d).Skalarprodukt(n) / dNenner;
        if (t > eps && s >= -eps && s <= 1.0 + eps && (!tMin || t < *tMin))
            tMin = t;
    }
    return tMin;
}

// The face's corners with the upper ends of its two longest edges, which run along the hip, moved
// on along the hip to where the second of them leaves the plane's outline; none when those ends are
// not the two corners of one edge or the line does not leave the plane.
std::optional<std::vector<CPunkt>> BisZumUmriss(std::vector<CPunkt> ecken, const std::vector<CPunkt>& umriss)
{
    const std::size_t n = ecken.size();
    if (n < 4 || umriss.size() < 3)
        return std::nullopt;
    // The two longest edges, by their start corner.
    std::size_t lang1 = 0, lang2 = 1;
    const auto laenge = [&](std::size_t i) { return ecken[i].Abstand(ecken[(i + 1) % n]); };
    if (laenge(lang2) > laenge(lang1))
        std::swap(lang1, lang2);
    for (std::size_t i = 2; i < n; ++i)
        if (laenge(i) > laenge(lang1))
        {
            lang2 = lang1;
            lang1 = i;
        }
        else if (laenge(i) > laenge(lang2))
            lang2 = i;
    CPunkt d = ecken[(lang1 + 1) % n] - ecken[lang1];
    d.Normiere();
    if (std::fabs(d.z) <= GeoEps())
        return std::nullopt;
    if (d.z < 0.0)
        d = -d;
    const auto oberesEnde = [&](std::size_t i)
    { return (ecken[(i + 1) % n] - ecken[i]).Skalarprodukt(d) > 0.0 ? (i + 1) % n : i; };
    const std::size_t o1 = oberesEnde(lang1);
    const std::size_t o2 = oberesEnde(lang2);
    if ((o1 + 1) % n != o2 && (o2 + 1) % n != o1)
        return std::nullopt;
    // The hip line leaves the plane at its upper end; its side runs on inside the plane.
    std::optional<double> t;
    for (const std::size_t o : {o1, o2})
        if (const std::optional<double> tEcke = StrahlBisUmriss(ecken[o], d, umriss);
            tEcke && (!t || *tEcke > *t))
            t = tEcke;
    if (!t)
        return std::nullopt;
    ecken[o1] = ecken[o1] + *t * d;
    ecken[o2] = ecken[o2] + *t * d;
    return ecken;
}
} // namespace

void CGratSparren::FehlFlaechen(CTraegerArray& fehlFlaechen, const CHolz* pHolz, const CTraegerFlaeche& tf,
                                const CBasePosition& position) const
{
    CTraegerArray eigene;
    C2KantenHolz::FehlFlaechen(eigene, pHolz, tf, position);
    const std::vector<CPunkt> umriss = UmrissEcken(tf);
    for (int i = eigene.m_nBase; i <= eigene.GetUpperBound(); ++i)
    {
        CTraegerFlaeche* pFehl = eigene.GetAt(i);
        if (!pFehl)
            continue;
        const std::optional<std::vector<CPunkt>> verlaengert = BisZumUmriss(UmrissEcken(*pFehl), umriss);
        if (verlaengert)
        {
            CRefObjectArray<CObjPunkt> punkte;
            for (CPunkt p : *verlaengert)
            {
                p.SetPosition(TRUE);
                punkte.Add(new CObjPunkt(p));
            }
            const CRefPointer<CTraegerFlaeche> pNeu = TraegerFlaecheUeber(punkte, tf);
            if (pNeu)
            {
                SetzeFehlFlaechenKanten(*pNeu);
                fehlFlaechen.Add(pNeu);
                continue;
            }
        }
        fehlFlaechen.Add(pFehl);
    }
}
