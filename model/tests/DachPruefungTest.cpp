// The check of a built roof: the plan it reads from the roof graph, and the faults it finds in a
// body.
#include "model/roof/DachPruefung.h"

#include "model/roof/PlaneBuilder.h"
#include "model/tests/DachTestHilfen.h"

#include "geometry/solids/TMultiPlane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
using namespace dach_test;

constexpr double kGiebel = kPi / 2;
const std::vector<CPunkt> kRechteck = {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}};

// Seen from above, whether the corners run through the same points, from the same start.
bool GleicheEcken(const std::vector<CPunkt>& ist, const std::vector<CPunkt>& soll)
{
    if (ist.size() != soll.size())
        return false;
    for (size_t i = 0; i < ist.size(); ++i)
        if (std::hypot(ist[i].x - soll[i].x, ist[i].y - soll[i].y) > 1e-9)
            return false;
    return true;
}

// The plan is the eaves ring seen from above; each side whose lowest roof plane rises from its
// eaves has those eaves as a stretch at their height, named by the side, and a gable has none.
TEST(DachPruefung, ThePlanOfAGraphIsItsEavesRingWithTheEavesOfTheSidesThatHaveThem)
{
    const Kurve hang = {{1, 1, 0}}, flach = {{2, 1, 0}}, giebel = {};
    const struct Fall
    {
        const char* pszName;
        double dTraufe;
        std::vector<Kurve> kurven;
        std::vector<size_t> traufseiten;
    } faelle[] = {
        {"hipped", 0.0, {hang, hang, hang, hang}, {0, 1, 2, 3}},
        {"gables on sides 2 and 4", 0.0, {hang, giebel, hang, giebel}, {0, 2}},
        {"one slope between three gables", 0.0, {hang, giebel, giebel, giebel}, {0}},
        {"eaves 3 m up", 3.0, {hang, flach, hang, flach}, {0, 1, 2, 3}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        std::vector<CPunkt> ecken = kRechteck;
        for (CPunkt& ecke : ecken)
            ecke.z = fall.dTraufe;
        CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
        std::vector<CRefPointer<CKennungsObject>> seiten;
        ASSERT_TRUE(AddKurvenGrundriss(ausmittlung, ecken, fall.kurven, seiten));
        ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1) << ausmittlung.GetFehlerCode();
        const SDachGrundriss grundriss = TraufGrundriss(ausmittlung);
        EXPECT_TRUE(GleicheEcken(grundriss.ecken, ecken));
        ASSERT_EQ(grundriss.traufen.size(), fall.traufseiten.size());
        ASSERT_EQ(grundriss.kennungen.size(), fall.traufseiten.size());
        for (size_t i = 0; i < fall.traufseiten.size(); ++i)
        {
            const size_t nSeite = fall.traufseiten[i];
            const CPunkt& a = ecken[nSeite];
            const CPunkt& b = ecken[(nSeite + 1) % ecken.size()];
            EXPECT_LT(grundriss.traufen[i].first.Abstand(a), 1e-9) << nSeite;
            EXPECT_LT(grundriss.traufen[i].second.Abstand(b), 1e-9) << nSeite;
            EXPECT_EQ(grundriss.kennungen[i], static_cast<CKennungsObject*>(seiten[nSeite])) << nSeite;
        }
    }
    // A graph whose eaves ring does not close has no plan.
    CAusmittlung leer(nullptr, FALSE, FALSE);
    AddGrundriss(leer, kRechteck, {kPi / 4});
    EXPECT_TRUE(TraufGrundriss(leer).ecken.empty()) << "not yet stepped";
}

// Gives the face of the hipped roof's side y = 0 the boundary through the points.
void SetzeVorderenRand(CMultiPlane& koerper, const std::vector<CPunkt>& rand)
{
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        const CPunkt& n = *koerper.GetFlaeche(i)->GetNormale();
        if (!(n.y < -0.5))
            continue;
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : rand)
            punkte.Add(new CObjPunkt(p));
        koerper.GetFlaeche(i)->GetKurve(0)->SetPunkte(punkte, TRUE, nullptr);
        return;
    }
    FAIL() << "no face of the side y = 0";
}

// The hipped roof over the rectangle passes in both modes; taken apart, each fault is found.
TEST(DachPruefung, EachFaultOfABodyIsFound)
{
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    AddGrundriss(ausmittlung, kRechteck, {kPi / 4});
    ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1) << ausmittlung.GetFehlerCode();
    const SDachGrundriss grundriss = TraufGrundriss(ausmittlung);
    // The faces' indices in the closed body: the roof faces, the walls and the floor.
    auto finde = [](const CMultiPlane& koerper, auto&& passt)
    {
        for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
            if (passt(*koerper.GetFlaeche(i)->GetNormale()))
                return i;
        return 0;
    };
    auto geneigt = [](const CPunkt& n) { return n.z > 0.1; };
    auto wand = [](const CPunkt& n) { return std::fabs(n.z) < 1e-9; };
    auto boden = [](const CPunkt& n) { return n.z < -0.5; };

    const struct Fall
    {
        const char* pszName;
        int nModus;
        // Changes the body or the plan before the check; the whole check, or only the faces'.
        std::function<void(CMultiPlane&, SDachGrundriss&)> aendern;
        bool bNurFlaechen;
        SDachBefund::Mangel nMangel;
    } faelle[] = {
        {"open", CPlaneBuilder::Offen, [](CMultiPlane&, SDachGrundriss&) {}, false, SDachBefund::Keiner},
        {"closed", CPlaneBuilder::Geschlossen, [](CMultiPlane&, SDachGrundriss&) {}, false,
         SDachBefund::Keiner},
        {"a roof face missing", CPlaneBuilder::Offen,
         [&](CMultiPlane& k, SDachGrundriss&) { k.RemoveFlaecheAt(finde(k, geneigt)); }, false,
         SDachBefund::Deckung},
        {"the floor missing", CPlaneBuilder::Geschlossen,
         [&](CMultiPlane& k, SDachGrundriss&) { k.RemoveFlaecheAt(finde(k, boden)); }, false,
         SDachBefund::Boden},
        {"a wall missing", CPlaneBuilder::Geschlossen,
         [&](CMultiPlane& k, SDachGrundriss&) { k.RemoveFlaecheAt(finde(k, wand)); }, false,
         SDachBefund::Offen},
        {"no plan", CPlaneBuilder::Offen, [](CMultiPlane&, SDachGrundriss& g) { g = SDachGrundriss(); },
         false, SDachBefund::KeinGrundriss},
        {"a roof face turned over", CPlaneBuilder::Offen,
         [&](CMultiPlane& k, SDachGrundriss&) { k.GetFlaeche(finde(k, geneigt))->Umdrehen(); }, true,
         SDachBefund::Verkehrt},
        {"a plan a metre narrower", CPlaneBuilder::Offen,
         [](CMultiPlane&, SDachGrundriss& g) { g.ecken[1].x = g.ecken[2].x = 9.0; }, true,
         SDachBefund::Ausserhalb},
        {"eaves no face runs along", CPlaneBuilder::Offen,
         [](CMultiPlane&, SDachGrundriss& g) { g.traufen.emplace_back(CPunkt(2, 0, 1), CPunkt(8, 0, 1)); },
         false, SDachBefund::Traufe},
        {"eaves longer than the face along them", CPlaneBuilder::Offen,
         [](CMultiPlane&, SDachGrundriss& g) { g.traufen.front().second.x += 2.0; }, false,
         SDachBefund::Traufe},
        // The ends of the ridge swapped in a long side's boundary: it crosses itself, the face lies twice
        // over one part of the plan and turned over above another, and the areas still add up.
        {"a long side's face folded over itself at its ridge", CPlaneBuilder::Offen,
         [](CMultiPlane& k, SDachGrundriss&) {
             SetzeVorderenRand(k, {{0, 0, 0}, {10, 0, 0}, {4, 4, 4}, {6, 4, 4}});
         },
         false, SDachBefund::Doppelt},
        {"a long side's boundary passing over the ridge at a corner of its own", CPlaneBuilder::Offen,
         [](CMultiPlane& k, SDachGrundriss&) {
             SetzeVorderenRand(k, {{0, 0, 0}, {10, 0, 0}, {5.5, 3, 3}, {5, 4, 4}, {4.5, 5, 5}, {4, 4, 4}});
         },
         false, SDachBefund::Doppelt},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CSimplePlaneMultiPlane koerper;
        CPlaneBuilder(ausmittlung).Baue(&koerper, fall.nModus);
        SDachGrundriss geaendert = grundriss;
        fall.aendern(koerper, geaendert);
        const SDachBefund befund =
            fall.bNurFlaechen ? PruefeFlaechen(koerper, geaendert)
                              : PruefeDach(koerper, geaendert, fall.nModus == CPlaneBuilder::Geschlossen);
        EXPECT_EQ(befund.nMangel, fall.nMangel) << Bewertet(befund, geaendert).message();
    }
}

// Sloped faces whose areas add up to the plan's can still lie over each other and leave a piece of
// the plan bare; all faces here lie in one plane rising across the 10 x 8 plan.
TEST(DachPruefung, FacesOverEachOtherAreFoundThoughTheirAreasAddUp)
{
    auto ecke = [](double x, double y) { return CPunkt(x, y, y / 2); };
    const struct Fall
    {
        const char* pszName;
        std::vector<std::vector<CPunkt>> flaechen;
        SDachBefund::Mangel nMangel;
    } faelle[] = {
        {"two halves side by side",
         {{ecke(0, 0), ecke(10, 0), ecke(10, 8)}, {ecke(0, 0), ecke(10, 8), ecke(0, 8)}},
         SDachBefund::Keiner},
        {"both over the lower half",
         {{ecke(0, 0), ecke(10, 0), ecke(10, 8)}, {ecke(0, 0), ecke(10, 0), ecke(0, 8)}},
         SDachBefund::Doppelt},
        {"crossing in the middle",
         {{ecke(0, 0), ecke(10, 0), ecke(0, 8)}, {ecke(0, 0), ecke(10, 8), ecke(0, 8)}},
         SDachBefund::Doppelt},
    };
    SDachGrundriss grundriss;
    grundriss.ecken = kRechteck;
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CSimplePlaneMultiPlane koerper;
        for (const std::vector<CPunkt>& flaeche : fall.flaechen)
        {
            CRefObjectArray<CObjPunkt> punkte(1);
            for (const CPunkt& p : flaeche)
                punkte.Add(new CObjPunkt(p));
            ASSERT_NE(koerper.AddFlaecheAusPunkten(punkte, TRUE), nullptr);
        }
        const SDachBefund befund = PruefeDeckung(koerper, grundriss, false);
        EXPECT_EQ(befund.nMangel, fall.nMangel) << Bewertet(befund, grundriss).message();
    }
}

// A side whose eaves lie higher than its neighbours' has its wall rise over theirs as a gable up
// to its eaves: its eaves run only between where its neighbours' planes reach that height.
TEST(DachPruefung, TheEavesOfASideAboveItsNeighboursRunBetweenWhereTheirPlanesReachThem)
{
    const Kurve hang = {{1, 1, 0}};
    std::vector<CPunkt> ecken = kRechteck;
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    std::vector<CRefPointer<CKennungsObject>> seiten;
    for (size_t i = 0; i < ecken.size(); ++i)
    {
        // The side from corner 0 has its eaves 1 m up.
        CPunkt a = ecken[i];
        a.z = i == 0 ? 1.0 : 0.0;
        CPunkt richtung = ecken[(i + 1) % ecken.size()] - ecken[i];
        richtung.Normiere();
        seiten.emplace_back(new CKennungsObject);
        C3DProfil profil(seiten.back(), &a, &richtung);
        ASSERT_EQ(profil.GetKurve()->AddPunkt(1, 1, seiten.back()), 1);
        ASSERT_TRUE(ausmittlung.AddProfil(profil, 0.0, 0.0)) << i;
    }
    CSimplePlaneMultiPlane koerper;
    ASSERT_EQ(ausmittlung.Berechne(1, &koerper), 1) << ausmittlung.GetFehlerCode();
    const SDachGrundriss grundriss = TraufGrundriss(ausmittlung);
    ASSERT_EQ(grundriss.traufen.size(), 4u);
    const auto& [a, b] = grundriss.traufen.front();
    EXPECT_NEAR(a.z, 1.0, 1e-9);
    EXPECT_NEAR(b.z, 1.0, 1e-9);
    EXPECT_NEAR(a.x, 1.0, 1e-9) << "where the plane of the side x = 0 reaches 1 m";
    EXPECT_NEAR(b.x, 9.0, 1e-9);
    EXPECT_TRUE(Bewertet(PruefeDach(koerper, grundriss, false), grundriss));
}

// A ridged roof over a 1.6 x 1 plan between a gable at y = 0 and a back that leans out over its
// wall at 45°, as a ridge dormer's back runs up the main roof: its cheeks at 40° reach out over the
// back to where they meet its plane, and the back's face under them faces down. The roof is sound;
// its faults are still found.
TEST(DachPruefung, ARoofReachingOutOverASideThatLeansOutIsSound)
{
    const double t = std::tan(40 * kPi / 180);
    const std::vector<CPunkt> ecken = {{0, 0, 0}, {1.6, 0, 0}, {1.6, 1, 0}, {0, 1, 0}};
    const Kurve wange = {{1, t, 0}}, ruecken = {{-1, 1, 0}}, giebel = {};
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    std::vector<CRefPointer<CKennungsObject>> seiten;
    ASSERT_TRUE(AddKurvenGrundriss(ausmittlung, ecken, {giebel, wange, ruecken, wange}, seiten));
    CSimplePlaneMultiPlane koerper;
    ASSERT_EQ(ausmittlung.Berechne(1, &koerper), 1) << ausmittlung.GetFehlerCode();
    // The ridge at 0.8 t runs from the gable to where the back's plane reaches that height.
    const double h = 0.8 * t;
    ASSERT_EQ(koerper.GetAnzahlFlaechen(), 3);
    int nUnterseiten = 0;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche& flaeche = *koerper.GetFlaeche(i);
        double yMax = 0.0, zMax = 0.0;
        FuerJedenRand(flaeche,
                      [&](const CPunkt& a, const CPunkt&)
                      {
                          yMax = std::max(yMax, a.y);
                          zMax = std::max(zMax, a.z);
                      });
        EXPECT_NEAR(yMax, 1 + h, 1e-9) << i;
        EXPECT_NEAR(zMax, h, 1e-9) << i;
        if (flaeche.GetNormale()->z < 0)
        {
            ++nUnterseiten;
            EXPECT_NEAR(flaeche.GetInhalt() * flaeche.GetNormale()->z, -0.8 * h, 1e-9)
                << "the back, seen from below";
        }
    }
    EXPECT_EQ(nUnterseiten, 1);
    const SDachGrundriss grundriss = TraufGrundriss(ausmittlung);
    ASSERT_EQ(grundriss.ueberhaenge.size(), 1u);
    EXPECT_TRUE(Bewertet(PruefeDach(koerper, grundriss, false), grundriss));

    auto unterseite = [](const CMultiPlane& k)
    {
        for (int i = 1; i <= k.GetAnzahlFlaechen(); ++i)
            if (k.GetFlaeche(i)->GetNormale()->z < 0)
                return i;
        return 0;
    };
    const struct Fall
    {
        const char* pszName;
        std::function<void(CMultiPlane&, SDachGrundriss&)> aendern;
        SDachBefund::Mangel nMangel;
    } faelle[] = {
        {"the back's face missing",
         [&](CMultiPlane& k, SDachGrundriss&) { k.RemoveFlaecheAt(unterseite(k)); }, SDachBefund::Deckung},
        {"the back not known to lean out", [](CMultiPlane&, SDachGrundriss& g) { g.ueberhaenge.clear(); },
         SDachBefund::Deckung},
        {"a cheek's face turned over",
         [&](CMultiPlane& k, SDachGrundriss&) { k.GetFlaeche(unterseite(k) == 1 ? 2 : 1)->Umdrehen(); },
         SDachBefund::Deckung},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CSimplePlaneMultiPlane geaendert;
        CPlaneBuilder(ausmittlung).Baue(&geaendert, CPlaneBuilder::Offen);
        SDachGrundriss g = grundriss;
        fall.aendern(geaendert, g);
        EXPECT_EQ(PruefeDach(geaendert, g, false).nMangel, fall.nMangel);
    }
}
} // namespace
