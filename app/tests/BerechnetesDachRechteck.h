// The running program over the roof-sheet tests' house computed: the 10 x 8 hipped rectangle on the
// roof-ground storey after a complete recalculation, its sides kept for the test.
#pragma once

#include "app/tests/DachRechteck.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/tests/TamrolAppTest.h"

#include "model/groundplan/Bauvorhaben.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

// The house's ground plan entered, not yet computed.
class TamrolDachRechteckEingegebenTest : public TamrolShownSheetTest
{
protected:
    void SetUp() override
    {
        TamrolShownSheetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CGeschoss* pGeschoss = GetBauvorhaben()->GetDachgrundGeschoss();
        ASSERT_NE(pGeschoss, nullptr);
        m_Seiten = DachRechteck(*pGeschoss, 0);
    }

    std::vector<CKonstruktionsDachflaechenDialogTyp*> m_Seiten;
};

class TamrolDachRechteckTest : public TamrolDachRechteckEingegebenTest
{
protected:
    void SetUp() override
    {
        TamrolDachRechteckEingegebenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        erstes_haus::KompletteNeuberechnung(*m_pFrame);
    }
};

// The shipped settings of a fresh profile with "Start timber macro" ticked, installed from
// Installiere to Entferne: a house computed under them gets the default roof timber.
class CHolzmakroProfil
{
public:
    void Installiere()
    {
        m_Profil.m_Settings.ReadProfile();
        m_Profil.m_Settings.m_Holzmakroaktiv = 1;
        m_Installiert.emplace(&m_Profil.m_Settings);
    }
    void Entferne() { m_Installiert.reset(); }
    CGlobalSettings& Settings() { return m_Profil.m_Settings; }

private:
    SettingsFixture m_Profil;
    std::optional<CScopedInstall<CGlobalSettings, InstallGlobalSettings>> m_Installiert;
};

// The house computed under the shipped settings with "Start timber macro" ticked: with the default
// roof timber.
class TamrolDachRechteckMitHoelzernTest : public TamrolDachRechteckTest
{
protected:
    void SetUp() override
    {
        m_Holzmakros.Installiere();
        TamrolDachRechteckTest::SetUp();
    }
    void TearDown() override
    {
        TamrolDachRechteckTest::TearDown();
        m_Holzmakros.Entferne();
    }

    CHolzmakroProfil m_Holzmakros;
};
