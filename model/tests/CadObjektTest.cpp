/*
 * Builds CAD objects from fixed coordinates, changes them through their setters and compares the
 * resulting geometry with values worked out by hand. Two views of an object are kept apart: the
 * stored edges, read by Anfang and Ende, and the shown edges, which GezeigteKanten gets from
 * BuildGOArray after the placement is applied. The placement rests on a reference point A and an
 * insertion point B, so most edits are checked by which point stays at A and which one moves. The
 * tests share no state, but within a test the steps build on one another, so their order matters.
 * Terrain needs the front view defined here, since its ground line runs in x and z.
 */
#include "core/GraphObjArray.h"
#include "core/ProgramExceptions.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Rect2D.h"
#include "graphics/objects/GOKante.h"
#include "graphics/objects/GOKreis.h"
#include "graphics/objects/GOPunkt.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "model/cad/CadObjekte.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/services/BereichsAnsicht.h"
#include "platform/gdi/DC.h"
#include "platform/tests/Throws.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace cadobjekt_test
{
// Tight tolerance for single computed numbers such as an angle or a radius; points go through
// ErwartePunkt, which allows 1e-9 per coordinate.
constexpr double kEps = 1e-12;

// A front view: drawing x is the model's x, drawing y its height; the depth runs along y.
class CVorderAnsicht : public CTestArbeitsBereich, public CBereichsAnsicht
{
public:
    // Drops the model's y, so points that differ only in depth fall on the same drawing point: (2,
    // 0, 1.5) and (2, 9, 1.5) both give (2, 1.5).
    CPunkt2D& Projiziere(CPunkt2D& out, const CPunkt* p) const override
    {
        out.Set(p->x, p->z);
        return out;
    }
    // Inverse of Projiziere once the lost depth is supplied: drawing (2, 1.5) with depth 0 gives
    // back (2, 0, 1.5).
    CPunkt RueckProjektion(const CPunkt2D& p, double dTiefe) const override { return {p.x, dTiefe, p.y}; }
    POINT ModellZuGeraet(const CPunkt& p) const override
    {
        // Device y grows downwards, so the height is negated. The casts cut off towards zero
        // instead of rounding.
        return {static_cast<LONG>(p.x * kPixelJeEinheit), static_cast<LONG>(-p.z * kPixelJeEinheit)};
    }
    int GetProjektionsArt() const override { return 1; }
    // The axes must agree with Projiziere: pX is the drawing's x and pY its height. pZ is their
    // cross product, (1,0,0) x (0,0,1) = (0,-1,0), which keeps the system right-handed.
    int GetAchsen(CPunkt* pX, CPunkt* pY, CPunkt* pZ) const override
    {
        *pX = CPunkt(1.0, 0.0, 0.0);
        *pY = CPunkt(0.0, 0.0, 1.0);
        *pZ = CPunkt(0.0, -1.0, 0.0);
        return 1;
    }
};

// The sub-object edges an element shows.
std::vector<std::pair<CPunkt, CPunkt>> GezeigteKanten(const CGOCadObj& objekt)
{
    // Goes through BuildGOArray, not GetKanten, so the edges come back with shift, mirroring and
    // rotation applied. Parts that are not edges, such as marks and arcs, are skipped by the cast,
    // and the end points are copied by value so that the result does not hang on the sub-objects.
    CTestArbeitsBereich bereich;
    CGraphObjArray teile;
    objekt.BuildGOArray(&bereich, &teile);
    std::vector<std::pair<CPunkt, CPunkt>> kanten;
    // The arrays start at m_nBase, which need not be 0, and GetUpperBound is itself a valid index,
    // hence the <=.
    for (int i = teile.m_nBase; i <= teile.GetUpperBound(); ++i)
        if (auto* pKante = dynamic_cast<CGOKante*>(teile.GetAt(i)))
            kanten.emplace_back(*pKante->GetKante()->GetAnfangsPunkt(), *pKante->GetKante()->GetEndPunkt());
    return kanten;
}

// Reads the stored edge, without the placement. k counts from 0 whatever the array's base is, and
// it is not checked, so the caller must know that the edge exists.
CPunkt Anfang(const CGOCadObj& objekt, int k = 0)
{
    return *objekt.GetKanten().GetAt(objekt.GetKanten().m_nBase + k)->GetAnfangsPunkt();
}

CPunkt Ende(const CGOCadObj& objekt, int k = 0)
{
    return *objekt.GetKanten().GetAt(objekt.GetKanten().m_nBase + k)->GetEndPunkt();
}

// Compares each coordinate on its own, so a failure names the axis that is off, and wo tells which
// step of the test it belongs to. The checks do not stop the test.
void ErwartePunkt(const CPunkt& ist, const CPunkt& soll, const char* wo)
{
    EXPECT_NEAR(ist.x, soll.x, 1e-9) << wo;
    EXPECT_NEAR(ist.y, soll.y, 1e-9) << wo;
    EXPECT_NEAR(ist.z, soll.z, 1e-9) << wo;
}

// Gives the line pen 3 and layer 5. The workspace serves the construction and ends with the
// function, while the line lives on in the returned pointer.
CRefPointer<CGOCadLine> Linie(const CPunkt& a, const CPunkt& b)
{
    CTestArbeitsBereich bereich;
    return new CGOCadLine(a, b, 3, 5, &bereich, CGOCadObj::kStatusGezeichnet, 0);
}

// Each placement step is tried alone on the same line, with the one before it taken back first.
// The stored edge must come through unchanged, since only the sub-objects carry the placement.
TEST(CadObjektTest, ALineIsShownThroughItsPlacement)
{
    CRefPointer<CGOCadLine> pLinie = Linie({1, 2, 0}, {4, 2, 0});
    ErwartePunkt(pLinie->GetBezugspunkt(), {1, 2, 0}, "A at the start");
    ErwartePunkt(pLinie->GetEinfuegepunkt(), {1, 2, 0}, "B at the start");
    EXPECT_EQ(pLinie->GetStatus(), 0x580u);
    auto kanten = GezeigteKanten(*pLinie);
    ASSERT_EQ(kanten.size(), 1u);
    ErwartePunkt(kanten[0].first, {1, 2, 0}, "unplaced start");
    ErwartePunkt(kanten[0].second, {4, 2, 0}, "unplaced end");

    // B moves from (1,2,0) to (11,2,0), so everything shown shifts by B - A = (10,0,0): the end
    // goes from x = 4 to x = 14.
    pLinie->SetEinfuegepunkt({11, 2, 0});
    kanten = GezeigteKanten(*pLinie);
    ErwartePunkt(kanten[0].first, {11, 2, 0}, "moved by B - A");
    ErwartePunkt(kanten[0].second, {14, 2, 0}, "moved by B - A");
    ErwartePunkt(pLinie->GetAnfang(), {1, 2, 0}, "the stored edge stays");

    // B goes back onto A first, so that mirroring is the only effect left. The end lies 3 to the
    // right of A and lands 3 to its left, at 1 - 3 = -2.
    pLinie->SetEinfuegepunkt({1, 2, 0});
    pLinie->SetGespiegelt(Int(1));
    kanten = GezeigteKanten(*pLinie);
    ErwartePunkt(kanten[0].second, {-2, 2, 0}, "mirrored across x through A");

    // Mirroring is switched off again before the turn. The angle is a quarter turn plus a full
    // one; after the full turn is taken off, the offset (3,0) from A becomes (0,3), which puts the
    // end at (1,5,0).
    pLinie->SetGespiegelt(Int(0));
    pLinie->SetDrehwinkel(Winkel(kPi / 2 + kZweiPi));
    EXPECT_NEAR(pLinie->GetDrehwinkel(), kPi / 2, kEps) << "brought into one turn";
    kanten = GezeigteKanten(*pLinie);
    ErwartePunkt(kanten[0].second, {1, 5, 0}, "turned about the viewing axis through A");
}

// The map must reach A, B and the stored edge together. If B stayed at (11,2,0) while A went to
// (1,7,0), B - A would become (10,-5,0) and the line would be shown at its old height.
TEST(CadObjektTest, TransformingCarriesTheInsertionPointAlong)
{
    CRefPointer<CGOCadLine> pLinie = Linie({1, 2, 0}, {4, 2, 0});
    pLinie->SetEinfuegepunkt({11, 2, 0});
    // Makes sure that a placement exists before the transformation, so the test covers an object
    // that already carries one.
    ASSERT_NE(pLinie->GetAbbildung(), nullptr) << "the placement is cached now";
    CAffineAbbildung verschiebung;
    verschiebung.SetVerschiebung(CPunkt(0, 5, 0));
    pLinie->Transformiere(&verschiebung);
    ErwartePunkt(pLinie->GetBezugspunkt(), {1, 7, 0}, "A mapped");
    ErwartePunkt(pLinie->GetEinfuegepunkt(), {11, 7, 0}, "B mapped with it");
    const auto kanten = GezeigteKanten(*pLinie);
    ErwartePunkt(kanten[0].first, {11, 7, 0}, "shown where the map put it, not where the old cache did");
    ErwartePunkt(kanten[0].second, {14, 7, 0}, "shown where the map put it");
}

// Goes from an object with nothing to show to a circle that yields three parts. The order of the
// parts counts, because the checks pick them by their place in the array.
TEST(CadObjektTest, SubObjectsOfArcsAndTheMarker)
{
    CTestArbeitsBereich bereich;
    CRefPointer<CGOCadObj> pLeer = new CGOCadObj(0, 3, 5, &bereich, CGOCadObj::kStatusGezeichnet, 0);
    CGraphObjArray teile;
    EXPECT_FALSE(pLeer->BuildGOArray(&bereich, &teile)) << "no edges, arcs or marker";
    EXPECT_TRUE(pLeer->IstLeer());

    // The last constructor argument is 1 here and 0 for the other objects of these tests; this
    // circle also yields the marker at its insertion point.
    CRefPointer<CGOCadCircle> pKreis =
        new CGOCadCircle(CPunkt(1, 1, 0), 2.0, 3, 5, &bereich, CGOCadObj::kStatusGezeichnet, 1);
    // The centre is also A, so moving B to (4,1,0) shifts the shown centre by 3 and puts it
    // exactly on B.
    pKreis->SetEinfuegepunkt({4, 1, 0});
    EXPECT_TRUE(pKreis->BuildGOArray(&bereich, &teile));
    // Stops the test on a wrong count, since the lines below index up to the third part.
    ASSERT_EQ(teile.GetSize(), 3) << "the arc, its centre mark and the marker at B";
    auto* pBogen = dynamic_cast<CGOKreis*>(teile.GetAt(teile.m_nBase));
    ASSERT_NE(pBogen, nullptr);
    ErwartePunkt(pBogen->GetKreis().GetMittelpunkt(), {4, 1, 0}, "the centre is placed");
    auto* pMarke = dynamic_cast<CGOPunkt*>(teile.GetAt(teile.m_nBase + 2));
    ASSERT_NE(pMarke, nullptr);
    EXPECT_EQ(pMarke->GetArt(), CGOPunkt::kArtGesammelt);
    ErwartePunkt(*pMarke->GetPunkt(), {4, 1, 0}, "the marker at B");
    EXPECT_EQ(pKreis->GetPickFaktor(), 0.99);
    EXPECT_EQ(pKreis->GetKontextMenue(), 5925u);
}

// Shows how the place of A steers an edit: whatever lies at A is held and the opposite side or end
// moves. The rectangle and the line are each edited twice, with A moved in between.
TEST(CadObjektTest, LineAndRectangleEdits)
{
    CTestArbeitsBereich bereich;
    // The corners are given as lower right and upper left, yet the rectangle starts at the
    // smallest x and y and runs counterclockwise. The height 7 of both points is dropped to 0.
    CRefPointer<CGOCadRectangle> pZwei = new CGOCadRectangle(CPunkt(3, 1, 7), CPunkt(1, 4, 7), 3, 5, &bereich,
                                                             CGOCadObj::kStatusGezeichnet, 0);
    // GetEcke counts its corners from 1, this array from 0, hence the k - 1 below.
    const CPunkt ecken[] = {{1, 1, 0}, {3, 1, 0}, {3, 4, 0}, {1, 4, 0}};
    for (int k = 1; k <= 4; ++k)
        ErwartePunkt(pZwei->GetEcke(k), ecken[k - 1], "two corners, at depth 0");
    ErwartePunkt(pZwei->GetBezugspunkt(), {1, 4, 0}, "A at the fourth corner");
    ErwartePunkt(pZwei->GetEinfuegepunkt(), {1, 4, 0}, "B at the fourth corner");

    // The fourth corner completes the parallelogram: P1 + P3 - P2 = (0,0) + (2,1) - (2,0) = (0,1).
    // A sits at P1 here, not at the fourth corner as with two given corners.
    CRefPointer<CGOCadRectangle> pDrei = new CGOCadRectangle(CPunkt(0, 0, 0), CPunkt(2, 0, 0), CPunkt(2, 1, 0), 3, 5,
                                                             &bereich, CGOCadObj::kStatusGezeichnet, 0);
    ErwartePunkt(pDrei->GetEcke(4), {0, 1, 0}, "the fourth corner of three points");
    // The width goes from 2 to 5 with A on the left side, so P2 and P3 move to x = 5.
    pDrei->SetBreite(5.0);
    ErwartePunkt(pDrei->GetEcke(2), {5, 0, 0}, "A at P1 keeps the side P4-P1");
    ErwartePunkt(pDrei->GetEcke(3), {5, 1, 0}, "A at P1 keeps the side P4-P1");
    // With A on the right side the same setter moves the left side instead: the width 1 puts P1
    // and P4 at x = 5 - 1 = 4.
    pDrei->SetBezugspunkt(pDrei->GetEcke(3));
    pDrei->SetBreite(1.0);
    ErwartePunkt(pDrei->GetEcke(1), {4, 0, 0}, "A at P3 keeps the side P2-P3");
    ErwartePunkt(pDrei->GetEcke(2), {5, 0, 0}, "A at P3 keeps the side P2-P3");
    CGraphObjArray punkte;
    // Shared corners are not merged: four edges with two ends each give eight points, plus one for
    // the centre.
    EXPECT_EQ(pDrei->SammlePunkte(&bereich, &punkte), 9) << "eight edge ends and the centre mark";

    CRefPointer<CGOCadLine> pLinie = Linie({0, 0, 0}, {3, 4, 0});
    EXPECT_NEAR(pLinie->GetWinkel(bereich), std::atan2(4.0, 3.0), kEps);
    // The line is 5 long, so length 10 doubles its offset (3,4) from A to (6,8) and keeps the
    // direction.
    pLinie->SetLaenge(10.0);
    ErwartePunkt(pLinie->GetEnde(), {6, 8, 0}, "the end away from A moves");
    // From here on A is the end (6,8,0). Length 5 along the same direction puts the start at (6,8)
    // - 5 * (0.6,0.8) = (3,4).
    pLinie->SetBezugspunkt(pLinie->GetEnde());
    pLinie->SetLaenge(5.0);
    ErwartePunkt(pLinie->GetAnfang(), {3, 4, 0}, "the end at A stays");
    // The angle is measured from A, so it now points along (-3,-4). atan2 gives a negative value
    // there, and a full turn is added to bring it between 0 and two pi.
    EXPECT_NEAR(pLinie->GetWinkel(bereich), std::atan2(-4.0, -3.0) + kZweiPi, kEps) << "from A to the other end";
    // The length 5 is kept while the start swings round to the left of A: 6 - 5 = 1, at height 8.
    pLinie->SetWinkel(bereich, Winkel(kPi));
    ErwartePunkt(pLinie->GetAnfang(), {1, 8, 0}, "the start turns about the end at A");

    // A line built without points has no edge. Asking for it is answered with false, but changing
    // its length throws.
    CRefPointer<CGOCadLine> pLeer = new CGOCadLine;
    CKante kante;
    EXPECT_FALSE(pLeer->GetKante(kante));
    EXPECT_TRUE(Throws<CNullPointerException>([&] { pLeer->SetLaenge(1.0); }));
}

// The mirror line is the y axis, so each expected x is the source's with its sign turned. The same
// pointer takes all three copies, each call replacing the one before.
TEST(CadObjektTest, MirroredCopies)
{
    CTestArbeitsBereich bereich;
    const CKante yAchse(CPunkt(0, 0, 0), CPunkt(0, 1, 0));
    CRefPointer<CGOCadObj> pKopie;
    // The source line is a temporary that is gone after this statement, so the copy has to stand
    // on its own.
    Linie({1, 0, 0}, {2, 3, 0})->CreateSpiegelbild(bereich, yAchse, pKopie);
    ASSERT_NE(pKopie, nullptr);
    ErwartePunkt(Anfang(*pKopie), {-1, 0, 0}, "line start mirrored");
    ErwartePunkt(Ende(*pKopie), {-2, 3, 0}, "line end mirrored");

    CRefPointer<CGOCadRectangle> pRechteck = new CGOCadRectangle(CPunkt(1, 0, 0), CPunkt(3, 0, 0), CPunkt(3, 1, 0),
                                                                 3, 5, &bereich, CGOCadObj::kStatusGezeichnet, 0);
    pRechteck->CreateSpiegelbild(bereich, yAchse, pKopie);
    // Mirroring reverses the sense of rotation, so the copy takes the corners in the order P1, P4,
    // P3, P2 and still runs counterclockwise. P2 = (3,0) turns up as the copy's fourth corner
    // (-3,0).
    const CPunkt gespiegelt[] = {{-1, 0, 0}, {-1, 1, 0}, {-3, 1, 0}, {-3, 0, 0}};
    for (int k = 1; k <= 4; ++k)
        ErwartePunkt(static_cast<CGOCadRectangle&>(*pKopie).GetEcke(k), gespiegelt[k - 1], "rectangle");

    CRefPointer<CGOCadCircle> pKreis =
        new CGOCadCircle(CPunkt(2, 1, 0), 0.0, kPi / 2, 1.0, 3, 5, &bereich, CGOCadObj::kStatusGezeichnet, 0);
    // Only the centre is mirrored visibly here; the quarter from 0 to 90 degrees is not carried
    // over, and the copy runs all the way round.
    pKreis->CreateSpiegelbild(bereich, yAchse, pKopie);
    CRefPointer<CKreis> pBogen;
    ASSERT_TRUE(pKopie->GetKreis(pBogen));
    ErwartePunkt(pBogen->GetMittelpunkt(), {-2, 1, 0}, "circle");
    EXPECT_TRUE(pBogen->IsVollkreis()) << "an arc's copy is a full circle";
}

// Area and outline depend on the polyline being closed. Four points first give three edges;
// closing adds the edge from (0,1) back to (0,0), and only then does GetFlaeche succeed with 2 * 1
// = 2.
TEST(CadObjektTest, PolylinesCloseIntoAnOutline)
{
    CTestArbeitsBereich bereich;
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : {CPunkt(0, 0, 0), CPunkt(2, 0, 0), CPunkt(2, 1, 0), CPunkt(0, 1, 0)})
        punkte.Add(new CObjPunkt(p));
    CRefPointer<CGOCadPolyline> pZug = CGOCadPolyline::NeuePolyline(punkte, 3, 5, bereich);
    EXPECT_EQ(pZug->GetKanten().GetSize(), 3);
    EXPECT_FALSE(pZug->IstGeschlossen());
    Double wert;
    EXPECT_FALSE(pZug->GetFlaeche(wert)) << "open";
    pZug->Schliesse();
    EXPECT_EQ(pZug->GetKanten().GetSize(), 4);
    EXPECT_TRUE(pZug->IstGeschlossen());
    ASSERT_TRUE(pZug->GetFlaeche(wert));
    EXPECT_NEAR(wert, 2.0, 1e-9);
    Double umfang(0.0);
    ASSERT_TRUE(pZug->GetUmfang(umfang));
    EXPECT_NEAR(umfang, 6.0, 1e-9);

    CObjPunkt* pEiner = punkte.GetAt(punkte.m_nBase);
    // The constructor takes a count and an array of pointers; the address of one pointer serves as
    // an array of length 1.
    CRefPointer<CGOCadPolyline> pPunkt =
        new CGOCadPolyline(1, &pEiner, 3, 5, &bereich, CGOCadObj::kStatusGezeichnet, 0);
    EXPECT_TRUE(pPunkt->IstLeer()) << "one point gives no edge";
    EXPECT_FALSE(Linie({0, 0, 0}, {1, 0, 0})->GetFlaeche(wert)) << "a line has no outline";
}

// A change of unit and a scaling both stretch the object about A = (1,1,0), so the start never
// moves and only the distance of 2 to the end changes.
TEST(CadObjektTest, UnitsAndScalingAboutTheReferencePoint)
{
    CRefPointer<CGOCadLine> pLinie = Linie({1, 1, 0}, {3, 1, 0});
    // The line starts out in metres. Its length 2 becomes 0.002, which puts the end at 1 + 0.002.
    pLinie->SetEinheit(CGOCadObj::kMillimeter);
    ErwartePunkt(pLinie->GetEnde(), {1.002, 1, 0}, "metres read as millimetres");
    pLinie->SetEinheit(CGOCadObj::kMeter);
    ErwartePunkt(pLinie->GetEnde(), {3, 1, 0}, "millimetres to metres: a thousand times");
    // Setting the unit already in force must leave the geometry alone; a second factor of 1000
    // would send the end far away.
    pLinie->SetEinheit(CGOCadObj::kMeter);
    ErwartePunkt(pLinie->GetEnde(), {3, 1, 0}, "the same unit twice rescales once");
    EXPECT_STREQ(pLinie->GetBreiteText(), "2.00m");

    // Too small, too large, zero and negative factors are ignored without an exception, and the
    // line stays as it was.
    for (double dFaktor : {0.0001, 100000.0, 0.0, -1.0})
    {
        pLinie->Skaliere(dFaktor);
        ErwartePunkt(pLinie->GetEnde(), {3, 1, 0}, "outside the range nothing changes");
    }
    // The offset from A doubles from 2 to 4, so the end lands at 1 + 4 = 5.
    pLinie->Skaliere(2.0);
    ErwartePunkt(pLinie->GetAnfang(), {1, 1, 0}, "A stays");
    ErwartePunkt(pLinie->GetEnde(), {5, 1, 0}, "twice as far from A");

    CTestArbeitsBereich bereich;
    CRefPointer<CGOCadCircle> pKreis =
        new CGOCadCircle(CPunkt(0, 0, 0), 0.5, 3, 5, &bereich, CGOCadObj::kStatusGezeichnet, 0);
    // Read as centimetres, 0.5 becomes 0.005.
    pKreis->SetEinheit(CGOCadObj::kZentimeter);
    CRefPointer<CKreis> pBogen;
    ASSERT_TRUE(pKreis->GetKreis(pBogen));
    EXPECT_NEAR(pBogen->GetRadius(), 0.005, kEps) << "radii scale too";
}

// A full circle has an outline, an area and a perimeter, an arc has none of them. The number of
// outline edges does not grow in step with the radius: from 0.5 to 2.0 it only about doubles.
TEST(CadObjektTest, CircleOutlineAreaAndPerimeter)
{
    CTestArbeitsBereich bereich;
    struct Case
    {
        double dRadius;
        int nEcken;
    };
    for (const Case& c : {Case{0.5, 62}, Case{0.001, 5}, Case{2.0, 125}})
    {
        CRefPointer<CGOCadCircle> pKreis =
            new CGOCadCircle(CPunkt(1, 1, 0), c.dRadius, 3, 5, &bereich, CGOCadObj::kStatusGezeichnet, 0);
        // The caller owns the outline that CreateUmriss returns, so it goes straight into a
        // unique_ptr.
        std::unique_ptr<CTraegerFlaeche> pUmriss(pKreis->CreateUmriss());
        ASSERT_NE(pUmriss, nullptr) << c.dRadius;
        EXPECT_EQ(pUmriss->GetAnzahlKanten(), c.nEcken) << c.dRadius;
        // GetKante counts from 1 here. The corner is copied by value, and its distance from the
        // centre shows that the polygon is inscribed in the circle.
        const CPunkt ecke = *pUmriss->GetKante(1, FALSE)->GetAnfangsPunkt();
        EXPECT_NEAR(ecke.Abstand(CPunkt(1, 1, 0)), c.dRadius, 1e-9) << "corners on the circle";
    }
    CRefPointer<CGOCadCircle> pEins =
        new CGOCadCircle(CPunkt(0, 0, 0), 1.0, 3, 5, &bereich, CGOCadObj::kStatusGezeichnet, 0);
    Double flaeche, umfang(0.0);
    ASSERT_TRUE(pEins->GetFlaeche(flaeche));
    ASSERT_TRUE(pEins->GetUmfang(umfang));
    // Compared exactly: the value is that of the circle itself, as the inscribed outline polygon
    // would give a smaller area.
    EXPECT_EQ(static_cast<double>(flaeche), 3.141592653589793);
    EXPECT_EQ(static_cast<double>(umfang), 6.283185307179586);

    CRefPointer<CGOCadCircle> pBogen =
        new CGOCadCircle(CPunkt(0, 0, 0), 0.0, kPi / 2, 1.0, 3, 5, &bereich, CGOCadObj::kStatusGezeichnet, 0);
    EXPECT_FALSE(pBogen->GetFlaeche(flaeche));
    EXPECT_FALSE(pBogen->GetUmfang(umfang));
    EXPECT_EQ(std::unique_ptr<CTraegerFlaeche>(pBogen->CreateUmriss()), nullptr);
}

// The corners of a plane: the start of every edge.
std::vector<CPunkt> Ecken(const CGOCadPlane& flaeche)
{
    // Leaves out the end of the last edge. For an open plane this gives one corner fewer than it
    // has, and the missing one must be read with Ende.
    std::vector<CPunkt> ecken;
    for (int k = 0; k < flaeche.GetKanten().GetSize(); ++k)
        ecken.push_back(Anfang(flaeche, k));
    return ecken;
}

// A ground line of three points at depth 0: x runs from 0 to 4, and the heights are 1.0, 1.5 and
// 1.2.
CRefObjectArray<CObjPunkt> GelaendePunkte()
{
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : {CPunkt(0, 0, 1.0), CPunkt(2, 0, 1.5), CPunkt(4, 0, 1.2)})
        punkte.Add(new CObjPunkt(p));
    return punkte;
}

// One terrain object is rebuilt in three forms in turn. The points are handed over only the first
// time; the later calls pass null and go on with those already held, so the order of the calls
// matters.
TEST(CadObjektTest, TerrainBandAndSectionFaces)
{
    CVorderAnsicht bereich;
    const CRefObjectArray<CObjPunkt> punkte = GelaendePunkte();
    CRefPointer<CGOCadGelaende> pGelaende = new CGOCadGelaende(&bereich);
    EXPECT_EQ(pGelaende->GetForm(), CGOCadGelaende::kKeine);
    EXPECT_EQ(pGelaende->GetStift(), 55);
    EXPECT_EQ(pGelaende->GetLayer(), 49);
    EXPECT_EQ(pGelaende->GetStatus(), 0x100u);

    // Three ground points make two stretches, and each gets a band face of its own.
    pGelaende->BaueGelaende(&bereich, &punkte, CGOCadGelaende::kBand, 30, 0.01, -3.0);
    const CRefObjectArray<CGOCadPlane>& baender = pGelaende->GetFlaechen();
    ASSERT_EQ(baender.GetSize(), 2);
    EXPECT_EQ(baender.GetAt(baender.m_nBase)->GetSchraffurParameter(), 0.0);
    EXPECT_EQ(baender.GetAt(baender.m_nBase + 1)->GetSchraffurParameter(), 0.7853981633974483);
    // The corners are copied out here, because the next build replaces the faces.
    const std::vector<CPunkt> band = Ecken(*baender.GetAt(baender.m_nBase));
    ASSERT_EQ(band.size(), 3u) << "a polyline of four corners";
    // The ground at x = 2 is 1.5 high, less the band width 0.01.
    ErwartePunkt(band[2], {2, 0, 1.49}, "lowered by the band width");
    EXPECT_EQ(baender.GetAt(baender.m_nBase)->GetStatus(), 0x100u);

    // The section has the three ground points plus two on the floor, five corners joined by four
    // edges. The floor value -3.0 is a height, not a distance below the ground.
    pGelaende->BaueGelaende(&bereich, nullptr, CGOCadGelaende::kSchnitt, 30, 0.01, -3.0);
    ASSERT_EQ(pGelaende->GetFlaechen().GetSize(), 1);
    const CGOCadPlane& schnitt = *pGelaende->GetFlaechen().GetAt(pGelaende->GetFlaechen().m_nBase);
    const std::vector<CPunkt> ecken = Ecken(schnitt);
    ASSERT_EQ(ecken.size(), 4u);
    ErwartePunkt(Ende(schnitt, 3), {0, 0, -3.0}, "the fifth corner under the first point");
    ErwartePunkt(ecken[3], {4, 0, -3.0}, "the fourth corner under the last point");
    EXPECT_EQ(schnitt.GetSchraffur(), 30);

    CTestZeichenBlatt blatt;
    bereich.m_pBlatt = &blatt;
    double dAbstand = 0.0;
    // The front view makes this x = 2 at height 0, which lies between the floor at -3 and the
    // ground at 1.5.
    const CPunkt2D innen = bereich.WeltZuBlatt(CPunkt2D(2.0, 0.0));
    EXPECT_TRUE(pGelaende->GetAbstand(&bereich, &innen, &dAbstand)) << "picked inside its face";
    CRect2D rechteck;
    EXPECT_FALSE(pGelaende->GetRect(&bereich, &rechteck)) << "no sub-objects for a rectangle selection";

    pGelaende->BaueGelaende(&bereich, nullptr, CGOCadGelaende::kKeine, 30, 0.01, -3.0);
    EXPECT_EQ(pGelaende->GetFlaechen().GetSize(), 0);
    CDC dc;
    // Emptied first, so that any line found afterwards could only come from this Paint.
    bereich.m_Linien.clear();
    pGelaende->Paint(&bereich, &dc, FALSE);
    EXPECT_TRUE(bereich.m_Linien.empty()) << "form -1 paints nothing";
}

// Three points on one line span no face, so GetGOFlaeche gives null and painting falls back to the
// edges. Three points give two edges, with no closing one.
TEST(CadObjektTest, APlaneWithoutAreaPaintsItsEdges)
{
    CTestArbeitsBereich bereich;
    // Holds the references that keep the points alive, while punkte carries the plain pointers the
    // constructor wants.
    std::vector<CPunktRef> halter;
    std::vector<CObjPunkt*> punkte;
    for (const CPunkt& p : {CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(2, 0, 0)})
    {
        halter.push_back(new CObjPunkt(p));
        punkte.push_back(halter.back());
    }
    CRefPointer<CGOCadPlane> pFlaeche =
        new CGOCadPlane(3, punkte.data(), 3, 5, &bereich, CGOCadObj::kStatusGezeichnet, 0);
    pFlaeche->SetSchraffurParameter(100, 0.0);
    EXPECT_EQ(pFlaeche->GetGOFlaeche(), nullptr) << "the points lie on one line";
    CDC dc;
    pFlaeche->Paint(&bereich, &dc, FALSE);
    EXPECT_EQ(bereich.m_Linien.size(), 2u) << "its two edges";
}
} // namespace cadobjekt_test
