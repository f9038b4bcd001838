// The fixture of the tests on a timber-frame wall: a square house of 4 m sides, walls 0.2 thick, in
// the project; its first wall, a carrier body for the wall's plane and the wall's stud division of
// 0.06 wide studs, which each test lays on the plane it files (TeileWand).
#pragma once

#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/HRBTeilung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/positions/HolzMuster.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "platform/tests/LanguageLibrary.h"

#include "geometry/NumberFunctions.h"

#include <utility>
#include <vector>

class HolzbauWandTest : public ProjektSpeicherTest
{
public:
    static constexpr double kWandDicke = 0.2;
    static constexpr double kStielBreite = 0.06;

protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_Umgebung.m_pProjekt = m_pProjekt;
        m_pHausGrund = NeuerHausGrund(*m_pGeschoss, std::vector<std::pair<double, double>>(4, {4.0, kPi / 2}),
                                      kWandDicke);
        m_pWand = m_pHausGrund->GetHausseite(1);
    }
    void TearDown() override
    {
        m_Umgebung.m_pProjekt = nullptr;
        ProjektSpeicherTest::TearDown();
    }

    // The plane becomes the wall's plane and carries its stud division, along the wall's axis.
    void TeileWand(CTraegerFlaeche* pFlaeche)
    {
        m_pFlaeche = pFlaeche;
        m_pTeilung = new CHRBTeilung(m_pWand);
        m_pTeilung->GetMuster()->SetBreite(kStielBreite);
        m_pTeilung->SetTraegerFlaeche(m_pFlaeche);
        m_pTeilung->SetAchseVonWand(*m_pWand);
    }

    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAktuelleProjektVersion m_Version;
    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4)};
    CHausGrund* m_pHausGrund = nullptr;
    CWand* m_pWand = nullptr;
    CRefPointer<CTraegerMultiPlane> m_pKoerper{new CTraegerMultiPlane};
    CTraegerFlaeche* m_pFlaeche = nullptr;
    CRefPointer<CHRBTeilung> m_pTeilung;
};
