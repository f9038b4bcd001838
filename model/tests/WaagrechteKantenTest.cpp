#include "model/roof/WaagrechteKanten.h"

#include "geometry/GeoSet.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace waagrechte_kanten_test
{
// The walk over the whole set that the index replaces: every level edge beside the stretch, in the
// set's order.
std::vector<const CObjKante*> Durchlauf(const CTHashSet<CObjKante>& set, const CPunkt& S, const CPunkt& d,
                                        double l)
{
    std::vector<const CObjKante*> kanten;
    for (const CObjKante* pKante : SetElemente(set))
        if (CWaagrechteKanten::IstWaagrecht(*pKante) && CWaagrechteKanten::LiegtDaneben(*pKante, S, d, l))
            kanten.push_back(pKante);
    return kanten;
}

TEST(WaagrechteKanten, HandsOnTheLevelEdgesBesideAStretchInTheOrderOfTheSetsWalk)
{
    // Edges at a few heights, some a fraction of the tolerance off them or on a layer's border,
    // sloped ones among them, ones with ends that are not numbers; the eaves of a round building
    // and edges in any direction over the plan. Asked along each edge from its start, as the
    // cleaning asks, at its height and just beside it, and along stretches anywhere. After a change
    // of the set and Veraltet the answers follow the set again.
    const double e = GeoEps();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::mt19937 zufall(23);
    std::uniform_int_distribution<int> wahl(0, 9);
    std::uniform_real_distribution<double> ort(-20.0, 20.0), winkel(0.0, 2 * kPi), laenge(0.0, 6.0);
    const double hoehen[] = {0.0, 2.5, 2.5 + 0.6 * e, 4.0 * e, 4.0 * e - 0.5 * e, -3.0, 1e20};
    CRefPointer<CGeoSet> set(new CGeoSet);
    const auto hoehe = [&] { return hoehen[static_cast<std::size_t>(zufall() % std::size(hoehen))]; };
    const auto fuellen = [&](int nAnzahl)
    {
        for (int i = 0; i < nAnzahl; ++i)
        {
            const double z = hoehe();
            const double x = ort(zufall), y = ort(zufall), w = winkel(zufall), l = laenge(zufall);
            const double dSteigung = wahl(zufall) < 2 ? 0.3 : (wahl(zufall) < 2 ? 0.2 * e : 0.0);
            set->InsertStrecke(CPunkt(x, y, z),
                               CPunkt(x + l * std::cos(w), y + l * std::sin(w), z + dSteigung));
        }
    };
    for (int i = 0; i < 200; ++i)
    {
        const double a = 2 * kPi * i / 200, b = 2 * kPi * (i + 1) / 200;
        set->InsertStrecke(CPunkt(15 * std::cos(a), 15 * std::sin(a), 2.5),
                           CPunkt(15 * std::cos(b), 15 * std::sin(b), 2.5));
    }
    fuellen(400);
    set->InsertStrecke(CPunkt(0.0, 0.0, nan), CPunkt(1.0, 0.0, 0.0));
    set->InsertStrecke(CPunkt(nan, 1.0, 2.5), CPunkt(1.0, 1.0, 2.5));
    set->InsertStrecke(CPunkt(1.0, 2.0, 2.5), CPunkt(nan, 2.0, 2.5));
    struct SFrage
    {
        CPunkt S, d;
        double l;
    };
    const auto fragen = [&]
    {
        std::vector<SFrage> ergebnis;
        for (const CObjKante* pKante : SetElemente(set->GetKantenSet()))
        {
            CPunkt d = pKante->GetRichtung();
            if (!d.Normiere())
                continue;
            const CPunkt S = *pKante->GetAnfangsPunkt();
            for (const double dz : {0.0, 0.99 * e, -1.01 * e})
                ergebnis.push_back({S + CPunkt(0, 0, dz), d, pKante->GetLaenge()});
        }
        for (int i = 0; i < 200; ++i)
        {
            const double w = winkel(zufall);
            ergebnis.push_back({CPunkt(ort(zufall), ort(zufall), hoehe()),
                                CPunkt(std::cos(w), std::sin(w), 0.0), laenge(zufall)});
        }
        ergebnis.push_back({CPunkt(0.0, 0.0, nan), CPunkt(1.0, 0.0, 0.0), 1.0});
        return ergebnis;
    };
    CWaagrechteKanten waagrechte;
    const auto vergleichen = [&]
    {
        int nUngleich = 0;
        for (const SFrage& frage : fragen())
        {
            std::vector<const CObjKante*> kanten;
            waagrechte.FuerDaneben(set->GetKantenSet(), frage.S, frage.d, frage.l,
                                   [&](const CObjKante& kante) { kanten.push_back(&kante); });
            nUngleich += kanten != Durchlauf(set->GetKantenSet(), frage.S, frage.d, frage.l);
        }
        EXPECT_EQ(nUngleich, 0);
    };
    vergleichen();
    fuellen(50);
    waagrechte.Veraltet();
    vergleichen();
}
} // namespace waagrechte_kanten_test
