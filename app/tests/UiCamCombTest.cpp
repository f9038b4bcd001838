// "Comb" in the running program: a purlin beside the computed house with two rafters lying across
// it, 0.05 deep into its top. Edit > 3D - CAM, Comb, the purlin clicked and Enter (the soft members),
// then a rafter clicked (the one hard member ends its step): the purlin gets the cogging, is
// computed anew with the rafter's section cut out of its top, and the command starts again.
#include "app/tests/CamSchritte.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "model/machining/Kamm.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <gtest/gtest.h>

namespace cam_comb_test
{
class UiCamComb : public cam_schritte::CamTest
{
protected:

    ScratchFolder m_Folder;
    ScriptedUser m_User;
};

TEST_F(UiCamComb, ThePickedPurlinGetsThePickedRaftersPocketAndTheCommandStartsAgain)
{
    ASSERT_TRUE(NeuesDach());
    // The purlin's top at 0, the rafters' bottoms 0.05 below it.
    CHolz* pPfette = cam_schritte::DachHolz(CPunkt(12, 0, 0), CPunkt(16, 0.1, 0), CPunkt(1, 0, 0));
    CHolz* pErster = cam_schritte::DachHolz(CPunkt(13, -1, 0.15), CPunkt(13.1, 1, 0.15), CPunkt(0, 1, 0));
    CHolz* pZweiter = cam_schritte::DachHolz(CPunkt(15, -1, 0.15), CPunkt(15.1, 1, 0.15), CPunkt(0, 1, 0));
    ASSERT_TRUE(pPfette && pErster && pZweiter);
    const double dVorher = Volumen(*pPfette->GetKoerper());

    CBlattHolzedit* pBlatt = CamBlatt();
    ASSERT_NE(pBlatt, nullptr);
    ASSERT_TRUE(IsMenuEntryEnabled(*m_pFrame, ID_HE_KAMM)) << "two members shown";
    Menu(ID_HE_KAMM);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_KAMM_WAHL));
    erstes_haus::Klicke(*pBlatt, CPunkt(14.0, 0.05, 0.0));
    erstes_haus::Taste(*pBlatt, VK_RETURN);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_KAMM_HART)) << "the pick of the hard member runs";
    erstes_haus::Klicke(*pBlatt, CPunkt(13.05, 0.6, 0.15));
    AfxPumpMessages();

    const CBearbeitungsFolge folge = pPfette->GetBearbeitungen().GetFolge();
    ASSERT_EQ(folge.size(), 1u);
    const auto* pKamm = dynamic_cast<const CKamm*>(static_cast<CBaseBearbeitung*>(folge[0]));
    ASSERT_NE(pKamm, nullptr);
    EXPECT_EQ(pKamm->GetErstesHolz(), pErster);
    EXPECT_EQ(pErster->GetBearbeitungen().GetCount(), 1) << "the hard member lists it too";
    EXPECT_EQ(pZweiter->GetBearbeitungen().GetCount(), 0) << "only the rafter picked";
    ASSERT_NE(pPfette->GetKoerper(), nullptr);
    EXPECT_NEAR(dVorher - Volumen(*pPfette->GetKoerper()), 0.1 * 0.1 * 0.05, 1e-9)
        << "the rafter's section 0.05 deep out of the purlin's top";
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_KAMM_WAHL)) << "the command started again";
    erstes_haus::NeuesBild(*pBlatt, "ui-cam-comb.bmp");
    erstes_haus::Taste(*pBlatt, VK_ESCAPE);
}
} // namespace cam_comb_test
