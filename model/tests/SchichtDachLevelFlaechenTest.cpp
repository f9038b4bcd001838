// The level areas of a layered roof body: a roof carrier plane of the building whose outline the
// user edited hands its added and removed regions to the layer's face over it, raised to the
// layer's level; on the 10 x 8 hipped roof, whose south plane lies at z = 3 + y.
#include "model/rooflayers/SchichtDach.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "model/tests/RechteckhausTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace schicht_dach_level_flaechen_test
{
constexpr int kStandard = CLevelMap::kStandardEinstellung;
const double kS = std::sqrt(0.5);
// A plumb cut keeps every edge over its place in plan, so that plan areas are the oracle.
constexpr double kLevel = 0.1;

// The face of the body facing the normal's way; null when none does.
CTraegerFlaeche* MitNormale(const CTraegerMultiPlane& koerper, const CPunkt& n)
{
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = koerper.GetFlaeche(i); pFlaeche->GetNormale()->Abstand(n) < 1e-9)
            return pFlaeche;
    return nullptr;
}

double Grundflaeche(CFlaeche& flaeche)
{
    return flaeche.BerechneInhalt() * flaeche.GetNormale()->z;
}

class SchichtDachLevelFlaechen : public RechteckhausTest
{
protected:
    void SetUp() override
    {
        RechteckhausTest::SetUp();
        Rechteckhaus();
        Traeger();
        m_pDach = new CSchichtDach(TRUE, nullptr, nullptr);
        const CLevelData level(CAbschnitt(0), kLevel);
        m_pDach->SetStandardEbene(&level);
    }
    void TearDown() override
    {
        EntferneSchichtDaecher();
        RechteckhausTest::TearDown();
    }
    // The south plane edited by hand: the corner at (0, 0) cut away up to the hip at (1, 1, 4)
    // (1 m² in plan) and a tongue of 2 x 1 added below the eaves from x = 4 to 6 (2 m²).
    void BearbeiteSuedflaeche()
    {
        m_pSued = MitNormale(*m_pTraeger, CPunkt(0, -kS, kS));
        ASSERT_NE(m_pSued, nullptr);
        const CPunkt ecken[] = {{2, 0, 3},  {4, 0, 3}, {4, -1, 2}, {6, -1, 2}, {6, 0, 3},
                                {10, 0, 3}, {6, 4, 7}, {4, 4, 7},  {1, 1, 4}};
        CTFlaeche<CObjKante> bearbeitet;
        ASSERT_TRUE(bearbeitet.SetPunkteArray(ecken, 9, true, true, 0));
        ASSERT_TRUE(m_pSued->ManuellAendern(bearbeitet));
        ASSERT_NEAR(Grundflaeche(*m_pSued), 25.0, 1e-9);
    }
    // The plan areas of the layer's faces: south, east, north, west.
    void ErwarteGrundflaechen(const std::vector<double>& erwartet) const
    {
        const CPunkt normalen[] = {{0, -kS, kS}, {kS, 0, kS}, {0, kS, kS}, {-kS, 0, kS}};
        for (std::size_t i = 0; i < erwartet.size(); ++i)
        {
            CTraegerFlaeche* pFlaeche = MitNormale(*m_pDach, normalen[i]);
            ASSERT_NE(pFlaeche, nullptr) << i;
            EXPECT_NEAR(Grundflaeche(*pFlaeche), erwartet[i], 1e-6) << i;
        }
    }

    CSchichtDach* m_pDach = nullptr;
    CTraegerFlaeche* m_pSued = nullptr;
};

TEST_F(SchichtDachLevelFlaechen, AnEditedRoofPlaneHandsItsEditsToTheLayersFaceOverIt)
{
    BearbeiteSuedflaeche();
    EXPECT_TRUE(m_pDach->Aktualisieren(nullptr, kStandard));
    ASSERT_EQ(m_pDach->GetAnzahlFlaechen(), 4);
    ErwarteGrundflaechen({25.0, 16.0, 24.0, 16.0});
    // The tongue's end lies on the layer's plane, raised by 0.1 / cos 45 degrees.
    const CTraegerFlaeche& sued = *MitNormale(*m_pDach, CPunkt(0, -kS, kS));
    bool bZunge = false;
    const CKurve& kurve = *sued.GetAussenKurve();
    for (int k = 1; k <= kurve.GetAnzahlKanten(); ++k)
        if (const CPunkt& p = *kurve.GetKante(k)->GetAnfangsPunkt(); std::fabs(p.y + 1.0) < 1e-9)
        {
            bZunge = true;
            EXPECT_NEAR(p.z, 2.0 + kLevel * std::sqrt(2.0), 1e-9);
        }
    EXPECT_TRUE(bZunge);
}

// The south face's corners at a level of 0.1 for each cut kind, worked out by hand: every plane is
// raised alike, so the layer's plane lies at z = 3 + 0.1 · √2 + y and its hips stay over x = y and
// x = 10 - y; the eaves and the user's edges move out by the cut's plan offset a (0.1 · cos 45° for
// a square cut, 0.1 / sin 45° for a horizontal one, none for a plumb one). The corner cut away
// then ends on the hip at (1 - a/2, 1 - a/2) and the tongue's end lies at y = -1 - a.
TEST_F(SchichtDachLevelFlaechen, TheEditsMeetTheLayersFaceExactlyForEveryCutKind)
{
    BearbeiteSuedflaeche();
    const struct
    {
        int nArt;
        double a;
    } faelle[] = {{5, kLevel * kS}, {1, kLevel / kS}, {0, 0.0}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nArt);
        const CLevelData level(CAbschnitt(fall.nArt), kLevel);
        m_pDach->SetStandardEbene(&level);
        EXPECT_TRUE(m_pDach->Aktualisieren(nullptr, kStandard));
        const double a = fall.a, b = 1.0 - a / 2.0;
        const CPunkt erwartet[] = {{2, -a},      {4, -a}, {4, -1 - a}, {6, -1 - a}, {6, -a},
                                   {10 + a, -a}, {6, 4},  {4, 4},      {b, b}};
        CTraegerFlaeche* pSued = MitNormale(*m_pDach, CPunkt(0, -kS, kS));
        ASSERT_NE(pSued, nullptr);
        const CKurve& kurve = *pSued->GetAussenKurve();
        EXPECT_EQ(kurve.GetAnzahlKanten(), 9);
        for (int k = 1; k <= kurve.GetAnzahlKanten(); ++k)
        {
            const CPunkt& p = *kurve.GetKante(k)->GetAnfangsPunkt();
            const CPunkt ziel = *std::min_element(
                std::begin(erwartet), std::end(erwartet),
                [&](const CPunkt& u, const CPunkt& v)
                { return std::hypot(p.x - u.x, p.y - u.y) < std::hypot(p.x - v.x, p.y - v.y); });
            EXPECT_NEAR(std::hypot(p.x - ziel.x, p.y - ziel.y), 0.0, 1e-6) << p.x << ", " << p.y;
            EXPECT_NEAR(p.z, 3.0 + p.y + kLevel / kS, 1e-6) << p.x << ", " << p.y;
        }
        // The layer's trapezoid, plus the tongue below its eaves, less the triangle cut away.
        EXPECT_NEAR(Grundflaeche(*pSued), (6.0 + a) * (4.0 + a) + 2.0 - (2.0 + a) * (2.0 + a) / 4.0, 1e-6);
    }
}

TEST_F(SchichtDachLevelFlaechen, WithoutLevelAreasTheLayerKeepsTheComputedRoof)
{
    BearbeiteSuedflaeche();
    EXPECT_TRUE(m_pDach->Aktualisieren(nullptr, kStandard & ~0x10));
    ErwarteGrundflaechen({24.0, 16.0, 24.0, 16.0});
    // Switched on, the faces are made again with the edits.
    EXPECT_TRUE(m_pDach->Aktualisieren(nullptr, kStandard));
    ErwarteGrundflaechen({25.0, 16.0, 24.0, 16.0});
}

TEST_F(SchichtDachLevelFlaechen, AnEditMadeLaterRedoesTheFacesOnly)
{
    EXPECT_TRUE(m_pDach->Aktualisieren(nullptr, kStandard));
    ErwarteGrundflaechen({24.0, 16.0, 24.0, 16.0});
    const DWORD dwFlags = m_pDach->GetFlags();
    BearbeiteSuedflaeche();
    // As the program's carrier-plane services pass a hand edit of a roof plane on.
    MeldeTraegerFlaecheGeaendert(m_pSued);
    EXPECT_EQ(m_pDach->GetFlags() & CSchichtDach::FlaechenFertig, 0u);
    EXPECT_TRUE(m_pDach->Aktualisieren(nullptr, -1));
    EXPECT_EQ(m_pDach->GetFlags(), dwFlags);
    ErwarteGrundflaechen({25.0, 16.0, 24.0, 16.0});
}
} // namespace schicht_dach_level_flaechen_test
