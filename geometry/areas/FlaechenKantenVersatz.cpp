/*
 * Reads the corners of a face's outer curve and shifts a closed polygon's edges sideways,
 * computing each new corner from the inward normals of the two edges that meet there.
 */
#include "geometry/areas/FlaechenKantenVersatz.h"

#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/curves/Kurve.h"

#include <cmath>

std::vector<CPunkt> AussenkurvenEcken(const CFlaeche& flaeche)
{
    std::vector<CPunkt> ecken;
    if (const CKurve* pKurve = flaeche.GetAussenKurve())
        for (int k = 1; k <= pKurve->GetAnzahlKanten(); ++k)
            ecken.push_back(*pKurve->GetKante(k)->GetAnfangsPunkt());
    return ecken;
}

std::vector<CPunkt> VersetzeFlaechenKanten(const std::vector<CPunkt>& ecken, const CPunkt& normale, double d)
{
    const std::size_t n = ecken.size();
    if (n < 3)
        return ecken;
    // The inward unit normal of the edge from corner i to corner i + 1.
    std::vector<CPunkt> innen(n);
    for (std::size_t i = 0; i < n; ++i)
    {
        CPunkt kante = ecken[(i + 1) % n] - ecken[i];
        kante.Normiere();
        // With normal (0, 0, 1) an edge along (1, 0, 0) gets (0, 1, 0), its left side.
        innen[i] = normale.Kreuzprodukt(kante);
        innen[i].Normiere();
    }
    std::vector<CPunkt> versetzt(n);
    for (std::size_t i = 0; i < n; ++i)
    {
        const CPunkt& a = innen[(i + n - 1) % n];
        const CPunkt& b = innen[i];
        // At a square's corner a·b is 0, so (0, 0) moves by d = 0.1 to (0.1, 0.1); on a straight
        // run a·b is 1 and the corner moves by just d.
        const double dNenner = 1.0 + a.Skalarprodukt(b);
        versetzt[i] = std::fabs(dNenner) < GeoEps() ? ecken[i] : ecken[i] + (d / dNenner) * (a + b);
    }
    return versetzt;
}
