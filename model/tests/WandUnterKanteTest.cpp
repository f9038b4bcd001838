// The wall thickness under a roof plane's edges on the 10 x 8 hipped roof, each side's own; none
// without a project or a plane.
#include "model/roof/WandUnterKante.h"
#include "model/tests/RechteckhausTest.h"

#include <gtest/gtest.h>

namespace wand_unter_kante_test
{
// Gives each house side its own wall thickness and checks that GetWandstaerkeUnterKante returns
// the one under the edge's own roof plane.
class WandUnterKante : public RechteckhausImProjektTest
{
};

TEST_F(WandUnterKante, AnEdgeAnswersTheWallThicknessOfItsPlanesHouseSide)
{
    // The sides get 0.21, 0.22, 0.23 and 0.24, so an answer taken from the wrong side shows.
    for (int n = 1; n <= 4; ++n)
        m_pHaus->GetHausseite(n)->SetWandstaerke(0.2 + 0.01 * n);
    const CTraegerMultiPlane& traeger = Traeger();
    int nGeprueft = 0;
    for (int i = 1; i <= traeger.GetAnzahlFlaechen(); ++i)
    {
        const CTraegerFlaeche* pFlaeche = traeger.GetFlaeche(i);
        const auto* pSeite = dynamic_cast<const CWand*>(pFlaeche->GetKennungsObjekt());
        ASSERT_NE(pSeite, nullptr);
        // An edge counts only under the plane it names as its own.
        for (const CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
            if (pKante->GetFlaecheP() == pFlaeche)
            {
                EXPECT_DOUBLE_EQ(GetWandstaerkeUnterKante(*pKante), pSeite->GetWandstaerke()) << i;
                ++nGeprueft;
            }
    }
    // Without this the loop could pass having compared nothing.
    EXPECT_GE(nGeprueft, 4);

    const CTraegerKante* pKante = traeger.GetFlaeche(1)->GetTraegerKanten().front();
    const CRefPointer<CTraegerKante> pOhneFlaeche(
        new CTraegerKante(*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt(), 0));
    EXPECT_EQ(GetWandstaerkeUnterKante(*pOhneFlaeche), 0.0) << "no plane on the edge";
    // Comes last: this edge still has its plane, so only the missing project can make the answer
    // 0.
    m_Umgebung.m_pProjekt = nullptr;
    EXPECT_EQ(GetWandstaerkeUnterKante(*pKante), 0.0) << "no project";
}
} // namespace wand_unter_kante_test
