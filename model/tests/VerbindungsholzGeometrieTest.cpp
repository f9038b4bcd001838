// Where a connecting timber starts and ends: the end codes of a pick, the end point at the angle on
// either root, the search that gives up at the foot of the common perpendicular, and the distance and
// angle read back from the points. Every end point is checked against the angle measured afresh and
// against the second member's axis, not against the roots of the equation.
#include "model/members/VerbindungsholzGeometrie.h"
#include "model/tests/HolzTestHilfen.h"

#include "geometry/AffineAbbildung.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/Kante.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace verbindungsholz_geometrie_test
{
namespace
{
constexpr double kGrad = std::numbers::pi / 180.0;
constexpr double kToleranz = 1e-6;

// A member 0.1 by 0.1 whose axis runs from the point along the plan angle (degrees) for the length.
CRefPointer<CHolz> Stab(const CPunkt& anfang, double dGrad, double dLaenge)
{
    const CPunkt x(std::cos(dGrad * kGrad), std::sin(dGrad * kGrad), 0, FALSE, FALSE);
    const CPunkt z(0, 0, 1, FALSE, FALSE);
    const CPunkt y = z.Kreuzprodukt(x);
    const CRefPointer<CHolzMultiPlane> pKoerper =
        HolzKisten({{CPunkt(0, -0.05, -0.05), CPunkt(dLaenge, 0.05, 0.05)}});
    CAffineAbbildung lage(x, y, &anfang);
    pKoerper->Transformiere(&lage);
    BestimmeArten(*pKoerper, x, y, z);
    const CRefPointer<CHolz> pHolz(new CHolz(0));
    pHolz->SetRichtungen(x, y, z);
    pHolz->SetKoerper(pKoerper);
    return pHolz;
}

CPunkt Richtung(CPunkt p)
{
    p.SetPosition(FALSE);
    p.Normiere();
    return p;
}

// The angle of the timber from its start towards its end with h.
double WinkelZu(const SVerbindungsPunkte& punkte, const CPunkt& h)
{
    return h.GetWinkel(Richtung(punkte.ende - punkte.anfang));
}

// The distance of the point from the member's axis line.
double AbstandVonAchse(const CHolz& holz, const CPunkt& p)
{
    CKante achse;
    EXPECT_TRUE(holz.GetAchse(achse));
    CPunkt fuss;
    GetLotfusspunktKante(fuss, achse, p);
    return fuss.Abstand(p);
}

// The first member along x from 0 to 4; its end (code 6) at x 4.
CRefPointer<CHolz> Erstes()
{
    return Stab(CPunkt(0, 0, 0), 0.0, 4.0);
}
// The second along y across x 3, one above the first: the axes are apart.
CRefPointer<CHolz> QuerDarueber()
{
    return Stab(CPunkt(3, -3, 1), 90.0, 6.0);
}
} // namespace

TEST(VerbindungsholzGeometrie, APickOnOrBeforeTheMiddleGivesTheStartAndOneSeenEndOnTheEnd)
{
    const CRefPointer<CHolz> pErstes = Erstes();
    const CRefPointer<CHolz> pZweites = QuerDarueber();
    const CPunkt vonOben(0, 0, -1, FALSE, FALSE);
    const CPunkt laengs(1, 0, 0, FALSE, FALSE);
    struct SFall
    {
        const char* pszFall;
        CPunkt punkt;
        CPunkt sicht;
        bool bMitErstem;
        int nEnde;
    };
    const SFall faelle[] = {
        {"before the middle", CPunkt(1, 0.02, 0), vonOben, false, kVerbindungsEndeAnfang},
        {"on the middle", CPunkt(2, 0, 0), vonOben, false, kVerbindungsEndeAnfang},
        {"after the middle", CPunkt(3, 0, 0), vonOben, false, kVerbindungsEndeEnde},
        {"seen end-on", CPunkt(1, 0, 0), laengs, false, kVerbindungsEndeEnde},
        // The second member: the side of the first member's line its own direction points to.
        {"second behind the first's line", CPunkt(3, -1, 1), vonOben, true, kVerbindungsEndeAnfang},
        {"second ahead of the first's line", CPunkt(3, 1, 1), vonOben, true, kVerbindungsEndeEnde},
        {"the first seen end-on", CPunkt(3, -1, 1), laengs, true, kVerbindungsEndeEnde},
    };
    for (const SFall& f : faelle)
    {
        SCOPED_TRACE(f.pszFall);
        const CHolz& gepickt = f.bMitErstem ? *pZweites : *pErstes;
        EXPECT_EQ(
            VerbindungsEnde(f.punkt, f.sicht, gepickt, f.bMitErstem ? static_cast<CHolz*>(pErstes) : nullptr),
            f.nEnde);
    }
}

TEST(VerbindungsholzGeometrie, AtTheAngleEitherRootEndsOnTheSecondAxisAndTheSignChoosesWhich)
{
    const CRefPointer<CHolz> pErstes = Erstes();
    const CRefPointer<CHolz> pZweites = QuerDarueber();
    const CPunkt h(1, 0, 0, FALSE, FALSE);
    SVerbindungsPunkte positiv, negativ;
    ASSERT_TRUE(VerbindungsEndpunkte(*pErstes, kVerbindungsEndeEnde, *pZweites, kVerbindungsEndeEnde, 2.0,
                                     60.0 * kGrad, positiv));
    ASSERT_TRUE(VerbindungsEndpunkte(*pErstes, kVerbindungsEndeEnde, *pZweites, kVerbindungsEndeEnde, 2.0,
                                     -60.0 * kGrad, negativ));
    for (const SVerbindungsPunkte* p : {&positiv, &negativ})
    {
        EXPECT_NEAR(p->anfang.Abstand(CPunkt(2, 0, 0)), 0.0, kToleranz) << "2 from the end";
        EXPECT_NEAR(WinkelZu(*p, h), 60.0 * kGrad, kToleranz);
        EXPECT_NEAR(AbstandVonAchse(*pZweites, p->ende), 0.0, kToleranz);
    }
    EXPECT_GT(positiv.ende.y, 0.5) << "the larger position along the second member";
    EXPECT_LT(negativ.ende.y, -0.5) << "the smaller one";

    // Measured from the start the distance runs the other way and the timber points back to it.
    SVerbindungsPunkte vomAnfang;
    ASSERT_TRUE(VerbindungsEndpunkte(*pErstes, kVerbindungsEndeAnfang, *pZweites, kVerbindungsEndeEnde, 1.0,
                                     120.0 * kGrad, vomAnfang));
    EXPECT_NEAR(vomAnfang.anfang.Abstand(CPunkt(1, 0, 0)), 0.0, kToleranz);
    EXPECT_NEAR(WinkelZu(vomAnfang, -1.0 * h), 120.0 * kGrad, kToleranz);
    EXPECT_NEAR(AbstandVonAchse(*pZweites, vomAnfang.ende), 0.0, kToleranz);
}

TEST(VerbindungsholzGeometrie, AtNinetyDegreesToAnObliqueMemberTheTimberStandsSquareToTheFirst)
{
    const CRefPointer<CHolz> pErstes = Erstes();
    const CPunkt h(1, 0, 0, FALSE, FALSE);
    // At 60 degrees in plan through the first member's end; meeting it, or passing half a metre above.
    for (const double dHoehe : {0.0, 0.5})
        for (const int nEnde2 : {kVerbindungsEndeAnfang, kVerbindungsEndeEnde})
        {
            SCOPED_TRACE(testing::Message() << "height " << dHoehe << ", end code " << nEnde2);
            const CRefPointer<CHolz> pSchraeg = Stab(CPunkt(4 - 3, -3 * std::sqrt(3.0), dHoehe), 60.0, 8.0);
            SVerbindungsPunkte punkte;
            ASSERT_TRUE(VerbindungsEndpunkte(*pErstes, kVerbindungsEndeEnde, *pSchraeg, nEnde2, 1.0,
                                             90.0 * kGrad, punkte));
            EXPECT_NEAR(WinkelZu(punkte, h), 90.0 * kGrad, kToleranz);
            EXPECT_NEAR(AbstandVonAchse(*pSchraeg, punkte.ende), 0.0, kToleranz);
            EXPECT_GT(punkte.ende.Abstand(punkte.anfang), 1.0);
        }
}

TEST(VerbindungsholzGeometrie, AnAngleOutOfReachEndsAtTheFootOfThePerpendicularOrOneMetreOnWhenTheAxesMeet)
{
    const CRefPointer<CHolz> pErstes = Erstes();
    // Seen from P1 = (2, 0, 0) the second member above lies between 45 and 90 degrees from h.
    SVerbindungsPunkte punkte;
    ASSERT_TRUE(VerbindungsEndpunkte(*pErstes, kVerbindungsEndeEnde, *QuerDarueber(), kVerbindungsEndeEnde,
                                     2.0, 30.0 * kGrad, punkte));
    EXPECT_NEAR(punkte.ende.Abstand(CPunkt(3, 0, 1)), 0.0, kToleranz) << "the foot on the second axis";

    // A second member in the first one's plane lies below 90 degrees from h everywhere.
    const CRefPointer<CHolz> pDaneben = Stab(CPunkt(3, -3, 0), 90.0, 6.0);
    ASSERT_TRUE(VerbindungsEndpunkte(*pErstes, kVerbindungsEndeEnde, *pDaneben, kVerbindungsEndeEnde, 2.0,
                                     120.0 * kGrad, punkte));
    EXPECT_NEAR(punkte.ende.Abstand(punkte.anfang), 1.0, kToleranz);
    EXPECT_NEAR(WinkelZu(punkte, CPunkt(1, 0, 0, FALSE, FALSE)), 120.0 * kGrad, kToleranz);
    EXPECT_NEAR(punkte.ende.z, 0.0, kToleranz) << "in the plane of both members";
}

TEST(VerbindungsholzGeometrie, TheValuesReadBackFromThePointsGiveThemAgainWithTheAngleNeverNegative)
{
    const CRefPointer<CHolz> pErstes = Erstes();
    const CRefPointer<CHolz> pZweites = QuerDarueber();
    for (const int nEnde1 : {kVerbindungsEndeAnfang, kVerbindungsEndeEnde})
        for (const double dWinkel : {60.0 * kGrad, -60.0 * kGrad})
        {
            SCOPED_TRACE(testing::Message() << "end code " << nEnde1 << ", angle " << dWinkel / kGrad);
            const double dAbstand = nEnde1 == kVerbindungsEndeEnde ? 2.0 : 1.5;
            const double dErwartet = nEnde1 == kVerbindungsEndeEnde ? 60.0 * kGrad : 120.0 * kGrad;
            SVerbindungsPunkte punkte;
            ASSERT_TRUE(VerbindungsEndpunkte(*pErstes, nEnde1, *pZweites, kVerbindungsEndeEnde, dAbstand,
                                             std::copysign(dErwartet, dWinkel), punkte));
            double dGelesen = 0.0, dWinkelGelesen = 0.0;
            ASSERT_TRUE(
                VerbindungsWerte(*pErstes, nEnde1, punkte.anfang, punkte.ende, dGelesen, dWinkelGelesen));
            EXPECT_NEAR(dGelesen, dAbstand, kToleranz);
            EXPECT_NEAR(dWinkelGelesen, dErwartet, kToleranz);
        }
}
} // namespace verbindungsholz_geometrie_test
