/*
 * Tests the profile curve, a chain of edges that starts with the vertical wall line at the origin
 * and grows by appended points, each edge carrying the Kennung object of its plane. The tests
 * append points, then check the corners, the shape state, intersections, mirroring, cutting and
 * clearing. Later ones put a curve into a C3DProfil, which copies or shares it, places it in the
 * world and offsets it by the layers a CSchichtQuelle reports. Refused operations return 0 or
 * null, and the fixture's installed report is where their error codes are read.
 */
#include "model/roof/ProfilKurve.h"
#include "model/roof/3DProfil.h"
#include "model/roof/SchichtQuelle.h"

#include "core/ScopedInstall.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace
{
// The kernel's error status of one test: each test reads the codes it caused.
struct ProfilKurveTest : ::testing::Test
{
    // Declared before installiert, which is given its address, and therefore destroyed after it.
    CParameter bericht;
    CScopedInstall<CParameter> installiert{&bericht};
    // Two distinct objects that the tests tell apart by address, so each edge can be traced to the
    // plane it was appended with.
    CRefPointer<CKennungsObject> wand{new CKennungsObject};
    CRefPointer<CKennungsObject> dach{new CKennungsObject};

    // The corner points after the origin, in order.
    static std::vector<CPunkt> Ecken(const CProfilKurve& kurve)
    {
        // Starts at edge 2, since edge 1 is the wall line that ends at the origin. The cast
        // selects the base class's GetKante, which yields the last edge with its end point, where
        // the curve's own GetKante answers the last index with the open end.
        std::vector<CPunkt> ecken;
        for (int i = 2; i <= kurve.GetAnzahlKanten(); ++i)
            ecken.push_back(*static_cast<const CKurve&>(kurve).GetKante(i, TRUE)->GetEndPunkt());
        return ecken;
    }
    static void ErwarteEcken(const CProfilKurve& kurve, const std::vector<CPunkt>& erwartet)
    {
        const std::vector<CPunkt> ecken = Ecken(kurve);
        ASSERT_EQ(ecken.size(), erwartet.size());
        for (size_t i = 0; i < ecken.size(); ++i)
            EXPECT_TRUE(PunktNahe(ecken[i], erwartet[i])) << "corner " << i;
    }
};

TEST_F(ProfilKurveTest, NewCurveHoldsOnlyTheWallLine)
{
    CProfilKurve kurve(wand);
    ASSERT_EQ(kurve.GetAnzahlKanten(), 1);
    ASSERT_NE(kurve.GetKante(1), nullptr);
    EXPECT_EQ(kurve.GetKante(1)->GetKennung(), static_cast<CKennungsObject*>(wand));
    EXPECT_EQ(kurve.IstSenkrecht(1), 1);
    EXPECT_EQ(kurve.GetFormZustand(), CProfilKurve::Steigend);

    // Index 2 does not exist yet: the edge comes back as null with an index error, and setting a
    // Kennung there is refused.
    EXPECT_EQ(kurve.GetKante(2), nullptr);
    EXPECT_EQ(bericht.GetFehlerCode(), CProfilKurve::FehlerIndex);
    EXPECT_EQ(kurve.GetPunkt(0), nullptr);
    EXPECT_EQ(kurve.SetKennung(2, dach), 0);

    // Below, at and above the origin, x = 0 always lies on the vertical through the wall line,
    // which is the last edge of a new curve.
    for (double y : {-1.0, 0.0, 3.0})
    {
        // Clears the code left by the pass before, so that the check below sees only what this
        // AddPunkt reported.
        bericht.SetFehler(0, static_cast<const CObject*>(nullptr));
        EXPECT_EQ(kurve.AddPunkt(0.0, y, dach), 0) << y;
        EXPECT_EQ(bericht.GetFehlerCode(), CProfilKurve::FehlerAufLetzterKante);
        EXPECT_EQ(kurve.GetAnzahlKanten(), 1);
    }
}

TEST_F(ProfilKurveTest, AppendingKeepsTheShapeAndRefusesAPointOnTheLastLine)
{
    CProfilKurve kurve(wand);
    ASSERT_EQ(kurve.AddPunkt(1, 1, dach), 1);
    ASSERT_EQ(kurve.AddPunkt(2, 1.5, dach), 1);
    ASSERT_EQ(kurve.AddPunkt(3, 3, dach), 1);
    EXPECT_EQ(kurve.GetFormZustand(), CProfilKurve::Steigend);
    ASSERT_EQ(kurve.GetAnzahlKanten(), 4);

    // From (2, 1.5) to (3, 3) the slope is 1.5, and (4, 4.5) continues it exactly. Such a point
    // would make no corner, so it is refused and the curve stays unchanged.
    EXPECT_EQ(kurve.AddPunkt(4, 4.5, dach), 0);
    EXPECT_EQ(bericht.GetFehlerCode(), CProfilKurve::FehlerAufLetzterKante);
    ErwarteEcken(kurve, {CPunkt(1, 1), CPunkt(2, 1.5), CPunkt(3, 3)});

    // The last index answers the open end: it continues the last segment beyond (3, 3).
    const CProfilKurvenKante* pEnde = kurve.GetKante(4);
    ASSERT_NE(pEnde, nullptr);
    EXPECT_EQ(pEnde->GetArt(), CKante::HalbgeradeAb);
    EXPECT_TRUE(PunktNahe(*pEnde->GetAnfangsPunkt(), CPunkt(3, 3)));
    EXPECT_TRUE(pEnde->EnthaeltPunkt(CPunkt(5, 6), 1));
    // Edges 2 to 4 make three, and the open end counts once more with the last edge's Kennung: 3 +
    // 1 = 4. The wall line belongs to wand.
    EXPECT_EQ(kurve.ZaehleKennung(dach), 4);
    EXPECT_EQ(kurve.ZaehleKennung(nullptr), 0);
}

TEST_F(ProfilKurveTest, ShapeStateFollowsTheAppendedPoints)
{
    struct Fall
    {
        std::vector<CPunkt> punkte;
        short zustand;
    };
    // A step back towards the wall gives Zurueckweichend, a step down gives Fallend. The last case
    // does both in turn and ends as Fallend, so going down outranks an earlier step back.
    const Fall faelle[] = {
        {{CPunkt(1, 1), CPunkt(2, 2.5)}, CProfilKurve::Steigend},
        {{CPunkt(1, 1), CPunkt(0.5, 2)}, CProfilKurve::Zurueckweichend},
        {{CPunkt(1, 1), CPunkt(2, 0.5)}, CProfilKurve::Fallend},
        {{CPunkt(1, 1), CPunkt(0.5, 2), CPunkt(1, 1.5)}, CProfilKurve::Fallend},
    };
    for (const Fall& fall : faelle)
    {
        CProfilKurve kurve(wand);
        for (const CPunkt& p : fall.punkte)
            ASSERT_EQ(kurve.AddPunkt(p.x, p.y, dach), 1);
        EXPECT_EQ(kurve.GetFormZustand(), fall.zustand) << fall.punkte.size();
    }
}

TEST_F(ProfilKurveTest, RelativeAndPolarStepsAndEdgeDirections)
{
    CProfilKurve kurve(wand);
    ASSERT_EQ(kurve.AddRelativ(0.5, 0, dach), 1);
    // An angle of 45° and a length of sqrt(2) make a step of (1, 1), from (0.5, 0) to (1.5, 1).
    ASSERT_EQ(kurve.AddPolar(kPi / 4, std::sqrt(2.0), dach), 1);
    ASSERT_EQ(kurve.AddRelativ(-0.5, 0, dach), 1);
    ASSERT_EQ(kurve.AddRelativ(0, 1, dach), 1);
    ErwarteEcken(kurve, {CPunkt(0.5, 0), CPunkt(1.5, 1), CPunkt(1, 1), CPunkt(1, 2)});
    EXPECT_EQ(kurve.IstWaagrecht(2), 1);
    EXPECT_EQ(kurve.IstWaagrecht(3), 0);
    // Level too, but the sign tells the direction: this edge runs towards -x, while edge 2 runs
    // towards +x and gives 1.
    EXPECT_EQ(kurve.IstWaagrecht(4), -1);
    EXPECT_EQ(kurve.IstSenkrecht(5), 1);
    EXPECT_EQ(kurve.IstSenkrecht(3), 0);
    // The step back to (1, 1) decides the state; the upright edge after it does not bring Steigend
    // back.
    EXPECT_EQ(kurve.GetFormZustand(), CProfilKurve::Zurueckweichend);
}

TEST_F(ProfilKurveTest, VerticalLineMeetsTheSlopeSegment)
{
    CProfilKurve kurve(wand);
    ASSERT_EQ(kurve.AddPunkt(4, 3, dach), 1);
    ASSERT_EQ(kurve.AddPunkt(5, 6, dach), 1);
    CPunkt schnitt;
    // The result is the index of the edge that was hit, and the point comes back through the last
    // argument. Edge 2 climbs 3 over 4, so x = 2 gives y = 1.5.
    EXPECT_EQ(kurve.SchnittSenkrecht(2, 1, schnitt), 2);
    EXPECT_TRUE(PunktNahe(schnitt, CPunkt(2, 1.5)));
    // The last segment takes the line, and beyond the last corner the open end does.
    EXPECT_EQ(kurve.SchnittSenkrecht(4.5, 1, schnitt), 3);
    EXPECT_TRUE(PunktNahe(schnitt, CPunkt(4.5, 4.5)));
    EXPECT_EQ(kurve.SchnittWaagrecht(4.5, 1, schnitt), 3);
    EXPECT_TRUE(PunktNahe(schnitt, CPunkt(4.5, 4.5)));
    // Edge 3 climbs 3 per unit, so from (5, 6) the open end reaches y = 9 at x = 6. The hit is
    // reported under the last edge's index, 3.
    EXPECT_EQ(kurve.SchnittSenkrecht(6, 1, schnitt), 3);
    EXPECT_TRUE(PunktNahe(schnitt, CPunkt(6, 9)));
    EXPECT_EQ(kurve.SchnittWaagrecht(1.5, 1, schnitt), 2);
    EXPECT_TRUE(PunktNahe(schnitt, CPunkt(2, 1.5)));
    // Below the eaves the wall line takes the line; outside the wall nothing does.
    EXPECT_EQ(kurve.SchnittWaagrecht(-2, 1, schnitt), 2);
    EXPECT_TRUE(PunktNahe(schnitt, CPunkt(0, -2)));
    EXPECT_EQ(kurve.SchnittSenkrecht(-4, 1, schnitt), 0);
    // From a later index on, earlier edges do not count.
    EXPECT_EQ(kurve.SchnittWaagrecht(1.5, 3, schnitt), 0);
}

TEST_F(ProfilKurveTest, MirroringTwiceGivesTheFirstPoints)
{
    CProfilKurve kurve(wand);
    ASSERT_EQ(kurve.AddPunkt(1, 1, wand), 1);
    ASSERT_EQ(kurve.AddPunkt(3, 2, dach), 1);
    // Mirroring negates x and leaves heights and Kennungen alone. The edges now run towards -x,
    // which by itself turns the state to Zurueckweichend.
    kurve.Spiegeln();
    ErwarteEcken(kurve, {CPunkt(-1, 1), CPunkt(-3, 2)});
    EXPECT_EQ(kurve.GetKante(2)->GetKennung(), static_cast<CKennungsObject*>(wand));
    EXPECT_EQ(kurve.GetFormZustand(), CProfilKurve::Zurueckweichend);
    kurve.Spiegeln();
    ErwarteEcken(kurve, {CPunkt(1, 1), CPunkt(3, 2)});
    EXPECT_EQ(kurve.GetFormZustand(), CProfilKurve::Steigend);
    EXPECT_EQ(kurve.ZaehleKennung(dach), 2);
}

TEST_F(ProfilKurveTest, CuttingMovesThePointToTheOrigin)
{
    CProfilKurve kurve(wand);
    ASSERT_EQ(kurve.AddPunkt(2, 1, wand), 1);
    ASSERT_EQ(kurve.AddPunkt(4, 3, dach), 1);
    ASSERT_EQ(kurve.AddPunkt(5, 5, dach), 1);
    // The point (3, 2) lies on edge 3, between (2, 1) and (4, 3). It becomes the origin, so (4, 3)
    // moves to (1, 1), and edge 2 before the cut disappears. The old end (5, 5) is not kept as (2,
    // 3): the last piece has length 1 along the direction (1, 2), which gives (1.447, 1.894).
    ASSERT_EQ(kurve.Kappen(3, 3, 2), 1);
    ASSERT_EQ(kurve.GetAnzahlKanten(), 3);
    // The last piece is one step along the open end.
    ErwarteEcken(kurve, {CPunkt(1, 1), CPunkt(1 + 1 / std::sqrt(5.0), 1 + 2 / std::sqrt(5.0))});
    EXPECT_EQ(kurve.GetKante(2)->GetKennung(), static_cast<CKennungsObject*>(dach));

    // The wall line at index 1 cannot be cut, nor can an index beyond the curve.
    EXPECT_EQ(kurve.Kappen(1, 0, 0), 0);
    EXPECT_EQ(kurve.Kappen(9, 0, 0), 0);
    EXPECT_EQ(bericht.GetFehlerCode(), CProfilKurve::FehlerIndex);
}

TEST_F(ProfilKurveTest, ClearingKeepsTheWallPlaneUnlessGivenAnother)
{
    CProfilKurve kurve(wand);
    ASSERT_EQ(kurve.AddPunkt(2, 1, dach), 1);
    // This point lies lower than the one before, so the state checked after clearing must really
    // have been reset.
    ASSERT_EQ(kurve.AddPunkt(1, 0, dach), 1);
    kurve.Leeren(nullptr);
    EXPECT_EQ(kurve.GetAnzahlKanten(), 1);
    EXPECT_EQ(kurve.GetFormZustand(), CProfilKurve::Steigend);
    EXPECT_EQ(kurve.GetKante(1)->GetKennung(), static_cast<CKennungsObject*>(wand));
    kurve.Leeren(dach);
    EXPECT_EQ(kurve.GetKante(1)->GetKennung(), static_cast<CKennungsObject*>(dach));
    EXPECT_EQ(kurve.ZaehleKennung(wand), 0);
}

TEST_F(ProfilKurveTest, AssignedOwnCopyIsIndependent)
{
    C3DProfil quelle(wand);
    ASSERT_EQ(quelle.GetKurve()->AddPunkt(2, 1, dach), 1);
    C3DProfil ziel;
    // By default assignment gives the target a curve of its own: appending to it leaves the source
    // at 2 edges, while corners and Kennungen are carried over.
    ziel = quelle;
    ASSERT_NE(ziel.GetKurve(), quelle.GetKurve());
    ASSERT_EQ(ziel.GetKurve()->AddPunkt(3, 3, dach), 1);
    EXPECT_EQ(quelle.GetKurve()->GetAnzahlKanten(), 2);
    ErwarteEcken(*ziel.GetKurve(), {CPunkt(2, 1), CPunkt(3, 3)});
    EXPECT_EQ(ziel.GetKurve()->GetKante(1)->GetKennung(), static_cast<CKennungsObject*>(wand));

    C3DProfil geteilt;
    // Switched off on the source, the next assignment hands over the same curve object, so changes
    // through either profile would show in both.
    quelle.SetEigeneKopie(0);
    geteilt = quelle;
    EXPECT_EQ(geteilt.GetKurve(), quelle.GetKurve());
}

TEST_F(ProfilKurveTest, PlacementTurnsTheCurveIntoTheRoof)
{
    // A side running along +y: the roof rises towards -x, at right angles to the side.
    const CPunkt basis(10, 5, 3);
    const CPunkt richtung(0, 1, 0);
    C3DProfil profil(wand, &basis, &richtung);
    // Both arguments are plain CPunkt values; the profile keeps the base as a position and the
    // side's direction as a direction, which a move of the origin must not change.
    EXPECT_TRUE(profil.GetBasis().IsPosition());
    EXPECT_FALSE(profil.GetRichtung().IsPosition());
    const CAffineAbbildung abbildung = profil.GetAbbildung();
    EXPECT_TRUE(PunktNahe(abbildung.GetBild(CPunkt(0, 0, 0)), basis));
    // Curve x becomes the way into the roof: 2 units lead from x = 10 to x = 8. Curve y becomes
    // the world's height, as the next check shows.
    EXPECT_TRUE(PunktNahe(abbildung.GetBild(CPunkt(2, 0, 0)), CPunkt(8, 5, 3)));
    EXPECT_TRUE(PunktNahe(abbildung.GetBild(CPunkt(0, 1, 0)), CPunkt(10, 5, 4)));
}

// Layers of a fixed thickness and shift over the planes it is given.
class CFesteSchichten : public CSchichtQuelle
{
public:
    // Thickness and shift per plane, looked up by the address of its Kennung object. An empty map
    // means that there are no layers at all.
    std::map<const CKennungsObject*, std::pair<double, CPunkt>> ebenen;
    BOOL HatSchichten() const override { return !ebenen.empty(); }
    unsigned GetOptionen() const override { return 0; }
    BOOL Schichten(const CKennungsObject* pEbene, const CPunkt& normale, double& dDicke,
                   CPunkt& verschiebung) const override
    {
        // Callers have to pass a normal of length 1; each call from Aufdoppeln is checked for it.
        EXPECT_NEAR(normale.Betrag(), 1.0, 1e-12);
        const auto it = ebenen.find(pEbene);
        if (it == ebenen.end())
            return FALSE;
        // Thickness and shift are added to what the caller passed in, not assigned. For a plane
        // that is not in the map, both stay untouched and the answer is FALSE.
        dDicke += it->second.first;
        verschiebung = verschiebung + it->second.second;
        return TRUE;
    }
};

TEST_F(ProfilKurveTest, LayersOffsetTheSlopedPlanesAndRaiseTheEaves)
{
    CRefPointer<CKennungsObject> kehle{new CKennungsObject};
    const double s = std::sqrt(2.0);
    // The corner of y = x + 0.1·sqrt(2) and the second plane's line moved up by 0.1 / cos(a).
    const double dHebung3 = 0.1 / std::cos(std::atan(0.5));
    const double xEcke = 2.0 * (1.0 + dHebung3 - 0.1 * s);
    // The last corner in each case lies a length of 1 along the final slope, as the open end has
    // no corner of its own. In the step case the level piece rises with the slope's 0.1414 and not
    // by its own 0.1, so the corner stays at (1, 0).
    const struct Fall
    {
        const char* pszName;
        std::vector<CPunkt> kurve;
        BOOL bTraufe;
        int nErgebnis;
        double dHebung;
        std::vector<CPunkt> ecken;
    } faelle[] = {
        {"one slope, eaves raised", {{2, 2}}, TRUE, 1, 0.1 * s, {{s / 2, s / 2}}},
        {"two slopes meet at the offset corner",
         {{2, 2}, {4, 3}},
         TRUE,
         1,
         0.1 * s,
         {{xEcke, xEcke}, {xEcke + 2 / std::sqrt(5.0), xEcke + 1 / std::sqrt(5.0)}}},
        {"a step at the eaves stays a step", {{1, 0}, {3, 2}}, TRUE, 1, 0.1 * s, {{1, 0}, {1 + s / 2, s / 2}}},
        {"without the eaves switch only the shift moves the eaves",
         {{2, 2}},
         FALSE,
         1,
         0.05,
         {{0.02, 0}, {0.02 + s / 2, s / 2}}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        C3DProfil profil(wand, nullptr, nullptr);
        CProfilKurve& kurve = *profil.GetKurve();
        // The first edge gets dach and the others kehle, so that each slope finds its own entry
        // among the layers.
        for (size_t i = 0; i < fall.kurve.size(); ++i)
            ASSERT_EQ(kurve.AddPunkt(fall.kurve[i].x, fall.kurve[i].y, i == 0 ? dach : kehle), 1);
        CFesteSchichten schichten;
        // The shift is given in the world: its z is the curve's height.
        schichten.ebenen[dach] = {0.1, fall.bTraufe ? CPunkt(0, 0, 0) : CPunkt(0.02, 0, 0.05)};
        schichten.ebenen[kehle] = {0.1, CPunkt(0, 0, 0)};
        EXPECT_EQ(profil.Aufdoppeln(schichten, fall.bTraufe), fall.nErgebnis);
        EXPECT_NEAR(profil.GetBasis().z, fall.dHebung, 1e-9);
        ErwarteEcken(*profil.GetKurve(), fall.ecken);
        EXPECT_EQ(profil.GetKurve()->GetKante(1)->GetKennung(), static_cast<CKennungsObject*>(wand));
    }
}

TEST_F(ProfilKurveTest, CurveWithoutLayersStaysAsItWas)
{
    C3DProfil profil(wand, nullptr, nullptr);
    ASSERT_EQ(profil.GetKurve()->AddPunkt(2, 2, dach), 1);
    // Kept to show that a call without effect leaves the same curve object in place, not an equal
    // copy.
    const CProfilKurve* pVorher = profil.GetKurve();
    CFesteSchichten keine;
    EXPECT_EQ(profil.Aufdoppeln(keine, TRUE), 0);
    CFesteSchichten andere;
    andere.ebenen[wand] = {0.1, CPunkt(0, 0, 0)}; // only the wall line, which is not sloped
    EXPECT_EQ(profil.Aufdoppeln(andere, TRUE), 0);
    EXPECT_EQ(profil.GetKurve(), pVorher);
    EXPECT_EQ(profil.GetBasis().z, 0.0);
}
} // namespace
