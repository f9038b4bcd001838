// The members a dormer places on its wall planes and in the main roof, and its timber values kept
// in step with them: which members a kind and its values make or remove, the window's opening
// height, the curved sides' rafters, and the read-back of an edited member.
#include "model/openings/Gaupe.h"

#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/computation/PfostenTeilung.h"
#include "model/groundplan/Wand.h"
#include "model/openings/FachwerkKennung.h"
#include "model/openings/WandFenster.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Pfette.h"
#include "model/positions/Schwelle.h"
#include "model/removal/Loeschen.h"
#include "model/tests/GaupenTestHilfen.h"
#include "model/tests/TraegerKoerperTest.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace gaupen_hoelzer_test
{
namespace
{
// A shed dormer 2 wide whose front wall (x 1 to 3 along y = 1, up to 2.0) and cheeks stand in the
// building's carrier body, the main roof's plane beside them; every member value set.
class GaupenHoelzer : public SchleppGaupeImKoerper
{
protected:
    void SetUp() override
    {
        SchleppGaupeImKoerper::SetUp();
        gaupe.m_EbenenMass[0] = Double(0.12);
        gaupe.m_EbenenMass[1] = Double(0.16);
        gaupe.m_FrontHoehe = Double(1.1);
        const double werte[CGaupe::kAnzahlHolzwerte] = {0.06, 0.12, 0.06, 0.12, 0.12, 0.06, 0.0, 2.9,  0.08,
                                                        0.16, 0.1,  0.12, 0.0,  0.0,  0.0,  0.1, 0.16, 0.0};
        for (int i = 0; i < CGaupe::kAnzahlHolzwerte; ++i)
            gaupe.m_Holzwerte[i] = Double(werte[i]);
        gaupe.m_WandFenster = Int(1);
        Ablegen(gaupe.m_pKennungVorne, {CPunkt(1, 1, 0), CPunkt(3, 1, 0), CPunkt(3, 1, 2), CPunkt(1, 1, 2)});
        Ablegen(gaupe.m_pKennungLinks, {CPunkt(1, 1, 0), CPunkt(1, 1, 2), CPunkt(1, 3, 2)});
        Ablegen(gaupe.m_pKennungRechts, {CPunkt(3, 1, 0), CPunkt(3, 3, 2), CPunkt(3, 1, 2)});
        Ablegen(&haus[1], {CPunkt(0, 0, 0), CPunkt(5, 0, 0), CPunkt(5, 5, 2.9), CPunkt(0, 5, 2.9)});
    }
    void TearDown() override
    {
        gaupe.LoescheHoelzer();
        SchleppGaupeImKoerper::TearDown();
    }
    const CSchwelle* Platte(const CFlaechenPosition* pPosition) const
    {
        return pPosition ? dynamic_cast<const CSchwelle*>(pPosition->GetMuster()) : nullptr;
    }
};

TEST_F(GaupenHoelzer, TheKindAndTheValuesDecideWhichWallMembersStand)
{
    gaupe.AktualisiereWandflaechen();
    const CSchwelle* pSchwelle = Platte(gaupe.m_pPositionSchwelle);
    ASSERT_NE(pSchwelle, nullptr) << "the bottom plate";
    EXPECT_NEAR(pSchwelle->GetBreite()->GetWert(), 0.12, 1e-12);
    EXPECT_EQ(gaupe.m_pPositionRaehm, nullptr) << "a shed dormer has no head plate";
    ASSERT_NE(Platte(gaupe.m_pPositionBackenriegelLinks), nullptr) << "but cheek rails";
    EXPECT_EQ(Platte(gaupe.m_pPositionBackenriegelLinks)->GetBenutzerBezeichnungId(), 2631);
    EXPECT_NE(gaupe.m_pPositionBackenriegelRechts, nullptr);
    ASSERT_NE(gaupe.GetHausseite(1)->GetPfostenTeilung(), nullptr) << "the studs";
    EXPECT_EQ(gaupe.GetHausseite(1)->GetPfostenTeilung()->GetTraegerFlaeche(),
              gaupe.GetWandTraegerFlaeche(1));

    // A bottom plate of width 0 goes on the next update; the rest is made only once.
    const CFlaechenPosition* pBacke = gaupe.m_pPositionBackenriegelLinks;
    gaupe.m_Holzwerte[CGaupe::kSchwelleBreite] = Double(0.0);
    gaupe.AktualisiereWandflaechen();
    EXPECT_EQ(gaupe.m_pPositionSchwelle, nullptr);
    EXPECT_EQ(gaupe.m_pPositionBackenriegelLinks, pBacke);

    // A ridge dormer gets its head plate at the purlin top less 40033, and no cheek rails.
    gaupe.m_Art = Int(CGaupe::kGiebel);
    gaupe.AktualisiereWandflaechen();
    ASSERT_NE(Platte(gaupe.m_pPositionRaehm), nullptr);
    EXPECT_NEAR(Platte(gaupe.m_pPositionRaehm)->m_Lage, 2.0 - 0.12, 1e-12);
    EXPECT_EQ(gaupe.m_pPositionBackenriegelLinks, nullptr);
    EXPECT_EQ(gaupe.m_pPositionBackenriegelRechts, nullptr);

    // With the timber-frame switch the builders leave everything as it is.
    const CFlaechenPosition* pRaehm = gaupe.m_pPositionRaehm;
    gaupe.m_Holzrahmen = Int(1);
    gaupe.m_Art = Int(CGaupe::kSchlepp);
    gaupe.m_Holzwerte[CGaupe::kSchwelleBreite] = Double(0.12);
    gaupe.AktualisiereWandflaechen();
    EXPECT_EQ(gaupe.m_pPositionRaehm, pRaehm);
    EXPECT_EQ(gaupe.m_pPositionSchwelle, nullptr);
}

// The left cheek's lower edge lies in the main roof (z = 0.58 y) from the front at y = 1 up to where
// the roof reaches the purlin top 2.0: that edge, and only that one, carries a verge nog at the
// dormer's place value, set by the dormer whoever entered it. The cheek rail lies under the purlin
// top by its width, measured from the cheek plane's reference point (its height is not 0 here).
TEST_F(GaupenHoelzer, AVergeNogLiesOnTheCheekEdgeInTheMainRoofAndTheCheekRailUnderThePurlinTop)
{
    m_pKoerper->LeereKennung(gaupe.m_pKennungLinks);
    Ablegen(gaupe.m_pKennungLinks, {CPunkt(1, 1, 0.58), CPunkt(1, 2.0 / 0.58, 2.0), CPunkt(1, 1, 2.0)});
    const CTraegerPtrArray* pLinks = m_pKoerper->FindKennungsListe(gaupe.m_pKennungLinks);
    ASSERT_NE(pLinks, nullptr);
    ASSERT_EQ(pLinks->GetSize(), 1) << "only the new cheek";
    gaupe.m_Holzwerte[CGaupe::kOrtgangBreite] = Double(0.06);
    gaupe.m_Holzwerte[CGaupe::kOrtgangHoehe] = Double(0.12);
    gaupe.m_Holzwerte[CGaupe::kOrtgangLage] = Double(0.03);
    gaupe.m_Holzwerte[CGaupe::kOrtgangLage].m_Status = CBasisWert::kEntered;
    gaupe.AktualisiereWandflaechen();

    const CTraegerFlaeche* pWange = gaupe.GetWandTraegerFlaeche(4);
    ASSERT_NE(pWange, nullptr);
    ASSERT_EQ(gaupe.m_OrtgangriegelLinks.GetSize(), 1) << "one nog, on the edge in the roof";
    const CKantenPosition* pRiegel = gaupe.m_OrtgangriegelLinks.GetAt(gaupe.m_OrtgangriegelLinks.m_nBase);
    const CTraegerKante* pKante = pRiegel->GetTraegerKante();
    ASSERT_NE(pKante, nullptr);
    for (const CPunkt* p : {static_cast<const CPunkt*>(pKante->GetAnfangsPunkt()),
                            static_cast<const CPunkt*>(pKante->GetEndPunkt())})
        EXPECT_NEAR(p->z, 0.58 * p->y, 1e-9) << "the nog's edge lies in the main roof";
    const auto* pNog = dynamic_cast<const CKantenSchwelle*>(pRiegel->GetMuster());
    ASSERT_NE(pNog, nullptr);
    EXPECT_EQ(pNog->GetBenutzerBezeichnungId(), IDS_KIND_VERGE_NOG);
    EXPECT_NEAR(pNog->m_Abstand.m_Value, 0.03, 1e-12);
    EXPECT_EQ(pNog->m_Abstand.m_Status, CBasisWert::kSet) << "set by the dormer";
    EXPECT_EQ(gaupe.m_OrtgangriegelRechts.GetSize(), 0) << "the right cheek has no edge in the roof";

    const CSchwelle* pRiegelBacke = Platte(gaupe.m_pPositionBackenriegelLinks);
    ASSERT_NE(pRiegelBacke, nullptr);
    // No storey is the computation's current one here: the storey level is 0.
    EXPECT_NEAR(pRiegelBacke->m_Lage.m_Value, 2.0 - 0.1 - pWange->GetBezugspunkt().z, 1e-12);
}

TEST_F(GaupenHoelzer, TheWindowsOpeningHeightAndWidthFollowTheWall)
{
    gaupe.AktualisiereWandflaechen();
    const CWandFenster* pFenster = gaupe.GetWandFenster();
    ASSERT_NE(pFenster, nullptr);
    EXPECT_NEAR(pFenster->m_OeffnungsHoehe, 2.9 - 1.1, 1e-12) << "both lintel measures set";
    // Along the wall from the plane's reference point, the stud width in from the wall's left end.
    const double dLinks = 1.0 - gaupe.GetWandTraegerFlaeche(1)->GetBezugspunkt().x;
    EXPECT_NEAR(pFenster->m_Position, dLinks + 0.06, 1e-12);
    EXPECT_NEAR(pFenster->m_Breite, 2.0 - 2 * 0.06, 1e-12);
    EXPECT_NEAR(pFenster->m_BruestungsHoehe, 1.1, 1e-12);

    // Without a lintel the opening reaches up to under the plate (40034 for a shed dormer); a
    // height the user entered stays.
    gaupe.m_Holzwerte[CGaupe::kSturzBreite] = Double(0.0);
    gaupe.GetWandFenster()->m_Breite.m_Status = CBasisWert::kEntered;
    gaupe.m_Breite = Double(2.4);
    gaupe.AktualisiereWandflaechen();
    EXPECT_EQ(gaupe.GetWandFenster(), pFenster) << "made once";
    EXPECT_NEAR(pFenster->m_OeffnungsHoehe, 2.0 - 0.16 - 1.1, 1e-12);
    EXPECT_NEAR(pFenster->m_Breite, 2.0 - 2 * 0.06, 1e-12);

    gaupe.m_WandFenster = Int(0);
    gaupe.AktualisiereWandflaechen();
    EXPECT_EQ(gaupe.GetWandFenster(), nullptr);
    EXPECT_FALSE(gaupe.m_bFensterErzeugt);
}

TEST_F(GaupenHoelzer, TheDormerPurlinLiesOnTheMainRoofButNotForATriangularDormer)
{
    gaupe.SetzeGaupenpfette();
    ASSERT_NE(gaupe.m_pPositionPfette, nullptr);
    const auto* pPfette = dynamic_cast<const CPfette*>(gaupe.m_pPositionPfette->GetMuster());
    ASSERT_NE(pPfette, nullptr);
    EXPECT_NEAR(pPfette->GetBreite()->GetWert(), 0.1, 1e-12);
    EXPECT_NEAR(pPfette->m_Anfang, 1.0, 1e-12);
    EXPECT_NEAR(pPfette->m_Laenge, 2.0, 1e-12);
    EXPECT_EQ(pPfette->m_Laenge.m_Status, CBasisWert::kEntered);
    EXPECT_EQ(gaupe.m_pPositionPfette->GetTraegerFlaeche(), gaupe.GetDachTraegerFlaeche());

    gaupe.m_Art = Int(CGaupe::kDreieck);
    gaupe.SetzeGaupenpfette();
    EXPECT_EQ(gaupe.m_pPositionPfette, nullptr);
}

// A dormer that goes takes every member it placed with it, its window among them.
TEST_F(GaupenHoelzer, ADeletedDormerTakesTheMembersItPlacedWithIt)
{
    gaupe.AktualisiereWandflaechen();
    gaupe.SetzeGaupenpfette();
    std::vector<CRefPointer<CDataBaseObject>> gesetzt;
    for (CDataBaseObject* pObjekt : std::initializer_list<CDataBaseObject*>{
             gaupe.m_pPositionSchwelle, gaupe.m_pPositionBackenriegelLinks,
             gaupe.m_pPositionBackenriegelRechts, gaupe.m_pPositionPfette, gaupe.GetWandFenster()})
    {
        ASSERT_NE(pObjekt, nullptr);
        ASSERT_TRUE(pObjekt->IsInDataBase());
        gesetzt.emplace_back(pObjekt);
    }
    LoescheGaupe(&gaupe);
    for (std::size_t i = 0; i < gesetzt.size(); ++i)
        EXPECT_FALSE(gesetzt[i]->IsInDataBase()) << i;
    EXPECT_EQ(gaupe.m_pPositionPfette, nullptr);
    EXPECT_EQ(gaupe.GetWandFenster(), nullptr);
}

TEST_F(GaupenHoelzer, AnEditedMemberIsReadBackOnlyWhereItDiffers)
{
    gaupe.AktualisiereWandflaechen();
    CHolzMuster* pPfosten = gaupe.GetHausseite(1)->GetPfostenTeilung()->GetMuster();
    ASSERT_NE(pPfosten, nullptr);
    pPfosten->SetQuerschnitt(0.06, 0.14);
    gaupe.m_Holzwerte[CGaupe::kPfostenBreite].m_Status = CBasisWert::kSet;
    gaupe.UebernehmeHolzwerte();
    EXPECT_NEAR(gaupe.m_Holzwerte[CGaupe::kPfostenHoehe], 0.14, 1e-12);
    EXPECT_EQ(gaupe.m_Holzwerte[CGaupe::kPfostenHoehe].m_Status, CBasisWert::kEntered);
    EXPECT_EQ(gaupe.m_Holzwerte[CGaupe::kPfostenBreite].m_Status, CBasisWert::kSet) << "0.06 is unchanged";

    // A member that is not there leaves its values: the purlin was never placed.
    gaupe.m_Holzwerte[CGaupe::kPfetteBreite] = Double(0.1);
    gaupe.UebernehmeHolzwerte();
    EXPECT_NEAR(gaupe.m_Holzwerte[CGaupe::kPfetteBreite], 0.1, 1e-12);
    EXPECT_EQ(gaupe.m_Holzwerte[CGaupe::kPfetteBreite].m_Status, CBasisWert::kSet);
}
TEST_F(GaupenHoelzer, TheTimberForAllDormersHandsOverOnlyTheMemberValues)
{
    CGaupe andere;
    andere.m_Breite = Double(1.4);
    andere.m_Art = Int(CGaupe::kGiebel);
    gaupe.GibHolzwerteAn(andere);
    for (int i = 0; i < CGaupe::kAnzahlHolzwerte; ++i)
        EXPECT_DOUBLE_EQ(andere.m_Holzwerte[i], gaupe.m_Holzwerte[i]) << "value " << 40241 + i;
    EXPECT_DOUBLE_EQ(andere.m_Breite, 1.4);
    EXPECT_EQ(andere.m_Art.m_Value, CGaupe::kGiebel);
    EXPECT_DOUBLE_EQ(andere.m_EbenenMass[0], 0.0) << "the plate measures are the dormer's own";
}
} // namespace
} // namespace gaupen_hoelzer_test
