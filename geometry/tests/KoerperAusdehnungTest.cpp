#include "geometry/solids/KoerperAusdehnung.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Ebene.h"
#include "geometry/tests/MultiPlaneTestHilfen.h"

#include <gtest/gtest.h>

namespace
{
Koerper WuerfelBei(double x)
{
    Koerper k = NeuerKoerper();
    const CPunkt ursprung(x, 0, 0);
    const CAffineAbbildung verschiebung(CMatrix(), &ursprung);
    EXPECT_TRUE(k->CreateQuader(1, 1, 1, &verschiebung));
    return k;
}
} // namespace

TEST(KoerperAusdehnung, FacePlanesSeparateBodiesWithinTheTolerance)
{
    struct Fall
    {
        const char* name;
        double x;
        double dToleranz;
        bool bUeberschneidung;
    };
    // The second unit cube starts at x; the first spans [0, 1].
    const Fall faelle[] = {
        {"gap 0.0005, tol 0.001", 1.0005, 0.001, true},        {"gap 0.0005, tol 0", 1.0005, 0.0, false},
        {"gap 0.0005, tol -0.001", 1.0005, -0.001, false},     {"overlap 0.0005, tol 0", 0.9995, 0.0, true},
        {"overlap 0.0005, tol -0.001", 0.9995, -0.001, false}, {"touching, tol 0", 1.0, 0.0, false},
        {"touching, tol 0.0001", 1.0, 0.0001, true},
    };
    const Koerper a = WuerfelBei(0.0);
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const Koerper b = WuerfelBei(fall.x);
        EXPECT_EQ(KoerperUeberschneidenSich(a, b, fall.dToleranz), fall.bUeberschneidung);
        EXPECT_EQ(KoerperUeberschneidenSich(b, a, fall.dToleranz), fall.bUeberschneidung);
    }

    // Without faces no plane is tried; with faces on one side only, the empty set lies nowhere.
    EXPECT_TRUE(KoerperUeberschneidenSich(NeuerKoerper(), NeuerKoerper(), 0.0));
    EXPECT_FALSE(KoerperUeberschneidenSich(a, NeuerKoerper(), 0.0));
    EXPECT_FALSE(KoerperUeberschneidenSich(a, nullptr, 0.0));
    const CEbene ebene(CPunkt(0, 0, 0), CPunkt(1, 0, 0));
    EXPECT_FALSE(PunktmengenUeberlappen(ebene, &a->GetPunktSet(), nullptr, 1.0));
}

TEST(KoerperAusdehnung, RangesOverTheBodysPoints)
{
    const Koerper k = WuerfelBei(2.0);
    double dMin = 7.0, dMax = 7.0;
    ASSERT_TRUE(GetKoerperAusdehnung(*k, CPunkt(1, 0, 0), dMin, dMax));
    EXPECT_DOUBLE_EQ(dMin, 2.0);
    EXPECT_DOUBLE_EQ(dMax, 3.0);

    // Signed distances to the plane x = 2.5.
    GetKoerperAbstandsbereich(*k, CEbene(CPunkt(2.5, 0, 0), CPunkt(1, 0, 0)), dMin, dMax);
    EXPECT_NEAR(dMin, -0.5, 1e-12);
    EXPECT_NEAR(dMax, 0.5, 1e-12);

    // A body without faces gives no range and leaves the outputs alone.
    dMin = dMax = 7.0;
    EXPECT_FALSE(GetKoerperAusdehnung(*NeuerKoerper(), CPunkt(1, 0, 0), dMin, dMax));
    EXPECT_EQ(dMin, 7.0);
    EXPECT_EQ(dMax, 7.0);

    CRefObjectArray<CObjPunkt> ecken(1);
    SammleEckpunkte(ecken, *k);
    SammleEckpunkte(ecken, *k);
    EXPECT_EQ(ecken.GetSize(), 8);

    // Point arrays: empty ones and null entries give no range.
    const CPunkt p(0, 0, 0), q(1, 0, 0);
    const CEbene x(CPunkt(0, 0, 0), CPunkt(1, 0, 0));
    EXPECT_TRUE(PunktfelderUeberlappen(x, {&p, nullptr, &q}, {&q, &p}, 0.0));
    EXPECT_FALSE(PunktfelderUeberlappen(x, {&p}, {&q}, 0.0));
    EXPECT_TRUE(PunktfelderUeberlappen(x, {&p}, {&q}, 1.5));
    EXPECT_FALSE(PunktfelderUeberlappen(x, {}, {&q}, 10.0));
    EXPECT_FALSE(PunktfelderUeberlappen(x, {nullptr}, {&q}, 10.0));
}
