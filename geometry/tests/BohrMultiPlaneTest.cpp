// The drill body: its sides from the diameter, the points it keeps, a drilling held within another,
// the body built only where the axis runs inside another body (an axis through an edge, or starting
// inside, drills the stretches inside), a rebuild that keeps only a drilling that comes out the
// same, and its stored record in both versions.
#include "geometry/solids/BohrMultiPlane.h"
#include "geometry/tests/HolzKoerperHilfen.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "geometry/tests/MultiPlaneTestHilfen.h"
#include "platform/tests/ArchiveBytes.h"
#include "platform/tests/Throws.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The cross-section area of a drilling of the diameter.
double Querschnitt(double d)
{
    // The drilling is a regular prism with its corners on the circle, so its section is n
    // triangles of ½ · r² · sin(2π / n). For d = 0.02 and 8 sides that is about 2.83e-4, less than
    // the circle's 3.14e-4.
    const int n = CBohrMultiPlane::GetSeitenzahl(d);
    return 0.5 * n * std::pow(d / 2, 2) * std::sin(2 * M_PI / n);
}
} // namespace

TEST(BohrMultiPlane, SidesFollowTheDiameterAndThePointsAreKept)
{
    for (const auto& [d, nSeiten] : {std::pair{0.02, 8}, {0.004, 5}, {0.03, 10}, {0.014, 7}})
    {
        const CBohrMultiPlane bohrung(CPunkt(0, 0, 0), CPunkt(0, 0, 0.2), d, 5);
        // The sides plus the two end faces, so 10 for a diameter of 0.02.
        EXPECT_EQ(bohrung.GetAnzahlFlaechen(), nSeiten + 2) << d;
        EXPECT_EQ(bohrung.GetStartPunkt(), CPunkt(0, 0, 0));
        EXPECT_EQ(bohrung.GetEndPunkt(), CPunkt(0, 0, 0.2));
        EXPECT_EQ(bohrung.GetDurchmesser(), d);
        EXPECT_EQ(bohrung.GetBohrart(), 5);
    }
}

TEST(BohrMultiPlane, ContainsADrillingOnItsAxisThatIsNoWider)
{
    const CBohrMultiPlane aussen(CPunkt(0, 0, 0), CPunkt(0.3, 0, 0), 0.02, 0);
    struct Fall
    {
        CPunkt a, b;
        double d;
        BOOL bEnthalten;
    };
    // An excess of 5e-6 in the diameter still counts as no wider, 0.002 does not. The last two
    // failures come from running past the end at 0.3 and from lying 0.01 beside the axis.
    const Fall faelle[] = {
        {{0.05, 0, 0}, {0.25, 0, 0}, 0.018, TRUE},        {{0.05, 0, 0}, {0.25, 0, 0}, 0.02 + 5e-6, TRUE},
        {{0.05, 0, 0}, {0.25, 0, 0}, 0.022, FALSE},       {{0.05, 0, 0}, {0.35, 0, 0}, 0.018, FALSE},
        {{0.05, 0.01, 0}, {0.25, 0.01, 0}, 0.018, FALSE},
    };
    for (const Fall& fall : faelle)
    {
        const CBohrMultiPlane innen(fall.a, fall.b, fall.d, 0);
        EXPECT_EQ(aussen.Enthaelt(&innen), fall.bEnthalten) << fall.b.x << " " << fall.d;
    }
    EXPECT_FALSE(aussen.Enthaelt(nullptr));
}

TEST(BohrMultiPlane, ClippedBodyDrillsTheStretchesInside)
{
    const double d = 0.02;
    struct Fall
    {
        const char* pszWas;
        std::vector<std::pair<CPunkt, CPunkt>> kisten;
        CPunkt start, ende;
        // Sum over all stretches. The two boxes give 0.6 + 0.3 = 0.9: the first is drilled over
        // its full length from -0.5, although the start point lies inside it at 0.
        double dLaenge;
        int nPrismen;
    };
    const Fall faelle[] = {
        {"one box", {{{0, -0.1, -0.1}, {1, 0.1, 0.1}}}, {-0.5, 0, 0}, {2, 0, 0}, 1.0, 1},
        {"an axis through two edges of a box",
         {{{0, 0, 0}, {1, 1, 1}}},
         {-1, -1, 0.5},
         {2, 2, 0.5},
         std::sqrt(2.0),
         1},
        {"starting inside the first of two boxes",
         {{{-0.5, -0.1, -0.1}, {0.1, 0.1, 0.1}}, {{0.3, -0.1, -0.1}, {0.6, 0.1, 0.1}}},
         {0, 0, 0},
         {1, 0, 0},
         0.9,
         2},
        {"an axis that misses", {{{0, 1, 1}, {1, 2, 2}}}, {-1, 0, 0}, {2, 0, 0}, 0.0, 0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWas);
        const CRefPointer<CHolzMultiPlane> pKoerper = HolzKisten(fall.kisten);
        const CBohrMultiPlane bohrung(fall.start, fall.ende, d, pKoerper, 0);
        // Each stretch is a closed prism of its own with two end faces, so two boxes give 2 · (8 +
        // 2) = 20 faces and a missed body gives none.
        EXPECT_EQ(bohrung.GetAnzahlFlaechen(), fall.nPrismen * (CBohrMultiPlane::GetSeitenzahl(d) + 2));
        EXPECT_NEAR(Volumen(bohrung), Querschnitt(d) * fall.dLaenge, 1e-9);
        EXPECT_EQ(bohrung.GetStartPunkt(), fall.start) << "the given start point is kept";
    }
}

TEST(BohrMultiPlane, RebuildKeepsOnlyADrillingThatComesOutTheSame)
{
    const CPunkt start(-0.5, 0, 0), ende(2, 0, 0);
    const double d = 0.02;
    const CRefPointer<CHolzMultiPlane> pKiste = HolzKisten({{{0, -0.1, -0.1}, {1, 0.1, 0.1}}});
    // A different object of the same shape: what counts is the drilling that comes out, not which
    // body it was made from.
    const CRefPointer<CHolzMultiPlane> pGleich = HolzKisten({{{0, -0.1, -0.1}, {1, 0.1, 0.1}}});
    const CRefPointer<CHolzMultiPlane> pKuerzer = HolzKisten({{{0, -0.1, -0.1}, {0.8, 0.1, 0.1}}});
    const CRefPointer<CBohrMultiPlane> pBisher =
        CBohrMultiPlane::Innerhalb(start, ende, d, pKiste, 2, nullptr);
    // Built without a body, so it runs the whole way from -0.5 to 2 instead of only from 0 to 1.
    const CRefPointer<CBohrMultiPlane> pGanz(new CBohrMultiPlane(start, ende, d, 2));
    const CRefPointer<CBohrMultiPlane> pGelesen(
        static_cast<CBohrMultiPlane*>(static_cast<CMultiPlane*>(Lade(Speichere(pBisher)))));
    struct Fall
    {
        const char* pszWas;
        CBohrMultiPlane* pBisher;
        const CHolzMultiPlane* pKoerper;
        CPunkt ende;
        double d;
        int nBohrart;
        bool bBehalten;
    };
    // Another end at x = 3 drills the same stretch from 0 to 1, but the given end point is part of
    // the drilling, so the old one cannot be kept.
    const Fall faelle[] = {
        {"the same values through an equal body", pBisher, pGleich, ende, d, 2, true},
        {"a body the axis leaves earlier", pBisher, pKuerzer, ende, d, 2, false},
        {"another end on the same axis", pBisher, pKiste, CPunkt(3, 0, 0), d, 2, false},
        {"another diameter", pBisher, pKiste, ende, 0.016, 2, false},
        {"another kind", pBisher, pKiste, ende, d, 1, false},
        {"a drilling built whole", pGanz, pKiste, ende, d, 2, false},
        {"a drilling read from a file", pGelesen, pKiste, ende, d, 2, false},
        {"no drilling before", nullptr, pKiste, ende, d, 2, false},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWas);
        const CRefPointer<CBohrMultiPlane> pBohrung =
            CBohrMultiPlane::Innerhalb(start, fall.ende, fall.d, fall.pKoerper, fall.nBohrart, fall.pBisher);
        // Kept means that the very same object is returned; an equal copy would not do.
        EXPECT_EQ(pBohrung == fall.pBisher, fall.bBehalten);
        CBohrMultiPlane frisch(start, fall.ende, fall.d, fall.pKoerper, fall.nBohrart);
        EXPECT_EQ(Speichere(pBohrung), Speichere(&frisch))
            << "kept or new, the drilling is the one a fresh build makes";
    }
    const CRefPointer<CBohrMultiPlane> pOhneKoerper =
        CBohrMultiPlane::Innerhalb(start, ende, d, nullptr, 2, pGanz);
    // Without a body a new drilling is made even though the previous one has the same stored
    // bytes.
    EXPECT_NE(pOhneKoerper, pGanz);
    EXPECT_EQ(Speichere(pOhneKoerper), Speichere(pGanz)) << "without a body the drilling is built whole";
}

TEST(BohrMultiPlane, RecordHoldsKindPointsAndDiameter)
{
    const CBohrMultiPlane bohrung(CPunkt(0, 0, 0), CPunkt(0, 0, 0.2), 0.014, -99);
    const std::string bytes = StoredBytes([&](CArchive& ar) { ar.WriteObject(&bohrung); });
    CObject* pGelesen = nullptr;
    LoadBytes(bytes, [&](CArchive& ar) { pGelesen = ar.ReadObject(RUNTIME_CLASS(CBohrMultiPlane)); });
    // Takes ownership of the object just read, so the pointer variable can be used again for the
    // next record.
    const CRefPointer<CBohrMultiPlane> pBohrung(static_cast<CBohrMultiPlane*>(pGelesen));
    ASSERT_NE(pBohrung, nullptr);
    EXPECT_EQ(pBohrung->GetBohrart(), -99);
    EXPECT_EQ(pBohrung->GetEndPunkt(), CPunkt(0, 0, 0.2));
    EXPECT_EQ(pBohrung->GetDurchmesser(), 0.014);
    // Seven sides for a diameter of 0.014 and two end faces.
    EXPECT_EQ(pBohrung->GetAnzahlFlaechen(), 9) << "the faces are stored, not built again";

    // The record ends with version 2, the kind, the two points and the diameter (62 bytes); a
    // version-1 record has no kind.
    const std::size_t nEigenes = 2 + 4 + 2 * 26 + 8;
    // The drilling's own part is 2 + 4 + 2 · 26 + 8 = 66 bytes. Its first 6, version and kind,
    // give way to the two bytes of version 1; the points and the diameter follow unchanged.
    std::string version1 =
        bytes.substr(0, bytes.size() - nEigenes) + Bytes("0100") + bytes.substr(bytes.size() - nEigenes + 6);
    LoadBytes(version1, [&](CArchive& ar) { pGelesen = ar.ReadObject(RUNTIME_CLASS(CBohrMultiPlane)); });
    const CRefPointer<CBohrMultiPlane> pAlt(static_cast<CBohrMultiPlane*>(pGelesen));
    ASSERT_NE(pAlt, nullptr);
    // A record without a kind is read as kind 0.
    EXPECT_EQ(pAlt->GetBohrart(), 0);
    EXPECT_EQ(pAlt->GetDurchmesser(), 0.014);
    std::string version3 = bytes;
    // Overwrites the low byte of the version; a version above 2 must be rejected, not read as if
    // it were known.
    version3[bytes.size() - nEigenes] = 3;
    EXPECT_TRUE(Throws<CArchiveException>([&] { Lade(version3); }));
    // Tries every shorter length, from no bytes up to one missing. A cut record must end in an
    // archive exception wherever it breaks off, never in a half-filled drilling.
    for (std::size_t n = 0; n < bytes.size(); ++n)
        ASSERT_TRUE(Throws<CArchiveException>([&] { Lade(bytes.substr(0, n)); })) << "cut at " << n;
}
