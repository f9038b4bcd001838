/*
 * Measures, projects, compares and clips planar areas, mostly by walking the corners of their
 * curves, where curve 1 is the outer outline and later curves are holes. The containment test
 * takes a normal from the outline's own turning, relies on half-plane tests that hold only for
 * convex outlines, and checks the holes last. Projection builds a new area that passes to the
 * caller. Point classification and clipping leave the geometric work to CFlaeche::IsInnen and
 * Poligon.
 */
#include "geometry/areas/FlaecheAusdehnung.h"

#include "geometry/Parameter.h"
#include "geometry/PunktListen.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/areas/Poligon.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

std::vector<CPunkt> UmrissEcken(const CFlaeche& flaeche)
{
    std::vector<CPunkt> ecken;
    if (const CKurve* pKurve = flaeche.GetAussenKurve())
        FuerJedeEcke(*pKurve, [&](const CPunkt& p) { ecken.push_back(p); });
    return ecken;
}

void GetFlaechenAusdehnung(const CFlaeche& flaeche, const CPunkt& richtung, double& dMin, double& dMax)
{
    // The range starts inverted, so that the first corner sets both ends: a first product of 5
    // gives 5 and 5, a following 8 gives 5 and 8. A result with dMin above dMax means that no
    // corner was seen.
    dMin = dBereichStartMin;
    dMax = dBereichStartMax;
    FuerJedeEcke(flaeche, [&](const CPunkt& p) { Erweitere(p.Skalarprodukt(richtung), dMin, dMax); });
}

void GetFlaechenAbstandsbereich(const CFlaeche& flaeche, const CEbene& ebene, double& dMin, double& dMax)
{
    dMin = dBereichStartMin;
    dMax = dBereichStartMax;
    FuerJedeEcke(flaeche, [&](const CPunkt& p) { Erweitere(ebene.Abstand(p), dMin, dMax); });
}

// The outer curve must come first: SetPunkteBereinigt empties the area before it builds, and
// AddLochAusPunkten needs the finished outer curve and its normal to turn the hole against it. The
// new set keeps the projected points apart from those of the source area.
void ProjiziereFlaecheAufEbene(CFlaeche& flaeche, CFlaeche*& pNeu, const CEbene& ebene,
                               const CPunkt& richtung)
{
    pNeu = nullptr;
    if (flaeche.GetAnzahlKurven() == 0 || !ebene.IsValid())
        return;
    // Handed to the caller without a reference, as the create operations do.
    CFlaeche* pFlaeche = flaeche.CreateFlaeche(flaeche.CreateGeoSet());
    try
    {
        for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
        {
            const CKurve* pKurve = flaeche.GetKurve(k);
            CRefObjectArray<CObjPunkt> punkte;
            for (int j = 1; pKurve && j <= pKurve->GetAnzahlKanten(); ++j)
            {
                CPunkt bild = *pKurve->GetKante(j)->GetAnfangsPunkt();
                // A direction along the plane reaches it nowhere: no area rather than stray corners.
                if (!ebene.Durchstosspunkt(bild, bild, &richtung))
                {
                    delete pFlaeche;
                    return;
                }
                bild.SetPosition(TRUE);
                punkte.Add(new CObjPunkt(bild));
            }
            // A hole that projects to no area is simply left out, whereas an outer curve without
            // one ends the whole projection with a null result.
            if (k > 1)
                pFlaeche->AddLochAusPunkten(punkte);
            else if (!pFlaeche->SetPunkteBereinigt(punkte, TRUE))
            {
                delete pFlaeche;
                return;
            }
        }
    }
    catch (...)
    {
        delete pFlaeche;
        throw;
    }
    pNeu = pFlaeche;
}

// Whatever pointer pZiel held on entry is overwritten without being released; on TRUE the caller
// owns the new area.
BOOL CEbene::ProjiziereFlaeche(CFlaeche& flaeche, CFlaeche*& pZiel, const CPunkt& richtung) const
{
    ProjiziereFlaecheAufEbene(flaeche, pZiel, *this, richtung);
    return pZiel != nullptr;
}

namespace
{
// How far q lies to the left of the line from a to b, seen against the normal, times |b - a|.
double Links(const CPunkt& n, const CPunkt& a, const CPunkt& b, const CPunkt& q)
{
    // For n = (0, 0, 1), a = (0, 0), b = (2, 0) and q = (1, 3) this gives 6, the distance 3 times
    // the length 2. Callers therefore scale their tolerance by the side length before comparing.
    return (b - a).Kreuzprodukt(q - a).Skalarprodukt(n);
}

double AbstandZurStrecke(const CPunkt& q, const CPunkt& a, const CPunkt& b)
{
    const CPunkt d = b - a;
    // The clamp keeps the foot point on the segment: for a = (0, 0), b = (4, 0) and q = (7, 4), t
    // is 28 / 16 = 1.75, becomes 1, and the distance is 5 to the end b, not 4 to the line.
    const double t = std::clamp((q - a).Skalarprodukt(d) / d.Skalarprodukt(d), 0.0, 1.0);
    return q.Abstand(a + t * d);
}

// Whether q lies inside the polygon (crossing number along u, a direction in its plane).
bool ImVieleck(const CPunkt& q, const std::vector<CPunkt>& ecken, const CPunkt& n, const CPunkt& u)
{
    const CPunkt w = n.Kreuzprodukt(u);
    bool bInnen = false;
    for (std::size_t i = 0; i < ecken.size(); ++i)
    {
        const CPunkt& a = ecken[i];
        const CPunkt& b = ecken[(i + 1) % ecken.size()];
        const double ya = (a - q).Skalarprodukt(w), yb = (b - q).Skalarprodukt(w);
        // Counting a height of exactly 0 as not above lets a ray through a corner cross once where
        // the outline passes through, and it keeps ya - yb from being zero. With q at the origin,
        // a = (3, -1) and b = (7, 3), the crossing lies at 3 + 0.25 * 4 = 4, ahead of q, so the
        // state flips.
        if ((ya > 0.0) != (yb > 0.0) &&
            (a - q).Skalarprodukt(u) + ya / (ya - yb) * (b - a).Skalarprodukt(u) > 0.0)
            bInnen = !bInnen;
    }
    return bInnen;
}

// The corners of the curve in order.
std::vector<CPunkt> Ecken(const CKurve& kurve)
{
    std::vector<CPunkt> ecken;
    FuerJedeEcke(kurve, [&](const CPunkt& p) { ecken.push_back(p); });
    return ecken;
}

// The outline's normal by Newell's sum, so that its own turning says which side is in; FALSE for
// an outline without area.
BOOL Drehsinn(const std::vector<CPunkt>& ecken, CPunkt& n)
{
    n = CPunkt(0.0, 0.0, 0.0, FALSE, FALSE);
    for (std::size_t i = 0; i < ecken.size(); ++i)
        n = n + ecken[i].Kreuzprodukt(ecken[(i + 1) % ecken.size()]);
    return ecken.size() >= 3 && n.Normiere();
}

// Whether q lies left of every side of the outline turning about n or on it, within eps.
bool LinksVonAllen(const std::vector<CPunkt>& ecken, const CPunkt& n, const CPunkt& q)
{
    const double eps = GeoEps();
    for (std::size_t i = 0; i < ecken.size(); ++i)
    {
        const CPunkt& a = ecken[i];
        const CPunkt& b = ecken[(i + 1) % ecken.size()];
        const double dLaenge = a.Abstand(b);
        // Sides no longer than eps are passed over, as their direction says too little about which
        // side is in.
        if (dLaenge > eps && Links(n, a, b, q) < -eps * dLaenge)
            return false;
    }
    return true;
}

// In an L-shaped outline the corner (1, 2) lies right of the side from (2, 1) to (1, 1), so the
// test fails there.
bool IstKonvex(const std::vector<CPunkt>& ecken, const CPunkt& n)
{
    return std::ranges::all_of(ecken, [&](const CPunkt& q) { return LinksVonAllen(ecken, n, q); });
}
} // namespace

bool HaeltAbstandKonvex(const std::vector<CPunkt>& konvex, const std::vector<CPunkt>& vieleck,
                        const CPunkt& n)
{
    const double eps = GeoEps();
    if (konvex.size() < 3 || vieleck.size() < 3)
        return false;
    const double dDrehung = Links(n, konvex[0], konvex[1], konvex[2]);
    // Three corners nearly in line give no usable turning, and the answer is then the cautious
    // false. The check also rules out equal first corners, which the direction u below depends on.
    if (std::fabs(dDrehung) <= eps * konvex[0].Abstand(konvex[1]))
        return false;
    // The polygon may turn either way about n, since UmschliesstKonvex passes the outer area's
    // normal; the factor makes inside positive in both cases.
    const double dInnen = dDrehung > 0.0 ? 1.0 : -1.0;
    const auto seite = [&](std::size_t i) { return std::pair{konvex[i], konvex[(i + 1) % konvex.size()]}; };
    for (const CPunkt& h : vieleck)
    {
        bool bAussen = false;
        for (std::size_t i = 0; i < konvex.size() && !bAussen; ++i)
        {
            const auto [a, b] = seite(i);
            bAussen = dInnen * Links(n, a, b, h) < -eps * a.Abstand(b);
        }
        if (!bAussen)
            return false;
    }
    // Corners alone do not settle it: a side from (-1, 0.5) to (2, 0.5) has both ends outside the
    // unit square and still cuts through it.
    for (std::size_t j = 0; j < vieleck.size(); ++j)
    {
        const CPunkt& c = vieleck[j];
        const CPunkt& d = vieleck[(j + 1) % vieleck.size()];
        for (std::size_t i = 0; i < konvex.size(); ++i)
        {
            const auto [a, b] = seite(i);
            if (AbstandZurStrecke(a, c, d) <= eps)
                return false;
            // Every end lies clear of the other side: crossing sides change sides strictly.
            if ((Links(n, a, b, c) > 0.0) != (Links(n, a, b, d) > 0.0) &&
                (Links(n, c, d, a) > 0.0) != (Links(n, c, d, b) > 0.0))
                return false;
        }
    }
    CPunkt u = konvex[1] - konvex[0];
    u.Normiere();
    // With no contact left, the convex polygon lies wholly inside or wholly outside the other one,
    // so a single corner decides.
    return !ImVieleck(konvex[0], vieleck, n, u);
}

bool UmschliesstKonvex(const CFlaeche& aussen, const CFlaeche& innen)
{
    const CKurve* pUmriss = aussen.GetAnzahlKurven() >= 1 ? aussen.GetKurve(1) : nullptr;
    if (!pUmriss)
        return false;
    const std::vector<CPunkt> ecken = Ecken(*pUmriss);
    CPunkt n;
    if (!Drehsinn(ecken, n) || !IstKonvex(ecken, n))
        return false;
    const double eps = GeoEps();
    bool bInnen = true, bEcken = false;
    FuerJedeEcke(innen,
                 [&](const CPunkt& q)
                 {
                     bEcken = true;
                     bInnen = bInnen && std::fabs(n.Skalarprodukt(q - ecken[0])) <= eps &&
                              LinksVonAllen(ecken, n, q);
                 });
    // An area without corners is not held, although no corner failed the test.
    if (!bEcken || !bInnen)
        return false;
    if (aussen.GetAnzahlKurven() == 1)
        return true;
    // Holes: the other's outline, convex, keeps clear of each.
    const CKurve* pInnen = innen.GetKurve(1);
    const std::vector<CPunkt> innenEcken = pInnen ? Ecken(*pInnen) : std::vector<CPunkt>();
    CPunkt m;
    // The normal m serves only this convexity check, because the inner outline may turn against
    // the outer one.
    if (!Drehsinn(innenEcken, m) || !IstKonvex(innenEcken, m))
        return false;
    for (int k = 2; k <= aussen.GetAnzahlKurven(); ++k)
    {
        const CKurve* pLoch = aussen.GetKurve(k);
        if (!pLoch || !HaeltAbstandKonvex(innenEcken, Ecken(*pLoch), n))
            return false;
    }
    return true;
}

int KlassifizierePunktFlaechen(const CPunkt& p, const CRefObjectArray<CFlaeche>& flaechen,
                               const CPunkt& richtung)
{
    if (flaechen.GetSize() == 0)
        return 0;
    CPunkt q = p;
    if (const CEbene* pEbene = flaechen.GetAt(flaechen.m_nBase)->GetEbene(); pEbene && pEbene->IsValid())
        pEbene->Durchstosspunkt(p, q, &richtung);
    int nErgebnis = 0;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
    {
        const int r = flaechen.GetAt(i)->IsInnen(q);
        const int nWert = r < 0 ? -1 : r;
        // Inside outranks boundary, and boundary outranks outside: answers of 0, -2, 0, 1 give 0,
        // -1, -1, 1 in turn, and the loop ends at the 1.
        if (i == flaechen.m_nBase || nErgebnis == 0 || nWert == 1)
            nErgebnis = nWert;
        if (nErgebnis == 1)
            break;
    }
    return nErgebnis;
}

void SchneidePoligonMitEbene(const CEbene& ebene, CFlaeche* pFlaeche, CRefObjectArray<CFlaeche>& ergebnis)
{
    Poligon poligon(pFlaeche);
    poligon.SchneideMitEbene(ebene);
    poligon.ErzeugeFlaechen(ergebnis);
}
