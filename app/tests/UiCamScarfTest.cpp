// "Connect > Scarf (joint)" in the running program on two members in line on the computed roof: the
// start of the first and the end of the second clicked, the bolt count typed into the lap's dialog,
// which previews it at once, and confirmed. Both members are lapped over each other with their
// bolts, and the command has started again.
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/CamSchritte.h"
#include "app/tests/ErstesHausSchritte.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/machining/BlattenLinear.h"
#include "model/members/Holz.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <gtest/gtest.h>

namespace cam_scarf_test
{
class UiCamScarf : public cam_schritte::CamTest
{
protected:
    static CBlatten_Linear* Blatt()
    {
        CTypIter<CBlatten_Linear> iter;
        return iter.GetNext();
    }

    // The member's body along x: where it starts and ends.
    static std::pair<double, double> BereichX(CHolz& holz)
    {
        const CAusdehnung& x = holz.GetKoerper()->GetAusdehnungX();
        return {x.m_anfang, x.m_ende};
    }

    CInstalledTamrolDialogFrame m_DialogFrame;
};

TEST_F(UiCamScarf, TwoMembersInLineAreLappedOverEachOtherWithTheirBoltsPreviewedWhileTyping)
{
    ASSERT_TRUE(NeuesDach());
    const CPunkt x(1, 0, 0);
    CHolz* pErstes = cam_schritte::DachHolz(CPunkt(12, 0, 0), CPunkt(14, 0.1, 0), x);
    CHolz* pZweites = cam_schritte::DachHolz(CPunkt(14, 0, 0), CPunkt(16, 0.1, 0), x);
    ASSERT_NE(pErstes, nullptr);
    ASSERT_NE(pZweites, nullptr);

    CBlattHolzedit* pBlatt = CamBlatt();
    ASSERT_NE(pBlatt, nullptr);
    Menu(ID_HE_BLATT);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_BLATT_WAHL));
    erstes_haus::Klicke(*pBlatt, CPunkt(12.1, 0.05, 0));
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_BLATT_SCHRITT));
    erstes_haus::Klicke(*pBlatt, CPunkt(15.9, 0.05, 0));

    CBlatten_Linear* pLap = Blatt();
    ASSERT_NE(pLap, nullptr) << "members in line get the lengthwise lap";
    EXPECT_EQ(pLap->GetHoelzer(), (std::vector<CBearbeitetesHolz*>{pErstes, pZweites}));
    auto* pDialog = dynamic_cast<CGenericDialog*>(pLap->GetDialog());
    ASSERT_NE(pDialog, nullptr) << "its dialog is open";
    CEingabeFeld* pAnzahl = pDialog->GetFeld(IDS_BOHRUNG_ANZAHL);
    ASSERT_NE(pAnzahl, nullptr);
    ASSERT_NE(pAnzahl->GetEditWindow(), nullptr);
    pAnzahl->GetEditWindow()->SetWindowText("2");
    pAnzahl->GetEditWindow()->SendMessage(WM_KILLFOCUS,
                                          reinterpret_cast<WPARAM>(pDialog->GetDlgItem(IDOK)->m_hWnd));
    AfxPumpMessages();
    EXPECT_EQ(pErstes->GetBohrungen().GetSize(), 2) << "the bolts previewed before OK";
    erstes_haus::NeuesBild(*pBlatt, "ui-cam-scarf-dialog.bmp");

    CWnd* pOk = pDialog->GetDlgItem(IDOK);
    pDialog->GotoDlgCtrl(pOk);
    PumpUntil([&] { return CWnd::GetFocus() == pOk; });
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(pOk->m_hWnd));
    AfxPumpMessages();

    EXPECT_NEAR(BereichX(*pErstes).first, 12.0, 1e-6);
    EXPECT_NEAR(BereichX(*pErstes).second, 14.25, 1e-6) << "lengthened and lapped over the second";
    EXPECT_NEAR(BereichX(*pZweites).first, 13.75, 1e-6);
    EXPECT_NEAR(BereichX(*pZweites).second, 16.0, 1e-6);
    EXPECT_EQ(pLap->m_BohrKoerper.GetSize(), 4) << "two bolts in each member";
    EXPECT_EQ(pZweites->GetBohrungen().GetSize(), 2);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_BLATT_WAHL)) << "the command started again";
    erstes_haus::NeuesBild(*pBlatt, "ui-cam-scarf.bmp");
    erstes_haus::Taste(*pBlatt, VK_ESCAPE);
}
} // namespace cam_scarf_test
