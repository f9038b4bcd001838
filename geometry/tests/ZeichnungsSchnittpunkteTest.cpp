/*
 * Checks the functions that append the crossings of drawn edges, lines and circles to a point
 * field, first pair by pair and then for a whole list of drawing objects against one reference. Of
 * the two flags at the end, the first keeps only points on the reference object and the second
 * only points on the tested one. The functions append without clearing, so the tests empty the
 * field before they look at a new result. The returned number is not the same thing everywhere:
 * some pairs count the points appended, others the crossings found.
 */
#include "geometry/circles/ZeichnungsSchnittpunkte.h"
#include "geometry/Kante.h"
#include "geometry/circles/Kreis.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "geometry/tests/ZeichenBereichTestHilfen.h"

#include <numbers>
#include <vector>

namespace zeichnungs_schnittpunkte_test
{
namespace
{
const double pi = std::numbers::pi;

CKante Strecke(double x1, double y1, double x2, double y2)
{
    return CKante(CPunkt(x1, y1, 0), CPunkt(x2, y2, 0), TRUE);
}

// A drawing object that shows an edge, a circle or nothing.
class CObjekt : public CZeichnungsObjekt
{
public:
    // Only the pointers are kept, so the edge or circle must outlive the object. With both left
    // null the object shows nothing.
    explicit CObjekt(const CKante* pKante = nullptr, const CKreis* pKreis = nullptr)
        : m_pKante(pKante), m_pKreis(pKreis)
    {
    }
    const CKante* GetKante() const override { return m_pKante; }
    const CKreis* GetKreis() const override { return m_pKreis; }

private:
    const CKante* m_pKante;
    const CKreis* m_pKreis;
};

// The points appended, in order.
std::vector<CPunkt2D> Punkte(const CPunkt2DFeld& feld)
{
    // The field counts from 1 and hands out pointers; the points are copied so that they can be
    // compared as a plain vector.
    std::vector<CPunkt2D> punkte;
    for (int i = 1; i <= feld.GetSize(); ++i)
        punkte.push_back(*feld.GetAt(i));
    return punkte;
}

::testing::AssertionResult PunkteSind(const CPunkt2DFeld& feld, const std::vector<CPunkt2D>& soll)
{
    const std::vector<CPunkt2D> ist = Punkte(feld);
    if (ist.size() != soll.size())
        return ::testing::AssertionFailure() << ist.size() << " points instead of " << soll.size();
    for (std::size_t i = 0; i < ist.size(); ++i)
        if (!Punkt2DNahe(ist[i], soll[i], 1e-9))
            return Punkt2DNahe(ist[i], soll[i], 1e-9) << " at " << i;
    return ::testing::AssertionSuccess();
}

class ZeichnungsSchnittpunkteTest : public ::testing::Test
{
protected:
    CTestBereich m_bereich;
    CPunkt2DFeld m_punkte;
};
} // namespace

TEST_F(ZeichnungsSchnittpunkteTest, EdgeAndCircleCountWhatTheyAppend)
{
    const CKreis kreis(CPunkt(0, 0, 0), 5.0);
    const CKante kante = Strecke(0, 0, 10, 0);
    // The edge covers x from 0 to 10. Without limits its carrier line meets the circle at x = 5
    // and x = -5; limited to the edge, only x = 5 remains.
    EXPECT_EQ(SchnittpunkteKanteKreis(m_bereich, kante, kreis, m_punkte, FALSE, FALSE), 2);
    EXPECT_TRUE(PunkteSind(m_punkte, {{5, 0}, {-5, 0}}));
    m_punkte.RemoveAll();
    EXPECT_EQ(SchnittpunkteKanteKreis(m_bereich, kante, kreis, m_punkte, FALSE, TRUE), 1)
        << "only on the edge";
    EXPECT_TRUE(PunkteSind(m_punkte, {{5, 0}}));
    m_punkte.RemoveAll();
    // The arc contains the direction π, where (-5, 0) lies, but not the direction 0 of (5, 0).
    const CKreis halbkreis(CPunkt(0, 0, 0), pi / 2, pi, 5.0);
    EXPECT_EQ(SchnittpunkteKanteKreis(m_bereich, kante, halbkreis, m_punkte, TRUE, FALSE), 1)
        << "only on the arc";
    EXPECT_TRUE(PunkteSind(m_punkte, {{-5, 0}}));

    // A model line is unbounded in the drawing: both crossings lie on it.
    m_punkte.RemoveAll();
    // With FALSE the second point is a direction, so this is the line y = 3. It meets the circle
    // at x = ±√(25 − 9) = ±4, and the limit to the edge removes neither point.
    const CKante gerade(CPunkt(0, 3, 0), CPunkt(1, 0, 0), FALSE);
    EXPECT_EQ(SchnittpunkteKanteKreis(m_bereich, gerade, kreis, m_punkte, FALSE, TRUE), 2);
    EXPECT_TRUE(PunkteSind(m_punkte, {{4, 3}, {-4, 3}}));
}

TEST_F(ZeichnungsSchnittpunkteTest, TwoCirclesCountWhatTheyFind)
{
    const CKreis referenz(CPunkt(0, 0, 0), 5.0);
    // The tested arc about (6, 0) holds (3, -4) but not (3, 4).
    const CKreis bogen(CPunkt(6, 0, 0), pi, pi / 2, 5.0);
    // The centres are 6 apart with equal radii of 5, so the crossings lie at x = 3, y = ±√(25 − 9)
    // = ±4. Seen from (6, 0), (3, -4) lies at about 233° and (3, 4) at about 127°. The result
    // stays 2 although the limit to the arc lets only one point into the field.
    EXPECT_EQ(SchnittpunkteKreisKreis(m_bereich, bogen, referenz, m_punkte, FALSE, TRUE), 2);
    EXPECT_TRUE(PunkteSind(m_punkte, {{3, -4}}));
    m_punkte.RemoveAll();
    EXPECT_EQ(SchnittpunkteKreisKreis(m_bereich, bogen, referenz, m_punkte, FALSE, FALSE), 2);
    EXPECT_EQ(m_punkte.GetSize(), 2);
    m_punkte.RemoveAll();
    // The centres are 20 apart but the radii add up to only 6, so the circles cannot meet.
    EXPECT_EQ(
        SchnittpunkteKreisKreis(m_bereich, CKreis(CPunkt(20, 0, 0), 1.0), referenz, m_punkte, FALSE, FALSE),
        0);
    EXPECT_EQ(m_punkte.GetSize(), 0);
}

TEST_F(ZeichnungsSchnittpunkteTest, EdgeAndLineAppendTheirCrossing)
{
    const CKante kante = Strecke(0, 0, 1, 0), linie = Strecke(3, -1, 3, 1);
    // The lines cross at (3, 0), which is on the reference from y = -1 to 1 but outside the edge
    // from x = 0 to 1. Only the last flag therefore decides the result.
    EXPECT_EQ(SchnittpunkteKanteLinie(m_bereich, kante, linie, m_punkte, TRUE, TRUE), 0) << "beyond the edge";
    EXPECT_EQ(SchnittpunkteKanteLinie(m_bereich, kante, linie, m_punkte, TRUE, FALSE), 1);
    EXPECT_TRUE(PunkteSind(m_punkte, {{3, 0}}));
    EXPECT_EQ(SchnittpunkteKanteLinie(m_bereich, kante, Strecke(0, 1, 1, 1), m_punkte, FALSE, FALSE), 0)
        << "parallels do not cross";

    m_punkte.RemoveAll();
    const CKreis kreis(CPunkt(0, 0, 0), 5.0);
    // Here too the result counts both crossings, while (-5, 0) is kept out of the field because
    // the segment starts at x = 0.
    EXPECT_EQ(SchnittpunkteKreisLinie(m_bereich, kreis, Strecke(0, 0, 10, 0), m_punkte, TRUE, FALSE), 2);
    EXPECT_TRUE(PunkteSind(m_punkte, {{5, 0}})) << "only on the reference segment";
}

TEST_F(ZeichnungsSchnittpunkteTest, TheWholeDrawingAgainstItsReference)
{
    const CKante kante = Strecke(-10, 1, 10, 1);
    const CKreis kreis(CPunkt(0, 0, 0), 2.0);
    const CObjekt kantenObjekt(&kante), kreisObjekt(nullptr, &kreis), leer;
    const std::vector<const CZeichnungsObjekt*> objekte = {&kantenObjekt, &leer, &kreisObjekt};

    const CKante linie = Strecke(1, -10, 1, 10);
    const CObjekt linienReferenz(&linie);
    // The edge crosses the line once; the circle twice.
    EXPECT_EQ(SchnittpunkteInZeichnung({m_bereich, objekte, linienReferenz, m_punkte, FALSE, FALSE}), 3);
    // The points follow the order of the objects. At x = 1 the circle of radius 2 gives y = ±√(4 −
    // 1) = ±√3, and the empty object between the two adds nothing.
    EXPECT_TRUE(PunkteSind(m_punkte, {{1, 1}, {1, std::sqrt(3.0)}, {1, -std::sqrt(3.0)}}));

    m_punkte.RemoveAll();
    const CKreis referenzKreis(CPunkt(0, 0, 0), 1.0);
    const CObjekt kreisReferenz(nullptr, &referenzKreis);
    // The edge touches the unit circle at (0, 1); the circle of radius 2 holds the unit circle.
    EXPECT_EQ(SchnittpunkteInZeichnung({m_bereich, objekte, kreisReferenz, m_punkte, FALSE, FALSE}), 1);
    EXPECT_TRUE(PunkteSind(m_punkte, {{0, 1}}));

    EXPECT_EQ(SchnittpunkteInZeichnung({m_bereich, objekte, leer, m_punkte, FALSE, FALSE}), 0);
}
} // namespace zeichnungs_schnittpunkte_test
