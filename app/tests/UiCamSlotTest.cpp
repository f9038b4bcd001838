// "Slot" and "Shear Corner" in the running program, on members beside the computed house.
// Edit > 3D - CAM, "Slot", the end heads of two joists clicked and Enter: one dialog opens, its OK
// cuts a slot into each head and the command starts again. Connect > "Shear Corner", the end of a
// joist along x, then the start of one along y that meets it: the first gets the fork, the second
// the tenon, and the command starts again.
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/CamSchritte.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "dialogs/generated/GenericDialog.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "model/machining/Scherzapfen.h"
#include "model/machining/Schlitzen.h"
#include "model/members/Holz.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <gtest/gtest.h>

namespace cam_slot_test
{
// Both tests judge a joint by the volume it removes from the body, so each measures the members
// before its command runs and again afterwards.
class UiCamSlot : public cam_schritte::CamTest
{
protected:
    // Google Test builds a new fixture for each test, so the frame is in place before the body
    // runs and goes away after it.
    CInstalledTamrolDialogFrame m_DialogFrame;
};

TEST_F(UiCamSlot, TwoPickedHeadsGetOneSlotEachFromOneDialog)
{
    ASSERT_TRUE(NeuesDach());
    CHolz* pErster = nullptr;
    CHolz* pZweiter = nullptr;
    ASSERT_TRUE(cam_schritte::ParalleleHoelzer(pErster, pZweiter));
    // Only the first joist is measured; the loop at the end uses this figure for both, which works
    // only while the two have equal volume.
    const double dVorher = Volumen(*pErster->GetKoerper());

    CBlattHolzedit* pBlatt = CamBlatt();
    ASSERT_NE(pBlatt, nullptr);
    Menu(ID_HE_SCHLITZ);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, ID_HE_SCHLITZ));
    // Both clicks count without Ctrl, and the pick stays open until Enter.
    erstes_haus::Klicke(*pBlatt, CPunkt(14.4, 0.05, 0));
    erstes_haus::Klicke(*pBlatt, CPunkt(14.4, 1.05, 0));
    erstes_haus::Taste(*pBlatt, VK_RETURN);

    const std::vector<CSchlitzen*> offen = cam_schritte::Alle<CSchlitzen>();
    ASSERT_EQ(offen.size(), 1u) << "the picks opened one dialog";
    CSchlitzen& dialog = *offen.front();
    auto* pDialog = dynamic_cast<CGenericDialog*>(dialog.GetDialog());
    ASSERT_NE(pDialog, nullptr) << "its dialog is open";
    // The values are set on the machining object itself, so typing into the dialog's fields is not
    // covered here.
    dialog.SetBreite(0.04);
    dialog.SetTiefe(0.12);
    dialog.Refresh();
    erstes_haus::NeuesBild(*pBlatt, "ui-cam-slot-dialog.bmp");
    CWnd* pOk = pDialog->GetDlgItem(IDOK);
    ASSERT_NE(pOk, nullptr);
    // Focus moves to OK first, so an edit field that held it loses it before the command arrives,
    // as with a real click.
    pDialog->GotoDlgCtrl(pOk);
    PumpUntil([&] { return CWnd::GetFocus() == pOk; });
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(pOk->m_hWnd));
    AfxPumpMessages();

    // The list is fetched anew because the OK removes the object behind the dialog; the earlier
    // reference and dialog pointer must not be used from here on.
    const std::vector<CSchlitzen*> schlitze = cam_schritte::Alle<CSchlitzen>();
    ASSERT_EQ(schlitze.size(), 2u) << "one slot a head, the dialog's object gone";
    // Depth 0.12 times width 0.04 through 0.1 of timber is 0.00048 less per joist.
    for (CHolz* pHolz : {pErster, pZweiter})
        EXPECT_NEAR(dVorher - Volumen(*pHolz->GetKoerper()), 0.12 * 0.04 * 0.1, 1e-9) << "a slot at its end";
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, ID_HE_SCHLITZ)) << "the command started again";
    erstes_haus::NeuesBild(*pBlatt, "ui-cam-slot.bmp");
    erstes_haus::Taste(*pBlatt, VK_ESCAPE);
}

TEST_F(UiCamSlot, ShearCornerForksTheFirstHeadAndTenonsTheSecond)
{
    ASSERT_TRUE(NeuesDach());
    // The two share the square x 14.4 to 14.5, y 0 to 0.1, where the corner is formed.
    CHolz* pGabel = cam_schritte::DachHolz(CPunkt(12, 0, 0), CPunkt(14.5, 0.1, 0), CPunkt(1, 0, 0));
    CHolz* pZapfen = cam_schritte::DachHolz(CPunkt(14.4, 0, 0), CPunkt(14.5, 2, 0), CPunkt(0, 1, 0));
    ASSERT_TRUE(pGabel && pZapfen);
    const double dGabel = Volumen(*pGabel->GetKoerper());
    const double dZapfen = Volumen(*pZapfen->GetKoerper());

    CBlattHolzedit* pBlatt = CamBlatt();
    ASSERT_NE(pBlatt, nullptr);
    Menu(ID_HE_SCHERZAPFEN);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_SCHERZAPFEN_WAHL));
    // Each click lies outside that shared square, at x 14.2 and then y 0.3, so it can hit only the
    // member meant. The order decides the roles: fork first, then tenon. The second click
    // completes the joint without Enter.
    erstes_haus::Klicke(*pBlatt, CPunkt(14.2, 0.05, 0));
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_SCHERZAPFEN_ZAPFEN));
    erstes_haus::Klicke(*pBlatt, CPunkt(14.45, 0.3, 0));

    const std::vector<CScherzapfen*> verbindungen = cam_schritte::Alle<CScherzapfen>();
    ASSERT_EQ(verbindungen.size(), 1u);
    EXPECT_EQ(verbindungen.front()->GetErstesHolz(), pGabel);
    EXPECT_EQ(verbindungen.front()->GetZweitesHolz(), pZapfen);
    // The thickness comes from the joint's own function, so the test checks that the cuts agree
    // with it, not the value itself. The fork loses t and the tenon 0.2 - t, together 0.1 * 0.1 *
    // 0.2 = 0.002, the shared volume counted once.
    const double t = CScherzapfen::Dicke(0.2);
    EXPECT_NEAR(dGabel - Volumen(*pGabel->GetKoerper()), 0.1 * 0.1 * t, 1e-9) << "the fork";
    EXPECT_NEAR(dZapfen - Volumen(*pZapfen->GetKoerper()), 0.1 * 0.1 * (0.2 - t), 1e-9) << "the tenon";
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_SCHERZAPFEN_WAHL)) << "the command started again";
    erstes_haus::NeuesBild(*pBlatt, "ui-cam-shear-corner.bmp");
    // Escape ends the restarted pick, so no step is left running when the fixture is torn down.
    erstes_haus::Taste(*pBlatt, VK_ESCAPE);
}
} // namespace cam_slot_test
