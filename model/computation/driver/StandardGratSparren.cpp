/*
 * Puts a hip rafter pattern on the hip and valley edges of a carrier body that have none yet.
 * GratKanten collects the edges once each; the main loop aligns an edge, fetches its two planes
 * and leaves it out if a plane is missing, belongs to a curved dormer's side or the edge is
 * already served. The new position is tied to the first of the two planes and marked when a
 * computation object exists.
 */
#include "model/computation/driver/StandardGratSparren.h"

#include "core/iter/SimpleIter.h"
#include "geometry/areas/FlaechenAbstaende.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/positions/KantenPosition.h"
#include "model/roofmembers/GratSparren.h"

#include <set>
#include <vector>

namespace
{
// The hip and valley edges of the body, each once, in the order of its faces.
std::vector<CTraegerKante*> GratKanten(const CTraegerMultiPlane& koerper)
{
    std::vector<CTraegerKante*> kanten;
    std::set<const CTraegerKante*> gesehen;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        if (const CTraegerFlaeche* pFlaeche = koerper.GetFlaeche(i))
            for (CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
                if ((pKante->IsArt1() || pKante->IsArt2()) && gesehen.insert(pKante).second)
                    kanten.push_back(pKante);
    return kanten;
}

bool HatGratSparren(const CTraegerKante& kante)
{
    // The search runs over the edge positions of the whole model, not only those of this edge, so
    // it is repeated in full for an edge without a hip rafter.
    CTypIter<CKantenPosition> iter(TRUE);
    for (const CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        if (pPosition->GetTraegerKante() == &kante &&
            dynamic_cast<const CGratSparren*>(pPosition->GetMuster()))
            return true;
    return false;
}
} // namespace

int ErzeugeStandardGratSparren(CTraegerMultiPlane& koerper, double dBreite, double dStaerke)
{
    int nErzeugt = 0;
    for (CTraegerKante* pKante : GratKanten(koerper))
    {
        pKante->Ausrichten();
        CFlaeche* pErste = nullptr;
        CFlaeche* pZweite = nullptr;
        GetNachbarFlaechen(pErste, pZweite, *pKante);
        auto* pA = dynamic_cast<CTraegerFlaeche*>(pErste);
        // Both casts are kept because the dormer test below calls the planes; the null tests must
        // stay in front of it.
        auto* pB = dynamic_cast<CTraegerFlaeche*>(pZweite);
        // A curved dormer's sides carry their valleys with the dormer.
        if (!pA || !pB || pA->IsBogenGaupenSeitenflaeche() || pB->IsBogenGaupenSeitenflaeche() ||
            HatGratSparren(*pKante))
            continue;
        const CRefPointer<CGratSparren> pMuster(new CGratSparren(*pKante, TRUE));
        pMuster->SetQuerschnitt(dBreite, dStaerke);
        auto* pPosition = new CKantenPosition(pMuster, pKante, TRUE, pA);
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
            pBerechnung->SetGeaendert(pPosition, 1);
        ++nErzeugt;
    }
    return nErzeugt;
}
