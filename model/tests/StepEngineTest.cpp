#include "model/roof/StepEngine.h"

#include "model/roof/AMException.h"
#include "model/roof/DachKnoten.h"
#include "model/roof/PlaneBuilder.h"
#include "model/roof/StepKnoten.h"
#include "model/tests/DachTestHilfen.h"

#include "core/tests/LiveObjects.h"
#include "geometry/Parameter.h"
#include "geometry/TGeoSet.h"
#include "geometry/solids/MultiPlane.h"
#include "geometry/tests/GeoTestHilfen.h"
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
// The walls of a corner meet where they stand, marked or not: an eaves wall's offset is its
// overhang, which its plane has already taken in. The profiles keep their own mark.
TEST(CStepEngineTest, WallsWithAnEavesOffsetMeetWhereTheyStandMarkedOrNot)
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
    CDachKnoten* pUnmarkiert = nullptr;
    CDachKnoten* pMarkiert = nullptr;
    pK->BerechneKette(pUnmarkiert);
    pK->BerechneKette(pMarkiert, TRUE);
    ASSERT_NE(pUnmarkiert, nullptr);
    ASSERT_NE(pMarkiert, nullptr);
    EXPECT_TRUE(PunktNahe(pUnmarkiert->GetPunkt(), CPunkt(0, 0, kHoeheUnten)));
    EXPECT_TRUE(PunktNahe(pMarkiert->GetPunkt(), CPunkt(0, 0, kHoeheUnten)));
    EXPECT_FALSE(pK->GetProfil()->IstMarkiert());
    EXPECT_FALSE(pK->GetVorheriges()->GetProfil()->IstMarkiert());
    CDachKnoten::LoescheKette(pUnmarkiert);
    CDachKnoten::LoescheKette(pMarkiert);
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
