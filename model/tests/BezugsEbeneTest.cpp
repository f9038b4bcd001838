// The reference plane: its point travels with the plane through maps and copies, not through
// moves of the plane alone.
#include "model/roof/BezugsEbene.h"

#include "geometry/AffineAbbildung.h"
#include "geometry/NumberFunctions.h"

#include <gtest/gtest.h>

#include <memory>

namespace bezugs_ebene_test
{
namespace
{
CPunkt Richtung(double x, double y, double z)
{
    // Takes the three components as they are, without normalising them; the callers in this file
    // pass unit vectors along an axis.
    CPunkt n(x, y, z);
    n.SetPosition(FALSE);
    return n;
}

TEST(BezugsEbene, TheReferencePointTravelsWithMapsAndCopies)
{
    const CBezugsEbene ebene(CPunkt(2, 3, 4), Richtung(1, 0, 0));
    EXPECT_NEAR(ebene.Abstand(ebene.GetBezugspunkt()), 0.0, 1e-12);

    // A quarter turn about the z axis through (1, 1, 0) takes (2, 3, 4) to (-1, 2, 4).
    const CPunkt zentrum(1, 1, 0);
    // Seen from the centre, the point lies at (1, 2) in x and y; the quarter turn makes that (-2,
    // 1), and adding the centre back gives (-1, 2), with z left at 4. The normal has no place, so
    // it only turns, from x to y.
    const CAffineAbbildung drehung(Richtung(0, 0, 1), kPi / 2, &zentrum);
    std::unique_ptr<CMathSet> pBild(ebene.CreateAbbild(drehung));
    const auto* pGedreht = dynamic_cast<const CBezugsEbene*>(pBild.get());
    ASSERT_NE(pGedreht, nullptr);
    EXPECT_LT(pGedreht->GetBezugspunkt().Abstand(CPunkt(-1, 2, 4)), 1e-9);
    EXPECT_NEAR(pGedreht->Abstand(pGedreht->GetBezugspunkt()), 0.0, 1e-9);
    EXPECT_LT(pGedreht->GetNormale().Abstand(Richtung(0, 1, 0)), 1e-9);

    // The copy comes back as a plain plane, so the cast shows that it kept its derived type.
    // Copying involves no arithmetic, hence the exact comparison of the points.
    std::unique_ptr<CEbene> pKopie(ebene.Clone());
    const auto* pBezug = dynamic_cast<const CBezugsEbene*>(pKopie.get());
    ASSERT_NE(pBezug, nullptr);
    EXPECT_EQ(pBezug->GetBezugspunkt(), ebene.GetBezugspunkt());
    EXPECT_TRUE(pBezug->IsIdentisch(ebene));
}

TEST(BezugsEbene, MovingThePlaneLeavesThePointBehind)
{
    CBezugsEbene ebene(CPunkt(2, 3, 4), Richtung(0, 0, 1));
    ebene.Verschiebe(CPunkt(0, 0, 1));
    // The distance is signed along the normal: the plane now lies at z = 5 and the point still at
    // z = 4, which gives -1. Another 0.5 along the normal makes it -1.5.
    EXPECT_NEAR(ebene.Abstand(ebene.GetBezugspunkt()), -1.0, 1e-12);
    ebene.VerschiebeNormal(0.5);
    EXPECT_NEAR(ebene.Abstand(ebene.GetBezugspunkt()), -1.5, 1e-12);
    EXPECT_EQ(ebene.GetBezugspunkt(), CPunkt(2, 3, 4));
}
} // namespace
} // namespace bezugs_ebene_test
