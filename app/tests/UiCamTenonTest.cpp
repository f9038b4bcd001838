// "Tenon, user defined" in the running program: two joists ending against the side of a beam beside
// the computed house. Edit > 3D - CAM, the command, the beam clicked, then both joists clicked and
// Enter; the tenon's dialog opens and is confirmed. Both joists carry pins and the beam shows the two
// mortises in the sheet's 3D view; the command has started again.
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/CamSchritte.h"
#include "app/tests/DachRechteck.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/views/ProjektModell.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/generated/GenericDialog.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/crosssections/Querschnitt.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/machining/Zapfen.h"
#include "model/members/Holz.h"
#include "model/positions/Balken.h"
#include "model/positions/BasePosition.h"
#include "model/tests/TraegerTestHilfen.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <gtest/gtest.h>

namespace cam_tenon_test
{
class UiCamTenon : public cam_schritte::CamTest
{
protected:

    // The tenon the picks made.
    static CZapfen* Zapfen()
    {
        CTypIter<CZapfen> zapfen;
        return zapfen.GetNext();
    }

    CInstalledTamrolDialogFrame m_DialogFrame;
};

TEST_F(UiCamTenon, TwoJoistsGetPinsAndTheBeamTheirMortises)
{
    ASSERT_TRUE(NeuesDach());
    const CPunkt y(0, 1, 0);
    CHolz* pErster = nullptr;
    CHolz* pZweiter = nullptr;
    ASSERT_TRUE(cam_schritte::ParalleleHoelzer(pErster, pZweiter));
    CHolz* pTraeger = cam_schritte::DachHolz(CPunkt(14.5, -1, 0), CPunkt(14.7, 2, 0), y);
    const double dTraeger = Volumen(*pTraeger->GetKoerper());

    CBlattHolzedit* pBlatt = CamBlatt();
    ASSERT_NE(pBlatt, nullptr);
    Menu(ID_HE_ZAPFEN_FREI);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_ZAPFEN_FREI_WAHL));
    erstes_haus::Klicke(*pBlatt, CPunkt(14.6, 0.5, 0));
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_ZAPFEN_FREI_ZAPFEN))
        << "one pick ends the beam's step";
    erstes_haus::Klicke(*pBlatt, CPunkt(13, 0.05, 0));
    erstes_haus::Klicke(*pBlatt, CPunkt(13, 1.05, 0));
    erstes_haus::Taste(*pBlatt, VK_RETURN);

    CZapfen* pZapfen = Zapfen();
    ASSERT_NE(pZapfen, nullptr) << "the picks made the tenon";
    auto* pDialog = dynamic_cast<CGenericDialog*>(pZapfen->GetDialog());
    ASSERT_NE(pDialog, nullptr) << "its dialog is open";
    // The sizes as the user enters them.
    pZapfen->SetDicke(0.04);
    pZapfen->SetLaenge(0.05);
    pZapfen->Refresh();
    CWnd* pOk = pDialog->GetDlgItem(IDOK);
    ASSERT_NE(pOk, nullptr);
    pDialog->GotoDlgCtrl(pOk);
    PumpUntil([&] { return CWnd::GetFocus() == pOk; });
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(pOk->m_hWnd));
    AfxPumpMessages();

    for (CHolz* pHolz : {pErster, pZweiter})
    {
        ASSERT_NE(pHolz->GetKopfKoerper(TRUE), nullptr) << "a pin at the joist's end";
        EXPECT_NEAR(Volumen(*pHolz->GetKopfKoerper(TRUE)), 0.04 * 0.1 * 0.05, 1e-9);
    }
    EXPECT_NEAR(dTraeger - Volumen(*pTraeger->GetKoerperMitKopfloechern()), 2 * 0.04 * 0.1 * 0.05, 1e-9)
        << "the beam shows both mortises";
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_ZAPFEN_FREI_WAHL)) << "the command started again";
    erstes_haus::NeuesBild(*pBlatt, "ui-cam-tenon.bmp");
    erstes_haus::Taste(*pBlatt, VK_ESCAPE);
}
} // namespace cam_tenon_test
