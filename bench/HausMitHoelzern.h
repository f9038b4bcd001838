// The first house computed with its roof timber (the 10 m × 8 m hipped roof of the shipped
// settings with "Start timber macro" ticked, or another plan of ErstesHaus.h), and 500 members 4 m
// long more in the store (or as many as asked), each of the position of the house's first rafter:
// the members the lists and the take-off read.
#pragma once

#include "ErstesHaus.h"

#include "core/iter/SimpleIter.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Matrix.h"
#include "model/positions/BasePosition.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <string>
#include <utility>
#include <vector>

namespace haus_mit_hoelzern
{
constexpr int kZusatzHoelzer = 500;

// The shipped settings with "Start timber macro" ticked (or not), installed while it lives.
class CHolzmakroStart
{
public:
    explicit CHolzmakroStart(bool bHolzmakro = true)
    {
        m_Einstellungen.ReadProfile();
        m_Einstellungen.m_Holzmakroaktiv = bHolzmakro ? 1 : 0;
    }

private:
    CGlobalSettings m_Einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Einstellungen};
};

// Every member in the store.
inline std::vector<const CHolz*> HoelzerImSpeicher()
{
    std::vector<const CHolz*> hoelzer;
    for (CTypIter<CHolz> iter; const CHolz* pHolz = iter.GetNext();)
        hoelzer.push_back(pHolz);
    return hoelzer;
}

// The list benches' reference: one walk over the members' body pieces; the pieces.
inline int KoerperTeile(const std::vector<const CHolz*>& hoelzer)
{
    int nTeile = 0;
    for (const CHolz* pHolz : hoelzer)
    {
        CRefObjectArray<CHolzMultiPlane> teile(1);
        pHolz->GetKoerperGeometrie(teile);
        nTeile += teile.GetSize();
    }
    return nTeile;
}

class CHausMitHoelzern
{
public:
    explicit CHausMitHoelzern(int nZusatz = kZusatzHoelzer,
                              erstes_haus_bench::SHausplan plan = erstes_haus_bench::Rechteck())
        : m_Plan(std::move(plan))
    {
        m_Haus.Bauen(m_Plan);
        CBasePosition* pPosition = nullptr;
        for (CTypIter<CHolz> iter; const CHolz* pHolz = iter.GetNext();)
            if (pHolz->GetBezeichnungsId() == IDS_KIND_RAFTER && pHolz->GetPosition())
            {
                pPosition = pHolz->GetPosition();
                break;
            }
        for (int i = 0; pPosition && i < nZusatz; ++i)
        {
            CRefPointer<CHolz> pHolz(new CHolz(pPosition, TRUE));
            CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
            const CPunkt verschiebung(0, 0.2 * i, 0);
            const CAffineAbbildung abbildung(CMatrix(), &verschiebung);
            pKoerper->CreateQuader(4.0, 0.1, 0.2, &abbildung);
            pHolz->SetKoerper(pKoerper);
            m_Zusatz.push_back(pHolz);
        }
    }
    std::string Fehler() const { return m_Haus.Fehler(m_Plan); }

private:
    CHolzmakroStart m_Start;
    erstes_haus_bench::SHausplan m_Plan;
    erstes_haus_bench::CErstesHaus m_Haus;
    std::vector<CRefPointer<CHolz>> m_Zusatz;
};
} // namespace haus_mit_hoelzern
