// The shed-dormer ridge purlin's command on a house with a shed dormer: the computed 10 x 8 hipped
// house at 45 degrees gets a 15-degree shed dormer on its first side (1.6 m wide from 3 m along the
// eaves, its front 1 m up the roof, its purlin top at 2.0, so that its roof runs into the main roof
// short of the hips), and the house is computed with Ctrl+Q. On the roof-timber sheet "Ridge purlin
// for shed dormer" then offers the line where the dormer's roof meets the main roof: the pick starts,
// with no box saying there is none, and as it is the only line, takes it: the purlin is made on it.
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/views/BlattHolz.h"
#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/openings/Gaupe.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roofmembers/FirstpfetteSchleppgaupe.h"
#include "model/tests/SchleppgaupenEingabe.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/KantenPfetteIds.h"

#include <gtest/gtest.h>

namespace ui_firstpfette_schleppgaupe_test
{
constexpr double kGrad = kPi / 180.0;

class UiFirstpfetteSchleppgaupe : public TamrolDachRechteckTest
{
};

TEST_F(UiFirstpfetteSchleppgaupe, OnAHouseWithAShedDormerThePickOffersTheJunctionLine)
{
    ASSERT_FALSE(m_Seiten.empty());
    BaueSchleppgaupe(*m_Seiten.front(), {3.0, 1.0, 1.6, 2.0, 15 * kGrad});
    erstes_haus::KompletteNeuberechnung(*m_pFrame);

    int nLinien = 0;
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
        for (const CTraegerKante* pKante : pKoerper->GetFlaeche(i)->GetTraegerKanten())
            nLinien +=
                CFirstpfetteSchleppgaupePosition::IstFirstlinie(*pKante, *pKoerper->GetFlaeche(i)) ? 1 : 0;
    EXPECT_EQ(nLinien, 2) << "the junction, seen from the main roof and from the dormer's roof";

    ASSERT_NE(OeffneBlatt<CBlattHolz>(ID_VIEW_TIMBER_SHEET), nullptr);
    RecordedMessageBoxes boxen;
    m_pFrame->SendMessage(WM_COMMAND, ID_FIRSTPFETTE_SCHLEPPGAUPE);
    AfxPumpMessages();
    EXPECT_TRUE(RecordedMessageBoxes::Texts().empty()) << "no box saying there is no line";
    // The one line there is is taken at once: the purlin is made on it and its dialog opens.
    CTypIter<CFirstpfetteSchleppgaupePosition> iter(TRUE);
    const CFirstpfetteSchleppgaupePosition* pPosition = iter.GetNext();
    ASSERT_NE(pPosition, nullptr) << "a ridge purlin on the line";
    EXPECT_EQ(iter.GetNext(), nullptr) << "one";
    ASSERT_NE(pPosition->GetTraegerKante(), nullptr);
    ASSERT_NE(pPosition->GetSteilereFlaeche(), nullptr);
    EXPECT_TRUE(CFirstpfetteSchleppgaupePosition::IstFirstlinie(*pPosition->GetTraegerKante(),
                                                                *pPosition->GetSteilereFlaeche()));
}
} // namespace ui_firstpfette_schleppgaupe_test
