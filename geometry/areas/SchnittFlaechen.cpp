/*
 * Raises a quadrilateral over each usable cut edge, inside the plane of the given area. A first
 * pass over the area's corners finds how far up the plane it reaches, and a second pass over the
 * edges builds the faces against that height.
 */
#include "geometry/areas/SchnittFlaechen.h"

#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"

#include <algorithm>
#include <cfloat>

namespace
{
// How far the areas reach beyond the highest corner.
constexpr double kUeberstand = 1.0;
} // namespace

void ErzeugeSchnittFlaechen(const CRefObjectArray<CObjKante>& kanten, CRefObjectArray<CFlaeche>& flaechen,
                            const CFlaeche& flaeche)
{
    const CPunkt& n = *flaeche.GetNormale();
    // The vertical less its share along the normal is the steepest direction in the plane: n =
    // (0.6, 0, 0.8) leaves (-0.48, 0, 0.36), normalised to (-0.8, 0, 0.6).
    CPunkt hoch = CPunkt(0.0, 0.0, 1.0) - n.z * n;
    if (!hoch.Normiere())
        return;
    double dOben = -DBL_MAX;
    for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
    {
        const CKurve& kurve = *flaeche.GetKurve(k);
        for (int i = 1; i <= kurve.GetAnzahlKanten(); ++i)
            if (const CObjPunkt* pA = kurve.GetKante(i, TRUE)->GetAnfangsPunkt(&kurve))
                dOben = std::max(dOben, pA->Skalarprodukt(hoch));
    }
    for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
    {
        const CObjKante* pKante = kanten.GetAt(i);
        if (!pKante || !pKante->GetAnfangsPunkt() || !pKante->GetEndPunkt())
            continue;
        const CPunkt a = *pKante->GetAnfangsPunkt();
        const CPunkt b = *pKante->GetEndPunkt();
        const double dBis = std::max({dOben, a.Skalarprodukt(hoch), b.Skalarprodukt(hoch)}) + kUeberstand;
        // Both upper corners end at dBis, measured along hoch: with dOben 5 and ends at 2 and 3,
        // dBis is 6 and the ends climb 4 and 3.
        CPunkt ecken[4] = {a, b, b + (dBis - b.Skalarprodukt(hoch)) * hoch,
                           a + (dBis - a.Skalarprodukt(hoch)) * hoch};
        // A negative product means the ring turns against n; exchanging the second and fourth
        // corners reverses it and keeps a first.
        if ((b - a).Kreuzprodukt(hoch).Skalarprodukt(n) < 0.0)
            std::swap(ecken[1], ecken[3]);
        CRefPointer<CFlaeche> pFlaeche(new CFlaeche(flaeche.GetGeoSet()));
        if (pFlaeche->SetPunkteArray(ecken, 4, true, true, 0) && !pFlaeche->IsLeer())
            flaechen.Add(pFlaeche);
    }
}
