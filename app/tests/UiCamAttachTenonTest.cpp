// "Attach tenon" in the running program: three joists ending against the side of a beam beside the
// computed house. Edit > 3D - CAM, the command, the three joists clicked and Enter. Each joist keeps
// the tenon at its end, which enters the beam; their starts meet no member, so those tenons go and
// the user is told so. The command has started again.
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/CamSchritte.h"
#include "app/tests/ErstesHausSchritte.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/machining/Zapfen.h"
#include "model/members/Holz.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sheets/tools/WZGOAuswahlBase.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <vector>

namespace cam_attach_tenon_test
{
class UiCamAttachTenon : public cam_schritte::CamTest
{
protected:

    // The ends of the member's tenons, 0 the start and 1 the end, in the list's order.
    static std::vector<int> ZapfenEnden(CHolz& holz)
    {
        std::vector<int> enden;
        CTypedBearbeitungsList& bearbeitungen = holz.GetBearbeitungen();
        for (POSITION position = bearbeitungen.GetHeadPosition(); position;)
            if (auto* pZapfen =
                    dynamic_cast<CZapfen*>(static_cast<CBaseBearbeitung*>(*bearbeitungen.GetNext(position))))
                enden.push_back(pZapfen->IstErstesHolz(&holz) ? (pZapfen->IstAmEnde() ? 1 : 0) : -1);
        return enden;
    }

    CInstalledTamrolDialogFrame m_DialogFrame;
};

TEST_F(UiCamAttachTenon, EachJoistKeepsItsTenonIntoTheBeamAndTheUserHearsOfTheFreeEnds)
{
    ASSERT_TRUE(NeuesDach());
    const CPunkt x(1, 0, 0), y(0, 1, 0);
    std::vector<CHolz*> balken;
    for (const double dY : {0.0, 1.0, 1.8})
        balken.push_back(cam_schritte::DachHolz(CPunkt(12, dY, 0), CPunkt(14.5, dY + 0.1, 0), x));
    CHolz* pTraeger = cam_schritte::DachHolz(CPunkt(14.5, -1, 0), CPunkt(14.7, 2, 0), y);
    const double dTraeger = Volumen(*pTraeger->GetKoerper());

    CBlattHolzedit* pBlatt = CamBlatt();
    ASSERT_NE(pBlatt, nullptr);
    Menu(ID_HE_ZAPFEN);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, ID_HE_ZAPFEN));
    for (const double dY : {0.05, 1.05, 1.85})
        erstes_haus::Klicke(*pBlatt, CPunkt(13, dY, 0));
    {
        RecordedMessageBoxes boxen;
        erstes_haus::Taste(*pBlatt, VK_RETURN);
        CString erwartet;
        erwartet.Format(LoadLanguageString(IDS_HE_ZAPFEN_OHNE_PARTNER), 3);
        EXPECT_EQ(RecordedMessageBoxes::Texts(), std::vector<std::string>{std::string(erwartet)})
            << "the free ends are told once";
    }

    for (CHolz* pHolz : balken)
    {
        EXPECT_EQ(ZapfenEnden(*pHolz), std::vector<int>{1}) << "the tenon at the end, none at the start";
        ASSERT_NE(pHolz->GetKopfKoerper(TRUE), nullptr) << "a pin at the joist's end";
        EXPECT_GT(Volumen(*pHolz->GetKopfKoerper(TRUE)), 0.0);
        EXPECT_EQ(pHolz->GetKopfKoerper(FALSE), nullptr);
    }
    double dPins = 0;
    for (CHolz* pHolz : balken)
        dPins += Volumen(*pHolz->GetKopfKoerper(TRUE));
    EXPECT_NEAR(dTraeger - Volumen(*pTraeger->GetKoerperMitKopfloechern()), dPins, 1e-9)
        << "the beam shows the three mortises";
    ASSERT_TRUE(PumpUntil([&] { return pBlatt->GetAktuellesWerkzeug() != nullptr; }));
    EXPECT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, ID_HE_ZAPFEN)) << "the command started again";
    for (CHolz* pHolz : balken)
        EXPECT_EQ(pHolz->GetStatus() & CWZGOAuswahlBase::kMarkiert, 0u)
            << "the joists no longer show as picked";
    erstes_haus::NeuesBild(*pBlatt, "ui-cam-attach-tenon.bmp");
    erstes_haus::Taste(*pBlatt, VK_ESCAPE);
}
} // namespace cam_attach_tenon_test
