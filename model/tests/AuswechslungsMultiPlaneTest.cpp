// The body of an opening: the level marker with its two diagonals, the face that shows a body too
// small to see, the empty clone and the stored form with the reference to its opening.
#include "model/openings/AuswechslungsMultiPlane.h"

#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "model/openings/Auswechslung.h"
#include "model/tests/GoldenSaetze.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace auswechslungs_multiplane_test
{
using archiv_fassung::AlteFassung;
using archiv_fassung::Ursache;
using golden_satz::WieGolden;

// The corners of face i in their order.
std::vector<CPunkt> Ecken(const CMultiPlane& koerper, int i)
{
    std::vector<CPunkt> ecken;
    const CFlaeche* pFlaeche = koerper.GetFlaeche(i);
    // Faces and edges count from 1. Only each edge's start point is taken: in a closed outline its
    // end is the next edge's start, so a triangle gives three corners and none twice.
    for (int k = 1; k <= pFlaeche->GetAnzahlKanten(); ++k)
        ecken.push_back(*pFlaeche->GetKante(k, FALSE)->GetAnfangsPunkt());
    return ecken;
}

// Equal within 1e-9 on each axis. The turned corners come from sines and cosines that are not
// exact (sin of pi is about 1e-16, not 0), so comparing with == would fail.
bool Gleich(const CPunkt& a, const CPunkt& b)
{
    return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9 && std::abs(a.z - b.z) < 1e-9;
}

// Whether the face's corners are the expected ones in their cyclic order, from any start.
::testing::AssertionResult HatEcken(const std::vector<CPunkt>& ist, const std::vector<CPunkt>& soll)
{
    const std::size_t n = soll.size();
    // A different number of corners goes straight to the failure text. Two empty lists fail as
    // well, since no start is tried.
    if (ist.size() == n)
        for (std::size_t start = 0; start < n; ++start)
        {
            std::size_t k = 0;
            // The index into ist wraps round: for soll A, B, C and ist C, A, B the match is found
            // at start 1. The direction counts, so C, B, A fails from every start. k < n is tested
            // first and keeps soll[k] in range.
            while (k < n && Gleich(ist[(start + k) % n], soll[k]))
                ++k;
            if (k == n)
                return ::testing::AssertionSuccess();
        }
    auto failure = ::testing::AssertionFailure() << "corners:";
    for (const CPunkt& p : ist)
        failure << " (" << p.x << ", " << p.y << ", " << p.z << ")";
    return failure;
}

// One placement of the marker and the rectangle expected from it. The corners run from the turned
// reference point along the width first, then along the height.
struct Marke
{
    CPunkt bezugspunkt;
    double dBreite;
    double dHoehe;
    CPunkt traegerBezugspunkt;
    // In degrees for legibility; the test converts it to the radians that BaueMarke takes.
    double dRichtungGrad;
    std::vector<CPunkt> rechteck;
};

class MarkerBody : public ::testing::TestWithParam<Marke>
{
};

TEST_P(MarkerBody, LiesLevelAtTheObstructionsPlaceTurnedByThePlanesDirection)
{
    const Marke& m = GetParam();
    CAuswechslungsMultiPlane koerper;
    koerper.BaueMarke(m.bezugspunkt, m.dBreite, m.dHoehe, m.traegerBezugspunkt,
                      m.dRichtungGrad * std::numbers::pi / 180.0);
    // Stops here on a wrong count, because Ecken uses the face it asks for without a null check.
    ASSERT_EQ(koerper.GetAnzahlFlaechen(), 3);
    const std::vector<CPunkt>& r = m.rechteck;
    // The two triangles draw the rectangle's diagonals.
    EXPECT_TRUE(HatEcken(Ecken(koerper, 1), {r[0], r[1], r[2]}));
    EXPECT_TRUE(HatEcken(Ecken(koerper, 2), {r[0], r[1], r[3]}));
    EXPECT_TRUE(HatEcken(Ecken(koerper, 3), r));
    EXPECT_FALSE(koerper.IstZuKlein());
}

// Each corner is turned about the origin, then moved by the plane's reference point; heights just
// add up. First case: (1, 0.5) turned by 180 degrees is (-1, -0.5), plus (4, 2) gives (3, 1.5), at
// 0.3 + 3 = 3.3. Second: (2, 3) turned by 90 degrees is (-3, 2), plus (10, 0) gives (7, 2), at
// 5.25.
INSTANTIATE_TEST_SUITE_P(Auswechslung, MarkerBody,
                         ::testing::Values(Marke{CPunkt(1, 0.5, 0.3),
                                                 2.0,
                                                 1.0,
                                                 CPunkt(4, 2, 3),
                                                 180.0,
                                                 {CPunkt(3, 1.5, 3.3), CPunkt(1, 1.5, 3.3),
                                                  CPunkt(1, 0.5, 3.3), CPunkt(3, 0.5, 3.3)}},
                                           Marke{CPunkt(2, 3, 0.25),
                                                 1.0,
                                                 0.5,
                                                 CPunkt(10, 0, 5),
                                                 90.0,
                                                 {CPunkt(7, 2, 5.25), CPunkt(7, 3, 5.25),
                                                  CPunkt(6.5, 3, 5.25), CPunkt(6.5, 2, 5.25)}}));

TEST(AuswechslungsMultiPlane, ABodySmallerThanACentimetreBothWaysIsTooSmallToSee)
{
    // One side over 0.01 is enough to be seen: 0.012 by 0.004 passes in either orientation, while
    // 0.008 by 0.008 does not. The quarter turn swaps the sides' axes, so both must be measured.
    const struct
    {
        double dBreite;
        double dHoehe;
        BOOL bZuKlein;
    } faelle[] = {{0.008, 0.008, TRUE}, {0.005, 0.005, TRUE}, {0.012, 0.004, FALSE}, {0.004, 0.012, FALSE}};
    for (const auto& fall : faelle)
    {
        CAuswechslungsMultiPlane koerper;
        koerper.BaueMarke(CPunkt(0.2, 0.1, 0.0), fall.dBreite, fall.dHoehe, CPunkt(5, 5, 2),
                          std::numbers::pi / 2);
        EXPECT_EQ(koerper.IstZuKlein(), fall.bZuKlein) << fall.dBreite << " x " << fall.dHoehe;
    }
    // A body without faces counts as too small, and the marker face alone changes that. Its five
    // corners form a unit square with the top edge notched down to the centre.
    CAuswechslungsMultiPlane leer;
    EXPECT_TRUE(leer.IstZuKlein());
    leer.AddMarkenFlaeche();
    ASSERT_EQ(leer.GetAnzahlFlaechen(), 1);
    EXPECT_TRUE(HatEcken(Ecken(leer, 1), {CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(1, 1, 0),
                                          CPunkt(0.5, 0.5, 0), CPunkt(0, 1, 0)}));
    EXPECT_FALSE(leer.IstZuKlein());
}

TEST(AuswechslungsMultiPlane, ACloneIsEmptyAndBelongsToNoOpening)
{
    const CRefPointer<CAuswechslung> pOeffnung(new CAuswechslung);
    CAuswechslungsMultiPlane koerper(pOeffnung);
    // Gives the source faces as well as an opening, so that the clone's emptiness shows that
    // neither is carried over.
    koerper.BaueMarke(CPunkt(), 1.0, 1.0, CPunkt(), 0.0);
    EXPECT_EQ(koerper.GetAuswechslung(), pOeffnung);
    // The caller owns the clone, hence the unique_ptr.
    const std::unique_ptr<CMultiPlane> pKlon(koerper.Clone());
    auto* pKlonKoerper = dynamic_cast<CAuswechslungsMultiPlane*>(pKlon.get());
    ASSERT_NE(pKlonKoerper, nullptr);
    EXPECT_TRUE(pKlonKoerper->IsLeer());
    EXPECT_EQ(pKlonKoerper->GetAuswechslung(), nullptr);
}

TEST(AuswechslungsMultiPlane, TheBackReferenceGoesWithTheOpening)
{
    CRefPointer<CAuswechslung> pOeffnung(new CAuswechslung);
    const CRefPointer<CAuswechslungsMultiPlane> pKoerper(new CAuswechslungsMultiPlane(pOeffnung));
    // Drops the only counted reference to the opening while the body lives on. The body's own
    // pointer must therefore neither keep the opening alive nor dangle.
    pOeffnung = nullptr;
    EXPECT_EQ(pKoerper->GetAuswechslung(), nullptr);
}

TEST(AuswechslungsMultiPlane, StoredAsItsFacesVersionOneAndTheOpeningOtherVersionsAndClassesRefused)
{
    CAuswechslungsMultiPlane koerper;
    koerper.AddMarkenFlaeche();
    const CRefPointer<CAuswechslungsMultiPlane> pGelesen =
        WieGolden(koerper, "AuswechslungsMultiPlane-v1.hex", false);
    ASSERT_NE(pGelesen, nullptr);
    ASSERT_EQ(pGelesen->GetAnzahlFlaechen(), 1);
    EXPECT_TRUE(HatEcken(Ecken(*pGelesen, 1), Ecken(koerper, 1)));
    EXPECT_EQ(pGelesen->GetAuswechslung(), nullptr);

    // Builds a record with a chosen version number and any object, or null, in the opening's slot,
    // which follows the base class's part.
    const auto fassung = [](WORD wVersion, const CObject* pOeffnung)
    {
        return AlteFassung<CAuswechslungsMultiPlane, CSimplePlaneMultiPlane>(wVersion, [&](CArchive& ar)
                                                                             { ar.WriteObject(pOeffnung); });
    };
    for (const WORD wVersion : {WORD{0}, WORD{2}})
        EXPECT_EQ(Ursache<CAuswechslungsMultiPlane>(fassung(wVersion, nullptr)), CArchiveException::badSchema)
            << wVersion;
    // The counterpart to the loop above: the same record with version 1 loads, so the refusals
    // there come from the number alone.
    EXPECT_EQ(Ursache<CAuswechslungsMultiPlane>(fassung(1, nullptr)), CArchiveException::none);
    const CRefPointer<CObjPunkt> pFremd(new CObjPunkt(CPunkt(1, 2, 3)));
    // Only that loading fails is required, not with which cause.
    EXPECT_NE(Ursache<CAuswechslungsMultiPlane>(fassung(1, pFremd)), CArchiveException::none)
        << "the opening's slot holds a point";
}
} // namespace auswechslungs_multiplane_test
