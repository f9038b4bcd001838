#include "model/carriers/TraegerKonvexSchnitt.h"

#include "geometry/Parameter.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"

#include <cmath>
#include <optional>
#include <vector>

namespace
{
// A side of the plane's outline, running with the outline, with the unit normal of the outline's
// turning: a point's distance to the left of it is positive inside.
struct SSeite
{
    CPunkt a;
    CPunkt richtung;
    const CTraegerKante* pKante;

    double Links(const CPunkt& n, const CPunkt& q) const
    {
        return richtung.Kreuzprodukt(q - a).Skalarprodukt(n);
    }
};

// The sides of a plane that is one strictly convex outline of carrier segments, each longer than
// the tolerance and every corner off a side's own ends more than the tolerance inside it, with the
// outline's unit normal; none otherwise.
std::optional<std::vector<SSeite>> KonvexeSeiten(const CTraegerFlaeche& ebene, CPunkt& n)
{
    const CKurve* pUmriss = ebene.GetAnzahlKurven() >= 1 ? ebene.GetKurve(1) : nullptr;
    if (!pUmriss || pUmriss->GetAnzahlKanten() < 3)
        return std::nullopt;
    const double eps = GeoEps();
    std::vector<SSeite> seiten;
    std::vector<CPunkt> ecken;
    for (int j = 1; j <= pUmriss->GetAnzahlKanten(); ++j)
    {
        const auto* pKante = dynamic_cast<const CTraegerKante*>(pUmriss->GetKante(j));
        if (!pKante || !pKante->IsStrecke())
            return std::nullopt;
        const CPunkt& a = *pKante->GetAnfangsPunkt(pUmriss);
        CPunkt richtung = *pKante->GetEndPunkt(pUmriss) - a;
        if (richtung.Betrag() <= eps || !richtung.Normiere())
            return std::nullopt;
        seiten.push_back({a, richtung, pKante});
        ecken.push_back(a);
    }
    // Newell's sum: the outline's own turning says which side is inside.
    n = CPunkt(0.0, 0.0, 0.0, FALSE, FALSE);
    for (std::size_t i = 0; i < ecken.size(); ++i)
        n = n + ecken[i].Kreuzprodukt(ecken[(i + 1) % ecken.size()]);
    if (!n.Normiere())
        return std::nullopt;
    for (std::size_t s = 0; s < seiten.size(); ++s)
        for (std::size_t i = 0; i < ecken.size(); ++i)
            if (i != s && i != (s + 1) % ecken.size() && seiten[s].Links(n, ecken[i]) <= eps)
                return std::nullopt;
    return seiten;
}

// The corners of each hole of the plane in the order of its curve; none when a hole has an edge
// that is no carrier segment.
std::optional<std::vector<std::vector<CPunkt>>> Loecher(const CTraegerFlaeche& ebene)
{
    std::vector<std::vector<CPunkt>> loecher;
    for (int k = 2; k <= ebene.GetAnzahlKurven(); ++k)
    {
        const CKurve* pLoch = ebene.GetKurve(k);
        if (!pLoch || pLoch->GetAnzahlKanten() < 3)
            return std::nullopt;
        std::vector<CPunkt>& ecken = loecher.emplace_back();
        for (int j = 1; j <= pLoch->GetAnzahlKanten(); ++j)
        {
            const auto* pKante = dynamic_cast<const CTraegerKante*>(pLoch->GetKante(j));
            if (!pKante || !pKante->IsStrecke())
                return std::nullopt;
            ecken.push_back(*pKante->GetAnfangsPunkt(pLoch));
        }
    }
    return loecher;
}

// A corner of the clipped polygon and the side of the plane that the edge from it lies on, null on
// the quadrilateral's own edges.
struct SEcke
{
    CPunkt p;
    const CTraegerKante* pQuelle;
};
} // namespace

bool SchneideViereckKonvex(const CTraegerFlaeche& ebene, const std::array<CPunkt, 4>& viereck,
                           CRefPointer<CTraegerFlaeche>& ergebnis)
{
    CPunkt n;
    const std::optional<std::vector<SSeite>> seiten = KonvexeSeiten(ebene, n);
    if (!seiten)
        return false;
    const double eps = GeoEps();
    // Off the plane, or a side of no length: the boolean decides.
    for (std::size_t i = 0; i < viereck.size(); ++i)
        if (std::fabs(n.Skalarprodukt(viereck[i] - seiten->front().a)) > eps ||
            viereck[i].Abstand(viereck[(i + 1) % viereck.size()]) <= eps)
            return false;
    // A hole the quadrilateral keeps clear of takes nothing of it; any other the boolean cuts.
    const std::optional<std::vector<std::vector<CPunkt>>> loecher = Loecher(ebene);
    if (!loecher)
        return false;
    for (const std::vector<CPunkt>& loch : *loecher)
        if (!HaeltAbstandKonvex(std::vector<CPunkt>(viereck.begin(), viereck.end()), loch, n))
            return false;
    // A corner of the plane on a line of the quadrilateral's sides.
    for (std::size_t i = 0; i < viereck.size(); ++i)
    {
        CPunkt richtung = viereck[(i + 1) % viereck.size()] - viereck[i];
        richtung.Normiere();
        for (const SSeite& seite : *seiten)
            if (std::fabs(richtung.Kreuzprodukt(seite.a - viereck[i]).Skalarprodukt(n)) <= eps)
                return false;
    }

    std::vector<SEcke> vieleck;
    for (const CPunkt& p : viereck)
        vieleck.push_back({p, nullptr});
    std::vector<SEcke> geschnitten;
    for (const SSeite& seite : *seiten)
    {
        geschnitten.clear();
        for (std::size_t i = 0; i < vieleck.size(); ++i)
        {
            const SEcke& p = vieleck[i];
            const SEcke& q = vieleck[(i + 1) % vieleck.size()];
            const double sP = seite.Links(n, p.p), sQ = seite.Links(n, q.p);
            // A corner on the side: where the cut runs through it, the boolean decides.
            if (std::fabs(sP) <= eps)
                return false;
            if (sP > 0.0)
                geschnitten.push_back(p);
            if ((sP > 0.0) != (sQ > 0.0))
                // Leaving, the edge from the crossing runs along the side; entering, along p's edge.
                geschnitten.push_back(
                    {p.p + (sP / (sP - sQ)) * (q.p - p.p), sP > 0.0 ? seite.pKante : p.pQuelle});
        }
        vieleck.swap(geschnitten);
        if (vieleck.empty())
        {
            ergebnis = nullptr;
            return true;
        }
    }
    // Two corners within the tolerance would be one to the boolean.
    for (std::size_t i = 0; i < vieleck.size(); ++i)
        if (vieleck[i].p.Abstand(vieleck[(i + 1) % vieleck.size()].p) <= eps)
            return false;

    std::vector<STraegerEcke> ecken;
    for (const SEcke& ecke : vieleck)
        ecken.push_back({ecke.p,
                         ecke.pQuelle ? ecke.pQuelle->GetArt() : static_cast<int>(CTraegerKante::kUnbestimmt),
                         ecke.pQuelle ? ecke.pQuelle->GetKopfMuster() : nullptr});
    CRefPointer<CTraegerFlaeche> pTeil;
    BildeTraegerFlaecheAusEcken(pTeil, ecken);
    if (!pTeil)
        return false;
    pTeil->SetArt(0, CTraegerFlaeche::kArtErgebnis);
    ergebnis = pTeil;
    return true;
}
