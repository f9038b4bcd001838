/*
 * Measures a body with CObjektBox in a given frame and checks the two corners that GetMinMax hands
 * back. One test runs the same box through several matrices; the other builds boxes that lack a
 * body, faces or a frame and expects a return of 0 with the caller's points left alone. Both
 * compare corners through ErwarteEcke, which allows 1e-9 per coordinate.
 */
#include "model/roof/profile/ObjektBox.h"

#include "geometry/ObjectSystem.h"
#include "geometry/tests/MultiPlaneTestHilfen.h"

#include <gtest/gtest.h>

namespace
{
void ErwarteEcke(const CPunkt& ist, const CPunkt& soll, const char* pszName)
{
    EXPECT_NEAR(ist.x, soll.x, 1e-9) << pszName;
    EXPECT_NEAR(ist.y, soll.y, 1e-9) << pszName;
    EXPECT_NEAR(ist.z, soll.z, 1e-9) << pszName;
}
} // namespace

TEST(ObjektBox, TheBoxOfABodyInItsFrame)
{
    Koerper kiste = AusFlaechen(Kiste(CPunkt(1, 2, 3), CPunkt(4, 6, 9)));
    // The body's edges are 3, 4 and 6 long, so swapped axes show. In the quarter turn y from 2 to
    // 6 becomes x', and x from 1 to 4 becomes y' from -4 to -1: the smallest y' comes from the
    // largest x.
    const struct
    {
        const char* pszName;
        CMatrix matrix;
        CPunkt minimum;
        CPunkt maximum;
    } faelle[] = {
        {"identity", CMatrix(), CPunkt(1, 2, 3), CPunkt(4, 6, 9)},
        // x' = y, y' = -x, z' = z.
        {"quarter turn", CMatrix(CPunkt(0, 1, 0), CPunkt(-1, 0, 0), CPunkt(0, 0, 1), TRUE), CPunkt(2, -4, 3),
         CPunkt(6, -1, 9)},
        {"doubled", CMatrix(2.0), CPunkt(2, 4, 6), CPunkt(8, 12, 18)},
    };
    for (const auto& fall : faelle)
    {
        CMatrix matrix = fall.matrix;
        CObjektBox box(kiste, &matrix);
        CPunkt minimum, maximum;
        ASSERT_EQ(box.GetMinMax(minimum, maximum), 1) << fall.pszName;
        ErwarteEcke(minimum, fall.minimum, fall.pszName);
        ErwarteEcke(maximum, fall.maximum, fall.pszName);
        EXPECT_TRUE(minimum.IsPosition() && maximum.IsPosition()) << fall.pszName;
    }
}

TEST(ObjektBox, WithoutFacesMatrixOrBodyTheBoxIsInvalid)
{
    Koerper leer = NeuerKoerper();
    Koerper kiste = AusFlaechen(Kiste(CPunkt(0, 0, 0), CPunkt(1, 1, 1)));
    CMatrix einheit;
    CRefPointer<CObjectSystem> pSystem(new CObjectSystem(CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), TRUE));
    // The casts pick the constructor, since a bare nullptr would fit the matrix as well as the
    // object system.
    const CObjektBox boxen[] = {
        CObjektBox(leer, &einheit),
        CObjektBox(kiste, static_cast<CMatrix*>(nullptr)),
        CObjektBox(kiste, static_cast<CObjectSystem*>(nullptr)),
        CObjektBox(nullptr, &einheit),
    };
    for (const CObjektBox& box : boxen)
    {
        // Distinct values that no box here could produce, so a write to either point would show.
        CPunkt minimum(7, 7, 7), maximum(8, 8, 8);
        EXPECT_EQ(box.GetMinMax(minimum, maximum), 0);
        ErwarteEcke(minimum, CPunkt(7, 7, 7), "minimum untouched");
        ErwarteEcke(maximum, CPunkt(8, 8, 8), "maximum untouched");
    }
    // The counterpart to the third box above: with a real system the same body gives a valid box,
    // so it was the null pointer that made that one invalid.
    EXPECT_EQ(CObjektBox(kiste, static_cast<CObjectSystem*>(pSystem)).IsGueltig(), 1);
}
