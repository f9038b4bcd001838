// The section of a roof-plane definition across its side: the plane's line and its purlin for the
// ground-plan input (following plane, sprocket plane, house side), the eaves and transom points of
// a rafter roof, and the wall section drawn and dimensioned at the side's start.
#include "core/GraphObjArray.h"
#include "geometry/ObjKante.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "graphics/objects/GOPunkt.h"
#include "model/annotations/GOMass.h"
#include "model/drawings/BereichsID.h"
#include "model/layers/Schichten.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/TraegerKoerperTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace dachflaechen_schnitt_test
{
namespace
{
using Seite = CKonstruktionsDachflaechenDialogTyp;

// One edge as the array holds it.
struct Linie
{
    CPunkt p, q;
    WORD wStift, wLayer;
};

std::vector<Linie> Linien(const CGraphObjArray& objekte)
{
    std::vector<Linie> linien;
    for (int i = 0; i < objekte.GetSize(); ++i)
        if (const auto* pKante = dynamic_cast<const CObjKante*>(objekte.GetAt(i)))
            linien.push_back({*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt(), pKante->GetStift(), pKante->GetLayer()});
    return linien;
}

std::vector<const CGOPunkt*> Marken(const CGraphObjArray& objekte)
{
    std::vector<const CGOPunkt*> marken;
    for (int i = 0; i < objekte.GetSize(); ++i)
        if (const auto* pPunkt = dynamic_cast<const CGOPunkt*>(objekte.GetAt(i)))
            marken.push_back(pPunkt);
    return marken;
}

::testing::AssertionResult IstLinie(const Linie& linie, const CPunkt& p, const CPunkt& q, WORD wStift, WORD wLayer)
{
    if (!PunktNahe(linie.p, p) || !PunktNahe(linie.q, q))
        return ::testing::AssertionFailure() << "from " << linie.p.x << "," << linie.p.y << "," << linie.p.z << " to "
                                             << linie.q.x << "," << linie.q.y << "," << linie.q.z;
    if (linie.wStift != wStift || linie.wLayer != wLayer)
        return ::testing::AssertionFailure() << "pen " << linie.wStift << " layer " << linie.wLayer;
    return ::testing::AssertionSuccess();
}

// The purlin's rectangle c1..c4 with both diagonals, pen 2 and layer 6, from index i on.
void PruefePfette(const std::vector<Linie>& linien, std::size_t i, const CPunkt& c1, const CPunkt& c2,
                  const CPunkt& c3, const CPunkt& c4)
{
    ASSERT_EQ(linien.size(), i + 6);
    const CPunkt ecken[][2] = {{c1, c2}, {c2, c3}, {c3, c4}, {c4, c1}, {c1, c3}, {c2, c4}};
    for (const auto& [p, q] : ecken)
        EXPECT_TRUE(IstLinie(linien[i++], p, q, 2, 6)) << i;
}

Double Wert(double d)
{
    return Double(d);
}

// A 45° side along +x from the origin with eaves height 3.0 and overhang 0.5; the side's inside,
// where the section's x grows, is +y.
class SchnittTest : public TraegerKoerperTest
{
protected:
    Quadrat quadrat;
    Seite& seite = quadrat[1];

    void SetUp() override
    {
        TraegerKoerperTest::SetUp();
        seite.m_Neigung = Winkel(kPi / 4);
        seite.m_Traufhoehe = Wert(3.0);
        seite.m_Ueberstand = Wert(0.5);
        seite.m_Dachart = Int(Seite::kPfettenDachMitUeberstand);
        seite.AktualisiereKette();
    }
    void TearDown() override
    {
        quadrat.seiten.clear();
        quadrat.pGeschoss = nullptr;
        TraegerKoerperTest::TearDown();
    }
    CBereichsID m_ID{1, 0.0, 0.0, 0.0, nullptr};
    // A following plane standing at k with its top point 1.0 above it.
    CDachflaechenDialogTyp& Folge(int n, const CPunkt& k)
    {
        while (seite.GetFolgeflaechenAnzahl() < n)
            seite.NeueFolgeflaeche();
        CDachflaechenDialogTyp& ebene = *seite.GetFolgeflaeche(n);
        ebene.m_Neigung = Winkel(kPi / 3);
        for (int i = 1; i <= 3; ++i)
            ebene.GetPunkt(i) = k;
        ebene.GetPunkt(4) = k + CPunkt(0, 0, 1);
        return ebene;
    }
};

TEST_F(SchnittTest, AFollowingPlaneDrawsItsLineItsPurlinAndTheMarkersOfTheCurrentPlane)
{
    const CPunkt k1(0, 1, 4.5), k2(0, 2, 6);
    CDachflaechenDialogTyp& erste = Folge(1, k1);
    CDachflaechenDialogTyp& zweite = Folge(2, k2);
    erste.m_PfetteAbstand = Wert(1.0);
    erste.m_PfetteHoehe = Wert(4.0);
    erste.m_Pfettenbreite = Wert(0.12);
    erste.m_Pfettenstaerke = Wert(0.16);
    // The top point is the stored one only once the plane has worked it out.
    erste.BerechnePunkt4();
    const CPunkt oben = erste.GetPunkt(4);
    ASSERT_TRUE(PunktNahe(oben, k2)) << "the next plane's kink";
    erste.GetPunkt(4) = k1 + CPunkt(0, 0, 1);

    struct Fall
    {
        bool bBestaetigt;
        double dBreite;
        int nAktuell;
        CPunkt ende;
        std::size_t nKanten, nMarken;
    };
    // The top point stays until the next plane is confirmed; no width, no cross-section; only the
    // current plane is marked.
    for (const Fall& fall : {Fall{false, 0.12, 1, k1 + CPunkt(0, 0, 1), 7, 3}, Fall{true, 0.12, 2, k2, 7, 0},
                             Fall{true, 0.0, 1, k2, 1, 3}})
    {
        zweite.SetBestaetigt(fall.bBestaetigt);
        erste.m_Pfettenbreite = Wert(fall.dBreite);
        seite.SetAktFolgeflaeche(fall.nAktuell);
        CGraphObjArray objekte;
        EXPECT_EQ(erste.GetSchnittKanten(nullptr, objekte), 1);
        const std::vector<Linie> linien = Linien(objekte);
        ASSERT_EQ(linien.size(), fall.nKanten) << fall.bBestaetigt;
        EXPECT_TRUE(IstLinie(linien[0], k1, fall.ende, 17, 1)) << fall.bBestaetigt;
        if (fall.nKanten == 7)
        {
            // Hanging from the wall plate's top outer edge, G1 in from the side's start, H1 up.
            const CPunkt a(0, 1.0, 4.0), b(0, 1.12, 4.0);
            PruefePfette(linien, 1, a, b, b - CPunkt(0, 0, 0.16), a - CPunkt(0, 0, 0.16));
        }
        const std::vector<const CGOPunkt*> marken = Marken(objekte);
        ASSERT_EQ(marken.size(), fall.nMarken);
        if (fall.nMarken == 3)
        {
            EXPECT_TRUE(PunktNahe(*marken[0]->GetPunkt(), 0.5 * (k1 + fall.ende)));
            EXPECT_TRUE(PunktNahe(*marken[1]->GetPunkt(), k1));
            EXPECT_TRUE(PunktNahe(*marken[2]->GetPunkt(), fall.ende));
            for (const CGOPunkt* pMarke : marken)
                EXPECT_EQ(pMarke->GetArt(), 13);
        }
    }
}

TEST_F(SchnittTest, ASprocketPlaneDrawsFromItsFirstPointToItsKinkWithoutMarkers)
{
    seite.NeuerAufschiebling();
    CAufschiebling& aufschiebling = *seite.GetAufschiebling(1);
    aufschiebling.GetPunkt(1) = CPunkt(0, -0.8, 2.6);
    aufschiebling.GetPunkt(3) = CPunkt(0, -0.2, 2.9);
    aufschiebling.m_Pfettenbreite = Wert(0.1);
    aufschiebling.m_Pfettenstaerke = Wert(0.08);
    aufschiebling.m_PfetteAbstand = Wert(0.2);
    aufschiebling.m_PfetteHoehe = Wert(2.8);
    CGraphObjArray objekte;
    EXPECT_EQ(aufschiebling.GetSchnittKanten(nullptr, objekte), 1);
    const std::vector<Linie> linien = Linien(objekte);
    ASSERT_EQ(linien.size(), 7u);
    EXPECT_TRUE(IstLinie(linien[0], CPunkt(0, -0.8, 2.6), CPunkt(0, -0.2, 2.9), 17, 1));
    const CPunkt a(0, 0.2, 2.8), b(0, 0.3, 2.8);
    PruefePfette(linien, 1, a, b, b - CPunkt(0, 0, 0.08), a - CPunkt(0, 0, 0.08));
    EXPECT_TRUE(Marken(objekte).empty());
}

TEST_F(SchnittTest, AHouseSideHangsAPurlinRoofsPurlinUprightAndARafterRoofsSquareToThePlane)
{
    seite.m_PfetteAbstand = Wert(0.3);
    seite.m_PfetteHoehe = Wert(2.8);
    seite.m_Pfettenbreite = Wert(0.12);
    seite.m_Pfettenstaerke = Wert(0.16);
    const CPunkt oben = CPunkt(0, -0.5, 3.0) + 3.0 * CPunkt(0, std::cos(kPi / 4), std::sin(kPi / 4));
    const CPunkt c1(0, 0.3, 2.8);
    const CPunkt auf(0, std::cos(kPi / 4), std::sin(kPi / 4)), quer(0, std::sin(kPi / 4), -std::cos(kPi / 4));
    struct Fall
    {
        int nDachart;
        bool bPfette;
        CPunkt breite, staerke;
    };
    for (const Fall& fall : {Fall{Seite::kPfettenDachMitUeberstand, true, CPunkt(0, 1, 0), CPunkt(0, 0, -1)},
                             Fall{Seite::kSparrenDachMitUeberstand, true, auf, quer},
                             Fall{Seite::kGiebel, false, {}, {}}, Fall{Seite::kSteigendeTraufe, false, {}, {}}})
    {
        seite.m_Dachart = Int(fall.nDachart);
        seite.AktualisiereKette();
        CGraphObjArray objekte;
        EXPECT_EQ(seite.GetSchnittKanten(nullptr, objekte), 1);
        const std::vector<Linie> linien = Linien(objekte);
        ASSERT_EQ(linien.size(), fall.bPfette ? 7u : 1u) << fall.nDachart;
        EXPECT_TRUE(IstLinie(linien[0], CPunkt(0, -0.5, 3.0), oben, 17, 1)) << fall.nDachart;
        if (fall.bPfette)
        {
            const CPunkt c2 = c1 + 0.12 * fall.breite;
            PruefePfette(linien, 1, c1, c2, c2 + 0.16 * fall.staerke, c1 + 0.16 * fall.staerke);
        }
        EXPECT_TRUE(Marken(objekte).empty());
    }
    // A confirmed first following plane ends the line at its first point.
    seite.m_Dachart = Int(Seite::kPfettenDachMitUeberstand);
    seite.AktualisiereKette();
    Folge(1, CPunkt(0, 1, 4.5)).SetBestaetigt(TRUE);
    CGraphObjArray objekte;
    seite.GetSchnittKanten(nullptr, objekte);
    EXPECT_TRUE(PunktNahe(Linien(objekte)[0].q, seite.GetFolgeflaeche(1)->GetPunkt(1)));
}

// The transom values of a rafter roof: W66 0.05, W67 0.1, HS 0.3, G2 0.25, ST 0.4, W65 0.08 and a
// wall 0.36 wide.
class Traufpunkte : public SchnittTest
{
protected:
    void SetUp() override
    {
        SchnittTest::SetUp();
        seite.m_Dachart = Int(Seite::kSparrenDachMitUeberstand);
        seite.m_Wert40066 = Wert(0.05);
        seite.m_Wert40067 = Wert(0.1);
        seite.m_SchwelleAussen = Wert(0.3);
        seite.m_MassSchwelle = Wert(0.25);
        seite.m_SchwelleOben = Wert(0.4);
        seite.m_Wert40065 = Wert(0.08);
        seite.GetSchwellenbreite() = Wert(0.36);
    }
    // O1 to O5 of the values above at the side's start, O2 to O4 raised by dz.
    static std::vector<CPunkt> Erwartet(double dz)
    {
        const CPunkt o1(0, 0.05, 0.1);
        const CPunkt o3 = o1 + CPunkt(0, 0.2, 0.3 + dz);
        return {o1, o1 + CPunkt(0, 0, 0.2 + dz),
                o3, o3 + 0.08 * CPunkt(0, std::cos(-kPi / 4), std::sin(-kPi / 4)), o1 + CPunkt(0, 0.36, 0)};
    }
};

TEST_F(Traufpunkte, ARafterRoofsTransomPointsOtherRoofTypesTheSideStart)
{
    CPunkt o[5];
    ASSERT_TRUE(seite.GetTraufpunkte(o));
    const std::vector<CPunkt> erwartet = Erwartet(0.0);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(PunktNahe(o[i], erwartet[static_cast<std::size_t>(i)])) << "O" << i + 1;

    for (int nDachart : {Seite::kPfettenDachMitUeberstand, Seite::kPfettenDachTraufeNull, Seite::kGiebel})
    {
        seite.m_Dachart = Int(nDachart);
        ASSERT_TRUE(seite.GetTraufpunkte(o));
        for (const CPunkt& p : o)
            EXPECT_TRUE(PunktNahe(p, seite.GetC())) << nDachart;
    }
    seite.m_Dachart = Int(Seite::kSteigendeTraufe);
    o[0] = CPunkt(7, 7, 7);
    EXPECT_FALSE(seite.GetTraufpunkte(o));
    EXPECT_TRUE(PunktNahe(o[0], CPunkt(7, 7, 7))) << "left as it was";
}

TEST_F(Traufpunkte, ALinkedSideRaisesItsTransomUnderTheRoofItJoins)
{
    // Side 4 runs down the y axis: its start lies 5.0 inside side 1's wall plane, under the 30° roof
    // of side 4 that falls towards it.
    Seite& ziel = quadrat[4];
    ziel.m_Neigung = Winkel(kPi / 6);
    seite.m_VMT = Int(4);
    const double dAbstand = (ziel.GetC() - seite.GetC()).Skalarprodukt(CPunkt(0, 1, 0));
    ASSERT_NEAR(dAbstand, 5.0, 1e-9);
    CPunkt o[5];
    ASSERT_TRUE(seite.GetTraufpunkte(o));
    const std::vector<CPunkt> erwartet = Erwartet(-5.0 * std::tan(kPi / 6));
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(PunktNahe(o[i], erwartet[static_cast<std::size_t>(i)])) << "O" << i + 1;
}

TEST_F(Traufpunkte, ThePurlinRoofsWallSectionIsDrawnAndDimensionedFromUnderThePlate)
{
    seite.m_Dachart = Int(Seite::kPfettenDachMitUeberstand);
    seite.m_PfetteHoehe = Wert(0.3);
    seite.m_Pfettenstaerke = Wert(0.16);
    // The plate 0.14 above the side's start: the section reaches 0.5 below the start.
    const CPunkt s(0, 0, 0), m(0, 0.36, 0);
    const CPunkt z2(0, 0, 0.14), mz2(0, 0.36, 0.14), unten(0, 0, -0.5), fern(0, 2.0, 0);
    CGraphObjArray objekte;
    EXPECT_EQ(seite.ZeichneProfil(objekte, 2.0), 1);
    const std::vector<Linie> linien = Linien(objekte);
    ASSERT_EQ(linien.size(), 4u);
    const CPunkt soll[][2] = {{unten, z2}, {z2, mz2}, {m, mz2}, {m, fern}};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(IstLinie(linien[i], soll[i][0], soll[i][1], 6, 9)) << i;
    EXPECT_NEAR(seite.GetProfilUnterkante(), -0.5, 1e-12);

    // The dimension line across the side at its start: the items lie at the points' distances.
    CRefPointer<CGOMass> pMass(new CGOMass(m_ID, 0, 2, 5, CPunkt(0, -1, 0), CPunkt(0, 1, 0), 0.0, 0.0, 0, 0, 0, 1));
    EXPECT_EQ(seite.BemasseSchnitt(*pMass, 0.0), 1);
    ASSERT_EQ(pMass->GetAnzahl(FALSE), 2) << "points on one line across the side give two measures";
    EXPECT_NEAR(pMass->GetMassItem(0).m_dAbstand, 1.0, 1e-12);
    EXPECT_NEAR(pMass->GetMassItem(1).m_dAbstand, 1.36, 1e-12);
    EXPECT_EQ(pMass->GetMassItem(0).m_wLayer, 9);

    // A plate never set leaves the wall at the side's start height.
    seite.m_PfetteHoehe = Wert(1.7976931348623158e308);
    CGraphObjArray ohnePlatte;
    seite.ZeichneProfil(ohnePlatte, 2.0);
    EXPECT_TRUE(IstLinie(Linien(ohnePlatte)[1], s, m, 6, 9));
}

TEST_F(Traufpunkte, ARafterRoofsSectionClosesAtTheTransomOrRunsOnFromTheWall)
{
    CPunkt o[5];
    seite.GetTraufpunkte(o);
    const CPunkt s(0, 0, 0), fern(0, 2.0, 0);
    for (const bool bFrei : {false, true})
    {
        if (bFrei)
        {
            seite.m_Wert40066 = Wert(0.0);
            seite.m_Wert40067 = Wert(0.0);
            seite.GetTraufpunkte(o);
        }
        CGraphObjArray objekte;
        EXPECT_EQ(seite.ZeichneProfil(objekte, 2.0), 1);
        const std::vector<Linie> linien = Linien(objekte);
        ASSERT_EQ(linien.size(), bFrei ? 6u : 7u);
        EXPECT_TRUE(IstLinie(linien[0], CPunkt(0, 0, -0.5), s, 6, 9));
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(IstLinie(linien[i + 1], o[i], o[i + 1], 6, 9)) << i;
        if (bFrei)
            EXPECT_TRUE(IstLinie(linien[5], o[4], fern, 6, 9));
        else
        {
            EXPECT_TRUE(IstLinie(linien[5], o[4], o[0], 6, 9));
            EXPECT_TRUE(IstLinie(linien[6], s, fern, 6, 9));
        }
    }
    seite.m_Dachart = Int(Seite::kGiebel);
    CGraphObjArray keine;
    EXPECT_EQ(seite.ZeichneProfil(keine, 2.0), 1);
    EXPECT_EQ(keine.GetSize(), 0);
}

TEST_F(Traufpunkte, WithoutAWidthTheSectionReachesAcrossTheCarrierPlanesButNotOverADormersOne)
{
    seite.m_Dachart = Int(Seite::kPfettenDachMitUeberstand);
    seite.m_PfetteHoehe = Wert(0.3);
    seite.m_Pfettenstaerke = Wert(0.16);
    // Layer 0's thickness becomes the wall width.
    seite.GetSchichten()->SetStaerke(0, 0.24);
    // A plane reaching 1.0 into the ground plan.
    Ablegen(&seite, 0, 0.0, 4.0);
    CGraphObjArray objekte;
    ASSERT_EQ(seite.ZeichneProfil(objekte, 0.0), 1);
    EXPECT_NEAR(seite.GetSchwellenbreite().m_Value, 0.24, 1e-12);
    const std::vector<Linie> linien = Linien(objekte);
    ASSERT_EQ(linien.size(), 4u);
    EXPECT_TRUE(IstLinie(linien[3], CPunkt(0, 0.24, 0), CPunkt(0, 1.0, 0), 6, 9));

    Ablegen(&seite, 3);
    CGraphObjArray keine;
    EXPECT_EQ(seite.ZeichneProfil(keine, 0.0), 0);
    EXPECT_EQ(keine.GetSize(), 0);
    CRefPointer<CGOMass> pMass(new CGOMass(m_ID, 0, 2, 5, CPunkt(0, -1, 0), CPunkt(0, 1, 0), 0.0, 0.0, 0, 0, 0, 1));
    EXPECT_EQ(seite.BemasseSchnitt(*pMass, 0.0), 0);
    EXPECT_EQ(pMass->GetAnzahl(FALSE), 0);
}
} // namespace
} // namespace dachflaechen_schnitt_test
