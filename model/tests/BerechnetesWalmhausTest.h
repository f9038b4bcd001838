// A fixture of tests on the 10 m × 8 m hipped house at 45° (DachRechteck) in a project, with the
// building computation on and the house computed once.
#pragma once

#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/tests/DachProjektTest.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektVersion.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

class BerechnetesWalmhausTest : public DachProjektTest
{
protected:
    void SetUp() override
    {
        DachProjektTest::SetUp();
        ASSERT_TRUE(m_Library.IsLoaded());
        m_pProjekt->UebernehmeGeschoss(m_pGeschoss);
        m_Umgebung.m_pProjekt = m_pProjekt;
        m_pHausGrund = DachRechteck(*m_pGeschoss);
        m_pHausGrund->m_bDachBerechnen = TRUE;
        GetGesamtBerechnung()->Einschalten();
        ASSERT_TRUE(KompletteNeuberechnung());
    }
    void TearDown() override
    {
        LoescheGesamtBerechnung();
        m_Umgebung.m_pProjekt = nullptr;
        m_pProjekt = nullptr;
        // The sides and what is bound to them hold each other: the storey goes while the store
        // stands, whose emptying frees such rings.
        m_pGeschoss = nullptr;
        DachProjektTest::TearDown();
    }
    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAktuelleProjektVersion m_Version;
    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4)};
    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    CHausGrund* m_pHausGrund = nullptr;
};
