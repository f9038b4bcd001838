// The rectangular house the program made, opened as File > Open opens it, with the English texts
// and the settings installed; closed again after the test.
#pragma once

#include "core/ScopedInstall.h"
#include "core/store/DataBase.h"
#include "core/store/DataBaseException.h"
#include "geometry/NumberFunctions.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/openings/Gaupe.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/GeoeffnetesHaus.h"
#include "model/tests/ProjektSchliessen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

class GeoeffnetesRechteckHaus : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        ASSERT_TRUE(m_Englisch.IsLoaded());
        int nUrsache = CDataBaseException::none;
        ASSERT_TRUE(GetDataBase()->Load(ProjektDatei("seed-rect-house.tam").c_str(), &nUrsache));
        ASSERT_TRUE(StarteGeladenesProjekt(m_Umgebung));
    }
    void TearDown() override
    {
        SchliesseProjekt(m_Umgebung);
        LoescheGesamtBerechnung();
        ProjektSpeicherTest::TearDown();
    }

    // A new 15° shed dormer 1.6 wide on the first roof plane of the roof-ground storey's first
    // ground plan, 3 along and 1 up it, its purlin top at 2.6: its values entered, not yet built.
    CGaupe& NeueSchleppGaupe()
    {
        CGeschoss* pDachgrund = GetBauvorhaben()->GetDachgrundGeschoss();
        EXPECT_NE(pDachgrund, nullptr);
        CKonstruktionsDachflaechenDialogTyp& dach = *pDachgrund->GetHausGrund(1)->GetDachflaechenTyp(1);
        dach.NeueGaupe();
        CGaupe& gaupe = *dach.GetGaupe(dach.GetGaupenAnzahl());
        const auto eingeben = [](auto& wert, double d)
        {
            wert.m_Value = d;
            wert.m_Status = CBasisWert::kEntered;
        };
        gaupe.m_Art = Int(CGaupe::kSchlepp);
        eingeben(gaupe.m_Abstand, 3.0);
        eingeben(gaupe.m_Versatz, 1.0);
        eingeben(gaupe.m_Breite, 1.6);
        eingeben(gaupe.m_Breite2, 1.6);
        eingeben(gaupe.m_Hoehenversatz, 2.6);
        eingeben(gaupe.m_Neigung, 15 * kPi / 180);
        return gaupe;
    }

    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    SettingsFixture m_Einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_EinstellungenInstalliert{
        &m_Einstellungen.m_Settings};
    CAufzeichnendeUmgebung m_Umgebung;
};
