/*
 * Pins down functions for intervals, points, edges, planes and vectors with small cases worked out
 * by hand. The tests share no state and can run in any order. Tables put inputs next to the
 * expected answer and go through one loop that prints the failing case. Before calls that should
 * fail, the result is often preset, for instance to (7, 7, 7), to show what a failed call writes.
 * Pairs just inside and just beyond a tolerance fix its limit.
 */
#include "geometry/GeoFunktionen.h"
#include "geometry/tests/GeoTestHilfen.h"

#include "geometry/AffineAbbildung.h"
#include "geometry/Matrix.h"
#include "geometry/SetElemente.h"
#include "geometry/tests/HolzKoerperHilfen.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(GeoFunktionen, IntervalsOverlapWhenTheyTouchButNotProperly)
{
    // The start value -9 is no possible result, so both bounds must come from the call: [0, 1] and
    // [1, 2] share just the point 1.
    double lo = -9, hi = -9;
    EXPECT_TRUE(IntervalleUeberlappen(lo, hi, 0, 1, 1, 2));
    EXPECT_EQ(lo, 1.0);
    EXPECT_EQ(hi, 1.0);
    EXPECT_FALSE(IntervalleUeberlappenEcht(lo, hi, 0, 1, 1, 2));
    EXPECT_FALSE(IntervalleUeberlappenEcht(0, 1, 1 - 0.5e-5, 2)) << "overlap within the tolerance";
    EXPECT_TRUE(IntervalleUeberlappenEcht(0, 1, 0.5, 2));
    // The ends are taken as given, not ordered.
    EXPECT_FALSE(IntervalleUeberlappen(lo, hi, 1, 0, 0.5, 2));
    // The bounds are written on FALSE too: the larger start is max(1, 0.5) = 1 and the smaller end
    // min(0, 2) = 0, so lo > hi shows the empty overlap.
    EXPECT_EQ(lo, 1.0);
    EXPECT_EQ(hi, 0.0);
}

TEST(GeoFunktionen, LowerPointByHeightThenXThenY)
{
    struct Fall
    {
        const char* name;
        CPunkt p1, p2;
        int nWelcher;
    };
    const Fall faelle[] = {
        {"lower z", {0, 0, 1}, {5, 5, 0}, 2},
        {"same z, smaller x", {1, 0, 0}, {0, 9, 0}, 2},
        {"same z and x, smaller y", {1, 1, 0}, {1, 2, 0}, 1},
        {"equal points: the first", {3, 3, 3}, {3, 3, 3}, 1},
        {"z apart by less than the tolerance", {2, 0, 1e-6}, {1, 0, 0}, 2},
    };
    for (const Fall& f : faelle)
    {
        CPunkt out;
        int nWelcher = 0;
        GetTieferenPunkt(out, f.p1, f.p2, nWelcher);
        EXPECT_EQ(nWelcher, f.nWelcher) << f.name;
        EXPECT_TRUE(PunktNahe(out, f.nWelcher == 1 ? f.p1 : f.p2)) << f.name;
    }

    const CKante fallend(CPunkt(0, 0, 3), CPunkt(4, 0, 1));
    CPunkt out;
    int nWelcher = 0;
    ASSERT_TRUE(GetTieferenKantenPunkt(out, fallend, nWelcher));
    EXPECT_EQ(nWelcher, 2);
    EXPECT_FALSE(GetTieferenKantenPunkt(out, CKante(), nWelcher));
}

TEST(GeoFunktionen, TurningAndDirections)
{
    CPunkt p(1, 0, 7);
    // (1, 0) turned by 90 degrees is (0, 1), and the shift makes it (10, 1). Heights stay out of
    // it: p keeps z = 7 and the 99 is ignored.
    DreheVerschiebeXY(p, CPunkt(10, 0, 99), kPi / 2);
    EXPECT_TRUE(PunktNahe(p, CPunkt(10, 1, 7)));

    // TRUE here means about square to each other: the second vectors lean 0, 5e-5 and 2e-4 radians
    // away from the right angle, and the answer changes between the last two.
    EXPECT_TRUE(IstNichtGleichgerichtet(CPunkt(1, 0, 0), CPunkt(0, 1, 0)));
    EXPECT_TRUE(IstNichtGleichgerichtet(CPunkt(1, 0, 0), CPunkt(5e-5, 1, 0)));
    EXPECT_FALSE(IstNichtGleichgerichtet(CPunkt(1, 0, 0), CPunkt(2e-4, 1, 0)));
}

TEST(GeoFunktionen, SquareWithinATenthOfADegree)
{
    const auto grad = [](double dWinkel)
    { return CPunkt(std::cos(dWinkel * kPi / 180), std::sin(dWinkel * kPi / 180), 0.0); };
    const struct
    {
        CPunkt a;
        CPunkt b;
        bool bRechtwinklig;
    } faelle[] = {
        {CPunkt(1, 0, 0), CPunkt(0, 3, 0), true}, // lengths do not count
        {CPunkt(1, 0, 0), grad(90.09), true},     // inside the tenth of a degree
        {CPunkt(1, 0, 0), grad(89.91), true},
        {CPunkt(1, 0, 0), grad(-90.09), true}, // either way round
        {CPunkt(1, 0, 0), grad(90.11), false}, // beyond it
        {CPunkt(1, 0, 0), grad(89.89), false},
        {CPunkt(1, 0, 0), CPunkt(1, 1, 0), false},
        {CPunkt(0, 0, 1), CPunkt(0.3, 0.4, 0), true}, // in space
        {CPunkt(0, 0, 0), CPunkt(0, 1, 0), false},    // no direction
        {CPunkt(1, 0, 0), CPunkt(0, 0, 0), false},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(IstRechtwinklig(fall.a, fall.b) != FALSE, fall.bRechtwinklig)
            << fall.b.x << " " << fall.b.y << " " << fall.b.z;
}

TEST(GeoFunktionen, CrossingsOfEdges)
{
    CPunkt out(7, 7, 7);
    // In plan x = y meets x + y = 2 at (1, 1); the height 5 comes from the first edge, not from
    // the second at 0.
    EXPECT_TRUE(SchnittpunktKantenXY(out, CKante(CPunkt(0, 0, 5), CPunkt(2, 2, 5)),
                                     CKante(CPunkt(0, 2, 0), CPunkt(2, 0, 0))));
    EXPECT_TRUE(PunktNahe(out, CPunkt(1, 1, 5)));
    // Plan lines beyond the segments' ends still cross.
    EXPECT_TRUE(SchnittpunktKantenXY(out, CKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)),
                                     CKante(CPunkt(3, 1, 0), CPunkt(3, 2, 0))));
    EXPECT_TRUE(PunktNahe(out, CPunkt(3, 0, 0)));

    out = CPunkt(7, 7, 7);
    EXPECT_FALSE(SchnittpunktKantenXY(out, CKante(CPunkt(0, 0, 2), CPunkt(1, 1, 2)),
                                      CKante(CPunkt(0, 1, 0), CPunkt(1, 2, 0))));
    EXPECT_TRUE(PunktNahe(out, CPunkt(7, 7, 2))) << "parallel: only the height is written";
    // The third argument FALSE makes this a line through a point along a direction. In plan it
    // would meet the other edge at (1, 1), yet the call refuses it.
    const CKante gerade(CPunkt(0, 0, 0), CPunkt(1, 1, 0), FALSE);
    EXPECT_FALSE(SchnittpunktKantenXY(out, gerade, CKante(CPunkt(0, 2, 0), CPunkt(2, 0, 0))))
        << "a line has no end point of its own";

    // Edge a ends at x = 1 and b stands at x = 3. As endless lines they meet at (3, 0, 0), as
    // edges only once the first one reaches x = 4.
    const CKante a(CPunkt(0, 0, 0), CPunkt(1, 0, 0)), b(CPunkt(3, -1, 0), CPunkt(3, 1, 0));
    EXPECT_TRUE(SchnittpunktGeraden(out, a, b));
    EXPECT_TRUE(PunktNahe(out, CPunkt(3, 0, 0)));
    out = CPunkt(7, 7, 7);
    EXPECT_FALSE(SchnittpunktKanten(out, a, b));
    EXPECT_TRUE(PunktNahe(out, CPunkt(7, 7, 7)));
    EXPECT_TRUE(SchnittpunktKanten(out, CKante(CPunkt(0, 0, 0), CPunkt(4, 0, 0)), b));
    EXPECT_TRUE(PunktNahe(out, CPunkt(3, 0, 0)));
}

TEST(GeoFunktionen, ThreePlanes)
{
    const CEbene x(CPunkt(1, 0, 0), 1.0), y(CPunkt(0, 1, 0), 2.0), z(CPunkt(0, 0, 1), 3.0);
    // auchX is the plane x = -4, parallel to x = 1 although its normal points the other way; leer
    // is default-built and defines no plane.
    const CEbene auchX(CPunkt(-1, 0, 0), 4.0), leer;
    CPunkt out;
    EXPECT_TRUE(SchnittpunktDreiEbenen(out, &x, &y, &z));
    EXPECT_TRUE(PunktNahe(out, CPunkt(1, 2, 3)));
    out = CPunkt(7, 7, 7);
    EXPECT_FALSE(SchnittpunktDreiEbenen(out, &x, &auchX, &z)) << "parallel planes";
    EXPECT_FALSE(SchnittpunktDreiEbenen(out, &x, &y, nullptr));
    EXPECT_FALSE(SchnittpunktDreiEbenen(out, &x, &leer, &z));
    EXPECT_TRUE(PunktNahe(out, CPunkt(7, 7, 7)));
}

TEST(GeoFunktionen, DroppingAPointOntoAPlane)
{
    // z = x: the point falls vertically.
    CPunkt p(1, 2, 5);
    // The plane is -x + z = 0. Only z changes, from 5 to 1; the perpendicular foot would be (3, 2,
    // 3) instead.
    LotePunktAufEbene(p, CEbene(CPunkt(-1, 0, 1), 0.0));
    EXPECT_TRUE(PunktNahe(p, CPunkt(1, 2, 1)));
    // x = 3 stands vertical: the point moves along its normal.
    p = CPunkt(1, 2, 5);
    LotePunktAufEbene(p, CEbene(CPunkt(1, 0, 0), 3.0));
    EXPECT_TRUE(PunktNahe(p, CPunkt(3, 2, 5)));
    p = CPunkt(1, 2, 5);
    LotePunktAufEbene(p, CEbene());
    EXPECT_TRUE(PunktNahe(p, CPunkt(1, 2, 5))) << "no plane: the point stays";
}

TEST(GeoFunktionen, SquareAndParallelWithinATolerance)
{
    const auto grad = [](double dWinkel)
    { return CPunkt(std::cos(dWinkel * kPi / 180), std::sin(dWinkel * kPi / 180), 0.0); };
    const struct
    {
        CPunkt b;
        double dGrad;
        bool bSenkrecht;
        bool bParallel;
    } faelle[] = {
        {grad(90.0), 0.1, true, false},     {grad(90.9), 1.0, true, false},
        {grad(91.1), 1.0, false, false},    {grad(-89.5), 1.0, true, false},
        {grad(0.009), 0.01, false, true},   {grad(0.011), 0.01, false, false},
        {grad(179.995), 0.01, false, true}, {CPunkt(0, 0, 0), 1.0, false, true},
    };
    // The opposite direction counts as parallel, 179.995 being 0.005 degrees off. The zero vector
    // is expected to be parallel but not square.
    for (const auto& fall : faelle)
    {
        EXPECT_EQ(IstSenkrechtWinkel(CPunkt(2, 0, 0), fall.b, fall.dGrad) != FALSE, fall.bSenkrecht)
            << fall.b.x << " " << fall.b.y << " within " << fall.dGrad;
        EXPECT_EQ(IstParallelGrad(CPunkt(2, 0, 0), fall.b, fall.dGrad) != FALSE, fall.bParallel)
            << fall.b.x << " " << fall.b.y << " within " << fall.dGrad;
    }
}

TEST(GeoFunktionen, AFoldIsConcaveByItsAngleWhateverTheEdgesLength)
{
    // An L-shaped member, its inner corner along y; made 2 cm wide, so that its fold edges are short.
    auto koerper = Profilkoerper({{0, 0}, {1, 0}, {1, 0.1}, {0.5, 0.1}, {0.5, 0.3}, {0, 0.3}});
    // Shrinks y to a fifth and leaves x and z alone, so the profile keeps its angles while the
    // edges along y get short.
    const CMatrix schmal(CPunkt(1, 0, 0), CPunkt(0, 0.2, 0), CPunkt(0, 0, 1), TRUE);
    CAffineAbbildung abbildung(schmal, nullptr);
    ASSERT_TRUE(koerper->Transformiere(&abbildung));
    int nKonkav = 0;
    int nAlongY = 0;
    for (const CObjKante* pKante : SetElemente(koerper->GetKantenSet()))
    {
        const CPunkt d = *pKante->GetEndPunkt() - *pKante->GetAnfangsPunkt();
        if (std::fabs(d.x) > 1e-9 || std::fabs(d.z) > 1e-9)
            continue;
        ++nAlongY;
        // (0.5, 0.1) is the one corner of the L where the outline turns inwards; the other five
        // are convex.
        const bool bInnen = std::fabs(pKante->GetAnfangsPunkt()->x - 0.5) < 1e-9 &&
                            std::fabs(pKante->GetAnfangsPunkt()->z - 0.1) < 1e-9;
        EXPECT_EQ(IstKonkav(*pKante) != FALSE, bInnen)
            << pKante->GetAnfangsPunkt()->x << " " << pKante->GetAnfangsPunkt()->z;
        nKonkav += IstKonkav(*pKante) ? 1 : 0;
    }
    // One edge per profile corner. Without this count the checks in the loop could pass by never
    // running.
    EXPECT_EQ(nAlongY, 6);
    EXPECT_EQ(nKonkav, 1);
    EXPECT_FALSE(IstKonkav(CObjKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)))) << "an edge without faces";
}
