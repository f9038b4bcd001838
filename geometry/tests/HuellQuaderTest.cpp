/*
 * Checks the axis-parallel box that CHuellQuader builds from point lists, pointer lists and areas,
 * or grows point by point. The cases hand the finished box to one helper, which compares both
 * corners within a tolerance. Where a matrix is given, it maps the points before the extremes are
 * taken, and input without points leaves both corners at the origin.
 */
#include "geometry/HuellQuader.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <gtest/gtest.h>

namespace huell_quader_test
{
namespace
{
::testing::AssertionResult Box(const CHuellQuader& box, const CPunkt& min, const CPunkt& max)
{
    if (!PunktNahe(box.Minimum, min))
        return PunktNahe(box.Minimum, min) << " (minimum)";
    return PunktNahe(box.Maximum, max) << " (maximum)";
}
} // namespace

TEST(HuellQuader, PointListsGiveTheirComponentwiseExtremes)
{
    CArray<CPunkt> punkte;
    for (const CPunkt& p : {CPunkt(1, 5, 0), CPunkt(3, 2, 0), CPunkt(2, 9, 0)})
        punkte.Add(p);
    EXPECT_TRUE(Box(CHuellQuader(punkte), CPunkt(1, 2, 0), CPunkt(3, 9, 0)));

    CPunkt a(4, -1, 2), b(-3, 6, 2);
    CArray<CPunkt*> zeiger;
    zeiger.Add(&a);
    EXPECT_TRUE(Box(CHuellQuader(zeiger), a, a)) << "one point";
    zeiger.Add(&b);
    EXPECT_TRUE(Box(CHuellQuader(zeiger), CPunkt(-3, -1, 2), CPunkt(4, 6, 2)));

    // The matrix maps each point before it counts, the first one included.
    const CMatrix vierteldrehung(CPunkt(0, 0, 1), kPi / 2);
    // The quarter turn about z takes (x, y) to (-y, x): a goes to (1, 4) and b to (-6, -3), which
    // happen to be the two corners.
    EXPECT_TRUE(Box(CHuellQuader(zeiger, vierteldrehung), CPunkt(-6, -3, 2), CPunkt(1, 4, 2)));

    EXPECT_TRUE(Box(CHuellQuader(CArray<CPunkt>()), CPunkt(0, 0, 0), CPunkt(0, 0, 0))) << "empty list";
}

TEST(HuellQuader, GrowingTakesEachCoordinateOnItsOwn)
{
    CHuellQuader box;
    box.Erweitere(CPunkt(-1, 2, 0));
    // A new box has both corners at the origin, so the origin stays inside: -1 lowers the
    // minimum's x and 2 raises the maximum's y.
    EXPECT_TRUE(Box(box, CPunkt(-1, 0, 0), CPunkt(0, 2, 0)));
    // Equal values change nothing; a value that lowers the minimum is not tried on the maximum.
    box.Erweitere(CPunkt(-1, 2, -4));
    EXPECT_TRUE(Box(box, CPunkt(-1, 0, -4), CPunkt(0, 2, 0)));
    EXPECT_TRUE(box.Minimum.IsPosition());
    EXPECT_FALSE(box.Maximum.IsKantenEnde());
}

TEST(HuellQuader, AreaBoxIsThatOfItsOuterCurve)
{
    auto f = Rechteck(0, 0, 4, 2, 1);
    AddLoch(*f, {{1, 0.5, 1}, {1, 1.5, 1}, {3, 1.5, 1}, {3, 0.5, 1}});
    ASSERT_EQ(f->GetAnzahlKurven(), 2);
    EXPECT_TRUE(Box(CHuellQuader(*f), CPunkt(0, 0, 1), CPunkt(4, 2, 1)));
    // The vertices are turned first; the box is not the turned box.
    const CMatrix achtel(CPunkt(0, 0, 1), kPi / 4);
    const double w = std::sqrt(0.5);
    // With w = sin 45°, the corner (4, 0) goes to (4w, 4w), (4, 2) to (2w, 6w) and (0, 2) to (-2w,
    // 2w).
    EXPECT_TRUE(Box(CHuellQuader(*f, achtel), CPunkt(-2 * w, 0, 1), CPunkt(4 * w, 6 * w, 1)));

    EXPECT_TRUE(Box(CHuellQuader(CFlaeche()), CPunkt(0, 0, 0), CPunkt(0, 0, 0))) << "area without edges";
}
} // namespace huell_quader_test
