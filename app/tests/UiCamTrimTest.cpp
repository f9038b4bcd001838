// Lengthen/Shorten > At edge in the running program: two joists beside the computed house, the
// second lying across beyond the first one's end. Edit > 3D - CAM, the first joist's end head
// clicked and Enter, then the second joist's edge clicked: the joist is lengthened to the plane
// through that edge along the view, the sheet shows it there, and the project saved and opened again
// holds the same body and its cut. Esc gives up a Lengthen/Shorten pick without a cut.
#include "app/tests/CamSchritte.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "core/iter/SimpleIter.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/SchnittBearbeitung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace cam_trim_test
{
class UiCamTrim : public cam_schritte::CamTest
{
protected:
    CString File(const char* name) const { return m_Folder / name; }
    // A new project with its roof computed, a joist from x 12 to 16 and one across it at 16.5.
    void ZweiBalken()
    {
        ASSERT_TRUE(NeuesDach());
        ASSERT_NE(cam_schritte::DachHolz(CPunkt(12, 0, 0), CPunkt(16, 0.1, 0), CPunkt(1, 0, 0)), nullptr);
        ASSERT_NE(cam_schritte::DachHolz(CPunkt(16.5, -1, 0.2), CPunkt(16.6, 1, 0.2), CPunkt(1, 0, 0)), nullptr);
    }
    static CSchnittBearbeitung* Schnitt(const CHolz& holz)
    {
        if (holz.GetBearbeitungen().GetCount() != 1)
            return nullptr;
        return dynamic_cast<CSchnittBearbeitung*>(static_cast<CBaseBearbeitung*>(*holz.GetBearbeitungen().GetHead()));
    }

    ScratchFolder m_Folder;
    ScriptedUser m_User;
};

TEST_F(UiCamTrim, AtEdgeLengthensTheClickedHeadToTheEdgeAndTheCutIsStoredWithTheProject)
{
    ZweiBalken();
    ASSERT_FALSE(HasFatalFailure());
    CHolz* pHolz = cam_schritte::HolzAb(12.0);
    ASSERT_NE(pHolz, nullptr);
    CBlattHolzedit* pBlatt = CamBlatt();
    ASSERT_NE(pBlatt, nullptr);
    const CPunkt verlaengert(16.25, 0.05, 0.0);
    ASSERT_TRUE(cam_schritte::ZeigtHintergrund(*pBlatt, verlaengert, "ui-cam-trim-vorher.bmp"));

    Menu(ID_HE_TRIMMEN_KANTE);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_TRIMMEN_KANTE_WAHL))
        << "the pick of the heads runs";
    erstes_haus::Klicke(*pBlatt, CPunkt(15.95, 0.05, 0.0));
    erstes_haus::Taste(*pBlatt, VK_RETURN);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_TRIMMEN_SCHNITTKANTE))
        << "the pick of the edge runs";
    erstes_haus::Klicke(*pBlatt, CPunkt(16.5, 0.6, 0.2));

    ASSERT_NE(Schnitt(*pHolz), nullptr);
    EXPECT_EQ(Schnitt(*pHolz)->GetModus(), CSchnittBearbeitung::kModusEbene);
    EXPECT_NEAR(cam_schritte::AusdehnungX(*pHolz).first, 12.0, 1e-9);
    EXPECT_NEAR(cam_schritte::AusdehnungX(*pHolz).second, 16.5, 1e-9) << "lengthened to the crossing joist's edge";
    EXPECT_FALSE(cam_schritte::ZeigtHintergrund(*pBlatt, verlaengert, "ui-cam-trim-nachher.bmp"));
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_TRIMMEN_KANTE_WAHL))
        << "the command starts again";

    erstes_haus::Taste(*pBlatt, VK_ESCAPE);
    EXPECT_EQ(pBlatt->GetAktuellesWerkzeug(), nullptr) << "Esc gives the pick up";
    m_User.Choose(File("Balken.tam"), 1);
    Menu(ID_FILE_SAVE_AS);
    Menu(ID_FILE_NEW);
    m_User.Choose(File("Balken.tam"), 0);
    Menu(ID_FILE_OPEN);
    pHolz = cam_schritte::HolzAb(12.0);
    ASSERT_NE(pHolz, nullptr);
    ASSERT_NE(Schnitt(*pHolz), nullptr) << "the cut came back with the project";
    EXPECT_NEAR(cam_schritte::AusdehnungX(*pHolz).second, 16.5, 1e-9);
}

TEST_F(UiCamTrim, EscGivesUpAtTimberBeforeAnyCut)
{
    ZweiBalken();
    ASSERT_FALSE(HasFatalFailure());
    CHolz* pHolz = cam_schritte::HolzAb(12.0);
    ASSERT_NE(pHolz, nullptr);
    CBlattHolzedit* pBlatt = CamBlatt();
    ASSERT_NE(pBlatt, nullptr);
    Menu(ID_HE_TRIMMEN_HOLZ);
    erstes_haus::Klicke(*pBlatt, CPunkt(15.95, 0.05, 0.0));
    erstes_haus::Taste(*pBlatt, VK_RETURN);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_ABSCHNEIDEN_HOLZ_HART))
        << "the pick of the member it is cut at runs";
    erstes_haus::Taste(*pBlatt, VK_ESCAPE);
    EXPECT_EQ(pBlatt->GetAktuellesWerkzeug(), nullptr);
    EXPECT_EQ(pHolz->GetBearbeitungen().GetCount(), 0);
    EXPECT_NEAR(cam_schritte::AusdehnungX(*pHolz).second, 16.0, 1e-9);
}
} // namespace cam_trim_test
