// A fixture of tests on the roof of a 10 x 8 house: the house on the roof-ground storey at (dX, 0),
// the origin unless asked, every side at 45 degrees from an eaves height of 3.0 without overhang,
// its roof computed (hipped: the ridge from (4, 4, 7) to (6, 4, 7); with gables on the short sides:
// from (0, 4, 7) to (10, 4, 7)), and on request the building's carrier planes of that roof.
#pragma once

#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/Dach.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/tests/DachProjektTest.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektVersion.h"

#include "geometry/NumberFunctions.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

class RechteckhausTest : public DachProjektTest
{
protected:
    // A value as the user enters it in a dialog: entered and changed.
    template <class Wert> static void Eingeben(Wert& wert, double d)
    {
        wert.m_Value = d;
        wert.m_Status = CBasisWert::kEntered;
        wert.m_Changed = true;
    }
    void TearDown() override
    {
        if (m_pTraeger)
            m_pTraeger->RemoveFromDataBase();
        m_pTraeger = nullptr;
        DachProjektTest::TearDown();
    }
    CHausGrund* Rechteckhaus(bool bGiebel = false, double dX = 0.0)
    {
        CRefPointer<CHausGrund> pHausGrund(new CHausGrund(m_pGeschoss));
        pHausGrund->SetUrsprung(dX, 0.0, 0.0);
        for (const double dLaenge : {10.0, 8.0, 10.0, 8.0})
        {
            CRefPointer<CKonstruktionsDachflaechenDialogTyp> pEbene(new CKonstruktionsDachflaechenDialogTyp);
            pEbene->SetLaenge(dLaenge);
            pEbene->SetWinkel(kPi / 2);
            if (bGiebel && dLaenge < 10.0)
                pEbene->m_Dachart = Int(CKonstruktionsDachflaechenDialogTyp::kGiebel);
            pEbene->m_Neigung = Winkel(kPi / 4);
            pEbene->m_Traufhoehe = Double(3.0);
            pEbene->m_Ueberstand = Double(0.0);
            pEbene->SetDachflaechenGeaendert(TRUE);
            pHausGrund->AnhaengenHausseite(pEbene, FALSE);
        }
        m_pGeschoss->AddHausGrund(pHausGrund);
        pHausGrund->m_bDachBerechnen = TRUE;
        EXPECT_TRUE(pHausGrund->BerechneDach());
        GetDachObjekt()->Aktualisieren(FALSE);
        return pHausGrund;
    }
    // The building's carrier body with the carrier planes of the computed roof.
    CTraegerMultiPlane& Traeger()
    {
        m_pTraeger = new CTraegerMultiPlane;
        m_pTraeger->AddToDataBase(FALSE);
        BerechneDachTraegerFlaechen(*m_pTraeger);
        return *m_pTraeger;
    }
    // The south roof plane of that body, facing -y.
    CTraegerFlaeche* Sued() const
    {
        const double s = std::sqrt(0.5);
        for (int i = 1; m_pTraeger && i <= m_pTraeger->GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pFlaeche = m_pTraeger->GetFlaeche(i);
                pFlaeche->GetNormale()->Abstand(CPunkt(0, -s, s)) < 1e-9)
                return pFlaeche;
        ADD_FAILURE() << "no south plane";
        return nullptr;
    }

    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAktuelleProjektVersion m_Version;
    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4)};
    CRefPointer<CTraegerMultiPlane> m_pTraeger;
};

// The house built, its storey the roof ground of a project of the document.
class RechteckhausImProjektTest : public RechteckhausTest
{
protected:
    void SetUp() override
    {
        RechteckhausTest::SetUp();
        m_Umgebung.m_pProjekt = m_pProjekt;
        m_pProjekt->UebernehmeGeschoss(m_pGeschoss);
        m_pHaus = Rechteckhaus();
    }
    void TearDown() override
    {
        m_pProjekt->EntferneGeschoss(m_pGeschoss);
        m_Umgebung.m_pProjekt = nullptr;
        m_pProjekt = nullptr;
        RechteckhausTest::TearDown();
    }

    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    CHausGrund* m_pHaus = nullptr;
};
