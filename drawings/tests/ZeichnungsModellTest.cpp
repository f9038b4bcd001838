// What the drawings read of the model's dormers: a shed dormer built on the 10 x 8 house, with its
// roof face, the building's carrier planes of its sides and its bodies, in the storey's order.
#include "drawings/drawing/ZeichnungsModell.h"

#include "model/carriers/TraegerFlaeche.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/openings/Gaupe.h"
#include "model/roof/DachKoerper.h"
#include "model/tests/RechteckhausTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zeichnungs_modell_test
{
// The house's storey is the roof ground of a project of the document.
class ZeichnungsModellGaupen : public RechteckhausImProjektTest
{
protected:
    // A shed dormer 1.6 m wide, 3 m along the eaves of side n, 1 m up the roof, its purlin top at
    // 5.0, at 15°, its roof built.
    CGaupe& Schleppgaupe(int n)
    {
        CKonstruktionsDachflaechenDialogTyp& dach = *m_pHaus->GetDachflaechenTyp(n);
        dach.NeueGaupe();
        CGaupe& gaupe = *dach.GetGaupe(dach.GetGaupenAnzahl());
        const std::pair<Double*, double> werte[] = {{&gaupe.m_Abstand, 3.0},
                                                    {&gaupe.m_Versatz, 1.0},
                                                    {&gaupe.m_Breite, 1.6},
                                                    {&gaupe.m_Hoehenversatz, 5.0}};
        for (const auto& [pWert, d] : werte)
            *pWert = Double(d), pWert->m_Status = CBasisWert::kEntered;
        gaupe.m_Neigung = Winkel(15 * kPi / 180);
        gaupe.m_Neigung.m_Status = CBasisWert::kEntered;
        for (Double& u : gaupe.m_SeitenMass)
            u = Double(0.0);
        EXPECT_TRUE(gaupe.Neuaufbau(FALSE));
        return gaupe;
    }
};

TEST_F(ZeichnungsModellGaupen, TheDrawingsReadEachDormerWithItsRoofFacesCarrierPlanesAndBodies)
{
    EXPECT_TRUE(CZeichnungsModell::Get().GetGaupen().empty()) << "a house without dormers";

    CGaupe& hinten = Schleppgaupe(3);
    CGaupe& vorn = Schleppgaupe(1);
    Traeger();
    const std::vector<CZeichnungsModell::SGaupe> gaupen = CZeichnungsModell::Get().GetGaupen();
    ASSERT_EQ(gaupen.size(), 2u);
    const CGaupe* const reihe[] = {&vorn, &hinten};
    for (std::size_t i = 0; i < gaupen.size(); ++i)
    {
        SCOPED_TRACE(i);
        const CZeichnungsModell::SGaupe& gaupe = gaupen[i];
        const CGaupe& modell = *reihe[i];
        EXPECT_EQ(gaupe.nArt, CGaupe::kSchlepp);
        EXPECT_DOUBLE_EQ(gaupe.dDachRichtung, modell.GetDachflaechenPtr()->GetAbsolutenWinkel());
        EXPECT_TRUE(gaupe.bErsterKoerper);
        // Its roof face, not its back in the main roof.
        ASSERT_EQ(modell.m_pDachKoerper->GetAnzahlFlaechen(), 2);
        for (int f = 1; f <= 2; ++f)
        {
            const CDachFlaeche* pFlaeche = modell.m_pDachKoerper->GetFlaeche(f);
            const bool bRuecken = CDachKoerper::GetFlaechenRolle(*pFlaeche) == 3;
            EXPECT_EQ(std::find(gaupe.ersteFlaechen.begin(), gaupe.ersteFlaechen.end(), pFlaeche) !=
                          gaupe.ersteFlaechen.end(),
                      !bRuecken)
                << f;
        }
        EXPECT_EQ(gaupe.pBogenKoerper, modell.m_pBogenKoerper.operator->());
        EXPECT_TRUE(gaupe.bogenFlaechen.empty()) << "a shed dormer has no curved roof";
        // The building's carrier planes of its sides, its roof plane among them.
        ASSERT_FALSE(gaupe.dachFlaechen.empty());
        bool bDach = false;
        for (const CGraphObj* pObjekt : gaupe.dachFlaechen)
        {
            const auto* pFlaeche = dynamic_cast<const CTraegerFlaeche*>(pObjekt);
            ASSERT_NE(pFlaeche, nullptr);
            EXPECT_EQ(pFlaeche->GetHausGrund(), &modell);
            bDach |= pFlaeche->IsDachflaeche() != FALSE;
        }
        EXPECT_TRUE(bDach);
    }
}
} // namespace zeichnungs_modell_test
