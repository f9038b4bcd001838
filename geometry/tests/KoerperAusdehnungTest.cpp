#include "geometry/solids/KoerperAusdehnung.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Ebene.h"
#include "geometry/tests/MultiPlaneTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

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

namespace
{
// The plain definition: no face plane of either body separates the two point sets' ranges.
bool KeineEbeneTrennt(const CMultiPlane& a, const CMultiPlane& b, double dToleranz)
{
    for (const CMultiPlane* pFlaechen : {&a, &b})
        for (int i = 1; i <= pFlaechen->GetAnzahlFlaechen(); ++i)
            if (const CEbene* ebene = pFlaechen->GetFlaeche(i)->GetEbene())
                if (!PunktmengenUeberlappen(*ebene, &a.GetPunktSet(), &b.GetPunktSet(), dToleranz))
                    return false;
    return true;
}

// One or two boxes with corners on a quarter grid, turned by a about z and by b about x: the grid
// makes faces of bodies turned alike touch exactly, a turn makes planes that are no axis, two boxes
// make sets of unequal size with a gap.
Koerper ZufallsKoerper(std::mt19937& zufall, double a, double b)
{
    std::uniform_int_distribution<int> raster(0, 8);
    std::uniform_int_distribution<int> anzahl(1, 2);
    const auto gedreht = [a, b](const CPunkt& p)
    {
        const double x = p.x * std::cos(a) - p.y * std::sin(a);
        const double y = p.x * std::sin(a) + p.y * std::cos(a);
        return CPunkt(x, y * std::cos(b) - p.z * std::sin(b), y * std::sin(b) + p.z * std::cos(b));
    };
    std::vector<Ecken> flaechen;
    for (int n = anzahl(zufall); n-- > 0;)
    {
        const CPunkt ecke(raster(zufall) * 0.25, raster(zufall) * 0.25, raster(zufall) * 0.25);
        const CPunkt groesse(0.25 * (1 + raster(zufall) % 4), 0.25 * (1 + raster(zufall) % 4), 0.25);
        for (Ecken ecken : Kiste(ecke, ecke + groesse))
        {
            for (CPunkt& p : ecken)
                p = gedreht(p);
            flaechen.push_back(ecken);
        }
    }
    return AusFlaechen(flaechen);
}
} // namespace

TEST(KoerperAusdehnung, TouchTestAnswersAsEveryFacePlaneRangedInFull)
{
    // Seeded pairs, about half of them apart, many touching exactly on the grid: the test's
    // shortcut must keep every answer of the full ranges, above all the touching ones.
    std::mt19937 zufall(126);
    int nUeberschneidungen = 0, nGetrennt = 0;
    std::uniform_int_distribution<int> drehung(0, 2);
    for (int n = 0; n < 300; ++n)
    {
        // A pair turned alike, mostly not at all, so that faces meet exactly.
        const double dWinkel = 0.3 * (drehung(zufall) / 2);
        const Koerper a = ZufallsKoerper(zufall, dWinkel, dWinkel / 2.0);
        const Koerper b = ZufallsKoerper(zufall, dWinkel, dWinkel / 2.0);
        for (const double dToleranz : {-0.01, 0.0, 1e-9, 0.001, 0.2})
        {
            SCOPED_TRACE(testing::Message() << "pair " << n << ", tolerance " << dToleranz);
            const bool bErwartet = KeineEbeneTrennt(*a, *b, dToleranz);
            EXPECT_EQ(KoerperUeberschneidenSich(a, b, dToleranz) != FALSE, bErwartet);
            EXPECT_EQ(KoerperUeberschneidenSich(b, a, dToleranz) != FALSE, bErwartet);
            (bErwartet ? nUeberschneidungen : nGetrennt) += 1;
        }
    }
    // Both answers were asked often enough to mean something.
    EXPECT_GT(nUeberschneidungen, 200);
    EXPECT_GT(nGetrennt, 200);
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
