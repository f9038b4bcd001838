#include "model/roof/StepEngine.h"

#include "model/roof/3DProfil.h"
#include "model/roof/AMException.h"
#include "model/roof/DachKnoten.h"
#include "model/roof/PlaneBuilder.h"
#include "model/roof/ProfilKurve.h"
#include "model/roof/StepKnoten.h"
#include "model/tests/DachTestHilfen.h"

#include "core/tests/LiveObjects.h"
#include "geometry/Parameter.h"
#include "geometry/TGeoSet.h"
#include "geometry/solids/MultiPlane.h"
#include "geometry/solids/TMultiPlane.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/tests/DialogTargetSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using namespace dach_test;

// Every node reachable from the profiles' start nodes.
std::set<const CDachKnoten*> Graph(const CAusmittlung& ausmittlung)
{
    std::set<const CDachKnoten*> knoten;
    std::vector<const CDachKnoten*> offen;
    for (CEbenenProfil* p = ausmittlung.GetErstesProfil(); p;)
    {
        if (p->GetStartKnoten())
            offen.push_back(p->GetStartKnoten());
        p = p->GetNaechstes(FALSE);
        if (p == ausmittlung.GetErstesProfil())
            break;
    }
    while (!offen.empty())
    {
        const CDachKnoten* k = offen.back();
        offen.pop_back();
        if (k == nullptr || !knoten.insert(k).second)
            continue;
        offen.insert(offen.end(), {k->GetOben(), k->GetLinkA(), k->GetLinkB()});
    }
    return knoten;
}

TEST(CStepEngineTest, RectangleWithFourEqualPitchesCloses)
{
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    AddGrundriss(ausmittlung, {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}}, {kPi / 4});
    ASSERT_EQ(ausmittlung.GetProfilAnzahl(), 4);
    ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1) << ausmittlung.GetFehlerCode();
    // The ridge runs from (4, 4, 4) to (6, 4, 4).
    const std::set<const CDachKnoten*> graph = Graph(ausmittlung);
    int nFirst = 0;
    for (const CDachKnoten* k : graph)
        if (PunktNahe(k->GetPunkt(), CPunkt(4, 4, 4)) || PunktNahe(k->GetPunkt(), CPunkt(6, 4, 4)))
            ++nFirst;
    EXPECT_GE(nFirst, 2);
    for (const CDachKnoten* k : graph)
        EXPECT_LE(k->GetHoehe(), 4.0 + 1e-9);
}

TEST(CStepEngineTest, EngineOnTheRectangleAnswersOneAndEndsEmpty)
{
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    AddGrundriss(ausmittlung, {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}}, {kPi / 4});
    ausmittlung.BereiteVor();
    CStepEngine engine(ausmittlung);
    EXPECT_EQ(engine.GetAnzahl(), 4);
    EXPECT_EQ(engine.Berechne(TRUE, TRUE), 1);
    EXPECT_EQ(engine.GetAnzahl(), 0);
    ASSERT_EQ(engine.GetGipfel().size(), 1u);
    EXPECT_NEAR(engine.GetGipfel()[0]->GetHoehe(), 4.0, 1e-9);
    // The driver runs it again from newly prepared profiles.
    EXPECT_EQ(ausmittlung.Berechne(0, nullptr), 1);
}

TEST(CStepEngineTest, WithATargetTheDriverBuildsTheFaces)
{
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    AddGrundriss(ausmittlung, {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}}, {kPi / 4});
    const CRefPointer<CMultiPlane> pDach(new CMultiPlane(new CTGeoSet<CObjKante>));
    ASSERT_EQ(ausmittlung.Berechne(1, pDach), 1);
    EXPECT_EQ(pDach->GetAnzahlFlaechen(), 4);
    // The graph is kept: built again without computing.
    const CRefPointer<CMultiPlane> pNochmal(new CMultiPlane(new CTGeoSet<CObjKante>));
    ASSERT_EQ(ausmittlung.Berechne(0, pNochmal), 1);
    EXPECT_EQ(pNochmal->GetAnzahlFlaechen(), 4);
}

TEST(CStepEngineTest, GablesRiseInTheirWallPlanes)
{
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    AddGrundriss(ausmittlung, {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}}, {kPi / 4, kPi / 2, kPi / 4, kPi / 2});
    ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1) << ausmittlung.GetFehlerCode();
    // The ridge runs from gable to gable at (0, 4, 4) and (10, 4, 4).
    int nGiebelSpitzen = 0;
    for (const CDachKnoten* k : Graph(ausmittlung))
        nGiebelSpitzen += PunktNahe(k->GetPunkt(), CPunkt(0, 4, 4)) || PunktNahe(k->GetPunkt(), CPunkt(10, 4, 4));
    EXPECT_GE(nGiebelSpitzen, 2);
}

TEST(CStepEngineTest, EventsMeetingAtOneHeightCloseInOrder)
{
    // A wing on the long side whose ridge ends in the main ridge at the same height; every event
    // after the first lies at one height.
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    AddGrundriss(ausmittlung, {{0, -1, 0}, {3, -1, 0}, {3, 0, 0}, {4, 0, 0}, {4, 3, 0}, {3, 3, 0}, {3, 6, 0}, {0, 6, 0}},
                 {0.35665280684727602});
    ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1) << ausmittlung.GetFehlerCode();
    const double h = 1.5 * std::tan(0.35665280684727602);
    int nFirst = 0;
    for (const CDachKnoten* k : Graph(ausmittlung))
    {
        EXPECT_LE(k->GetHoehe(), h + 1e-9);
        nFirst += PunktNahe(k->GetPunkt(), CPunkt(1.5, 1.5, h));
    }
    EXPECT_GE(nFirst, 1);
}

TEST(CStepEngineTest, EmptyRingClosesARingOfOneDoesNot)
{
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    CStepEngine leer(ausmittlung);
    EXPECT_EQ(leer.GetAnzahl(), 0);
    EXPECT_EQ(leer.Berechne(TRUE, TRUE), 1);

    CEbenenProfil* pProfil = AddSeite(ausmittlung, CPunkt(0, 0, 0), CPunkt(1, 0, 0), kPi / 4);
    CStepEngine einer(ausmittlung);
    CDachKnoten* pEcke = new CDachKnoten(*pProfil, CPunkt(0, 0, 0));
    einer.NeuerStepKnoten(pProfil, pEcke, nullptr);
    EXPECT_EQ(einer.GetAnzahl(), 1);
    EXPECT_EQ(einer.Berechne(TRUE, TRUE), 0);
    einer.Leere();
    EXPECT_EQ(einer.GetAnzahl(), 0);
    EXPECT_EQ(einer.GetEbene(), kHoeheUnten);
    delete pEcke;
}

// An engine that ends while a ring split off waits for its return (after a stop, or here after
// every step) deletes the nodes hanging from the split points, which only that return would join
// to the eaves, and none that the driver or a corner's pending chain deletes: no point of the
// graph stays alive, and nothing is deleted twice.
TEST(CStepEngineTest, AnEngineEndingWhileARingWaitsLeavesNothingOfItsGraph)
{
    // One pitch, a valley that runs into the face of a side across the plan: the split corner rises
    // from its own node at the split point and meets its neighbour's line before its ring closes.
    const std::vector<CPunkt> ecken{{10.2333, 0.8647, 0},  {8.6108, 4.5534, 0},  {2.0859, 4.2974, 0},
                                    {-0.3564, 7.0669, 0},  {-1.7951, 5.8411, 0}, {-6.0885, 7.2876, 0},
                                    {-11.8027, 1.3016, 0}, {-4.1322, -1.395, 0}, {-6.7935, -8.1455, 0},
                                    {-1.8742, -7.97, 0},   {1.6885, -8.4254, 0}, {2.3154, -4.4753, 0},
                                    {8.0064, -3.0289, 0}};
    const int nVorher = CountLiveObjects<CObjPunkt>();
    int nWartend = 0;
    for (int nSchritte = 1; nSchritte < 100; ++nSchritte)
    {
        SCOPED_TRACE(nSchritte);
        int nUebrig = 0;
        {
            CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
            AddGrundriss(ausmittlung, ecken, {0.5785});
            ausmittlung.BereiteVor();
            CStepEngine engine(ausmittlung);
            for (int i = 0; i < nSchritte && engine.GetAnzahl() > 0; ++i)
                ASSERT_EQ(engine.Berechne(TRUE, FALSE), 1);
            nUebrig = engine.GetAnzahl();
            int nImRing = 0;
            if (const CStepKnoten* pRing = engine.GetRing())
                for (const CStepKnoten* pK = pRing; nImRing == 0 || pK != pRing; pK = pK->GetNaechstes())
                    ++nImRing;
            nWartend += nUebrig > nImRing;
        }
        EXPECT_EQ(CountLiveObjects<CObjPunkt>(), nVorher);
        if (nUebrig == 0)
            break;
    }
    EXPECT_GT(nWartend, 0);
}
// A corner's chain computed with the mark leaves the walls' eaves offsets out; the profiles keep
// their own mark.
TEST(CStepEngineTest, MarkedProfilesMeetWithoutTheirEavesOffsets)
{
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    const Kurve slope = {{1, 1, 0}};
    std::vector<CRefPointer<CKennungsObject>> seiten;
    ASSERT_TRUE(AddKurvenGrundriss(ausmittlung, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}},
                                   {slope, slope, slope, slope}, seiten));
    ausmittlung.SucheProfil(
        [](CEbenenProfil& profil)
        {
            profil.SetWartenderVersatz(0.25);
            return false;
        });
    ASSERT_EQ(ausmittlung.UebernimmHoehen(), 1);
    ausmittlung.BereiteVor();
    CStepEngine engine(ausmittlung);
    ASSERT_EQ(engine.GetAnzahl(), 4);
    const CStepKnoten* pK = engine.GetRing();
    CDachKnoten* pVersetzt = nullptr;
    CDachKnoten* pOhne = nullptr;
    pK->BerechneKette(pVersetzt);
    pK->BerechneKette(pOhne, TRUE);
    ASSERT_NE(pVersetzt, nullptr);
    ASSERT_NE(pOhne, nullptr);
    // The walls of the corner meet inside the plan by the offset; marked, at the plan's corner.
    EXPECT_TRUE(PunktNahe(pVersetzt->GetPunkt(), CPunkt(0.25, 0.25, kHoeheUnten)));
    EXPECT_TRUE(PunktNahe(pOhne->GetPunkt(), CPunkt(0, 0, kHoeheUnten)));
    EXPECT_FALSE(pK->GetProfil()->IstMarkiert());
    EXPECT_FALSE(pK->GetVorheriges()->GetProfil()->IstMarkiert());
    CDachKnoten::LoescheKette(pVersetzt);
    CDachKnoten::LoescheKette(pOhne);
}

// Sides whose profile curves climb in steps: a slope, a wall up from its top, a slope again. Where
// the lines of the corners start at a chain node that takes the place of the one below it, or at a
// node without a point, the corner rises on from there; a corner on the level line along the top
// of a step wall rises along that line. Where gables on one line face opposite ways, the walls change
// over where the edges of the roofs along that line cross.
TEST(CStepEngineTest, ProfilesWithAWallStepCloseAndCoverThePlan)
{
    const Kurve gable;
    const Kurve slope = {{1, 1, 0}};
    const struct Fall
    {
        const char* pszName;
        std::vector<CPunkt> ecken;
        std::vector<Kurve> kurven;
        // The warning the plane builder may leave where a plan still has a stray edge.
        int nWarnung = 0;
    } faelle[] = {
        {"a wall step on the long sides, one gable",
         {{0, 0, 0}, {6, 0, 0}, {6, 3, 0}, {0, 3, 0}},
         {{{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 5.5, 0}},
          {{1.5, 0.75, 0}, {1.5, 2.75, 0}, {2.5, 3.25, 0}},
          slope,
          gable}},
        {"a T with wall steps of different heights and a gable",
         {{0, 0, 0}, {12, 0, 0}, {12, 4, 0}, {8, 4, 0}, {8, 10, 0}, {4, 10, 0}, {4, 4, 0}, {0, 4, 0}},
         {slope,
          gable,
          {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
          slope,
          {{1.5, 2.25, 0}, {1.5, 3.25, 0}, {2.5, 3.75, 0}},
          {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          slope,
          slope}},
        {"an L whose step walls meet in a gable",
         {{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {4, 4, 0}, {4, 9, 0}, {0, 9, 0}},
         {{{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
          gable,
          gable,
          {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
          gable,
          {{2, 3, 0}, {2, 6, 0}, {3, 8, 0}}}},
        {"a low wing between two gable walls on one line: they and the step above the wing's roof are one "
         "wall",
         {{9, 1, 0},
          {9, 0.5, 0},
          {9.5, 0.5, 0},
          {9.5, 2, 0},
          {9, 2, 0},
          {9, 1.5, 0},
          {8.5, 1.5, 0},
          {8.5, 1, 0}},
         {gable, gable, gable, slope, gable, slope, gable, gable}},
        {"a wing under the step wall: the corner closed against the lower slope bounds that slope's face",
         {{4, 0, 0}, {6, 0, 0}, {6, 3, 0}, {5, 3, 0}, {5, 1, 0}, {4, 1, 0}},
         {gable, gable, {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}}, gable, gable, gable}},
        {"a corner closed between two gables against a lower slope: the walk round the gable takes it, also "
         "open",
         {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}, {2, 2, 0}, {0, 2, 0}},
         {gable, gable, gable, gable, {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}}, {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}}}},
        {"step walls of two sides on one line: the corner closed on them bounds the lower slope, also open",
         {{5, -1, 0}, {6, -1, 0}, {6, -2, 0}, {7, -2, 0}, {7, 1, 0}, {5, 1, 0}},
         {{{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
          gable,
          {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
          gable,
          gable,
          gable}},
        {"walls of two sides on one line either side of a notch with step walls: the lines of the corners "
         "beside the notch share the foot of one wall below the eaves",
         {{0, -5, 0}, {7, -1, 0}, {9, -3, 0}, {9, 1, 0}, {7, 1, 0}, {4, 2, 0}, {4, 1, 0}, {0, 1, 0}},
         {slope,
          gable,
          gable,
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
          gable,
          slope,
          gable}},
        {"a gable wall on the line of a stepped side across a wing of gables",
         {{0, -5, 0}, {6, 0, 0}, {10, -3, 0}, {10, 1, 0}, {6, 1, 0}, {5, 2, 0}, {2, 1, 0}, {0, 1, 0}},
         {gable,
          gable,
          gable,
          {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
          slope,
          slope,
          {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
          gable}},
        {"a valley that reaches the foot of a step wall, its side on one line with a far slope",
         {{7, -2, 0},
          {7, 0, 0},
          {8, 0, 0},
          {11, -5, 0},
          {11, 0, 0},
          {13, 0, 0},
          {11, 3, 0},
          {8, 3, 0},
          {0, 2, 0}},
         {gable,
          {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          slope,
          slope,
          slope,
          gable,
          {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
          gable,
          gable}},
        {"a top less than a millimetre above the foot of a step wall: the sliver of that wall closes the "
         "body",
         {{8, -2, 0}, {9, 0, 0}, {11, 0, 0}, {8, 1, 0}, {0, 3, 0}},
         {slope, slope, {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}}, gable, slope}},
        {"one slope over a plan of gables with a jog out: the slope stays while the jog's walls close under "
         "it",
         {{9, -1, 0}, {9, 4, 0}, {5, 4, 0}, {5, 5, 0}, {0, 5, 0}},
         {gable, gable, gable, slope, gable}},
        {"one slope over a plan of gables with a jog in",
         {{9, -1, 0}, {9, 5, 0}, {5, 5, 0}, {5, 4, 0}, {0, 4, 0}},
         {gable, slope, gable, gable, gable}},
        {"a slope running on over a gable wall of its direction, beside a lower slope whose gables run back "
         "along one line",
         {{3, 0, 0},
          {4, 0, 0},
          {4, 1, 0},
          {7, 1, 0},
          {7, 2, 0},
          {5, 2, 0},
          {5, 3, 0},
          {4, 3, 0},
          {4, 2, 0},
          {3, 2, 0}},
         {gable, gable, gable, slope, gable, gable, gable, gable, slope, gable}},
        {"two corners' chains share the foot of a wall below the eaves: the line of the upper corner "
         "passes through the event of the run beside it and closes there too",
         {{3, 0, 0},
          {4, 0, 0},
          {4, -1, 0},
          {9, -1, 0},
          {9, 3, 0},
          {8, 3, 0},
          {8, 2, 0},
          {5, 2, 0},
          {5, 3, 0},
          {3, 3, 0}},
         {slope,
          gable,
          gable,
          slope,
          {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
          gable,
          gable,
          {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          slope,
          gable}},
        {"a notch whose gable wall lies on the line of a step wall: the piece of that wall above the step's "
         "foot, up to the roof over the block beside the notch, faces the notch and closes the body",
         {{0, -5, 0},
          {14, -5, 0},
          {14, -1, 0},
          {17, -1, 0},
          {17, -5, 0},
          {19, -5, 0},
          {19, 3, 0},
          {14, 3, 0},
          {14, 1, 0},
          {0, 1, 0}},
         {gable, gable, gable, gable, gable, gable, gable, slope, {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}}, gable}},
        {"a gable on the line of a step wall, beside a gable at right angles: after the step back above the "
         "step's foot, the corner of the two gables keeps its line below, where the step wall took the gable "
         "on",
         {{0, 0, 0},
          {5, 0, 0},
          {5, -2, 0},
          {9, -2, 0},
          {9, -5, 0},
          {13, -5, 0},
          {13, -3, 0},
          {14, -3, 0},
          {14, -2, 0},
          {15, -2, 0},
          {15, 5, 0},
          {14, 5, 0},
          {14, 3, 0},
          {13, 3, 0},
          {13, 4, 0},
          {0, 4, 0}},
         {slope,
          slope,
          slope,
          slope,
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          slope,
          gable,
          gable,
          slope,
          gable,
          gable,
          gable,
          slope,
          gable,
          gable,
          gable}},
        {"a step wall on one line with a gable facing away from it: where the slope beside the gable closes "
         "under the upper slope, the new corner rises past the gable (the level line where the two walls "
         "turn back along each other still leaves an edge without a face)",
         {{1, -2, 0}, {4, -2, 0}, {4, 0, 0}, {5, 0, 0}, {5, -5, 0}, {11, -5, 0}, {11, 2, 0}, {1, 2, 0}},
         {gable, slope, gable, gable, slope, gable, {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}}, gable},
         CAusmittlung::WarnungFlaecheOffen},
        {"two wings between gables, their step walls on one line: the corner made where a face closes "
         "stands where another face arrives, and the line beside it passes through it from above",
         {{0, -3, 0},
          {4, -3, 0},
          {4, 0, 0},
          {8, 0, 0},
          {8, -1, 0},
          {10, -1, 0},
          {10, 6, 0},
          {8, 6, 0},
          {8, 2, 0},
          {4, 2, 0},
          {4, 6, 0},
          {0, 6, 0}},
         {{{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          gable,
          slope,
          gable,
          {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
          gable,
          slope,
          {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          gable,
          {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
          gable,
          gable}},
        {"a step wall on the line of a gable: where the corner between them rises from above the slope in "
         "front of the step to the next event, the edge runs in their plane, not along the slope's level "
         "line",
         {{0, -2, 0},
          {4, -2, 0},
          {4, 0, 0},
          {5, 0, 0},
          {5, -3, 0},
          {8, -3, 0},
          {8, 4, 0},
          {4, 4, 0},
          {4, 2, 0},
          {0, 2, 0}},
         {gable,
          slope,
          gable,
          gable,
          slope,
          gable,
          gable,
          gable,
          {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
          slope}},
        {"where the slopes in front of a step wall close above the eaves, the new corner's line runs down "
         "through the eaves corner of the next side: the two lines share that foot only, and the slope "
         "between them closes where they meet above it, before its step",
         {{3, -3, 0}, {6, -3, 0}, {6, -4, 0}, {8, -4, 0}, {8, -3, 0}, {10, -3, 0}, {10, 2, 0}, {3, 2, 0}},
         {slope,
          slope,
          gable,
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          gable,
          {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          gable}},
        {"the step walls of two sides meet in a corner that a slope across the plan and the top of a third "
         "step wall reach: neither is a face that corner's line runs into",
         {{0, -3, 0}, {4, -3, 0}, {4, 0, 0}, {19, -1, 0}, {5, 5, 0}, {4, 1, 0}, {4, 3, 0}, {0, 3, 0}},
         {slope,
          {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
          {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
          gable,
          {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
          {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
          {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
          gable}},
        {"single slopes over two blocks whose gables on one line face opposite ways: the lower roof's edge "
         "crosses the line of the higher block's corner, the lower block's wall ends under its own roof and "
         "the step between the roofs above the crossing faces the lower roof",
         {{0, 0, 0}, {4, 0, 0}, {4, -2, 0}, {8, -2, 0}, {8, 3, 0}, {4, 3, 0}, {4, 4, 0}, {0, 4, 0}},
         {gable, gable, gable, gable, slope, gable, slope, gable}},
        {"gables on one line facing opposite ways between a single slope and a stepped roof: the edges of "
         "the two roofs along the line cross, the steps between them face either way",
         {{0, -2, 0}, {9, -2, 0}, {9, -1, 0}, {11, -1, 0}, {11, 6, 0}, {9, 6, 0}, {9, 1, 0}, {0, 1, 0}},
         {gable, gable, slope, gable, gable, gable, {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}}, gable}},
        {"gables on one line facing opposite ways whose roofs' edges cross at the corner of a notch beside "
         "the higher block",
         {{0, -1, 0},
          {8, -1, 0},
          {8, -2, 0},
          {14, -2, 0},
          {14, 5, 0},
          {12, 5, 0},
          {12, 2, 0},
          {8, 2, 0},
          {8, 6, 0},
          {0, 6, 0}},
         {slope, gable, gable, gable, slope, gable, gable, gable, gable, gable}},
        {"a step wall on the line of two gables facing opposite ways: the wall facing away from the step "
         "ends at the step's foot, its boundary running along the top of the slope below the step",
         {{0, -4, 0}, {14, -4, 0}, {14, 0, 0}, {15, 0, 0}, {15, 5, 0}, {14, 5, 0}, {14, 3, 0}, {0, 3, 0}},
         {gable, gable, gable, {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}}, gable, gable, gable, slope}},
        {"gables on one line facing opposite ways between single slopes, beside a stepped roof: each wall's "
         "boundary runs along the top of the roof below it",
         {{0, -1, 0},
          {6, -1, 0},
          {6, -2, 0},
          {9, -2, 0},
          {9, -5, 0},
          {12, -5, 0},
          {12, 2, 0},
          {9, 2, 0},
          {9, 6, 0},
          {0, 6, 0}},
         {{{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          gable,
          slope,
          gable,
          gable,
          gable,
          slope,
          gable,
          gable,
          gable}},
        // Once stopped with 600.
        {"a gable on the line of a step wall facing the other way: where the corner between them closes "
         "with one corner left in the gable's wall, the walls enclose nothing more and the roof is closed; "
         "the corner beside the gable, which found no line past it, keeps the line it rose on",
         {{0, -3, 0}, {1, -3, 0},  {1, 0, 0},   {3, 0, 0},   {3, -2, 0}, {6, -2, 0}, {6, -3, 0}, {8, -3, 0},
          {8, -1, 0}, {12, -1, 0}, {12, -5, 0}, {15, -5, 0}, {15, 5, 0}, {12, 5, 0}, {12, 6, 0}, {8, 6, 0},
          {8, 2, 0},  {6, 2, 0},   {6, 1, 0},   {3, 1, 0},   {3, 3, 0},  {1, 3, 0},  {1, 4, 0},  {0, 4, 0}},
         {gable,
          {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          slope,
          slope,
          {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
          gable,
          {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
          gable,
          slope,
          slope,
          slope,
          {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          gable,
          {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
          slope,
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          gable,
          slope,
          gable,
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}}}},
        // Once roofed with a hole in the slope before the gable (x = 9), and once stopped with 600.
        {"a gable in the plane of a step wall facing the other way: where the corner between them stands "
         "in front of the gable, it closes, and the line of the corner before the gable, passing the "
         "gable, rises on as that corner's",
         {{0, -2, 0},
          {4, -2, 0},
          {4, -3, 0},
          {6, -3, 0},
          {6, 0, 0},
          {9, 0, 0},
          {9, -3, 0},
          {10, -3, 0},
          {10, -2, 0},
          {14, -2, 0},
          {14, 1, 0},
          {10, 1, 0},
          {10, 6, 0},
          {9, 6, 0},
          {9, 4, 0},
          {4, 4, 0},
          {4, 1, 0},
          {0, 1, 0}},
         {{{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
          gable,
          gable,
          {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
          gable,
          gable,
          slope,
          slope,
          {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
          {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          slope,
          {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
          gable,
          {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
          {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}}}},
        {"the same across a wing: a gable in the plane of the step wall of the side across the wing "
         "(y = -1)",
         {{0, -3, 0},
          {4, -3, 0},
          {4, -1, 0},
          {9, -1, 0},
          {9, 2, 0},
          {7, 2, 0},
          {7, 1, 0},
          {4, 1, 0},
          {4, 2, 0},
          {0, 2, 0}},
         {gable,
          {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
          gable,
          {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
          gable,
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
          {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
          {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
          slope,
          {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}}}},
        // Once roofed without a face on the eaves from (5, 1) to (4, 1); the second once stopped with 600.
        {"a gable whose plane the step wall of the side before it shares, facing the other way, the wall's "
         "stretch meeting the gable's end to end: the corner between them on the gable's stretch rises "
         "straight up between them (the closed body still leaves an edge without a face)",
         {{0, -1, 0},
          {4, -1, 0},
          {4, -3, 0},
          {5, -3, 0},
          {5, 0, 0},
          {7, 0, 0},
          {7, -1, 0},
          {9, -1, 0},
          {9, 3, 0},
          {5, 3, 0},
          {5, 1, 0},
          {4, 1, 0},
          {4, 3, 0},
          {0, 3, 0}},
         {gable,
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
          gable,
          gable,
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
          {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
          gable,
          {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
          gable,
          {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
          {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
          slope,
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}}},
         CAusmittlung::WarnungFlaecheOffen},
        {"the same with the corner at the gable's end (x = 4)",
         {{0, 0, 0},
          {4, 0, 0},
          {4, -5, 0},
          {7, -5, 0},
          {7, 1, 0},
          {4, 1, 0},
          {4, 4, 0},
          {2, 4, 0},
          {2, 1, 0},
          {1, 1, 0},
          {1, 3, 0},
          {0, 3, 0}},
         {gable,
          {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
          gable,
          gable,
          {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          gable,
          {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
          gable,
          {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}}}},
        // Valleys that run into the wall of a gable beyond their neighbours: the outline splits on
        // the gable's plane, whose face bounds the roofs on both sides of it.
        {"a valley between step walls that runs into the gable across a wing",
         {{0, -4, 0},
          {4, -4, 0},
          {4, 0, 0},
          {8, 0, 0},
          {8, -3, 0},
          {11, -3, 0},
          {11, 1, 0},
          {8, 1, 0},
          {8, 6, 0},
          {4, 6, 0},
          {4, 1, 0},
          {0, 1, 0}},
         {{{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
          {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
          gable,
          gable,
          {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          slope,
          slope,
          gable,
          slope,
          slope,
          {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}}}},
        {"a valley of plain slopes that runs into a gable of a wing closed in by gables",
         {{0, -4, 0},
          {4, -4, 0},
          {4, -3, 0},
          {6, -3, 0},
          {6, 0, 0},
          {8, 0, 0},
          {8, -1, 0},
          {12, -1, 0},
          {12, 2, 0},
          {8, 2, 0},
          {8, 5, 0},
          {6, 5, 0},
          {6, 2, 0},
          {4, 2, 0},
          {4, 1, 0},
          {0, 1, 0}},
         {{{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
          {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
          slope,
          slope,
          slope,
          gable,
          gable,
          gable,
          gable,
          slope,
          gable,
          slope,
          slope,
          {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
          gable,
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}}}},
        // All three once stopped with 600: the first run does not close, the second lets the corner rise.
        {"the mirror: a corner on the stretch of the step wall whose plane a gable beyond the wall's end "
         "shares, facing the other way, rises straight up between them (the body still leaves an edge "
         "without a face)",
         {{0, -2, 0}, {3, -2, 0}, {3, 0, 0}, {6, 0, 0}, {6, 3, 0}, {3, 3, 0}, {3, 2, 0}, {0, 2, 0}},
         {{{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
          {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
          gable,
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
          {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
          {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}}},
         CAusmittlung::WarnungFlaecheOffen},
        {"the same with a gap between the step wall's stretch and the gable's (x = 6, y = 0 to 2)",
         {{0, 0, 0},
          {4, 0, 0},
          {4, -2, 0},
          {10, -2, 0},
          {10, -5, 0},
          {11, -5, 0},
          {11, 5, 0},
          {10, 5, 0},
          {10, 2, 0},
          {6, 2, 0},
          {6, 6, 0},
          {4, 6, 0},
          {4, 1, 0},
          {0, 1, 0}},
         {slope,
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
          slope,
          {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
          slope,
          gable,
          gable,
          slope,
          gable,
          gable,
          {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}}},
         CAusmittlung::WarnungFlaecheOffen},
        {"the same with the corner in the gap (y = 0, x = 2), beyond the gable's end (x = 1) and short of "
         "the step wall's stretch (x = 4 to 8)",
         {{0, 0, 0},
          {1, 0, 0},
          {1, -4, 0},
          {2, -4, 0},
          {2, -5, 0},
          {4, -5, 0},
          {4, -3, 0},
          {8, -3, 0},
          {8, 2, 0},
          {4, 2, 0},
          {4, 6, 0},
          {2, 6, 0},
          {2, 4, 0},
          {1, 4, 0},
          {1, 6, 0},
          {0, 6, 0}},
         {gable,
          slope,
          {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          slope,
          gable,
          slope,
          slope,
          {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          slope,
          {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
          {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
          {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
          slope,
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
          slope}},
        // Once stopped with 600: after a step back the corner (13, 1) stood at its eaves again and found no
        // line up; the second run lets it rise from its line at the event's height.
        {"a corner opened by a step back rises again from its line at the height stepped back to (the body "
         "still leaves an edge without a face)",
         {{0, -2, 0},  {3, -2, 0},  {3, -1, 0}, {6, -1, 0}, {6, 0, 0},  {9, 0, 0},  {9, -3, 0}, {16, -3, 0},
          {16, -2, 0}, {19, -2, 0}, {19, 2, 0}, {16, 2, 0}, {16, 1, 0}, {13, 1, 0}, {13, 3, 0}, {9, 3, 0},
          {9, 4, 0},   {6, 4, 0},   {6, 2, 0},  {3, 2, 0},  {3, 5, 0},  {0, 5, 0}},
         {gable,
          gable,
          gable,
          gable,
          {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          gable,
          {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          gable,
          {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
          gable,
          gable,
          slope,
          {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
          gable,
          slope,
          slope,
          {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
          {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
          {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
          {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}}},
         CAusmittlung::WarnungFlaecheOffen},
        // Once stopped with 600: the corner at (2.75, 2) closed against the wall facing it, and a corner
        // beyond found no line up; the second run lets it rise straight up between the two walls.
        {"a corner standing in two walls of one plane facing opposite ways, a wall beside it, rises straight "
         "up between them",
         {{0, -5, 0}, {2, -5, 0},  {2, -2, 0},  {3, -2, 0},  {3, -4, 0}, {5, -4, 0}, {5, 0, 0},  {8, 0, 0},
          {8, -2, 0}, {12, -2, 0}, {12, -4, 0}, {15, -4, 0}, {15, 2, 0}, {12, 2, 0}, {12, 3, 0}, {8, 3, 0},
          {8, 5, 0},  {5, 5, 0},   {5, 3, 0},   {3, 3, 0},   {3, 2, 0},  {2, 2, 0},  {2, 4, 0},  {0, 4, 0}},
         {{{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          slope,
          {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
          {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
          {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
          slope,
          gable,
          {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
          {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
          {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
          slope,
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
          gable,
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          gable,
          {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          gable,
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}}}},
        // Once stopped with 600: the corner between the step wall of the side y = -4 and the gable y = -2
        // on its line, facing the same way, closed at the wall's foot (4, -2, 2); a step back to 0.8 did
        // not reopen it (its line runs straight down to its eaves corner), and the corner reopened
        // beside it on the gable found no line up.
        {"a step back reopens the corner closed where a step wall meets a gable on its line, facing the same "
         "way",
         {{0, -4, 0},
          {4, -4, 0},
          {4, -2, 0},
          {7, -2, 0},
          {7, 0, 0},
          {10, 0, 0},
          {10, -5, 0},
          {11, -5, 0},
          {11, -3, 0},
          {12, -3, 0},
          {12, 3, 0},
          {11, 3, 0},
          {11, 5, 0},
          {10, 5, 0},
          {10, 2, 0},
          {7, 2, 0},
          {7, 6, 0},
          {0, 6, 0}},
         {{{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          gable,
          gable,
          slope,
          {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          gable,
          {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          gable,
          gable,
          {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
          {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          slope,
          {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          gable,
          {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}}}},
        // Once stopped with 600, as the row before: the step wall y = 4 of one wing and the gable of
        // the other lie on one line across a notch, facing the same way.
        {"the same with the step wall of one wing and the gable of the other on one line across a notch",
         {{0, 0, 0},   {4, 0, 0},   {4, -2, 0},  {6, -2, 0},  {6, 0, 0},   {10, 0, 0},
          {10, -4, 0}, {14, -4, 0}, {14, -1, 0}, {15, -1, 0}, {15, -3, 0}, {19, -3, 0},
          {19, 4, 0},  {15, 4, 0},  {15, 3, 0},  {14, 3, 0},  {14, 2, 0},  {10, 2, 0},
          {10, 4, 0},  {6, 4, 0},   {6, 2, 0},   {4, 2, 0},   {4, 6, 0},   {0, 6, 0}},
         {slope,
          gable,
          slope,
          {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
          {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
          {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
          {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
          slope,
          {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          gable,
          {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
          {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          gable,
          gable,
          gable,
          {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
          gable,
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
          {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
          {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}}}},
        // Once stopped with 599: the corner between the gable y = -2 and the step wall on its line
        // closed and the step wall's side went with it, leaving the plan behind the wall with gables
        // only.
        {"a single slope over a step wall on the line of a gable facing the same way, between two gables",
         {{0, -2, 0}, {2, -2, 0}, {2, -3, 0}, {5, -3, 0}, {5, 4, 0}, {0, 4, 0}},
         {gable, gable, {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}}, gable, gable, gable}},
        // Once covered 33.25 of 33 m2: where the step wall y = -1 closed the corner on the gable
        // facing the other way, the lines of the corners beside the wall followed its side's upper
        // slope past the wall's top, out over the gable to (3, -1.5).
        {"a step wall in the plane of a gable facing the other way, its side sloping on behind the gable",
         {{0, -1, 0},
          {5, -1, 0},
          {5, -4, 0},
          {8, -4, 0},
          {8, 1, 0},
          {5, 1, 0},
          {5, 2, 0},
          {3, 2, 0},
          {3, 3, 0},
          {0, 3, 0}},
         {gable,
          {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
          slope,
          {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
          slope,
          {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
          slope}},
        // Once stopped with 600: where the gable x = 3 went for the step wall in its plane, the corner
        // left at (3, 5) computed its line from that gable's profile, which lies in the wall's plane,
        // and ran level along the wall to (3, 0, 2).
        {"a corner taken over from a gable that went for the step wall in its plane rises between the gable "
         "before it and the wall",
         {{0, -5, 0},
          {3, -5, 0},
          {3, -2, 0},
          {4, -2, 0},
          {4, 5, 0},
          {3, 5, 0},
          {3, 3, 0},
          {2, 3, 0},
          {2, 1, 0},
          {0, 1, 0}},
         {gable,
          slope,
          gable,
          gable,
          gable,
          gable,
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
          {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}}}},
        // Once stopped with 599, a ring left with three gables: the same corner's line.
        {"the same in a plan of two wings, the ring left with three gables once",
         {{0, -1, 0},
          {3, -1, 0},
          {3, -3, 0},
          {7, -3, 0},
          {7, -5, 0},
          {8, -5, 0},
          {8, -4, 0},
          {10, -4, 0},
          {10, 5, 0},
          {8, 5, 0},
          {8, 6, 0},
          {7, 6, 0},
          {7, 1, 0},
          {3, 1, 0},
          {3, 5, 0},
          {0, 5, 0}},
         {{{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
          slope,
          gable,
          gable,
          gable,
          slope,
          {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
          {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
          {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          slope,
          gable,
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          gable}},
        // Once covered 79 of 82 m2: the line of the corner (8, 0), straight up between the step walls
        // x = 10 and y = 1, met the line of the gable corner (8, 1) in the gable's wall y = 1 and split
        // the ring there, and the lower slope of the side (6, 0)-(8, 0) got no face.
        {"two wings joined by a neck under a step wall in the plane of the gable across it, facing the other "
         "way",
         {{0, -1, 0},
          {2, -1, 0},
          {2, -4, 0},
          {6, -4, 0},
          {6, 0, 0},
          {8, 0, 0},
          {8, -3, 0},
          {12, -3, 0},
          {12, 6, 0},
          {8, 6, 0},
          {8, 1, 0},
          {6, 1, 0},
          {6, 5, 0},
          {2, 5, 0},
          {2, 3, 0},
          {0, 3, 0}},
         {{{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
          {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          gable,
          gable,
          {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
          {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
          gable,
          {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          slope,
          slope,
          gable,
          gable,
          slope,
          slope,
          slope,
          slope}},
        // Must still split: the vertical line of the corner (5, 3) meets the line of the corner (4, -1)
        // in the gable's wall x = 4, but it is its right side's wall that lies in that plane.
        {"a corner's line straight up meets a gable corner's line in the plane of its right side's wall",
         {{0, -1, 0},
          {4, -1, 0},
          {4, -2, 0},
          {5, -2, 0},
          {5, -5, 0},
          {9, -5, 0},
          {9, 0, 0},
          {13, 0, 0},
          {13, 2, 0},
          {9, 2, 0},
          {9, 3, 0},
          {5, 3, 0},
          {5, 4, 0},
          {4, 4, 0},
          {4, 6, 0},
          {3, 6, 0},
          {3, 2, 0},
          {0, 2, 0}},
         {slope,
          gable,
          {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
          {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
          {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
          {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
          slope,
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
          {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
          slope,
          gable,
          {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
          slope}},
        // Once stopped with 600: the notch gable (5, 1)-(3, 1) lies in the plane of the step wall y = 1
        // of the side (10, 2)-(6, 2), facing the same way. The corners of that plane with the gables
        // x = 6 (at 4/3, below the wall's foot at 2) and x = 3 rose straight up in it past the wall's
        // top (5), so no line led the corner at (3, 0.5, 6) on, where the side from x = 0 meets that
        // side's upper slope.
        {"the corners in a gable's plane that a step wall facing the same way shares follow that side's "
         "upper slope above the wall",
         {{0, -3, 0},
          {3, -3, 0},
          {3, -5, 0},
          {5, -5, 0},
          {5, -2, 0},
          {6, -2, 0},
          {6, 0, 0},
          {12, 0, 0},
          {12, 6, 0},
          {10, 6, 0},
          {10, 2, 0},
          {6, 2, 0},
          {6, 3, 0},
          {5, 3, 0},
          {5, 1, 0},
          {3, 1, 0},
          {3, 3, 0},
          {0, 3, 0}},
         {{{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
          slope,
          gable,
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          gable,
          {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
          {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          gable,
          {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
          slope,
          {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
          gable,
          gable,
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}}}},
        // The gable (4, 0)-(8, 0) lies in the plane of the step wall y = 0 of the side (2, -1)-(4, -1),
        // facing the same way; a corner of that plane stands at (11, 0) at the wall's top (3), on the
        // edge where the upper slope leaves the wall: following that slope from there stopped with 599.
        {"a corner at the top of a step wall in a gable's plane facing the same way rises as before",
         {{0, 0, 0},
          {2, 0, 0},
          {2, -1, 0},
          {4, -1, 0},
          {4, 0, 0},
          {8, 0, 0},
          {8, -4, 0},
          {14, -4, 0},
          {14, 2, 0},
          {11, 2, 0},
          {11, 1, 0},
          {8, 1, 0},
          {8, 2, 0},
          {4, 2, 0},
          {4, 4, 0},
          {2, 4, 0},
          {2, 1, 0},
          {0, 1, 0}},
         {gable,
          gable,
          {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
          {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
          gable,
          slope,
          slope,
          slope,
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
          {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
          gable,
          gable,
          slope,
          slope,
          {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
          {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
          {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          gable}},
        // The gables x = 4 and y = 0 meet at (4, 0) at the foot (2) of the step wall y = 0 of the side
        // (0, -2)-(4, -2), which shares the second gable's plane facing the same way: rising in that
        // plane to the wall's top and on along the upper slope covered the plan wrongly.
        {"a corner of two gables at the foot of a step wall in one gable's plane facing the same way "
         "rises as before",
         {{0, -2, 0},
          {4, -2, 0},
          {4, -3, 0},
          {6, -3, 0},
          {6, 0, 0},
          {9, 0, 0},
          {9, -4, 0},
          {13, -4, 0},
          {13, 5, 0},
          {12, 5, 0},
          {12, 3, 0},
          {6, 3, 0},
          {6, 6, 0},
          {4, 6, 0},
          {4, 1, 0},
          {0, 1, 0}},
         {{{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
          gable,
          {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          gable,
          slope,
          slope,
          {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
          slope,
          gable,
          {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          slope,
          {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          gable,
          slope,
          slope}},
        // The gables x = 10 and y = -1 meet at (10, -1) at 2, on the face of the step wall y = -1 of the
        // side (8, -2)-(12, -2) between its foot (1.5) and top (3.5), the gable (4, -1)-(8, -1) meeting
        // the wall end to end: rising in that plane to the wall's top stopped with 600.
        {"a corner of two gables on the face of a step wall in one gable's plane facing the same way "
         "rises as before",
         {{0, -5, 0},
          {4, -5, 0},
          {4, -1, 0},
          {8, -1, 0},
          {8, -2, 0},
          {12, -2, 0},
          {12, 2, 0},
          {10, 2, 0},
          {10, 1, 0},
          {8, 1, 0},
          {8, 5, 0},
          {4, 5, 0},
          {4, 3, 0},
          {0, 3, 0}},
         {{{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          slope,
          gable,
          slope,
          {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
          gable,
          {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
          gable,
          slope,
          {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
          {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
          {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}}}},
        // Once refused: the step walls y = -2 of the sides (3, -4)-(7, -4) and (11, -3)-(14, -3) face the
        // same way, and the corner (11, -2, 4) that joined them rose from the level line where their
        // lower slopes meet at 1.2. The eaves corner (3, -4)'s line met that line at (2.4, -2.4), far
        // from the corner, which took that meeting, its one event left, as a step back.
        {"two step walls in one plane facing the same way: the level line where their lower slopes meet, "
         "below the corner that joined them, gives no event",
         {{0, -5, 0},  {3, -5, 0},  {3, -4, 0},  {7, -4, 0}, {7, -5, 0}, {9, -5, 0}, {9, -4, 0},
          {11, -4, 0}, {11, -3, 0}, {14, -3, 0}, {14, 1, 0}, {11, 1, 0}, {11, 2, 0}, {9, 2, 0},
          {9, 6, 0},   {5, 6, 0},   {5, 1, 0},   {3, 1, 0},  {3, 5, 0},  {0, 5, 0}},
         {{{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          slope,
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          slope,
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          gable,
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
          gable,
          {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
          {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
          {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
          {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          slope,
          slope,
          gable,
          gable,
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}}}},
        // Once stopped with 599: where the slopes across the neck reach the gable's top, the lines of
        // the corner that the gable's wall made there part upward, and the floor of the search rose
        // to that height, past the step back at the same height that closes the faces beside it.
        {"two blocks joined by a neck along a gable whose top the slopes on both sides reach at one height",
         {{0, -3, 0},
          {3, -3, 0},
          {3, -1, 0},
          {4, -1, 0},
          {4, -5, 0},
          {8, -5, 0},
          {8, 6, 0},
          {4, 6, 0},
          {4, 1, 0},
          {3, 1, 0},
          {3, 3, 0},
          {1, 3, 0},
          {1, 1, 0},
          {0, 1, 0}},
         {{{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          gable,
          gable,
          {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
          {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
          {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          gable,
          {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
          {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          slope}},
        {"a neck between a gable and a stepped side whose step wall stands in the gable's plane",
         {{0, -4, 0},  {4, -4, 0}, {4, -3, 0}, {7, -3, 0},  {7, 0, 0},   {9, 0, 0},  {9, -3, 0},
          {12, -3, 0}, {12, 0, 0}, {13, 0, 0}, {13, -4, 0}, {17, -4, 0}, {17, 6, 0}, {13, 6, 0},
          {13, 3, 0},  {9, 3, 0},  {9, 1, 0},  {7, 1, 0},   {7, 6, 0},   {0, 6, 0}},
         {slope,
          slope,
          {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
          {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          gable,
          gable,
          gable,
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          gable,
          {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
          gable,
          {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
          {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
          {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
          gable,
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
          {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}}}},
        // Once refused: the same step back, at the height where the lines of a corner part.
        {"a row of six columns stepping up and down, with five gables and stepped sides at the necks",
         {{0, 0, 0},   {5, 0, 0},   {5, -5, 0},  {9, -5, 0}, {9, 0, 0},  {12, 0, 0}, {12, -1, 0},
          {13, -1, 0}, {13, -3, 0}, {17, -3, 0}, {17, 3, 0}, {13, 3, 0}, {13, 5, 0}, {9, 5, 0},
          {9, 2, 0},   {5, 2, 0},   {5, 6, 0},   {1, 6, 0},  {1, 1, 0},  {0, 1, 0}},
         {slope,
          slope,
          gable,
          slope,
          {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
          {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
          gable,
          slope,
          {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
          slope,
          gable,
          {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          slope,
          gable,
          slope,
          gable,
          {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}}}},
        // The step wall x = 2 of the side (4, 1)-(4, 3) runs back over the gable (2, -1)-(2, -2) farther
        // than the gable's other corner stands at the corner's height: the gable ends first, and the corner
        // rises on in the wall as before.
        {"wall steps, a corner before the near end of a gable whose step wall reaches past the gable's other "
         "corner",
         {{0, -1, 0},  {2, -1, 0},  {2, -2, 0},  {4, -2, 0},  {4, -3, 0}, {8, -3, 0}, {8, -5, 0}, {10, -5, 0},
          {10, -1, 0}, {11, -1, 0}, {11, -4, 0}, {13, -4, 0}, {13, 6, 0}, {11, 6, 0}, {11, 2, 0}, {10, 2, 0},
          {10, 6, 0},  {8, 6, 0},   {8, 1, 0},   {4, 1, 0},   {4, 3, 0},  {2, 3, 0},  {2, 4, 0},  {0, 4, 0}},
         {{{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
          gable,
          {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          gable,
          {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
          {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
          gable,
          gable,
          {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
          {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
          gable,
          slope,
          gable,
          gable,
          {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
          gable,
          gable,
          slope,
          {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}}},
         CAusmittlung::WarnungFlaecheOffen},
        // Once stopped with 600: the gables (3, -2)-(3, -4) and (3, 1)-(3, 2) lie in one plane facing
        // opposite ways; the corner between them closed at (3, 0, 2), and the corner after it took the
        // line of the corner (3, 1) from where the walls began to run back over each other. A step back
        // to 1 reopened the closed corner on the far gable's line, off the chain of its own side.
        {"a step back below a corner closed between two gables in one plane facing opposite ways: the corner "
         "takes its side's line back from the next corner",
         {{0, -2, 0},
          {3, -2, 0},
          {3, -4, 0},
          {7, -4, 0},
          {7, -2, 0},
          {15, -2, 0},
          {15, -1, 0},
          {18, -1, 0},
          {18, 6, 0},
          {15, 6, 0},
          {15, 3, 0},
          {7, 3, 0},
          {7, 1, 0},
          {3, 1, 0},
          {3, 2, 0},
          {0, 2, 0}},
         {{{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          gable,
          {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
          gable,
          gable,
          slope,
          slope,
          {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
          {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
          {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
          gable,
          slope,
          {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}}}},
        // The same with the gables (8, -1)-(8, -2) and (8, 3)-(8, 4) in the plane x = 8.
        {"a step back below a corner closed between the gables of two notches in one plane facing opposite "
         "ways",
         {{0, -4, 0},
          {3, -4, 0},
          {3, -5, 0},
          {6, -5, 0},
          {6, -1, 0},
          {8, -1, 0},
          {8, -2, 0},
          {10, -2, 0},
          {10, 0, 0},
          {14, 0, 0},
          {14, 3, 0},
          {8, 3, 0},
          {8, 4, 0},
          {6, 4, 0},
          {6, 6, 0},
          {3, 6, 0},
          {3, 2, 0},
          {0, 2, 0}},
         {gable,
          slope,
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
          {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
          gable,
          {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
          gable,
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          gable,
          {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
          gable,
          gable,
          {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
          {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
          gable}},
        {"a long plan of wall-stepped bays and notches: the level lines in its step walls start at the "
         "corners that rise to them",
         {{0, -5, 0},  {4, -5, 0},  {4, 0, 0},   {10, 0, 0},  {10, -5, 0}, {13, -5, 0},
          {13, -1, 0}, {17, -1, 0}, {17, -4, 0}, {20, -4, 0}, {20, 2, 0},  {17, 2, 0},
          {17, 4, 0},  {13, 4, 0},  {13, 5, 0},  {10, 5, 0},  {10, 6, 0},  {7, 6, 0},
          {7, 5, 0},   {4, 5, 0},   {4, 3, 0},   {0, 3, 0}},
         {{{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          slope,
          {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          slope,
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
          gable,
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          slope,
          {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
          {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
          {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}}}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        for (const int nModus : {CPlaneBuilder::Offen, CPlaneBuilder::Geschlossen})
        {
            CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
            std::vector<CRefPointer<CKennungsObject>> seiten;
            ASSERT_TRUE(AddKurvenGrundriss(ausmittlung, fall.ecken, fall.kurven, seiten));
            ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1) << ausmittlung.GetFehlerCode();
            CSimplePlaneMultiPlane koerper;
            CPlaneBuilder(ausmittlung).Baue(&koerper, nModus);
            const int nCode = ausmittlung.GetFehlerCode();
            EXPECT_TRUE(nCode == 0 || nCode == fall.nWarnung) << nCode;
            const BOOL bGeschlossen = nModus == CPlaneBuilder::Geschlossen;
            EXPECT_TRUE(DeckenGrundriss(koerper, fall.ecken, bGeschlossen));
            EXPECT_TRUE(!bGeschlossen || koerper.IsGeschlossen());
        }
    }
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
}

// Plans the engine once stopped on or roofed unsoundly. Where a corner's line runs into the face of
// a side beyond its neighbours below the level the engine has reached, the event is taken as a step
// back, unless it lies behind the face of a side that closed there; where lines meet outside the eaves, the
// events inside come first, and so do the events whose lines keep to their faces; a corner that turns by
// little more than the tolerance still has its line. Every eaves side keeps its face, no face reaches out of
// the plan and the closed body closes. Each plan: corners counter-clockwise, the pitch of the side from each
// corner to the next.
TEST(CStepEngineTest, EveryPlanClosesWithASoundRoof)
{
    const struct Fall
    {
        const char* pszName;
        std::vector<CPunkt> ecken;
        std::vector<double> neigungen;
    } faelle[] = {
        {"a short side between two valleys: the valley of its far corner runs into the side across the "
         "notch, and the notch's corner into the low side below it",
         {{11, -5, 0},
          {18, 0, 0},
          {19, 0, 0},
          {19, -5, 0},
          {26, -5, 0},
          {21, 3, 0},
          {21, 1, 0},
          {14, 4, 0},
          {0, 3, 0}},
         {0.8941, 0.7892, 0.5556, 0.4304, 0.9872, 0.7897, 0.7247, 1.0067, 0.7884}},
        {"a short side at the end of a notch across a neck from the long side of another: below the corner "
         "where the faces beyond the neck closed, its line runs into the long side's face; the plane of a "
         "side closed there lies lower, but not where its face is",
         {{0, -5, 0},
          {18, -5, 0},
          {18, 0, 0},
          {19, 0, 0},
          {19, -5, 0},
          {26, -5, 0},
          {26, 6, 0},
          {22, 6, 0},
          {22, 3, 0},
          {21, 3, 0},
          {21, 1, 0},
          {14, 1, 0},
          {14, 6, 0},
          {0, 6, 0}},
         {0.6132, 0.6403, 0.7892, 0.5556, 0.4304, 0.9872, 0.751, 0.7285, 1.0401, 0.7897, 0.7247, 1.0067,
          0.9057, 0.7884}},
        {"a narrow step beside a wing: the line of the step's corner runs into the face of the wing's inner "
         "side before it reaches the step's event; the events whose lines keep to their faces come first",
         {{2, 2, 0},
          {2, -5, 0},
          {6, -5, 0},
          {6, -2, 0},
          {7, -2, 0},
          {7, 0, 0},
          {10, 0, 0},
          {10, 6, 0},
          {5, 6, 0},
          {5, 2, 0}},
         {0.9654, 0.5788, 0.7946, 0.4207, 1.0044, 0.6324, 0.8705, 0.762, 0.9967, 0.9804}},
        {"a step in the middle of a long side: the valley of the step's inner corner runs into the face of "
         "a side across the plan whose neighbour on the far side faces it, after the faces between them "
         "closed",
         {{0, -4, 0},
          {15, -4, 0},
          {15, -1, 0},
          {23, -1, 0},
          {23, 3, 0},
          {19, 3, 0},
          {19, 2, 0},
          {14, 2, 0},
          {14, 1, 0},
          {0, 1, 0}},
         {0.9199, 0.4011, 0.6126, 0.9577, 0.9362, 1.0012, 0.3881, 0.9905, 0.5388, 0.9572}},
        {"a short side between a notch and a step: its face and the face beside it close on one level line "
         "at one height, and the corner of the side beyond the step runs into a face across the plan on its "
         "way to the nearer of the two events",
         {{10, 1, 0},
          {10, -2, 0},
          {20, -2, 0},
          {20, 0, 0},
          {23, 0, 0},
          {23, 4, 0},
          {20, 4, 0},
          {20, 2, 0},
          {16, 2, 0},
          {16, 1, 0}},
         {0.9485, 0.9377, 1.0328, 0.4418, 0.6413, 0.6719, 0.9131, 0.35, 0.8398, 0.6165}},
        {"a narrow notch between two sides of a wing: the valley of its corner runs into a face beyond its "
         "neighbours",
         {{15, -4, 0}, {47, -1, 0}, {51, -1, 0}, {48, 4, 0}, {48, 1, 0}, {40, 5, 0}},
         {0.6647, 0.5698, 0.5877, 0.4498, 0.8131, 0.6464}},
        {"a notch with a low side: the valley of its corner runs into a face beyond its neighbours",
         {{16, 0, 0}, {24, -2, 0}, {21, 2, 0}, {21, 1, 0}, {6, 6, 0}, {1, 4, 0}, {0, 1, 0}},
         {0.6490, 0.8465, 0.7151, 0.3609, 0.6843, 0.9592, 1.0084}},
        {"one pitch, a neck beside a valley: the lines of two corners closed high above it meet outside the "
         "eaves",
         {{7, -5, 0},
          {12, -1, 0},
          {12, -5, 0},
          {16, -5, 0},
          {16, 0, 0},
          {26, -5, 0},
          {22, 6, 0},
          {16, 1, 0},
          {7, 1, 0},
          {0, 4, 0}},
         std::vector<double>(10, 0.5007)},
        {"one pitch, a wing whose valley runs into the side across a notch: the notch's side closes only "
         "after that, not where the lines of its corners meet outside the eaves",
         {{7, -5, 0},
          {23, 0, 0},
          {26, -5, 0},
          {26, 0, 0},
          {29, 0, 0},
          {33, 1, 0},
          {29, 6, 0},
          {23, 1, 0},
          {0, 4, 0}},
         std::vector<double>(9, 0.5007)},
        {"one pitch, a corner turning right by 1.3e-5 rad: its sides' planes meet in a line, though their "
         "normals differ by less than the tolerance",
         {{0, 0, 0}, {3, 0, 0}, {3 + 3.5 * std::cos(-1.32e-5), 3.5 * std::sin(-1.32e-5), 0}, {-5, 6, 0}},
         {0.6452}},
        {"one pitch, the valleys of two corners across a neck run into each other: the outline splits there "
         "once, where the first corner's valley reaches the line of the other beyond the face it runs into",
         {{0, 4, 0},
          {-4, 4, 0},
          {-4, 1.5, 0},
          {-7, 1, 0},
          {-8, 5, 0},
          {-11, 5, 0},
          {-11, -4, 0},
          {-8, -4, 0},
          {-7, 0, 0},
          {-4, -0.5, 0},
          {-4, -3, 0},
          {0, -3, 0}},
         {0.7}},
        {"one pitch, a corner turning left by 1.5e-5 rad",
         {{0, 0, 0}, {3, 0, 0}, {3 + 3.5 * std::cos(1.49e-5), 3.5 * std::sin(1.49e-5), 0}, {-5, 6, 0}},
         {0.3829}},
        {"one pitch, a short side on one line with another: the corner made where its face closes stands "
         "where that other face arrives, and the line of the corner beside it passes through it from above",
         {{0, 0, 0}, {11, -3, 0}, {11, -2, 0}, {33, 0, 0}, {20, 6, 0}, {11, 1, 0}, {11, 3, 0}, {3, 3, 0}},
         {0.8897}},
        {"one pitch, the face of a side arrives where a short side's face closes",
         {{12, -4, 0}, {12, -1, 0}, {30, -3, 0}, {14, 5, 0}, {12, 1, 0}, {8, 4, 0}, {8, 2, 0}, {0, 2, 0}},
         {0.7551}},
        {"a valley runs into the face of a side beyond its neighbours before it meets their lines: the "
         "events of its line above that are none",
         {{27, -5, 0}, {27, 0, 0}, {31, 0, 0}, {26, 6, 0}, {26, 2, 0}, {24, 2, 0}, {24, 1, 0}, {20, 1, 0}},
         {0.6701, 1.0367, 0.7056, 0.8346, 0.5876, 0.3644, 0.5901, 0.9919}},
        {"two wings off a long block, the valleys of their corners running into faces across the block",
         {{2, -5, 0},
          {8, -4, 0},
          {8, -3, 0},
          {15, -3, 0},
          {15, 0, 0},
          {20, 0, 0},
          {34, -4, 0},
          {34, 5, 0},
          {17, 2, 0},
          {11, 3, 0},
          {11, 1, 0},
          {0, 3, 0}},
         {0.9794, 0.9338, 0.4822, 0.7681, 1.0192, 1.0030, 0.7535, 0.6885, 0.9430, 0.8241, 0.5992, 0.6893}},
        // Each eaves side once lost its face or gave it twice: the events of a line that runs into a
        // far face came before the split there, or after steps back below the level.
        {"a notch and a step whose corners' valleys run into faces across the plan: the outline splits "
         "at each",
         {{1, -4, 0},
          {4, -4, 0},
          {5, 0, 0},
          {5, -3, 0},
          {11, 3, 0},
          {10, 6, 0},
          {6, 6, 0},
          {6, 2, 0},
          {5, 2, 0},
          {5, 5, 0},
          {0, 4, 0}},
         {0.8785, 0.9771, 0.4329, 0.3876, 0.7653, 0.8544, 0.6128, 0.5417, 0.5132, 0.5318, 0.4227}},
        {"a valley that runs into the face of a flat side across a neck, the parts of the outline closing "
         "apart",
         {{11.41, 0.84, 0},
          {6.07, 1.43, 0},
          {10.53, 3.49, 0},
          {-2.15, 10.07, 0},
          {-3.36, 6.71, 0},
          {-4.9, 6.19, 0},
          {-3.89, 3.29, 0},
          {-7.94, 5.25, 0},
          {-9.1, 3.94, 0},
          {-5.04, -0.76, 0},
          {-7.94, -2.77, 0}},
         {0.7079, 0.3502, 0.799, 0.9176, 0.8378, 1.0465, 0.8595, 0.5316, 0.4739, 0.8323, 1.02}},
        {"a steep short side between two valleys, one of them running into the face of a flat side opposite",
         {{10.83, 0, 0},
          {4.09, 0.54, 0},
          {3.74, 2.36, 0},
          {6.21, 5.8, 0},
          {-2.73, 3.27, 0},
          {1.02, -4.47, 0},
          {2.09, -6.2, 0},
          {3.35, -6.48, 0},
          {8.38, -7.73, 0}},
         {0.5885, 0.4418, 1.0298, 0.5317, 0.8987, 0.6398, 0.5627, 0.8938, 0.3809}},
        {"a wing of steep sides whose inner corner's valley runs into the face of the flat side across the "
         "block",
         {{27, -4, 0},
          {27, 0, 0},
          {31, -5, 0},
          {31, 5, 0},
          {27, 5, 0},
          {27, 2, 0},
          {25, 2, 0},
          {25, 3, 0},
          {14, 3, 0}},
         {0.8343, 0.4105, 0.6223, 0.749, 0.6145, 0.8251, 0.7706, 0.3959, 0.8849}},
        {"one pitch, a long orthogonal plan of wings and notches: where the lines of two corners meet at a "
         "point of three planes, the corner rising from there has its line",
         {{0, -3, 0},  {3, -3, 0},  {3, -2, 0},  {12, -2, 0}, {12, -4, 0}, {14, -4, 0}, {14, 0, 0},
          {15, 0, 0},  {15, -3, 0}, {18, -3, 0}, {18, -4, 0}, {19, -4, 0}, {19, -5, 0}, {22, -5, 0},
          {22, 0, 0},  {27, 0, 0},  {27, -1, 0}, {31, -1, 0}, {31, 0, 0},  {34, 0, 0},  {34, -4, 0},
          {37, -4, 0}, {37, 2, 0},  {34, 2, 0},  {34, 5, 0},  {31, 5, 0},  {31, 2, 0},  {27, 2, 0},
          {27, 4, 0},  {24, 4, 0},  {24, 2, 0},  {22, 2, 0},  {22, 1, 0},  {19, 1, 0},  {19, 2, 0},
          {18, 2, 0},  {18, 1, 0},  {16, 1, 0},  {16, 4, 0},  {15, 4, 0},  {15, 6, 0},  {14, 6, 0},
          {14, 3, 0},  {12, 3, 0},  {12, 1, 0},  {4, 1, 0},   {4, 4, 0},   {3, 4, 0},   {3, 6, 0},
          {0, 6, 0}},
         {0.5402}},
        // The plane builder once left the face of two sides on one line without its notch.
        {"a pitch for each direction, an H whose neck closes: the two sides on the line of the neck's "
         "corners share a plane, and their face keeps the notch the neck's faces leave in it",
         {{0, -1, 0},
          {3, -1, 0},
          {3, 0, 0},
          {5, 0, 0},
          {5, -1, 0},
          {9, -1, 0},
          {9, 5, 0},
          {5, 5, 0},
          {5, 2, 0},
          {3, 2, 0},
          {3, 5, 0},
          {0, 5, 0}},
         {1.0, 1.05, 1.0, 1.15, 1.0, 1.05, 1.1, 1.15, 1.1, 1.05, 1.1, 1.15}},
        {"a pitch for each direction, a wing beside a stub whose neck closes: the face of the two sides on "
         "the neck's line keeps its notch, though the walk that reaches the notch comes after its own",
         {{0, 0, 0},
          {4, 0, 0},
          {4, -1, 0},
          {5, -1, 0},
          {5, -5, 0},
          {9, -5, 0},
          {9, 3, 0},
          {5, 3, 0},
          {5, 1, 0},
          {4, 1, 0},
          {4, 6, 0},
          {0, 6, 0}},
         {0.65, 0.8, 0.65, 0.8, 0.65, 0.7, 0.75, 0.8, 0.75, 0.7, 0.75, 0.8}},
        // Once stopped with 599: the last two corners rose on one line from the foot of two walls.
        {"a long orthogonal plan of many pitches whose last two corners rise between the same two planes: "
         "the lower one's line reaches the higher corner, and the roof closes there",
         {{0, -4, 0},  {4, -4, 0},  {4, -2, 0},  {7, -2, 0},  {7, -4, 0},  {9, -4, 0},  {9, 0, 0},
          {11, 0, 0},  {11, -5, 0}, {13, -5, 0}, {13, -4, 0}, {17, -4, 0}, {17, -2, 0}, {22, -2, 0},
          {22, 0, 0},  {23, 0, 0},  {23, -4, 0}, {25, -4, 0}, {25, -1, 0}, {28, -1, 0}, {28, -5, 0},
          {31, -5, 0}, {31, -3, 0}, {35, -3, 0}, {35, -4, 0}, {38, -4, 0}, {38, 3, 0},  {31, 3, 0},
          {31, 1, 0},  {28, 1, 0},  {28, 3, 0},  {25, 3, 0},  {25, 4, 0},  {23, 4, 0},  {23, 2, 0},
          {22, 2, 0},  {22, 4, 0},  {19, 4, 0},  {19, 1, 0},  {17, 1, 0},  {17, 2, 0},  {12, 2, 0},
          {12, 5, 0},  {11, 5, 0},  {11, 1, 0},  {9, 1, 0},   {9, 2, 0},   {7, 2, 0},   {7, 4, 0},
          {6, 4, 0},   {6, 6, 0},   {0, 6, 0}},
         {0.37491943707840703, 0.74964488540132601, 0.68059041120079544, 0.61126896587445312,
          1.0397148709880715,  0.41709263015193054, 0.60497915519555479, 0.72137462699016686,
          0.83886759421749146, 0.52801500331345363, 0.69017667817378037, 0.56735378891431443,
          0.63405434672379135, 0.76610720939968668, 0.73820897747901582, 0.68258604438480297,
          0.59472644364665317, 0.41622598908877151, 0.87329667786658516, 0.61752506748098168,
          0.86307470089879801, 0.59478631361971201, 0.36921045530596142, 1.0008630801532268,
          0.43215962724958557, 0.53317071591392562, 0.4095910003345567,  0.56380415276472495,
          0.91762014210252385, 0.43330691434325835, 0.61047691754316091, 0.90346242284482159,
          0.51906514158955908, 0.47953707930818401, 0.58791667348011567, 0.90783595749997925,
          0.49630689960859226, 0.54853484635659278, 1.0256273598917396,  0.66068065391236808,
          0.71791260161039627, 1.0300035756825308,  0.77606732134808099, 0.91536439641099032,
          1.0009073286994956,  0.85632012717114092, 1.0468501608918201,  0.65636204066389825,
          0.79844500005324526, 0.58694387909372536, 0.91789075233824979, 0.63541181870248709}},
        // Once stopped with 599: the ring split off closed a corner, then split again.
        {"pitches all but one, two sides on one line sharing theirs: a valley runs into the face across a "
         "notch, the ring split off closes the corner between the two sides on one line and splits again; "
         "when it comes back, its split point's node hangs from that closed corner",
         {{0, -4, 0}, {6, -4, 0}, {6, -1, 0},  {10, -1, 0}, {10, -2, 0}, {14, -2, 0},
          {14, 0, 0}, {16, 0, 0}, {16, -2, 0}, {17, -2, 0}, {17, -1, 0}, {20, -1, 0},
          {20, 4, 0}, {15, 4, 0}, {15, 2, 0},  {14, 2, 0},  {14, 5, 0},  {10, 5, 0},
          {10, 3, 0}, {4, 3, 0},  {4, 6, 0},   {0, 6, 0}},
         {0.6023, 0.6011, 0.5850, 0.6024, 0.5871, 0.5903, 0.5902, 0.5958, 0.5871, 0.5993, 0.5850,
          0.5929, 0.5913, 0.5870, 0.5931, 0.5903, 0.5915, 0.6024, 0.6012, 0.5980, 0.5967, 0.5985}},
        // Once roofed with a face reaching out of the plan: a valley whose line ends where it meets two
        // planes was taken to run into the face of a side beside a gable, as though the gable left that
        // face open.
        {"an orthogonal plan with gables on two of its wings: the valley of a notch's corner reaches the "
         "ridge of the wing beside it where a side beyond a gable has no face",
         {{0, 0, 0},
          {13, 0, 0},
          {13, 9, 0},
          {11, 9, 0},
          {11, 4, 0},
          {7, 4, 0},
          {7, 3, 0},
          {2, 3, 0},
          {2, 5, 0},
          {0, 5, 0}},
         {kPi / 2, 0.70405, kPi / 2, 0.75474, 0.74851, 0.68057, 0.8489, kPi / 2, 0.42273, 0.73676}},
        // Once stopped with 600: the split point was computed along the
        // valley from its drifted start, 2e-5 off the plane of the face it splits, and a later
        // corner's level line missed that plane's lines.
        {"an orthogonal plan of many pitches whose valley splits the outline against the side across a "
         "notch: the level line through the split point meets the lines of the face's plane",
         {{0, -5, 0},  {2, -5, 0},  {2, -2, 0},  {3, -2, 0},  {3, -5, 0},  {5, -5, 0},  {5, -3, 0},
          {13, -3, 0}, {13, -5, 0}, {17, -5, 0}, {17, 0, 0},  {21, 0, 0},  {21, -3, 0}, {25, -3, 0},
          {25, -2, 0}, {28, -2, 0}, {28, 0, 0},  {30, 0, 0},  {30, -4, 0}, {33, -4, 0}, {33, 0, 0},
          {34, 0, 0},  {34, -3, 0}, {35, -3, 0}, {35, 0, 0},  {38, 0, 0},  {38, -1, 0}, {39, -1, 0},
          {39, -4, 0}, {42, -4, 0}, {42, -3, 0}, {46, -3, 0}, {46, 0, 0},  {50, 0, 0},  {50, 2, 0},
          {46, 2, 0},  {46, 6, 0},  {42, 6, 0},  {42, 2, 0},  {35, 2, 0},  {35, 3, 0},  {34, 3, 0},
          {34, 2, 0},  {33, 2, 0},  {33, 6, 0},  {30, 6, 0},  {30, 3, 0},  {28, 3, 0},  {28, 5, 0},
          {25, 5, 0},  {25, 2, 0},  {17, 2, 0},  {17, 6, 0},  {13, 6, 0},  {13, 1, 0},  {9, 1, 0},
          {9, 4, 0},   {5, 4, 0},   {5, 3, 0},   {3, 3, 0},   {3, 1, 0},   {2, 1, 0},   {2, 3, 0},
          {0, 3, 0}},
         {0.6259388049234125, 0.6902303561527026,  0.6214915848587074,  0.8946602863860704,
          1.0239603456180317, 0.9376580641438823,  0.5098581712422146,  0.7715173513430598,
          0.5238105820463486, 0.43234225484829686, 0.892492296142023,   0.5044554547202266,
          0.631666306045991,  0.8155496728352972,  0.4878280680919538,  0.3644332784951621,
          0.9514415824932756, 0.6910504660566994,  0.7427980225806046,  0.4263525369394917,
          0.7412740272358577, 0.5758032530579886,  0.8707114335052173,  0.35407935924358847,
          0.8780965528100593, 0.9262980898722681,  0.39283187579105927, 0.7889337609025768,
          0.9696379629794165, 0.7369911547414094,  0.4787997898351433,  0.8079388298826418,
          0.3867208245553606, 0.7457736235454717,  0.6140401165982229,  0.6591185017365753,
          0.932121670364515,  0.5995020033134315,  0.3642264944697906,  1.0095259568709105,
          0.6194288126702956, 0.5935203827765986,  0.8762119396729757,  0.41777577288640444,
          0.6433697276523332, 0.9303358134835005,  0.5297302653326835,  0.7476211551707239,
          0.5875905759157689, 0.6812746512252271,  0.45064016118412764, 0.4323499426208486,
          0.5662005840640979, 0.5806228714454522,  0.7627667999259768,  0.8018818504034826,
          0.368063645594799,  0.6973234063617052,  0.567957110509928,   0.8598046204100751,
          0.8208970371692179, 0.4560839031303824,  1.0200418636725535,  1.0156183091362483}},
        // Once stopped with 599: the ring that came back after a split took its events in order of
        // height as though it had been split off, and passed over those below its level.
        {"an oblique plan with two gables whose gable corners close before a valley splits the outline: the "
         "ring of the others, which held the gables, takes the events below its level when it comes back",
         {{0.0, 0.0, 0},
          {4.725187772187647, 0.0, 0},
          {6.072140323984727, -7.5367367775385175, 0},
          {17.434699928890975, 0.7949382988554481, 0},
          {20.93718430322945, 4.384416301986272, 0},
          {17.33145821800009, 11.116070377950134, 0},
          {12.336283334726158, 8.278413744799511, 0},
          {11.720252237708628, 13.169733920573742, 0},
          {3.141713731102767, 11.41290348362017, 0}},
         {1.0312599047411188, 0.41582704410031995, kPi / 2, 1.0394754737713312, 0.5007078406267947,
          0.6785512828372535, 0.718581692618111, kPi / 2, 0.7723896134010997}},
        // Once stopped with 599: the ring split off took its events in order of height, though the
        // line of a corner that a gable had left rose from below its level.
        {"an oblique plan of one pitch with three gables whose valley splits the outline after a gable's "
         "corners closed: the ring split off takes the events below its level",
         {{0.0, 0.0, 0},
          {5.824068552954859, 0.0, 0},
          {6.998290783709435, 2.8669240762616397, 0},
          {5.604177038896921, 3.950115006641587, 0},
          {7.418499993870118, 5.526489707909418, 0},
          {6.175920964918328, 7.281098275573422, 0},
          {3.5999407693268766, 13.257128392125647, 0},
          {-4.550796092654399, 14.74484876580899, 0},
          {-6.830127395050061, 12.885745195279686, 0},
          {-8.969989807455459, 6.103623805809551, 0},
          {-6.658965326302204, -2.5336390434335954, 0},
          {-6.400388708103867, -3.2119135221766344, 0},
          {-4.284276196595822, -0.9639969633786081, 0},
          {-3.363884583089654, -3.5543121038100054, 0}},
         {kPi / 2, 0.5531336060085759, 0.5531336060085759, 0.5531336060085759, kPi / 2, 0.5531336060085759,
          0.5531336060085759, 0.5531336060085759, kPi / 2, 0.5531336060085759, 0.5531336060085759,
          0.5531336060085759, 0.5531336060085759, 0.5531336060085759}},
        // Once a roof with a face outside the plan: the lines of two corners that arose above the
        // eaves met below both, and that was taken as a step back.
        {"an oblique plan of one pitch with two gables, one at a reflex corner whose wall's line runs across "
         "the plan past a notch: the corner left where the side before that gable closes rises along the "
         "line, not down it through the notch",
         {{0, 0, 0},
          {3.9673694639859605, 0, 0},
          {5.8238618121015255, -0.50509214681709225, 0},
          {7.7362058503552795, -3.6367963100415839, 0},
          {17.617321472247831, -0.53019194683492565, 0},
          {18.400608282978421, 11.706510223162079, 0},
          {11.26329004010905, 8.1534992064630849, 0},
          {11.583058734203272, 10.904566505168344, 0},
          {11.495873346645878, 14.767924928048181, 0},
          {9.7705114929035659, 10.703065806337692, 0},
          {7.4554584581952863, 13.937745385634452, 0},
          {2.2688605790083605, 10.257313821217553, 0},
          {3.0441038016415014, 8.8749601393413311, 0}},
         {0.6960174149029349, 0.6960174149029349, 0.6960174149029349, 0.6960174149029349, 0.6960174149029349,
          0.6960174149029349, kPi / 2, 0.6960174149029349, 0.6960174149029349, kPi / 2, 0.6960174149029349,
          0.6960174149029349, 0.6960174149029349}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        // A gable's side has no eaves.
        std::vector<bool> traufen;
        for (size_t i = 0; i < fall.ecken.size(); ++i)
            traufen.push_back(fall.neigungen[i % fall.neigungen.size()] < kPi / 2);
        CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
        AddGrundriss(ausmittlung, fall.ecken, fall.neigungen);
        ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1) << ausmittlung.GetFehlerCode();
        for (const int nModus : {CPlaneBuilder::Offen, CPlaneBuilder::Geschlossen})
        {
            CSimplePlaneMultiPlane koerper;
            CPlaneBuilder(ausmittlung).Baue(&koerper, nModus);
            EXPECT_EQ(ausmittlung.GetFehlerCode(), 0);
            const BOOL bGeschlossen = nModus == CPlaneBuilder::Geschlossen;
            EXPECT_TRUE(DeckenGrundriss(koerper, fall.ecken, bGeschlossen));
            EXPECT_TRUE(IstGesund(koerper, fall.ecken, traufen));
            EXPECT_TRUE(!bGeschlossen || koerper.IsGeschlossen());
        }
    }
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
}

// Plans whose valleys run into faces beyond their neighbours: each side's face covers the plan area
// that the roof of these planes gives it (the straight skeleton whose edges move at their slopes,
// computed independently of the engine). Where a valley reaches such a face below the events
// around it, the outline splits there in two that close apart; the engine once closed the faces
// beyond first and stepped back, which gave sound roofs whose faces had other shapes.
TEST(CStepEngineTest, EachSideGetsTheFaceOfItsPlane)
{
    const struct Fall
    {
        const char* pszName;
        std::vector<CPunkt> ecken;
        std::vector<double> neigungen;
        std::vector<double> flaechen;
    } faelle[] = {
        {"a notch whose valley runs into the face of the side across the plan",
         {{0.4, 11.4, 0},
          {-3.5, 3.2, 0},
          {-9.4, 3.2, 0},
          {-5.9, -0.1, 0},
          {-10.9, -3.4, 0},
          {3.2, -4.5, 0},
          {7, -6.5, 0}},
         {0.9671, 0.9755, 0.5235, 0.8146, 0.7288, 0.9882, 1.0279},
         {16.590616, 4.206560, 20.901089, 15.065178, 28.644154, 9.831720, 30.700684}},
        {"a comb of two teeth whose valleys run into the long side",
         {{-6.16, 0.45, 0},
          {-9.89, -2.29, 0},
          {-4.72, -3.39, 0},
          {-6.04, -10.09, 0},
          {-1.54, -5.17, 0},
          {-1.19, -9.45, 0},
          {2.89, -4.5, 0},
          {6.26, -5.28, 0},
          {7.67, -2.21, 0}},
         {0.9132, 1.0368, 0.7677, 0.6961, 0.4679, 0.9061, 1.0454, 0.8374, 0.7708},
         {3.815605, 5.993476, 7.039635, 11.820878, 12.681875, 4.757393, 3.704030, 3.046995, 24.435362}},
        {"a valley that runs into the face of the side across a neck, below the events of both parts",
         {{7.27, 7.52, 0},
          {2.29, 3.42, 0},
          {1.95, 7.43, 0},
          {-6.58, -6.09, 0},
          {-4.82, -9.43, 0},
          {-2.46, -8.53, 0},
          {1.18, -11.63, 0},
          {11.16, -2.4, 0}},
         {0.3634, 0.4414, 0.9868, 0.6813, 0.6746, 1.0127, 0.5548, 0.6319},
         {58.847663, 28.001620, 15.564240, 7.803661, 3.749482, 6.536328, 48.219565, 17.587340}},
        {"a valley that runs into the face of a side two corners on, the part between closing first",
         {{3.86, 3.14, 0},
          {6.38, 8.63, 0},
          {-1.39, 7.67, 0},
          {-1.91, 3.66, 0},
          {-6.93, 7.59, 0},
          {-6.24, -1.09, 0},
          {0.4, -8.34, 0},
          {8.65, -2.13, 0}},
         {0.5901, 0.6304, 0.7728, 0.4256, 0.351, 0.7222, 0.7147, 0.7619},
         {12.729909, 12.697395, 14.941794, 13.843724, 40.912488, 13.598244, 24.311834, 21.316013}},
        {"a valley that runs into the face of a flat side beyond a notch",
         {{9.03, 0.16, 0},
          {-7.07, 4.5, 0},
          {-6.57, 0.88, 0},
          {-4.06, -0.64, 0},
          {-6.77, -3.82, 0},
          {-0.18, -6.26, 0},
          {1.01, -6.1, 0},
          {5.21, -8.32, 0},
          {4.27, -4.23, 0},
          {5.43, -1.6, 0}},
         {0.8757, 0.426, 0.3745, 0.4011, 0.8808, 0.622, 0.781, 0.8474, 0.5429, 0.7965},
         {16.563297, 4.422724, 15.079852, 27.383238, 4.813825, 4.709696, 8.406591, 7.515419, 5.629718,
          6.223841}},
        {"a valley that runs into the face of the long flat side across the plan",
         {{9.8, 2.86, 0},
          {4.41, 2.58, 0},
          {2.93, 3.67, 0},
          {2.75, 9.56, 0},
          {-5.59, 5.57, 0},
          {-3.38, -6.48, 0},
          {-1.52, -8.2, 0},
          {5.84, -6.81, 0},
          {6.62, -4.38, 0},
          {11.1, -2.42, 0}},
         {0.8851, 0.6425, 0.85, 0.5703, 0.8394, 0.3674, 0.9848, 0.8404, 0.8738, 0.6665},
         {15.273002, 5.734494, 11.681956, 28.531379, 14.942019, 59.466448, 5.474830, 6.244009, 10.807092,
          15.190223}},
        {"one pitch, two valleys that run into faces across the plan one after the other: the part split off "
         "splits again",
         {{9.62, -0.95, 0},
          {-5.8, 10.18, 0},
          {-6.63, 6.34, 0},
          {-6.46, 3.58, 0},
          {-8.72, 3.2, 0},
          {-11.9, -0.64, 0},
          {-6.44, -1.48, 0},
          {-6.64, -4.73, 0},
          {8.48, -4.23, 0},
          {5.14, -0.98, 0}},
         {0.9787},
         {38.585182, 4.629585, 13.121719, 7.958785, 5.820333, 11.794543, 11.527359, 33.180551, 18.587402,
          12.228941}},
        {"one pitch, two notches whose valleys run into the faces across them, each splitting the outline",
         {{9.93, -0.79, 0},
          {-5.15, 10.19, 0},
          {-2.8, 2.92, 0},
          {-8.26, 5.3, 0},
          {1.39, -8.95, 0},
          {2.28, -4.57, 0},
          {4.83, -6.81, 0},
          {7.87, -5.02, 0},
          {4.66, -1.04, 0}},
         {0.5956},
         {29.405074, 16.733472, 11.332813, 25.410870, 9.227850, 9.522271, 3.306225, 13.055379, 11.132897}},
        {"a wing whose inner corner's valley runs into the face of a side that faces it across the block",
         {{13, 0, 0},
          {13, -2, 0},
          {15, -2, 0},
          {15, -5, 0},
          {18, -5, 0},
          {18, 1, 0},
          {15, 1, 0},
          {13, 6, 0},
          {0, 5, 0}},
         {0.3783, 1.0348, 0.9884, 0.5928, 0.8209, 0.641, 0.3986, 0.9804, 0.7221},
         {4.514501, 0.639574, 2.755359, 4.201467, 5.860933, 4.697176, 17.255473, 8.997574, 19.077942}},
        {"a narrow notch whose corner's valley runs into the face of the side that faces it: the new corners "
         "rise along level lines",
         {{5, -1, 0},
          {6, -4, 0},
          {8, -4, 0},
          {8, 0, 0},
          {9, 0, 0},
          {9, -3, 0},
          {14, -4, 0},
          {9, 6, 0},
          {0, 6, 0}},
         {0.7502, 1.0449, 0.5564, 0.859, 0.8222, 0.3847, 0.7555, 0.5791, 0.5865},
         {5.420639, 0.456048, 7.141819, 5.708311, 2.448751, 8.632782, 12.874542, 18.549107, 13.268000}},
        {"a step whose corner's valley runs into the face of a flat side opposite",
         {{3, -3, 0}, {7, 0, 0}, {9, 0, 0}, {21, -5, 0}, {13, 3, 0}, {13, 1, 0}, {0, 6, 0}},
         {0.9977, 1.0396, 0.3797, 0.8473, 0.8872, 0.3943, 0.4961},
         {3.186247, 1.779591, 15.393853, 5.252790, 1.447990, 27.921592, 14.017937}},
        {"one pitch, two sides facing each other, all but parallel: their ridge is all but level, and "
         "where a valley meets it the point lies in all three planes, so the faces through it lie in theirs",
         {{5.34246, 0.43958, 0},
          {5.82158, 2.95851, 0},
          {6.09522, 5.02115, 0},
          {2.40765, 4.53886, 0},
          {1.44886, 6.73617, 0},
          {-2.48776, 7.87142, 0},
          {-5.99959, 6.95370, 0},
          {-3.84674, 2.02001, 0},
          {-8.55033, 0.44460, 0},
          {-5.00647, -1.06043, 0},
          {-9.79369, -5.33242, 0},
          {-4.31911, -4.97833, 0},
          {-2.20242, -5.05237, 0},
          {0.95163, -3.98919, 0},
          {1.58048, -4.38726, 0},
          {5.24266, -5.81736, 0},
          {5.32947, -1.35991, 0}},
         {0.8365},
         {6.826870, 1.625792, 9.796402, 9.679918, 8.898157, 4.561431, 17.480890, 7.962380, 7.358639,
          13.964818, 5.278670, 4.480754, 11.643327, 4.256985, 5.050596, 6.863237, 6.842044}},
        // Once stopped with 599: the face a valley ran into had a corner all but at the valley's height.
        {"one pitch, a valley that runs into the face of a side across the plan all but at the height of "
         "that face's corner, which an event just below made",
         {{4.8099903447028893, -0.097978518099349696, 0}, {6.0061293194552396, 1.005956380742326, 0},
          {4.2324112057716183, 2.0065852564488686, 0},    {6.7293246866922614, 6.5881294964899144, 0},
          {6.4639800400563354, 9.4991154606227983, 0},    {1.5695644390003705, 6.4545135932762498, 0},
          {0.48622323921325566, 8.3426887175262827, 0},   {-3.09506111019782, 10.567432972592236, 0},
          {-1.9616370267753345, 3.5878775474570221, 0},   {-4.7594297270223267, 5.2812277009043118, 0},
          {-7.3184577139862821, 5.709104728947719, 0},    {-5.7656336586678973, 2.0837419455601029, 0},
          {-11.542158004759292, 1.9017884953097532, 0},   {-9.9005374280457605, -1.7148705771633055, 0},
          {-5.3080131887070516, -1.9983621582021238, 0},  {-3.5423682866804054, -2.9169703842492738, 0},
          {-5.9110426947989394, -8.3897927865065469, 0},  {-2.544867784404508, -5.7055022204822476, 0},
          {-0.91591571430355445, -9.5916157227091219, 0}, {0.41329491734826201, -5.4426254638820817, 0},
          {2.4923688746200412, -7.4889117657307605, 0},   {6.3552804186345098, -8.2500825559952755, 0},
          {6.5373414051187124, -6.0514244290722674, 0},   {4.6690525205057014, -2.5578994177484367, 0},
          {5.9531267500393366, -1.9010299521870151, 0}},
         {0.70036962048442963},
         {2.437068, 3.995232,  14.293092, 2.218894, 12.069394, 6.300199, 3.627312, 17.611521, 13.751126,
          1.665345, 8.341090,  12.485971, 3.753829, 8.353519,  8.662920, 6.320351, 3.453304,  5.604796,
          7.501175, 12.791315, 5.032816,  1.721465, 12.055678, 3.636984, 4.992639}},
        {"two valleys that run into faces across the plan at all but one height: the second runs into the "
         "face of the first one's side just above the corner that the first split made",
         {{7.9573136461748781, -0.046043478882893285, 0},
          {4.1920914363767139, 2.0042374190582706, 0},
          {7.1828944711660148, 9.5192324922590839, 0},
          {3.1892270929460138, 8.031912470064567, 0},
          {-1.1694760740035566, 8.9875522527820788, 0},
          {-1.899026770059012, 5.2068090278953356, 0},
          {-5.8294411593220543, 7.7990393735916408, 0},
          {-6.2783810617745628, 2.8227714609161025, 0},
          {-7.3450749580941705, 0.069037548049773884, 0},
          {-10.741957503953364, -5.2723927258983254, 0},
          {-7.6489658811915344, -8.754164533262303, 0},
          {-1.8420669338959592, -4.3370765902813497, 0},
          {0.25179565964105421, -8.3225396482251313, 0},
          {4.3199492261124179, -9.3011560784991687, 0},
          {4.175301526667166, -3.8350972323364867, 0},
          {8.4091133674402929, -2.0916652973572694, 0}},
         {0.98697833140616487, 0.82155353749978888, 1.0247205755533701, 0.98557649997785068,
          0.39611621287348309, 0.39867746525237791, 0.42199160480400583, 0.93856638133092907,
          0.47000474312229235, 0.50529153338031274, 0.52729337537322185, 0.76625987417188535,
          0.70586894650668763, 0.35683935955991386, 0.62912146305191907, 0.80689284756127444},
         {6.762172, 13.468710, 3.397967, 2.849791, 36.141824, 31.885941, 3.090858, 13.765242, 5.299066,
          7.585143, 28.905594, 10.092012, 2.980170, 17.312000, 19.143120, 1.655665}},
        // Once stopped with 599: the events of one point of many planes computed just below the level.
        {"one pitch, lines that meet in one point of several planes, their events computed up to 5e-5 "
         "apart in height: those just below the level close in order, not as steps back",
         {{7.0370597144822336, 0.085925055608012071, 0},  {11.19389197277852, 3.0870929364251829, 0},
          {8.0586365401064146, 5.1980993584507091, 0},    {4.7013548018116298, 4.2280623773822903, 0},
          {6.6449488729627184, 8.7434183674386734, 0},    {2.4276322459306581, 6.1729439139311557, 0},
          {0.732725914168734, 9.5311745457513162, 0},     {-1.1912565196331062, 8.2799429364809178, 0},
          {-4.9403247318300023, 8.4553613552900604, 0},   {-2.4870923434091718, 3.699478368443208, 0},
          {-5.4653005584541736, 4.5787742834985625, 0},   {-8.9061371609151418, 2.6938524735890894, 0},
          {-9.4533654293206286, 1.3268389028059602, 0},   {-6.935732687426948, -1.2705385816179176, 0},
          {-9.5367418574874101, -4.015893856269618, 0},   {-8.6497837688688737, -5.5666643090935048, 0},
          {-5.930236832821512, -6.9182981128425629, 0},   {-4.6291618132193326, -8.6149703444819092, 0},
          {-0.79186746620198911, -4.5643902598645987, 0}, {1.2474925098110032, -8.6039316719430481, 0},
          {2.3553507659049164, -7.9646089357541312, 0},   {3.132455922223611, -4.944525687627694, 0},
          {7.4946863801089032, -7.6642666693829353, 0},   {9.5294992190526759, -5.7297320382255856, 0},
          {9.5380489888745963, -2.5562948162274348, 0}},
         {0.44917897868457157},
         {11.858183, 3.757550, 13.624511, 8.710141,  5.935259,  10.120343, 3.306685, 4.999939, 16.911414,
          20.316836, 7.161110, 1.076353,  13.356839, 13.099528, 1.524422,  7.790350, 2.430272, 20.241665,
          11.585323, 0.553602, 8.593801,  18.459748, 3.279859,  5.506901,  15.074848}},
        // Once stopped with 599: a valley that runs into a face just below the event that came first.
        {"one pitch, a valley that runs into the face of a side across the plan 1e-5 below where that face's "
         "far corner closes: the split still comes after that event",
         {{10.15043391427287, 0.11985457899076256, 0},   {4.0410714471425955, 1.0514460547530964, 0},
          {5.8607031195548176, 3.0110808635875284, 0},   {4.2169627270326311, 3.1707010082683942, 0},
          {5.5098880629700053, 5.2563330488157538, 0},   {4.1200932865913211, 7.8285347639561476, 0},
          {2.5035800999404181, 6.5781272533763087, 0},   {1.3658739359420606, 6.9106780793072708, 0},
          {-1.3324125345682176, 11.454230608605918, 0},  {-0.75183161617892635, 4.2826756006551649, 0},
          {-3.7124953285874098, 7.1437586587437849, 0},  {-5.9134924225604797, 8.0073576130598276, 0},
          {-8.7551110248378876, 8.1660419981189314, 0},  {-6.6698908497905496, 3.8194808891404315, 0},
          {-6.3371202264465634, 2.4601582491620682, 0},  {-4.8416906762512557, 0.56827579169334519, 0},
          {-10.85809981182118, -0.29142641655265672, 0}, {-6.3721171425018666, -1.6480432739668003, 0},
          {-8.9945904930071237, -5.339604459166563, 0},  {-2.8763516233003106, -2.804268605227485, 0},
          {-5.8953699798910657, -6.7723685231671338, 0}, {-1.961964652093005, -4.7420702498438372, 0},
          {-2.8076379925313413, -9.5402382582613914, 0}, {-0.19443358902594901, -8.3339702428373386, 0},
          {0.66817015627406873, -5.326409383338123, 0},  {2.2788086550529756, -7.4940698755555344, 0},
          {4.9595656604408243, -6.7892878962372647, 0},  {7.7230392468749409, -7.0529753470952965, 0},
          {6.9126777154991519, -4.5791429199560492, 0},  {3.8311800179286926, -1.9899609421569469, 0},
          {6.9650190459122312, -1.1895916677563823, 0}},
         {0.35453823204059021},
         {7.820014,  4.313645,  2.403268,  7.249856, 2.432023,  2.561732, 4.174958,  3.557828,
          11.707023, 16.773252, 3.805821,  2.186615, 6.628473,  3.135645, 10.843835, 6.464419,
          3.511157,  4.696779,  13.210304, 7.331362, 3.996092,  6.730546, 1.747815,  5.716213,
          8.829030,  4.722203,  2.710195,  1.868977, 11.793139, 7.137141, 1.614259}},
        // Once stopped with 600: after a split the run's end moved on to a run below the level.
        {"splits one after the other, then a run at one height whose end meets the next corner's line far "
         "below: the ring split off takes the event at its own height",
         {{4.3824680367212938, -0.075286909776074606, 0}, {8.4673518089589788, 1.9426476894604099, 0},
          {7.260804307412462, 2.554609029402787, 0},      {3.5847157508348451, 2.2106465806622739, 0},
          {6.8503360441317964, 5.6076932553755574, 0},    {4.1131680531854311, 4.9408736193662053, 0},
          {6.1424872897410063, 9.9740918007614763, 0},    {2.63474942850047, 7.9932316435065411, 0},
          {0.72383178101296053, 4.6219982261343118, 0},   {0.13173828261144088, 6.9592618409072031, 0},
          {-0.26242528021177036, 4.0920581820466095, 0},  {-3.249657526496593, 11.180697830415422, 0},
          {-4.6452627395059061, 10.048937100787846, 0},   {-4.5816166154997768, 5.9372521899094268, 0},
          {-5.383020004894953, 4.8568414909657314, 0},    {-9.9851363425563289, 5.8286898977233159, 0},
          {-5.4732337363720758, 2.6681880738240213, 0},   {-7.00343226642857, 1.7550647744033525, 0},
          {-4.2633193019659688, 0.47453471274875492, 0},  {-6.963940374798022, -0.56483347008342388, 0},
          {-11.525272650618408, -2.783902242147489, 0},   {-9.1819632082681881, -3.9472725568358098, 0},
          {-9.5769513318583801, -7.1064107294888856, 0},  {-3.0539119879625209, -3.3249388815918572, 0},
          {-4.9021274881469727, -6.6721913968035542, 0},  {-3.9106342999193711, -8.7880929431750836, 0},
          {-3.9750438106982653, -10.582329064907006, 0},  {-1.3575888486879357, -10.58918477913654, 0},
          {0.27311754580852843, -5.7461441716023796, 0},  {1.0300533943983416, -5.1844889990647687, 0},
          {3.9165077262431103, -9.5025001829206701, 0},   {3.8046546358389302, -5.4460143211963281, 0},
          {4.1481857790478074, -4.1680566275170312, 0},   {4.4924725295644903, -3.9292338020019639, 0},
          {9.8963027765192262, -4.9330309315043097, 0},   {8.1670102827207298, -3.2827844388317304, 0},
          {11.197721441509541, -1.6043163280507144, 0}},
         {0.3527126646164872,  0.76868028256336163, 0.61199515473623456, 0.89029460130394544,
          0.49121244437495759, 0.72685611172451048, 0.78225679050627295, 0.87289266730511605,
          1.022084773776518,   0.56306293002946128, 0.89878799234690399, 0.36335921324161813,
          0.90241034741436388, 0.82132303259889283, 0.4976657379917992,  0.99327441895883051,
          1.0127518362042522,  0.85322569201933973, 0.46565873101194882, 0.5183745386939862,
          0.35004182987159532, 0.53836728999903072, 0.69625726955531775, 0.53053692175614575,
          0.4933141270123606,  0.43585803540150114, 0.83064761366361983, 0.94250205293467149,
          0.59756057259930029, 0.49605706427292523, 0.77107413349739995, 0.54684720538709053,
          0.84700349965735278, 0.92388772650062045, 0.37232525997073007, 0.44973267163321545,
          1.0218711951195829},
         {16.124185, 0.182018, 3.255931,  3.065479, 3.916833, 8.479959,  2.705696,  4.572651,
          0.457974,  5.516166, 10.957149, 8.565422, 3.001222, 4.115438,  3.510243,  2.954235,
          1.663212,  6.119165, 14.483836, 2.942749, 2.662452, 5.322677,  13.020394, 18.462124,
          6.739523,  2.720426, 1.185242,  6.285695, 4.815146, 10.801098, 2.530495,  0.580239,
          3.933523,  2.134407, 3.135352,  8.376167, 8.125609}},
        // Once stopped with 600: without splits at the ridges of sides running against each other.
        {"one pitch, a long orthogonal plan of wings and notches: with the ridges of sides running against "
         "each other left to the level lines it stopped with 600; split there too, its outline closes",
         {{0, 0, 0},   {3, 0, 0},   {3, -3, 0},  {11, -3, 0}, {11, -2, 0}, {14, -2, 0}, {14, -5, 0},
          {16, -5, 0}, {16, -4, 0}, {20, -4, 0}, {20, -3, 0}, {21, -3, 0}, {21, -4, 0}, {27, -4, 0},
          {27, -5, 0}, {29, -5, 0}, {29, 0, 0},  {33, 0, 0},  {33, -5, 0}, {35, -5, 0}, {35, 0, 0},
          {40, 0, 0},  {40, -4, 0}, {41, -4, 0}, {41, -2, 0}, {44, -2, 0}, {44, -3, 0}, {47, -3, 0},
          {47, 6, 0},  {41, 6, 0},  {41, 5, 0},  {40, 5, 0},  {40, 1, 0},  {38, 1, 0},  {38, 3, 0},
          {35, 3, 0},  {35, 2, 0},  {29, 2, 0},  {29, 6, 0},  {24, 6, 0},  {24, 4, 0},  {20, 4, 0},
          {20, 6, 0},  {16, 6, 0},  {16, 2, 0},  {14, 2, 0},  {14, 1, 0},  {11, 1, 0},  {11, 3, 0},
          {3, 3, 0},   {3, 2, 0},   {0, 2, 0}},
         {0.88974078842050219},
         {12.5,  8, 31, 6.75, 16.5,  7.75, 3, 1,   23.25, 6.75,  0,     3.75, 0,    1, 0, 21, 0,     5,
          0,     5, 0,  13,   0,     1,    0, 1.5, 0,     16.75, 19.25, 3,    3.25, 0, 8, 2,  17.25, 1.25,
          15.25, 0, 0,  5,    23.25, 0,    0, 10,  0,     0,     0,     0,    0,    0, 0, 1}},
        {"one pitch, another long orthogonal plan of wings and notches that stopped with 600 until its "
         "outline split at the ridges of sides running against each other too",
         {{0, -2, 0},  {1, -2, 0},  {1, -4, 0},  {3, -4, 0},  {3, 0, 0},   {4, 0, 0},   {4, -1, 0},
          {5, -1, 0},  {5, -2, 0},  {8, -2, 0},  {8, -4, 0},  {12, -4, 0}, {12, -1, 0}, {14, -1, 0},
          {14, -2, 0}, {17, -2, 0}, {17, -5, 0}, {21, -5, 0}, {21, 0, 0},  {23, 0, 0},  {23, -1, 0},
          {24, -1, 0}, {24, -5, 0}, {27, -5, 0}, {27, -3, 0}, {30, -3, 0}, {30, 3, 0},  {27, 3, 0},
          {27, 6, 0},  {24, 6, 0},  {24, 1, 0},  {23, 1, 0},  {23, 4, 0},  {21, 4, 0},  {21, 5, 0},
          {14, 5, 0},  {14, 1, 0},  {12, 1, 0},  {12, 4, 0},  {8, 4, 0},   {8, 2, 0},   {5, 2, 0},
          {5, 1, 0},   {4, 1, 0},   {4, 2, 0},   {3, 2, 0},   {3, 6, 0},   {1, 6, 0},   {1, 2, 0},
          {0, 2, 0}},
         {0.75513376045097036},
         {15.5,  6, 5,    8.75, 5.5,  0.75, 5,    3,    0, 8,    0, 11,   0, 11.25, 0,    6,   6.25,
          14.25, 0, 0.75, 0,    15.5, 0,    7.5,  6.75, 9, 6.75, 0, 3.25, 0, 5.5,   3.75, 8,   0,
          12.25, 0, 0,    0,    0,    0,    8.25, 0,    0, 0.75, 0, 0,    0, 0,     0,    3.75}},
        // Once a face facing down: the ridge ran on past the gable to the hip beyond. The areas are the
        // skeleton's with the gable standing still.
        {"one pitch, the gable of a notch on the line where the slopes of the wing beside it meet the long "
         "side's at one height: the ridge ends where the gable's wall line begins",
         {{0, 0, 0},
          {21, 0, 0},
          {21, 7, 0},
          {14, 7, 0},
          {14, 3, 0},
          {11, 3, 0},
          {11, 6, 0},
          {4, 6, 0},
          {4, 9, 0},
          {0, 9, 0}},
         {0.9333541897913891, 0.9333541897913891, 0.9333541897913891, 0.9333541897913891, kPi / 2,
          0.9333541897913891, 0.9333541897913891, 0.9333541897913891, 0.9333541897913891, 0.9333541897913891},
         {54.25, 12.25, 12.25, 7.75, 0, 4.5, 20, 6, 4, 15}},
        // Once sound by its areas, but with faces folded over a part of the plan under two of them. The
        // areas are the skeleton's as its gables near the vertical (within 0.002 beside a gable).
        {"a house with three gables whose reflex corner's valley runs into the face of a side across the "
         "plan: the outline splits there, although gables stand in it",
         {{0, 0, 0},
          {7.564588096727673, 5.551115123125783e-17, 0},
          {10.604140770559367, 4.796731231403784, 0},
          {13.915357457744559, 6.817173029160997, 0},
          {8.904111594064666, 9.177485008103453, 0},
          {9.007310956856958, 10.75410457865838, 0},
          {13.174376550817042, 12.738063481571572, 0},
          {12.820536782689453, 12.94723488778523, 0},
          {13.148298318101968, 14.126735229343147, 0},
          {8.954375421379673, 19.37531270991265, 0},
          {4.20137674831046, 13.862659343277883, 0},
          {-3.232379503554477, 11.413306057034305, 0}},
         {0.8833171666647319, 0.47844874935151505, 0.5670415296133333, kPi / 2, 0.6638746911136627,
          0.9498034174367886, kPi / 2, 0.8272637049818687, kPi / 2, 0.8773948922487811, 0.6317011361798122,
          0.7336378871930281},
         {8.757334, 37.661769, 27.989427, 0, 3.779832, 15.054847, 0, 6.798707, 0, 30.368763, 24.168571,
          33.855603}},
        // Orthogonal plans of one pitch, split at the ridges from the start: without, the faces beside
        // narrow necks closed sound but in other shapes (the sides named were off by 0.25 to 2 m²). The
        // comb of wings in the table of refused roofs below is another such plan.
        {"one pitch, an orthogonal plan of 64 corners whose valleys run into faces across narrow necks "
         "(sides 4, 13, 15, 38, 44, 55)",
         {{0, -2, 0},  {2, -2, 0},  {2, -1, 0},  {3, -1, 0},  {3, 0, 0},   {6, 0, 0},   {6, -5, 0},
          {9, -5, 0},  {9, -2, 0},  {11, -2, 0}, {11, -4, 0}, {16, -4, 0}, {16, 0, 0},  {17, 0, 0},
          {17, -5, 0}, {19, -5, 0}, {19, -1, 0}, {20, -1, 0}, {20, -3, 0}, {22, -3, 0}, {22, -2, 0},
          {29, -2, 0}, {29, -3, 0}, {30, -3, 0}, {30, -4, 0}, {31, -4, 0}, {31, -5, 0}, {33, -5, 0},
          {33, -3, 0}, {35, -3, 0}, {35, -4, 0}, {39, -4, 0}, {39, -2, 0}, {43, -2, 0}, {43, 4, 0},
          {35, 4, 0},  {35, 2, 0},  {33, 2, 0},  {33, 3, 0},  {31, 3, 0},  {31, 4, 0},  {30, 4, 0},
          {30, 3, 0},  {29, 3, 0},  {29, 1, 0},  {22, 1, 0},  {22, 2, 0},  {20, 2, 0},  {20, 1, 0},
          {19, 1, 0},  {19, 5, 0},  {17, 5, 0},  {17, 3, 0},  {16, 3, 0},  {16, 4, 0},  {15, 4, 0},
          {15, 1, 0},  {9, 1, 0},   {9, 3, 0},   {3, 3, 0},   {3, 1, 0},   {2, 1, 0},   {2, 3, 0},
          {0, 3, 0}},
         {0.46990552564595633},
         {29.75, 3,    3,    0.75, 7.25,  7.5, 4.25, 7.5, 0, 4, 11.5, 6.5, 0,  7, 0, 8.25,
          0,     3.25, 13.5, 2,    0,     6,   0,    2,   0, 1, 0,    4.5, 0,  7, 0, 4.25,
          0,     9,    15.5, 0,    11.75, 0,   14,   0.5, 0, 0, 0,    0,   27, 0, 0, 0,
          0,     0,    1,    0,    0,     0,   0,    2.5, 0, 0, 0,    2,   0,  0, 0, 4}},
        {"one pitch, an orthogonal plan of 56 corners whose valleys run into faces across narrow necks "
         "(sides 3, 6, 7, 34)",
         {{0, 0, 0},   {4, 0, 0},   {4, -4, 0},  {6, -4, 0},  {6, -5, 0},  {8, -5, 0},  {8, -1, 0},
          {9, -1, 0},  {9, 0, 0},   {19, 0, 0},  {19, -5, 0}, {22, -5, 0}, {22, -2, 0}, {23, -2, 0},
          {23, -4, 0}, {27, -4, 0}, {27, -2, 0}, {31, -2, 0}, {31, -1, 0}, {32, -1, 0}, {32, -3, 0},
          {33, -3, 0}, {33, -1, 0}, {35, -1, 0}, {35, 0, 0},  {38, 0, 0},  {38, 6, 0},  {35, 6, 0},
          {35, 3, 0},  {33, 3, 0},  {33, 5, 0},  {32, 5, 0},  {32, 3, 0},  {31, 3, 0},  {31, 1, 0},
          {27, 1, 0},  {27, 4, 0},  {23, 4, 0},  {23, 2, 0},  {22, 2, 0},  {22, 3, 0},  {19, 3, 0},
          {19, 4, 0},  {15, 4, 0},  {15, 6, 0},  {11, 6, 0},  {11, 1, 0},  {9, 1, 0},   {9, 6, 0},
          {8, 6, 0},   {8, 4, 0},   {6, 4, 0},   {6, 1, 0},   {3, 1, 0},   {3, 5, 0},   {0, 5, 0}},
         {0.45693996456332531},
         {23,   5.75, 7, 5.25, 3.25, 6, 6,    6,    0,   7.75, 0, 6,   11.75, 8, 0, 9.75, 0, 1.25, 0,
          2,    0.25, 2, 0,    1.75, 0, 6.75, 6.5,  4.5, 10.5, 0, 2.5, 0,     0, 3, 12,   0, 14,   0,
          5.75, 0,    0, 1.75, 0,    4, 0,    7.75, 0,   0,    0, 1,   0,     0, 0, 5,    0, 5.25}},
        {"one pitch, an orthogonal plan of 58 corners whose valleys run into faces across narrow necks "
         "(sides 0, 5, 7, 48)",
         {{0, -1, 0},  {4, -1, 0},  {4, -2, 0},  {7, -2, 0},  {7, -1, 0},  {10, -1, 0}, {10, -4, 0},
          {13, -4, 0}, {13, -1, 0}, {15, -1, 0}, {15, -2, 0}, {18, -2, 0}, {18, -1, 0}, {20, -1, 0},
          {20, -4, 0}, {24, -4, 0}, {24, -3, 0}, {25, -3, 0}, {25, 0, 0},  {32, 0, 0},  {32, -4, 0},
          {36, -4, 0}, {36, 0, 0},  {39, 0, 0},  {39, -3, 0}, {46, -3, 0}, {46, -1, 0}, {48, -1, 0},
          {48, -4, 0}, {50, -4, 0}, {50, -2, 0}, {51, -2, 0}, {51, 3, 0},  {50, 3, 0},  {50, 5, 0},
          {48, 5, 0},  {48, 4, 0},  {45, 4, 0},  {45, 2, 0},  {41, 2, 0},  {41, 5, 0},  {39, 5, 0},
          {39, 4, 0},  {32, 4, 0},  {32, 5, 0},  {24, 5, 0},  {24, 3, 0},  {20, 3, 0},  {20, 1, 0},
          {15, 1, 0},  {15, 5, 0},  {10, 5, 0},  {10, 3, 0},  {7, 3, 0},   {7, 6, 0},   {4, 6, 0},
          {4, 4, 0},   {0, 4, 0}},
         {0.44510873682784591},
         {33.75, 4.5,  5.75, 6.75, 0,    9.25, 11.25, 4.5, 0,    1.25, 0, 1.25, 0,   9.75, 0,
          2,     13.5, 6.5,  27.5, 8,    0,    8,     0,   6.25, 0,    4, 0,    4.5, 0,    5.25,
          0,     5.5,  19,   0,    22,   0,    31.25, 4,   11,   4,    0, 0,    0,   2.25, 0,
          4,     0,    0,    6.25, 7.75, 0,    0,     0,   0,    2.25, 0, 0,    6.25}},
        {"one pitch, an orthogonal plan of 72 corners whose valleys run into faces across narrow necks "
         "(sides 8, 29, 33, 40)",
         {{0, -3, 0},  {1, -3, 0},  {1, -5, 0},  {5, -5, 0},  {5, -1, 0},  {8, -1, 0},  {8, -5, 0},
          {12, -5, 0}, {12, 0, 0},  {14, 0, 0},  {14, -5, 0}, {17, -5, 0}, {17, 0, 0},  {18, 0, 0},
          {18, -2, 0}, {24, -2, 0}, {24, -3, 0}, {28, -3, 0}, {28, 0, 0},  {31, 0, 0},  {31, -4, 0},
          {35, -4, 0}, {35, 0, 0},  {36, 0, 0},  {36, -5, 0}, {39, -5, 0}, {39, -3, 0}, {43, -3, 0},
          {43, 0, 0},  {45, 0, 0},  {45, -5, 0}, {46, -5, 0}, {46, -2, 0}, {49, -2, 0}, {49, 0, 0},
          {53, 0, 0},  {53, 5, 0},  {49, 5, 0},  {49, 4, 0},  {46, 4, 0},  {46, 3, 0},  {45, 3, 0},
          {45, 2, 0},  {43, 2, 0},  {43, 3, 0},  {39, 3, 0},  {39, 4, 0},  {36, 4, 0},  {36, 1, 0},
          {35, 1, 0},  {35, 2, 0},  {31, 2, 0},  {31, 1, 0},  {24, 1, 0},  {24, 3, 0},  {20, 3, 0},
          {20, 2, 0},  {18, 2, 0},  {18, 5, 0},  {17, 5, 0},  {17, 4, 0},  {14, 4, 0},  {14, 1, 0},
          {12, 1, 0},  {12, 2, 0},  {8, 2, 0},   {8, 4, 0},   {5, 4, 0},   {5, 2, 0},   {1, 2, 0},
          {1, 1, 0},   {0, 1, 0}},
         {0.64298130893535432},
         {15.75, 6,    12.75, 7.75, 6.75, 7.75,  0,    9.75, 17.25, 11.25, 0, 7.5, 0,  3,   14, 1.75, 0, 3.75,
          0,     7.75, 4,     7.75, 0,    13.25, 0,    4.5,  0,     8,     0, 6.5, 0,  1.5, 0,  3.75, 0, 6,
          4.25,  2,    14.25, 1.75, 15.5, 0,     24.5, 0,    0,     0,     0, 0,   12, 0,   0,  0,    0, 3.75,
          0,     2,    0,     3.5,  0,    0.5,   0,    0,    0,     0,     0, 3,   0,  3,   0,  0,    0, 4}},
        {"one pitch, an orthogonal plan of 58 corners whose valleys run into faces across narrow necks "
         "(sides 14, 15, 17, 28)",
         {{0, -3, 0},  {3, -3, 0},  {3, -4, 0},  {4, -4, 0},  {4, -1, 0},  {6, -1, 0},  {6, -4, 0},
          {19, -4, 0}, {19, -1, 0}, {23, -1, 0}, {23, -3, 0}, {25, -3, 0}, {25, -4, 0}, {26, -4, 0},
          {26, 0, 0},  {28, 0, 0},  {28, -3, 0}, {32, -3, 0}, {32, -2, 0}, {36, -2, 0}, {36, 0, 0},
          {39, 0, 0},  {39, -5, 0}, {40, -5, 0}, {40, -3, 0}, {44, -3, 0}, {44, 1, 0},  {40, 1, 0},
          {40, 3, 0},  {39, 3, 0},  {39, 6, 0},  {36, 6, 0},  {36, 3, 0},  {32, 3, 0},  {32, 5, 0},
          {28, 5, 0},  {28, 3, 0},  {26, 3, 0},  {26, 2, 0},  {25, 2, 0},  {25, 4, 0},  {24, 4, 0},
          {24, 2, 0},  {23, 2, 0},  {23, 6, 0},  {15, 6, 0},  {15, 5, 0},  {14, 5, 0},  {14, 6, 0},
          {10, 6, 0},  {10, 5, 0},  {6, 5, 0},   {6, 4, 0},   {4, 4, 0},   {4, 6, 0},   {3, 6, 0},
          {3, 3, 0},   {0, 3, 0}},
         {0.46064378677112783},
         {15.5,  3.75, 38.75, 5.5,  24.5,  14, 0,    11.25, 0,    3, 0,   0.5,  0, 4.75, 9.75,
          10,    0,    6,     9.75, 4,     0,  4.75, 0.25,  3,    0, 4,   5.75, 0, 22.5, 4.5,
          22.25, 4.5,  0,     0,    35.25, 0,  0,    1.25,  5.25, 1, 7.5, 1,    0, 10,   0,
          3.25,  0,    2,     0,    2,     0,  0,    0,     0,    0, 0,   0,    8}},
        {"one pitch, an orthogonal plan of 52 corners whose valleys run into faces across narrow necks "
         "(sides 4, 9, 10, 11, 30)",
         {{0, -2, 0},  {3, -2, 0},  {3, -3, 0},  {4, -3, 0},  {4, 0, 0},   {5, 0, 0},   {5, -2, 0},
          {9, -2, 0},  {9, 0, 0},   {11, 0, 0},  {11, -1, 0}, {15, -1, 0}, {15, 0, 0},  {22, 0, 0},
          {22, -4, 0}, {26, -4, 0}, {26, -3, 0}, {29, -3, 0}, {29, -4, 0}, {30, -4, 0}, {30, -2, 0},
          {32, -2, 0}, {32, -5, 0}, {35, -5, 0}, {35, 0, 0},  {40, 0, 0},  {40, -3, 0}, {42, -3, 0},
          {42, -1, 0}, {43, -1, 0}, {43, 2, 0},  {42, 2, 0},  {42, 6, 0},  {36, 6, 0},  {36, 5, 0},
          {35, 5, 0},  {35, 1, 0},  {32, 1, 0},  {32, 3, 0},  {30, 3, 0},  {30, 1, 0},  {29, 1, 0},
          {29, 6, 0},  {26, 6, 0},  {26, 2, 0},  {18, 2, 0},  {18, 5, 0},  {15, 5, 0},  {15, 6, 0},
          {11, 6, 0},  {11, 5, 0},  {0, 5, 0}},
         {0.82955617306269935},
         {13,   0.5, 10.25, 4.5,  42.5, 4, 0,    4,    0,  4, 5.25, 4,     0, 7.25,  4.25, 2,     0, 0.5,  0,
          2.25, 0,   4.5,   2.25, 6.5,  0, 3.25, 0,    10, 0, 2.25, 15.25, 0, 15.25, 2.75, 37.25, 6, 8.75, 2,
          1,    2,   0,     8.25, 0,    6, 0,    5.25, 0,  0, 0,    0,     0, 10.25}},
        {"one pitch, an orthogonal plan of 62 corners whose valleys run into faces across narrow necks "
         "(sides 4, 17, 19, 42)",
         {{0, -1, 0},  {4, -1, 0},  {4, -5, 0},  {8, -5, 0},  {8, 0, 0},   {10, 0, 0},  {10, -1, 0},
          {11, -1, 0}, {11, -5, 0}, {14, -5, 0}, {14, -3, 0}, {15, -3, 0}, {15, 0, 0},  {16, 0, 0},
          {16, -1, 0}, {18, -1, 0}, {18, 0, 0},  {21, 0, 0},  {21, -4, 0}, {23, -4, 0}, {23, 0, 0},
          {26, 0, 0},  {26, -3, 0}, {28, -3, 0}, {28, -4, 0}, {31, -4, 0}, {31, -2, 0}, {33, -2, 0},
          {33, -4, 0}, {42, -4, 0}, {42, 6, 0},  {40, 6, 0},  {40, 5, 0},  {33, 5, 0},  {33, 6, 0},
          {31, 6, 0},  {31, 4, 0},  {30, 4, 0},  {30, 3, 0},  {28, 3, 0},  {28, 4, 0},  {26, 4, 0},
          {26, 1, 0},  {23, 1, 0},  {23, 5, 0},  {18, 5, 0},  {18, 4, 0},  {16, 4, 0},  {16, 6, 0},
          {15, 6, 0},  {15, 2, 0},  {14, 2, 0},  {14, 5, 0},  {11, 5, 0},  {11, 1, 0},  {10, 1, 0},
          {10, 4, 0},  {8, 4, 0},   {8, 2, 0},   {4, 2, 0},   {4, 3, 0},   {0, 3, 0}},
         {0.76423470417702499},
         {8.25,  7.75, 6.25, 9,    15.25, 0.75, 0,  12.5, 0, 7.5, 5.75,  5,    0, 1,     0,    1,
          0,     4,    23.5, 10,   0,     9.5,  0,  1.5,  0, 4,   13.75, 8,    0, 21.25, 2.25, 1,
          33.75, 1,    0,    4.25, 10.75, 2.75, 13, 1,    0, 0,   3,     0,    0, 2.25,  0,    1,
          0,     4,    10,   0,    0,     0,    0,  2.75, 0, 2,   0,     1.75, 0, 4}},
        // Once sound by its areas, but with a face folded over itself: an event below the level, where
        // the line of a corner that a closing face made meets its neighbour's below that face, was taken
        // as a step back. The areas are the skeleton's with the gables standing still.
        {"a spur between two reflex corners closes first; the line of the corner it leaves meets the "
         "valley beside it only below the spur's face",
         {{0, 0, 0},
          {13.393921598148957, 0.0, 0},
          {15.404787562740097, -1.854704370089693, 0},
          {14.24553132555544, 0.9728391527154177, 0},
          {18.843726323649857, 1.1612332470964501, 0},
          {14.407850799151134, 10.285602130520605, 0},
          {12.17910517564238, 16.80149771770652, 0},
          {1.5861549714326433, 13.35498413329552, 0},
          {0.9425455673071097, 13.747793024973362, 0},
          {-0.5247058768743216, 12.345009273308655, 0}},
         {0.45990050364066104, 0.9379858851610272, 0.978377344016309, 0.5804576926162577, 0.9169343789483251,
          kPi / 2, 0.7146988983048967, 0.9810098357122059, 0.5013464694049004, 0.9600768243749309},
         {79.974496, 5.386435, 2.399502, 43.466861, 4.809577, 0, 50.264189, 0.248378, 35.774158, 14.045543}},
        {"a notch's face closes just above where the line of the corner it leaves meets the valley "
         "beside it",
         {{0, 0, 0},
          {3.5753581593063495, 2.220446049250313e-16, 0},
          {0.2373935990402174, 2.8284155095866206, 0},
          {1.066756736802927, 5.140367031291875, 0},
          {5.038334265013931, 4.5112376702025045, 0},
          {-0.16449401176280487, 6.916879060361286, 0},
          {0.22686041993263917, 13.991917840753665, 0},
          {-4.3295105793681, 16.73130010289766, 0},
          {-13.762562800600062, 8.371942723713907, 0},
          {-9.544722230024913, -2.338462288927872, 0},
          {-2.0538927563118907, -3.9356805205506564, 0}},
         {0.5515937110929638, 0.8114573816699941, 0.6980108837581894, kPi / 2, 0.49533770716694747,
          1.0431454573310581, 0.4940693704168375, 0.6521110387033151, 0.7719771100057893, 0.8945824405289857,
          0.5104493841562464},
         {7.826649, 3.343812, 11.260079, 0, 5.177027, 9.969429, 34.018266, 46.941225, 37.925536, 10.096450,
          44.539595}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
        AddGrundriss(ausmittlung, fall.ecken, fall.neigungen);
        ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1) << ausmittlung.GetFehlerCode();
        CSimplePlaneMultiPlane koerper;
        CPlaneBuilder(ausmittlung).Baue(&koerper, CPlaneBuilder::Offen);
        const std::vector<double> flaechen = FlaechenJeSeite(koerper, fall.ecken, fall.neigungen);
        for (size_t k = 0; k < flaechen.size(); ++k)
            EXPECT_NEAR(flaechen[k], fall.flaechen[k], 1e-5) << "side " << k;
    }
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
}

// A plan of wall steps whose roof does not close at first is computed again with its outline split
// where a valley runs into the wall of a gable; a step back in the ring split off opens a corner
// below the split, which rises again from its line at the height stepped back to (it was left
// without its node once, and the engine crashed). The roof covers the plan in both modes, and
// nothing of its graph stays alive.
TEST(CStepEngineTest, ACornerOpenedBelowASplitOntoAGableRisesAgainFromItsLine)
{
    const Kurve gable;
    const Kurve slope = {{1, 1, 0}};
    const std::vector<CPunkt> ecken{{0, 0, 0},  {3, 0, 0},  {3, -2, 0}, {7, -2, 0}, {7, -3, 0},
                                    {8, -3, 0}, {8, -5, 0}, {9, -5, 0}, {9, 0, 0},  {11, 0, 0},
                                    {11, 4, 0}, {9, 4, 0},  {9, 5, 0},  {8, 5, 0},  {8, 1, 0},
                                    {7, 1, 0},  {7, 2, 0},  {3, 2, 0},  {3, 5, 0},  {0, 5, 0}};
    const std::vector<Kurve> kurven{{{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                                    gable,
                                    slope,
                                    {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                                    {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                                    {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                                    {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                                    {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                                    gable,
                                    {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                                    {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                                    slope,
                                    {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                                    slope,
                                    slope,
                                    {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                                    gable,
                                    {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                                    slope,
                                    slope};
    const int nVorher = CountLiveObjects<CObjPunkt>();
    for (const int nModus : {CPlaneBuilder::Offen, CPlaneBuilder::Geschlossen})
    {
        CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
        std::vector<CRefPointer<CKennungsObject>> seiten;
        ASSERT_TRUE(AddKurvenGrundriss(ausmittlung, ecken, kurven, seiten));
        ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1) << ausmittlung.GetFehlerCode();
        CSimplePlaneMultiPlane koerper;
        CPlaneBuilder(ausmittlung).Baue(&koerper, nModus);
        const BOOL bGeschlossen = nModus == CPlaneBuilder::Geschlossen;
        EXPECT_TRUE(DeckenGrundriss(koerper, ecken, bGeschlossen));
        EXPECT_TRUE(!bGeschlossen || koerper.IsGeschlossen());
    }
    EXPECT_EQ(CountLiveObjects<CObjPunkt>(), nVorher);
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
}

// With splits also at the ridges of sides running against each other at one pitch, the roofs of
// orthogonal plans close with every level edge along a side, as the ridge of two sides facing each
// other: every ring split off comes back, also where it closes at its split point itself (its summit
// there is the foot that the ring set aside rises from; a stop with 599 before), and two corners
// whose lines run into each other along a ridge meet the run's other lines where they reach that
// ridge (they met at one of the two corners before, and a ridge ran diagonally). Where lines of the
// ring split off meet its first corner at the split point, the ring comes back at its foot among
// them, and the faces around that point are sound (a stop with 599, faces covering too much or too
// little before); where the valley split meets the valley of the far corner of the face it ran into
// at the split point, the others' ring takes that meeting first (ridges ran past it before).
TEST(CStepEngineTest, SplitsAtRidgesCloseOrthogonalPlansWithLevelEdgesAlongTheSides)
{
    const struct Fall
    {
        const char* pszName;
        std::vector<CPunkt> ecken;
        double dNeigung;
        // The plan areas of the open faces per side where known (the straight skeleton's).
        std::vector<double> flaechen = {};
    } faelle[] = {
        {"one pitch, an orthogonal plan of wings whose two notches split off rings that close where they "
         "split",
         {{0, -3, 0},  {2, -3, 0},  {2, 0, 0},   {4, 0, 0},   {4, -3, 0},  {6, -3, 0},  {6, 0, 0},
          {10, 0, 0},  {10, -3, 0}, {13, -3, 0}, {13, -1, 0}, {16, -1, 0}, {16, -4, 0}, {19, -4, 0},
          {19, -1, 0}, {20, -1, 0}, {20, -2, 0}, {22, -2, 0}, {22, -4, 0}, {24, -4, 0}, {24, 0, 0},
          {27, 0, 0},  {27, -4, 0}, {31, -4, 0}, {31, -5, 0}, {38, -5, 0}, {38, -2, 0}, {42, -2, 0},
          {42, -4, 0}, {43, -4, 0}, {43, 4, 0},  {42, 4, 0},  {42, 5, 0},  {35, 5, 0},  {35, 6, 0},
          {31, 6, 0},  {31, 1, 0},  {27, 1, 0},  {27, 2, 0},  {24, 2, 0},  {24, 3, 0},  {22, 3, 0},
          {22, 2, 0},  {19, 2, 0},  {19, 3, 0},  {18, 3, 0},  {18, 5, 0},  {16, 5, 0},  {16, 4, 0},
          {15, 4, 0},  {15, 3, 0},  {13, 3, 0},  {13, 1, 0},  {10, 1, 0},  {10, 5, 0},  {6, 5, 0},
          {6, 3, 0},   {4, 3, 0},   {4, 6, 0},   {2, 6, 0},   {2, 2, 0},   {0, 2, 0}},
         0.55575641281330912},
        {"one pitch, another orthogonal plan of wings whose ring split off closes at its split point",
         {{0, -4, 0},  {2, -4, 0},  {2, 0, 0},   {8, 0, 0},   {8, -4, 0},  {14, -4, 0}, {14, -2, 0},
          {17, -2, 0}, {17, -5, 0}, {20, -5, 0}, {20, -1, 0}, {23, -1, 0}, {23, -3, 0}, {26, -3, 0},
          {26, -1, 0}, {28, -1, 0}, {28, -3, 0}, {36, -3, 0}, {36, -2, 0}, {38, -2, 0}, {38, 6, 0},
          {32, 6, 0},  {32, 2, 0},  {26, 2, 0},  {26, 3, 0},  {23, 3, 0},  {23, 5, 0},  {17, 5, 0},
          {17, 6, 0},  {14, 6, 0},  {14, 1, 0},  {11, 1, 0},  {11, 6, 0},  {8, 6, 0},   {8, 5, 0},
          {4, 5, 0},   {4, 6, 0},   {2, 6, 0},   {2, 5, 0},   {0, 5, 0}},
         0.88569459956601659},
        {"one pitch, an orthogonal plan whose notches' valleys split it at one height: the corners rising "
         "along the ridges between meet the hips where they reach them",
         {{0, -2, 0},  {4, -2, 0},  {4, 0, 0},   {7, 0, 0},   {7, -5, 0},  {11, -5, 0},
          {11, -1, 0}, {12, -1, 0}, {12, -2, 0}, {16, -2, 0}, {16, -1, 0}, {18, -1, 0},
          {18, 6, 0},  {16, 6, 0},  {16, 1, 0},  {12, 1, 0},  {12, 3, 0},  {11, 3, 0},
          {11, 4, 0},  {7, 4, 0},   {7, 2, 0},   {4, 2, 0},   {4, 3, 0},   {0, 3, 0}},
         0.68805381754251571},
        // Splits whose rings come back at a junction of the split point.
        {"one pitch, an orthogonal plan whose ring split off meets a line of its own at the split point, "
         "where that ring hangs from the junction",
         {{0, -4, 0},  {4, -4, 0},  {4, -5, 0},  {6, -5, 0},  {6, -4, 0}, {9, -4, 0}, {9, -1, 0}, {12, -1, 0},
          {12, -5, 0}, {15, -5, 0}, {15, -2, 0}, {19, -2, 0}, {19, 1, 0}, {16, 1, 0}, {16, 2, 0}, {15, 2, 0},
          {15, 5, 0},  {12, 5, 0},  {12, 2, 0},  {6, 2, 0},   {6, 1, 0},  {4, 1, 0},  {4, 5, 0},  {0, 5, 0}},
         0.82512052600061758},
        {"one pitch, an orthogonal plan whose two valleys split it at one point of a ridge, where four "
         "ridges meet",
         {{0, 0, 0},   {3, 0, 0},   {3, -1, 0},  {6, -1, 0},  {6, -2, 0},  {9, -2, 0},  {9, 0, 0},
          {13, 0, 0},  {13, -2, 0}, {20, -2, 0}, {20, -4, 0}, {24, -4, 0}, {24, -1, 0}, {27, -1, 0},
          {27, -4, 0}, {29, -4, 0}, {29, -1, 0}, {31, -1, 0}, {31, -2, 0}, {35, -2, 0}, {35, -1, 0},
          {46, -1, 0}, {46, -4, 0}, {49, -4, 0}, {49, -1, 0}, {53, -1, 0}, {53, 1, 0},  {49, 1, 0},
          {49, 4, 0},  {46, 4, 0},  {46, 1, 0},  {42, 1, 0},  {42, 4, 0},  {38, 4, 0},  {38, 3, 0},
          {35, 3, 0},  {35, 4, 0},  {31, 4, 0},  {31, 3, 0},  {29, 3, 0},  {29, 4, 0},  {27, 4, 0},
          {27, 5, 0},  {25, 5, 0},  {25, 2, 0},  {24, 2, 0},  {24, 5, 0},  {19, 5, 0},  {19, 6, 0},
          {13, 6, 0},  {13, 4, 0},  {9, 4, 0},   {9, 1, 0},   {6, 1, 0},   {6, 2, 0},   {3, 2, 0},
          {3, 1, 0},   {0, 1, 0}},
         0.54211797345703538},
        {"one pitch, an orthogonal plan whose valleys split it at one height at both ends of a ridge",
         {{0, -3, 0},  {1, -3, 0},  {1, -1, 0},  {4, -1, 0},  {4, -3, 0},  {7, -3, 0},  {7, -5, 0},
          {10, -5, 0}, {10, -4, 0}, {12, -4, 0}, {12, -5, 0}, {14, -5, 0}, {14, 0, 0},  {20, 0, 0},
          {20, -2, 0}, {22, -2, 0}, {22, 0, 0},  {26, 0, 0},  {26, -3, 0}, {28, -3, 0}, {28, -5, 0},
          {32, -5, 0}, {32, -4, 0}, {33, -4, 0}, {33, -5, 0}, {37, -5, 0}, {37, -3, 0}, {41, -3, 0},
          {41, 0, 0},  {42, 0, 0},  {42, -2, 0}, {43, -2, 0}, {43, -3, 0}, {45, -3, 0}, {45, 4, 0},
          {43, 4, 0},  {43, 6, 0},  {42, 6, 0},  {42, 5, 0},  {41, 5, 0},  {41, 4, 0},  {37, 4, 0},
          {37, 1, 0},  {28, 1, 0},  {28, 6, 0},  {26, 6, 0},  {26, 2, 0},  {14, 2, 0},  {14, 5, 0},
          {12, 5, 0},  {12, 2, 0},  {10, 2, 0},  {10, 6, 0},  {7, 6, 0},   {7, 1, 0},   {4, 1, 0},
          {4, 5, 0},   {1, 5, 0},   {1, 3, 0},   {0, 3, 0}},
         0.54394849033852855},
        {"one pitch, an orthogonal plan whose valleys run into each other at the ridges where they split it",
         {{0, -3, 0},  {4, -3, 0},  {4, -4, 0},  {5, -4, 0},  {5, -5, 0},  {6, -5, 0},  {6, -2, 0},
          {8, -2, 0},  {8, -3, 0},  {11, -3, 0}, {11, -1, 0}, {17, -1, 0}, {17, -3, 0}, {20, -3, 0},
          {20, -1, 0}, {21, -1, 0}, {21, 0, 0},  {25, 0, 0},  {25, -1, 0}, {26, -1, 0}, {26, -3, 0},
          {27, -3, 0}, {27, -1, 0}, {30, -1, 0}, {30, -3, 0}, {33, -3, 0}, {33, 2, 0},  {30, 2, 0},
          {30, 4, 0},  {27, 4, 0},  {27, 5, 0},  {26, 5, 0},  {26, 2, 0},  {25, 2, 0},  {25, 1, 0},
          {21, 1, 0},  {21, 3, 0},  {17, 3, 0},  {17, 2, 0},  {7, 2, 0},   {7, 5, 0},   {4, 5, 0},
          {4, 1, 0},   {0, 1, 0}},
         0.86310963159741738},
        // Level lines at one height that reach each other's events in turn.
        {"one pitch, an orthogonal plan whose level lines after a ring's return reach each other's events "
         "at one height in turn: each ends at its nearer event, where a valley meets it",
         {{0, -1, 0},  {2, -1, 0},  {2, 0, 0},   {6, 0, 0},  {6, -3, 0}, {9, -3, 0}, {9, -1, 0},
          {12, -1, 0}, {12, -5, 0}, {13, -5, 0}, {13, 2, 0}, {12, 2, 0}, {12, 5, 0}, {9, 5, 0},
          {9, 3, 0},   {6, 3, 0},   {6, 4, 0},   {2, 4, 0},  {2, 1, 0},  {0, 1, 0}},
         0.41888067444113608,
         {8, 0.75, 6.5, 4.75, 2.25, 3, 0, 2, 0.25, 4.25, 1.5, 4.75, 2.25, 3, 8, 1.75, 4, 3.75, 1.25, 1}},
        // Once a face facing down: a ring's return left the split point's corner on the line of the valley
        // beside it, a face of no width between them, which met that valley only at the floor, so that face
        // went on.
        {"one pitch, an orthogonal plan whose necks' valleys meet a wing's ridge at split points: "
         "the corner standing at such a point meets the valley beside it there",
         {{0, -4, 0},  {7, -4, 0},  {7, -2, 0},  {8, -2, 0},  {8, -4, 0},  {11, -4, 0}, {11, -2, 0},
          {13, -2, 0}, {13, -1, 0}, {14, -1, 0}, {14, -2, 0}, {21, -2, 0}, {21, -4, 0}, {24, -4, 0},
          {24, 0, 0},  {25, 0, 0},  {25, -3, 0}, {27, -3, 0}, {27, -5, 0}, {31, -5, 0}, {31, 3, 0},
          {24, 3, 0},  {24, 5, 0},  {21, 5, 0},  {21, 1, 0},  {18, 1, 0},  {18, 2, 0},  {14, 2, 0},
          {14, 4, 0},  {13, 4, 0},  {13, 2, 0},  {11, 2, 0},  {11, 3, 0},  {8, 3, 0},   {8, 5, 0},
          {7, 5, 0},   {7, 3, 0},   {4, 3, 0},   {4, 1, 0},   {0, 1, 0}},
         0.77555745408164456,
         {15.75, 4, 21.5, 3, 0,     5.25, 0,    1.75, 3.75, 1.75, 0, 9, 0, 9, 3.75, 6.75, 5, 4, 4, 13,
          23.75, 0, 2.5,  0, 15.75, 1.75, 11.5, 1,    0.25, 1,    0, 0, 0, 1, 0,    1,    0, 4, 0, 6.25}},
    };
    const int nVorher = CountLiveObjects<CObjPunkt>();
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
        AddGrundriss(ausmittlung, fall.ecken, {fall.dNeigung});
        ausmittlung.BereiteVor();
        CStepEngine engine(ausmittlung);
        engine.TeileAnFirsten();
        try
        {
            EXPECT_EQ(engine.Berechne(TRUE, TRUE), 1);
            EXPECT_EQ(engine.GetAnzahl(), 0);
            EXPECT_FALSE(engine.GetGipfel().empty());
            // Around a split point the faces of the rings that met there close each between its own
            // lines.
            CSimplePlaneMultiPlane koerper;
            CPlaneBuilder(ausmittlung).Baue(&koerper, CPlaneBuilder::Offen);
            EXPECT_TRUE(DeckenGrundriss(koerper, fall.ecken, FALSE));
            EXPECT_TRUE(IstGesund(koerper, fall.ecken, std::vector<bool>(fall.ecken.size(), true)));
            if (!fall.flaechen.empty())
            {
                const std::vector<double> flaechen = FlaechenJeSeite(koerper, fall.ecken, {fall.dNeigung});
                for (size_t k = 0; k < flaechen.size(); ++k)
                    EXPECT_NEAR(flaechen[k], fall.flaechen[k], 1e-5) << "side " << k;
            }
            for (const CDachKnoten* k : Graph(ausmittlung))
            {
                const CDachKnoten* o = k->GetOben();
                if (o == nullptr || std::fabs(o->GetHoehe() - k->GetHoehe()) > 1e-9)
                    continue;
                const CPunkt d = o->GetPunkt() - k->GetPunkt();
                EXPECT_TRUE(std::fabs(d.x) < 1e-6 || std::fabs(d.y) < 1e-6)
                    << "level edge from (" << k->GetPunkt().x << ", " << k->GetPunkt().y << ") to ("
                    << o->GetPunkt().x << ", " << o->GetPunkt().y << ")";
            }
        }
        catch (CAMException* e)
        {
            ADD_FAILURE() << "stopped with " << e->GetCode();
            e->Delete();
        }
    }
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
    EXPECT_EQ(CountLiveObjects<CObjPunkt>(), nVorher);
}

// Plans whose roof closes at first with faces that are no sound roof, where the outline had to split
// at the ridges of sides running against each other, or where a valley runs into a gable's wall:
// the driver computes them again with those splits and hands out the sound faces, open and closed;
// the graph it keeps is the one those faces came from, and the user is told of no stop. Each plan: corners
// counter-clockwise, one pitch for every side, or one profile curve per side (empty for a gable); the plan
// areas of the open faces per side where known (the straight skeleton's).
TEST(CStepEngineTest, ARoofWhoseFacesAreRefusedIsComputedAgainWithItsOutlineSplitAtTheRidges)
{
    const Kurve gable;
    const Kurve slope = {{1, 1, 0}};
    const struct Fall
    {
        const char* pszName;
        std::vector<CPunkt> ecken;
        std::vector<double> neigungen;
        std::vector<Kurve> kurven;
        std::vector<double> flaechen;
    } faelle[] = {
        {"one pitch, an orthogonal comb of wings and notches whose faces without the splits at its ridges "
         "left eaves without their face",
         {{0, -5, 0},  {6, -5, 0},  {6, -1, 0},  {8, -1, 0},  {8, -5, 0},  {11, -5, 0}, {11, -3, 0},
          {13, -3, 0}, {13, 0, 0},  {16, 0, 0},  {16, -5, 0}, {20, -5, 0}, {20, -3, 0}, {22, -3, 0},
          {22, -2, 0}, {26, -2, 0}, {26, -4, 0}, {27, -4, 0}, {27, 0, 0},  {31, 0, 0},  {31, -5, 0},
          {35, -5, 0}, {35, 0, 0},  {37, 0, 0},  {37, -4, 0}, {39, -4, 0}, {39, 0, 0},  {46, 0, 0},
          {46, -5, 0}, {47, -5, 0}, {47, 5, 0},  {46, 5, 0},  {46, 4, 0},  {43, 4, 0},  {43, 5, 0},
          {39, 5, 0},  {39, 4, 0},  {37, 4, 0},  {37, 1, 0},  {35, 1, 0},  {35, 6, 0},  {27, 6, 0},
          {27, 5, 0},  {26, 5, 0},  {26, 2, 0},  {22, 2, 0},  {22, 4, 0},  {20, 4, 0},  {20, 5, 0},
          {16, 5, 0},  {16, 1, 0},  {13, 1, 0},  {13, 6, 0},  {9, 6, 0},   {9, 2, 0},   {8, 2, 0},
          {8, 1, 0},   {6, 1, 0},   {6, 4, 0},   {4, 4, 0},   {4, 3, 0},   {0, 3, 0}},
         {0.68237985516501831},
         {},
         {19.5,  15, 3,     8.25, 0, 3, 9, 14, 31.25, 17.75, 0, 6,     0, 8, 9.75, 6.25, 1.25, 4, 0, 10, 0,
          18.75, 0,  7.75,  0,    4, 0, 3, 0,  7,     10.75, 0, 17.75, 2, 0, 2,    0,    0,    6, 0, 19, 2.75,
          0,     0,  12.25, 0,    0, 0, 0, 0,  0,     0,     0, 8,     0, 0, 0,    0,    0,    1, 8, 15}},
        {"wall steps, a valley of plain slopes running into the wall of a gable: without the split onto "
         "that wall an eaves side lost its face",
         {{0, 0, 0},
          {1, 0, 0},
          {1, -4, 0},
          {4, -4, 0},
          {4, 0, 0},
          {11, 0, 0},
          {11, -5, 0},
          {15, -5, 0},
          {15, -3, 0},
          {16, -3, 0},
          {16, 2, 0},
          {7, 2, 0},
          {7, 5, 0},
          {0, 5, 0}},
         {},
         {slope,
          {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
          slope,
          {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
          gable,
          {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
          slope,
          slope,
          gable,
          {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
          {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          slope,
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}}},
         {}},
        // A corner raised beside an eaves corner had its line computed up from that eaves point, so the
        // chains shared their foot, and where their lines meet above it was not sought from the eaves
        // corner's side: the face between them ran on past that point over the faces beyond (0.17 and
        // 0.39 m² too much). The second run seeks it from either side.
        {"wall steps, the upper slope of a wing's side ran past the step wall of the side beyond the wing",
         {{0, 0, 0},
          {4, 0, 0},
          {4, -1, 0},
          {7, -1, 0},
          {7, 0, 0},
          {8, 0, 0},
          {8, -2, 0},
          {11, -2, 0},
          {11, 6, 0},
          {8, 6, 0},
          {8, 2, 0},
          {7, 2, 0},
          {7, 3, 0},
          {4, 3, 0},
          {4, 5, 0},
          {0, 5, 0}},
         {},
         {{{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          gable,
          slope,
          {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
          {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
          gable,
          {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
          slope,
          gable,
          {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
          slope,
          slope},
         {}},
        {"wall steps, a notch of gables beside two stepped wings",
         {{0, -1, 0},
          {4, -1, 0},
          {4, -3, 0},
          {8, -3, 0},
          {8, -5, 0},
          {9, -5, 0},
          {9, -3, 0},
          {11, -3, 0},
          {11, -5, 0},
          {12, -5, 0},
          {12, 3, 0},
          {8, 3, 0},
          {8, 1, 0},
          {7, 1, 0},
          {7, 4, 0},
          {4, 4, 0},
          {4, 1, 0},
          {0, 1, 0}},
         {},
         {{{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
          slope,
          {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
          {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
          {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          slope,
          gable,
          gable,
          gable,
          {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
          {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
          {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
          slope,
          slope,
          slope,
          slope},
         {}},
        // Where the two lines meet only to rise on together straight up between two walls, the face
        // between them does not close there: the runs beside them take their foot.
        {"wall steps, an eaves corner's line and the raised corner's beside it meet below a line straight up "
         "between two walls",
         {{0, -2, 0}, {4, -2, 0},  {4, -5, 0},  {6, -5, 0}, {6, -2, 0}, {7, -2, 0}, {7, 0, 0},
          {11, 0, 0}, {11, -5, 0}, {15, -5, 0}, {15, 1, 0}, {11, 1, 0}, {11, 6, 0}, {7, 6, 0},
          {7, 1, 0},  {6, 1, 0},   {6, 6, 0},   {4, 6, 0},  {4, 1, 0},  {0, 1, 0}},
         {},
         {{{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          slope,
          {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
          {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          slope,
          gable,
          {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
          slope,
          slope,
          gable,
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
          {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          slope,
          slope,
          {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          gable},
         {}},
        // Once refused (a face facing down, the floor short): copies of edges that a face had taken stayed
        // for the builder's later walks and gave faces again.
        {"wall steps, edges that two walks of the builder give: the copies of an edge go with the face "
         "that took it",
         {{0, -1, 0},
          {2, -1, 0},
          {2, -5, 0},
          {3, -5, 0},
          {3, -1, 0},
          {4, -1, 0},
          {4, -3, 0},
          {6, -3, 0},
          {6, -5, 0},
          {9, -5, 0},
          {9, 1, 0},
          {6, 1, 0},
          {6, 6, 0},
          {3, 6, 0},
          {3, 2, 0},
          {2, 2, 0},
          {2, 3, 0},
          {0, 3, 0}},
         {},
         {slope,
          {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
          gable,
          {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          gable,
          slope,
          {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          gable,
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
          {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
          gable,
          {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
          {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
          {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
          {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}}},
         {}},
        // Once refused (the faces covered 48.61 of 48 m2): the line of a corner standing on the valley of
        // the eaves corner beside it, the planes beside the face between them one, met that valley at the
        // floor only, and the face of no width between them ran on.
        {"wall steps, a raised corner on the valley of the eaves corner beside it: they meet at the raised "
         "corner",
         {{0, -4, 0},
          {4, -4, 0},
          {4, 0, 0},
          {5, 0, 0},
          {5, -3, 0},
          {7, -3, 0},
          {7, 0, 0},
          {8, 0, 0},
          {8, 5, 0},
          {7, 5, 0},
          {7, 6, 0},
          {5, 6, 0},
          {5, 1, 0},
          {4, 1, 0},
          {4, 2, 0},
          {0, 2, 0}},
         {},
         {gable,
          gable,
          slope,
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
          slope,
          gable,
          gable,
          gable,
          gable,
          slope,
          slope,
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
          {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}}},
         {}},
        // Once covered 52.5 of 52 m2, the upper slope of the side (0, 3)-(0, -4) over the lower slope of
        // the side (3, -4)-(3, 0): the corner beyond the end (7, 0) of the gable (3, 0)-(7, 0), whose
        // plane the step wall y = 0 of the side (7, 2)-(3, 2) shares facing the other way, rose on along
        // the level line of that plane instead of closing.
        {"wall steps, a corner beyond a gable's end in the plane of a step wall facing the other way",
         {{0, -4, 0},
          {3, -4, 0},
          {3, 0, 0},
          {7, 0, 0},
          {7, -1, 0},
          {8, -1, 0},
          {8, -2, 0},
          {10, -2, 0},
          {10, 6, 0},
          {7, 6, 0},
          {7, 2, 0},
          {3, 2, 0},
          {3, 3, 0},
          {0, 3, 0}},
         {},
         {{{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
          gable,
          {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          gable,
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
          {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          gable,
          {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
          {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}}},
         {}},
        // Once stopped without an event: in a ring of two raised corners whose chains shared their foot,
        // the lines met at that foot only, though they parted above the eaves point and came together
        // again higher up.
        {"wall steps, a ring of two corners that share a foot: their lines meet above it",
         {{0, -4, 0},
          {3, -4, 0},
          {3, -1, 0},
          {7, -1, 0},
          {7, -4, 0},
          {9, -4, 0},
          {9, -1, 0},
          {11, -1, 0},
          {11, -4, 0},
          {13, -4, 0},
          {13, 5, 0},
          {11, 5, 0},
          {11, 6, 0},
          {3, 6, 0},
          {3, 1, 0},
          {0, 1, 0}},
         {},
         {slope,
          slope,
          slope,
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          slope,
          gable,
          {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
          slope,
          gable,
          slope,
          slope,
          {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
          {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}}},
         {}},
        // Once stopped without an event: a raised corner's line and the next eaves corner's, rising from
        // its foot, met at that foot only, and no event closed the face between them.
        {"wall steps, a raised corner's line and the eaves corner's below it meet above their foot",
         {{0, -2, 0},
          {1, -2, 0},
          {1, -5, 0},
          {6, -5, 0},
          {6, -1, 0},
          {9, -1, 0},
          {9, -5, 0},
          {11, -5, 0},
          {11, -4, 0},
          {12, -4, 0},
          {12, 1, 0},
          {9, 1, 0},
          {9, 4, 0},
          {4, 4, 0},
          {4, 6, 0},
          {1, 6, 0},
          {1, 4, 0},
          {0, 4, 0}},
         {},
         {gable,
          {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          slope,
          {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
          {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          slope,
          slope,
          gable,
          {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
          gable,
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          slope,
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
          gable,
          slope,
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
          slope},
         {}},
        // Once refused in the closed mode with open edges: the slope of the side (7, 6)-(7, 1) crosses
        // the corner line of the step walls x = 9 and y = -1 at (9, -1, 2). The pieces of the wall
        // y = -1 either side of that point face opposite ways; the boundary round both crossed itself
        // there and enclosed no area, so neither piece was built.
        {"wall steps, two pieces of a step wall's plane facing opposite ways touch where a slope crosses the "
         "line of two walls",
         {{0, 0, 0},
          {7, 0, 0},
          {7, -4, 0},
          {11, -4, 0},
          {11, 6, 0},
          {7, 6, 0},
          {7, 1, 0},
          {3, 1, 0},
          {3, 4, 0},
          {0, 4, 0}},
         {},
         {{{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          gable,
          {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
          gable,
          slope,
          {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
          gable},
         {}},
        // Once refused in the closed mode: the same at (5.5, 0, 1.5), where the slope of the side
        // (4, 0)-(4, -3) crosses the corner line of the step wall x = 5.5 and the plane y = 0 of the
        // gable (0, 0)-(4, 0). The boundary crossing itself there ran round a larger piece of that
        // plane too, and its loops were lost from that face.
        {"wall steps, the same inside the boundary of a larger piece of that plane",
         {{0, 0, 0},
          {4, 0, 0},
          {4, -3, 0},
          {6, -3, 0},
          {6, -2, 0},
          {7, -2, 0},
          {7, -5, 0},
          {8, -5, 0},
          {8, -1, 0},
          {11, -1, 0},
          {11, 2, 0},
          {7, 2, 0},
          {7, 5, 0},
          {4, 5, 0},
          {4, 2, 0},
          {0, 2, 0}},
         {},
         {gable,
          slope,
          {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          gable,
          gable,
          slope,
          gable,
          slope,
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
          {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
          {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          slope,
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
          slope},
         {}},
        // Once refused in the closed mode: the gable (2, 1)-(2, 2) lies in the plane of the gable
        // (2, 0)-(2, -4), facing the other way, and its wall closes at (2, 0, 2), the top of its own
        // corners' lines. The walk up its chain stopped there as at a corner whose face another walk
        // builds, and the wall was never built.
        {"wall steps, a gable's wall closing at the top of its own corners' lines, in the plane of a gable "
         "facing the other way",
         {{0, 0, 0},
          {2, 0, 0},
          {2, -4, 0},
          {5, -4, 0},
          {5, -1, 0},
          {13, -1, 0},
          {13, 3, 0},
          {9, 3, 0},
          {9, 1, 0},
          {2, 1, 0},
          {2, 2, 0},
          {0, 2, 0}},
         {},
         {gable,
          gable,
          {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
          gable,
          {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          slope,
          slope,
          slope,
          {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
          gable,
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}}},
         {}},
        // Once stopped without an event: where the step wall of the side y = -2 came to stand on the line of
        // the gable y = 0, facing the same way, the side went and the gable stayed, and the gables x = 6,
        // y = 3 and x = 4 closed in the block behind the wall with no sloped face. The side's upper slope
        // runs on over the gable and roofs it.
        {"wall steps, a step wall on the line of a gable facing the same way, with gables closing in the "
         "block behind it",
         {{0, 0, 0}, {4, 0, 0}, {4, -2, 0}, {6, -2, 0}, {6, 3, 0}, {4, 3, 0}, {4, 2, 0}, {0, 2, 0}},
         {},
         {gable,
          {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
          gable,
          gable,
          gable,
          {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}}},
         {}},
        {"wall steps, a step wall on the line of a long gable facing the same way, with gables "
         "closing in the wing behind it",
         {{0, 0, 0},
          {7, 0, 0},
          {7, -3, 0},
          {14, -3, 0},
          {14, -5, 0},
          {15, -5, 0},
          {15, -4, 0},
          {18, -4, 0},
          {18, 5, 0},
          {15, 5, 0},
          {15, 1, 0},
          {10, 1, 0},
          {10, 2, 0},
          {7, 2, 0},
          {7, 6, 0},
          {0, 6, 0}},
         {},
         {{{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
          {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          gable,
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          slope,
          slope,
          {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
          gable,
          gable,
          gable,
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          gable,
          {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          gable,
          {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
          gable},
         {}},
        // The same where the corner comes to stand at the wall's top: the step wall x = 6 of the side x = 4
        // ends at height 2 on the line of the gable x = 6, and the side's upper slope roofs the wing of
        // gables 6 < x < 12 behind it.
        {"wall steps, a step wall whose top stands on the line of a gable facing the same way, before a "
         "wing of gables",
         {{0, -4, 0}, {1, -4, 0}, {1, 0, 0}, {4, 0, 0},  {4, -5, 0},  {5, -5, 0}, {5, -4, 0},
          {6, -4, 0}, {6, 0, 0},  {8, 0, 0}, {8, -2, 0}, {12, -2, 0}, {12, 5, 0}, {6, 5, 0},
          {6, 3, 0},  {5, 3, 0},  {5, 5, 0}, {1, 5, 0},  {1, 1, 0},   {0, 1, 0}},
         {},
         {slope,
          {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
          {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
          slope,
          {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
          gable,
          slope,
          gable,
          gable,
          gable,
          gable,
          slope,
          {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          gable,
          {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          gable},
         {}},
        // Once covered 27.375 of 27 m2: the corner (3, 1) before the near end (2, 1) of the gable
        // (2, 1)-(0, 1), whose plane the step wall y = 1 of the side (2, 0)-(5, 0) shares facing the other
        // way, rose on between them past the wall's top, and the faces beside ran on along that side's
        // upper slope, which has no face of its own.
        {"wall steps, a corner before the near end of a gable on its right in the plane of its left side's "
         "step wall facing the other way meets the line of the corner before it",
         {{0, -5, 0}, {2, -5, 0}, {2, 0, 0}, {5, 0, 0}, {5, 5, 0}, {2, 5, 0}, {2, 1, 0}, {0, 1, 0}},
         {},
         {{{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          gable,
          {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
          {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
          slope,
          {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
          gable,
          {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}}},
         {}},
        // Once covered 110.042 of 110 m2: in a ring split off at the ridges the corner (14, 1) rose past
        // the top of the step wall y = 1 of the side (7, -1)-(15, -1), and the ridge of the sides
        // (0, 1)-(0, -2) and (7, -2)-(7, -1) ran on over the wing between the gables (11, 1)-(7, 1) and
        // (3, 1)-(0, 1) to that side's upper slope.
        {"wall steps, the same corner in a ring split off at the ridges, the gable beside a wing",
         {{0, -2, 0},
          {7, -2, 0},
          {7, -1, 0},
          {15, -1, 0},
          {15, -4, 0},
          {20, -4, 0},
          {20, 1, 0},
          {17, 1, 0},
          {17, 5, 0},
          {15, 5, 0},
          {15, 6, 0},
          {11, 6, 0},
          {11, 1, 0},
          {7, 1, 0},
          {7, 6, 0},
          {3, 6, 0},
          {3, 1, 0},
          {0, 1, 0}},
         {},
         {{{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          slope,
          {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          gable,
          slope,
          slope,
          gable,
          slope,
          {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          slope,
          gable,
          {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
          gable,
          slope,
          gable,
          slope},
         {}},
        // The corner (9, -0.5) meets the line of the corner (7, -1) before it, and a step back below the
        // meeting opens it again: the step side comes back with the corners, and the meeting recurs.
        {"wall steps, a corner before the near end of a gable meets the line of the corner before it, and a "
         "step back opens the meeting again",
         {{0, -4, 0}, {2, -4, 0}, {2, -5, 0},  {5, -5, 0}, {5, -1, 0}, {7, -1, 0}, {7, -2, 0},
          {9, -2, 0}, {9, -3, 0}, {12, -3, 0}, {12, 1, 0}, {9, 1, 0},  {9, 3, 0},  {7, 3, 0},
          {7, 6, 0},  {5, 6, 0},  {5, 2, 0},   {2, 2, 0},  {2, 4, 0},  {0, 4, 0}},
         {},
         {gable,
          {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
          gable,
          {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          gable,
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
          {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
          gable,
          gable,
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          slope,
          {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          slope,
          {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
          slope},
         {}},
    };
    CRecordingUmgebung umgebung;
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        std::vector<bool> traufen;
        for (size_t i = 0; i < fall.ecken.size(); ++i)
            traufen.push_back(fall.kurven.empty() || !fall.kurven[i].empty());
        CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
        std::vector<CRefPointer<CKennungsObject>> seiten;
        if (fall.kurven.empty())
            AddGrundriss(ausmittlung, fall.ecken, fall.neigungen);
        else
            ASSERT_TRUE(AddKurvenGrundriss(ausmittlung, fall.ecken, fall.kurven, seiten));
        // Open, then closed from the same graph.
        for (const int nModus : {3, 2})
        {
            CSimplePlaneMultiPlane koerper;
            ASSERT_EQ(ausmittlung.Berechne(CAusmittlung::kMelden | nModus, &koerper), 1)
                << ausmittlung.GetFehlerCode();
            EXPECT_EQ(ausmittlung.GetFehlerCode(), 0);
            const BOOL bGeschlossen = nModus == 2;
            EXPECT_TRUE(DeckenGrundriss(koerper, fall.ecken, bGeschlossen));
            EXPECT_TRUE(IstGesund(koerper, fall.ecken, traufen));
            EXPECT_TRUE(!bGeschlossen || koerper.IsGeschlossen());
            if (!bGeschlossen && !fall.flaechen.empty())
            {
                const std::vector<double> flaechen = FlaechenJeSeite(koerper, fall.ecken, fall.neigungen);
                for (size_t k = 0; k < flaechen.size(); ++k)
                    EXPECT_NEAR(flaechen[k], fall.flaechen[k], 1e-5) << "side " << k;
            }
        }
        EXPECT_TRUE(ausmittlung.GetFlags() & CAusmittlung::Berechnet);
        CSimplePlaneMultiPlane gebaut;
        CPlaneBuilder(ausmittlung).Baue(&gebaut, CPlaneBuilder::Offen);
        EXPECT_TRUE(IstGesund(gebaut, fall.ecken, traufen));
    }
    EXPECT_TRUE(umgebung.m_Boxes.empty());
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
}
// Wall-step plans that no roof covers stop with an error the user is told, and keep no face: gables
// alone give no sloped face, and where part of a plan lies behind the eaves lines of all its sloped
// sides, no plane of theirs reaches it above the eaves (a side with wall steps stands back from its
// eaves at every height too).
TEST(CStepEngineTest, WallStepPlansThatNoRoofCoversStopWithAnError)
{
    const ScopedLanguageLibrary sprache{"SpracheE.DLL"};
    CRecordingUmgebung umgebung;
    const Kurve gable;
    const Kurve slope = {{1, 1, 0}};
    const struct Fall
    {
        const char* pszName;
        std::vector<CPunkt> ecken;
        std::vector<Kurve> kurven;
    } faelle[] = {
        {"gables all round", {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}, {gable, gable, gable, gable}},
        {"a wing behind the eaves line of the one sloped side, which has a wall step",
         {{0, 0, 0}, {1, 0, 0}, {1, -2, 0}, {3, -2, 0}, {3, 5, 0}, {0, 5, 0}},
         {gable, {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}}, gable, gable, gable, gable}},
        {"a plan reaching behind the eaves lines of both its sloped sides, one with a wall step",
         {{0, 0, 0}, {2.22, 0, 0}, {7.32, -3.83, 0}, {18.48, -3.44, 0}, {17.72, -1.69, 0}, {13.01, 12.32, 0}},
         {{{1, 1, 0}, {1, 2, 0}, {2, 4, 0}}, gable, gable, slope, gable, gable}},
        // Where a sloped side meets a gable at a reflex corner, the corner between them slides along
        // the gable's line: the gables x = 3 and y = 1 carry on over (3, 0)-(3, 1) and (3, 1)-(4, 1),
        // and with the gables x = 4 and y = -2 close the block 3 < x < 4, -2 < y < 1 to every sloped front.
        {"a block closed in by gables and the lines of two gables beyond their reflex corners",
         {{0, 0, 0}, {3, 0, 0}, {3, -2, 0}, {4, -2, 0}, {4, 6, 0}, {3, 6, 0}, {3, 1, 0}, {0, 1, 0}},
         {{{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          gable,
          gable,
          gable,
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
          slope,
          gable,
          slope}},
        // The corner of the step side y = 2 slides down the line of the gable x = 2 beyond (2, 2) to
        // y = 0, the corner of the slope x = 2 along the line of the gable y = 0 beyond (2, 0) to x = 0;
        // with the gables x = 0, y = 3 and x = 2 they close in the block 0 < x < 2, 0 < y < 3 before any
        // other front comes near, and no step wall stands in the plane of one of those gables facing
        // its way (whose upper slope could pass over it).
        {"a block behind the lines of two gables beyond their reflex corners, in a plan of many wings",
         {{0, -3, 0}, {2, -3, 0},  {2, 0, 0},  {4, 0, 0}, {4, -4, 0}, {5, -4, 0}, {5, -5, 0}, {9, -5, 0},
          {9, -4, 0}, {10, -4, 0}, {10, 6, 0}, {9, 6, 0}, {9, 3, 0},  {8, 3, 0},  {8, 2, 0},  {5, 2, 0},
          {5, 1, 0},  {4, 1, 0},   {4, 2, 0},  {2, 2, 0}, {2, 3, 0},  {0, 3, 0}},
         {slope,
          slope,
          gable,
          {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
          gable,
          {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
          gable,
          slope,
          {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          slope,
          slope,
          {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
          gable,
          slope,
          {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          gable,
          gable,
          {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          gable,
          gable,
          gable}},
        // The wing 7 < x < 8, -1 < y < 3: the gables x = 8, y = 3 and x = 7 above y = 1, the line of that
        // gable beyond (7, 1), down which the corner of the step side y = 1 slides to y = -1, and the line
        // of the gable y = -1 beyond (7, -1), along which the corner of the step side x = 7 slides. The
        // step side x = 7 has its wall in the plane x = 8 facing the other way; fronts from the far wing
        // reach no farther than the neck's near end before the step side y = 1 has closed it.
        {"a wing across a neck closed in by gables and the lines of two gables beyond their reflex corners",
         {{0, -5, 0},
          {3, -5, 0},
          {3, -1, 0},
          {7, -1, 0},
          {7, -3, 0},
          {8, -3, 0},
          {8, 3, 0},
          {7, 3, 0},
          {7, 1, 0},
          {3, 1, 0},
          {3, 2, 0},
          {0, 2, 0}},
         {{{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
          slope,
          gable,
          {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
          gable,
          gable,
          gable,
          gable,
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
          {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}}}},
        // The gables y = 0 and y = 1 of the neck 2 < x < 3 run on beyond their reflex corners to both
        // sides, the corners of the sloped sides x = 2 and x = 3 sliding along them to the gables x = 0
        // and x = 6: the strip between them is closed in, and no step wall stands in the plane of one of
        // those gables facing its way.
        {"a strip between the lines of a neck's two gables running on from wall to wall",
         {{0, -4, 0},
          {2, -4, 0},
          {2, 0, 0},
          {3, 0, 0},
          {3, -5, 0},
          {6, -5, 0},
          {6, 4, 0},
          {5, 4, 0},
          {5, 3, 0},
          {3, 3, 0},
          {3, 1, 0},
          {2, 1, 0},
          {2, 5, 0},
          {0, 5, 0}},
         {gable,
          slope,
          gable,
          {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          gable,
          gable,
          {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
          {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
          gable,
          slope,
          gable,
          gable}},
        // The slope y = -2 carries the line of the gable x = 7 beyond (7, -2) up to y = 1 and the slope
        // x = 10 the line of the gable y = 1 beyond (10, 1) to x = 7, both by height 3: with the gables
        // round the wing 10 < x < 14 they close in all of it below y = 1 east of x = 7. The step wall in
        // the plane y = 1 facing its way turns into its upper slope only at height 4, behind those lines.
        {"a wing of gables and the column before it closed in by the lines of two gables beyond their "
         "reflex corners",
         {{0, 0, 0},  {3, 0, 0},   {3, -2, 0},  {5, -2, 0},  {5, -4, 0}, {6, -4, 0}, {6, -2, 0}, {7, -2, 0},
          {7, -5, 0}, {10, -5, 0}, {10, -3, 0}, {14, -3, 0}, {14, 1, 0}, {10, 1, 0}, {10, 6, 0}, {7, 6, 0},
          {7, 5, 0},  {5, 5, 0},   {5, 2, 0},   {3, 2, 0},   {3, 3, 0},  {0, 3, 0}},
         {{{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
          {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
          gable,
          slope,
          gable,
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          slope,
          gable,
          gable,
          gable,
          gable,
          gable,
          gable,
          slope,
          {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          gable,
          slope,
          {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
          {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
          {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
          {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
          slope}},
        // The column 7 < x < 9, -1 < y < 3: the gables x = 9, x = 7 below y = 0 and y = -1 west of x = 8,
        // the line of the gable x = 7 beyond (7, 0), up which the corner of the step side y = 0 slides,
        // that of the gable y = -1 beyond (8, -1), along which the slope x = 8 slides, and that of the
        // gable y = 3 beyond (6, 3), along which the slope x = 6 slides to x = 9 by height 3, while the
        // step side y = 5 above it stands at its wall y = 4. The step wall in the plane y = -1 facing its
        // way belongs to a side that closes at height 0.6, long below its upper slope.
        {"a column closed in by gables and the lines of three gables beyond their reflex corners",
         {{0, -5, 0}, {2, -5, 0}, {2, -1, 0}, {5, -1, 0}, {5, -3, 0}, {6, -3, 0}, {6, 0, 0},
          {7, 0, 0},  {7, -1, 0}, {8, -1, 0}, {8, -5, 0}, {9, -5, 0}, {9, 6, 0},  {7, 6, 0},
          {7, 5, 0},  {6, 5, 0},  {6, 3, 0},  {2, 3, 0},  {2, 5, 0},  {0, 5, 0}},
         {gable,
          {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          slope,
          {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
          {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
          {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          gable,
          gable,
          slope,
          {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
          gable,
          {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
          {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
          {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
          slope,
          gable,
          {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
          {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
          slope}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
        std::vector<CRefPointer<CKennungsObject>> seiten;
        ASSERT_TRUE(AddKurvenGrundriss(ausmittlung, fall.ecken, fall.kurven, seiten));
        for (const int nModus : {3, 2})
        {
            SCOPED_TRACE(nModus);
            umgebung.m_Boxes.clear();
            CSimplePlaneMultiPlane koerper;
            EXPECT_EQ(ausmittlung.Berechne(CAusmittlung::kMelden | nModus, &koerper), 0);
            const int nCode = ausmittlung.GetFehlerCode();
            EXPECT_GE(nCode, CAusmittlung::ErsterAbbruch);
            EXPECT_EQ(koerper.GetAnzahlFlaechen(), 0);
            ASSERT_FALSE(umgebung.m_Boxes.empty()) << "the user is told";
            const std::string box = static_cast<LPCTSTR>(umgebung.m_Boxes.back());
            EXPECT_EQ(box.rfind(std::to_string(CAMException::GetTextId(nCode)) + "|", 0), 0u) << box;
            EXPECT_NE(box.find("Computation cancelled."), std::string::npos) << box;
        }
    }
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
}

// The warning the plane builder leaves with sound faces (an edge without a face, in a wing of
// gables beside a stepped side) is shown once, with the faces handed out.
TEST(CStepEngineTest, SoundFacesStillShowTheBuildersWarning)
{
    const Kurve gable;
    const Kurve slope = {{1, 1, 0}};
    const std::vector<CPunkt> ecken = {{0, -3, 0}, {2, -3, 0}, {2, -4, 0}, {5, -4, 0},
                                       {5, 5, 0},  {2, 5, 0},  {2, 6, 0},  {0, 6, 0}};
    const std::vector<Kurve> kurven = {slope, gable, {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                                       slope, slope, {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                                       slope, gable};
    std::vector<bool> traufen;
    for (const Kurve& kurve : kurven)
        traufen.push_back(!kurve.empty());
    CRecordingUmgebung umgebung;
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    std::vector<CRefPointer<CKennungsObject>> seiten;
    ASSERT_TRUE(AddKurvenGrundriss(ausmittlung, ecken, kurven, seiten));
    CSimplePlaneMultiPlane koerper;
    ASSERT_EQ(ausmittlung.Berechne(CAusmittlung::kMelden | 3, &koerper), 1) << ausmittlung.GetFehlerCode();
    EXPECT_EQ(ausmittlung.GetFehlerCode(), CAusmittlung::WarnungFlaecheOffen);
    EXPECT_EQ(umgebung.m_Boxes.size(), 1u);
    EXPECT_TRUE(DeckenGrundriss(koerper, ecken, FALSE));
    EXPECT_TRUE(IstGesund(koerper, ecken, traufen));
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
}
} // namespace
