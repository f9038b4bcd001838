// The free probes of a cut group: whether a body's edges stand in the open space over a recess's
// faces, next to an edge or at a corner.
#include "cnc/analysis/ESchnittArr.h"

#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"
#include "geometry/booleans/PunktInKurve.h"

#include <cmath>

namespace
{
// How far the probes lie off the faces, and how far the corner probe's triangles reach.
constexpr double kProbenAbstand = 0.001;
constexpr double kEckProbenLaenge = 10.0;

double AbstandZurStrecke(const CPunkt& p, const CPunkt& a, const CPunkt& b)
{
    const CPunkt ab = b - a;
    const double dQuadrat = ab.Skalarprodukt(ab);
    const double t = dQuadrat > 0.0 ? std::clamp((p - a).Skalarprodukt(ab) / dQuadrat, 0.0, 1.0) : 0.0;
    return (p - (a + t * ab)).Betrag();
}

// Whether the point of the polygon's plane lies inside the polygon or on its border.
bool ImVieleck(const CPunkt& p, const CPunkt& normale, const std::vector<CPunkt>& ecken)
{
    const std::size_t n = ecken.size();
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
    const CPunkt x = std::fabs(dp) <= eps ? p : std::fabs(dq) <= eps ? q : p + (dp / (dp - dq)) * (q - p);
    return ImVieleck(x, normale, ecken);
}

// Whether an edge of the body that bounds a face meets the polygon.
bool KoerperTrifftVieleck(const CHolzMultiPlane& koerper, const std::vector<CPunkt>& ecken)
{
    if (ecken.size() < 3)
        return false;
    CPunkt normale = (ecken[1] - ecken[0]).Kreuzprodukt(ecken[2] - ecken[0]);
    for (std::size_t i = 3; i < ecken.size(); ++i)
        normale = normale + (ecken[i - 1] - ecken[0]).Kreuzprodukt(ecken[i] - ecken[0]);
    normale.SetPosition(FALSE);
    if (!normale.Normiere())
        return false;
    const CEbene ebene(ecken[0], normale);
    for (const CObjKante* pKante : SetElemente(koerper.GetKantenSet()))
        if ((pKante->GetKurveVorwaerts() || pKante->GetKurveRueckwaerts()) &&
            StreckeTrifftVieleck(*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt(), ebene, ecken))
            return true;
    return false;
}

// The face's outer outline moved by the offset.
std::vector<CPunkt> VerschobenerUmriss(const CFlaeche& flaeche, const CPunkt& versatz)
{
    std::vector<CPunkt> ecken;
    if (const CKurve* pAussen = flaeche.GetAussenKurve())
        for (int i = 1; i <= pAussen->GetAnzahlKanten(); ++i)
            if (const CObjKante* pKante = pAussen->GetKante(i, TRUE))
                ecken.push_back(*pKante->GetAnfangsPunkt(pAussen) + versatz);
    return ecken;
}

// The probe's offset of an edge: 1 mm along the bisector of its faces' normals; false when the
// edge lacks a face or its faces lie back to back.
bool ProbenVersatz(const CObjKante& kante, CPunkt& versatz)
{
    const CFlaeche* pVor = kante.GetFlaecheVorwaerts(TRUE);
    const CFlaeche* pRueck = kante.GetFlaecheRueckwaerts(TRUE);
    if (!pVor || !pRueck)
        return false;
    versatz = *pVor->GetNormale() + *pRueck->GetNormale();
    versatz.SetPosition(FALSE);
    if (!versatz.Normiere())
        return false;
    versatz = kProbenAbstand * versatz;
    return true;
}

bool IstFreiAuf(const CFlaeche& flaeche, const CPunkt& versatz, const CHolzMultiPlane& koerper)
{
    return !KoerperTrifftVieleck(koerper, VerschobenerUmriss(flaeche, versatz));
}
} // namespace

BOOL CESchnittArr::IstFreieKante(const CObjKante* pKante, const CHolzMultiPlane* pKoerper)
{
    CPunkt versatz;
    if (!pKante || !pKoerper || !ProbenVersatz(*pKante, versatz))
        return FALSE;
    return IstFreiAuf(*pKante->GetFlaecheVorwaerts(TRUE), versatz, *pKoerper) &&
           IstFreiAuf(*pKante->GetFlaecheRueckwaerts(TRUE), versatz, *pKoerper);
}

BOOL CESchnittArr::IstFreieKanteEinseitig(const CObjKante* pKante, const CHolzFlaeche* pFlaeche,
                                          const CHolzMultiPlane* pKoerper)
{
    CPunkt versatz;
    if (!pKante || !pFlaeche || !pKoerper || !ProbenVersatz(*pKante, versatz))
        return FALSE;
    if (pKante->GetFlaecheVorwaerts(TRUE) != pFlaeche && pKante->GetFlaecheRueckwaerts(TRUE) != pFlaeche)
        return FALSE;
    return IstFreiAuf(*pFlaeche, versatz, *pKoerper);
}

BOOL CESchnittArr::IstFreieEcke(const CObjKanteArray& kanten, const CPunkt& ecke,
                                const CHolzMultiPlane* pKoerper) const
{
    if (!pKoerper || kanten.GetSize() == 0)
        return FALSE;
    CPunkt summe;
    summe.SetPosition(FALSE);
    for (int i = 0; i < GetAnzahl(); ++i)
        summe = summe + *GetFlaeche(i)->GetNormale();
    if (!summe.Normiere())
        return FALSE;
    const CPunkt q = ecke + kProbenAbstand * summe;
    // Each edge's unit direction away from the corner.
    std::vector<CPunkt> richtungen;
    for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
    {
        const CObjKante* pKante = kanten.GetAt(i);
        const bool bAbAnfang = *pKante->GetAnfangsPunkt() == ecke;
        CPunkt richtung = bAbAnfang ? *pKante->GetEndPunkt() - *pKante->GetAnfangsPunkt()
                                    : *pKante->GetAnfangsPunkt() - *pKante->GetEndPunkt();
        richtung.SetPosition(FALSE);
        if (!richtung.Normiere())
            return FALSE;
        richtungen.push_back(richtung);
    }
    for (std::size_t i = 0; i < richtungen.size(); ++i)
    {
        const CPunkt& a = richtungen[i];
        const CPunkt& b = richtungen[(i + 1) % richtungen.size()];
        if (KoerperTrifftVieleck(*pKoerper, {q, q + kEckProbenLaenge * a, q + kEckProbenLaenge * b}))
            return FALSE;
    }
    return TRUE;
}
