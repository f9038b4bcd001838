/*
 * Checks affine maps and projections against images worked out by hand: points and directions sent
 * forwards and back, the order of chaining, and the answer when a map has no inverse or a
 * projection cannot be built. Each test builds its own maps, so the tests can run in any order.
 * For planes of arbitrary normal no images are listed; there the test checks the properties that
 * fix the image instead.
 */
#include "geometry/AffineAbbildung.h"
#include "core/ScopedInstall.h"
#include "geometry/Ebene.h"
#include "geometry/Projektion.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <numbers>

namespace affine_abbildung_test
{
namespace
{
const double pi = std::numbers::pi;

// A vector without the position flag, so that maps turn it but do not shift it.
CPunkt Richtung(double x, double y, double z)
{
    return CPunkt(x, y, z, FALSE, FALSE);
}
} // namespace

TEST(CAffineAbbildungTest, PointsAndDirectionsUnderMaps)
{
    const CPunkt nullPunkt(0, 0, 0);
    const CPunkt zAchse(0, 0, 1);
    const CPunkt zentrum(1, 0, 0);
    CAffineAbbildung verschiebung;
    verschiebung.SetVerschiebung(CPunkt(1, 0, 0));
    // A quarter turn about (1, 0, 0): the origin lies at (-1, 0) from the centre, which turns to
    // (0, -1), giving (1, -1, 0).
    const CAffineAbbildung drehung(zAchse, pi / 2, &zentrum);
    CAffineAbbildung spiegelung;
    // Mirror plane z = 1, so height 5 goes to 2 - 5 = -3. The normal has length 2 on purpose: its
    // length must not affect the image.
    spiegelung.Spiegele(CPunkt(0, 0, 1), Richtung(0, 0, 2));
    // The first two vectors go to the last two in order, so (1, 0, 0), the second, becomes (0, 1,
    // 0).
    const CAffineAbbildung wechsel(CPunkt(0, 1, 0), CPunkt(1, 0, 0), CPunkt(-1, 0, 0), CPunkt(0, 1, 0));
    struct Fall
    {
        const char* name;
        // Binds to a temporary in the identity row, which lives as long as the array only because
        // Fall is an aggregate initialised with braces; a constructor taking the map would leave
        // the reference dangling.
        const CAffineAbbildung& m;
        CPunkt p, bild;
    } faelle[] = {
        {"identity", CAffineAbbildung(), CPunkt(1, 2, 3), CPunkt(1, 2, 3)},
        {"translation", verschiebung, CPunkt(1, 2, 3), CPunkt(2, 2, 3)},
        {"translation of a direction", verschiebung, Richtung(1, 2, 3), CPunkt(1, 2, 3)},
        {"rotation about (1,0,0)", drehung, nullPunkt, CPunkt(1, -1, 0)},
        {"reflection", spiegelung, CPunkt(3, 4, 5), CPunkt(3, 4, -3)},
        {"frame change", wechsel, CPunkt(1, 0, 0), CPunkt(0, 1, 0)},
    };
    for (const Fall& f : faelle)
    {
        EXPECT_TRUE(PunktNahe(f.m.GetBild(f.p), f.bild, 1e-12)) << f.name;
        // The single-coordinate query has to agree with the full image.
        EXPECT_NEAR(f.m.GetBildY(f.p), f.bild.y, 1e-12) << f.name;
    }
}

TEST(CAffineAbbildungTest, InversesAndPreimages)
{
    const CPunkt zentrum(1, 0, 0);
    const CAffineAbbildung drehung(CPunkt(0, 0, 1), pi / 2, &zentrum);
    const auto inverse = drehung.CreateInverse();
    ASSERT_TRUE(inverse);
    EXPECT_TRUE(PunktNahe(inverse->GetBild(CPunkt(1, -1, 0)), CPunkt(0, 0, 0), 1e-12));
    EXPECT_TRUE(PunktNahe(*drehung.GetUrbild(CPunkt(1, -1, 0)), CPunkt(0, 0, 0), 1e-12));
    EXPECT_TRUE(PunktNahe(drehung.GetUrbildPunkt(CPunkt(1, -1, 0)), CPunkt(0, 0, 0), 1e-12));

    const COrthProjektion aufXY(0);
    EXPECT_FALSE(aufXY.CreateInverse());
    // Nothing maps to a point at height 3, so there is no preimage, and the variant returning a
    // value falls back to the origin.
    EXPECT_FALSE(aufXY.GetUrbild(CPunkt(1, 2, 3)));
    const CPunkt urbild = aufXY.GetUrbildPunkt(CPunkt(1, 2, 3));
    EXPECT_TRUE(PunktNahe(urbild, CPunkt(0, 0, 0)));
    EXPECT_TRUE(urbild.IsPosition());
    // A singular map still has preimages for points in its image plane; of all (1, 2, z) the one
    // at height 0 is expected.
    EXPECT_TRUE(PunktNahe(*aufXY.GetUrbild(CPunkt(1, 2, 0)), CPunkt(1, 2, 0)));
}

TEST(CAffineAbbildungTest, ChainingAppliesTheRightFactorFirst)
{
    CAffineAbbildung verschiebung;
    verschiebung.SetVerschiebung(CPunkt(1, 0, 0));
    const CAffineAbbildung drehung(CPunkt(0, 0, 1), pi / 2, nullptr);
    const auto kette = verschiebung * drehung;
    // The turn takes (1, 0, 0) to (0, 1, 0) and the shift then to (1, 1, 0); the other order would
    // give (0, 2, 0).
    EXPECT_TRUE(PunktNahe(kette->GetBild(CPunkt(1, 0, 0)), CPunkt(1, 1, 0), 1e-12));

    // Turning by π/2 four times gives the identity without a translation.
    const CPunkt zentrum(3, 1, 0);
    CAffineAbbildung m;
    for (int i = 0; i < 4; ++i)
        m.Drehe(zentrum, CPunkt(0, 0, 1), pi / 2);
    // The centre is off the origin, so each turn brings a translation, and the rounding left after
    // four must count as none.
    EXPECT_FALSE(m.HatVerschiebung());
    EXPECT_TRUE(m.IsGleich(CAffineAbbildung()));

    CAffineAbbildung klein;
    // A shift this short is within the tolerance and counts as no translation.
    klein.SetVerschiebung(CPunkt(0, 0, 0.5e-5));
    EXPECT_FALSE(klein.HatVerschiebung());
    m.Verschiebe(CPunkt(0, 0, 2));
    EXPECT_TRUE(PunktNahe(m.GetBild(CPunkt(1, 1, 1)), CPunkt(1, 1, 3), 1e-12));
}

TEST(CAffineAbbildungTest, EqualityTreatsAMissingMatrixAsTheIdentity)
{
    const CAffineAbbildung a, b;
    EXPECT_TRUE(a.IsGleich(b));
    EXPECT_TRUE(a.IsGleich(b)); // and again, now with explicit matrices
    CAffineAbbildung c;
    c.SetVerschiebung(CPunkt(0, 1, 0));
    EXPECT_TRUE(a != c);
    CAffineAbbildung d(c);
    EXPECT_TRUE(d.IsGleich(c));
    // The assignment must also drop the translation that d took over from c.
    d.Zuweisen(a);
    EXPECT_TRUE(d.IsGleich(a));
}

TEST(CAffineAbbildungTest, SystemChangeAppendsAFrameChange)
{
    CAffineAbbildung m;
    m.VerketteSystemwechsel(CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 1, 0), CPunkt(-1, 0, 0));
    EXPECT_TRUE(PunktNahe(m.GetBild(CPunkt(1, 0, 0)), CPunkt(0, 1, 0), 1e-12));
    CAffineAbbildung unveraendert;
    // The first two vectors are parallel and span no frame, so the call must leave the map as it
    // was.
    unveraendert.VerketteSystemwechsel(CPunkt(1, 0, 0), CPunkt(2, 0, 0), CPunkt(0, 1, 0), CPunkt(-1, 0, 0));
    EXPECT_TRUE(unveraendert.IsGleich(CAffineAbbildung()));
    double a1, a2, a3;
    EXPECT_FALSE(CAffineAbbildung().GetDrehwinkel(a1, a2, a3, FALSE));
    EXPECT_TRUE(CAffineAbbildung(0.3, 0.2, 0.1, nullptr, FALSE).GetDrehwinkel(a1, a2, a3, FALSE));
    EXPECT_NEAR(a1, 0.3, 1e-9);
}

TEST(CProjektionTest, OrthogonalKinds)
{
    struct Fall
    {
        // Selects the two coordinates kept, in order: 0 gives (x, y), 1 (y, z), 2 (z, x), 3 (x,
        // z). The value 7 names no kind and sends the point to the origin.
        int art;
        CPunkt bild;
    } faelle[] = {
        {0, CPunkt(1, 2, 0)}, {1, CPunkt(2, 3, 0)}, {2, CPunkt(3, 1, 0)},
        {3, CPunkt(1, 3, 0)}, {7, CPunkt(0, 0, 0)},
    };
    for (const Fall& f : faelle)
    {
        const COrthProjektion m(f.art);
        EXPECT_TRUE(PunktNahe(m.GetBild(CPunkt(1, 2, 3)), f.bild)) << f.art;
        // The matrix that chaining and the rank use agrees with the selectors.
        if (f.art <= 3)
        {
            EXPECT_TRUE(PunktNahe(m.GetMatrix().Multipliziere(CPunkt(1, 2, 3)), f.bild)) << f.art;
            EXPECT_EQ(m.GetRang(), 2);
        }
        EXPECT_FALSE(m.IsRegulaer());
    }
    const CPunkt richtung = COrthProjektion(1).GetBild(Richtung(1, 2, 3));
    EXPECT_FALSE(richtung.IsPosition());
}

TEST(CProjektionTest, ParallelProjectionOntoAPlane)
{
    const CEbene z1(CPunkt(0, 0, 1), 1.0);
    struct Fall
    {
        // In the last case the point must rise from -3 to 1, which is twice the direction's height
        // of 2, so it also moves by (0.6, -0.4).
        CPunkt richtung, p, bild;
    } faelle[] = {
        {CPunkt(0, 0, 1), CPunkt(5, 6, 7), CPunkt(5, 6, 1)},
        {CPunkt(1, 0, 1), CPunkt(0, 0, 0), CPunkt(1, 0, 1)},
        {CPunkt(0.3, -0.2, 2), CPunkt(4, 4, -3), CPunkt(4 + 0.6, 4 - 0.4, 1)},
    };
    for (const Fall& f : faelle)
    {
        const CParaProjektion m(z1, f.richtung);
        EXPECT_TRUE(PunktNahe(m.GetBild(f.p), f.bild, 1e-12));
        EXPECT_FALSE(m.IsRegulaer());
    }
}

TEST(CProjektionTest, ParallelProjectionOntoAPlaneOfAnyNormal)
{
    // Normals along (1, 1, 1) and close to it, the opposite way, and common ones; each plane through
    // (1, 2, 3), projected along its normal and along a slanted direction.
    const CPunkt normalen[] = {CPunkt(1, 1, 1),       CPunkt(-1, -1, -1), CPunkt(1, 1, 1.001),
                               CPunkt(1, 1.02, 0.98), CPunkt(0, 0, 1),    CPunkt(1, 0, 0),
                               CPunkt(0.3, -0.7, 0.2)};
    const CPunkt aufpunkt(1, 2, 3), p(-4, 5, 0.5);
    for (CPunkt n : normalen)
    {
        n.Normiere();
        const CEbene ebene(aufpunkt, n);
        // The added offset is about 0.54 long, shorter than the unit normal, so the slanted
        // direction can never run parallel to the plane.
        for (const CPunkt& d : {n, CPunkt(n.x + 0.4, n.y - 0.3, n.z + 0.2)})
        {
            // A fresh record for each case keeps errors apart; declared before its installer, it
            // is destroyed after it.
            CParameter bericht;
            const CScopedInstall<CParameter> installiert(&bericht);
            const CParaProjektion m(ebene, d);
            EXPECT_EQ(bericht.GetFehlerCode(), 0) << n.x << " " << n.y << " " << n.z;
            const CPunkt bild = m.GetBild(p);
            // On the plane, and reached from p parallel to d: together these two conditions allow
            // just one image.
            EXPECT_NEAR(ebene.Abstand(bild), 0.0, 1e-12);
            const CPunkt weg = p - bild;
            EXPECT_NEAR(weg.Kreuzprodukt(d).Betrag(), 0.0, 1e-12);
        }
    }
}

TEST(CProjektionTest, FailedParallelProjectionIsTheIdentity)
{
    const CEbene z1(CPunkt(0, 0, 1), 1.0);
    // One direction runs parallel to the plane and never meets it; the other has no length.
    const CPunkt richtungen[] = {CPunkt(1, 1, 0), CPunkt(0, 0, 0)};
    for (const CPunkt& d : richtungen)
    {
        CParameter bericht;
        const CScopedInstall<CParameter> installiert(&bericht);
        const CParaProjektion m(z1, d);
        EXPECT_EQ(bericht.GetFehlerCode(), CParameter::FehlerUngueltigeKonstruktion);
        EXPECT_TRUE(PunktNahe(m.GetBild(CPunkt(5, 6, 7)), CPunkt(5, 6, 7)));
        // The rejected direction can still be read back unchanged.
        EXPECT_TRUE(PunktNahe(m.GetRichtung(), d));
    }
}
} // namespace affine_abbildung_test
