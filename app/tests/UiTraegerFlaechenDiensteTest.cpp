// What the running program answers a carrier plane about the subsystems around it, on the stored
// 10 x 8 house opened through File > Open: the roof-plane definitions' type and side, the current
// storey, the dormer's kind and roof plane, the minimum hole areas of the settings, the joist
// direction of a beam division and the main frame's wall-view switch.
#include "app/shell/TamrolApp.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"

#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/BalkenTeilung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/openings/Gaupe.h"
#include "model/positions/Balken.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/settings/GlobalSettings.h"
#include "model/tests/GeoeffnetesHaus.h"
#include "model/tests/TraegerTestHilfen.h"
#include "sprache/common/ids/CommandIds.h"

#include <gtest/gtest.h>

namespace traeger_flaechen_dienste_test
{
class UiTraegerFlaechenDienste : public erstes_haus::ErstesHausTest
{
protected:
    void SetUp() override
    {
        ErstesHausTest::SetUp();
        // The base set-up may skip the test, and then there is no frame to send the command to.
        if (IsSkipped())
            return;
        // The file has to be chosen before the command is sent, because SendMessage returns only
        // after the command has been handled, and the scripted user supplies the answer while it
        // runs.
        m_User.Choose(ProjektDatei("seed-rect-house.tam").c_str(), 0);
        m_pFrame->SendMessage(WM_COMMAND, ID_FILE_OPEN);
        AfxPumpMessages();
        ASSERT_NE(GetBauvorhaben(), nullptr);
        m_pDachgrund = GetBauvorhaben()->GetDachgrundGeschoss();
        ASSERT_NE(m_pDachgrund, nullptr);
        // The tests number the sides from 1 to 4 and rely on each of them being there.
        ASSERT_EQ(m_pDachgrund->GetAnzahlHausseiten(), 4) << "the house's four sides";
    }
    // The roof-plane definition of the house's side n.
    CDachflaechenDialogTyp* Seite(int n) const
    {
        // Sides count from 1. The cast gives null for a side that is not a roof-plane definition.
        return dynamic_cast<CDachflaechenDialogTyp*>(m_pDachgrund->GetHausseite(n));
    }
    // The roof plane of the carrier body that the definition's side carries, or null.
    static CTraegerFlaeche* DachflaecheDerSeite(const CDachflaechenDialogTyp& seite)
    {
        // Null when there is no carrier body, which is answered like a side that has no plane.
        const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
        if (!pKoerper)
            return nullptr;
        CObArray flaechen;
        // The array holds plain objects, so each is cast before use. A plane belongs to the side
        // if its wall is the very same object, not merely an equal one.
        pKoerper->GetDachFlaechen(flaechen, TRUE);
        for (int i = 0; i < flaechen.GetSize(); ++i)
            if (auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(flaechen.GetAt(i));
                pFlaeche && pFlaeche->GetWand() == &seite)
                return pFlaeche;
        return nullptr;
    }
    static const CTraegerFlaechenDienste& Dienste() { return CTraegerFlaechenDienste::Get(); }

    ScriptedUser m_User;
    CGeschoss* m_pDachgrund = nullptr;
};

TEST_F(UiTraegerFlaechenDienste,
       TheHouseSidesAreConstructedDefinitionsOfTheirSideAndTheCurrentStoreyIsTheRoofGround)
{
    for (int n = 1; n <= 4; ++n)
    {
        const CDachflaechenDialogTyp* pSeite = Seite(n);
        ASSERT_NE(pSeite, nullptr) << "side " << n;
        EXPECT_EQ(Dienste().GetDefinitionsTyp(*pSeite), CDachflaechenDialogTyp::kHausseite) << "side " << n;
        // The code follows the numbering of the sides, so side 3 answers 3. The plain wall below
        // gets 0, which is no side's number.
        EXPECT_EQ(Dienste().GetSeitenCode(*pSeite), n);
    }
    // A wall of class CWand itself, outside the house, to show what is answered for something that
    // is no definition.
    const CRefPointer<CWand> pWand(new CWand(0.3, 4.0, 0.0, nullptr));
    EXPECT_EQ(Dienste().GetDefinitionsTyp(*pWand), -1) << "a wall that defines no roof plane";
    EXPECT_EQ(Dienste().GetSeitenCode(*pWand), 0);

    EXPECT_EQ(Dienste().GetAktuellesGeschoss(), m_pDachgrund);
}

TEST_F(UiTraegerFlaechenDienste, ADormerAnswersItsKindAndTheCarrierPlaneOfTheRoofPlaneItSitsOn)
{
    const CRefPointer<CGaupe> pGaupe(new CGaupe);
    EXPECT_EQ(Dienste().GetGaupenDachFlaeche(*pGaupe), nullptr) << "on no roof plane yet";
    CDachflaechenDialogTyp* pSeite = Seite(1);
    ASSERT_NE(pSeite, nullptr);
    // Found by way of the carrier body, independently of the service, so the comparison further
    // down does not test the service against itself.
    const CTraegerFlaeche* pDach = DachflaecheDerSeite(*pSeite);
    ASSERT_NE(pDach, nullptr);
    // The same dormer is asked before and after this call, so the change in the answer comes from
    // the roof plane alone.
    pGaupe->SetDachflaechenPtr(pSeite);
    EXPECT_EQ(Dienste().GetGaupenDachFlaeche(*pGaupe), pDach);

    // Kinds 5 to 7 have curved roofs.
    const struct
    {
        int nArt;
        BOOL bBogen;
    } faelle[] = {{CGaupe::kSchlepp, FALSE},   {CGaupe::kGiebel, FALSE}, {CGaupe::kTrapez, FALSE},
                  {CGaupe::kFledermaus, TRUE}, {CGaupe::kRund, TRUE},    {CGaupe::kOchsenauge, TRUE}};
    for (const auto& fall : faelle)
    {
        // The kind is written straight into the field of the one dormer, so the answers must
        // follow its present value.
        pGaupe->m_Art.m_Value = fall.nArt;
        EXPECT_EQ(Dienste().GetGaupenArt(*pGaupe), fall.nArt);
        EXPECT_EQ(CTraegerFlaeche::IsBogenGaupe(*pGaupe), fall.bBogen) << "kind " << fall.nArt;
    }
}

TEST_F(UiTraegerFlaechenDienste, TheMinimumHoleAreasAreTheSettingsOpeningAreasAsTheyStandNow)
{
    EXPECT_DOUBLE_EQ(Dienste().GetMinLochInhalt(FALSE), 2.5) << "walls and ceilings";
    EXPECT_DOUBLE_EQ(Dienste().GetMinLochInhalt(TRUE), 0.5) << "joist layers take the floors' area";

    // A reference to the application's own settings. The services are asked again without being
    // told of the change, so an answer remembered from the first two calls would fail here.
    CGlobalSettings& settings = m_pApp->GetGlobalSettings();
    settings.m_Grundeinstellung_1 = 1.25;
    settings.m_AbzugsflaecheBoden = 0.75;
    EXPECT_DOUBLE_EQ(Dienste().GetMinLochInhalt(FALSE), 1.25);
    EXPECT_DOUBLE_EQ(Dienste().GetMinLochInhalt(TRUE), 0.75);
}

TEST_F(UiTraegerFlaechenDienste, AJoistLayerRunsSquareToTheJoistsOfItsBeamDivision)
{
    CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 4, 0, 3);
    pFlaeche->SetArt(0, CTraegerFlaeche::kArtBalkenlage);
    double dWinkel = 0.0;
    // The answer is FALSE without a division, and the plane then falls back to direction 0.
    EXPECT_FALSE(Dienste().GetBalkenWinkel(*pFlaeche, dWinkel)) << "no beam division on the plane yet";
    EXPECT_DOUBLE_EQ(pFlaeche->GetRichtung(), 0.0);

    // Nothing is called on the plane itself; constructing the division with it is enough for the
    // angle to be found afterwards.
    const CRefPointer<CBalkenTeilung> pTeilung(new CBalkenTeilung(pFlaeche, new CBalken(TRUE), 0.0, 0, TRUE));
    pTeilung->SetBalkenWinkel(0.3);
    ASSERT_TRUE(Dienste().GetBalkenWinkel(*pFlaeche, dWinkel));
    EXPECT_DOUBLE_EQ(dWinkel, 0.3);
    // A quarter turn is taken off the joists' angle and the result is not brought back into a
    // positive range: 0.3 - 1.5708 is about -1.2708.
    EXPECT_NEAR(pFlaeche->GetRichtung(), 0.3 - kPi * 0.5, 1e-12);
}

TEST_F(UiTraegerFlaechenDienste, TheWallViewSwitchKeepsTheReferenceDirectionUnturned)
{
    const CTraegerFlaeche* pDach = DachflaecheDerSeite(*Seite(1));
    ASSERT_NE(pDach, nullptr);
    // Read before the switch is thrown and used as the fixed value for both states, since only the
    // turned variant depends on the switch.
    const double dRichtung = pDach->GetBezugsRichtung();
    EXPECT_FALSE(Dienste().IsRichtungUngedreht());
    EXPECT_NEAR(pDach->GetBezugsRichtungGedreht(), dRichtung + kPi, 1e-12)
        << "turned half round while it is off";

    // The same plane is asked again with nothing rebuilt, so the half turn has to be decided at
    // the time of asking.
    m_pFrame->TurnWallView();
    EXPECT_TRUE(Dienste().IsRichtungUngedreht());
    EXPECT_NEAR(pDach->GetBezugsRichtungGedreht(), dRichtung, 1e-12);
}
} // namespace traeger_flaechen_dienste_test
