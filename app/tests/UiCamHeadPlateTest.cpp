// "Metal > Steel Head Plate" in the running program: Edit > 3D - CAM, Metal > Steel Head Plate, the
// far end of a member on the computed roof clicked and Enter. Only a member of material code 2 offers
// its heads; without one the command says so. The head plate's dialog opens; cancelled, it leaves nothing.
// 0.2 × 0.3 × 0.02 with the member shortened, its OK puts the plate where the timber was and the pick starts
// again; picking the head again opens that plate's dialog. The dialog's picture in German, English and
// Italian.
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/CamSchritte.h"
#include "app/tests/ErstesHausSchritte.h"
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "model/crosssections/Querschnitt.h"
#include "model/machining/Kopfplatte.h"
#include "model/members/Holz.h"
#include "model/positions/HolzMuster.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sprache/common/ids/KopfplatteIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cam_head_plate_test
{
class UiCamHeadPlate : public cam_schritte::CamTest
{
protected:
    // Metal > Steel Head Plate, the member's far end clicked and Enter.
    void WaehleEnde(CBlattHolzedit& blatt)
    {
        Menu(ID_HE_KOPFPLATTE);
        EXPECT_TRUE(cam_schritte::LaeuftSchritt(blatt, IDS_HE_KOPFPLATTE_WAHL));
        erstes_haus::Klicke(blatt, CPunkt(15.95, 0.05, 0));
        erstes_haus::Taste(blatt, VK_RETURN);
    }
    // The one head plate of the project with its open dialog; null with a test failure otherwise.
    CGenericDialog* OffenerDialog(const CHolz& holz)
    {
        const std::vector<CKopfplatte*> platten = cam_schritte::Alle<CKopfplatte>();
        EXPECT_EQ(platten.size(), 1u) << "one head plate";
        if (platten.size() != 1)
            return nullptr;
        EXPECT_EQ(platten.front()->GetErstesHolz(), &holz);
        EXPECT_EQ(platten.front()->m_iKopf.m_Value, CHolzFlaeche::kEndKopf);
        auto* pDialog = dynamic_cast<CGenericDialog*>(platten.front()->GetDialog());
        EXPECT_NE(pDialog, nullptr) << "its dialog is open";
        return pDialog;
    }

    // The text typed into the value's row of the page shown, as the user leaves the row.
    static void Tippe(CGenericDialog& dialog, UINT nWert, const char* pszText)
    {
        CEingabeFeld* pFeld = dialog.GetFeld(nWert);
        ASSERT_NE(pFeld, nullptr) << nWert;
        pFeld->GetEditWindow()->SetWindowText(pszText);
        dialog.OnChange(nWert);
    }

    CInstalledTamrolDialogFrame m_DialogFrame;
};

TEST_F(UiCamHeadPlate, ThePlateTakesThePlaceOfTheTimberAtThePickedHead)
{
    CHolz* pHolz = nullptr;
    CBlattHolzedit* pBlatt = CamBlattAmBalken(pHolz);
    ASSERT_NE(pBlatt, nullptr);
    {
        // A drawing of timber members alone: the command says why it places nothing.
        RecordedMessageBoxes boxen;
        Menu(ID_HE_KOPFPLATTE);
        ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u);
        EXPECT_EQ(RecordedMessageBoxes::Texts()[0],
                  std::string(LoadLanguageString(IDS_KOPFPLATTE_KEIN_STAHL)));
        EXPECT_FALSE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_KOPFPLATTE_WAHL));
    }

    // The material database gives steel sections material code 2.
    pHolz->GetMuster()->GetDimension()->Querschnitt->m_iWerkstoff = 2;
    const double dEnde = cam_schritte::AusdehnungX(*pHolz).second;
    for (const char* pszSprache : {"", "E", "I"})
    {
        const ScopedLanguageLibrary sprache(CString("Sprache") + pszSprache + ".DLL");
        ASSERT_TRUE(sprache.IsLoaded()) << pszSprache;
        WaehleEnde(*pBlatt);
        CGenericDialog* pDialog = OffenerDialog(*pHolz);
        ASSERT_NE(pDialog, nullptr);
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowPicture(pDialog, CString("ui-cam-head-plate-") +
                                                   (*pszSprache ? pszSprache : "D") + ".png"));
        pDialog->SendMessage(WM_COMMAND, IDCANCEL);
        AfxPumpMessages();
        EXPECT_TRUE(cam_schritte::Alle<CKopfplatte>().empty()) << "the new plate leaves " << pszSprache;
        EXPECT_EQ(pHolz->GetKopfKoerper(TRUE), nullptr) << pszSprache;
        erstes_haus::Taste(*pBlatt, VK_ESCAPE);
    }

    WaehleEnde(*pBlatt);
    CGenericDialog* pDialog = OffenerDialog(*pHolz);
    ASSERT_NE(pDialog, nullptr);
    CKopfplatte* pPlatte = cam_schritte::Alle<CKopfplatte>().front();
    {
        // A negative width is refused with its notice.
        RecordedMessageBoxes boxen;
        Tippe(*pDialog, IDS_KOPFPLATTE_BREITE, "-0.2");
        ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u);
        EXPECT_NE(
            RecordedMessageBoxes::Texts()[0].find(LoadLanguageString(IDS_KOPFPLATTE_BREITE).GetString()),
            std::string::npos);
    }
    // Width and length typed: the axis distances follow the plate's middle and show it.
    Tippe(*pDialog, IDS_KOPFPLATTE_BREITE, "0.2");
    Tippe(*pDialog, IDS_KOPFPLATTE_LAENGE, "0.3");
    Tippe(*pDialog, IDS_KOPFPLATTE_STAERKE, "0.02");
    EXPECT_DOUBLE_EQ(pPlatte->m_dAchsmassZurBreite.m_Value, 0.1);
    EXPECT_DOUBLE_EQ(pPlatte->m_dAchsmassZurLaenge.m_Value, 0.15);
    CString gezeigt;
    pDialog->GetFeld(IDS_KOPFPLATTE_ACHSMASS_LAENGE)->GetEditWindow()->GetWindowText(gezeigt);
    gezeigt.Replace(',', '.');
    EXPECT_DOUBLE_EQ(std::stod(gezeigt.GetString()), 0.15) << gezeigt.GetString();
    // The shortening on the second page, as the user ticks it there.
    pPlatte->m_iUmPlattenstaerkeKuerzen.m_Value = 1;
    pPlatte->m_iUmPlattenstaerkeKuerzen.m_Status = CBasisWert::kEntered;
    pPlatte->Refresh();
    cam_schritte::BestaetigeDialog(*pDialog);

    EXPECT_NEAR(cam_schritte::AusdehnungX(*pHolz).second, dEnde - 0.02, 1e-6) << "the member is shortened";
    ASSERT_NE(pPlatte->GetBlech(), nullptr);
    EXPECT_EQ(pHolz->GetKopfKoerper(TRUE), pPlatte->GetBlech()) << "the plate is the member's head body";
    EXPECT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_KOPFPLATTE_WAHL)) << "the pick starts again";
    erstes_haus::NeuesBild(*pBlatt, "ui-cam-head-plate.bmp");

    // The head with its plate opens that plate's dialog.
    erstes_haus::Klicke(*pBlatt, CPunkt(15.95, 0.05, 0));
    erstes_haus::Taste(*pBlatt, VK_RETURN);
    pDialog = OffenerDialog(*pHolz);
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(cam_schritte::Alle<CKopfplatte>().front(), pPlatte);
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    AfxPumpMessages();
    EXPECT_EQ(cam_schritte::Alle<CKopfplatte>(), std::vector<CKopfplatte*>{pPlatte}) << "the plate stays";
    EXPECT_DOUBLE_EQ(pPlatte->m_dPlattenbreite.m_Value, 0.2);
}
} // namespace cam_head_plate_test
