// The stretch of main roof along the eaves that "Position middle" centres a dormer on: that of the
// roof plane under the dormer's profile position. The 10 x 8 house has a gable at x = 0 and on its
// other sides a mansard: 45 degrees from the eaves at 3.0 up to 5.0, 20 degrees above; the lower
// plane of side 1 runs from 0 to 10 along the eaves, the upper one, shortened by the hip, to 8.
#include "model/openings/GaupenDachbereich.h"

#include "model/openings/Gaupe.h"
#include "model/tests/RechteckhausTest.h"

#include <gtest/gtest.h>

namespace gaupen_dachbereich_test
{
class GaupenDachbereich : public RechteckhausTest
{
protected:
    using Seite = CKonstruktionsDachflaechenDialogTyp;
    void SetUp() override
    {
        RechteckhausTest::SetUp();
        CRefPointer<CHausGrund> pHausGrund(new CHausGrund(m_pGeschoss));
        for (int n = 1; n <= 4; ++n)
        {
            CRefPointer<Seite> pEbene(new Seite);
            pEbene->SetLaenge(n % 2 ? 10.0 : 8.0);
            pEbene->SetWinkel(kPi / 2);
            pEbene->m_Neigung = Winkel(kPi / 4);
            pEbene->m_Traufhoehe = Double(3.0);
            pEbene->m_Ueberstand = Double(0.0);
            if (n == 4)
                pEbene->m_Dachart = Int(Seite::kGiebel);
            else
            {
                pEbene->NeueFolgeflaeche();
                pEbene->GetFolgeflaeche(1)->m_Neigung = Winkel(20.0 * kPi / 180.0);
                pEbene->GetFolgeflaeche(1)->m_Traufhoehe = Double(5.0);
            }
            pEbene->SetDachflaechenGeaendert(TRUE);
            pHausGrund->AnhaengenHausseite(pEbene, FALSE);
        }
        m_pGeschoss->AddHausGrund(pHausGrund);
        for (int n = 1; n <= 3; ++n)
        {
            Seite* pSeite = pHausGrund->GetDachflaechenTyp(n);
            pSeite->AktualisiereKette();
            pSeite->GetFolgeflaeche(1)->AktualisiereKette();
        }
        pHausGrund->m_bDachBerechnen = TRUE;
        EXPECT_TRUE(pHausGrund->BerechneDach());
        GetDachObjekt()->Aktualisieren(FALSE);
        Traeger();
        Seite& dach = *pHausGrund->GetDachflaechenTyp(1);
        dach.NeueGaupe();
        m_pGaupe = dach.GetGaupe(dach.GetGaupenAnzahl());
    }
    CGaupe* m_pGaupe = nullptr;
};

// The extent changes with the segment under the profile position, and stands while the position
// moves within one; in front of the eaves there is none.
TEST_F(GaupenDachbereich, TheExtentIsThatOfTheRoofPlaneUnderTheProfilePosition)
{
    CGaupenDachbereich bereich(*m_pGaupe);
    const struct
    {
        double q;
        BOOL bNeu;
        bool bUnten;
        double dMin, dMax;
    } faelle[] = {
        {-1.0, FALSE, false, 0.0, 0.0}, {1.0, TRUE, true, 0.0, 10.0},  {1.5, FALSE, true, 0.0, 10.0},
        {3.0, TRUE, false, 0.0, 8.0},   {3.5, FALSE, false, 0.0, 8.0}, {1.0, TRUE, true, 0.0, 10.0},
        {-1.0, TRUE, false, 0.0, 0.0},
    };
    int nUnten = 0;
    for (const auto& f : faelle)
    {
        EXPECT_EQ(bereich.Berechne(f.q), f.bNeu) << f.q;
        if (f.q < 0.0)
            EXPECT_EQ(bereich.GetSegment(), 0) << "no segment in front of the eaves";
        else if (f.bUnten)
            nUnten = bereich.GetSegment();
        else
            EXPECT_GT(bereich.GetSegment(), nUnten) << "the upper plane's segment follows the lower one's";
        EXPECT_NEAR(bereich.GetMin(), f.dMin, 1e-9) << f.q;
        EXPECT_NEAR(bereich.GetMax(), f.dMax, 1e-9) << f.q;
    }
    EXPECT_GT(nUnten, 0);
}
} // namespace gaupen_dachbereich_test
