// The probes of a cut group: whether a body's edges stand in the open space over a recess's faces,
// next to an edge or at a corner.
#include "cnc/analysis/ESchnittArr.h"

#include "geometry/GeoFunktionen.h"
#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"
#include "geometry/booleans/PunktInKurve.h"

#include <cmath>

namespace
{
// How far the probes lie off the edge or corner, and how far they reach: beyond any member.
constexpr double kProbenAbstand = 0.001;
// Counted from the moved start to either side, so an edge probe measures 20 m along the edge by 10
// m into the face, centred on the edge's start and not on its middle.
constexpr double kProbenLaenge = 10.0;

// The point moved 1 mm along the direction; false for a zero direction.
bool ProbenPunkt(CPunkt& punkt, const CPunkt& richtung)
{
    const CPunkt d = Einheitsrichtung(richtung);
    // Normals that cancel, such as (0,1,0) and (0,-1,0) of two facing walls, leave no direction to
    // move in, so no probe can be built.
    if (d.Betrag() == 0.0)
        return false;
    // The step takes the probe off the surfaces it starts from. Its share along a face's normal
    // must stay larger than GeoEps(), or the edge under test would itself count as touching the
    // probe.
    punkt = punkt + kProbenAbstand * d;
    return true;
}

// The sum of the edge's two faces' normals; zero when it lacks a face.
CPunkt NormalenSumme(const CObjKante& kante)
{
    const CFlaeche* pVor = kante.GetFlaecheVorwaerts(TRUE);
    const CFlaeche* pRueck = kante.GetFlaecheRueckwaerts(TRUE);
    CPunkt summe;
    summe.SetPosition(FALSE);
    // A zero sum needs no check by the callers: ProbenPunkt refuses it, no probe is built and the
    // edge counts as not free.
    if (pVor && pRueck)
        summe = *pVor->GetNormale() + *pRueck->GetNormale();
    return summe;
}

// Whether the edge's probe on the face along the direction exists and misses the body.
bool ProbeFrei(const CObjKante& kante, const CPunkt& richtung, const CFlaeche& flaeche,
               const CHolzMultiPlane& koerper)
{
    std::vector<CPunkt> probe;
    // The order matters: a refused probe stays empty, and TrifftKoerper answers FALSE for an empty
    // outline, which would read as free.
    return CESchnittArr::Prueffflaeche(probe, kante, richtung, flaeche) &&
           !CESchnittArr::TrifftKoerper(koerper, probe);
}

double AbstandZurStrecke(const CPunkt& p, const CPunkt& a, const CPunkt& b)
{
    const CPunkt ab = b - a;
    const double dQuadrat = ab.Skalarprodukt(ab);
    // Clamping keeps the foot point on the segment; one of zero length is measured from a. For a =
    // (0,0,0), b = (10,0,0) and p = (13,4,0), t is 1.3, clamped to 1, and the distance is 5, not
    // 4.
    const double t = dQuadrat > 0.0 ? std::clamp((p - a).Skalarprodukt(ab) / dQuadrat, 0.0, 1.0) : 0.0;
    return (p - (a + t * ab)).Betrag();
}

// Whether the point of the polygon's plane lies inside the polygon or on its border.
bool ImVieleck(const CPunkt& p, const CPunkt& normale, const std::vector<CPunkt>& ecken)
{
    const std::size_t n = ecken.size();
    // The border is settled by distance before the rays are counted, so a point within GeoEps() of
    // an outline edge is a hit whichever side it lies on. The modulo closes the outline from the
    // last corner to the first.
    for (std::size_t i = 0; i < n; ++i)
        if (AbstandZurStrecke(p, ecken[i], ecken[(i + 1) % n]) < GeoEps())
            return true;
    CStrahlZaehler zaehler(p, normale, true);
    for (std::size_t i = 0; i < n; ++i)
        if (!zaehler.Kante(ecken[i], ecken[(i + 1) % n]))
            return true;
    return zaehler.IsInnen();
}

// Whether the segment p–q meets the planar polygon, its border counted.
bool StreckeTrifftVieleck(const CPunkt& p, const CPunkt& q, const CEbene& ebene,
                          const std::vector<CPunkt>& ecken)
{
    const double eps = GeoEps();
    const double dp = ebene.Abstand(p);
    const double dq = ebene.Abstand(q);
    if ((dp > eps && dq > eps) || (dp < -eps && dq < -eps))
        return false;
    const CPunkt& normale = ebene.GetNormale();
    if (std::fabs(dp) <= eps && std::fabs(dq) <= eps)
        return ImVieleck(p, normale, ecken) || ImVieleck(q, normale, ecken);
    // An end within eps of the plane is itself the crossing point. Otherwise the two distances now
    // have opposite signs, so the divisor cannot be zero: dp = 0.3 and dq = -0.1 put x at 0.75 of
    // the way from p to q.
    const CPunkt x = std::fabs(dp) <= eps ? p : std::fabs(dq) <= eps ? q : p + (dp / (dp - dq)) * (q - p);
    return ImVieleck(x, normale, ecken);
}

} // namespace

BOOL CESchnittArr::TrifftKoerper(const CHolzMultiPlane& koerper, const std::vector<CPunkt>& ecken)
{
    if (ecken.size() < 3)
        return FALSE;
    CPunkt normale = (ecken[1] - ecken[0]).Kreuzprodukt(ecken[2] - ecken[0]);
    // The cross products of the triangle fan round corner 0 add up to a vector along the outline's
    // normal, so the sum does not hang on one corner triple alone.
    for (std::size_t i = 3; i < ecken.size(); ++i)
        normale = normale + (ecken[i - 1] - ecken[0]).Kreuzprodukt(ecken[i] - ecken[0]);
    normale.SetPosition(FALSE);
    // Corners on one line span no plane; such an outline counts as a miss.
    if (!normale.Normiere())
        return FALSE;
    const CEbene ebene(ecken[0], normale);
    for (const CObjKante* pKante : SetElemente(koerper.GetKantenSet()))
        if ((pKante->GetKurveVorwaerts() || pKante->GetKurveRueckwaerts()) &&
            StreckeTrifftVieleck(*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt(), ebene, ecken))
            return TRUE;
    return FALSE;
}

CPunkt CESchnittArr::ProbeRichtung(const CObjKante& kante, const CFlaeche& flaeche)
{
    CPunkt d = kante.GetRichtung();
    d.SetPosition(FALSE);
    CPunkt n = *flaeche.GetNormale();
    n.SetPosition(FALSE);
    if (kante.GetFlaecheVorwaerts(TRUE) == &flaeche)
        return n.Kreuzprodukt(d);
    CPunkt richtung = d.Kreuzprodukt(n);
    if (kante.GetFlaecheRueckwaerts(TRUE) != &flaeche)
    {
        // For a face that is not one of the edge's, the sign comes from the vector from the edge's
        // midpoint to the face's centre. Without a centre or an end point, d × n stands as it is.
        CPunkt mitte;
        if (flaeche.GetSchwerpunkt(mitte) && kante.GetAnfangsPunkt() && kante.GetEndPunkt() &&
            richtung.Skalarprodukt(mitte - 0.5 * (*kante.GetAnfangsPunkt() + *kante.GetEndPunkt())) < 0.0)
            richtung = -richtung;
    }
    return richtung;
}

BOOL CESchnittArr::Prueffflaeche(std::vector<CPunkt>& probe, const CObjKante& kante, const CPunkt& richtung,
                                 const CFlaeche& flaeche)
{
    const bool bVorwaerts = kante.GetFlaecheVorwaerts(TRUE) == &flaeche;
    if (!bVorwaerts && kante.GetFlaecheRueckwaerts(TRUE) != &flaeche)
        return FALSE;
    // Turned so that the face is the edge's forward face.
    CPunkt anfang = bVorwaerts ? *kante.GetAnfangsPunkt() : *kante.GetEndPunkt();
    // Start and direction are turned together. With n = (0,0,1) and e = (1,0,0), k is (0,1,0), to
    // the left of the edge seen against the normal, where its forward face lies.
    const CPunkt e = Einheitsrichtung(bVorwaerts ? kante.GetRichtung() : -kante.GetRichtung());
    CPunkt n = *flaeche.GetNormale();
    n.SetPosition(FALSE);
    const CPunkt k = Einheitsrichtung(n.Kreuzprodukt(e));
    if (e.Betrag() == 0.0 || k.Betrag() == 0.0 || !ProbenPunkt(anfang, richtung))
        return FALSE;
    // Example: a floor with normal (0,0,1) meets a wall with normal (0,1,0) along x at the origin.
    // The start moves to about (0, 0.0007, 0.0007), and the floor's probe runs from x = -10 to 10
    // and y = 0.0007 to 10.0007, 0.7 mm above the floor.
    const CPunkt laengs = kProbenLaenge * e;
    const CPunkt quer = kProbenLaenge * k;
    // (2e) × K is the face's normal, so the outline runs round it.
    probe = {anfang - laengs, anfang + laengs, anfang + laengs + quer, anfang - laengs + quer};
    return TRUE;
}

BOOL CESchnittArr::Prueffflaeche(std::vector<CPunkt>& probe, const CPunkt& punkt, const CObjKante& kante1,
                                 const CObjKante& kante2, const CPunkt& richtung)
{
    // An edge that does not start in the point is taken to end there without a check, so callers
    // must pass edges that meet in it.
    const auto weg = [&punkt](const CObjKante& kante) {
        return Einheitsrichtung(*kante.GetAnfangsPunkt() == punkt ? kante.GetRichtung()
                                                                  : -kante.GetRichtung());
    };
    const CPunkt e1 = weg(kante1);
    const CPunkt e2 = weg(kante2);
    CPunkt p0 = punkt;
    if (e1.Betrag() == 0.0 || e2.Betrag() == 0.0 || !ProbenPunkt(p0, richtung))
        return FALSE;
    probe = {p0, p0 + kProbenLaenge * e1, p0 + kProbenLaenge * e2};
    return TRUE;
}

BOOL CESchnittArr::IstKonvex(const CObjKante* pKante, const CHolzFlaeche* pFlaeche,
                             const CHolzMultiPlane* pKoerper)
{
    return pKante && pFlaeche && pKoerper && ProbeFrei(*pKante, NormalenSumme(*pKante), *pFlaeche, *pKoerper);
}

BOOL CESchnittArr::IstKonkav(const CObjKante* pKante, const CHolzMultiPlane* pKoerper)
{
    // Both faces must be known here, because they are dereferenced for the two probes below.
    if (!pKante || !pKoerper || !pKante->GetFlaecheVorwaerts(TRUE) || !pKante->GetFlaecheRueckwaerts(TRUE))
        return FALSE;
    const CPunkt summe = NormalenSumme(*pKante);
    return ProbeFrei(*pKante, summe, *pKante->GetFlaecheVorwaerts(TRUE), *pKoerper) &&
           ProbeFrei(*pKante, summe, *pKante->GetFlaecheRueckwaerts(TRUE), *pKoerper);
}

BOOL CESchnittArr::IstTrennKantenpaar(const CObjKante& k1, const CObjKante& k2,
                                      const CHolzMultiPlane* pKoerper)
{
    CHolzFlaeche* pGemeinsam = nullptr;
    CHolzFlaeche* pErste = nullptr;
    CHolzFlaeche* pZweite = nullptr;
    // GemeinsameFlaeche comes last because it fills the three face pointers, which are used only
    // once it has succeeded.
    if (&k1 == &k2 || !pKoerper || !k1.GetRichtung().IsParallel(k2.GetRichtung()) ||
        !GemeinsameFlaeche(k1, k2, pGemeinsam, pErste, pZweite))
        return FALSE;
    const CPunkt& nGemeinsam = *pGemeinsam->GetNormale();
    // The probes stand on the walls, since one on the floor would run into the opposite wall. With
    // floor (0,0,1) and walls (0,1,0) and (0,-1,0), the directions are (0,1,1) and (0,-1,1), each
    // leading away from its own wall and up from the floor.
    return ProbeFrei(k1, nGemeinsam + *pErste->GetNormale(), *pErste, *pKoerper) &&
           ProbeFrei(k2, nGemeinsam + *pZweite->GetNormale(), *pZweite, *pKoerper);
}

BOOL CESchnittArr::FlaechenTreffen(const CObjKanteArray& kanten, const CPunkt& ecke,
                                   const CHolzMultiPlane* pKoerper) const
{
    if (!pKoerper || kanten.GetSize() == 0)
        return FALSE;
    CPunkt summe;
    summe.SetPosition(FALSE);
    // Every face of the group counts, whether or not it touches the corner. Three square faces
    // give (1,1,1), which sets the probe about 0.58 mm off each of them.
    for (int i = 0; i < GetAnzahl(); ++i)
        summe = summe + *GetFlaeche(i)->GetNormale();
    for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
    {
        std::vector<CPunkt> probe;
        // Three edges with base 0 give the pairs (0,1), (1,2) and (2,0). One pair whose probe
        // cannot be built or is hit is enough to close the corner.
        const int nNaechste = i == kanten.GetUpperBound() ? kanten.m_nBase : i + 1;
        if (!Prueffflaeche(probe, ecke, *kanten.GetAt(i), *kanten.GetAt(nNaechste), summe) ||
            TrifftKoerper(*pKoerper, probe))
            return FALSE;
    }
    return TRUE;
}
