// The member position's construction: an edge joist's bearing distance from the settings, and the
// copy that keeps the pattern, the axes and the bearing distance but starts at the origin, bare.
#include "model/positions/BasePosition.h"
#include "model/positions/Randbalken.h"
#include "model/tests/SettingsTestSupport.h"

#include "core/ScopedInstall.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/settings/SettingFunctions.h"

#include <gtest/gtest.h>

namespace base_position_test
{
namespace
{
TEST(BasePosition, AnEdgeJoistPositionTakesTheBearingDistanceOfTheSettings)
{
    SettingsFixture einstellungen;
    einstellungen.m_Settings.ReadProfile();
    // Installed before the positions are made, because the constructor takes the bearing distance
    // from the global settings; 1.5 is what they hold after ReadProfile.
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> installiert(&einstellungen.m_Settings);
    const CRefPointer<CBasePosition> pRandbalken(new CBasePosition(new CRandbalken, FALSE));
    EXPECT_DOUBLE_EQ(pRandbalken->m_dLagerabstand, 1.5);
    EXPECT_FALSE(pRandbalken->IsInDataBase());
    // Made under the same installed settings, so only the kind of pattern explains the 0.0.
    const CRefPointer<CBasePosition> pAndere(new CBasePosition(new CHolzMuster, FALSE));
    EXPECT_DOUBLE_EQ(pAndere->m_dLagerabstand, 0.0) << "only edge joists";
}

TEST(BasePosition, ACopyKeepsPatternAxesAndBearingDistanceButStartsAtTheOriginWithNothingElse)
{
    const CRefPointer<CHolzMuster> pMuster(new CHolzMuster);
    CRefPointer<CBasePosition> pVorlage(new CBasePosition(pMuster, FALSE));
    // Three axes turned a quarter about z, then the reference point (2, 3, 4). Neither is what an
    // untouched frame at the origin would have, so keeping the one and resetting the other both
    // show.
    const std::array<CPunkt, 4> rahmen = {CPunkt(0, 1, 0, FALSE, FALSE), CPunkt(-1, 0, 0, FALSE, FALSE),
                                          CPunkt(0, 0, 1, FALSE, FALSE), CPunkt(2, 3, 4)};
    pVorlage->SetRahmen(rahmen);
    pVorlage->m_dLagerabstand = 0.8;
    // Of these two values the copy keeps m_nWert3 as 3 and starts m_nWert1 at 0 again.
    pVorlage->m_nWert1 = 1;
    pVorlage->m_nWert3 = 3;
    pVorlage->SetFlaeche(CRefPointer<CGOFlaeche>(new CGOFlaeche(3, 4)));
    pVorlage->AddAbhaengigen(CRefPointer<CDialogTarget>(new CDialogTarget));
    // The pattern serves as owner too: the copy shares it as its pattern but has no owner.
    pVorlage->SetBesitzer(pMuster);

    const CRefPointer<CBasePosition> pKopie(new CBasePosition(*pVorlage, FALSE));
    EXPECT_EQ(pKopie->GetMuster(), pMuster.operator CHolzMuster*()) << "the pattern is shared";
    // Stops after the three axes, since the fourth element is the reference point, which the copy
    // puts back to the origin.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(pKopie->GetRahmen()[static_cast<std::size_t>(i)] == rahmen[static_cast<std::size_t>(i)])
            << i;
    EXPECT_TRUE(pKopie->GetBezugspunkt() == CPunkt(0, 0, 0));
    EXPECT_DOUBLE_EQ(pKopie->m_dLagerabstand, 0.8);
    EXPECT_EQ(pKopie->m_nWert3, 3);
    EXPECT_EQ(pKopie->m_nWert1, 0);
    EXPECT_EQ(pKopie->GetHolzAnzahl(), 0);
    EXPECT_EQ(pKopie->GetFlaeche(), nullptr);
    EXPECT_EQ(pKopie->GetAbhaengige().GetCount(), 0);
    EXPECT_EQ(pKopie->GetBesitzer(), nullptr);
}
} // namespace
} // namespace base_position_test
