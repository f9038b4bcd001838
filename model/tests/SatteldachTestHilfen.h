// The project's roof computed from a ground plan for the tests of the roof bodies at offsets: the
// 10 x 10 house of the roof-ground storey at the origin, its sides along x eaves of 45° at height 0
// without overhang, its sides along y gables overhanging by 1: eaves at y = 0 and y = 10 at height
// 0, the ridge at y = 5 and height 5, from x = -1 to x = 11.
#pragma once

#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/Dach.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roof/MittlungsEbene.h"
#include "model/tests/DachKoerperTestHilfen.h"
#include "model/tests/DachProjektTest.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektVersion.h"

#include "geometry/NumberFunctions.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

class SatteldachTest : public DachProjektTest
{
protected:
    using Seite = CKonstruktionsDachflaechenDialogTyp;

    void SetUp() override
    {
        DachProjektTest::SetUp();
        m_pHausGrund = new CHausGrund(m_pGeschoss);
        for (int i = 0; i < 4; ++i)
        {
            CRefPointer<Seite> pSeite(new Seite);
            pSeite->SetLaenge(10.0);
            pSeite->SetWinkel(kPi / 2);
            const bool bGiebel = i % 2 == 1;
            if (bGiebel)
                pSeite->m_Dachart = Int(Seite::kGiebel);
            pSeite->m_Neigung = Winkel(kPi / 4);
            pSeite->m_Traufhoehe = Double(0.0);
            pSeite->m_Ueberstand = Double(bGiebel ? 1.0 : 0.0);
            pSeite->SetDachflaechenGeaendert(TRUE);
            m_pHausGrund->AnhaengenHausseite(pSeite, FALSE);
            m_Seiten.push_back(pSeite);
        }
        m_pGeschoss->AddHausGrund(m_pHausGrund);
        m_pHausGrund->m_bDachBerechnen = TRUE;
        ASSERT_TRUE(m_pHausGrund->BerechneDach());
        m_pDach = GetDachObjekt();
        ASSERT_TRUE(m_pDach);
        m_pDach->Aktualisieren(FALSE);
    }
    void TearDown() override
    {
        LoescheGesamtBerechnung();
        m_pDach = nullptr;
        m_Seiten.clear();
        m_pHausGrund = nullptr;
        m_pGeschoss = nullptr;
        DachProjektTest::TearDown();
    }
    // The house side of the south eaves (1), the east gable (2), the north eaves (3) and the west
    // gable (4).
    Seite& GetSeite(int n) const { return *m_Seiten[static_cast<std::size_t>(n - 1)]; }
    // A point of the south and of the north roof plane.
    static CPunkt AufEbene(int i) { return i == 1 ? CPunkt(0, 0, 0) : CPunkt(0, 10, 0); }
    // The face of the body facing the south (1) or north (2) roof plane's way; null when none does.
    static const CDachFlaeche* Dachflaeche(const CDachKoerper& koerper, int i)
    {
        const double s = std::sqrt(0.5);
        const CPunkt n(0, i == 1 ? -s : s, s);
        for (int k = 1; k <= koerper.GetAnzahlFlaechen(); ++k)
            if (const CDachFlaeche* pFlaeche = koerper.GetFlaeche(k);
                pFlaeche->GetNormale()->Abstand(n) < 1e-9)
                return pFlaeche;
        return nullptr;
    }
    // Whether a corner of the body lies at the point.
    static bool HatEcke(const CDachKoerper& koerper, const CPunkt& p)
    {
        CRefObjectArray<CObjPunkt> punkte;
        koerper.GetPunkte(punkte);
        for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
            if (punkte.GetAt(i)->Abstand(p) < 1e-9)
                return true;
        return false;
    }

    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAktuelleProjektVersion m_Version;
    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4)};
    CRefPointer<CHausGrund> m_pHausGrund;
    std::vector<CRefPointer<Seite>> m_Seiten;
    CRefPointer<CDach> m_pDach;
};
