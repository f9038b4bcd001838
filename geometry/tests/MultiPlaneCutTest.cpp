/*
 * Checks the cutting of faces, bodies and members along a chain of planes against areas and
 * volumes that can be worked out by hand. A chain from Kette or Schlitz goes into a
 * CMehrEbenenSchnitt, which then cuts a face with EchterMehrEbenenSchnittF, a body with
 * Mehrebenenschnitt or MehrebenenschnittBeidseitig, or a whole member through
 * MehrEbenenSchnittHolz. Without the reverse flag, a single plane keeps the material on the
 * negative side of its normal. Result arrays are read from index 1, while the planes and corners
 * inside the cut are counted from 0. Later cuts depend on the error state a cut object gathered
 * earlier, so the cases build cut objects of their own.
 */
#include "geometry/tests/MultiPlaneCutTest.h"

#include "geometry/areas/TFlaeche.h"
#include "geometry/cuts/MehrEbenenSchnitt.h"
#include "geometry/cuts/MehrEbenenSchnittHolz.h"
#include "geometry/tests/FlaecheTestHilfen.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace SchnittTest;

namespace
{
// These have unit length, so they can be compared directly with the unit axis a cut reports, and a
// plane with normal X has its x coordinate as its distance GetD.
const CPunkt X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

bool Gleich(const CPunkt& a, const CPunkt& b)
{
    // The limit is for the squared distance, so points count as equal when they are less than 1e-8
    // apart.
    return a.AbstandQuadrat(b) < 1e-16;
}

// A member body of 4 x 0.2 x 0.1.
Koerper Balken()
{
    // The volume is 4 * 0.2 * 0.1 = 0.08 with 6 faces; the expected values of the body cuts below
    // are built on these two numbers.
    return Quader(CPunkt(0, 0, 0), 4.0, 0.2, 0.1);
}

// The plane index has to match as well as the position, because a point on a corner of the chain
// is recorded under both planes that meet there.
bool HatSchnittpunkt(const CMehrEbenenSchnitt& schnitt, const CPunkt& p, int nEbene)
{
    for (const CPunktMESchnitt& s : schnitt.GetSchnittpunkte())
        if (s.GetEbene() == nEbene && Gleich(s, p))
            return true;
    return false;
}
} // namespace

// ---- The cut surface ----

struct EinrichtFall
{
    const char* name;
    std::vector<std::pair<CPunkt, CPunkt>> ebenen; // point and normal of each area
    BOOL bUmkehren;
    // Counted from 0, so it is one less than the number of planes in use, and -1 for an empty
    // chain.
    int nLetzteEbene;
    // The constructor takes dropped areas out of the array it is given, so this is nLetzteEbene +
    // 1 in each case below.
    int nVerbleibend; // areas left in the caller's array
    CPunkt achse;
};

// At a corner the axis is the second normal crossed with the first: Y x X = -Z, and the reverse
// flag turns it to Z. With one plane left it is Z crossed with the normal, so X gives Y and -X
// gives -Y. That product vanishes for a horizontal plane, where X is expected for a normal of Z
// and -X for -Z.
TEST(MultiPlaneCut, SetUpFromAChainDropsParallelNeighboursAndFindsTheAxis)
{
    const CPunkt o(0, 0, 0);
    const EinrichtFall faelle[] = {
        {"second and third parallel", {{o, X}, {o, Y}, {CPunkt(0, 1, 0), Y}}, FALSE, 1, 2, -Z},
        {"two identical planes", {{o, X}, {o, X}}, FALSE, 0, 1, Y},
        {"two opposite planes (the second stays)", {{o, X}, {o, -X}}, FALSE, 0, 1, -Y},
        {"horizontal plane", {{CPunkt(0, 0, 2), Z}}, FALSE, 0, 1, X},
        {"horizontal plane facing down", {{CPunkt(0, 0, 2), -Z}}, FALSE, 0, 1, -X},
        {"corner", {{o, X}, {o, Y}}, FALSE, 1, 2, -Z},
        {"corner reversed", {{o, X}, {o, Y}}, TRUE, 1, 2, Z},
        {"empty chain", {}, FALSE, -1, 0, CPunkt()},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        CRefObjectArray<CFlaeche> kette(1);
        for (const auto& [p, n] : fall.ebenen)
            kette.Add(EbenenFlaeche(p, n));
        CMehrEbenenSchnitt schnitt(kette, fall.bUmkehren);
        EXPECT_EQ(schnitt.GetLetzteEbene(), fall.nLetzteEbene);
        EXPECT_EQ(kette.GetSize(), fall.nVerbleibend);
        // An empty chain has no axis to compare; the point in its row merely fills the field.
        if (fall.nLetzteEbene >= 0)
        {
            EXPECT_TRUE(Gleich(schnitt.GetAchse(), fall.achse));
        }
    }
}

// The profile runs from a far point in the first plane over the corner to a far point in the
// second, with end legs 1000 long. Unreversed, it borders the quadrant x > 0, y > 0; reversed, it
// borders x < 0, y < 0. The corner itself stays where it is.
TEST(MultiPlaneCut, TheReverseFlagTurnsTheProfileOfACorner)
{
    for (const BOOL bUmkehren : {FALSE, TRUE})
    {
        auto kette = Kette({EbenenFlaeche(CPunkt(0, 0, 0), X), EbenenFlaeche(CPunkt(0, 0, 0), Y)});
        CMehrEbenenSchnitt schnitt(kette, bUmkehren);
        const std::vector<CPunkt> profil = schnitt.GetProfil();
        ASSERT_EQ(profil.size(), 3u);
        const double f = bUmkehren ? -1.0 : 1.0;
        EXPECT_TRUE(Gleich(profil[0], CPunkt(0, f * 1000, 0)));
        EXPECT_TRUE(Gleich(profil[1], CPunkt(0, 0, 0)));
        EXPECT_TRUE(Gleich(profil[2], CPunkt(f * 1000, 0, 0)));
    }
}

TEST(MultiPlaneCut, SetUpFromOnePlane)
{
    const CEbene leer;
    // A missing plane and a default-constructed one both have to leave the object invalid instead
    // of giving it a usable plane 0.
    EXPECT_FALSE(CMehrEbenenSchnitt(nullptr).IsGueltig());
    EXPECT_FALSE(CMehrEbenenSchnitt(&leer).IsGueltig());

    const CEbene schraeg(CPunkt(1, 0, 0), CPunkt(1, 0, 1));
    CMehrEbenenSchnitt schnitt(&schraeg);
    ASSERT_EQ(schnitt.GetLetzteEbene(), 0);
    // With a single plane there is no real corner, so the foot of the perpendicular from the
    // origin stands in for it. The plane is x + z = 1, whose nearest point to the origin is (0.5,
    // 0, 0.5).
    EXPECT_TRUE(Gleich(*schnitt.GetEckpunkt(0), CPunkt(0.5, 0, 0.5)));
    EXPECT_NEAR(schnitt.GetAchse().Betrag(), 1.0, 1e-12);
    EXPECT_NEAR(schnitt.GetAchse().Skalarprodukt(schraeg.GetNormale()), 0.0, 1e-12);
    EXPECT_TRUE(schnitt.GetProfilEbene().Enthaelt(*schnitt.GetEckpunkt(0)));
}

// The step is the factor times 1e-5, so a factor of 10 gives 1e-4. A plane 3e-5 from the vertices
// at x = 1 is within half a step (5e-5) and moves by one full step; at 6e-5 it stays. The move
// goes against the normal even if the plane lies beyond the vertices: 1.00003 becomes 0.99993,
// which is 7e-5 away and so clear of them.
TEST(MultiPlaneCut, PlanesMoveOffVerticesCloserThanHalfAStep)
{
    struct Fall
    {
        double dAbstand, dFaktor, dVerschiebung;
    } faelle[] = {{3e-5, 10.0, 1e-4}, {6e-5, 10.0, 0.0}, {-3e-5, 10.0, 1e-4}, {1e-7, 0.025, 2.5e-7}};
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.dAbstand);
        Koerper wuerfel = Quader(CPunkt(0, 0, 0), 1, 1, 1);
        const CEbene ebene(CPunkt(1.0 - fall.dAbstand, 0, 0), X);
        CMehrEbenenSchnitt schnitt(&ebene);
        schnitt.SetFangFaktor(fall.dFaktor);
        schnitt.EbenenAbruecken(*wuerfel);
        EXPECT_NEAR(schnitt.GetEbene(0).GetD(), 1.0 - fall.dAbstand - fall.dVerschiebung, 1e-12);
        // The corner point has to follow the plane, otherwise profile and plane would disagree
        // after the move.
        EXPECT_NEAR(schnitt.GetEckpunkt(0)->x, schnitt.GetEbene(0).GetD(), 1e-12);
    }
}

TEST(MultiPlaneCut, MovingAPlaneMovesItsCornersAndRefusesUnknownPlanes)
{
    auto kette = Kette({EbenenFlaeche(CPunkt(0, 0, 0), X), EbenenFlaeche(CPunkt(0, 0, 0), Y)});
    CMehrEbenenSchnitt schnitt(kette, FALSE);
    // The distance counts along the plane's normal, so x = 0 becomes x = 0.5 and the corner shared
    // with y = 0 slides along that second plane.
    schnitt.VerschiebeEbene(0, 0.5);
    EXPECT_TRUE(Gleich(*schnitt.GetEckpunkt(0), CPunkt(0.5, 0, 0)));
    EXPECT_EQ(schnitt.GetFehlerWort(), 0);
    // The chain has planes 0 and 1, so index 2 is refused and leaves its mark in the error word.
    // The geometry can still be queried afterwards, as the checks below do.
    schnitt.VerschiebeEbene(2, 1.0);
    EXPECT_EQ(schnitt.GetFehlerWort(), 1);

    double t = 0.0;
    EXPECT_TRUE(schnitt.ParameterAufEcklinie(0, CPunkt(0.5, 0, 3), t));
    // The parameter runs along the axis, which is -Z for this corner, so the point at z = 3 has
    // the parameter -3.
    EXPECT_NEAR(t, -3.0, 1e-12);
    EXPECT_FALSE(schnitt.ParameterAufEcklinie(0, CPunkt(0.5, 1, 3), t));
    // Two planes meet in one corner, number 0; asking for corner 1 fails even with a point that
    // lies on the line of corner 0.
    EXPECT_FALSE(schnitt.ParameterAufEcklinie(1, CPunkt(0.5, 0, 3), t));

    // Index -1 names the leg before the first corner and 0 the one after it. The caller owns the
    // returned edges, hence the unique_ptr.
    const std::unique_ptr<CKante> erste(schnitt.GetProfilKante(-1));
    const std::unique_ptr<CKante> letzte(schnitt.GetProfilKante(0));
    ASSERT_TRUE(erste && letzte);
    EXPECT_TRUE(erste->EnthaeltPunkt(CPunkt(0.5, 7, 0), 1));
    EXPECT_TRUE(letzte->EnthaeltPunkt(CPunkt(7, 0, 0), 1));
}

TEST(MultiPlaneCut, ProjectionSelectorAndTwoDimensionalTests)
{
    // The axis with the largest component is chosen, and a tie goes to the later axis: (2, 2, 1)
    // gives 2, while (1, 1, 1) and the zero vector give 3.
    const std::pair<CPunkt, int> achsen[] = {{CPunkt(1, 1, 1), 3},
                                             {CPunkt(0, 2, 1), 2},
                                             {CPunkt(3, 2, 1), 1},
                                             {CPunkt(2, 2, 1), 2},
                                             {CPunkt(0, 0, 0), 3}};
    for (const auto& [v, nAchse] : achsen)
        EXPECT_EQ(CProjektionsachse::Entlang(v).GetAchse(), nAchse);
    // Left of a to b gives 1 and right gives -1. On the line itself the result tells the position:
    // -1 before a, 0 on the segment, 1 beyond b. This lets the segment test tell an overlap from a
    // gap: the ends 3 and 4 both give 1 and miss the segment 0..2, while 1 and 3 give 0 and 1 and
    // meet it. Touching in an end point counts as meeting.
    const CPunkt a(0, 0), b(2, 0);
    EXPECT_EQ(Orientierung2D(a, b, CPunkt(1, 1)), 1);
    EXPECT_EQ(Orientierung2D(a, b, CPunkt(1, -1)), -1);
    EXPECT_EQ(Orientierung2D(a, b, CPunkt(-1, 0)), -1);
    EXPECT_EQ(Orientierung2D(a, b, CPunkt(1, 0)), 0);
    EXPECT_EQ(Orientierung2D(a, b, CPunkt(3, 0)), 1);
    EXPECT_TRUE(StreckenSchneidenSich2D(a, b, CPunkt(1, -1), CPunkt(1, 1)));
    EXPECT_TRUE(StreckenSchneidenSich2D(a, b, CPunkt(2, 0), CPunkt(3, 1)));
    EXPECT_TRUE(StreckenSchneidenSich2D(a, b, CPunkt(1, 0), CPunkt(3, 0)));
    EXPECT_FALSE(StreckenSchneidenSich2D(a, b, CPunkt(3, -1), CPunkt(3, 1)));
    EXPECT_FALSE(StreckenSchneidenSich2D(a, b, CPunkt(3, 0), CPunkt(4, 0)));
}

// ---- Cutting one face ----

// The face y = 0 from x0 to x1 and z0 to z1, facing -y; it does not contain the axis of the cuts
// below.
CRefPointer<CFlaeche> Stirnseite(double x0, double x1, double z0, double z1)
{
    // The order of the corners sets the normal: first along +x, then along +z gives -y. Holes
    // added to this face run the other way round.
    return FlaecheAus({{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}});
}

struct FlaechenFall
{
    const char* name;
    CRefPointer<CFlaeche> flaeche;
    double dEbeneX; // the cut plane x = dEbeneX, normal +x
    int nStuecke;
    double dInhalt;
    // One outer boundary plus the holes, so 2 means that a hole survived as a curve of its own.
    // Not checked when no piece is expected.
    int nKurven; // curves of the first piece
};

// The face has area 4 and its hole 0.5. Cut at x = 3 the hole survives: 3 - 0.5 = 2.5 with two
// curves. Cut at x = 1.5 half of the hole is left and opens into the outer boundary: 1.5 - 0.25 =
// 1.25 with one curve. The rows repeat this for a face that contains the direction of the cut's
// axis, which is Y for these planes.
TEST(MultiPlaneCut, FaceCutKeepsThePiecesOnTheNegativeSideWithTheirHoles)
{
    CRefPointer<CFlaeche> stirn = Stirnseite(0, 4, 0, 1);
    AddLoch(*stirn, {{1, 0, 0.25}, {1, 0, 0.75}, {2, 0, 0.75}, {2, 0, 0.25}});
    CRefPointer<CFlaeche> oben = Rechteck(0, 0, 4, 1);
    AddLoch(*oben, {{1, 0.25, 0}, {1, 0.75, 0}, {2, 0.75, 0}, {2, 0.25, 0}});
    const FlaechenFall faelle[] = {
        {"crossed once", Stirnseite(0, 1, 0, 1), 0.5, 1, 0.5, 1},
        {"wholly kept", Stirnseite(0, 1, 0, 1), 2.0, 1, 1.0, 1},
        {"wholly dropped", Stirnseite(0, 1, 0, 1), -1.0, 0, 0.0, 0},
        {"untouched hole kept", stirn, 3.0, 1, 2.5, 2},
        {"untouched hole dropped", stirn, 0.5, 1, 0.5, 1},
        {"hole crossed", stirn, 1.5, 1, 1.25, 1},
        {"along the axis, untouched hole kept", oben, 3.0, 1, 2.5, 2},
        {"along the axis, untouched hole dropped", oben, 0.5, 1, 0.5, 1},
        {"along the axis, hole crossed", oben, 1.5, 1, 1.25, 1},
    };
    for (const FlaechenFall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const CEbene ebene(CPunkt(fall.dEbeneX, 0, 0), X);
        CMehrEbenenSchnitt schnitt(&ebene);
        CRefObjectArray<CFlaeche> stuecke(1);
        // A face that lies wholly on the dropped side is a success with no pieces, not a failure.
        EXPECT_TRUE(schnitt.EchterMehrEbenenSchnittF(fall.flaeche, nullptr, stuecke));
        ASSERT_EQ(stuecke.GetSize(), fall.nStuecke);
        EXPECT_NEAR(Flaechensumme(stuecke), fall.dInhalt, 1e-9);
        if (fall.nStuecke > 0)
        {
            EXPECT_EQ(stuecke.GetAt(1)->GetAnzahlKurven(), fall.nKurven);
            // A positive product means the piece still faces the same way as the face it was cut
            // from.
            EXPECT_GT(stuecke.GetAt(1)->GetNormale()->Skalarprodukt(*fall.flaeche->GetNormale()), 0.0);
        }
    }
}

struct KettenFlaechenFall
{
    const char* name;
    double dEckeX, dEckeZ; // the notch x > dEckeX, z > dEckeZ goes
    double dInhalt;
    int nKurven;
};

TEST(MultiPlaneCut, FaceCutByANotchKeepsWhatIsLeftOfItsHole)
{
    // The face 0..4 x 0..1 with the hole 1..2 x 0.25..0.75, facing either way.
    const KettenFlaechenFall faelle[] = {
        {"hole wholly kept", 3.0, 0.5, 3.0, 2},
        {"hole wholly in the notch", 0.5, 0.1, 0.85, 1},
        {"corner inside the hole", 1.5, 0.5, 2.375, 1},
        {"hole crossed by the floor of the notch", 0.5, 0.5, 2.0, 1},
        {"hole crossed by the wall of the notch", 1.5, 0.1, 1.5, 1},
    };
    // Turning the face reverses the direction of its boundary and hole, which must change neither
    // the area kept nor the side the piece faces.
    for (const bool bGedreht : {false, true})
        for (const KettenFlaechenFall& fall : faelle)
        {
            SCOPED_TRACE(std::string(fall.name) + (bGedreht ? ", facing +y" : ", facing -y"));
            CRefPointer<CFlaeche> stirn = Stirnseite(0, 4, 0, 1);
            AddLoch(*stirn, {{1, 0, 0.25}, {1, 0, 0.75}, {2, 0, 0.75}, {2, 0, 0.25}});
            if (bGedreht)
                stirn->Umdrehen();
            auto kette = Kette(
                {EbenenFlaeche(CPunkt(fall.dEckeX, 0, 0), X), EbenenFlaeche(CPunkt(0, 0, fall.dEckeZ), Z)});
            CMehrEbenenSchnitt schnitt(kette, FALSE);
            CRefObjectArray<CFlaeche> stuecke(1);
            EXPECT_TRUE(schnitt.EchterMehrEbenenSchnittF(stirn, nullptr, stuecke)) << schnitt.GetFehlerWort();
            ASSERT_EQ(stuecke.GetSize(), 1);
            EXPECT_NEAR(Flaechensumme(stuecke), fall.dInhalt, 1e-9);
            EXPECT_EQ(stuecke.GetAt(1)->GetAnzahlKurven(), fall.nKurven);
            EXPECT_GT(stuecke.GetAt(1)->GetNormale()->Skalarprodukt(*stirn->GetNormale()), 0.0);
        }
}

TEST(MultiPlaneCut, ASlotThroughAFaceLeavesEachPartItsHole)
{
    // The face 0..4 x 0..1 with a hole near each end, across the axis and along it.
    CRefPointer<CFlaeche> stirn = Stirnseite(0, 4, 0, 1);
    AddLoch(*stirn, {{0.25, 0, 0.25}, {0.25, 0, 0.75}, {0.75, 0, 0.75}, {0.75, 0, 0.25}});
    AddLoch(*stirn, {{3.25, 0, 0.25}, {3.25, 0, 0.75}, {3.75, 0, 0.75}, {3.75, 0, 0.25}});
    CRefPointer<CFlaeche> oben = Rechteck(0, 0, 4, 1);
    AddLoch(*oben, {{0.25, 0.25, 0}, {0.25, 0.75, 0}, {0.75, 0.75, 0}, {0.75, 0.25, 0}});
    AddLoch(*oben, {{3.25, 0.25, 0}, {3.25, 0.75, 0}, {3.75, 0.75, 0}, {3.75, 0.25, 0}});
    for (const CRefPointer<CFlaeche>& flaeche : {stirn, oben})
    {
        SCOPED_TRACE(flaeche == stirn ? "across the axis" : "along the axis");
        // The slot takes x = 1.5 to 2.5, and its floor at z = -1 lies below both faces, so each
        // falls into two parts of 1.5 x 1. Less the hole of 0.25 that makes 1.25 per part.
        auto kette = Schlitz(1.5, 1.0, -1.0);
        CMehrEbenenSchnitt schnitt(kette, FALSE);
        CRefObjectArray<CFlaeche> stuecke(1);
        EXPECT_TRUE(schnitt.EchterMehrEbenenSchnittF(flaeche, nullptr, stuecke)) << schnitt.GetFehlerWort();
        ASSERT_EQ(stuecke.GetSize(), 2);
        for (int i = 1; i <= 2; ++i)
        {
            EXPECT_NEAR(stuecke.GetAt(i)->GetInhalt(), 1.25, 1e-9);
            EXPECT_EQ(stuecke.GetAt(i)->GetAnzahlKurven(), 2);
        }
    }
}

TEST(MultiPlaneCut, FaceCutRecordsItsPointsOnTheSurface)
{
    const CEbene ebene(CPunkt(0.5, 0, 0), X);
    CMehrEbenenSchnitt einfach(&ebene);
    CRefObjectArray<CFlaeche> stuecke(1);
    ASSERT_TRUE(einfach.EchterMehrEbenenSchnittF(Stirnseite(0, 1, 0, 1), nullptr, stuecke));
    // One point for each edge of the face that the cut line crosses, here at z = 0 and z = 1.
    EXPECT_EQ(einfach.GetSchnittpunkte().size(), 2u);
    EXPECT_TRUE(HatSchnittpunkt(einfach, CPunkt(0.5, 0, 0), 0));
    EXPECT_TRUE(HatSchnittpunkt(einfach, CPunkt(0.5, 0, 1), 0));

    // Around the corner of two planes the cut line has two parts; the corner lies on both.
    auto kette = Kette({EbenenFlaeche(CPunkt(3, 0, 0), X), EbenenFlaeche(CPunkt(0, 0, 0.05), Z)});
    CMehrEbenenSchnitt ecke(kette, FALSE);
    // Emptied so that the size and the first piece checked below belong to the second cut.
    stuecke.RemoveAll();
    ASSERT_TRUE(ecke.EchterMehrEbenenSchnittF(Stirnseite(0, 4, 0, 0.1), nullptr, stuecke));
    ASSERT_EQ(stuecke.GetSize(), 1);
    // The notch takes 1 * 0.05 from the face of 4 * 0.1, leaving 0.35.
    EXPECT_NEAR(stuecke.GetAt(1)->GetInhalt(), 0.35, 1e-9);
    EXPECT_TRUE(HatSchnittpunkt(ecke, CPunkt(3, 0, 0.05), 0));
    EXPECT_TRUE(HatSchnittpunkt(ecke, CPunkt(3, 0, 0.05), 1));
}

TEST(MultiPlaneCut, FaceCutRefusesMissingFacesAndFailedSetUps)
{
    const CEbene ebene(CPunkt(0.5, 0, 0), X);
    CMehrEbenenSchnitt schnitt(&ebene);
    CRefObjectArray<CFlaeche> stuecke(1);
    EXPECT_FALSE(schnitt.EchterMehrEbenenSchnittF(nullptr, nullptr, stuecke));
    EXPECT_EQ(schnitt.GetFehlerWort(), 1);

    CRefObjectArray<CFlaeche> leer(1);
    CMehrEbenenSchnitt ungueltig(leer, FALSE);
    EXPECT_FALSE(ungueltig.EchterMehrEbenenSchnittF(Stirnseite(0, 1, 0, 1), nullptr, stuecke));
    // Neither the missing face nor the invalid cut may leave anything in the output.
    EXPECT_EQ(stuecke.GetSize(), 0);
}

// ---- Cutting bodies ----

struct KoerperFall
{
    const char* name;
    // A function instead of a finished array, so that each run gets a fresh chain: the cut's
    // constructor may remove areas from the one it receives.
    std::function<CRefObjectArray<CFlaeche>()> kette;
    BOOL bUmkehren;
    double dErsteSeite; // volume of the first side; the second has the rest of 0.08
};

// Unreversed, the first side of a notch is what lies below at least one plane: 0.08 - 1 * 0.2 *
// 0.05 = 0.07. Reversed, it is what lies below both: 3 * 0.2 * 0.05 = 0.03. So the flag does not
// just swap the two sides. The oblique plane x + y = 2 cuts at a mean length of 1.9, giving 1.9 *
// 0.02 = 0.038. The bird's mouth removes a triangle 0.06 high and 0.12 wide over the width of 0.2.
TEST(MultiPlaneCut, TwoSidedCutsOfAMemberGiveClosedComplementaryPieces)
{
    const double s2 = std::sqrt(0.5);
    const KoerperFall faelle[] = {
        {"one plane", [] { return Kette({EbenenFlaeche(CPunkt(1, 0, 0), X)}); }, FALSE, 0.02},
        {"oblique plane", [&] { return Kette({EbenenFlaeche(CPunkt(2, 0, 0), CPunkt(s2, s2, 0))}); }, FALSE,
         0.038},
        {"notch of two planes",
         [] {
             return Kette({EbenenFlaeche(CPunkt(3, 0, 0), X), EbenenFlaeche(CPunkt(0, 0, 0.05), Z)});
         },
         FALSE, 0.07},
        {"notch reversed",
         [] {
             return Kette({EbenenFlaeche(CPunkt(3, 0, 0), X), EbenenFlaeche(CPunkt(0, 0, 0.05), Z)});
         },
         TRUE, 0.03},
        {"oblique bird's mouth",
         []
         {
             return Kette({EbenenFlaeche(CPunkt(1, 0, 0.04), CPunkt(1, 0, 1)),
                           EbenenFlaeche(CPunkt(1, 0, 0.04), CPunkt(-1, 0, 1))});
         },
         FALSE, 0.08 - 0.2 * 0.06 * 0.06},
        {"slot", [] { return Schlitz(1.0, 0.5, 0.06); }, FALSE, 0.08 - 0.5 * 0.2 * 0.04},
        {"slot through the member", [] { return Schlitz(1.0, 0.5, -1.0); }, FALSE, 0.07},
    };
    for (const KoerperFall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        Koerper balken = Balken();
        auto kette = fall.kette();
        CMehrEbenenSchnitt schnitt(kette, fall.bUmkehren);
        CRefObjectArray<CMultiPlane> erste(1), zweite(1);
        ASSERT_TRUE(schnitt.MehrebenenschnittBeidseitig(balken, erste, zweite)) << schnitt.GetFehlerWort();
        EXPECT_EQ(schnitt.GetFehlerAnzahl(), 0);
        // Also holds for the slot through the member: both separate ends come back together in one
        // body object.
        ASSERT_EQ(erste.GetSize(), 1);
        ASSERT_EQ(zweite.GetSize(), 1);
        EXPECT_TRUE(erste.GetAt(1)->IsGeschlossen());
        EXPECT_TRUE(zweite.GetAt(1)->IsGeschlossen());
        EXPECT_NEAR(Volumen(*erste.GetAt(1)), fall.dErsteSeite, 1e-6);
        // Closed pieces alone could still overlap or leave a gap; the sum of the volumes shows
        // that they make up the whole member.
        EXPECT_NEAR(Volumen(*erste.GetAt(1)) + Volumen(*zweite.GetAt(1)), 0.08, 1e-6);
        EXPECT_EQ(balken->GetAnzahlFlaechen(), 6) << "the body cut stays as it was";
    }
}

struct RahmenFall
{
    const char* name;
    std::function<CRefObjectArray<CFlaeche>()> kette;
    double dErsteSeite; // the second side has the rest of 12
    // The caps of each side lie in the plane of the chain's area nEbene.
    int nEbene;
    // Number of caps, their holes and their total area, the same for both sides.
    Deckel deckel;
};

// The frame has a cross-section of 4 - 1 = 3. A plane across it leaves one cap of 3 with the hole
// in it. The plane y = 1 runs lengthwise through the hole and leaves two caps of 0.5 * 4 without
// holes. The notch x > 0.25, z > 1 has a floor of 1.75 * 2 - 1 = 2.5 and takes 2.5 * 3 = 7.5.
TEST(MultiPlaneCut, ACutAcrossAHoleClosesBothSidesWithCapsAroundTheHole)
{
    const RahmenFall faelle[] = {
        {"one plane across", [] { return Kette({EbenenFlaeche(CPunkt(0, 0, 1), Z)}); }, 3.0, 1, {1, 1, 3.0}},
        {"one plane along, through the hole",
         [] { return Kette({EbenenFlaeche(CPunkt(0, 1, 0), Y)}); },
         6.0,
         1,
         {2, 0, 4.0}},
        {"notch whose floor crosses the hole",
         [] {
             return Kette({EbenenFlaeche(CPunkt(0.25, 0, 0), X), EbenenFlaeche(CPunkt(0, 0, 1), Z)});
         },
         12.0 - 7.5,
         2,
         {1, 1, 2.5}},
    };
    for (const RahmenFall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        Koerper rahmen = Rahmen();
        ASSERT_NEAR(Volumen(*rahmen), 12.0, 1e-9);
        auto kette = fall.kette();
        // Copied before the cut is set up, since that may shorten the chain. nEbene counts from 1
        // here, as the array does, not from 0 like the planes inside the cut.
        const CEbene ebene = *kette.GetAt(fall.nEbene)->GetEbene();
        CMehrEbenenSchnitt schnitt(kette, FALSE);
        CRefObjectArray<CMultiPlane> erste(1), zweite(1);
        ASSERT_TRUE(schnitt.MehrebenenschnittBeidseitig(rahmen, erste, zweite)) << schnitt.GetFehlerWort();
        ASSERT_EQ(erste.GetSize(), 1);
        ASSERT_EQ(zweite.GetSize(), 1);
        EXPECT_NEAR(Volumen(*erste.GetAt(1)), fall.dErsteSeite, 1e-6);
        EXPECT_NEAR(Volumen(*erste.GetAt(1)) + Volumen(*zweite.GetAt(1)), 12.0, 1e-6);
        for (CRefObjectArray<CMultiPlane>* pSeite : {&erste, &zweite})
        {
            CMultiPlane& teil = *pSeite->GetAt(1);
            EXPECT_TRUE(teil.IsGeschlossen());
            ErwarteDeckel(DeckelIn(teil, ebene), fall.deckel);
        }
    }
}

TEST(MultiPlaneCut, BodiesWhollyOnOneSideComeBackWholeOrWithoutFaces)
{
    // At x = 10 the member keeps its 6 faces. At x = -10 nothing is left, yet the cut succeeds and
    // delivers one body with no faces, so callers have to look at the face count and not at the
    // array size.
    const std::pair<double, int> faelle[] = {{10.0, 6}, {-10.0, 0}};
    for (const auto& [dX, nFlaechen] : faelle)
    {
        SCOPED_TRACE(dX);
        Koerper balken = Balken();
        const CEbene ebene(CPunkt(dX, 0, 0), X);
        CMehrEbenenSchnitt schnitt(&ebene);
        CRefObjectArray<CMultiPlane> ausgabe(1);
        ASSERT_TRUE(schnitt.Mehrebenenschnitt(balken, ausgabe));
        ASSERT_EQ(ausgabe.GetSize(), 1);
        EXPECT_EQ(ausgabe.GetAt(1)->GetAnzahlFlaechen(), nFlaechen);
        EXPECT_NEAR(Volumen(*ausgabe.GetAt(1)), nFlaechen ? 0.08 : 0.0, 1e-9);
    }
}

TEST(MultiPlaneCut, ACapIsMadeThroughTheAreaThatCarriesItsPlane)
{
    Koerper balken = Balken();
    // An area of a derived class carries the plane, so that the runtime class of the cap shows
    // whether it was made through that area.
    CRefPointer<CFlaeche> typisiert(new CTFlaeche<CObjKante>);
    typisiert->SetEbene(CEbene(CPunkt(1, 0, 0), X), 0);
    auto kette = Kette({typisiert});
    CMehrEbenenSchnitt schnitt(kette, FALSE);
    CRefObjectArray<CMultiPlane> ausgabe(1);
    ASSERT_TRUE(schnitt.Mehrebenenschnitt(balken, ausgabe));
    ASSERT_EQ(ausgabe.GetSize(), 1);
    CFlaeche* pDeckel = nullptr;
    // The cap faces outwards along +x. The member's old end at x = 4 is cut away, so it cannot be
    // found in place of the cap.
    ASSERT_NE(ausgabe.GetAt(1)->FindFlaecheMitNormale(X, 1, &pDeckel), 0);
    EXPECT_EQ(pDeckel->GetRuntimeClass(), typisiert->GetRuntimeClass());
    EXPECT_NEAR(pDeckel->GetInhalt(), 0.02, 1e-9);
}

TEST(MultiPlaneCut, AFailedCutDeliversNothingAndStaysFailed)
{
    CRefObjectArray<CFlaeche> leer(1);
    CMehrEbenenSchnitt ungueltig(leer, FALSE);
    CRefObjectArray<CMultiPlane> ausgabe(1);
    EXPECT_FALSE(ungueltig.Mehrebenenschnitt(Balken(), ausgabe));
    EXPECT_EQ(ausgabe.GetSize(), 0);

    const CEbene ebene(CPunkt(1, 0, 0), X);
    CMehrEbenenSchnitt schnitt(&ebene);
    // Plane 3 does not exist, so this puts an otherwise valid cut into the error state.
    schnitt.VerschiebeEbene(3, 1.0);
    // The second pass shows that a failed call does not clear the error for the next one.
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_FALSE(schnitt.Mehrebenenschnitt(Balken(), ausgabe));
        EXPECT_EQ(ausgabe.GetSize(), 0);
    }
}

// ---- Members ----

// A member whose body may consist of separate pieces, known from how it was built.
class CTestHolz : public CSchnittHolz
{
public:
    explicit CTestHolz(std::vector<Koerper> teile) : m_teile(std::move(teile))
    {
        // Reads the member, since the parameter has been moved from. With an empty list m_koerper
        // stays null, which is how a member without a body is made.
        if (!m_teile.empty())
            m_koerper = m_teile.front();
    }
    CMultiPlane* GetKoerper() const override { return m_koerper; }
    void SetKoerper(CMultiPlane* pKoerper) override
    {
        m_koerper = pKoerper;
        // Counted so that tests can tell a body set once from one never set, even where the
        // pointer alone would not show it.
        ++m_nGesetzt;
    }
    CPunkt GetRichtungX() const override { return X; }
    void TeileKoerper(CMultiPlane& koerper, const CPunkt&, CRefObjectArray<CMultiPlane>& teile) override
    {
        // The list of pieces belongs to the original body. Once a cut has replaced that body, the
        // new one is handed out as a single piece.
        if (&koerper != m_teile.front())
            teile.Add(&koerper);
        else
            for (const Koerper& k : m_teile)
                teile.Add(k);
    }
    int GetGesetzt() const { return m_nGesetzt; }

private:
    std::vector<Koerper> m_teile;
    Koerper m_koerper;
    int m_nGesetzt = 0;
};

// The cube at 0..1 is kept whole and the one at 2..3 is halved at x = 2.5. Both pieces are joined
// before the member gets them, so SetKoerper runs once and the body has 6 + 6 faces and a volume
// of 1 + 0.5.
TEST(MultiPlaneCut, AMemberTakesTheJoinedPiecesOfItsSeparateBodies)
{
    CTestHolz holz({Quader(CPunkt(0, 0, 0), 1, 1, 1), Quader(CPunkt(2, 0, 0), 1, 1, 1)});
    auto kette = Kette({EbenenFlaeche(CPunkt(2.5, 0, 0), X)});
    ASSERT_TRUE(MehrEbenenSchnittHolz(kette, &holz, FALSE, TRUE, 10.0));
    ASSERT_EQ(holz.GetGesetzt(), 1);
    EXPECT_EQ(holz.GetKoerper()->GetAnzahlFlaechen(), 12);
    EXPECT_TRUE(holz.GetKoerper()->IsGeschlossen());
    EXPECT_NEAR(Volumen(*holz.GetKoerper()), 1.5, 1e-9);
}

TEST(MultiPlaneCut, MemberCutsThatChangeNothingOrFail)
{
    auto leer = Kette({});
    CTestHolz holz({Balken()});
    CMultiPlane* pAlt = holz.GetKoerper();
    EXPECT_TRUE(MehrEbenenSchnittHolz(leer, &holz, FALSE, TRUE, 10.0));
    // An empty chain counts as success and must leave the very same body object in place, not an
    // equal copy.
    EXPECT_EQ(holz.GetKoerper(), pAlt);

    CTestHolz ohneKoerper({});
    auto kette = Kette({EbenenFlaeche(CPunkt(1, 0, 0), X)});
    // Without a body there is nothing to cut; that too is success, and no body may be set.
    EXPECT_TRUE(MehrEbenenSchnittHolz(kette, &ohneKoerper, FALSE, TRUE, 10.0));
    EXPECT_EQ(ohneKoerper.GetGesetzt(), 0);

    // Wholly on the dropped side: the member gets a body without faces.
    auto daneben = Kette({EbenenFlaeche(CPunkt(-1, 0, 0), X)});
    EXPECT_TRUE(MehrEbenenSchnittHolz(daneben, &holz, FALSE, TRUE, 10.0));
    EXPECT_EQ(holz.GetKoerper()->GetAnzahlFlaechen(), 0);
}

// A member whose split hands out, after its own pieces, a piece without a point set: cutting that
// one fails after the others were cut.
class CHolzMitKaputtemTeil : public CTestHolz
{
public:
    using CTestHolz::CTestHolz;
    void TeileKoerper(CMultiPlane& koerper, const CPunkt& richtung,
                      CRefObjectArray<CMultiPlane>& teile) override
    {
        CTestHolz::TeileKoerper(koerper, richtung, teile);
        teile.Add(new CMultiPlane);
    }
};

// The member is changed only when its pieces have all been cut, so a late failure leaves the old
// body in place and SetKoerper uncalled. The inner function gives no such guarantee: it returns
// FALSE with the pieces cut so far still in the output, so its caller must go by the return value.
TEST(MultiPlaneCut, APieceThatCannotBeCutFailsTheMemberCutAndTheMemberKeepsItsBody)
{
    CHolzMitKaputtemTeil holz({Balken()});
    CMultiPlane* pAlt = holz.GetKoerper();
    auto kette = Kette({EbenenFlaeche(CPunkt(1, 0, 0), X)});
    EXPECT_FALSE(MehrEbenenSchnittHolz(kette, &holz, FALSE, TRUE, 10.0));
    EXPECT_EQ(holz.GetGesetzt(), 0);
    EXPECT_EQ(holz.GetKoerper(), pAlt);

    CMehrEbenenSchnitt schnitt(kette, FALSE);
    CRefObjectArray<CMultiPlane> ausgabe(1);
    const CRefPointer<CMultiPlane> koerper(holz.GetKoerper());
    EXPECT_FALSE(MehrEbenenSchnittHolzAlleKoerper(koerper, schnitt, &holz, ausgabe));
    EXPECT_EQ(schnitt.GetFehlerWort(), 0) << "the failure is no geometric one of the cut";
    EXPECT_EQ(ausgabe.GetSize(), 1) << "the member's own piece was cut before the failure";
}

TEST(MultiPlaneCut, AMemberReceivingTwentySlotsStaysClosed)
{
    Koerper balken = Balken();
    double dVolumen = 0.08;
    for (int i = 0; i < 20; ++i)
    {
        // Each slot bottom at a height of its own: one on an earlier slot's vertices would move.
        const double z = 0.03 + 0.002 * i;
        // The slots start 0.19 apart and are 0.08 wide, so they never touch; the last one ends at
        // 0.1 + 3.61 + 0.08 = 3.79, inside the length of 4.
        auto kette = Schlitz(0.1 + 0.19 * i, 0.08, z);
        CMehrEbenenSchnitt schnitt(kette, FALSE);
        CRefObjectArray<CMultiPlane> ergebnis(1);
        ASSERT_TRUE(schnitt.Mehrebenenschnitt(balken, ergebnis)) << "cut " << i;
        ASSERT_EQ(ergebnis.GetSize(), 1);
        // The result is the input of the next cut, so an edge left open by one slot would carry on
        // into the following ones.
        balken = ergebnis.GetAt(1);
        // Width times depth across the member times the height above the slot's floor: the first
        // slot takes 0.08 * 0.2 * 0.07 = 0.00112.
        dVolumen -= 0.08 * 0.2 * (0.1 - z);
        EXPECT_TRUE(balken->IsGeschlossen()) << "cut " << i;
        EXPECT_NEAR(Volumen(*balken), dVolumen, 1e-6) << "cut " << i;
    }
}
