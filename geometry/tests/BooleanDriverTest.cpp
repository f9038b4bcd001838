// The driver of the planar booleans: the four input sets, the working plane and direction, the
// retries after failed attempts and the caller's tolerance record, which is in force again
// afterwards, whatever happened.
#include "core/ScopedInstall.h"
#include "geometry/Parameter.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/tests/BooleanTestHilfen.h"
#include "platform/base/Exceptions.h"

#include <array>
#include <functional>
#include <vector>

namespace boolean_driver_test
{
using polygon2d::Rechteck;

namespace
{
CFlaechenListe Liste(std::initializer_list<CRefPointer<CFlaeche>> flaechen)
{
    CFlaechenListe liste;
    for (const auto& f : flaechen)
        liste.Add(f);
    return liste;
}

// Installs the attempt hook for one test and removes it again.
class VersuchsHaken
{
public:
    explicit VersuchsHaken(std::function<void(int)> haken) { SetFlaechenVersuchsHaken(std::move(haken)); }
    ~VersuchsHaken() { SetFlaechenVersuchsHaken({}); }
};

struct ListenFall
{
    const char* name;
    Operation op;
    std::vector<Polygon2D> set0, set1, set2, set3;
    double dInhalt;
    int nFlaechen;
    int nLoecher;
};

TEST(BooleanDriver, FourInputSets)
{
    const Polygon2D ring[] = {Rechteck(0, 0, 3, 1), Rechteck(2, 0, 3, 3), Rechteck(0, 2, 3, 3),
                              Rechteck(0, 0, 1, 3)};
    const ListenFall faelle[] = {
        {"union of set 0 alone merges and encloses the gap",
         FlaechenVereinigung,
         {ring[0], ring[1], ring[2], ring[3]},
         {},
         {},
         {},
         8,
         1,
         1},
        {"difference without B gives A merged",
         FlaechenDifferenz,
         {Rechteck(0, 0, 2, 1), Rechteck(1, 0, 3, 1)},
         {},
         {},
         {},
         3,
         1,
         0},
        {"intersection without B gives nothing",
         FlaechenSchnitt,
         {Rechteck(0, 0, 2, 1)},
         {},
         {},
         {},
         0,
         0,
         0},
        {"sets 1 and 3 are cut out of A and B",
         FlaechenSchnitt,
         {Rechteck(0, 0, 4, 4)},
         {Rechteck(1, 1, 3, 3)},
         {Rechteck(2, 0, 6, 4)},
         {Rechteck(3.5, 1, 5, 3)},
         5,
         1,
         0},
        {"difference with a cut-out B",
         FlaechenDifferenz,
         {Rechteck(0, 0, 4, 4)},
         {},
         {Rechteck(0, 0, 4, 4)},
         {Rechteck(1, 1, 2, 2)},
         1,
         1,
         0},
    };
    for (const ListenFall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        CFlaechenListe sets[4];
        const std::vector<Polygon2D>* quellen[] = {&fall.set0, &fall.set1, &fall.set2, &fall.set3};
        for (int s = 0; s < 4; ++s)
            for (const Polygon2D& p : *quellen[s])
                sets[s].Add(Flaeche(p));
        KantenFlaechenArray ergebnis;
        ASSERT_EQ(fall.op(ergebnis, &sets[0], &sets[1], &sets[2], &sets[3], nullptr, nullptr), 1);
        EXPECT_NEAR(Inhalt(ergebnis), fall.dInhalt, 1e-9);
        ASSERT_EQ(ergebnis.GetSize(), fall.nFlaechen);
        int nLoecher = 0;
        for (int f = 0; f < ergebnis.GetSize(); ++f)
            nLoecher += ergebnis.GetAt(f)->GetSize() - 1;
        EXPECT_EQ(nLoecher, fall.nLoecher);
    }
}

TEST(BooleanDriver, NoAreasAndNoPlaneFailAndLeaveTheResult)
{
    KantenFlaechenArray ergebnis;
    ergebnis.SetSize(1);
    CFlaechenListe leer;
    EXPECT_EQ(FlaechenVereinigung(ergebnis, &leer, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(ergebnis.GetSize(), 1);
    EXPECT_EQ(g_pParameter, &g_StandardParameter);
}

TEST(BooleanDriver, ProjectsAlongTheGivenDirectionOntoTheGivenPlane)
{
    const Lage hoeher{CPunkt(0, 0, 1), {1, 0, 0}, {0, 1, 0}};
    CFlaechenListe a = Liste({Flaeche(Rechteck(0, 0, 2, 2), {}, hoeher)});
    CFlaechenListe b = Liste({Flaeche(Rechteck(1, 1, 3, 3), {}, hoeher)});
    const CEbene boden(CPunkt(0, 0, 0), CPunkt(0, 0, 1));
    const CPunkt schraeg(1, 0, -1);
    KantenFlaechenArray ergebnis;
    ASSERT_EQ(FlaechenSchnitt(ergebnis, &a, nullptr, &b, nullptr, &boden, &schraeg), 1);
    ASSERT_EQ(ergebnis.GetSize(), 1);
    const KantenArray& kurve = *ergebnis.GetAt(0)->GetAt(0);
    double xMin = 1e9, xMax = -1e9;
    for (int k = 0; k < kurve.GetSize(); ++k)
    {
        const CPunkt& p = *kurve.GetAt(k)->GetAnfangsPunkt();
        EXPECT_NEAR(p.z, 0.0, 1e-9);
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
    }
    // One unit down along (1, 0, -1) moves every point one unit along x.
    EXPECT_NEAR(xMin, 2.0, 1e-9);
    EXPECT_NEAR(xMax, 3.0, 1e-9);
}

// The points of the result, bit for bit.
std::vector<std::array<double, 3>> Punkte(const KantenFlaechenArray& ergebnis)
{
    std::vector<std::array<double, 3>> punkte;
    for (int f = 0; f < ergebnis.GetSize(); ++f)
        for (int l = 0; l < ergebnis.GetAt(f)->GetSize(); ++l)
            for (int k = 0; k < ergebnis.GetAt(f)->GetAt(l)->GetSize(); ++k)
            {
                const CPunkt& p = *ergebnis.GetAt(f)->GetAt(l)->GetAt(k)->GetAnfangsPunkt();
                punkte.push_back({p.x, p.y, p.z});
            }
    return punkte;
}

TEST(BooleanDriver, AnOperationGivesItsResultWhateverPlaneTheOneBeforeWorkedIn)
{
    // A new block takes the frame of the one before where the plane, the direction and the tolerance
    // are the same: a different one before must change nothing, and neither must a tolerance of the
    // caller's.
    const Lage lagen[] = {{CPunkt(3, 4, 5), {0.8, 0.6, 0}, {0, 0, 1}},
                          {CPunkt(0, 0, 2), {1, 0, 0}, {0, 1, 0}},
                          {CPunkt(0, 0, 2.5), {0, 1, 0}, {1, 0, 0}}};
    const auto rechnen = [&](const Lage& lage)
    {
        KantenFlaechenArray ergebnis;
        EXPECT_EQ(Ausfuehren(FlaechenVereinigung, Flaeche(Rechteck(0, 0, 2, 2), {}, lage),
                             Flaeche({{1, 1}, {3.3, 1.1}, {2.9, 3.7}}, {}, lage), ergebnis),
                  1);
        return Punkte(ergebnis);
    };
    std::vector<std::vector<std::array<double, 3>>> zuerst;
    for (const Lage& lage : lagen)
        zuerst.push_back(rechnen(lage));
    for (int nRunde = 0; nRunde < 2; ++nRunde)
        for (size_t i = 0; i < std::size(lagen); ++i)
        {
            EXPECT_EQ(rechnen(lagen[i]), zuerst[i]) << "plane " << i;
            EXPECT_EQ(rechnen(lagen[i]), zuerst[i]) << "plane " << i << " again";
        }
    {
        CParameter fein(1e-7);
        const CScopedInstall<CParameter> toleranz(&fein);
        std::vector<std::vector<std::array<double, 3>>> feinZuerst;
        for (const Lage& lage : lagen)
            feinZuerst.push_back(rechnen(lage));
        for (size_t i = 0; i < std::size(lagen); ++i)
            EXPECT_EQ(rechnen(lagen[i]), feinZuerst[i]) << "plane " << i << " with the finer tolerance";
    }
    for (size_t i = 0; i < std::size(lagen); ++i)
        EXPECT_EQ(rechnen(lagen[i]), zuerst[i]) << "plane " << i << " after the finer tolerance";
}

TEST(BooleanDriver, RetriesTurnTheFrameAndChangeTheToleranceThenRestoreTheCallersRecord)
{
    const struct
    {
        int nFehlschlaege;
        int nErgebnis;
    } faelle[] = {{0, 1}, {1, 1}, {2, 1}, {6, 1}, {8, 1}, {10, 1}, {11, 0}, {100, 0}};
    const struct
    {
        const char* name;
        Operation op;
        double dInhalt;
    } operationen[] = {{"intersection", FlaechenSchnitt, 1.0}, {"difference", FlaechenDifferenz, 3.0}};
    for (const auto& fall : faelle)
        for (const auto& o : operationen)
        {
            SCOPED_TRACE(testing::Message() << o.name << " after " << fall.nFehlschlaege << " failures");
            std::vector<double> toleranzen;
            const VersuchsHaken haken(
                [&](int nVersuch)
                {
                    toleranzen.push_back(GeoEps());
                    if (nVersuch <= fall.nFehlschlaege)
                        AfxThrowUserException();
                });
            // The caller's own record, which no operation may replace or free.
            CParameter eigene(1e-3);
            const CScopedInstall<CParameter> installiert(&eigene);
            CFlaechenListe a = Liste({Flaeche(Rechteck(0, 0, 2, 2))});
            CFlaechenListe b = Liste({Flaeche(Rechteck(1, 1, 3, 3))});
            KantenFlaechenArray ergebnis;
            EXPECT_EQ(o.op(ergebnis, &a, nullptr, &b, nullptr, nullptr, nullptr), fall.nErgebnis);
            EXPECT_EQ(g_pParameter, &eigene);
            EXPECT_DOUBLE_EQ(GeoEps(), 1e-3);
            EXPECT_NEAR(Inhalt(ergebnis), fall.nErgebnis ? o.dInhalt : 0.0, 1e-9);
            const std::vector<double> folge = {1e-3, 1e-3, 1e-3, 1e-3,   1e-3, 1e-3,
                                               1e-5, 5e-6, 2e-5, 2.5e-6, 4e-5};
            const size_t nVersuche = std::min<size_t>(static_cast<size_t>(fall.nFehlschlaege) + 1, 11);
            ASSERT_EQ(toleranzen.size(), nVersuche);
            for (size_t i = 0; i < nVersuche; ++i)
                EXPECT_DOUBLE_EQ(toleranzen[i], folge[i]) << "attempt " << i + 1;
        }
}

} // namespace

// Places where the sweep meets a strip border within the tolerance; each must succeed at the first
// attempt, the retries being meant for crossings the tolerance missed.
TEST(BooleanDriver, CornersAndCrossingsNextToStripBordersSucceedAtTheFirstAttempt)
{
    struct Fall
    {
        const char* name;
        Polygon2D a, b;
        double dInhalt;
        Operation op = FlaechenSchnitt;
    };
    // A's left tip at the origin with a steep lower edge (x = -y / 2000) that B's top edge crosses
    // 2.5e-6 to the right, 5e-3 below the tip: the crossing falls onto the tip's border, and the
    // run of the steep edge from the tip down to it is the vertical side the kept box ends in there.
    const Polygon2D spitze = {{1, -1}, {0, 0}, {0.001, -2}};
    const Polygon2D schraeg = {{1, -0.405}, {-1, 0.395}, {0.6, -2}};
    const Fall faelle[] = {
        // B's steep left edge crosses A's bottom edge 5e-6 to the right of A's top corner, which
        // comes first, so the crossing falls onto that corner's strip border and the pieces there
        // differ by 5e-3 in y.
        {"steep crossing next to a border",
         {{1, 1.5}, {0, 1}, {0, 0}, {2, 0}, {2, 1}},
         {{0.999005, -1}, {3, -1}, {3, 0.5}, {1.000505, 0.5}},
         0.5 * (2 - 1.000005) - 0.25 / 2000},
        // B's spike tip lies 6e-6 left of A's bottom corner, which comes first: the steep edges on
        // either side of the tip must both reach the border at the tip itself.
        {"steep corner next to a border",
         {{-10, -10}, {6e-6, -10}, {10, -10}, {10, 10}, {-10, 10}},
         {{-5, -5}, {5, -5}, {5, 0}, {0.001, 0}, {0, 5}, {-0.002, 0}, {-5, 0}},
         50.0075},
        // B's thin spike is 0.75e-5 wide in the middle of the strip after its tip and 1.5e-5 at A's
        // corner border: that strip must hold a box, or the next one ends in a vertical side that no
        // edge backs.
        {"thin wedge opening at a border",
         {{0, -1}, {1.1, -1.5}, {4, -1}, {4, 2}, {0, 2}},
         {{1, 0.5}, {3, 0.5}, {3.5, -0.5}, {3.5, 1.5}, {3, 0.5003}},
         0.500375},
        {"steep edge from a tip, crossed next to its border: union", spitze, schraeg, 1.9399267613929618,
         FlaechenVereinigung},
        {"steep edge from a tip, crossed next to its border: difference", spitze, schraeg, 0.1849267613929619,
         FlaechenDifferenz},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        int nVersuche = 0;
        const VersuchsHaken haken([&](int nVersuch) { nVersuche = nVersuch; });
        KantenFlaechenArray ergebnis;
        ASSERT_EQ(Ausfuehren(fall.op, Flaeche(fall.a), Flaeche(fall.b), ergebnis), 1);
        EXPECT_EQ(nVersuche, 1);
        EXPECT_NEAR(Inhalt(ergebnis), fall.dInhalt, 1e-5);
    }
}
} // namespace boolean_driver_test
