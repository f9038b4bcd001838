/*
 * Exercises the grids that file edges and points into square cells and look them up by position.
 * Add only registers a pointer and Rebuild sorts the registered objects into cells, so a search
 * before Rebuild finds nothing; the Enter functions fill cells directly, without registration.
 * Searches first gather candidates from the cells around a position and then choose the nearest
 * one that passes the bit masks. The objects are declared before the grid that refers to them,
 * because the grid holds plain pointers. The fixture supplies the area and sheet that set the
 * scale for picking edges.
 */
#include "geometry/Kante.h"
#include "geometry/grids/KantenGitter.h"
#include "geometry/grids/PunktGitter.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "geometry/tests/ZeichenBereichTestHilfen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace
{
using Zellen = std::set<std::pair<int, int>>; // (column, row)

CKante Strecke(double x1, double y1, double x2, double y2)
{
    // TRUE bounds the edge by its two points; the line and ray cases below pass FALSE instead.
    return CKante(CPunkt(x1, y1, 0), CPunkt(x2, y2, 0), TRUE);
}

// The cells in which the part is filed, searched over a window that holds every case below.
template <class T> Zellen ZellenVon(const CTGitter<T>& gitter, const T* pObjekt)
{
    // A cell outside the window goes unnoticed, so a new case has to stay within -5 to 5 in both
    // directions or widen the loops.
    Zellen zellen;
    std::vector<T*> inhalt;
    for (int c = -5; c <= 5; ++c)
        for (int r = -5; r <= 5; ++r)
            if (gitter.GetZelle(c, r, inhalt) &&
                std::find(inhalt.begin(), inhalt.end(), pObjekt) != inhalt.end())
                zellen.insert({c, r});
    return zellen;
}

// A graphic object that shows a point it does not own.
class CPunktZeiger : public CPunktGitterObj
{
public:
    explicit CPunktZeiger(CPunkt* pPunkt) : m_pPunkt(pPunkt) {}
    // Handing out the foreign point makes the grid file and measure this object at that point's
    // position.
    CPunkt* GetMathSet() override { return m_pPunkt; }

private:
    CPunkt* m_pPunkt;
};

class GitterTest : public ::testing::Test
{
protected:
    GitterTest()
    {
        m_bereich.m_pBlatt = &m_blatt; // 100 pixels a unit: picks reach 0.2
    }

    // Declared before the area that points to it, so it is destroyed after it.
    CTestBlatt m_blatt;
    CTestBereich m_bereich;
};
} // namespace

// Each column takes the rows between the edge's heights at that column's two borders, and a height
// on a positive row border counts to the upper row. From (0.5, 0.5) to (2.5, 1.5) the heights at x
// = 1 and x = 2 are 0.75 and 1.25, so column 1 gets rows 0 and 1. On the diagonal, column 0 ends
// at height 1 and therefore also takes row 1, while (1, 0) stays out.
TEST_F(GitterTest, AnEdgeIsFiledInEveryCellItCrosses)
{
    struct Fall
    {
        const char* name;
        CKante kante;
        Zellen zellen;
    } faelle[] = {
        {"flat, one row", Strecke(0.5, 0.5, 2.5, 0.7), {{0, 0}, {1, 0}, {2, 0}}},
        {"flat, two rows", Strecke(0.5, 0.5, 2.5, 1.5), {{0, 0}, {1, 0}, {1, 1}, {2, 1}}},
        {"through the cell corners", Strecke(0.5, 0.5, 2.5, 2.5), {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}}},
        {"drawn the other way", Strecke(2.5, 1.5, 0.5, 0.5), {{0, 0}, {1, 0}, {1, 1}, {2, 1}}},
        {"steep, falling through a corner",
         Strecke(0.5, 2.5, 1.5, -0.5),
         {{0, 2}, {0, 1}, {1, 1}, {1, 0}, {1, -1}}},
        {"one column", Strecke(0.2, -1.5, 0.7, 1.5), {{0, -2}, {0, -1}, {0, 0}, {0, 1}}},
        {"negative, on a cell border", Strecke(-1.0, -1.0, -0.5, -1.0), {{-2, -2}, {-1, -2}}},
        // Lines and rays take the one cell of their point.
        {"line", CKante(CPunkt(1.5, 2.5, 0), CPunkt(1, 1, 0), FALSE), {{1, 2}}},
        {"ray", CKante(CPunkt(-0.5, 0.5, 0), 0.3, 0.0, FALSE), {{-1, 0}}},
    };
    for (Fall& f : faelle)
    {
        // A fresh grid for each case keeps the edges of earlier cases out of the cells.
        CKantenGitter gitter(1.0);
        gitter.Add(&f.kante);
        gitter.Rebuild(&m_bereich, FALSE);
        // The cast is needed because T is deduced from both arguments, and the grid stores base
        // pointers, not CKante pointers.
        EXPECT_EQ(ZellenVon(gitter, static_cast<CKantenGitterObj*>(&f.kante)), f.zellen) << f.name;
    }
}

// A negative coordinate exactly on a border belongs to the cell below it: -1.0 falls in column -2,
// -0.999 in column -1. Zero and positive borders open their own cell, so 0.0 is in column 0.
TEST_F(GitterTest, CellsOfPointsCountNegativeBordersDown)
{
    CPunkt minusEins(-1.0, 0.5, 0), fast(-0.999, 0.5, 0), null(0.0, 0.0, 0);
    CPunktGitter gitter(1.0);
    for (CPunkt* p : {&minusEins, &fast, &null})
        gitter.Add(p);
    gitter.Rebuild(&m_bereich, FALSE);
    EXPECT_EQ(ZellenVon(gitter, static_cast<CPunktGitterObj*>(&minusEins)), (Zellen{{-2, 0}}));
    EXPECT_EQ(ZellenVon(gitter, static_cast<CPunktGitterObj*>(&fast)), (Zellen{{-1, 0}}));
    EXPECT_EQ(ZellenVon(gitter, static_cast<CPunktGitterObj*>(&null)), (Zellen{{0, 0}}));

    // A new cell size files anew.
    gitter.Rebuild(&m_bereich, 0.25, FALSE);
    // At size 0.25, x = -1.0 is border -4 and counts down to column -5, while y = 0.5 is border 2
    // and stays in row 2.
    EXPECT_EQ(ZellenVon(gitter, static_cast<CPunktGitterObj*>(&minusEins)), (Zellen{{-5, 2}}));
}

// The block takes the cell of the position and its neighbour on the nearer side in each direction,
// so it covers everything within half a cell of the position. For (0.7, 0.8) both fractions lie
// above 0.5, which gives columns and rows 0 and 1.
TEST_F(GitterTest, CandidatesComeFromTheTwoByTwoCellsNearest)
{
    // One point in the middle of each cell from (-2, -2) to (2, 2).
    std::vector<CPunkt> punkte;
    punkte.reserve(25);
    for (int c = -2; c <= 2; ++c)
        for (int r = -2; r <= 2; ++r)
            punkte.emplace_back(c + 0.5, r + 0.5, 0.0);
    CPunktGitter gitter(1.0);
    // Pointers are taken only once the vector is full, since growing it could move the points.
    for (CPunkt& p : punkte)
        gitter.Add(&p);
    gitter.Rebuild(&m_bereich, FALSE);
    const auto zellenDerKandidaten = [&](const CPunkt2D& p)
    {
        std::vector<CPunktGitterObj*> kandidaten;
        gitter.GetKandidaten(kandidaten, p);
        // Each point sits mid-cell, so rounding its coordinates down names its cell, negative ones
        // included: -1.5 gives -2.
        Zellen zellen;
        for (CPunktGitterObj* k : kandidaten)
            zellen.insert({static_cast<int>(std::floor(k->GetMathSet()->x)),
                           static_cast<int>(std::floor(k->GetMathSet()->y))});
        return zellen;
    };
    EXPECT_EQ(zellenDerKandidaten({0.7, 0.8}), (Zellen{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(zellenDerKandidaten({0.2, 0.3}), (Zellen{{0, 0}, {-1, 0}, {0, -1}, {-1, -1}}));
    // On the centre lines the block extends to the left and downwards.
    EXPECT_EQ(zellenDerKandidaten({0.5, 0.5}), (Zellen{{0, 0}, {-1, 0}, {0, -1}, {-1, -1}}));
    // Column -3 is empty: the block has only two filled cells there.
    EXPECT_EQ(zellenDerKandidaten({-1.5, 0.9}), (Zellen{{-2, 0}, {-2, 1}}));
    EXPECT_EQ(zellenDerKandidaten({40, 40}), Zellen{});
}

TEST_F(GitterTest, NearestPointPassingTheMasks)
{
    // Seen from (0.7, 0.7), c is about 0.11 away, b 0.14 and a 0.71. Their words are binary 01 for
    // a, 10 for b and 11 for c, so each mask leaves a different nearest point. That a is found at
    // all shows that the pick reach of 0.2 does not limit the search for points.
    CPunkt a(0.2, 0.2, 0), b(0.6, 0.6, 0), c(0.65, 0.6, 0);
    a.SetGitterWort(1);
    b.SetGitterWort(2);
    c.SetGitterWort(3);
    CPunktGitter gitter(1.0);
    for (CPunkt* p : {&a, &b, &c})
        gitter.Add(p);
    gitter.Rebuild(&m_bereich, FALSE);
    // wMit names a bit the object must have, wOhne one it must not have; zero sets no condition.
    const auto naechster = [&](WORD wMit, WORD wOhne) {
        return gitter.FindNaechste({0.7, 0.7}, wMit, wOhne);
    };
    EXPECT_EQ(naechster(0, 0), static_cast<CPunktGitterObj*>(&c));
    EXPECT_EQ(naechster(1, 0), static_cast<CPunktGitterObj*>(&c)) << "c has bit 0";
    EXPECT_EQ(naechster(0, 1), static_cast<CPunktGitterObj*>(&b)) << "c and a have bit 0";
    EXPECT_EQ(naechster(1, 2), static_cast<CPunktGitterObj*>(&a));
    EXPECT_EQ(naechster(4, 0), nullptr);
    EXPECT_EQ(gitter.FindNaechste({9.7, 9.7}, 0, 0), nullptr) << "nothing filed near";
}

TEST_F(GitterTest, RepeatsAndTiesGiveTheFirstObject)
{
    // Two points on one spot, the second registered twice: each is a candidate once, and the tie
    // goes to the lower identity.
    CPunkt punkte[2] = {CPunkt(0.3, 0.3, 0), CPunkt(0.3, 0.3, 0)};
    CPunktGitter gitter(1.0);
    // Registered in reverse, so an answer that followed registration order would put punkte[1]
    // first and fail.
    gitter.Add(&punkte[1]);
    gitter.Add(&punkte[0]);
    gitter.Add(&punkte[1]);
    gitter.Rebuild(&m_bereich, FALSE);
    std::vector<CPunktGitterObj*> kandidaten;
    gitter.GetKandidaten(kandidaten, {0.4, 0.4});
    EXPECT_EQ(kandidaten, (std::vector<CPunktGitterObj*>{&punkte[0], &punkte[1]}));
    EXPECT_EQ(gitter.FindNaechste({0.4, 0.4}, 0, 0), static_cast<CPunktGitterObj*>(&punkte[0]));
    EXPECT_EQ(gitter.GetObjekte().size(), 3u) << "without bEindeutig the registrations stay";
    gitter.Rebuild(&m_bereich, TRUE);
    EXPECT_EQ(gitter.GetObjekte().size(), 2u);

    CKante kante = Strecke(0, 0.5, 3, 0.5);
    CKantenGitter kanten(1.0);
    kanten.Add(&kante);
    kanten.Add(&kante);
    kanten.Rebuild(&m_bereich, FALSE);
    std::vector<CKantenGitterObj*> kantenKandidaten;
    // The block covers columns 0 and 1, and the edge lies in both besides being registered twice,
    // yet it must be listed once.
    kanten.GetKandidaten(kantenKandidaten, {1.2, 0.6});
    EXPECT_EQ(kantenKandidaten.size(), 1u);
}

TEST_F(GitterTest, NearestEdgeIsTheNearestPickHit)
{
    // All three edges lie in row 0 and are candidates for each position below, so distance and
    // mask decide. At height 0.18 oben is 0.12 away and unten 0.18; with oben masked out, unten is
    // still within the reach of 0.2.
    CKante unten = Strecke(0, 0, 3, 0), oben = Strecke(0, 0.3, 3, 0.3), weit = Strecke(0, 0.9, 3, 0.9);
    oben.SetGitterWort(1);
    CKantenGitter gitter(1.0);
    for (CKante* k : {&weit, &oben, &unten})
        gitter.Add(k);
    gitter.Rebuild(&m_bereich, FALSE);
    EXPECT_EQ(gitter.FindNaechste({1.2, 0.1}, 0, 0), static_cast<CKantenGitterObj*>(&unten));
    EXPECT_EQ(gitter.FindNaechste({1.2, 0.18}, 0, 0), static_cast<CKantenGitterObj*>(&oben));
    EXPECT_EQ(gitter.FindNaechste({1.2, 0.18}, 0, 1), static_cast<CKantenGitterObj*>(&unten));
    EXPECT_EQ(gitter.FindNaechste({1.2, 0.6}, 0, 0), nullptr) << "a candidate, but 30 pixels away";
    // The pick test works in sheet coordinates.
    m_bereich.m_blattVersatz = CPunkt2D(100, 0);
    // The offset changes neither the cells nor the answer, so no new Rebuild is needed; shifting
    // only the edge or only the position would put them 100 units apart.
    EXPECT_EQ(gitter.FindNaechste({1.2, 0.1}, 0, 0), static_cast<CKantenGitterObj*>(&unten));

    CKantenGitter ohneZellen(1.0);
    ohneZellen.Add(&unten);
    EXPECT_EQ(ohneZellen.FindNaechste({1.2, 0.1}, 0, 0), nullptr) << "registered, but never filed";
}

TEST_F(GitterTest, DeleteAllDeletesOwnCopiesOnce)
{
    CKantenGitter kanten(1.0);
    CKante* pKante = new CKante(Strecke(0, 0, 1, 1));
    kanten.Add(pKante);
    // Registered twice on purpose: deleting once per registration would free the same edge twice.
    kanten.Add(pKante);
    kanten.Add(new CKante(Strecke(0, 0, 2, 0)));
    kanten.Rebuild(&m_bereich, FALSE);
    kanten.DeleteAll();
    EXPECT_TRUE(kanten.GetObjekte().empty());
    std::vector<CKantenGitterObj*> kandidaten;
    // The cells must be emptied along with the registrations, or this search would return pointers
    // to deleted edges.
    kanten.GetKandidaten(kandidaten, {0.5, 0.5});
    EXPECT_TRUE(kandidaten.empty());

    // A part that stands for somebody else's point is only dropped.
    CPunkt fremd(0.5, 0.5, 0);
    CPunktZeiger zeiger(&fremd);
    CPunktGitter punkte(1.0);
    CPunkt* pEigener = new CPunkt(0.2, 0.2, 0);
    punkte.Add(pEigener);
    punkte.Add(pEigener);
    punkte.Add(&zeiger);
    punkte.Rebuild(&m_bereich, FALSE);
    EXPECT_EQ(punkte.FindNaechste({0.6, 0.6}, 0, 0), &zeiger);
    punkte.DeleteAll();
    EXPECT_TRUE(punkte.GetObjekte().empty());
    EXPECT_EQ(zeiger.GetMathSet(), &fremd);
}

TEST_F(GitterTest, EdgesFarOutOrTooLongAreNotFiled)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The long edge passes through the searched cells near its start, so its absence below shows
    // that it is dropped whole, not cut short. Coordinates such as 1e300 or NaN fit no int cell
    // number, and converting them would be undefined behaviour.
    CKante lang = Strecke(0.5, 0.5, 1e8, 0.7), fern = Strecke(1e300, 0, 1e300, 1),
           unbestimmt = Strecke(nan, 0, 1, 1);
    CKante kurz = Strecke(0.5, 0.5, 0.7, 0.5);
    CKantenGitter gitter(1.0);
    for (CKante* k : {&lang, &fern, &unbestimmt, &kurz})
        gitter.Add(k);
    gitter.Rebuild(&m_bereich, FALSE);
    std::vector<CKantenGitterObj*> kandidaten;
    gitter.GetKandidaten(kandidaten, {0.6, 0.6});
    EXPECT_EQ(kandidaten, std::vector<CKantenGitterObj*>{&kurz});
    // The list still holds kurz from the search before, so this also shows that a search replaces
    // the list's contents.
    gitter.GetKandidaten(kandidaten, {nan, 0.6});
    EXPECT_TRUE(kandidaten.empty());

    CPunkt fernerPunkt(-1e300, 0, 0);
    CPunktGitter punkte(1.0);
    punkte.Add(&fernerPunkt);
    punkte.Rebuild(&m_bereich, FALSE);
    EXPECT_EQ(punkte.FindNaechste({-1e300, 0}, 0, 0), nullptr);
}

TEST_F(GitterTest, FilingByHand)
{
    CKante kante = Strecke(0, 0, 1, 1), andere = Strecke(0, 0, 2, 2);
    CKantenGitter gitter(1.0);
    // The ends of a range may come in either order, and the edge's own geometry plays no part:
    // rows 3 to 1 of column 2 are filled although the edge ends at (1, 1).
    gitter.EnterSpalte(2, 3, 1, &kante);
    gitter.EnterZeile(-1, 1, -1, &kante);
    gitter.EnterZelle(2, 900, &andere);
    gitter.EnterZelle(2, 2, &andere);
    EXPECT_EQ(ZellenVon(gitter, static_cast<CKantenGitterObj*>(&kante)),
              (Zellen{{2, 1}, {2, 2}, {2, 3}, {-1, -1}, {0, -1}, {1, -1}}));
    std::vector<CKantenGitterObj*> inhalt{nullptr};
    EXPECT_FALSE(gitter.GetZelle(0, 0, inhalt));
    ASSERT_TRUE(gitter.GetZelle(2, 2, inhalt));
    EXPECT_EQ(inhalt, (std::vector<CKantenGitterObj*>{&kante, &andere})) << "in filing order";

    // A column read cell by cell upwards, appended to what the list holds; a range over every row
    // passes the empty ones at once.
    inhalt = {nullptr};
    // Row 1 gives kante, row 2 kante and andere, row 3 kante and row 900 andere. Unlike the
    // candidate search, repeats are kept.
    gitter.GetSpalte(2, std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), inhalt);
    EXPECT_EQ(inhalt, (std::vector<CKantenGitterObj*>{nullptr, &kante, &kante, &andere, &kante, &andere}));
    gitter.ClearZellen();
    EXPECT_FALSE(gitter.GetZelle(2, 1, inhalt));
}
