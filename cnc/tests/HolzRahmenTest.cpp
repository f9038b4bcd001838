/*
 * Checks the geometry that the machine hand-off builds on: the numbered side of a member a
 * direction points at, the plane of each side, signed angles and the ordering of two points. The
 * direction, angle and ordering tests need no set-up, while the plane test first gives the
 * hand-off a member of 4.0 × 0.12 × 0.24 and then measures points in that member's own frame.
 */
#include "cnc/tests/UebergabeTestHilfen.h"
#include "core/RefPointer.h"

#include <gtest/gtest.h>

TEST(HolzRahmen, ADirectionNamesTheSideItPointsAt)
{
    struct Fall
    {
        CPunkt v;
        int nSeite;
    };
    // The larger of y and z picks the side and its sign the direction. A tie goes to y, so (0, 2,
    // -2) gives 4 and (0, -1, 1) gives 2; with both zero the answer is 2.
    const Fall faelle[] = {{{0, 2, -2}, 4}, {{0, -0.5, 0.2}, 2}, {{1, 0, 0}, 2},  {{0, 0.1, 0.3}, 1},
                           {{0, 1, 1}, 4},  {{0, -1, 1}, 2},     {{0, 0, -2}, 3}, {{0, 0, 0}, 2}};
    for (const Fall& fall : faelle)
    {
        CPunkt normale;
        CPunkt quer;
        EXPECT_EQ(CMaschinenUebergabe::SeiteVonRichtung(fall.v, normale, quer), fall.nSeite)
            << fall.v.x << " " << fall.v.y << " " << fall.v.z;
        EXPECT_NEAR(normale.Betrag(), 1.0, 1e-12);
        EXPECT_TRUE(quer == normale.Kreuzprodukt(CPunkt(1, 0, 0)));
    }
}

TEST(HolzRahmen, TheSidePlanesBoundTheMember)
{
    CTestUebergabe uebergabe;
    const CRefPointer<CHolz> pHolz(new CHolz);
    uebergabe.SetzeHolz(*pHolz, 4.0, 0.12, 0.24);
    struct Fall
    {
        int nSeite;
        CPunkt innen;
        CPunkt aussen;
    };
    // Each plane holds its side's points and has the member behind it.
    const Fall faelle[] = {{1, {1, 0.06, 0.24}, {1, 0.06, 0.3}}, {2, {1, 0, 0.1}, {1, -0.1, 0.1}},
                           {3, {1, 0.06, 0}, {1, 0.06, -0.1}},   {4, {1, 0.12, 0.1}, {1, 0.2, 0.1}},
                           {5, {1, 0.06, 0.24}, {1, 0.06, 0.3}}, {0, {1, 0.12, 0.1}, {1, 0.2, 0.1}},
                           {6, {1, 0, 0.1}, {1, -0.1, 0.1}}};
    // The numbers 5, 0 and 6 are expected to give the same planes as 1, 4 and 2.
    for (const Fall& fall : faelle)
    {
        const CEbene ebene = uebergabe.SeitenEbene(fall.nSeite);
        EXPECT_NEAR(ebene.Abstand(fall.innen), 0.0, 1e-12) << fall.nSeite;
        EXPECT_GT(ebene.Abstand(fall.aussen), 0.0) << fall.nSeite;
        EXPECT_LT(ebene.Abstand(CPunkt(1, 0.06, 0.12)), 0.0) << fall.nSeite;
    }
    CEbene erste;
    CEbene zweite;
    // y = 3 outweighs z = 0.5, so side 4 comes first and side 1, the next nearest, second.
    EXPECT_EQ(uebergabe.BezugsSeiten(CPunkt(0, 3, 0.5), erste, zweite), 4);
    EXPECT_TRUE(erste.GetNormale() == uebergabe.SeitenEbene(4).GetNormale());
    EXPECT_TRUE(zweite.GetNormale() == uebergabe.SeitenEbene(1).GetNormale());
}

TEST(HolzRahmen, SignedAnglesAndOrderedPoints)
{
    EXPECT_NEAR(
        double(CMaschinenUebergabe::VorzeichenWinkel(CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 1, 0))),
        1.5707963267948966, 1e-12);
    EXPECT_NEAR(
        double(CMaschinenUebergabe::VorzeichenWinkel(CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, -1, 0))),
        -1.5707963267948966, 1e-12);
    // A zero vector has no direction; the angle is then exactly 0, not a NaN.
    EXPECT_EQ(
        double(CMaschinenUebergabe::VorzeichenWinkel(CPunkt(0, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 1, 0))),
        0.0);
    CPunkt p(2, 0, 0);
    CPunkt q(1, 0, 0);
    // Both points are changed in place: along +x the nearer one ends up in p.
    OrdnePunkte(CPunkt(1, 0, 0), p, q);
    EXPECT_EQ(p.x, 1.0);
    EXPECT_EQ(q.x, 2.0);
}
