// The layer carrier planes of a storey's walls: which layers get them in each construction mode,
// their heights, the roof-ground storey without any, and the remove run.
#include "model/carriers/TraegerMultiPlane.h"
#include "model/floors/Zimmer.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "geometry/NumberFunctions.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace geschoss_schicht_traeger_test
{
namespace
{
constexpr double kRecht = kPi / 2;

// Builds walls with two layers in a storey whose project decides the construction mode, then reads
// back the planes each layer received.
class SchichtTraeger : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_Umgebung.m_pProjekt = m_pProjekt;
        // The building's carrier body lives in the store.
        m_pKoerper = new CTraegerMultiPlane(m_pGeschoss);
    }
    void TearDown() override
    {
        // The project leaves the environment before the base fixture tears down, the reverse of
        // SetUp.
        m_Umgebung.m_pProjekt = nullptr;
        ProjektSpeicherTest::TearDown();
    }
    // A square of walls 0.3 thick with a second layer 0.05 outside; layer 0 reaches 0.2 below
    // the lower height and its ends 0.1 above the wall height.
    CWand* Seite(CGeschoss& geschoss)
    {
        CWand* pSeite =
            NeuerHausGrund(geschoss, std::vector<std::pair<double, double>>(4, {4.0, kRecht}), 0.3)
                ->GetHausseite(1);
        // All four sides get the same layers, so the side under test meets neighbours built like
        // itself.
        for (int s = 1; s <= 4; ++s)
        {
            CSchichten& schichten = *pSeite->GetHausGrund()->GetHausseite(s)->GetSchichten();
            schichten.SetStaerke(1, 0.05);
            schichten.GetSchicht(0)->m_Wert1 = Double(0.2);
            schichten.GetSchicht(0)->m_Wert2 = Double(0.1);
        }
        return pSeite;
    }
    // Kinds 14 and 15 are the two faces of a layer, 16 its ends.
    static int Anzahl(CWand& wand, int n, int nArt)
    {
        return static_cast<int>(wand.GetSchichten()->GetSchicht(n)->GetSchichtTraeger(nArt).GetSize());
    }
    // The lowest and highest corner of the layer's first plane of the kind.
    static std::pair<double, double> Hoehen(CWand& wand, int n, int nArt)
    {
        const CRefObjectArray<CSchichtTraegerFlaeche>& flaechen =
            wand.GetSchichten()->GetSchicht(n)->GetSchichtTraeger(nArt);
        const std::vector<CPunkt> ecken = BereichsEcken(*flaechen.GetAt(flaechen.m_nBase));
        // Compares by z only, so the result holds for sloped or irregular planes too; the layer
        // must have at least one plane of the kind.
        const auto [unten, oben] =
            std::ranges::minmax_element(ecken, [](const CPunkt& a, const CPunkt& b) { return a.z < b.z; });
        return {unten->z, oben->z};
    }

    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4)};
    CRefPointer<CTraegerMultiPlane> m_pKoerper;
    // Stays empty in every test, so no roof body can change the wall heights that are checked.
    CRefObjectArray<CDachKoerper> m_Dach;
};

TEST_F(SchichtTraeger, OneLayerModeGivesLayerZeroItsTwoFacesOnly)
{
    m_pProjekt->m_Konstruktionsart = Int(CBauvorhaben::kEineSchicht);
    CWand& seite = *Seite(*m_pGeschoss);
    m_pGeschoss->SetNeuBerechnen(TRUE);
    EXPECT_EQ(m_pGeschoss->WandTraegerErzeugen(*m_pKoerper, m_Dach, FALSE), 1);

    EXPECT_EQ(Anzahl(seite, 0, 14), 1);
    EXPECT_EQ(Anzahl(seite, 0, 15), 1);
    EXPECT_EQ(Anzahl(seite, 0, 16), 0);
    // Layer 1 has a thickness but gets nothing in this mode.
    EXPECT_EQ(Anzahl(seite, 1, 14), 0);
    const auto [unten, oben] = Hoehen(seite, 0, 14);
    // The face starts at 0 - 0.2 = -0.2. It ends at the wall height 2.5, because the extra 0.1
    // belongs to the ends alone.
    EXPECT_NEAR(unten, -0.2, 1e-9);
    EXPECT_NEAR(oben, 2.5, 1e-9);
    // A finished run clears the mark; the last test shows the cases in which it stays.
    EXPECT_FALSE(m_pGeschoss->IsNeuBerechnen());
}

TEST_F(SchichtTraeger, SeveralLayersModeGivesEveryLayerItsFacesAndEnds)
{
    m_pProjekt->m_Konstruktionsart = Int(CBauvorhaben::kMehrereSchichten);
    CWand& seite = *Seite(*m_pGeschoss);
    EXPECT_EQ(m_pGeschoss->WandTraegerErzeugen(*m_pKoerper, m_Dach, FALSE), 1);

    for (int n : {0, 1})
    {
        EXPECT_EQ(Anzahl(seite, n, 14), 1) << n;
        EXPECT_EQ(Anzahl(seite, n, 15), 1) << n;
        // One plane for each end of the wall, on both layers.
        EXPECT_EQ(Anzahl(seite, n, 16), 2) << n;
    }
    const auto [unten, oben] = Hoehen(seite, 0, 16);
    EXPECT_NEAR(unten, -0.2, 1e-9);
    // The ends do take the extra height: 2.5 + 0.1 = 2.6, while their lower limit is the same -0.2
    // as for the faces.
    EXPECT_NEAR(oben, 2.6, 1e-9);
}

TEST_F(SchichtTraeger, TheRoofGroundAndTheRemoveRunMakeNone)
{
    m_pProjekt->m_Konstruktionsart = Int(CBauvorhaben::kEineSchicht);
    // Built with the same heights as the ordinary storey, so the name alone makes it the roof
    // ground.
    CRefPointer<CGeschoss> pDachgrund(new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4));
    CWand& dachSeite = *Seite(*pDachgrund);
    pDachgrund->SetNeuBerechnen(TRUE);
    // The result is 1 here as well, so it does not tell whether layer planes were made; the counts
    // and the mark do.
    EXPECT_EQ(pDachgrund->WandTraegerErzeugen(*m_pKoerper, m_Dach, FALSE), 1);
    EXPECT_EQ(Anzahl(dachSeite, 0, 14) + Anzahl(dachSeite, 0, 15), 0);
    EXPECT_TRUE(pDachgrund->IsNeuBerechnen());

    CWand& seite = *Seite(*m_pGeschoss);
    m_pGeschoss->SetNeuBerechnen(TRUE);
    // The last argument TRUE selects the remove run. It makes no layer planes and leaves the
    // storey marked, so a later normal run still has its work to do.
    EXPECT_EQ(m_pGeschoss->WandTraegerErzeugen(*m_pKoerper, m_Dach, TRUE), 1);
    EXPECT_EQ(Anzahl(seite, 0, 14) + Anzahl(seite, 0, 15), 0);
    EXPECT_TRUE(m_pGeschoss->IsNeuBerechnen());
}

} // namespace
} // namespace geschoss_schicht_traeger_test
