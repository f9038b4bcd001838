// Tile faces for tests: a roof plane given in plan with the carrier kinds of its edges, rising
// along +y, its tile face, and the tile edge that starts at a plan point; and the project's tile
// layer over the building's roof.
#pragma once

#include "model/layers/Lattenschichten.h"
#include "model/rooflayers/LevelMap.h"
#include "model/rooflayers/PFDataLage.h"
#include "model/rooflayers/PfannenFlaeche.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/rooflayers/SchichtDachKette.h"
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

// The project's tile layer at the battens' level 0.05 with laths at 0.33 (at least 0.30), tiles of
// the width and ridge tiles of 0.4, solved over the building's roof.
inline CPfannenSchicht& Lattungsschicht(double dBreite)
{
    auto* pSchicht = static_cast<CPfannenSchicht*>(GetPfannenSchicht(TRUE, nullptr));
    const CLevelData level(0.05);
    pSchicht->SetStandardEbene(&level);
    const CRefPointer<PFDataGlobal> pDaten(new PFDataGlobal);
    SetzeGesetzt(pDaten->GetLatten().Teilungsabstand, 0.33);
    SetzeGesetzt(pDaten->GetLatten().TeilungsAbstand_min, 0.30);
    SetzeGesetzt(pDaten->GetEindeckung().Breite, dBreite);
    SetzeGesetzt(pDaten->GetEindeckung().FirstziegelLaenge, 0.4);
    pSchicht->SetGlobaleDaten(pDaten, TRUE);
    pSchicht->Aktualisieren(nullptr, -1);
    return *pSchicht;
}
} // namespace pfannen_test
