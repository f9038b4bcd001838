// The crossings the point pick snaps to, on a plan area: what each pair of drawn edges and circles
// answers and appends with its switches, against the crossings worked out by hand.
#include "sheets/tools/FangSchnittpunkte.h"

#include "drawings/area/ArbeitsBereich.h"
#include "geometry/ObjKante.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "graphics/objects/GOKreis.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace fang_schnittpunkte_test
{
namespace
{
const double kWurzel3Halbe = std::sqrt(3.0) / 2;

CObjKante Strecke(double x1, double y1, double x2, double y2)
{
    return CObjKante(CPunkt(x1, y1, 0), CPunkt(x2, y2, 0));
}

CRefPointer<CGOKreis> Kreis(double x, double y, double r)
{
    CKreis kreis;
    kreis.SetzeKreis(CPunkt(x, y, 0), r);
    return new CGOKreis(0, 0, 1, kreis);
}

::testing::AssertionResult PunkteSind(const CPunkt2DFeld& feld, const std::vector<CPunkt2D>& soll)
{
    if (feld.GetSize() != static_cast<int>(soll.size()))
        return ::testing::AssertionFailure() << feld.GetSize() << " points instead of " << soll.size();
    for (std::size_t i = 0; i < soll.size(); ++i)
        if (auto nahe = Punkt2DNahe(*feld.GetAt(static_cast<int>(i) + 1), soll[i], 1e-9); !nahe)
            return nahe << " at " << i;
    return ::testing::AssertionSuccess();
}

class FangSchnittpunkte : public ::testing::Test
{
protected:
    const CArbeitsBereich m_Bereich;
    CPunkt2DFeld m_Punkte;
};
} // namespace

// The edge at height 0.5 ends at x = 0: of the two crossings of its line with the unit circle only
// the left one lies on it, and both are counted; the circle's own switch keeps both. Asked the other
// way round, edge first, the same switches give the same.
TEST_F(FangSchnittpunkte, CircleAndEdgeCountTheCrossingsFoundAndKeepThoseOnTheLimitedObjects)
{
    const CRefPointer<CGOKreis> kreis = Kreis(0, 0, 1);
    const CObjKante kante = Strecke(-2, 0.5, 0, 0.5);
    const CPunkt2D links(-kWurzel3Halbe, 0.5), rechts(kWurzel3Halbe, 0.5);
    struct Fall
    {
        const char* name;
        BOOL bAufKante, bAufKreis;
        std::vector<CPunkt2D> soll;
    };
    const Fall faelle[] = {
        {"unbounded", FALSE, FALSE, {rechts, links}},
        {"on the edge", TRUE, FALSE, {links}},
        {"on the whole circle", FALSE, TRUE, {rechts, links}},
    };
    for (const Fall& fall : faelle)
    {
        m_Punkte.RemoveAll();
        EXPECT_EQ(
            int(SchnittpunkteKreisKante(m_Bereich, *kreis, kante, m_Punkte, fall.bAufKante, fall.bAufKreis)),
            2)
            << fall.name;
        EXPECT_TRUE(PunkteSind(m_Punkte, fall.soll)) << fall.name;
        m_Punkte.RemoveAll();
        EXPECT_EQ(
            int(SchnittpunkteKanteKreis(m_Bereich, kante, *kreis, m_Punkte, fall.bAufKreis, fall.bAufKante)),
            2)
            << fall.name << ", edge first";
        EXPECT_TRUE(PunkteSind(m_Punkte, fall.soll)) << fall.name << ", edge first";
    }

    // The line y = 1 touches the circle once; the line y = 2 misses it.
    m_Punkte.RemoveAll();
    EXPECT_EQ(int(SchnittpunkteKreisKante(m_Bereich, *kreis, Strecke(-2, 1, 2, 1), m_Punkte, TRUE, TRUE)), 1);
    EXPECT_TRUE(PunkteSind(m_Punkte, {{0, 1}}));
    m_Punkte.RemoveAll();
    EXPECT_EQ(int(SchnittpunkteKanteKreis(m_Bereich, Strecke(-2, 2, 2, 2), *kreis, m_Punkte, FALSE, FALSE)),
              0);
    EXPECT_EQ(m_Punkte.GetSize(), 0);
}

TEST_F(FangSchnittpunkte, TwoCirclesCountBothCrossingsAndTestEachAgainstTheArc)
{
    // The unit circles about (0, 0) and (1, 0) cross at (0.5, ±√3/2); the arc of the second from
    // 0° to 180° holds only the upper crossing.
    const CRefPointer<CGOKreis> erster = Kreis(0, 0, 1);
    const CRefPointer<CGOKreis> zweiter =
        new CGOKreis(0, 0, 1, CKreis(CPunkt(1, 0, 0), 0.0, std::numbers::pi, 1.0));
    EXPECT_EQ(int(SchnittpunkteKreisKreis(m_Bereich, *erster, *zweiter, m_Punkte, TRUE, FALSE)), 2);
    EXPECT_TRUE(PunkteSind(m_Punkte, {{0.5, kWurzel3Halbe}}));
    m_Punkte.RemoveAll();
    EXPECT_EQ(int(SchnittpunkteKreisKreis(m_Bereich, *zweiter, *erster, m_Punkte, FALSE, TRUE)), 2)
        << "the same arc as the first object";
    EXPECT_TRUE(PunkteSind(m_Punkte, {{0.5, kWurzel3Halbe}}));
    m_Punkte.RemoveAll();
    EXPECT_EQ(int(SchnittpunkteKreisKreis(m_Bereich, *erster, *Kreis(5, 0, 1), m_Punkte, FALSE, FALSE)), 0);
    EXPECT_EQ(m_Punkte.GetSize(), 0);
}

// Two edges answer only what they appended: their lines cross at (2, 0), outside both segments.
TEST_F(FangSchnittpunkte, TwoEdgesAnswerWhetherTheirCrossingWasAppended)
{
    const CObjKante waagrecht = Strecke(0, 0, 1, 0), senkrecht = Strecke(2, 1, 2, 3);
    struct Fall
    {
        BOOL bAufZweiter, bAufErster;
        int nSoll;
    };
    for (const Fall& fall :
         {Fall{TRUE, TRUE, 0}, Fall{TRUE, FALSE, 0}, Fall{FALSE, TRUE, 0}, Fall{FALSE, FALSE, 1}})
    {
        m_Punkte.RemoveAll();
        EXPECT_EQ(int(SchnittpunktKanteKante(m_Bereich, waagrecht, senkrecht, m_Punkte, fall.bAufZweiter,
                                             fall.bAufErster)),
                  fall.nSoll)
            << fall.bAufZweiter << fall.bAufErster;
        EXPECT_EQ(m_Punkte.GetSize(), fall.nSoll);
    }
    EXPECT_TRUE(PunkteSind(m_Punkte, {{2, 0}}));
    // An end point counts as on the segment.
    m_Punkte.RemoveAll();
    EXPECT_EQ(int(SchnittpunktKanteKante(m_Bereich, Strecke(0, 0, 2, 0), senkrecht, m_Punkte, FALSE, TRUE)),
              1);
    m_Punkte.RemoveAll();
    EXPECT_EQ(int(SchnittpunktKanteKante(m_Bereich, waagrecht, Strecke(0, 1, 1, 1), m_Punkte, FALSE, FALSE)),
              0)
        << "parallels";
    EXPECT_EQ(m_Punkte.GetSize(), 0);
}
} // namespace fang_schnittpunkte_test
