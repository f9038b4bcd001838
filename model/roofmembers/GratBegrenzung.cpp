/*
 * Cuts a hip line down to the stretch that both roof sides cover, and builds the working edges
 * that hip rafters are computed on. StueckeAuf turns each side's faces into intervals along the
 * line, and BegrenzeGratKante merges their overlaps into one new edge. LoseGratKante makes that
 * edge and also the one held by CAufsteigendeGratKante, whose destructor unlinks it again through
 * LoeseGratKante. An edge appended by BegrenzeGratKante keeps its links when the call returns.
 */
#include "model/roofmembers/GratBegrenzung.h"

#include "core/RefObjectArray.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
using Stueck = std::pair<double, double>;

// The pieces of the hip line on the side's faces, as ordered distances along the line from its
// start.
std::vector<Stueck> StueckeAuf(const CTraegerArray& seite, const CKante& grat, const CPunkt& e,
                               const CPunkt& q0)
{
    // The e passed in must have length 1, since only then are the scalar products below distances
    // along the line.
    std::vector<Stueck> stuecke;
    for (int i = seite.m_nBase; i <= seite.GetUpperBound(); ++i)
    {
        const CTraegerFlaeche* pFlaeche = seite.GetAt(i);
        CRefObjectArray<CObjKante> teile;
        if (!pFlaeche || !pFlaeche->SchneideKante(grat, teile))
            continue;
        for (int k = teile.m_nBase; k <= teile.GetUpperBound(); ++k)
        {
            const double a = e.Skalarprodukt(*teile.GetAt(k)->GetAnfangsPunkt() - q0);
            const double b = e.Skalarprodukt(*teile.GetAt(k)->GetEndPunkt() - q0);
            // A piece may run against the line, so its two distances are sorted before they are
            // compared as an interval.
            stuecke.emplace_back(std::min(a, b), std::max(a, b));
        }
    }
    return stuecke;
}
} // namespace

int BegrenzeGratKante(CRefObjectArray<CTraegerKante>& ergebnis, const CTraegerArray& seiteA,
                      const CTraegerArray& seiteB, CTraegerKante* pKante)
{
    if (!pKante || seiteA.GetSize() == 0 || seiteB.GetSize() == 0)
        return 0;
    CPunkt e = pKante->GetRichtung();
    e.Normiere();
    const CPunkt q0 = *pKante->GetAnfangsPunkt();
    const std::vector<Stueck> stueckeA = StueckeAuf(seiteA, *pKante, e, q0);
    const std::vector<Stueck> stueckeB = StueckeAuf(seiteB, *pKante, e, q0);
    bool bGefunden = false;
    double lo = 0.0, hi = 0.0;
    for (const Stueck& a : stueckeA)
        for (const Stueck& b : stueckeB)
        {
            double l = 0.0, h = 0.0;
            if (!IntervalleUeberlappenEcht(l, h, a.first, a.second, b.first, b.second))
                continue;
            // The result is one stretch, gaps included. With A pieces 0 to 4 and 6 to 9 and a B
            // piece 3 to 7, the overlaps are 3 to 4 and 6 to 7, and the new edge runs from 3 to 7.
            lo = bGefunden ? std::min(lo, l) : l;
            hi = bGefunden ? std::max(hi, h) : h;
            bGefunden = true;
        }
    if (!bGefunden || std::fabs(hi - lo) <= GeoEps())
        return 0;
    ergebnis.Add(LoseGratKante(*pKante, q0 + lo * e, q0 + hi * e, CTraegerKante::kFirstSteigend));
    return 1;
}

CRefPointer<CTraegerKante> LoseGratKante(const CTraegerKante& kante, const CPunkt& von, const CPunkt& bis,
                                         int nArt)
{
    const CRefPointer<CTraegerKante> pLose(new CTraegerKante(von, bis, nArt));
    CFlaeche* pVorwaerts = kante.GetFlaecheVorwaerts(TRUE);
    CFlaeche* pRueckwaerts = kante.GetFlaecheRueckwaerts(TRUE);
    CPunkt e = kante.GetRichtung();
    e.Normiere();
    CPunkt richtung = pLose->GetRichtung();
    richtung.Normiere();
    // When bis lies before von along the edge, the new edge runs the other way and its forward
    // side is the old backward side, so the two faces change places. A missing face leaves its
    // side unlinked.
    if (!(richtung == e))
        std::swap(pVorwaerts, pRueckwaerts);
    if (pVorwaerts)
        pLose->SetKurveVorwaerts(pVorwaerts->GetAussenKurve(), TRUE);
    if (pRueckwaerts)
        pLose->SetKurveRueckwaerts(pRueckwaerts->GetAussenKurve(), TRUE);
    return pLose;
}

void LoeseGratKante(CTraegerKante& kante)
{
    kante.SetKurveVorwaerts(nullptr, FALSE);
    kante.SetKurveRueckwaerts(nullptr, FALSE);
}

namespace
{
CRefPointer<CTraegerKante> Aufsteigend(const CTraegerKante& kante, const CTraegerKante& linie)
{
    // The ends are copied, so swapping them leaves the given line as it was.
    CPunkt unten = *linie.GetAnfangsPunkt();
    CPunkt oben = *linie.GetEndPunkt();
    if (unten.z > oben.z)
        std::swap(unten, oben);
    return LoseGratKante(kante, unten, oben, linie.GetArt());
}
} // namespace

CAufsteigendeGratKante::CAufsteigendeGratKante(const CTraegerKante& kante, const CTraegerKante& linie)
    : m_pKante(Aufsteigend(kante, linie))
{
}

CAufsteigendeGratKante::~CAufsteigendeGratKante()
{
    LoeseGratKante(*m_pKante);
}

CTraegerKante& CAufsteigendeGratKante::operator*() const
{
    return *m_pKante;
}
