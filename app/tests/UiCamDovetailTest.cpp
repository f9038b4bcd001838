// "Dove Tail" and "Groove/Trench " in the running program, on members beside the computed house.
// Edit > 3D - CAM, "Dove Tail", the beam clicked, then both joists clicked and Enter: the dialog
// opens, its OK gives the first joist the dovetail and the second a copy, the beam loses both holes,
// and the command starts again. "Groove/Trench ", a joist clicked and Enter, its top face, a corner on
// its far edge: the dialog opens, its OK cuts the groove along the whole joist and the member pick
// starts again.
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/CamSchritte.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "dialogs/generated/GenericDialog.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "model/machining/NutenFalzen.h"
#include "model/machining/Schwalbe.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace cam_dovetail_test
{
class UiCamDovetail : public cam_schritte::CamTest
{
protected:
    // Confirms the open dialog of the machining as the user does.
    void Bestaetige(CDialogTarget& ziel)
    {
        auto* pDialog = dynamic_cast<CGenericDialog*>(ziel.GetDialog());
        ASSERT_NE(pDialog, nullptr) << "its dialog is open";
        ziel.Refresh();
        cam_schritte::BestaetigeDialog(*pDialog);
    }
    static Double Eingegeben(double d)
    {
        Double wert(d);
        wert.m_Status = CBasisWert::kEntered;
        return wert;
    }

    CInstalledTamrolDialogFrame m_DialogFrame;
};

TEST_F(UiCamDovetail, TwoJoistsGetDovetailsAndTheBeamTheirHoles)
{
    ASSERT_TRUE(NeuesDach());
    const CPunkt y(0, 1, 0);
    CHolz* pErster = nullptr;
    CHolz* pZweiter = nullptr;
    ASSERT_TRUE(cam_schritte::ParalleleHoelzer(pErster, pZweiter));
    CHolz* pTraeger = cam_schritte::DachHolz(CPunkt(14.5, -1, 0), CPunkt(14.7, 2, 0), y);
    ASSERT_TRUE(pErster && pZweiter && pTraeger);
    const double dTraeger = Volumen(*pTraeger->GetKoerper());

    CBlattHolzedit* pBlatt = CamBlatt();
    ASSERT_NE(pBlatt, nullptr);
    Menu(ID_HE_SCHWALBE);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_SCHWALBE_WAHL));
    erstes_haus::Klicke(*pBlatt, CPunkt(14.6, 0.5, 0));
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_SCHWALBE_ZAPFEN))
        << "one pick ends the beam's step";
    erstes_haus::Klicke(*pBlatt, CPunkt(13, 0.05, 0));
    erstes_haus::Klicke(*pBlatt, CPunkt(13, 1.05, 0));
    erstes_haus::Taste(*pBlatt, VK_RETURN);

    const std::vector<CSchwalbe*> gemacht = cam_schritte::Alle<CSchwalbe>();
    ASSERT_EQ(gemacht.size(), 1u) << "the picks made one dovetail; the copy comes with the OK";
    CSchwalbe& schwalbe = *gemacht.front();
    schwalbe.SetDicke(0.05);
    schwalbe.SetLaenge(0.04);
    schwalbe.SetKonus(10 * std::numbers::pi / 180);
    Bestaetige(schwalbe);

    double dPins = 0.0;
    for (CHolz* pHolz : {pErster, pZweiter})
    {
        ASSERT_NE(pHolz->GetKopfKoerper(TRUE), nullptr) << "a dovetail at the joist's end";
        dPins += Volumen(*pHolz->GetKopfKoerper(TRUE));
    }
    EXPECT_EQ(cam_schritte::Alle<CSchwalbe>().size(), 2u);
    EXPECT_NEAR(dTraeger - Volumen(*pTraeger->GetKoerperMitKopfloechern()), dPins, 1e-9)
        << "the beam shows both holes";
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_SCHWALBE_WAHL)) << "the command started again";
    erstes_haus::NeuesBild(*pBlatt, "ui-cam-dovetail.bmp");
    erstes_haus::Taste(*pBlatt, VK_ESCAPE);
}

TEST_F(UiCamDovetail, AJoistGetsAGrooveAlongItsTopFace)
{
    ASSERT_TRUE(NeuesDach());
    CHolz* pHolz = cam_schritte::DachHolz(CPunkt(12, 0, 0), CPunkt(14.5, 0.1, 0), CPunkt(1, 0, 0));
    ASSERT_NE(pHolz, nullptr);
    const double dVorher = Volumen(*pHolz->GetKoerper());

    CBlattHolzedit* pBlatt = CamBlatt();
    ASSERT_NE(pBlatt, nullptr);
    Menu(ID_HE_NUT);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_NUT_WAHL));
    erstes_haus::Klicke(*pBlatt, CPunkt(13, 0.05, 0));
    erstes_haus::Taste(*pBlatt, VK_RETURN);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_NUT_FLAECHE));
    erstes_haus::Klicke(*pBlatt, CPunkt(13, 0.05, 0));
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_NUT_PUNKT));
    erstes_haus::Klicke(*pBlatt, CPunkt(14.5, 0.1, 0));

    const std::vector<CNuten_Falzen*> nuten = cam_schritte::Alle<CNuten_Falzen>();
    ASSERT_EQ(nuten.size(), 1u) << "the point made the groove";
    CNuten_Falzen& nut = *nuten.front();
    EXPECT_EQ(nut.GetMaschinenSeite(), 1) << "the top face";
    nut.SetVersatz(Eingegeben(0.02));
    nut.SetBreite(Eingegeben(0.03));
    nut.SetTiefe(Eingegeben(0.02));
    Bestaetige(nut);

    EXPECT_NEAR(dVorher - Volumen(*pHolz->GetKoerper()), 2.5 * 0.03 * 0.02, 1e-9) << "along the whole joist";
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_NUT_WAHL)) << "the member pick started again";
    erstes_haus::NeuesBild(*pBlatt, "ui-cam-groove.bmp");
    erstes_haus::Taste(*pBlatt, VK_ESCAPE);
}
} // namespace cam_dovetail_test
