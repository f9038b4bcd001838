#include "model/roof/WaagrechteKanten.h"

#include "geometry/GeoSet.h"
#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace waagrechte_kanten_test
{
// The walk over the whole set that the index replaces: every level edge starting within the
// tolerance of the height, in the set's order.
std::vector<const CObjKante*> Durchlauf(const CTHashSet<CObjKante>& set, double z)
{
    std::vector<const CObjKante*> kanten;
    for (const CObjKante* pKante : SetElemente(set))
        if (CWaagrechteKanten::IstWaagrecht(*pKante) &&
            !(std::fabs(pKante->GetAnfangsPunkt()->z - z) >= GeoEps()))
            kanten.push_back(pKante);
    return kanten;
}

TEST(WaagrechteKanten, HandsOnTheLevelEdgesAtAHeightInTheOrderOfTheSetsWalk)
{
    // Edges at a few heights, some a fraction of the tolerance off them or on a layer's border,
    // sloped ones among them, one at a height that is not a number; asked at those heights, just
    // beside them, and at a height that is not a number. After a change of the set and Veraltet
    // the answers follow the set again.
    const double e = GeoEps();
    std::mt19937 zufall(23);
    std::uniform_int_distribution<int> wahl(0, 9);
    const double hoehen[] = {0.0, 2.5, 2.5 + 0.6 * e, 4.0 * e, 4.0 * e - 0.5 * e, -3.0, 1e20};
    CRefPointer<CGeoSet> set(new CGeoSet);
    const auto fuellen = [&](int nAnzahl)
    {
        for (int i = 0; i < nAnzahl; ++i)
        {
            const double z = hoehen[static_cast<std::size_t>(zufall() % std::size(hoehen))];
            const double x = 0.01 * wahl(zufall) + 0.37 * i;
            const double dSteigung = wahl(zufall) < 2 ? 0.3 : (wahl(zufall) < 2 ? 0.2 * e : 0.0);
            set->InsertStrecke(CPunkt(x, 0.0, z), CPunkt(x + 1.0, 0.5 * wahl(zufall), z + dSteigung));
        }
    };
    fuellen(400);
    set->InsertStrecke(CPunkt(0.0, 0.0, std::numeric_limits<double>::quiet_NaN()), CPunkt(1.0, 0.0, 0.0));
    std::vector<double> fragen;
    for (const double z : hoehen)
        for (const double d : {0.0, 0.99 * e, -0.99 * e, 1.01 * e, 2.0 * e})
            fragen.push_back(z + d);
    fragen.push_back(std::numeric_limits<double>::quiet_NaN());
    CWaagrechteKanten waagrechte;
    const auto vergleichen = [&]
    {
        for (const double z : fragen)
        {
            std::vector<const CObjKante*> kanten;
            waagrechte.FuerHoehe(set->GetKantenSet(), z,
                                 [&](const CObjKante& kante)
                                 {
                                     if (!(std::fabs(kante.GetAnfangsPunkt()->z - z) >= GeoEps()))
                                         kanten.push_back(&kante);
                                 });
            EXPECT_EQ(kanten, Durchlauf(set->GetKantenSet(), z)) << "height " << z;
        }
    };
    vergleichen();
    fuellen(50);
    waagrechte.Veraltet();
    vergleichen();
}
} // namespace waagrechte_kanten_test
