// The level areas of a layered roof body: a roof carrier plane of the building whose outline the
// user edited hands its added and removed regions to the layer's face over it, raised to the
// layer's level; on the 10 x 8 hipped roof, whose south plane lies at z = 3 + y.
#include "model/rooflayers/SchichtDach.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "model/tests/RechteckhausTest.h"

#include <gtest/gtest.h>

#include <cmath>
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
