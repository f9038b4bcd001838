/*
 * Corners are turned into signed distances from a plane and gathered in a Bereich, whose Schreibe
 * writes minimum and maximum only if a corner was met. The single-plane functions walk the whole
 * face, the two-plane ones just its outer curve, measuring both distances in one pass. The overlap
 * test builds on the latter, with two planes as coordinate axes. The last two functions belong
 * together: one fills an array with heap copies, the other frees them.
 */
#include "geometry/areas/FlaechenAbstaende.h"

#include "geometry/GeoFunktionen.h"
#include "geometry/SetElemente.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/solids/MultiPlane.h"

#include <algorithm>

namespace
{
// A range that its first value opens and later values widen: a value above the maximum raises it,
// otherwise one below the minimum lowers it.
struct Bereich
{
    bool bOffen = false;
    double dMin = 0.0;
    double dMax = 0.0;

    void Nimm(double d)
    {
        // One else-if chain is enough because dMin never exceeds dMax: 3, 5, 1 give [3, 3], [3,
        // 5], [1, 5].
        if (!bOffen)
            dMin = dMax = d;
        else if (d > dMax)
            dMax = d;
        else if (d < dMin)
            dMin = d;
        bOffen = true;
    }
    void Vereinige(const Bereich& b)
    {
        if (!b.bOffen)
            return;
        // While this range is closed its 0.0 bounds are mere placeholders, so b is copied: [4, 6]
        // into a closed range gives [4, 6], not [0, 6]. bOffen may change only after both bounds
        // have read it.
        dMin = bOffen ? std::min(dMin, b.dMin) : b.dMin;
        dMax = bOffen ? std::max(dMax, b.dMax) : b.dMax;
        bOffen = true;
    }
    bool Schreibe(double& dAusMin, double& dAusMax) const
    {
        if (bOffen)
        {
            dAusMin = dMin;
            dAusMax = dMax;
        }
        return bOffen;
    }
};

Bereich EckenBereich(const CFlaeche& flaeche, const CEbene& ebene)
{
    Bereich b;
    FuerJedeEcke(flaeche, [&](const CPunkt& p) { b.Nimm(ebene.Abstand(p)); });
    return b;
}

// The ranges of the outer curve's corners to both planes; closed without an outer curve.
std::pair<Bereich, Bereich> AussenBereiche(const CFlaeche& flaeche, const CEbene& ebene1,
                                           const CEbene& ebene2)
{
    Bereich b1, b2;
    if (const CKurve* pKurve = flaeche.GetAussenKurve())
        FuerJedeEcke(*pKurve,
                     [&](const CPunkt& p)
                     {
                         b1.Nimm(ebene1.Abstand(p));
                         b2.Nimm(ebene2.Abstand(p));
                     });
    return {b1, b2};
}
} // namespace

BOOL GetEckenAbstandsbereich(double& dMin, double& dMax, const CFlaeche& flaeche, const CEbene& ebene)
{
    return EckenBereich(flaeche, ebene).Schreibe(dMin, dMax);
}

BOOL GetKoerperEckenAbstandsbereich(double& dMin, double& dMax, const CMultiPlane& koerper,
                                    const CEbene& ebene)
{
    Bereich gesamt;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche* pFlaeche = koerper.GetFlaeche(i);
        const Bereich b = pFlaeche ? EckenBereich(*pFlaeche, ebene) : Bereich();
        // A missing face or one without corners ends the query before dMin and dMax are written,
        // so a range never stands for just part of the body.
        if (!b.bOffen)
            return FALSE;
        gesamt.Vereinige(b);
    }
    return gesamt.Schreibe(dMin, dMax);
}

BOOL GetFlaechenAbstaende(double& dMin1, double& dMax1, double& dMin2, double& dMax2, const CFlaeche& flaeche,
                          const CEbene& ebene1, const CEbene& ebene2)
{
    const auto [b1, b2] = AussenBereiche(flaeche, ebene1, ebene2);
    return b1.Schreibe(dMin1, dMax1) && b2.Schreibe(dMin2, dMax2);
}

BOOL GetFlaechenAbstaende(double& dMin1, double& dMax1, double& dMin2, double& dMax2,
                          const CRefObjectArray<CFlaeche>& flaechen, const CEbene& ebene1,
                          const CEbene& ebene2)
{
    Bereich gesamt1, gesamt2;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        if (const CFlaeche* pFlaeche = flaechen.GetAt(i))
        {
            const auto [b1, b2] = AussenBereiche(*pFlaeche, ebene1, ebene2);
            gesamt1.Vereinige(b1);
            gesamt2.Vereinige(b2);
        }
    return gesamt1.Schreibe(dMin1, dMax1) && gesamt2.Schreibe(dMin2, dMax2);
}

// Each face is reduced to its extents along the two directions, and both must overlap: [0, 4] and
// [3, 6] along richtung1 do not suffice if richtung2 gives [0, 1] and [2, 5]. Outlines are not
// compared, so a square in the notch of an L-shaped face counts as overlapping.
BOOL ParalleleFlaechenUeberlappen(const CFlaeche& f1, const CFlaeche& f2, const CPunkt& richtung1,
                                  const CPunkt& richtung2)
{
    const CEbene* e1 = f1.GetEbene();
    const CEbene* e2 = f2.GetEbene();
    if (e1 == nullptr || e2 == nullptr || !e1->IsParallel(*e2))
        return FALSE;
    const CEbene ebene1(richtung1, 0.0), ebene2(richtung2, 0.0);
    // a and b hold the minima of f1 and f2, the e values the maxima; the digit is the direction.
    double a1 = 0, e1a = 0, a2 = 0, e2a = 0, b1 = 0, e1b = 0, b2 = 0, e2b = 0;
    return GetFlaechenAbstaende(a1, e1a, a2, e2a, f1, ebene1, ebene2) &&
           GetFlaechenAbstaende(b1, e1b, b2, e2b, f2, ebene1, ebene2) &&
           IntervalleUeberlappenEcht(a1, e1a, b1, e1b) && IntervalleUeberlappenEcht(a2, e2a, b2, e2b);
}

BOOL GetNachbarFlaechen(CFlaeche*& pFlaeche1, CFlaeche*& pFlaeche2, const CObjKante& kante)
{
    // TRUE fetches the face even from a side marked loose. Both pointers are written in either
    // case, so after FALSE one may be set and the other null.
    pFlaeche1 = kante.GetFlaecheVorwaerts(TRUE);
    pFlaeche2 = kante.GetFlaecheRueckwaerts(TRUE);
    return pFlaeche1 != nullptr && pFlaeche2 != nullptr;
}

int SammleKantenEndpunkte(CArray<CPunkt*>& punkte, const CMultiPlane& koerper)
{
    if (koerper.GetGeoSet() != nullptr)
        for (const CObjPunkt* p : SetElemente(koerper.GetPunktSet()))
            if (p->IsKantenEnde())
                punkte.Add(new CPunkt(*p));
    return static_cast<int>(punkte.GetSize());
}

void LoeschePunktZeiger(CArray<CPunkt*>& punkte)
{
    for (INT_PTR i = 0; i < punkte.GetSize(); ++i)
        delete punkte[i];
    // Emptying the array keeps a second call from deleting the same points again.
    punkte.RemoveAll();
}
