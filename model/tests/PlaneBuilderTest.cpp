/*
 * Runs ground plans through the roof calculation, lets the builder turn the resulting nodes into
 * faces of a body, and counts and measures those faces. A test adds a ground plan to a
 * CAusmittlung, calls Berechne and hands the result to CPlaneBuilder::Baue, which fills a
 * CKennungsKoerper; the order matters, because without Berechne nothing is built. The checks rest
 * on face counts, on areas projected to the ground and on the roof plane recorded for a face.
 * Errors and warnings are kept in a state reached through CParameter, which two tests put back to
 * 0 at their end.
 */
#include "model/roof/PlaneBuilder.h"

#include "model/roof/DachKnoten.h"
#include "model/tests/DachTestHilfen.h"

#include "geometry/Parameter.h"
#include "geometry/solids/TMultiPlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using namespace dach_test;

// A body that keeps the identity of every face it takes.
class CKennungsKoerper : public CSimplePlaneMultiPlane
{
public:
    // Entry i - 1 belongs to face i, as the body counts its faces from 1. The pointers are only
    // noted, not owned, so they are good no longer than the calculation whose planes they name.
    std::vector<std::vector<const CObject*>> kennungen;
    BOOL AddFlaecheMitKennung(CRefObjectArray<CObjPunkt>& punkte, const CObArray& kennung,
                              CFlaeche** ppFlaeche) override
    {
        // The base class decides first. A refused face must leave no entry, or the later entries
        // would be shifted against the face numbers.
        if (!CSimplePlaneMultiPlane::AddFlaecheMitKennung(punkte, kennung, ppFlaeche))
            return FALSE;
        kennungen.emplace_back();
        for (INT_PTR i = 0; i < kennung.GetSize(); ++i)
            kennungen.back().push_back(kennung.GetAt(i));
        return TRUE;
    }
};

// 10 by 8, given counterclockwise seen from above, so its area is 80.
const std::vector<CPunkt> kRechteck = {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}};
// A pitch of 90 degrees makes a side's roof plane vertical, which is a gable.
constexpr double kGiebel = kPi / 2;

TEST(PlaneBuilderTest, RectangleGivesItsRoofFacesAndClosedTheWallsAndFloor)
{
    const struct Fall
    {
        const char* pszName;
        // May hold fewer values than the plan has sides. The pair of kPi / 4 and kGiebel serves
        // four sides and yields two sloped faces and two gables.
        std::vector<double> neigungen;
        int nModus;
        int nGeneigt;
        // Closed, the rectangle has 4 vertical faces with and without gables: a gable and the wall
        // under it count as one face. Open, a gable gives no face at all.
        int nSenkrecht;
        int nBoden;
    } faelle[] = {
        {"hipped, open", {kPi / 4}, CPlaneBuilder::Offen, 4, 0, 0},
        {"hipped, closed", {kPi / 4}, CPlaneBuilder::Geschlossen, 4, 4, 1},
        {"two gables, open: no face for the gables", {kPi / 4, kGiebel}, CPlaneBuilder::Offen, 2, 0, 0},
        {"two gables, closed", {kPi / 4, kGiebel}, CPlaneBuilder::Geschlossen, 2, 4, 1},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CAusmittlung ausmittlung(nullptr, FALSE);
        AddGrundriss(ausmittlung, kRechteck, fall.neigungen);
        // Returns 1 on success. Asserted, because the counts below would say nothing about the
        // builder if the calculation had failed.
        ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1);
        CKennungsKoerper koerper;
        CPlaneBuilder builder(ausmittlung);
        const int n = builder.Baue(&koerper, fall.nModus);
        EXPECT_EQ(ausmittlung.GetFehlerCode(), 0);
        // The returned number must agree with what the body really took.
        EXPECT_EQ(n, koerper.GetAnzahlFlaechen());
        const Flaechen f = Zaehle(koerper);
        EXPECT_EQ(f.nGeneigt, fall.nGeneigt);
        EXPECT_EQ(f.nSenkrecht, fall.nSenkrecht);
        EXPECT_EQ(f.nBoden, fall.nBoden);
        // The roof faces cover the ground plan once; the floor at the floor level covers it too.
        EXPECT_NEAR(f.dGrundflaeche, 80.0, 1e-6);
        if (fall.nBoden)
        {
            // The floor's area is checked on its own, since the projected area above already
            // reaches 80 in open mode, where there is no floor.
            EXPECT_NEAR(f.dBoden, 80.0, 1e-6);
            EXPECT_TRUE(koerper.IsGeschlossen());
        }
        // Every sloped face is made of one roof plane, the floor of none.
        for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
            EXPECT_EQ(koerper.kennungen[i - 1].size(), f.nBoden && koerper.GetFlaeche(i)->GetNormale()->z < -0.5 ? 0u : 1u);
    }
}

TEST(PlaneBuilderTest, RoofFacesCoverEveryGroundPlanOnce)
{
    const struct Fall
    {
        const char* pszName;
        // One side runs from each corner to the next and from the last back to the first, so the
        // number of corners is also the number of sides.
        std::vector<CPunkt> ecken;
        // A single value serves the whole plan; the last row gives one for each of its 12 sides.
        std::vector<double> neigungen;
        // The sloped faces where collinear sides share one; else at least one per side.
        int nGeneigt = 0;
    } faelle[] = {
        {"L", {{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {4, 4, 0}, {4, 9, 0}, {0, 9, 0}}, {kPi / 4}},
        {"U: collinear sides of one plane",
         {{0, 0, 0}, {12, 0, 0}, {12, 9, 0}, {9, 9, 0}, {9, 4, 0}, {3, 4, 0}, {3, 9, 0}, {0, 9, 0}},
         {kPi / 4}},
        {"unequal pitches", kRechteck, {kPi / 4, kPi / 3}},
        {"oblique", {{0, 0, 0}, {9, -1, 0}, {11, 6, 0}, {2, 8, 0}, {-1, 4, 0}}, {kPi / 4}},
        {"T: the wing's valleys end on the bar's ridge",
         {{0, 0, 0}, {12, 0, 0}, {12, 4, 0}, {8, 4, 0}, {8, 10, 0}, {4, 10, 0}, {4, 4, 0}, {0, 4, 0}},
         {kPi / 4}},
        {"H: the wings' ridges end on the bars' ridges",
         {{0, 0, 0},
          {4, 0, 0},
          {4, 4, 0},
          {8, 4, 0},
          {8, 0, 0},
          {12, 0, 0},
          {12, 12, 0},
          {8, 12, 0},
          {8, 8, 0},
          {4, 8, 0},
          {4, 12, 0},
          {0, 12, 0}},
         {kPi / 4}},
        {"a wing on a narrow neck: its valleys meet below the level reached",
         {{0, -5, 0}, {3, -5, 0}, {3, 0, 0}, {5, 0, 0}, {5, 3, 0}, {3, 3, 0}, {3, 1, 0}, {0, 1, 0}},
         {0.42}},
        {"a wing beside a bar: a corner closed above a later event opens again",
         {{0, -5, 0}, {4, -5, 0}, {4, -2, 0}, {8, -2, 0}, {8, 3, 0}, {4, 3, 0}, {4, 1, 0}, {0, 1, 0}},
         {0.86464238070614274}},
        {"a comb whose closed corners open again when the engine steps back below them",
         {{0, 0, 0},   {6, 0, 0},   {6, -1, 0},  {9, -1, 0},  {9, -4, 0},  {10, -4, 0}, {10, -3, 0},
          {14, -3, 0}, {14, -1, 0}, {16, -1, 0}, {16, -5, 0}, {21, -5, 0}, {21, 0, 0},  {22, 0, 0},
          {22, 6, 0},  {21, 6, 0},  {21, 2, 0},  {20, 2, 0},  {20, 4, 0},  {14, 4, 0},  {14, 1, 0},
          {10, 1, 0},  {10, 3, 0},  {9, 3, 0},   {9, 4, 0},   {6, 4, 0},   {6, 5, 0},   {0, 5, 0}},
         {0.47741118471532795}},
        {"three squares round a neck: a second step back opens corners the first one kept closed; the "
         "sides beside the stub share one face",
         {{0, -4, 0},
          {5, -4, 0},
          {5, 0, 0},
          {8, 0, 0},
          {8, -4, 0},
          {10, -4, 0},
          {10, -5, 0},
          {12, -5, 0},
          {12, -4, 0},
          {13, -4, 0},
          {13, 1, 0},
          {10, 1, 0},
          {10, 6, 0},
          {5, 6, 0},
          {5, 1, 0},
          {0, 1, 0}},
         {0.99718645079634083},
         15},
        {"ridges reaching events at one height: the first end of a run moved back reaches its nearer event "
         "first",
         {{0, -3, 0}, {6, -3, 0}, {6, -2, 0}, {7, -2, 0}, {7, 1, 0}, {3, 1, 0}, {3, 2, 0}, {0, 2, 0}},
         {0.67240062616481922}},
        {"two blocks on a neck: each block's collinear sides share one face, its closed corner bounds only "
         "that "
         "face",
         {{0, -1, 0},
          {3, -1, 0},
          {3, 0, 0},
          {4, 0, 0},
          {4, -3, 0},
          {7, -3, 0},
          {7, 2, 0},
          {4, 2, 0},
          {4, 1, 0},
          {3, 1, 0},
          {3, 2, 0},
          {0, 2, 0}},
         {0.88511203925837045},
         10},
        {"a ridge through a closed corner that belongs to the faces on its far side",
         {{0, -2, 0},
          {3, -2, 0},
          {3, -3, 0},
          {6, -3, 0},
          {6, -2, 0},
          {7, -2, 0},
          {7, -3, 0},
          {10, -3, 0},
          {10, 2, 0},
          {7, 2, 0},
          {7, 1, 0},
          {3, 1, 0},
          {3, 2, 0},
          {0, 2, 0}},
         {0.7401270720530031}},
        {"a block beside a wing: the closed corner of the collinear sides' face stands above a ridge's "
         "junction",
         {{0, -2, 0},
          {3, -2, 0},
          {3, 0, 0},
          {7, 0, 0},
          {7, 4, 0},
          {4, 4, 0},
          {4, 1, 0},
          {3, 1, 0},
          {3, 2, 0},
          {0, 2, 0}},
         {0.94775828734469392},
         9},
        {"a stub's level ridge reaches its nearer event before the ridge of the bar at the same height",
         {{5, 1.5, 0}, {6, 1.5, 0}, {6, 0, 0}, {6.5, 0, 0}, {6.5, 0.5, 0}, {7, 0.5, 0}, {7, 2, 0}, {5, 2, 0}},
         {0.4283526417796385}},
        {"a bump under collinear sides beside a neck: stepping back to the neck keeps the corner where the "
         "bump's valleys meet the sides' plane closed, here where the wing's ridge starts; the sides' faces "
         "touch in that corner only",
         {{0, 0, 0},
          {1, 0, 0},
          {1, -1, 0},
          {3, -1, 0},
          {3, 0, 0},
          {6, 0, 0},
          {6, -1, 0},
          {12, -1, 0},
          {12, 3, 0},
          {9, 3, 0},
          {9, 1, 0},
          {6, 1, 0},
          {6, 2, 0},
          {3, 2, 0},
          {3, 3, 0},
          {0, 3, 0}},
         {0.55575641281330912}},
        {"a bump under collinear sides beside a neck, the corner where its valleys meet the sides' plane "
         "below the ridge: stepping back to the neck keeps it closed; the sides share one face",
         {{0, 0, 0},
          {1, 0, 0},
          {1, -1, 0},
          {3, -1, 0},
          {3, 0, 0},
          {5, 0, 0},
          {5, -1, 0},
          {11, -1, 0},
          {11, 2, 0},
          {7, 2, 0},
          {7, 1, 0},
          {5, 1, 0},
          {5, 3, 0},
          {0, 3, 0}},
         {0.55575641281330912},
         13},
        {"L with unequal pitches",
         {{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {4, 4, 0}, {4, 9, 0}, {0, 9, 0}},
         {kPi / 4, kPi / 3}},
        {"a stub splitting a bar's side: its valleys close inside the face the two sides share",
         {{0, 0, 0}, {1, 0, 0}, {1, -2, 0}, {3, -2, 0}, {3, 5, 0}, {1, 5, 0}, {1, 1, 0}, {0, 1, 0}},
         {0.49236194150763618},
         7},
        {"ridges meeting at one height: only level lines on one line are joined",
         {{0, -1, 0},
          {8, -1, 0},
          {8, 0, 0},
          {12, 0, 0},
          {12, -3, 0},
          {16, -3, 0},
          {16, 6, 0},
          {12, 6, 0},
          {12, 4, 0},
          {8, 4, 0},
          {8, 6, 0},
          {4, 6, 0},
          {4, 3, 0},
          {0, 3, 0}},
         {0.91983889473342262}},
        {"unequal pitches: a new corner whose line leaves both neighbours below the level steps back to the "
         "nearer of its events",
         {{9.12753400682511, -0.1751810623205333, 0},
          {10.587492917103546, 4.133794567759068, 0},
          {-1.801528533468057, 4.19991603231277, 0},
          {-6.448317316587798, 9.990730479523762, 0},
          {-5.686702743993115, -6.7705281329187725, 0},
          {-1.0543707071496782, -4.179942044038877, 0},
          {-0.5662716083352697, -5.045246046511766, 0},
          {1.9752211172035412, -10.220710887633844, 0},
          {6.543165142652406, -9.920029370371978, 0},
          {5.25829387325584, -4.782546324894837, 0},
          {7.902462291942073, -4.653157484809783, 0},
          {7.183005263128569, -2.281574407433951, 0}},
         {0.7464162977408244,
          0.7183946841184363,
          0.5620439575293996,
          0.9410323160437859,
          0.37085670320027286,
          0.5765122586760907,
          0.8637355771407851,
          0.9578005686859674,
          0.5854154304528942,
          0.610377783715156,
          0.512033694064555,
          0.9242721780933927}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        // Both modes start from a fresh calculation, so neither build can depend on what the other
        // left behind.
        for (const int nModus : {CPlaneBuilder::Offen, CPlaneBuilder::Geschlossen})
        {
            CAusmittlung ausmittlung(nullptr, FALSE);
            AddGrundriss(ausmittlung, fall.ecken, fall.neigungen);
            // The error code is printed on failure, as the row's name alone does not tell why the
            // calculation stopped.
            ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1) << ausmittlung.GetFehlerCode();
            CKennungsKoerper koerper;
            CPlaneBuilder(ausmittlung).Baue(&koerper, nModus);
            EXPECT_EQ(ausmittlung.GetFehlerCode(), 0);
            const Flaechen f = Zaehle(koerper);
            // Where collinear sides share a face, the exact count is below this number. The two
            // blocks on a neck have 12 sides, two pairs of them on one line each, and so 10 faces;
            // the stub splitting a bar's side has 8 sides and 7 faces. Rows that leave the count
            // at 0 need at least one sloped face per side, and more are accepted.
            const int nSeiten = static_cast<int>(fall.ecken.size());
            if (fall.nGeneigt)
                EXPECT_EQ(f.nGeneigt, fall.nGeneigt);
            else
                EXPECT_GE(f.nGeneigt, nSeiten);
            // A lost face lowers the sum and a doubled one raises it. For the L the plan is 10 · 4
            // + 4 · 5 = 60, and the sloped faces projected to the ground have to add up to that in
            // both modes.
            EXPECT_NEAR(f.dGrundflaeche, Grundflaeche(fall.ecken), 1e-6);
            if (nModus == CPlaneBuilder::Geschlossen)
            {
                // Walls are not merged the way roof faces are: the two blocks on a neck have 10
                // sloped faces but still 12 walls, one per side.
                EXPECT_EQ(f.nSenkrecht, nSeiten);
                EXPECT_NEAR(f.dBoden, Grundflaeche(fall.ecken), 1e-6);
                // Matching areas alone would not show an edge left without its neighbour, so the
                // body is asked as well.
                EXPECT_TRUE(koerper.IsGeschlossen());
            }
        }
    }
}

TEST(PlaneBuilderTest, BoundaryAgainstItsPlaneIsNoFace)
{
    // Between the valleys of a T, below its stem, the bar's plane is bounded the wrong way round.
    CAusmittlung ausmittlung(nullptr, FALSE);
    // The bar covers y from 0 to 4, the stem x from 4 to 8. With equal pitches the bar's ridge
    // lies at y = 2 and the stem's at x = 6, so the valleys from (4, 4) and (8, 4) meet at (6, 2).
    // The triangle between them lies in the stem's roof, not in the bar's.
    AddGrundriss(ausmittlung, {{0, 0, 0}, {12, 0, 0}, {12, 4, 0}, {8, 4, 0}, {8, 10, 0}, {4, 10, 0}, {4, 4, 0}, {0, 4, 0}},
                 {kPi / 5});
    ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1);
    CKennungsKoerper koerper;
    CPlaneBuilder(ausmittlung).Baue(&koerper, CPlaneBuilder::Offen);
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        // Fatal, because the next line reads the first entry without a further check.
        ASSERT_EQ(koerper.kennungen[i - 1].size(), 1u);
        // The body notes identities as plain CObject pointers, so the cast also proves that the
        // face was made from a roof plane.
        const auto* pEbene = dynamic_cast<const CMittlungsEbene*>(koerper.kennungen[i - 1][0]);
        ASSERT_NE(pEbene, nullptr);
        // A face's normal follows from the direction its boundary runs in. Bounded the wrong way
        // round, it would point against the plane's normal and the product would be negative.
        EXPECT_GT(koerper.GetFlaeche(i)->GetNormale()->Skalarprodukt(pEbene->GetNormale()), 0.0);
    }
    // SetFehler is static and so works on state that outlives the objects of this test. Cleared
    // here, nothing recorded by the build reaches the next test.
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
}

// Breaks one connection in a finished calculation by hand and expects the builder to go on with
// the remaining faces.
TEST(PlaneBuilderTest, FaceThatCannotCloseIsWarnedAboutAndLeftOut)
{
    CAusmittlung ausmittlung(nullptr, FALSE);
    AddGrundriss(ausmittlung, kRechteck, {kPi / 4});
    ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1);
    // The hip over the first corner is lost: the faces on either side of it cannot close, since
    // only level lines are bridged.
    CDachKnoten* pEcke = ausmittlung.GetErstesProfil()->GetStartKnoten()->GetOben();
    ASSERT_NE(pEcke, nullptr);
    ASSERT_NEAR(pEcke->GetHoehe(), 0.0, 1e-9);
    // Must come after Berechne, which makes these links, and before Baue, which follows them.
    pEcke->Abkoppeln(CDachKnoten::Oben, TRUE);
    CKennungsKoerper koerper;
    const int n = CPlaneBuilder(ausmittlung).Baue(&koerper, CPlaneBuilder::Offen);
    EXPECT_EQ(n, koerper.GetAnzahlFlaechen());
    // The intact hipped rectangle gives 4 faces. How many are left is not fixed, only that some
    // are missing and that the returned number leaves them out as well.
    EXPECT_LT(n, 4);
    // The loss is reported as a warning together with an object, while Baue still returns its
    // count.
    EXPECT_EQ(ausmittlung.GetFehlerCode(), CAusmittlung::WarnungFlaecheOffen);
    EXPECT_NE(ausmittlung.GetFehlerObjekt(), nullptr);
    // This test provokes a warning on purpose, so it has to be cleared before another test reads
    // the code and expects 0.
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
}

TEST(PlaneBuilderTest, ProfileWithoutStartNodeBuildsNothing)
{
    CAusmittlung ausmittlung(nullptr, FALSE);
    // Berechne is left out on purpose. The ground plan is there, but its profile has no start node
    // yet, and Baue has to answer 0 instead of following a null node.
    AddGrundriss(ausmittlung, kRechteck, {kPi / 4});
    CKennungsKoerper koerper;
    EXPECT_EQ(CPlaneBuilder(ausmittlung).Baue(&koerper, CPlaneBuilder::Offen), 0);
    EXPECT_TRUE(koerper.IsLeer());
    // Has no ground plan at all. Even in closed mode, which otherwise adds walls and a floor, the
    // result is 0.
    CAusmittlung leer(nullptr, FALSE);
    EXPECT_EQ(CPlaneBuilder(leer).Baue(&koerper, CPlaneBuilder::Geschlossen), 0);
}
} // namespace
