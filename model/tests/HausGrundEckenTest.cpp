// Editing the corners and sides of a ground plan: splitting, rounding a corner, removing a corner
// point and removing the sides behind one.
#include "model/groundplan/Geschoss.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "geometry/NumberFunctions.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace haus_grund_ecken_test
{
namespace
{
constexpr double kRecht = kPi / 2;

class HausGrundEcken : public ProjektSpeicherTest
{
protected:
    // A ground plan of the storey with these sides, walls of thickness 0.
    CHausGrund* HausGrund(const std::vector<std::pair<double, double>>& seiten)
    {
        // The local reference ends with this function while callers go on using the raw pointer it
        // returns, so they rely on the storey keeping the plan it is given in AddHausGrund.
        CRefPointer<CHausGrund> pHausGrund(new CHausGrund(m_pGeschoss));
        HaengeSeitenAn(*pHausGrund, seiten);
        m_pGeschoss->AddHausGrund(pHausGrund);
        return pHausGrund;
    }
    // Compares corner by corner in order, so the expected list must begin at the plan's own start
    // corner; the same shape listed from another corner fails.
    static void ErwarteUmriss(const CHausGrund& hausGrund, const std::vector<CPunkt>& soll, double tol = 1e-9)
    {
        const std::vector<CPunkt> ist = Umriss(hausGrund);
        // Umriss repeats the start point at the end, so a square gives five points. The size check
        // also stops this helper before the loop could index past a shorter outline.
        ASSERT_EQ(ist.size(), soll.size() + 1) << "every corner and the closing one";
        for (std::size_t i = 0; i < soll.size(); ++i)
            EXPECT_TRUE(PunktNahe(ist[i], soll[i], tol)) << i;
        EXPECT_TRUE(PunktNahe(ist.back(), soll.front(), tol));
    }

    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    // Counts the reports of plans that have lost their last side; the tests on deleting sides read
    // that counter.
    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4)};
};

// Laid out from the origin this gives the corners (0,0), (4,0), (4,4) and (0,4): side 1 runs along
// y = 0, side 2 up x = 4.
const std::vector<std::pair<double, double>> kQuadrat4(4, {4.0, kRecht});

TEST_F(HausGrundEcken, SplittingASideAtItsMiddle)
{
    CHausGrund* pHausGrund = HausGrund(kQuadrat4);
    pHausGrund->TeileHausseite(2, CPunkt(4, 2, 0));
    ASSERT_EQ(pHausGrund->GetAnzahlHausseiten(), 5);
    EXPECT_NEAR(pHausGrund->GetHausseite(2)->GetLaenge(), 2.0, 1e-12);
    EXPECT_NEAR(pHausGrund->GetHausseite(3)->GetLaenge(), 2.0, 1e-12);
    // The angle belongs to the joint where side 3 starts and is measured between the sides, not as
    // a turn: a straight joint gives pi, not 0.
    EXPECT_NEAR(pHausGrund->GetHausseite(3)->GetWinkel(), kPi, 1e-12);
    ErwarteUmriss(*pHausGrund, {CPunkt(0, 0, 0), CPunkt(4, 0, 0), CPunkt(4, 2, 0), CPunkt(4, 4, 0), CPunkt(0, 4, 0)});
}

TEST_F(HausGrundEcken, RoundingACornerBySetback)
{
    CHausGrund* pHausGrund = HausGrund(kQuadrat4);
    // The corner meant is the end of the side passed in, here (4, 0). The one new side cuts it off
    // 0.5 along each neighbour, from (3.5, 0) to (4, 0.5).
    pHausGrund->RundeEcke('E', 0.5, pHausGrund->GetHausseite(1), 1);
    ErwarteUmriss(*pHausGrund,
                  {CPunkt(0, 0, 0), CPunkt(3.5, 0, 0), CPunkt(4, 0.5, 0), CPunkt(4, 4, 0), CPunkt(0, 4, 0)});
    EXPECT_FALSE(pHausGrund->IsUngueltig());
}

TEST_F(HausGrundEcken, RoundingACornerOnACircle)
{
    // Three new sides round a right angle: four turns of pi/8. 'A' puts the arc's points on the
    // circle of radius 1, so each chord is 2·sin(pi/16); 'I' lets the chords touch it, 2·tan(pi/16).
    const double f = kPi / 8;
    for (const char cArt : {'A', 'I'})
    {
        CHausGrund* pHausGrund = HausGrund(kQuadrat4);
        pHausGrund->RundeEcke(cArt, 1.0, pHausGrund->GetHausseite(1), 3);
        const std::vector<CPunkt> umriss = Umriss(*pHausGrund);
        // Four new points replace one of the four corners, which makes seven, and the closing
        // point is the eighth.
        ASSERT_EQ(umriss.size(), 8u) << cArt;
        const double dSehne = 2 * (cArt == 'A' ? std::sin(f / 2) : std::tan(f / 2));
        for (std::size_t i = 1; i < 4; ++i)
        {
            const CPunkt& a = umriss[i];
            const CPunkt& b = umriss[i + 1];
            EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), dSehne, 1e-9) << cArt << i;
            // Side 1 points along x, so the first turn gives chord 1 the direction pi/8; the
            // fourth turn, at point 4, brings the outline to side 2's pi/2.
            EXPECT_NEAR(std::atan2(b.y - a.y, b.x - a.x), f * static_cast<double>(i), 1e-9) << cArt << i;
        }
        // The arc is set back equally along both sides of the corner.
        EXPECT_NEAR(umriss[1].y, 0.0, 1e-9) << cArt;
        EXPECT_NEAR(umriss[4].x, 4.0, 1e-9) << cArt;
        // The setback follows from the chords and is not the radius: about 0.786 for 'A' and 0.801
        // for 'I'.
        EXPECT_NEAR(4.0 - umriss[1].x, umriss[4].y, 1e-9) << cArt;
        EXPECT_TRUE(PunktNahe(umriss[5], CPunkt(4, 4, 0))) << cArt;
        EXPECT_FALSE(pHausGrund->IsUngueltig()) << cArt;
    }
}

TEST_F(HausGrundEcken, RoundingThatDoesNotFitChangesNothing)
{
    CHausGrund* pHausGrund = HausGrund(kQuadrat4);
    const std::vector<CPunkt> vorher = Umriss(*pHausGrund);
    // Each call breaks one condition: a setback longer than the side of 4, a setback of zero, no
    // new sides, an unknown kind, and no wall.
    pHausGrund->RundeEcke('E', 4.5, pHausGrund->GetHausseite(1), 1);
    pHausGrund->RundeEcke('E', 0.0, pHausGrund->GetHausseite(1), 1);
    pHausGrund->RundeEcke('E', 0.5, pHausGrund->GetHausseite(1), 0);
    pHausGrund->RundeEcke('X', 0.5, pHausGrund->GetHausseite(1), 1);
    pHausGrund->RundeEcke('E', 0.5, nullptr, 1);
    ASSERT_EQ(pHausGrund->GetAnzahlHausseiten(), 4);
    const std::vector<CPunkt> nachher = Umriss(*pHausGrund);
    for (std::size_t i = 0; i < vorher.size(); ++i)
        EXPECT_TRUE(PunktNahe(nachher[i], vorher[i])) << i;
}

TEST_F(HausGrundEcken, RemovingACornerPoint)
{
    CHausGrund* pHausGrund = HausGrund(kQuadrat4);
    // Corner n is the end of side n, so this drops (4, 4) and one side of length √32 joins (4, 0)
    // to (0, 4).
    pHausGrund->EntferneEckpunkt(2);
    ASSERT_EQ(pHausGrund->GetAnzahlHausseiten(), 3);
    ErwarteUmriss(*pHausGrund, {CPunkt(0, 0, 0), CPunkt(4, 0, 0), CPunkt(0, 4, 0)});

    // A triangle only loses the side.
    pHausGrund->EntferneEckpunktVon(pHausGrund->GetHausseite(3));
    EXPECT_EQ(pHausGrund->GetAnzahlHausseiten(), 2);
}

TEST_F(HausGrundEcken, RemovingTheLastCornerPointMovesTheStart)
{
    CHausGrund* pHausGrund = HausGrund(kQuadrat4);
    // Side 4 ends where side 1 begins, so the origin itself goes and the outline now has to start
    // at (4, 0).
    pHausGrund->EntferneEckpunkt(4);
    ASSERT_EQ(pHausGrund->GetAnzahlHausseiten(), 3);
    ErwarteUmriss(*pHausGrund, {CPunkt(4, 0, 0), CPunkt(4, 4, 0), CPunkt(0, 4, 0)});
}

TEST_F(HausGrundEcken, RemovingTheSidesBehindOne)
{
    CHausGrund* pHausGrund = HausGrund(kQuadrat4);
    EXPECT_EQ(pHausGrund->LoescheFolgendeHausseiten(4), 4) << "nothing behind the last side";
    EXPECT_EQ(pHausGrund->GetAnzahlHausseiten(), 4);
    // The result is not the number of sides left: 3 comes back although two remain.
    EXPECT_EQ(pHausGrund->LoescheFolgendeHausseiten(2), 3);
    EXPECT_EQ(pHausGrund->GetAnzahlHausseiten(), 2);
    EXPECT_EQ(m_Umgebung.m_nLeereHausGruende, 0);
}

TEST_F(HausGrundEcken, DeletingTheLastSideDeletesTheGroundPlanOnlyFromTheSheet)
{
    CHausGrund* pHausGrund = HausGrund({{4.0, kRecht}});
    pHausGrund->RemoveHausseiteAt(1, TRUE);
    EXPECT_EQ(m_Umgebung.m_nLeereHausGruende, 0);
    // The plan emptied with TRUE can still take sides, so the same object is filled again to try
    // FALSE, which does report it as empty.
    HaengeSeitenAn(*pHausGrund, {{4.0, kRecht}});
    pHausGrund->RemoveHausseiteAt(1, FALSE);
    EXPECT_EQ(m_Umgebung.m_nLeereHausGruende, 1);
}
} // namespace
} // namespace haus_grund_ecken_test
