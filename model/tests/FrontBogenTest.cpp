// The arcs of a curved dormer's front: none for the plane-walled kinds or without a roof under the
// dormer; the round arc full, reduced and widened; the ox-eye at its distance; the bat front's two
// arcs, their sides, mirroring and validity.
#include "model/openings/FrontBogen.h"

#include "geometry/NumberFunctions.h"
#include "model/openings/Gaupe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace front_bogen_test
{
namespace
{
constexpr double kGrad = kPi / 180.0;

// 2 wide from x = 1, so its centre plane is x = 2.
CRefPointer<CGaupe> Gaupe(int nArt)
{
    CRefPointer<CGaupe> pGaupe(new CGaupe);
    pGaupe->m_Art = Int(nArt);
    pGaupe->m_Abstand = 1.0;
    pGaupe->m_Breite = 2.0;
    return pGaupe;
}

TEST(FrontBogen, OnlyCurvedDormersWithARoofBelowGiveArcs)
{
    // Passing an environment stands for a roof below the dormer. The first loop has one and fails
    // on the kind; the second has a fitting kind and passes null instead.
    const SFrontBogenUmgebung umgebung;
    for (int nArt = CGaupe::kSchlepp; nArt <= CGaupe::kTrapez; ++nArt)
    {
        // The vector starts with one arc and the function returns the total, not the number added,
        // so 1 means that nothing was appended. The loop counts on the kinds from kSchlepp to
        // kTrapez having consecutive numbers.
        std::vector<SFrontBogen> boegen(1);
        EXPECT_EQ(BerechneFrontBogen(boegen, *Gaupe(nArt), &umgebung, 1.0, {}), 1) << nArt;
    }
    for (int nArt = CGaupe::kFledermaus; nArt <= CGaupe::kOchsenauge; ++nArt)
    {
        std::vector<SFrontBogen> boegen(1);
        EXPECT_EQ(BerechneFrontBogen(boegen, *Gaupe(nArt), nullptr, 1.0, {}), 1) << nArt;
    }
}

TEST(FrontBogen, ARoundArcFullReducedAndWidened)
{
    auto pGaupe = Gaupe(CGaupe::kRund);
    pGaupe->m_Hoehe = 2.0;
    pGaupe->m_Hoehenversatz = 1.0;
    pGaupe->m_dBogenRadius = 1.0;
    SFrontBogenUmgebung umgebung;
    umgebung.dGeschossHoehe = 0.5;
    umgebung.dAufweitung = 0.5;

    std::vector<SFrontBogen> boegen;
    SFrontBogenWahl wahl;
    wahl.bSeite = TRUE;
    // dVon and dBis are heights: the arc runs from its centre at 1.5 up to the crown at 1.5 + 1.0
    // = 2.5. The distance of 7.0 does not move the round arc, whose centre stays at y = 0.
    ASSERT_EQ(BerechneFrontBogen(boegen, *pGaupe, &umgebung, 7.0, wahl), 1);
    EXPECT_TRUE(boegen[0].mitte == CPunkt(2.0, 0.0, 1.5));
    EXPECT_DOUBLE_EQ(boegen[0].dRadius, 1.0);
    EXPECT_DOUBLE_EQ(boegen[0].dVon, 1.5);
    EXPECT_DOUBLE_EQ(boegen[0].dBis, 2.5);
    EXPECT_TRUE(boegen[0].bSeite);

    wahl.bVollerRadius = FALSE;
    wahl.dReduktion = 0.2;
    // Arcs are appended to the same vector, so each call's result stands at the next index. The
    // radius here is 1.0 - 0.2 = 0.8.
    BerechneFrontBogen(boegen, *pGaupe, &umgebung, 7.0, wahl);
    EXPECT_DOUBLE_EQ(boegen[1].dRadius, 0.8);

    // Widened, the arc starts where the larger circle reaches half the dormer's width.
    wahl.bVollerRadius = TRUE;
    wahl.bAufweiten = TRUE;
    BerechneFrontBogen(boegen, *pGaupe, &umgebung, 7.0, wahl);
    // The radius is 1.0 + 0.5. The reduction is still 0.2 but does not count once bVollerRadius is
    // TRUE.
    EXPECT_DOUBLE_EQ(boegen[2].dRadius, 1.5);
    // Half the width is 1.0, and a circle of radius 1.5 is that wide at sqrt(2.25 - 1.0) = 1.118
    // above its centre, so the arc starts at about 2.618.
    EXPECT_NEAR(boegen[2].dVon, 1.5 + std::sqrt(1.5 * 1.5 - 1.0), 1e-12);
    EXPECT_NEAR(boegen[2].dBis, 3.0, 1e-12);
}

TEST(FrontBogen, AnOxEyeAtItsDistance)
{
    auto pGaupe = Gaupe(CGaupe::kOchsenauge);
    pGaupe->m_Neigung = Winkel(30 * kGrad);
    pGaupe->m_Versatz = 1.0;
    pGaupe->m_dBasishoehe = 2.0;
    pGaupe->m_dBogenRadius = 1.25;
    pGaupe->m_DreieckVersatz = 0.75;
    const SFrontBogenUmgebung umgebung;
    const double t = std::tan(30 * kGrad);

    std::vector<SFrontBogen> boegen;
    SFrontBogenWahl wahl;
    BerechneFrontBogen(boegen, *pGaupe, &umgebung, 3.0, wahl);
    // With bAbstand off, dZusatz counts: a further 1.0 raises the centre by tan 30, about 0.577,
    // while y stays at 3.0.
    wahl.bAbstand = FALSE;
    wahl.dZusatz = 1.0;
    BerechneFrontBogen(boegen, *pGaupe, &umgebung, 3.0, wahl);
    ASSERT_EQ(boegen.size(), 2u);
    // The roof rises over the 2.0 between the offset 1.0 and the distance 3.0. Adding the base
    // height 2.0 and taking off the radius gives 1.155 + 2.0 - 1.25, about 1.905.
    const double zc = t * 2.0 + 2.0 - 1.25;
    EXPECT_TRUE(boegen[0].mitte == CPunkt(2.0, 3.0, zc));
    EXPECT_DOUBLE_EQ(boegen[0].dVon, 0.75);
    EXPECT_NEAR(boegen[0].dBis, zc + 1.25, 1e-12);
    // The added distance raises the centre along the pitch, not its place.
    EXPECT_TRUE(boegen[1].mitte == CPunkt(2.0, 3.0, zc + t));
}

TEST(FrontBogen, ABatDormerGivesTwoArcsWithTheirValidity)
{
    auto pGaupe = Gaupe(CGaupe::kFledermaus);
    pGaupe->m_Neigung = Winkel(20 * kGrad);
    pGaupe->m_Versatz = 2.0;
    pGaupe->m_dBasishoehe = 3.0;
    pGaupe->m_dBogenRadius = 1.0;
    pGaupe->m_TrapezLaenge = 0.5;
    SFrontBogenUmgebung umgebung;
    umgebung.dDachNeigung = 45 * kGrad;
    umgebung.dAufweitung = 0.1;

    struct Fall
    {
        const char* name;
        double d;
        BOOL bSeite;
        BOOL bAufweiten;
        double xUnten;
        BOOL bUntenGueltig;
    };
    for (const Fall& f :
         {Fall{"at the front", 2.0, TRUE, FALSE, 0.5, TRUE}, Fall{"mirrored", 2.0, FALSE, FALSE, 3.5, TRUE},
          Fall{"lower arc ends below the roof", 3.0, TRUE, FALSE, 0.5, FALSE},
          Fall{"widened, judged unwidened", 3.0, TRUE, TRUE, 0.5, FALSE}})
    {
        // A new vector for each case, because the returned total would otherwise include the arcs
        // of the case before.
        std::vector<SFrontBogen> boegen;
        SFrontBogenWahl wahl;
        wahl.bSeite = f.bSeite;
        wahl.bAufweiten = f.bAufweiten;
        ASSERT_EQ(BerechneFrontBogen(boegen, *pGaupe, &umgebung, f.d, wahl), 2) << f.name;
        // The two arcs curve to opposite sides, and the upper one carries the side that was asked
        // for.
        EXPECT_EQ(boegen[0].bSeite, !f.bSeite) << f.name;
        EXPECT_EQ(boegen[1].bSeite, f.bSeite) << f.name;
        // Mirroring is about the centre plane x = 2, so 0.5 becomes 2 * 2 - 0.5 = 3.5.
        EXPECT_NEAR(boegen[0].mitte.x, f.xUnten, 1e-12) << f.name;
        EXPECT_EQ(boegen[0].bGueltig, f.bUntenGueltig) << f.name;
        EXPECT_TRUE(boegen[1].bGueltig) << f.name;
        // The arcs meet: the lower one ends where the upper one starts.
        EXPECT_NEAR(boegen[0].dBis, boegen[1].dVon, 1e-12) << f.name;
        if (f.bAufweiten)
        {
            // The widening is measured at right angles to the slope, so in height it counts as 0.1
            // / cos of the pitch: about 0.106 at 20 degrees for the radius and 0.141 at 45 degrees
            // for the lower start.
            EXPECT_NEAR(boegen[1].dRadius, 1.0 + 0.1 / std::cos(20 * kGrad), 1e-12);
            EXPECT_NEAR(boegen[0].dVon, 3.0 + 0.1 / std::cos(45 * kGrad), 1e-12);
        }
    }
}
} // namespace
} // namespace front_bogen_test
