// The level map of a room's linings: the base level for every roof plane, and the lining's offset
// for the roof carrier planes that lie over the lining's region, on the 10 x 8 hipped roof.
#include "model/rooflayers/ZimmerHoehenKarte.h"

#include "model/carriers/TraegerMultiPlane.h"
#include "model/floors/BodenSchichten.h"
#include "model/floors/Zimmer.h"
#include "model/groundplan/Wand.h"
#include "model/roof/MittlungsEbene.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"

#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <array>

namespace zimmer_hoehen_karte_test
{
// The definition of a house side's roof plane, as the carrier planes' identities see it.
struct FDachseite : CWand
{
    int GetKennungsTyp() const override { return kKonstruktionsflaeche; }
};

class ZimmerHoehenKarte : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        // The building's carrier planes of the hipped roof (eaves at 3.0, ridge (4,4,7)-(6,4,7)),
        // one roof plane definition for each side: south, east, north, west.
        const std::array<std::vector<CPunkt>, 4> flaechen{{
            {{0, 0, 3}, {10, 0, 3}, {6, 4, 7}, {4, 4, 7}},
            {{10, 0, 3}, {10, 8, 3}, {6, 4, 7}},
            {{10, 8, 3}, {0, 8, 3}, {4, 4, 7}, {6, 4, 7}},
            {{0, 8, 3}, {0, 0, 3}, {4, 4, 7}},
        }};
        m_pGebaeude->AddToDataBase(FALSE);
        for (std::size_t i = 0; i < flaechen.size(); ++i)
        {
            m_Seiten[i] = new FDachseite;
            Flaeche(flaechen[i], m_Seiten[i]);
        }
        // A wall plane of a side of its own.
        Flaeche({{0, 0, 0}, {10, 0, 0}, {10, 0, 3}, {0, 0, 3}}, m_pWand);
    }
    void TearDown() override
    {
        m_pGebaeude->RemoveFromDataBase();
        ProjektSpeicherTest::TearDown();
    }
    void Flaeche(const std::vector<CPunkt>& ecken, CKennungsObject* pSeite)
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : ecken)
            punkte.Add(new CObjPunkt(p));
        // The faces are filed under the owner of the plane they lie in, as the roof's faces are.
        CRefObjectArray<CKennungsObject> quellen;
        quellen.Add(new CMittlungsEbene(pSeite));
        ASSERT_TRUE(m_pGebaeude->AddObjFlaeche(punkte, quellen));
    }
    // A lining whose layers from the first on have these thicknesses, on a region under the sides.
    CDachunterbauschichten* Unterbau(int nErste, const std::vector<double>& staerken,
                                     const std::vector<CWand*>& seiten)
    {
        CRefPointer<CDachunterbauschichten> pUnterbau(new CDachunterbauschichten);
        for (std::size_t i = 0; i < staerken.size(); ++i)
            pUnterbau->SetStaerke(nErste + static_cast<int>(i), staerken[i]);
        CRefPointer<CBodenaufbau_Wahl_Traegerflaeche> pBereich(
            new CBodenaufbau_Wahl_Traegerflaeche(m_pGeschoss, m_pGeschoss));
        for (CWand* pSeite : seiten)
            pBereich->m_Hausseiten.Add(pSeite);
        pUnterbau->SetBereich(pBereich);
        m_Unterbauten.emplace_back(pUnterbau);
        return pUnterbau;
    }
    static double Level(const CTraegerMap& karte, const CKennungsObject* pSeite)
    {
        const CLevelData* pLevel = karte.GetLevelData(pSeite);
        return pLevel ? pLevel->GetLevel() : -1000.0;
    }

    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAktuelleProjektVersion m_Fassung;
    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("DG", 0.0, 0.2, 2.5, 2.4)};
    CRefPointer<CTraegerMultiPlane> m_pGebaeude{new CTraegerMultiPlane};
    std::array<CRefPointer<CWand>, 4> m_Seiten;
    CRefPointer<CWand> m_pWand{new CWand};
    std::vector<CRefPointer<CDachunterbauschichten>> m_Unterbauten;
};

TEST_F(ZimmerHoehenKarte, EachRoofPlaneOverALiningTakesTheOffsetOfItsFirstLayersFace0)
{
    // Face 0 of layer -1 lies below the reference by both layers: -(0.02 + 0.024); face 0 of a
    // single layer 0 by its thickness.
    const CRefPointer<CZimmer> pZimmer(new CZimmer(Unterbau(-1, {0.024, 0.02}, {m_Seiten[0], m_Seiten[1]})));
    pZimmer->m_DachUnterbauten.Add(Unterbau(0, {0.03}, {m_Seiten[2]}));
    const CRefPointer<CTraegerMap> pKarte = GetHoehenKarte(*pZimmer, -0.12);
    ASSERT_NE(pKarte, nullptr);
    // Settings 505 as a map keeps them: bits 0-1 as they are, bit 3 in map bit 2.
    EXPECT_EQ(pKarte->GetEinstellung(), 5u);
    ASSERT_NE(pKarte->GetStandard(), nullptr);
    EXPECT_DOUBLE_EQ(pKarte->GetStandard()->GetLevel(), -0.12);
    EXPECT_NEAR(Level(*pKarte, m_Seiten[0]), -0.044, 1e-12);
    EXPECT_NEAR(Level(*pKarte, m_Seiten[1]), -0.044, 1e-12);
    EXPECT_NEAR(Level(*pKarte, m_Seiten[2]), -0.03, 1e-12);
    // The west plane has no lining over it: the base level.
    EXPECT_DOUBLE_EQ(Level(*pKarte, m_Seiten[3]), -0.12);
    EXPECT_EQ(pKarte->GetAnzahlEintraege(), 3);
}

TEST_F(ZimmerHoehenKarte, WithoutALiningUnderARoofPlaneThereIsNoMap)
{
    // A lining over a wall only, one without a region, and a room without linings.
    const CRefPointer<CZimmer> pUnterWand(new CZimmer(Unterbau(0, {0.03}, {m_pWand})));
    CDachunterbauschichten* pOhneBereich = Unterbau(0, {0.03}, {m_Seiten[0]});
    pOhneBereich->SetBereich(nullptr);
    pUnterWand->m_DachUnterbauten.Add(pOhneBereich);
    EXPECT_EQ(GetHoehenKarte(*pUnterWand, -0.12), nullptr);
    EXPECT_EQ(GetHoehenKarte(*CRefPointer<CZimmer>(new CZimmer), -0.12), nullptr);

    // Without the building's carrier body nothing lies under the roof.
    const CRefPointer<CZimmer> pZimmer(new CZimmer(Unterbau(0, {0.03}, {m_Seiten[0]})));
    EXPECT_NE(GetHoehenKarte(*pZimmer, -0.12), nullptr);
    m_pGebaeude->RemoveFromDataBase();
    EXPECT_EQ(GetHoehenKarte(*pZimmer, -0.12), nullptr);
}
} // namespace zimmer_hoehen_karte_test
