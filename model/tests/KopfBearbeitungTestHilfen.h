// The head joints' tests: stored members with positions in a frame of their own, the building
// computation switched on (machinings leave the store only then) and the settings' defaults.
#pragma once

#include "geometry/solids/KoerperAusdehnung.h"
#include "geometry/tests/HolzKoerperHilfen.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kopf_test
{
class KopfBearbeitungTest : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_einstellungen.m_Settings.ReadProfile();
        m_bBerechnungWarAn = GetGesamtBerechnung()->IsAktiv();
        GetGesamtBerechnung()->Einschalten();
    }
    void TearDown() override
    {
        m_hoelzer.clear();
        if (!m_bBerechnungWarAn)
            GetGesamtBerechnung()->Abschalten();
        ProjektSpeicherTest::TearDown();
    }

    // A stored member whose body is the box from a to b and whose frame has its length along x and
    // Z up; the faces are kinded in that frame.
    CHolz* Holz(const CPunkt& a, const CPunkt& b, const CPunkt& x = CPunkt(1, 0, 0))
    {
        const CPunkt z(0, 0, 1);
        return HolzMitKoerper(HolzKisten({{a, b}}), x, z.Kreuzprodukt(x), z);
    }
    CHolz* HolzMitKoerper(CHolzMultiPlane* pKoerper, const CPunkt& x = CPunkt(1, 0, 0),
                          const CPunkt& y = CPunkt(0, 1, 0), const CPunkt& z = CPunkt(0, 0, 1))
    {
        const CRefPointer<FPosition<CBasePosition>> pPosition = HolzPosition(1203);
        pPosition->SetRahmen({x, y, z, CPunkt()});
        const CRefPointer<CHolz> pHolz(new CHolz(pPosition, TRUE));
        pHolz->SetKoerper(pKoerper);
        BestimmeArten(*pKoerper, x, y, z);
        m_hoelzer.emplace_back(pHolz);
        return pHolz;
    }
    // The member's body becomes the box from a to b, kinded in its frame.
    static void SetzeKiste(CHolz& holz, const CPunkt& a, const CPunkt& b)
    {
        CPunkt x, y, z;
        holz.GetRichtungen(x, y, z);
        const CRefPointer<CHolzMultiPlane> pKoerper = HolzKisten({{a, b}});
        BestimmeArten(*pKoerper, x, y, z);
        holz.SetKoerper(pKoerper);
    }
    // The extent of the body along the direction.
    static std::pair<double, double> Ausdehnung(const CMultiPlane& koerper, const CPunkt& richtung)
    {
        double dMin = 0.0, dMax = 0.0;
        EXPECT_TRUE(GetKoerperAusdehnung(koerper, richtung, dMin, dMax));
        return {dMin, dMax};
    }

    SettingsFixture m_einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_installiert{&m_einstellungen.m_Settings};
    BOOL m_bBerechnungWarAn = FALSE;
    std::vector<CRefPointer<CHolz>> m_hoelzer;
};
} // namespace kopf_test
