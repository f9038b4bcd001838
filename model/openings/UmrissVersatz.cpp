/*
 * Widens a wall opening's outline to its rough opening and picks the piece that belongs to an
 * outline. VersetzeUmriss first turns every edge into a moved line and then rebuilds each vertex
 * from the lines of the edges before and after it, so neighbouring edges stay joined even when
 * their offsets differ. StueckMitUmriss is a separate search over pieces already cut.
 */
#include "model/openings/UmrissVersatz.h"

#include "geometry/Parameter.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"

#include <algorithm>
#include <cmath>

namespace
{
// One edge of the outline moved square to itself: a point on its new line and its unit direction.
struct SVersetzteKante
{
    CPunkt punkt;
    CPunkt richtung;
};

bool IstRichtung(const CPunkt& d, double dz)
{
    // Compares the squared distance with the squared tolerance, so d must already have unit
    // length.
    const CPunkt fehler = d - CPunkt(0.0, 0.0, dz);
    return fehler.Skalarprodukt(fehler) < GeoEps2();
}

// The crossing of the two lines in the plane of the first and third axes; the second coordinate is
// the vertex's own. Parallel lines keep the vertex where the second line starts.
CPunkt Kreuzung(const SVersetzteKante& a, const SVersetzteKante& b, double y)
{
    // Solves a + t·da = b + u·db for t in x and z. With a through (0, -0.1) along (1, 0) and b
    // through (2.1, 0) along (0, 1), det is -1 and t is 2.1, which gives the corner (2.1, -0.1).
    const double det = a.richtung.x * (-b.richtung.z) + b.richtung.x * a.richtung.z;
    CPunkt ergebnis = b.punkt;
    if (std::abs(det) > GeoEps())
    {
        const double dx = b.punkt.x - a.punkt.x;
        const double dz = b.punkt.z - a.punkt.z;
        const double t = (dx * (-b.richtung.z) + b.richtung.x * dz) / det;
        ergebnis = a.punkt + t * a.richtung;
    }
    ergebnis.y = y;
    return ergebnis;
}
} // namespace

void VersetzeUmriss(std::vector<CPunkt>& punkte, double dLinks, double dRechts,
                    const SRahmenAbstaende& abstaende)
{
    const std::size_t n = punkte.size();
    if (n < 3)
        return;
    const auto [pMin, pMax] = std::minmax_element(punkte.begin(), punkte.end(),
                                                  [](const CPunkt& a, const CPunkt& b) { return a.x < b.x; });
    // The extremes come from the outline before any edge is moved.
    const double xMin = pMin->x;
    const double xMax = pMax->x;

    std::vector<SVersetzteKante> kanten(n);
    for (std::size_t i = 0; i < n; ++i)
    {
        const CPunkt& anfang = punkte[i];
        CPunkt d = punkte[(i + 1) % n] - anfang;
        d.SetPosition(FALSE);
        d.Normiere();
        double k = 0.0;
        if (IstRichtung(d, 1.0))
            k = std::abs(anfang.x - xMax) < GeoEps() ? dRechts - anfang.x : abstaende.dRechts;
        else if (IstRichtung(d, -1.0))
            k = std::abs(anfang.x - xMin) < GeoEps() ? anfang.x - dLinks : abstaende.dLinks;
        else if (d.x > GeoEps())
            k = abstaende.dUnten;
        else if (d.x < -GeoEps())
            k = abstaende.dOben;
        CPunkt punkt = anfang;
        // For a bottom edge, d = (1, 0, 0), this points down; for a top edge, d = (-1, 0, 0), it
        // points up, so a positive k widens the opening.
        if (std::abs(k) > GeoEps())
            punkt = anfang + k * CPunkt(d.z, 0.0, -d.x);
        kanten[i] = {punkt, d};
    }
    std::vector<CPunkt> versetzt(n);
    for (std::size_t i = 0; i < n; ++i)
        versetzt[i] = Kreuzung(kanten[(i + n - 1) % n], kanten[i], punkte[i].y);
    punkte = std::move(versetzt);
}

CRefPointer<CTraegerFlaeche> StueckMitUmriss(const CTraegerArray& stuecke, const std::vector<CPunkt>& umriss)
{
    if (stuecke.GetSize() == 0)
        return nullptr;
    // The centre is the mean of the corner points, not the centroid of the area. For an empty
    // outline it stays unused and the largest piece is taken.
    CPunkt mitte(0.0, 0.0, 0.0);
    for (const CPunkt& p : umriss)
        mitte = mitte + (1.0 / static_cast<double>(umriss.size())) * p;
    CTraegerFlaeche* pGroesstes = nullptr;
    for (int i = stuecke.m_nBase; i <= stuecke.GetUpperBound(); ++i)
    {
        CTraegerFlaeche* pStueck = stuecke.GetAt(i);
        if (!pStueck)
            continue;
        if (!umriss.empty() && pStueck->IsInnen(mitte) == 1)
            return pStueck;
        // Of equally large pieces the first one stays.
        if (!pGroesstes || pStueck->BerechneInhalt() > pGroesstes->BerechneInhalt())
            pGroesstes = pStueck;
    }
    return pGroesstes;
}
