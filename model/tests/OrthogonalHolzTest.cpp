// The orthogonal member: any two of the distance across the plane, the height and the timber above
// fix the third, on roof, level and wall planes; the setters' states and change flags; the surface
// member's frame and slope along the member; placed again, it keeps what fixes it.
#include "model/positions/OrthogonalHolz.h"
#include "model/positions/BasePosition.h"
#include "model/tests/TraegerTestHilfen.h"

#include "geometry/NumberFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace orthogonal_holz_test
{
namespace
{
// A carrier plane rising by the pitch towards +y from the eaves line through b along x: its
// normal (0, -sin, cos), its level lines along x. A pitch of a quarter turn is a wall facing -y.
struct Ebene
{
    explicit Ebene(double dNeigung, const CPunkt& b = CPunkt(0, 0, 2))
        : dSin(std::sin(dNeigung)), dCos(std::cos(dNeigung)), bezug(b)
    {
        pTF = TraegerRechteck(-10.0, 10.0, -10.0, 10.0, b, CPunkt(1, 0, 0), CPunkt(0, dCos, dSin));
        pTF->SetBezugspunkt(b);
    }
    // The signed distance of a model point from the plane, against the plane's own arithmetic.
    double Abstand(const CPunkt& p) const { return -dSin * (p.y - bezug.y) + dCos * (p.z - bezug.z); }

    double dSin;
    double dCos;
    CPunkt bezug;
    CRefPointer<CTraegerFlaeche> pTF;
};

constexpr double kToleranz = 1e-9;

// A purlin-like member on the plane, with its position.
struct Muster
{
    explicit Muster(const Ebene& ebene)
        : pMuster(new COrthogonalHolz), pPosition(new CFlaechenPosition(pMuster, ebene.pTF, 1))
    {
    }
    CRefPointer<COrthogonalHolz> pMuster;
    CRefPointer<CFlaechenPosition> pPosition;
};

void Fest(Double& wert, double d)
{
    wert.m_Value = d;
    wert.m_Status = CBasisWert::kEntered;
}

TEST(OrthogonalHolz, OnALevelPlaneTheDistanceAcrossCannotBeFoundButTheHeightAndTimberAboveCan)
{
    const Ebene ebene(0.0);
    Muster m(ebene);
    COrthogonalHolz& muster = *m.pMuster;
    Fest(muster.m_PunktY, 0.7);
    Fest(muster.m_Obholz, 0.1);
    EXPECT_FALSE(muster.BerechneY(ebene.pTF));
    EXPECT_DOUBLE_EQ(muster.m_PunktY, 0.7);
    EXPECT_EQ(muster.m_PunktY.m_Status, CBasisWert::kEntered);
    EXPECT_FALSE(muster.m_PunktY.m_Changed);

    ASSERT_TRUE(muster.BerechneZ(ebene.pTF));
    EXPECT_NEAR(muster.m_PunktZ, 1.9, kToleranz) << "0.1 below the level plane at 2";
    EXPECT_EQ(muster.m_PunktZ.m_Status, CBasisWert::kSet);
    EXPECT_TRUE(muster.m_PunktZ.m_Changed);

    muster.m_PunktZ.m_Value = 2.25;
    muster.BerechneObholz(ebene.pTF);
    EXPECT_NEAR(muster.m_Obholz, -0.25, kToleranz) << "above the plane: negative";
    EXPECT_EQ(muster.m_Obholz.m_Status, CBasisWert::kSet);
}

TEST(OrthogonalHolz, OnAWallTheHeightCannotBeFoundButTheDistanceAcrossCan)
{
    const Ebene ebene(kPi / 2);
    ASSERT_TRUE(ebene.pTF->IsSenkrecht());
    Muster m(ebene);
    COrthogonalHolz& muster = *m.pMuster;
    Fest(muster.m_PunktZ, 3.0);
    Fest(muster.m_Obholz, 0.12);
    EXPECT_FALSE(muster.BerechneZ(ebene.pTF));
    EXPECT_DOUBLE_EQ(muster.m_PunktZ, 3.0);
    EXPECT_EQ(muster.m_PunktZ.m_Status, CBasisWert::kEntered);

    ASSERT_TRUE(muster.BerechneY(ebene.pTF));
    EXPECT_EQ(muster.m_PunktY.m_Status, CBasisWert::kSet);
    EXPECT_NEAR(ebene.Abstand(muster.GetPunktInEbene(ebene.pTF)), -0.12, kToleranz)
        << "the point lies 0.12 behind the wall";
}

TEST(OrthogonalHolz, EachSetterFixesTwoValuesAndFindsTheThirdOnARoofPlane)
{
    const Ebene ebene(kPi / 4);
    const struct Fall
    {
        const char* pszWas;
        void (*setze)(COrthogonalHolz&, const CTraegerFlaeche*);
        // The values fixed and the one computed, in the order PunktY, PunktZ, Obholz.
        LONG nStatus[3];
        bool bGeaendert[3];
    } faelle[] = {
        {"y and z",
         [](COrthogonalHolz& o, const CTraegerFlaeche* p) { o.SetzeYZ(1.5, 3.0, p); },
         {CBasisWert::kEntered, CBasisWert::kEntered, CBasisWert::kSet},
         {true, true, true}},
        {"y and the timber above",
         [](COrthogonalHolz& o, const CTraegerFlaeche* p) { o.SetzeYObholz(1.5, 0.1, p); },
         {CBasisWert::kEntered, CBasisWert::kSet, CBasisWert::kEntered},
         {true, true, true}},
        {"z and the timber above",
         [](COrthogonalHolz& o, const CTraegerFlaeche* p) { o.SetzeZObholz(3.0, 0.1, p); },
         {CBasisWert::kSet, CBasisWert::kEntered, CBasisWert::kEntered},
         {true, true, true}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWas);
        Muster m(ebene);
        COrthogonalHolz& muster = *m.pMuster;
        muster.m_PunktX.m_Value = 2.0;
        fall.setze(muster, ebene.pTF);
        const Double* werte[] = {&muster.m_PunktY, &muster.m_PunktZ, &muster.m_Obholz};
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(werte[i]->m_Status, fall.nStatus[i]) << i;
            EXPECT_EQ(werte[i]->m_Changed, fall.bGeaendert[i]) << i;
        }
        // Whichever was computed, the point lies the timber above below the plane.
        EXPECT_NEAR(ebene.Abstand(muster.GetPunktInEbene(ebene.pTF)), -muster.m_Obholz, kToleranz);

        // The position's reference point is that point, and asking again finds the same.
        const double dObholz = muster.m_Obholz;
        const double dY = muster.m_PunktY;
        const double dZ = muster.m_PunktZ;
        CPunkt aufpunkt(9, 9, 9);
        muster.BerechneAufpunkt(aufpunkt, *m.pPosition);
        EXPECT_TRUE(aufpunkt == muster.GetPunktInEbene(ebene.pTF));
        EXPECT_NEAR(ebene.Abstand(aufpunkt), -dObholz, kToleranz);
        EXPECT_NEAR(muster.m_Obholz, dObholz, kToleranz);
        EXPECT_NEAR(muster.m_PunktY, dY, kToleranz);
        EXPECT_NEAR(muster.m_PunktZ, dZ, kToleranz);

        // Placed again, as a project that is opened places its roof planes' purlins, the member
        // keeps the two values that fix it and where it lies.
        muster.PlatziereWieder(ebene.pTF);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(werte[i]->m_Status, fall.nStatus[i]) << "placed again, " << i;
        EXPECT_EQ(muster.m_Obholz.m_Value, dObholz);
        EXPECT_NEAR(muster.m_PunktY, dY, kToleranz);
        EXPECT_NEAR(muster.m_PunktZ, dZ, kToleranz);
    }
    // y 1.5 up a 45° plane through height 2 is at 3.5: 3.0 lies 0.5 / √2 below it.
    Muster m(ebene);
    m.pMuster->SetzeYZ(1.5, 3.0, ebene.pTF);
    EXPECT_NEAR(m.pMuster->m_Obholz, 0.5 * std::sqrt(0.5), kToleranz);
    m.pMuster->SetzeYZ(1.5, 4.0, ebene.pTF);
    EXPECT_NEAR(m.pMuster->m_Obholz, -0.5 * std::sqrt(0.5), kToleranz) << "above the plane";
}

TEST(OrthogonalHolz, TheReferencePointCompletesTheMissingValueByWhatIsFixed)
{
    const Ebene ebene(kPi / 6);
    const struct Fall
    {
        const char* pszWas;
        bool bY, bZ, bObholz;
        // The value the completion writes: 0 PunktY, 1 PunktZ, 2 Obholz.
        int nBerechnet;
    } faelle[] = {
        {"y and z fixed", true, true, false, 2},
        {"y and the timber above fixed", true, false, true, 1},
        {"z and the timber above fixed", false, true, true, 0},
        {"only z fixed", false, true, false, 0},
        {"nothing fixed", false, false, false, 0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWas);
        Muster m(ebene);
        COrthogonalHolz& muster = *m.pMuster;
        Double* werte[] = {&muster.m_PunktY, &muster.m_PunktZ, &muster.m_Obholz};
        const bool fest[] = {fall.bY, fall.bZ, fall.bObholz};
        const double zahlen[] = {1.2, 2.3, 0.08};
        for (int i = 0; i < 3; ++i)
        {
            werte[i]->m_Value = zahlen[i];
            werte[i]->m_Status = fest[i] ? CBasisWert::kEntered : CBasisWert::kUnset;
        }
        CPunkt aufpunkt;
        muster.BerechneAufpunkt(aufpunkt, *m.pPosition);
        for (int i = 0; i < 3; ++i)
        {
            if (i == fall.nBerechnet)
                EXPECT_EQ(werte[i]->m_Status, CBasisWert::kSet) << i;
            else
                EXPECT_DOUBLE_EQ(*werte[i], zahlen[i]) << i;
        }
        EXPECT_NEAR(ebene.Abstand(aufpunkt), -muster.m_Obholz, kToleranz);
    }

    // Without a carrier plane the point and the values stay.
    const CRefPointer<COrthogonalHolz> pMuster(new COrthogonalHolz);
    const CRefPointer<CBasePosition> pOhne(new CBasePosition(pMuster, FALSE));
    CPunkt aufpunkt(7, 7, 7);
    pMuster->BerechneAufpunkt(aufpunkt, *pOhne);
    EXPECT_TRUE(aufpunkt == CPunkt(7, 7, 7));
    EXPECT_EQ(pMuster->m_PunktY.m_Status, CBasisWert::kUnset);
}

// Seeded planes, directions and points: each computation recovers the value the other two were made
// from, so the three agree on one offset plane.
TEST(OrthogonalHolz, TheThreeComputationsRecoverEachOthersValues)
{
    std::mt19937 zufall(1020);
    std::uniform_real_distribution<double> neigung(0.05, kPi / 2 - 0.05);
    std::uniform_real_distribution<double> zahl(-3.0, 3.0);
    for (int n = 0; n < 50; ++n)
    {
        SCOPED_TRACE(n);
        const Ebene ebene(neigung(zufall), CPunkt(zahl(zufall), zahl(zufall), zahl(zufall)));
        Muster m(ebene);
        COrthogonalHolz& muster = *m.pMuster;
        muster.m_PunktX.m_Value = zahl(zufall);
        const double dY = zahl(zufall);
        const double dZ = zahl(zufall);
        muster.SetzeYZ(dY, dZ, ebene.pTF);
        const double dObholz = muster.m_Obholz;

        muster.m_PunktZ.m_Value = 100.0;
        ASSERT_TRUE(muster.BerechneZ(ebene.pTF));
        EXPECT_NEAR(muster.m_PunktZ, dZ, 1e-8);

        muster.m_PunktY.m_Value = -100.0;
        ASSERT_TRUE(muster.BerechneY(ebene.pTF));
        EXPECT_NEAR(muster.m_PunktY, dY, 1e-8);

        muster.m_Obholz.m_Value = 100.0;
        muster.BerechneObholz(ebene.pTF);
        EXPECT_NEAR(muster.m_Obholz, dObholz, 1e-8);
    }
}

TEST(OrthogonalHolz, TheSurfaceMembersFrameRisesWithThePlaneAlongTheMember)
{
    const double dNeigung = kPi / 5;
    const Ebene ebene(dNeigung);
    Muster m(ebene);
    COrthogonalHolz& muster = *m.pMuster;
    muster.SetPunkt(CPunkt(1, 2, 3));
    // Along the level lines the plane does not rise; up the slope it rises by its pitch.
    const struct
    {
        double dWinkel1;
        double dNeigung;
    } faelle[] = {{0.0, 0.0},
                  {kPi / 2, dNeigung},
                  {-kPi / 2, -dNeigung},
                  {kPi / 4, std::atan(std::tan(dNeigung) / std::sqrt(2.0))}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.dWinkel1);
        muster.SetWinkel1(fall.dWinkel1, TRUE);
        muster.SetWinkel2(9.0, TRUE);
        EXPECT_NEAR(muster.GetNeigungInLaengsrichtung(*ebene.pTF), fall.dNeigung, kToleranz);
        CPunkt x, y, z, bezug;
        ASSERT_TRUE(muster.Init_Berechnung(x, y, z, bezug, *m.pPosition));
        EXPECT_NEAR(muster.GetWinkel2Wert().m_Value, fall.dNeigung, kToleranz);
        EXPECT_EQ(muster.GetWinkel2Wert().m_Status, CBasisWert::kEntered) << "the state stays";
        EXPECT_NEAR(muster.GetWinkel2Wert().m_Degrees, RadToDeg(9.0), 1e-6) << "the degrees stay";
        // X runs in the plane along the member's plan direction; the frame is a right-handed one.
        EXPECT_NEAR(x.x, std::cos(fall.dNeigung) * std::cos(fall.dWinkel1), kToleranz);
        EXPECT_NEAR(x.y, std::cos(fall.dNeigung) * std::sin(fall.dWinkel1), kToleranz);
        EXPECT_NEAR(ebene.Abstand(ebene.bezug + x), 0.0, kToleranz);
        EXPECT_TRUE(x.Kreuzprodukt(y) == z);
        EXPECT_TRUE(bezug == muster.GetPunktInEbene(ebene.pTF));
    }
    // A level plane has no slope.
    const Ebene eben(0.0);
    EXPECT_DOUBLE_EQ(muster.GetNeigungInLaengsrichtung(*eben.pTF), 0.0);
}
} // namespace
} // namespace orthogonal_holz_test
