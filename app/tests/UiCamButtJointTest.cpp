// "Split up > Hooked Scarf Joint" in the running program: a member on the computed roof clicked, the
// joint's position typed into its dialog and confirmed. The member's body is in two parts, the lap
// length is remembered in LetzteEingabe.ini and the command has started again; the next joint's dialog
// cancelled leaves that joint without its member, and the first joint stays.
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/CamSchritte.h"
#include "app/tests/ErstesHausSchritte.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/generated/GenericDialog.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/StossBearbeitung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/ValueSettings.h"
#include "values/target/DialogMapper5.h"

#include <gtest/gtest.h>

#include <vector>

namespace cam_butt_joint_test
{
class UiCamButtJoint : public cam_schritte::CamTest
{
protected:

    // The butt joints of the project store.
    static std::vector<CStossBearbeitung*> Stoesse()
    {
        std::vector<CStossBearbeitung*> stoesse;
        CTypIter<CStossBearbeitung> iter;
        while (CStossBearbeitung* pStoss = iter.GetNext())
            stoesse.push_back(pStoss);
        return stoesse;
    }

    static void Druecke(CGenericDialog& dialog, int nKnopf)
    {
        CWnd* pKnopf = dialog.GetDlgItem(nKnopf);
        ASSERT_NE(pKnopf, nullptr);
        dialog.GotoDlgCtrl(pKnopf);
        PumpUntil([&] { return CWnd::GetFocus() == pKnopf; });
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nKnopf, BN_CLICKED), reinterpret_cast<LPARAM>(pKnopf->m_hWnd));
        AfxPumpMessages();
    }

    CInstalledTamrolDialogFrame m_DialogFrame;
};

TEST_F(UiCamButtJoint, AHookedScarfJointDividesTheMemberAndItsCommandStartsAgain)
{
    ASSERT_TRUE(NeuesDach());
    const CPunkt x(1, 0, 0);
    CHolz* pHolz = cam_schritte::DachHolz(CPunkt(12, 0, 0), CPunkt(15, 0.1, 0), x);
    ASSERT_NE(pHolz, nullptr);

    CBlattHolzedit* pBlatt = CamBlatt();
    ASSERT_NE(pBlatt, nullptr);
    Menu(ID_HE_STOSSEN_HAKEN);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_STOSSEN_HAKEN_WAHL));
    erstes_haus::Klicke(*pBlatt, CPunkt(13, 0.05, 0));

    ASSERT_EQ(Stoesse().size(), 1u) << "the pick made the joint";
    CStossBearbeitung* pStoss = Stoesse().front();
    EXPECT_EQ(pStoss->m_Art.m_Value, CStossBearbeitung::kHakenblatt);
    auto* pDialog = dynamic_cast<CGenericDialog*>(pStoss->GetDialog());
    ASSERT_NE(pDialog, nullptr) << "its dialog is open";
    // The position as the user types it, measured from the member's start.
    pStoss->m_PositionZumBezug.m_Value = 1.5;
    pStoss->m_PositionZumBezug.m_Status = CBasisWert::kEntered;
    pStoss->Refresh();
    erstes_haus::NeuesBild(*pBlatt, "ui-cam-butt-joint-dialog.bmp");
    Druecke(*pDialog, IDOK);

    CRefObjectArray<CHolzMultiPlane> teile(1);
    ASSERT_NE(pHolz->GetKoerper(), nullptr);
    pHolz->GetKoerper()->GetKoerper(x, teile);
    EXPECT_EQ(teile.GetSize(), 2) << "the body is in two parts";
    char text[64] = {};
    GetPrivateProfileString(CStossBearbeitung::kSektion, CStossBearbeitung::kSchluesselLaenge, "", text,
                            sizeof text, CValueSettings::Get().GetDataFolder() + kLastEntryFile);
    EXPECT_STRNE(text, "") << "the lap length is remembered";
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_STOSSEN_HAKEN_WAHL))
        << "the command started again";
    erstes_haus::NeuesBild(*pBlatt, "ui-cam-butt-joint.bmp");

    // The next joint cancelled: it leaves the member, the first joint stays.
    erstes_haus::Klicke(*pBlatt, CPunkt(13, 0.05, 0));
    ASSERT_EQ(Stoesse().size(), 2u);
    const std::vector<CStossBearbeitung*> stoesse = Stoesse();
    const CRefPointer<CStossBearbeitung> pZweiter = stoesse.front() == pStoss ? stoesse.back() : stoesse.front();
    auto* pZweiterDialog = dynamic_cast<CGenericDialog*>(pZweiter->GetDialog());
    ASSERT_NE(pZweiterDialog, nullptr);
    pZweiterDialog->SendMessage(WM_COMMAND, IDCANCEL);
    AfxPumpMessages();
    EXPECT_EQ(pZweiter->GetHolzAnzahl(), 0) << "the cancelled joint has no member";
    EXPECT_EQ(pBlatt->GetSelektionAnzahl(), 0) << "the pick is no longer marked";
    const CBearbeitungsFolge folge = pHolz->GetBearbeitungen().GetFolge();
    ASSERT_EQ(folge.size(), 1u);
    EXPECT_EQ(static_cast<CBaseBearbeitung*>(folge.front()), static_cast<CBaseBearbeitung*>(pStoss));
    erstes_haus::Taste(*pBlatt, VK_ESCAPE);
}
} // namespace cam_butt_joint_test
