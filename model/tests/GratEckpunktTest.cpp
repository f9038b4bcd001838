// The corners of a hip rafter's outline in plan, chosen between the eaves direction and the one
// square to it.

#include "model/roofmembers/GratEckpunkt.h"

#include "core/RefPointer.h"
#include "geometry/ObjKante.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

TEST(GratEckpunkt, ACornerTakesTheOnlyDirectionThatCrossesTheSideOrTheOneTheEavesCutChooses)
{
    constexpr double kPi = std::numbers::pi;
    const double w = 0.08;
    const double r = w * std::sqrt(2.0);
    struct Fall
    {
        const char* pszName;
        CPunkt ende; // of the hip line from the origin
        double dBezugsRichtung;
        BOOL bAmFuss, bSeiteB, bTraufschnitt;
        CPunkt ecke;
    };
    const Fall faelle[] = {
        // A hip along x: the eaves along x cannot cross the side edge, the square direction does.
        {"only square, side B", {4, 0, 1}, 0.0, TRUE, TRUE, FALSE, {0, -w, 0}},
        {"only square, side A", {4, 0, 1}, 0.0, TRUE, FALSE, TRUE, {0, w, 0}},
        {"only along the eaves", {4, 0, 1}, kPi / 2, FALSE, TRUE, TRUE, {0, -w, 0}},
        // A hip at 45° in plan over eaves along x: along the eaves lies ahead up the hip, square to
        // them behind.
        {"foot, cut set: the nearer", {4, 4, 4}, 0.0, TRUE, TRUE, TRUE, {0, -r, 0}},
        {"foot, no cut: the farther", {4, 4, 4}, 0.0, TRUE, TRUE, FALSE, {r, 0, 0}},
        {"upper end, cut set: the farther", {4, 4, 4}, 0.0, FALSE, TRUE, TRUE, {r, 0, 0}},
        {"upper end, no cut: the nearer", {4, 4, 4}, 0.0, FALSE, TRUE, FALSE, {0, -r, 0}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        const CRefPointer<CObjKante> pGrat(new CObjKante(CPunkt(0, 0, 0), fall.ende));
        CPunkt ecke(9, 9, 9);
        ASSERT_TRUE(BerechneTraufEckpunkt(ecke, fall.dBezugsRichtung, *pGrat, w, fall.bAmFuss, fall.bSeiteB,
                                          CPunkt(0, 0, 0), fall.bTraufschnitt));
        EXPECT_NEAR(ecke.x, fall.ecke.x, 1e-12);
        EXPECT_NEAR(ecke.y, fall.ecke.y, 1e-12);
        EXPECT_NEAR(ecke.z, 0.0, 1e-12);
    }
}
