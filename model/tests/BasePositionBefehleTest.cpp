// How a member position's dialog ends: OK of the roof-timber sheet's ascending-purlin dialogs goes to
// the sheet, any other OK is the dialog target's, and a cancel hands the command back to the sheet.
#include "model/positions/BasePosition.h"
#include "model/positions/HolzBlattBearbeitung.h"
#include "model/positions/Pfette.h"

#include "core/ScopedInstall.h"

#include <gtest/gtest.h>

#include <vector>

namespace base_position_befehle_test
{
namespace
{
// The sheet, which notes what it was handed and refuses the entries with its answer.
class FBlatt : public CHolzBlattBearbeitung
{
public:
    int SteigendePfetten(CBasePosition& position, UINT nBefehl) override
    {
        m_pPosition = &position;
        m_befehle.push_back(nBefehl);
        return m_nAntwort;
    }
    void Abgebrochen(UINT nBefehl) override { m_abgebrochen.push_back(nBefehl); }

    CBasePosition* m_pPosition = nullptr;
    std::vector<UINT> m_befehle;
    std::vector<UINT> m_abgebrochen;
    int m_nAntwort = 3;
};

struct BasePositionBefehle : testing::Test
{
    FBlatt m_Blatt;
    CScopedInstall<CHolzBlattBearbeitung> m_Installiert{&m_Blatt};
    CRefPointer<CBasePosition> m_pPosition{new CBasePosition(new CPfette, FALSE)};
};

TEST_F(BasePositionBefehle, OkOfTheAscendingPurlinDialogsIsTheSheetsAndAnyOtherTheTargets)
{
    for (const UINT nBefehl :
         {CHolzBlattBearbeitung::kSteigendePfetteNeu, CHolzBlattBearbeitung::kSteigendePfetteAendern})
        EXPECT_EQ(m_pPosition->EndData(nBefehl, nullptr), 3) << nBefehl;
    EXPECT_EQ(m_Blatt.m_befehle, (std::vector<UINT>{34011, 34012}));
    EXPECT_EQ(m_Blatt.m_pPosition, m_pPosition.operator CBasePosition*());

    EXPECT_EQ(m_pPosition->EndData(34013, nullptr), 0);
    EXPECT_EQ(m_Blatt.m_befehle.size(), 2u) << "another command is not the sheet's";
}

TEST_F(BasePositionBefehle, ACancelHandsTheCommandsLowWordBackToTheSheet)
{
    EXPECT_TRUE(m_pPosition->DOnRollBack(0x00050000u | 33458u, nullptr));
    EXPECT_EQ(m_Blatt.m_abgebrochen, (std::vector<UINT>{33458}));
}
} // namespace
} // namespace base_position_befehle_test
