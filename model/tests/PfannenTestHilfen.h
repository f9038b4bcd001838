// Tile faces for tests: a roof plane given in plan with the carrier kinds of its edges, rising
// along +y, its tile face, and the tile edge that starts at a plan point.
#pragma once

#include "model/rooflayers/PfannenFlaeche.h"
#include "model/tests/TraegerTestHilfen.h"

#include "geometry/booleans/KantenFlaeche.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace pfannen_test
{
constexpr double kNeigung = 0.6;

// The edges from each corner get the carrier kinds in turn.
inline CRefPointer<CTraegerFlaeche> Dachflaeche(const std::vector<CPunkt2D>& ecken,
                                                const std::vector<int>& arten)
{
    std::vector<CPunkt> punkte;
    for (const CPunkt2D& p : ecken)
        punkte.emplace_back(p.x, p.y, p.y * std::tan(kNeigung));
    CRefPointer<CTraegerFlaeche> pFlaeche = TraegerVieleck(punkte);
    const CKurve& kurve = *pFlaeche->GetKurve(1);
    for (int i = 1; i <= kurve.GetAnzahlKanten(); ++i)
        static_cast<CTraegerKante*>(kurve.GetKante(i))->SetArt(arten[static_cast<size_t>(i - 1)]);
    return pFlaeche;
}

// The tile face of the carrier plane, on the given tile-edge set.
inline CRefPointer<CPfannenFlaeche> Pfannenflaeche(const CTraegerFlaeche& traeger, CGeoSet* pSet)
{
    KantenFlaeche rand;
    EXPECT_TRUE(traeger.GetKantenFlaeche(rand));
    CRefPointer<CPfannenFlaeche> pFlaeche(new CPfannenFlaeche(0.0, pSet));
    EXPECT_TRUE(SetzePlanRand(*pFlaeche, rand));
    return pFlaeche;
}

inline CPfannenKante* KanteAb(const CPfannenFlaeche& flaeche, double x, double y)
{
    const CKurve& kurve = *flaeche.GetKurve(1);
    for (int i = 1; i <= kurve.GetAnzahlKanten(); ++i)
    {
        const CObjPunkt& p = *kurve.GetKante(i)->GetAnfangsPunkt(&kurve);
        if (std::abs(p.x - x) < 1e-9 && std::abs(p.y - y) < 1e-9)
            return KindCast<CPfannenKante>(kurve.GetKante(i));
    }
    return nullptr;
}
} // namespace pfannen_test
