// The dormer's values in its sides' definitions, by kind: the widths as the front's and the back's
// lengths, the purlin values on the sides that carry the purlin, the overhangs (none for the
// hipped kind, only the front's for the trapezoid kind) and the pitches of the sides 4, 1 and 2.
#include "model/openings/Gaupe.h"

#include "geometry/NumberFunctions.h"
#include "model/tests/GaupenTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace gaupen_seitenwerte_test
{
namespace
{
// Sets one group of dormer values, calls UebertrageSeitenwerte for five kinds in turn, and reads
// the result from the definitions of the dormer's sides. All kinds share one dormer, so purlin
// widths and overhangs are reset before each round. The inputs differ from one another, so a value
// that lands on the wrong side or comes from the wrong source shows up.
constexpr double kGrad = kPi / 180.0;

using GaupenSeitenwerte = GaupeAufHaus;

TEST_F(GaupenSeitenwerte, EachKindHandsItsValuesToTheSidesThatCarryThem)
{
    struct Fall
    {
        int nArt;
        std::vector<int> pfettenSeiten;
        double dPfettenBreite;
        // The two arrays list the sides in different orders; the index tables at the end of the
        // loop must match them.
        double ueberstand[3]; // sides 1, 4, 2; -1: untouched
        double neigung[3];    // sides 4, 1, 2, degrees
    };
    const Fall faelle[] = {
        {CGaupe::kGiebel, {4, 2}, 0.12, {0.3, 0.2, 0.1}, {40, 90, 40}},
        {CGaupe::kWalm, {4, 2}, 0.12, {-1, -1, -1}, {40, 55, 40}},
        {CGaupe::kTrapez, {1}, 0.14, {0.3, 0, 0}, {25, 40, 25}},
        {CGaupe::kOchsenauge, {4, 2}, 0.14, {0.3, 0.2, 0.1}, {40, 90, 40}},
        {CGaupe::kSchlepp, {1}, 0.14, {0.3, 0.2, 0.1}, {90, 40, 90}},
    };
    for (const Fall& f : faelle)
    {
        for (const int n : {1, 2, 3, 4})
        {
            // -1 is no input value, so it tells an overhang left alone (hipped kind) from one
            // written as 0 (trapezoid cheeks).
            gaupe.GetDachflaechenTyp(n)->m_Ueberstand = Double(-1.0);
            // Clears the previous kind's purlins: sides 4 and 2 hold 0.12 after the hipped round,
            // but the trapezoid round expects 0 there.
            gaupe.GetDachflaechenTyp(n)->m_Pfettenbreite = Double(0.0);
        }
        gaupe.m_Art = Int(f.nArt);
        gaupe.m_Breite = Double(1.6);
        gaupe.m_Breite2 = Double(1.2);
        gaupe.m_Neigung = Winkel(40 * kGrad);
        gaupe.m_Walmwinkel = Winkel(55 * kGrad);
        gaupe.m_Trapezwinkel = Winkel(25 * kGrad);
        // The purlin width has two sources: this one for the ridge and hipped kinds,
        // m_EbenenMass[0] with 0.14 for the other three.
        gaupe.m_Holzwerte[10] = Double(0.12);
        gaupe.m_EbenenMass[0] = Double(0.14);
        gaupe.m_Hoehenversatz = Double(2.6);
        // Gives 0.3, 0.2 and 0.1 for sides 1, 4 and 2.
        for (int i = 0; i < 3; ++i)
            gaupe.m_SeitenMass[i] = Double(0.3 - 0.1 * i);

        gaupe.UebertrageSeitenwerte();
        EXPECT_DOUBLE_EQ(gaupe.GetDachflaechenTyp(1)->GetLaenge(), 1.6) << f.nArt;
        EXPECT_DOUBLE_EQ(gaupe.GetDachflaechenTyp(3)->GetLaenge(), 1.2) << f.nArt;
        for (const int n : {1, 4, 2})
        {
            const auto& seite = *gaupe.GetDachflaechenTyp(n);
            const bool bPfette =
                std::find(f.pfettenSeiten.begin(), f.pfettenSeiten.end(), n) != f.pfettenSeiten.end();
            EXPECT_DOUBLE_EQ(seite.m_Pfettenbreite, bPfette ? f.dPfettenBreite : 0.0)
                << f.nArt << " side " << n;
            if (bPfette)
            {
                EXPECT_DOUBLE_EQ(seite.m_PfetteHoehe, 2.6) << f.nArt << " side " << n;
            }
        }
        const int seiten[] = {1, 4, 2};
        // Compared with a tolerance because 0.3 - 0.1 * 2 is not exactly 0.1 in floating point.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(gaupe.GetDachflaechenTyp(seiten[i])->m_Ueberstand, f.ueberstand[i], 1e-12)
                << f.nArt << " side " << seiten[i];
        const int pitched[] = {4, 1, 2};
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(gaupe.GetDachflaechenTyp(pitched[i])->m_Neigung, f.neigung[i] * kGrad, 1e-12)
                << f.nArt << " side " << pitched[i];
    }
}
} // namespace
} // namespace gaupen_seitenwerte_test
