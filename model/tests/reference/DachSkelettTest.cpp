// The roof solver against independent references: for a hipped roof of one pitch on every side,
// its ridges, hips and valleys seen from above are the straight skeleton of the ground plan, which
// CGAL computes; for one of many pitches each side's face is that of the weighted straight
// skeleton, which the tests' own sweep of the plan's sides computes. CGAL serves this test and the
// roof benchmark only.
#include "model/roof/PlaneBuilder.h"
#include "model/tests/DachTestHilfen.h"
#include "model/tests/DachZufall.h"
#include "model/tests/GewichtetesSkelett.h"

#include "geometry/solids/TMultiPlane.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/create_straight_skeleton_2.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace
{
using namespace dach_test;
using K = CGAL::Exact_predicates_inexact_constructions_kernel;

struct Strecke
{
    double ax, ay, bx, by;
};

// The skeleton's arcs between two of its nodes or from a corner to a node, each once; arcs of no
// length (where events coincide) left out.
std::vector<Strecke> Skelett(const std::vector<CPunkt>& ecken)
{
    CGAL::Polygon_2<K> polygon;
    for (const CPunkt& p : ecken)
        polygon.push_back(K::Point_2(p.x, p.y));
    const auto pSkelett =
        CGAL::create_interior_straight_skeleton_2(polygon.vertices_begin(), polygon.vertices_end(), K());
    std::vector<Strecke> strecken;
    for (auto h = pSkelett->halfedges_begin(); h != pSkelett->halfedges_end(); ++h)
    {
        if (!h->is_bisector() || h->id() > h->opposite()->id())
            continue;
        const K::Point_2& a = h->vertex()->point();
        const K::Point_2& b = h->opposite()->vertex()->point();
        if (CGAL::squared_distance(a, b) > 1e-12)
            strecken.push_back({a.x(), a.y(), b.x(), b.y()});
    }
    return strecken;
}

// The solver's open roof body of the plan at its pitches (one for all or one per side); false when
// the roof does not close.
BOOL OffenesDach(const std::vector<CPunkt>& ecken, const std::vector<double>& neigungen,
                 CSimplePlaneMultiPlane& rKoerper)
{
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    AddGrundriss(ausmittlung, ecken, neigungen);
    if (ausmittlung.Berechne(1, nullptr) != 1)
    {
        CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
        return FALSE;
    }
    CPlaneBuilder(ausmittlung).Baue(&rKoerper, CPlaneBuilder::Offen);
    return TRUE;
}

// The solver's edges between two sloped faces of the open roof body, seen from above; none when
// the roof does not close.
std::vector<Strecke> Grate(const std::vector<CPunkt>& ecken, double dNeigung)
{
    CSimplePlaneMultiPlane koerper;
    if (!OffenesDach(ecken, {dNeigung}, koerper))
        return {};
    std::vector<Strecke> strecken;
    const auto geneigt = [](const CFlaeche* pFlaeche)
    { return pFlaeche && std::fabs(pFlaeche->GetNormale()->z) < 1 - 1e-9; };
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche& flaeche = *koerper.GetFlaeche(i);
        for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
        {
            const CKurve& kurve = *flaeche.GetKurve(k);
            for (int j = 1; j <= kurve.GetAnzahlKanten(); ++j)
            {
                const CObjKante& kante = *kurve.GetKante(j, TRUE);
                // Each shared edge once: from the face it runs along.
                if (kante.GetFlaecheVorwaerts(TRUE) != &flaeche ||
                    !geneigt(kante.GetFlaecheRueckwaerts(TRUE)))
                    continue;
                const CPunkt& a = *kante.GetAnfangsPunkt();
                const CPunkt& b = *kante.GetEndPunkt();
                strecken.push_back({a.x, a.y, b.x, b.y});
            }
        }
    }
    return strecken;
}

// Whether every point of each segment of A lies on some segment of B (checked at its ends and at
// three points between), within the tolerance: a line split into pieces on one side still matches.
::testing::AssertionResult Gedeckt(const std::vector<Strecke>& a, const std::vector<Strecke>& b,
                                   const char* pszWas)
{
    const auto aufStrecke = [](double x, double y, const Strecke& s)
    {
        const double dx = s.bx - s.ax, dy = s.by - s.ay;
        const double l2 = dx * dx + dy * dy;
        const double t = std::clamp(((x - s.ax) * dx + (y - s.ay) * dy) / l2, 0.0, 1.0);
        return std::hypot(s.ax + t * dx - x, s.ay + t * dy - y) < 1e-6;
    };
    for (const Strecke& s : a)
        for (const double t : {0.0, 0.25, 0.5, 0.75, 1.0})
        {
            const double x = s.ax + t * (s.bx - s.ax), y = s.ay + t * (s.by - s.ay);
            bool bGefunden = false;
            for (const Strecke& r : b)
                bGefunden = bGefunden || aufStrecke(x, y, r);
            if (!bGefunden)
                return ::testing::AssertionFailure() << pszWas << " (" << s.ax << "," << s.ay << ")-(" << s.bx
                                                     << "," << s.by << ") at " << t << " has no counterpart";
        }
    return ::testing::AssertionSuccess();
}

TEST(DachSkelett, RidgesHipsAndValleysOfAHippedRoofAreTheStraightSkeleton)
{
    const struct Fall
    {
        const char* pszName;
        std::vector<CPunkt> ecken;
    } faelle[] = {
        {"rectangle", {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}}},
        {"L", {{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {4, 4, 0}, {4, 9, 0}, {0, 9, 0}}},
        {"T", {{0, 0, 0}, {12, 0, 0}, {12, 4, 0}, {8, 4, 0}, {8, 10, 0}, {4, 10, 0}, {4, 4, 0}, {0, 4, 0}}},
        {"U", {{0, 0, 0}, {12, 0, 0}, {12, 9, 0}, {9, 9, 0}, {9, 4, 0}, {3, 4, 0}, {3, 9, 0}, {0, 9, 0}}},
        {"oblique", {{0, 0, 0}, {9, -1, 0}, {11, 6, 0}, {2, 8, 0}, {-1, 4, 0}}},
        // Valleys that run into faces beyond their neighbours before they meet their lines.
        {"comb of three teeth",
         {{-8, 7, 0},
          {-5, -11, 0},
          {-2, -7, 0},
          {1, -11, 0},
          {1, -7, 0},
          {3, -11, 0},
          {4, -5, 0},
          {10, -4, 0},
          {9, -2, 0}}},
        {"three notches",
         {{5, 2, 0},
          {7, 5, 0},
          {-2, 10, 0},
          {-9, -7, 0},
          {-2, -4, 0},
          {4, -9, 0},
          {3, -4, 0},
          {5, -5, 0},
          {10, -2, 0}}},
        {"five notches",
         {{-1, 10.3, 0},
          {-3.1, 2.8, 0},
          {-8.4, 4.2, 0},
          {-9.8, -4.8, 0},
          {-5.3, -5.1, 0},
          {-3.5, -5.4, 0},
          {-4.6, -9.9, 0},
          {-0.6, -7.4, 0},
          {1.2, -5.7, 0},
          {6.5, -7, 0},
          {4.6, -3.2, 0},
          {11, -3.6, 0}}},
        // The valleys of two corners across a neck run into each other where each runs into the
        // face beyond the other: the outline splits there.
        {"two wedges joined by a neck",
         {{0, -3, 0},
          {4, -3, 0},
          {4, -0.5, 0},
          {7, 0, 0},
          {8, -4, 0},
          {11, -4, 0},
          {11, 5, 0},
          {8, 5, 0},
          {7, 1, 0},
          {4, 1.5, 0},
          {3.5, 4, 0},
          {0, 4, 0}}},
    };
    for (const Fall& fall : faelle)
        for (const double dNeigung : {kPi / 4, 0.6})
        {
            SCOPED_TRACE(std::string(fall.pszName) + " at " + std::to_string(dNeigung));
            const std::vector<Strecke> grate = Grate(fall.ecken, dNeigung);
            const std::vector<Strecke> skelett = Skelett(fall.ecken);
            ASSERT_FALSE(grate.empty());
            EXPECT_TRUE(Gedeckt(grate, skelett, "the solver's line"));
            EXPECT_TRUE(Gedeckt(skelett, grate, "the skeleton's arc"));
        }
}

// The skeleton's face areas per side; a plane that sides on one line share counts for the first
// of them.
std::vector<double> SkelettFlaechen(const std::vector<CPunkt>& ecken, double dNeigung)
{
    CGAL::Polygon_2<K> polygon;
    for (const CPunkt& p : ecken)
        polygon.push_back(K::Point_2(p.x, p.y));
    const auto pSkelett =
        CGAL::create_interior_straight_skeleton_2(polygon.vertices_begin(), polygon.vertices_end(), K());
    const std::vector<size_t> erste = ErsteSeiteDerEbene(ecken, {dNeigung});
    std::vector<double> flaechen(ecken.size(), 0.0);
    for (auto f = pSkelett->faces_begin(); f != pSkelett->faces_end(); ++f)
    {
        const auto h0 = f->halfedge();
        double dFlaeche = 0.0;
        auto h = h0;
        do
        {
            const K::Point_2& p = h->opposite()->vertex()->point();
            const K::Point_2& q = h->vertex()->point();
            dFlaeche += p.x() * q.y() - p.y() * q.x();
            h = h->next();
        } while (h != h0);
        // The face's contour edge starts at the corner of its side.
        const K::Point_2& p = h0->opposite()->vertex()->point();
        for (size_t i = 0; i < ecken.size(); ++i)
            if (std::hypot(ecken[i].x - p.x(), ecken[i].y - p.y()) < 1e-9)
                flaechen[erste[i]] += std::fabs(dFlaeche) / 2;
    }
    return flaechen;
}

// The solver's face areas per side as SkelettFlaechen gives them; none when the roof does not close.
std::vector<double> DachFlaechen(const std::vector<CPunkt>& ecken, const std::vector<double>& neigungen)
{
    CSimplePlaneMultiPlane koerper;
    if (!OffenesDach(ecken, neigungen, koerper))
        return {};
    return FlaechenJeSeite(koerper, ecken, neigungen);
}

BOOL GleicheFlaechen(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return FALSE;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > 1e-6 * std::max(1.0, a[i]))
            return FALSE;
    return TRUE;
}

// Over random plans, oblique and orthogonal as the property test of the roof intersection draws
// them, of one pitch or one per side (bJeSeite): per kind, how many plans the reference gives
// faces for (it may leave degenerate ones out) and how many of those the solver's roof gives the
// same faces (the plans whose roof does not, or does not close, are printed).
struct SVergleich
{
    int nReferenz[2] = {0, 0};
    int nGleich[2] = {0, 0};
};

template <class Referenz>
SVergleich VergleicheZufallsplaene(unsigned nSaat, int nFaelle, BOOL bJeSeite, const char* pszReferenz,
                                   Referenz referenz)
{
    std::mt19937 zufall(nSaat);
    std::uniform_int_distribution<int> seiten(3, 40), spalten(1, 19);
    std::uniform_real_distribution<double> neigung(kPi / 9, kPi / 3);
    SVergleich vergleich;
    std::vector<int> abweichend[2];
    for (int nFall = 0; nFall < nFaelle; ++nFall)
    {
        const int nArt = nFall % 2;
        const std::vector<CPunkt> ecken =
            nArt ? Rechtwinklig(zufall, spalten(zufall)) : Schief(zufall, seiten(zufall));
        std::vector<double> neigungen(bJeSeite ? ecken.size() : 1);
        for (double& dNeigung : neigungen)
            dNeigung = neigung(zufall);
        const std::optional<std::vector<double>> flaechen = referenz(ecken, neigungen);
        if (!flaechen)
            continue;
        ++vergleich.nReferenz[nArt];
        if (GleicheFlaechen(DachFlaechen(ecken, neigungen), *flaechen))
            ++vergleich.nGleich[nArt];
        else
            abweichend[nArt].push_back(nFall);
    }
    const char* arten[] = {"oblique", "orthogonal"};
    for (int nArt = 0; nArt < 2; ++nArt)
    {
        std::printf("%s plans%s: %d of %d give the faces of the %s;", arten[nArt],
                    bJeSeite ? " of many pitches" : "", vergleich.nGleich[nArt], vergleich.nReferenz[nArt],
                    pszReferenz);
        for (int nFall : abweichend[nArt])
            std::printf(" %d", nFall);
        std::printf("\n");
    }
    return vergleich;
}

#ifdef __SANITIZE_ADDRESS__
// The sanitized run checks memory on fewer plans of the same sequences.
constexpr int kZufallsplaene = 60;
#else
constexpr int kZufallsplaene = 400;
#endif

// Random plans of one pitch: nearly every roof gives each plane the face of the straight skeleton of
// its plan.
TEST(DachSkelett, RandomPlansOfOnePitchGiveTheFacesOfTheStraightSkeleton)
{
    const SVergleich vergleich =
        VergleicheZufallsplaene(20261223u, kZufallsplaene, FALSE, "straight skeleton",
                                [](const std::vector<CPunkt>& ecken, const std::vector<double>& neigungen)
                                { return std::optional(SkelettFlaechen(ecken, neigungen[0])); });
    for (int nArt = 0; nArt < 2; ++nArt)
    {
        EXPECT_EQ(vergleich.nReferenz[nArt], kZufallsplaene / 2);
        EXPECT_GE(vergleich.nGleich[nArt], 0.95 * kZufallsplaene / 2) << nArt;
    }
}

// The steps of the large plans: 4 per step and 4 corners more. The sanitized run checks memory on
// the smallest; the 768 corners of the roof benchmark cost the reference here a minute and a half.
#ifdef __SANITIZE_ADDRESS__
constexpr int kGrosseStufen[] = {49};
#else
constexpr int kGrosseStufen[] = {49, 95};
#endif

// Large orthogonal plans of 200 and 384 corners, with sides on one line and without: every roof
// gives each plane the face of the straight skeleton, also where many valleys split the outline
// one after another.
TEST(DachSkelett, LargeOrthogonalPlansGiveTheFacesOfTheStraightSkeleton)
{
    std::mt19937 zufall(20261230u);
    for (const int nStufen : kGrosseStufen)
        for (const bool bKollinear : {false, true})
        {
            const std::vector<CPunkt> ecken = Stufenplan(zufall, nStufen, bKollinear);
            SCOPED_TRACE(std::to_string(ecken.size()) +
                         (bKollinear ? " corners, collinear sides" : " corners"));
            const double dNeigung = kPi / 4;
            EXPECT_TRUE(GleicheFlaechen(DachFlaechen(ecken, {dNeigung}), SkelettFlaechen(ecken, dNeigung)));
        }
}

// The tests' own sweep of the sides gives CGAL's straight skeleton at one pitch, so its faces are a
// reference for plans of many pitches too.
TEST(DachSkelett, TheSweepOfTheSidesGivesTheStraightSkeletonAtOnePitch)
{
    std::mt19937 zufall(20261224u);
    std::uniform_int_distribution<int> seiten(3, 40);
    std::uniform_real_distribution<double> neigung(kPi / 9, kPi / 3);
    for (int nFall = 0; nFall < 50; ++nFall)
    {
        SCOPED_TRACE(nFall);
        const std::vector<CPunkt> ecken = Schief(zufall, seiten(zufall));
        const double dNeigung = neigung(zufall);
        const std::optional<std::vector<double>> flaechen = GewichteteSkelettFlaechen(ecken, {dNeigung});
        ASSERT_TRUE(flaechen);
        EXPECT_TRUE(GleicheFlaechen(*flaechen, SkelettFlaechen(ecken, dNeigung)));
    }
}

// Random plans of many pitches: nearly every roof gives each side the face of the weighted straight
// skeleton, also where a reflex corner's valley runs into the face of a side beyond its neighbours
// and splits the outline.
TEST(DachSkelett, RandomPlansOfManyPitchesGiveTheFacesOfTheWeightedSkeleton)
{
    const SVergleich vergleich = VergleicheZufallsplaene(20261225u, kZufallsplaene, TRUE, "weighted skeleton",
                                                         GewichteteSkelettFlaechen);
    for (int nArt = 0; nArt < 2; ++nArt)
    {
        EXPECT_GE(vergleich.nReferenz[nArt], 0.95 * kZufallsplaene / 2) << nArt;
        EXPECT_GE(vergleich.nGleich[nArt], 0.95 * vergleich.nReferenz[nArt]) << nArt;
    }
}
} // namespace
