// The rectangular house the program made, opened as File > Open opens it, with the English texts
// and the settings installed; closed again after the test.
#pragma once

#include "core/ScopedInstall.h"
#include "core/store/DataBase.h"
#include "core/store/DataBaseException.h"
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

    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    SettingsFixture m_Einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_EinstellungenInstalliert{
        &m_Einstellungen.m_Settings};
    CAufzeichnendeUmgebung m_Umgebung;
};
