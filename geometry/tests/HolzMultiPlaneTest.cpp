// The member body: the face kinds of a frame, faces and edges by kind, the connected parts of a body
// cut through, its enclosing box in a member frame and its stored form.
#include "geometry/tests/GeoTestHilfen.h"
#include "geometry/tests/HolzKoerperHilfen.h"

#include "geometry/AffineAbbildung.h"
#include "platform/tests/Throws.h"

#include <gtest/gtest.h>

#include <cmath>

namespace holz_multi_plane_test
{
const CPunkt kX(1, 0, 0);
const CPunkt kY(0, 1, 0);
const CPunkt kZ(0, 0, 1);

// The components are tried in the order X, Y, Z, and the first whose size reaches 0.01 decides by
// its sign; the largest does not win. So (-0.5, 0.5, 0.7) is a start head although Z dominates,
// and (0.0099, 0.01, 0.9999) misses the bound along X but meets it along Y.
TEST(HolzMultiPlane, FaceKindsFollowTheNormalInTheFrameWithTheFixedBound)
{
    struct Fall
    {
        CPunkt n;
        int nArt;
    };
    const Fall faelle[] = {
        {{0.01, 0, 0.99995}, CHolzFlaeche::kEndKopf},  // exactly 0.01 along X is not small
        {{0.0099, 0, -0.99995}, CHolzFlaeche::kUnten}, // below it the heads give way
        {{-0.5, 0.5, 0.7}, CHolzFlaeche::kAnfangsKopf}, {{0.0099, 0.01, 0.9999}, CHolzFlaeche::kPlusY},
        {{0, -0.02, 0.9998}, CHolzFlaeche::kMinusY},    {{0, 0.0099, 0.99995}, CHolzFlaeche::kOben},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(CHolzFlaeche::ArtZurNormalen(fall.n, kX, kY, kZ), fall.nArt) << fall.n.x << " " << fall.n.y;
    // In another frame the same normal is another side.
    EXPECT_EQ(CHolzFlaeche::ArtZurNormalen(kZ, kZ, kX, kY), CHolzFlaeche::kEndKopf);
}

TEST(HolzMultiPlane, FacesAndEdgesAreFoundByKind)
{
    const auto koerper = HolzKisten({{{0, 0, 0}, {4.0, 0.1, 0.2}}});
    CObjKanteArray kanten(1);
    EXPECT_EQ(koerper->GetKantenZwischenArten(kanten, CHolzFlaeche::kOben, CHolzFlaeche::kAnfangsKopf), 1);
    // The two heads of a box share no edge. The result is still 1 because the functions append to
    // the array and return its total size, not the number just added.
    EXPECT_EQ(koerper->GetKantenZwischenArten(kanten, CHolzFlaeche::kAnfangsKopf, CHolzFlaeche::kEndKopf), 1);

    CRefObjectArray<CFlaeche> flaechen(1);
    EXPECT_EQ(
        koerper->SammleUnterobjekteNachArt(flaechen, CHolzFlaeche::kAnfangsKopf, CHolzFlaeche::kAnfangsKopf),
        1);
    // One start head from the call before plus the top and the bottom make 3.
    EXPECT_EQ(koerper->SammleUnterobjekteNachArt(flaechen, CHolzFlaeche::kOben, CHolzFlaeche::kUnten), 3);
    CRefObjectArray<CFlaeche> seiten(1);
    EXPECT_EQ(koerper->SammleFlaechenInRichtung(seiten, CHolzFlaeche::kPlusY, kY), 1);
    // The face looks along +Y, so the opposite direction adds nothing and the total stays at 1.
    EXPECT_EQ(koerper->SammleFlaechenInRichtung(seiten, CHolzFlaeche::kPlusY, CPunkt(0, -1, 0)), 1);
}

TEST(HolzMultiPlane, DisjointBoxesSplitInOrderAlongTheDirection)
{
    // The box further along X is built first, so parts returned in building order would fail for
    // +X.
    const auto koerper = HolzKisten({{{3, 0, 0}, {5, 0.1, 0.2}}, {{0, 0, 0}, {2, 0.1, 0.2}}});
    ASSERT_EQ(koerper->GetAnzahlFlaechen(), 12);
    for (const CPunkt& richtung : {kX, CPunkt(-1, 0, 0)})
    {
        SCOPED_TRACE(richtung.x);
        CRefObjectArray<CHolzMultiPlane> teile(1);
        koerper->GetKoerper(richtung, teile);
        ASSERT_EQ(teile.GetSize(), 2);
        // The parts are copies; splitting must leave the faces of the source body in place.
        EXPECT_EQ(koerper->GetAnzahlFlaechen(), 12);
        for (int t = 1; t <= 2; ++t)
        {
            EXPECT_EQ(teile.GetAt(t)->GetAnzahlFlaechen(), 6);
            EXPECT_TRUE(teile.GetAt(t)->IsGeschlossen());
        }
        // The first part is the one that starts first along the direction.
        const double dErster = teile.GetAt(1)->GetAusdehnungX().m_anfang;
        // Along -X the box from 3 to 5 comes first, since it begins at x = 5; its extent is still
        // read along +X and so starts at 3.
        EXPECT_DOUBLE_EQ(dErster, richtung.x > 0 ? 0.0 : 3.0);
        // Kinds travel with the copies.
        CRefObjectArray<CFlaeche> koepfe(1);
        EXPECT_EQ(teile.GetAt(1)->SammleUnterobjekteNachArt(koepfe, CHolzFlaeche::kAnfangsKopf,
                                                            CHolzFlaeche::kEndKopf),
                  2);
    }

    std::vector<CPunkt> anfaenge;
    std::vector<CPunkt> mitten;
    // The direction's length of 2 must not stretch the distances. The parts run from 0 to 2 and
    // from 3 to 5, so from x = 10 the starts fall on 10 and 13 and the middles on 11 and 14.
    EXPECT_EQ(koerper->GetBeschriftungsPunkte(CPunkt(10, 1, 0), CPunkt(2, 0, 0), anfaenge, mitten), 2);
    ASSERT_EQ(anfaenge.size(), 2u);
    EXPECT_TRUE(PunktNahe(anfaenge[0], CPunkt(10, 1, 0), 1e-12));
    EXPECT_TRUE(PunktNahe(anfaenge[1], CPunkt(13, 1, 0), 1e-12));
    EXPECT_TRUE(PunktNahe(mitten[0], CPunkt(11, 1, 0), 1e-12));
    EXPECT_TRUE(PunktNahe(mitten[1], CPunkt(14, 1, 0), 1e-12));
}

// Two prisms of a regular polygon with the given sides, the second beside the first along X.
CRefPointer<CHolzMultiPlane> ZweiPrismen(int nSeiten)
{
    // With radius 0.2 and centres 1.0 apart the prisms reach from -0.2 to 0.2 and from 0.8 to 1.2,
    // so they never touch and must split into two parts.
    CRefPointer<CHolzMultiPlane> koerper(new CHolzMultiPlane);
    for (const double dVersatz : {0.0, 1.0})
    {
        std::vector<CPunkt> ecken;
        for (int i = 0; i < nSeiten; ++i)
        {
            // The negative angle lists the corners clockwise as seen from +Z, the direction of
            // extrusion.
            const double w = -2.0 * M_PI * i / nSeiten;
            ecken.emplace_back(dVersatz + 0.2 * std::cos(w), 0.2 * std::sin(w), 0.0);
        }
        CHolzMultiPlane prisma;
        EXPECT_TRUE(prisma.Extrudiere(ecken.data(), nSeiten, kZ, 0));
        // Copies are taken because prisma is destroyed at the end of each pass.
        koerper->UebernehmeKopien(&prisma);
    }
    return koerper;
}

TEST(HolzMultiPlane, LargeBodiesSplitAndKeepTheirFaces)
{
    for (const int nSeiten : {97, 98, 150})
    {
        const auto koerper = ZweiPrismen(nSeiten);
        // Each prism has one face per side and two caps: 97 sides give 99 faces, and 198 for both.
        ASSERT_EQ(koerper->GetAnzahlFlaechen(), 2 * (nSeiten + 2));
        CRefObjectArray<CHolzMultiPlane> teile(1);
        koerper->GetKoerper(kX, teile);
        ASSERT_EQ(teile.GetSize(), 2) << nSeiten;
        EXPECT_EQ(teile.GetAt(1)->GetAnzahlFlaechen(), nSeiten + 2);
        EXPECT_EQ(koerper->GetAnzahlFlaechen(), 2 * (nSeiten + 2));
    }
}

TEST(HolzMultiPlane, AnEmptyBodyHasNoParts)
{
    CHolzMultiPlane leer;
    CRefObjectArray<CHolzMultiPlane> teile(1);
    leer.GetKoerper(kX, teile);
    EXPECT_EQ(teile.GetSize(), 0);
    std::vector<CPunkt> anfaenge;
    std::vector<CPunkt> mitten;
    EXPECT_EQ(leer.GetBeschriftungsPunkte(CPunkt(), kX, anfaenge, mitten), 0);
}

TEST(HolzMultiPlane, TheBoxBelongsToTheFrameItWasComputedIn)
{
    const auto koerper = HolzKisten({{{1, 2, 3}, {5, 2.1, 3.2}}});
    CPunkt minimum;
    CPunkt maximum;
    koerper->HuellKoerper(minimum, maximum, kX, kY, kZ);
    EXPECT_TRUE(PunktNahe(minimum, CPunkt(1, 2, 3), 1e-12));
    EXPECT_TRUE(PunktNahe(maximum, CPunkt(5, 2.1, 3.2), 1e-12));
    // Another frame: along −X the member starts at its far end.
    koerper->HuellKoerper(minimum, maximum, CPunkt(-1, 0, 0), CPunkt(0, -1, 0), kZ);
    // The corners come back in world coordinates, but least and greatest are judged along the
    // frame's axes. Along -X and -Y the least corner is at x = 5 and y = 2.1, so minimum holds
    // larger numbers than maximum there.
    EXPECT_TRUE(PunktNahe(minimum, CPunkt(5, 2.1, 3), 1e-12));
    EXPECT_TRUE(PunktNahe(maximum, CPunkt(1, 2, 3.2), 1e-12));
    // A moved body has a new box.
    const CPunkt schritt(1, 0, 0);
    CAffineAbbildung verschiebung(CMatrix(), &schritt);
    ASSERT_TRUE(koerper->Transformiere(&verschiebung));
    koerper->HuellKoerper(minimum, maximum, kX, kY, kZ);
    EXPECT_TRUE(PunktNahe(minimum, CPunkt(2, 2, 3), 1e-12));
    EXPECT_TRUE(minimum.IsPosition());

    CHolzMultiPlane leer;
    leer.HuellKoerper(minimum, maximum, kX, kY, kZ);
    // Both corners still hold the values of the moved body, so an empty body must reset them to
    // the origin, not leave them untouched.
    EXPECT_TRUE(PunktNahe(minimum, CPunkt(), 0.0));
    EXPECT_TRUE(PunktNahe(maximum, CPunkt(), 0.0));
}

// The faces' kinds of a body read back.
std::vector<int> Arten(const CMultiPlane& koerper)
{
    // The cast is unchecked and holds only for bodies made of member faces, so a body read back
    // has its class tested before it comes here.
    std::vector<int> arten;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        arten.push_back(static_cast<CHolzFlaeche*>(koerper.GetFlaeche(i))->GetFlaechenArt());
    return arten;
}

TEST(HolzMultiPlane, ABodyIsReadBackWithItsKindsAndEveryTruncationRefused)
{
    const auto koerper = HolzKisten({{{0, 0, 0}, {2, 0.1, 0.2}}});
    // A kind set by hand shows that kinds are read from the stored form and not worked out again
    // from the normals.
    koerper->GetFlaeche(1)->SetFlaechenArt(27);
    CPunkt minimum;
    CPunkt maximum;
    // Computed before storing, so the body is written after its box has been asked for.
    koerper->HuellKoerper(minimum, maximum, kX, kY, kZ);
    const std::string bytes = Speichere(koerper);
    const CRefPointer<CMultiPlane> gelesen(Lade(bytes));
    ASSERT_NE(KindCast<CHolzMultiPlane>(gelesen.operator->()), nullptr);
    EXPECT_EQ(Arten(*gelesen), Arten(*koerper));
    // Covers each proper prefix, from no bytes at all to all but the last one.
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_TRUE(Throws<CArchiveException>([&] { Lade(bytes.substr(0, n)); })) << "cut at " << n;
}
TEST(HolzMultiPlane, AFaceKindOutsideTheKnownCodesIsRefused)
{
    // The values just outside either end of the valid range. Setting and storing them goes
    // through; the refusal comes on reading.
    for (const int nArt : {-1, CHolzFlaeche::kMaxArt + 1})
    {
        const auto koerper = HolzKisten({{{0, 0, 0}, {1, 0.1, 0.2}}});
        koerper->GetFlaeche(2)->SetFlaechenArt(nArt);
        const std::string bytes = Speichere(koerper);
        EXPECT_TRUE(Throws<CArchiveException>([&] { Lade(bytes); })) << nArt;
    }
}
} // namespace holz_multi_plane_test
