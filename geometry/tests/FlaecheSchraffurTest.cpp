/*
 * Runs Schraffiere on small areas and reads the hatch lines back from the edge array it fills.
 * Level areas are compared as text through Segmente or by the x and y of the segment ends, and the
 * sloped one against the equation of its plane. The edge arrays count from 1 up to and including
 * GetSize(). The last test covers the inputs for which the call returns 0.
 */
#include "geometry/areas/FlaecheSchraffur.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{
// An empty list gives an empty array, which the last test uses for a hatch without any spacing.
CArray<double> Abstaende(std::initializer_list<double> werte)
{
    CArray<double> a;
    for (double w : werte)
        a.Add(w);
    return a;
}

// The hatch segments as "x: y0..y1" of their start points and ends, for a level area.
std::vector<std::string> Segmente(const CRefObjectArray<CObjKante>& kanten)
{
    std::vector<std::string> s;
    for (int i = 1; i <= kanten.GetSize(); ++i)
    {
        const CPunkt& a = *kanten.GetAt(i)->GetAnfangsPunkt();
        const CPunkt& b = *kanten.GetAt(i)->GetEndPunkt();
        char text[80];
        // Adding 0.0 turns a negative zero into a positive one; otherwise %g could print "-0" and
        // the text comparison would fail on equal points.
        std::snprintf(text, sizeof text, "%g,%g-%g,%g", a.x + 0.0, a.y + 0.0, b.x + 0.0, b.y + 0.0);
        s.push_back(text);
    }
    return s;
}
} // namespace

TEST(FlaecheSchraffur, SquareHatchedAtSpacingTwo)
{
    CRefObjectArray<CObjKante> kanten;
    const int n = Schraffiere(*Rechteck(0, 0, 10, 10), 0.0, Abstaende({2.0}), kanten);
    EXPECT_EQ(n, kanten.GetSize());
    // The first and the last line run along the square's sides; the line at x = 12 ends the run.
    const std::vector<std::string> soll = {"0,0-0,10", "2,0-2,10", "4,0-4,10",
                                           "6,0-6,10", "8,0-8,10", "10,0-10,10"};
    EXPECT_EQ(Segmente(kanten), soll);
}

TEST(FlaecheSchraffur, SpacingsAreTakenInTurnAndLinesFollowTheAngle)
{
    CRefObjectArray<CObjKante> kanten;
    Schraffiere(*Rechteck(0, 0, 10, 4), 0.0, Abstaende({1.0, 3.0}), kanten);
    std::vector<double> xe;
    for (int i = 1; i <= kanten.GetSize(); ++i)
        xe.push_back(kanten.GetAt(i)->GetAnfangsPunkt()->x);
    // The spacings alternate from x = 0: 0 + 1 = 1, 1 + 3 = 4, 4 + 1 = 5, then 8 and 9. A line at
    // x = 2 would mean that the first spacing had been used twice in a row.
    for (double x : {1.0, 4.0, 5.0, 8.0, 9.0})
        EXPECT_NE(std::find(xe.begin(), xe.end(), x), xe.end()) << x;
    EXPECT_EQ(std::find(xe.begin(), xe.end(), 2.0), xe.end());

    // At 90° the lines run along x in the plane.
    CRefObjectArray<CObjKante> quer;
    Schraffiere(*Rechteck(0, 0, 10, 10), kPi / 2, Abstaende({5.0}), quer);
    // Without this check an empty result would pass, since the loop below would compare nothing.
    ASSERT_GT(quer.GetSize(), 0);
    for (int i = 1; i <= quer.GetSize(); ++i)
        EXPECT_NEAR(quer.GetAt(i)->GetAnfangsPunkt()->y, quer.GetAt(i)->GetEndPunkt()->y, 1e-9);
}

TEST(FlaecheSchraffur, SlopedAreaHatchedInItsOwnPlane)
{
    // A square in the plane z = y, 10 along x and 10·√2 up the slope.
    const auto schraeg = FlaecheAus({{0, 0, 0}, {10, 0, 0}, {10, 10, 10}, {0, 10, 10}});
    CRefObjectArray<CObjKante> kanten;
    Schraffiere(*schraeg, 0.0, Abstaende({2.5}), kanten);
    ASSERT_GT(kanten.GetSize(), 0);
    for (int i = 1; i <= kanten.GetSize(); ++i)
        for (const CPunkt* p : {kanten.GetAt(i)->GetAnfangsPunkt(), kanten.GetAt(i)->GetEndPunkt()})
            EXPECT_NEAR(p->z, p->y, 1e-9) << "on the plane";
}

TEST(FlaecheSchraffur, NoLinesWithoutPlaneOrSpacing)
{
    CRefObjectArray<CObjKante> kanten;
    EXPECT_EQ(Schraffiere(CFlaeche(), 0.0, Abstaende({2.0}), kanten), 0);
    EXPECT_EQ(Schraffiere(*Rechteck(0, 0, 10, 10), 0.0, Abstaende({}), kanten), 0);
    // One zero is enough for the result 0, even beside a usable spacing of 2.
    EXPECT_EQ(Schraffiere(*Rechteck(0, 0, 10, 10), 0.0, Abstaende({2.0, 0.0}), kanten), 0);
}
