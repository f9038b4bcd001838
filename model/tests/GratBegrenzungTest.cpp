// The stretch of a hip line that the faces of both its roof sides cover.

#include "model/roofmembers/GratBegrenzung.h"

#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerKante.h"
#include "model/tests/TraegerDach.h"

#include <gtest/gtest.h>

namespace
{
// A hip line along x from the origin to (4, 0, 0) between a plane falling to +y and one falling to
// −y; each side's faces are strips of its plane over a stretch of x.
struct GratBegrenzung : ::testing::Test
{
    CTraegerKante* Grat()
    {
        CTraegerFlaeche* pA = m_Dach.Flaeche(1, {{0, 0, 0}, {4, 0, 0}, {4, 2, -2}, {0, 2, -2}});
        m_Dach.Flaeche(1, {{4, 0, 0}, {0, 0, 0}, {0, -2, -2}, {4, -2, -2}});
        return FDach::Kante(*pA, CPunkt(0, 0, 0), CPunkt(4, 0, 0));
    }
    // A face of the side (+1 or −1) over x from x0 to x1, on a point set of its own.
    CTraegerFlaeche* Streifen(int nSeite, double x0, double x1)
    {
        return m_Seiten.Flaeche(1, {{x0, 0, 0}, {x0, 2.0 * nSeite, -2}, {x1, 2.0 * nSeite, -2}, {x1, 0, 0}});
    }
    using Strecken = std::vector<std::pair<double, double>>;
    // Side A's strips over the stretches a, side B's over b.
    void FuelleSeiten(CTraegerArray& seiteA, CTraegerArray& seiteB, const Strecken& a, const Strecken& b)
    {
        for (const auto& [x0, x1] : a)
            seiteA.Add(Streifen(1, x0, x1));
        for (const auto& [x0, x1] : b)
            seiteB.Add(Streifen(-1, x0, x1));
    }
    FDach m_Dach;
    FDach m_Seiten;
};
} // namespace

TEST_F(GratBegrenzung, TheCoveredStretchRunsFromTheLowestToTheHighestOverlapOfTheTwoSides)
{
    CTraegerKante* pGrat = Grat();
    ASSERT_NE(pGrat, nullptr);
    struct Fall
    {
        const char* pszName;
        Strecken a, b;
        // The stretch along x; none when von == bis.
        double von, bis;
    };
    const Fall faelle[] = {
        {"the line reaches past side B's face", {{0, 4}}, {{1, 4}}, 1, 4},
        {"each side ends short of the other's end", {{0, 3}}, {{1, 4}}, 1, 3},
        {"two overlaps join into one stretch", {{0, 1.5}, {2.5, 4}}, {{1, 3}}, 1, 3},
        {"apart", {{0, 1}}, {{2, 4}}, 0, 0},
        {"touching", {{0, 2}}, {{2, 4}}, 0, 0},
        {"shorter than eps", {{0, 2 + 5e-6}}, {{2, 4}}, 0, 0},
        {"side B empty", {{0, 4}}, {}, 0, 0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CTraegerArray seiteA, seiteB;
        FuelleSeiten(seiteA, seiteB, fall.a, fall.b);
        CRefObjectArray<CTraegerKante> ergebnis;
        const bool bBegrenzt = fall.von != fall.bis;
        ASSERT_EQ(BegrenzeGratKante(ergebnis, seiteA, seiteB, pGrat), bBegrenzt ? 1 : 0);
        ASSERT_EQ(ergebnis.GetSize(), bBegrenzt ? 1 : 0);
        if (!bBegrenzt)
            continue;
        const CTraegerKante* pBegrenzt = ergebnis.GetAt(ergebnis.m_nBase);
        EXPECT_TRUE(*pBegrenzt->GetAnfangsPunkt() == CPunkt(fall.von, 0, 0));
        EXPECT_TRUE(*pBegrenzt->GetEndPunkt() == CPunkt(fall.bis, 0, 0));
        EXPECT_EQ(pBegrenzt->GetArt(), CTraegerKante::kFirstSteigend);
        EXPECT_EQ(pBegrenzt->GetFlaecheVorwaerts(TRUE), pGrat->GetFlaecheVorwaerts(TRUE));
        EXPECT_EQ(pBegrenzt->GetFlaecheRueckwaerts(TRUE), pGrat->GetFlaecheRueckwaerts(TRUE));
    }
    CRefObjectArray<CTraegerKante> ergebnis;
    CTraegerArray leer;
    EXPECT_EQ(BegrenzeGratKante(ergebnis, leer, leer, nullptr), 0);
}
