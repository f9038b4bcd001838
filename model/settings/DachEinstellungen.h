// The settings of the roof: the profile macro, the roof build-up of the architecture view, the walls
// under the roof and the purlins at hips, valleys and gables.
#pragma once

#include "platform/base/Types.h"

class CDachEinstellungen
{
public:
    int m_Profilmakro_1{};
    double m_Profilmakro_2{}, m_Profilmakro_3{}, m_Profilmakro_4{}, m_Profilmakro_5{}, m_Profilmakro_6{},
        m_Profilmakro_7{}, m_Profilmakro_8{};
    double m_Arch_Dachaufbau_1{}, m_Arch_Dachaufbau_2{};
    int m_Arch_Dachaufbau_3{}, m_Arch_Dachaufbau_4{};
    // The roof build-up of the architecture view, which the roof layers' carrier planes and the
    // closed roof body take: the thickness of its lower layer (0) and its upper layer (1), the
    // whole roof's, and the section mode of the layer bodies (the upper layer's: 0 plumb,
    // 1 horizontal, 2 square to the plane).
    double GetDachschichtStaerke(int n) const { return n == 0 ? m_Arch_Dachaufbau_1 : m_Arch_Dachaufbau_2; }
    double GetDachDicke() const { return m_Arch_Dachaufbau_1 + m_Arch_Dachaufbau_2; }
    int GetDachschichtModus() const { return m_Arch_Dachaufbau_4; }
    double m_FSWAND_AWaussen{}, m_FSWAND_AWinnen{}, m_FSWAND_IWlinks{}, m_FSWAND_IWrechts{},
        m_FSWAND_AbstandOrtgangsparren{};
    // The four one-bit flags of the walls under the roof.
    enum : UINT
    {
        kFSWAND_AWaussen_einbauen = 0x1,
        kFSWAND_AWinnen_einbauen = 0x2,
        kFSWAND_IWlinks_einbauen = 0x4,
        kFSWAND_IWrechts_einbauen = 0x8
    };
    UINT m_FSWANDFlags{};
    bool IsFSWANDFlag(UINT nFlag) const { return (m_FSWANDFlags & nFlag) != 0; }
    void SetFSWANDFlag(UINT nFlag, bool bOn)
    {
        m_FSWANDFlags = bOn ? (m_FSWANDFlags | nFlag) : (m_FSWANDFlags & ~nFlag);
    }
    double m_PfettenAnGraten{}, m_PfettenAnKehlen{}, m_PfettenAnGiebeln{};
    int m_PfettenAnGrateVerlaengern{}, m_PfettenAnKehlenVerlaengern{}, m_PfettenAnGiebelSchalter{},
        m_OrtgangSparrenSchalter{};
};
