// Ridge purlins in the running program: on the first house (10 x 8, hipped at 40 degrees), Edit >
// Roof timber... > "Purlins" opens the roof-timber sheet in its purlin view, whose "Ridge Purlins
// for all ridges" takes the ridge and opens the purlin dialog with the ridge-purlin page's values;
// its OK lays one purlin with a body on the ridge. After the roof is changed to
// 35 degrees the purlin stands on the new ridge. A picture of the dialog (ui-kantenpfette-dialog.bmp)
// is left in the working folder.
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/views/Blaetter.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/ZangenTeilung.h"
#include "model/groundplan/HausGrund.h"
#include "model/members/Holz.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/KantenPosition.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/KantenPfetteIds.h"

#include <gtest/gtest.h>

#include <vector>

namespace ui_kanten_pfette_test
{
namespace
{
// The edge purlin positions of the store.
std::vector<CKantenPosition*> KantenPfetten()
{
    std::vector<CKantenPosition*> positionen;
    CTypIter<CKantenPosition> iter(TRUE);
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        if (dynamic_cast<const CKantenPfette*>(pPosition->GetMuster()))
            positionen.push_back(pPosition);
    return positionen;
}

// Whether the edge is a ridge of the building's carrier body now.
bool IstFirstImKoerper(const CTraegerKante* pKante)
{
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    for (int i = 1; pKante && pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
        for (const CTraegerKante* pAndere : pKoerper->GetFlaeche(i)->GetTraegerKanten())
            if (pAndere == pKante)
                return pKante->IsNachbarKante();
    return false;
}

class UiKantenPfette : public erstes_haus::ErstesHausTest
{
protected:
    CInstalledTamrolDialogFrame m_DialogFrame;
};
} // namespace

TEST_F(UiKantenPfette, RidgePurlinsForAllRidgesOfTheFirstHouseFollowAPitchChange)
{
    using namespace erstes_haus;
    CHausGrund* pHausGrund = GewalmtesErstesHaus(*m_pFrame);
    ASSERT_NE(pHausGrund, nullptr);

    Menu(ID_INPUT_PURLINS);
    auto* pBlatt = dynamic_cast<CBlattHolz*>(m_pFrame->GetAktivesBlatt());
    ASSERT_NE(pBlatt, nullptr);
    EXPECT_EQ(pBlatt->GetAnsicht(), CBlattHolz::kAnsichtPfetten);
    Menu(ID_FIRSTPFETTEN_ALLE_FIRSTE);
    AfxPumpMessages();
    ASSERT_EQ(pBlatt->GetAuswahlKantenAnzahl(), 1) << "the hipped roof has one ridge";
    CGenericDialog* pDialog = nullptr;
    for (CKantenPosition* pPosition : KantenPfetten())
        if (auto* pOffen = dynamic_cast<CGenericDialog*>(pPosition->GetDialog()))
            pDialog = pOffen;
    ASSERT_NE(pDialog, nullptr) << "the purlin dialog is open on the new position";
    NeuesBild(*pDialog, "ui-kantenpfette-dialog.bmp");
    DrueckeOk(*pDialog);
    AfxPumpMessages();

    std::vector<CKantenPosition*> pfetten = KantenPfetten();
    ASSERT_EQ(pfetten.size(), 1u) << "one purlin on the ridge";
    CKantenPosition& pfette = *pfetten.front();
    EXPECT_TRUE(IstFirstImKoerper(pfette.GetTraegerKante()));
    ASSERT_EQ(pfette.GetHolzAnzahl(), 1);
    EXPECT_NE(pfette.GetHolzNr(1)->GetKoerper(), nullptr) << "the purlin has a body";

    ASSERT_TRUE(DachAendern(*m_pFrame, *pHausGrund, {1, 2, 3, 4}, 35.0, false));
    pfetten = KantenPfetten();
    ASSERT_EQ(pfetten.size(), 1u) << "the purlin survives the roof's rebuild";
    EXPECT_TRUE(IstFirstImKoerper(pfetten.front()->GetTraegerKante())) << "on the new ridge";
}
} // namespace ui_kanten_pfette_test
