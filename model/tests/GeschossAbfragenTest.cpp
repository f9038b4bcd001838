// The storey queries: the dormers of the current storey in the order of ground plans, sides and
// each side's dormers, the storey-wide numbers of definitions, and an owner's carrier planes sorted
// by their mean height.
#include "model/openings/GeschossAbfragen.h"
#include "model/tests/RechteckhausTest.h"
#include "model/tests/TraegerKoerperTest.h"

#include "model/carriers/TraegerFlaeche.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/HausGrund.h"
#include "model/openings/Gaupe.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <gtest/gtest.h>

#include <vector>

namespace geschoss_abfragen_test
{
using Seite = CKonstruktionsDachflaechenDialogTyp;

// The houses' storey is the current one of a project of the document.
class GeschossAbfragen : public RechteckhausTest
{
protected:
    void SetUp() override
    {
        RechteckhausTest::SetUp();
        m_Umgebung.m_pProjekt = m_pProjekt;
        m_pProjekt->UebernehmeGeschoss(m_pGeschoss);
    }
    // The storey outlives the project, which lets it go first.
    void TearDown() override
    {
        m_pProjekt->EntferneGeschoss(m_pGeschoss);
        m_Umgebung.m_pProjekt = nullptr;
        m_pProjekt = nullptr;
        RechteckhausTest::TearDown();
    }
    CGaupe& NeueGaupe(CHausGrund& haus, int n)
    {
        Seite& dach = *haus.GetDachflaechenTyp(n);
        dach.NeueGaupe();
        return *dach.GetGaupe(dach.GetGaupenAnzahl());
    }
    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
};

TEST_F(GeschossAbfragen, DormersComeByGroundPlanSideAndTheirPlaceOnTheSide)
{
    CHausGrund* pErstes = Rechteckhaus();
    CHausGrund* pZweites = Rechteckhaus(false, 20.0);
    CRefObjectArray<CGaupe> gaupen;
    EXPECT_EQ(GetAlleGaupen(gaupen), 0) << "a storey without dormers";
    EXPECT_EQ(gaupen.GetSize(), 0);

    CGaupe& hinten = NeueGaupe(*pZweites, 1);
    CGaupe& ersteVorn = NeueGaupe(*pErstes, 3);
    CGaupe& zweiteVorn = NeueGaupe(*pErstes, 3);
    CGaupe& seitlich = NeueGaupe(*pErstes, 2);
    ASSERT_EQ(GetAlleGaupen(gaupen), 4);
    const std::vector<CGaupe*> erwartet{&seitlich, &ersteVorn, &zweiteVorn, &hinten};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(gaupen.GetAt(gaupen.m_nBase + i), erwartet[i]) << i;
        EXPECT_EQ(GetGaupenNummer(erwartet[i]), i + 1) << i;
    }
    EXPECT_EQ(GetGaupenNummer(nullptr), 0);

    // Storey-wide side numbers run on over the ground plans.
    EXPECT_EQ(GetDachflaechenNummer(pErstes->GetDachflaechenTyp(3)), 3);
    EXPECT_EQ(GetDachflaechenNummer(pZweites->GetDachflaechenTyp(2)), 6);
    EXPECT_EQ(GetDachflaechenNummer(nullptr), 0);
    EXPECT_EQ(GetHausseitenTraegerFlaeche(pErstes, 9), nullptr);
    EXPECT_EQ(GetHausseitenTraegerFlaeche(nullptr, 1), nullptr);
}

TEST_F(GeschossAbfragen, LinkedDefinitionsAreThoseLinkedToTheSide)
{
    CHausGrund* pHaus = Rechteckhaus(true);
    pHaus->GetDachflaechenTyp(4)->m_VMT = Int(2);
    CArray<CDachflaechenDialogTyp*> verbundene;
    EXPECT_EQ(SammleVerbundeneDachflaechen(verbundene, pHaus->GetDachflaechenTyp(2)), 1);
    EXPECT_EQ(verbundene[0], pHaus->GetDachflaechenTyp(4));
    EXPECT_EQ(SammleVerbundeneDachflaechen(verbundene, nullptr), 1) << "the array is left";
}

// Planes filed under one owner at their heights in the building's carrier body.
class HoehenSortierung : public TraegerKoerperTest
{
protected:
    void SetUp() override
    {
        TraegerKoerperTest::SetUp();
        m_pKoerper->AddToDataBase(FALSE);
    }
};

TEST_F(HoehenSortierung, PlanesComeByRisingMeanHeightSwappedByExchange)
{
    const struct
    {
        std::vector<double> hoehen;
        std::vector<int> reihenfolge;
    } faelle[] = {{{3, 1, 2}, {1, 2, 0}}, {{2, 2, 1}, {2, 1, 0}}, {{}, {}}};
    for (const auto& fall : faelle)
    {
        const CRefPointer<CKennungsObject> pBesitzer(new CKennungsObject);
        std::vector<CTraegerFlaeche*> abgelegt;
        for (const double z : fall.hoehen)
        {
            EXPECT_TRUE(
                m_pKoerper->ZuordnenFlaeche(pBesitzer, *TraegerRechteck(0, 1, 0, 1, CPunkt(0, 0, z)), FALSE));
            const CTraegerPtrArray* pListe = m_pKoerper->FindKennungsListe(pBesitzer);
            abgelegt.push_back(pListe->GetAt(pListe->GetUpperBound()));
        }
        Feld_Ptr<CTraegerFlaeche> flaechen;
        ASSERT_EQ(SortiereTraegerFlaechenNachHoehe(flaechen, pBesitzer),
                  static_cast<int>(fall.hoehen.size()));
        for (std::size_t i = 0; i < fall.reihenfolge.size(); ++i)
            EXPECT_EQ(flaechen.GetAt(static_cast<int>(i)), abgelegt[fall.reihenfolge[i]]) << i;
    }
}
} // namespace geschoss_abfragen_test
