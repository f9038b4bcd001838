// Members stored without their outline, as the rectangular house's rafters were by an earlier
// version: opened, each gets the outline its stored body was cut from, and its update cuts the same
// body again; a stored body that is no plain prism of its top face, a machined one, tells no
// outline and stays as it is.
#include "core/iter/SimpleIter.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/TraufschalungsBearbeitung.h"
#include "model/members/Holz.h"
#include "model/tests/GeoeffnetesRechteckHaus.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <vector>

namespace umriss_wiederherstellung_test
{
class UmrissWiederherstellung : public GeoeffnetesRechteckHaus
{
protected:
    static std::vector<CHolz*> SparrenMitKoerper()
    {
        std::vector<CHolz*> sparren;
        CTypIter<CHolz> hoelzer;
        for (CHolz* pHolz = hoelzer.GetNext(); pHolz; pHolz = hoelzer.GetNext())
            if (pHolz->GetKoerper() && pHolz->GetBezeichnungsId() == IDS_KIND_RAFTER)
                sparren.push_back(pHolz);
        return sparren;
    }

    // A copy of the member's body, which its update rebuilds in place.
    static CRefPointer<CHolzMultiPlane> Kopie(const CHolz& holz)
    {
        const CRefPointer<CHolzMultiPlane> pKopie(static_cast<CHolzMultiPlane*>(holz.GetKoerper()->Clone()));
        pKopie->UebernehmeKopien(holz.GetKoerper());
        return pKopie;
    }
};

TEST_F(UmrissWiederherstellung, AnOpenedRafterGetsTheOutlineOfItsBodyAndItsUpdateCutsThatBodyAgain)
{
    const std::vector<CHolz*> sparren = SparrenMitKoerper();
    ASSERT_EQ(sparren.size(), 12u) << "the house's rafters are stored with their bodies";
    for (CHolz* pSparren : sparren)
    {
        ASSERT_TRUE(pSparren->HatUmriss()) << "the open gave the rafter its outline";
        const CRefPointer<CHolzMultiPlane> pVorher = Kopie(*pSparren);
        ASSERT_TRUE(pSparren->Aktualisieren(1));
        ASSERT_NE(pSparren->GetKoerper(), nullptr);
        EXPECT_TRUE(pSparren->GetKoerper()->IsGleich(*pVorher)) << "the update cuts the stored body";
        EXPECT_NEAR(Volumen(*pSparren->GetKoerper()), Volumen(*pVorher), 1e-9);
    }
}

TEST_F(UmrissWiederherstellung, AMachinedBodyTellsNoOutlineAndStaysAsItIs)
{
    const std::vector<CHolz*> sparren = SparrenMitKoerper();
    ASSERT_FALSE(sparren.empty());
    CHolz& sparren1 = *sparren.front();
    // A seat cut into the body, as a member of an earlier version was stored with its machinings.
    const CRefPointer<CTraufschalung_Bearbeitung> pSchalung(new CTraufschalung_Bearbeitung(
        CTraufschalung_Bearbeitung::Ende(&sparren1, CHolzFlaeche::kAnfangsKopf),
        *CRefPointer<CTraufschalung_Bearbeitung>(new CTraufschalung_Bearbeitung), FALSE));
    SetzeGesetzt(pSchalung->m_Dicke, 0.024);
    SetzeGesetzt(pSchalung->m_Laenge, 0.5);
    const double dRoh = Volumen(*sparren1.GetKoerper());
    ASSERT_TRUE(pSchalung->ModifyKoerper(&sparren1));
    ASSERT_LT(Volumen(*sparren1.GetKoerper()), dRoh - 1e-4) << "the seat is in the body";
    sparren1.GetTraegerKoerper()->RemoveAll();
    const CRefPointer<CHolzMultiPlane> pGespeichert = Kopie(sparren1);

    EXPECT_FALSE(sparren1.StelleUmrissWiederHer());
    EXPECT_FALSE(sparren1.HatUmriss());
    ASSERT_NE(sparren1.GetKoerper(), nullptr);
    EXPECT_TRUE(sparren1.GetKoerper()->IsGleich(*pGespeichert)) << "the stored body stays";
    pSchalung->EntferneHolz(&sparren1);
}
} // namespace umriss_wiederherstellung_test
