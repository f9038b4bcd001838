// "Straight Halved Notch" in the running program: Edit > 3D - CAM, 3D - CAM > Straight Halved Notch,
// the far end of a member on the computed roof clicked and Enter. The eaves boarding's dialog opens;
// cancelled, it leaves nothing. 0.024 thick and 0.5 long, its OK lowers the member's top by the thickness
// over that length from the end and the length is remembered in LetzteEingabe.ini. The dialog's
// picture in German, English and Italian. A rafter of a house saved by an earlier version, stored without
// its outline, keeps its body under the seat and stays on the sheet.
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/CamSchritte.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "dialogs/generated/GenericDialog.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "model/computation/TraufschalungsBearbeitung.h"
#include "model/members/Holz.h"
#include "model/tests/GeoeffnetesHaus.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/Double.h"
#include "values/target/DialogMapper5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace cam_eaves_boarding_test
{
class UiCamEavesBoarding : public cam_schritte::CamTest
{
protected:
    // 3D - CAM > Straight Halved Notch, the member's end clicked at the point (the far end unless
    // told) and Enter: the eaves boarding's open dialog.
    CGenericDialog* WaehleEnde(CBlattHolzedit& blatt, const CHolz& holz,
                               const CPunkt& ende = CPunkt(15.95, 0.05, 0),
                               int nEnde = CHolzFlaeche::kEndKopf)
    {
        Menu(ID_HE_AUSKAEMMUNG_GERADE);
        EXPECT_TRUE(cam_schritte::LaeuftSchritt(blatt, IDS_HE_AUSKAEMMUNG_GERADE_WAHL));
        erstes_haus::Klicke(blatt, ende);
        erstes_haus::Taste(blatt, VK_RETURN);
        const std::vector<CTraufschalung_Bearbeitung*> schalungen =
            cam_schritte::Alle<CTraufschalung_Bearbeitung>();
        EXPECT_EQ(schalungen.size(), 1u) << "the pick made the eaves boarding";
        if (schalungen.size() != 1)
            return nullptr;
        EXPECT_EQ(schalungen.front()->GetErstesHolz(), &holz);
        EXPECT_EQ(schalungen.front()->m_Ende.m_Value, nEnde);
        auto* pDialog = dynamic_cast<CGenericDialog*>(schalungen.front()->GetDialog());
        EXPECT_NE(pDialog, nullptr) << "its dialog is open";
        return pDialog;
    }

    // The values 0.024 thick and 0.5 long as the user types them, and OK.
    static void Bestaetige(CGenericDialog& dialog)
    {
        CTraufschalung_Bearbeitung* pSchalung = cam_schritte::Alle<CTraufschalung_Bearbeitung>().front();
        for (auto [pWert, dWert] :
             {std::pair{&pSchalung->m_Dicke, 0.024}, std::pair{&pSchalung->m_Laenge, 0.5}})
        {
            pWert->m_Value = dWert;
            pWert->m_Status = CBasisWert::kEntered;
        }
        pSchalung->Refresh();
        cam_schritte::BestaetigeDialog(dialog);
    }

    CInstalledTamrolDialogFrame m_DialogFrame;
    ScriptedUser m_User;
};

TEST_F(UiCamEavesBoarding, TheSeatIsLoweredIntoTheMembersTopFromThePickedEnd)
{
    CHolz* pHolz = nullptr;
    CBlattHolzedit* pBlatt = CamBlattAmBalken(pHolz);
    ASSERT_NE(pBlatt, nullptr);
    const double dVorher = Volumen(*pHolz->GetKoerper());
    // Seen from above, a point of the member away from the seat and one on the seat.
    const CPunkt mitte(13.0, 0.05, 0.0), sitz(15.8, 0.05, 0.0);
    ASSERT_FALSE(cam_schritte::ZeigtHintergrund(*pBlatt, mitte, "ui-cam-eaves-boarding-vorher.bmp"));

    // The dialog in each language, cancelled: the eaves boarding leaves the member and the project.
    for (const char* pszSprache : {"", "E", "I"})
    {
        const ScopedLanguageLibrary sprache(CString("Sprache") + pszSprache + ".DLL");
        ASSERT_TRUE(sprache.IsLoaded()) << pszSprache;
        CGenericDialog* pDialog = nullptr;
        ASSERT_NO_FATAL_FAILURE(pDialog = WaehleEnde(*pBlatt, *pHolz));
        ASSERT_NE(pDialog, nullptr);
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowPicture(pDialog, CString("ui-cam-eaves-boarding-") +
                                                   (*pszSprache ? pszSprache : "D") + ".png"));
        pDialog->SendMessage(WM_COMMAND, IDCANCEL);
        AfxPumpMessages();
        EXPECT_TRUE(cam_schritte::Alle<CTraufschalung_Bearbeitung>().empty()) << pszSprache;
        EXPECT_FALSE(HatTraufschalungBearbeitung(pHolz)) << pszSprache;
    }

    CGenericDialog* pDialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(pDialog = WaehleEnde(*pBlatt, *pHolz));
    ASSERT_NE(pDialog, nullptr);
    Bestaetige(*pDialog);

    ASSERT_NE(pHolz->GetKoerper(), nullptr);
    EXPECT_NEAR(Volumen(*pHolz->GetKoerper()), dVorher - 0.5 * 0.1 * 0.024, 1e-6) << "the seat in the member";
    CRefObjectArray<CFlaeche> seite(1);
    EXPECT_EQ(pHolz->GetFlaechenNachArt(seite, CBaseTraufschalung::kSitzSeite), 1) << "the seat's face";
    Double gemerkt;
    ASSERT_TRUE(gemerkt.ReadIni("Traufschalung", "L\xe4nge", nullptr, kLastEntryFile));
    EXPECT_DOUBLE_EQ(gemerkt.m_Value, 0.5) << "the length is remembered";
    for (const CPunkt& p : {mitte, sitz})
        EXPECT_FALSE(cam_schritte::ZeigtHintergrund(*pBlatt, p, "ui-cam-eaves-boarding.bmp"))
            << "the sheet still draws the machined member at x " << p.x;
}

TEST_F(UiCamEavesBoarding, ARafterStoredWithoutItsOutlineKeepsItsBodyUnderTheSeat)
{
    m_User.Choose(ProjektDatei("seed-rect-house.tam").c_str(), 0);
    Menu(ID_FILE_OPEN);
    CBlattHolzedit* pBlatt = CamBlatt();
    ASSERT_NE(pBlatt, nullptr);
    CHolz* pSparren = nullptr;
    for (CHolz* pHolz : cam_schritte::Alle<CHolz>())
        if (!pSparren && pHolz->GetKoerper() && pHolz->GetBezeichnungsId() == IDS_KIND_RAFTER)
            pSparren = pHolz;
    ASSERT_NE(pSparren, nullptr);
    const double dVorher = Volumen(*pSparren->GetKoerper());
    CPunkt minimum, maximum;
    pSparren->HuellKoerper(minimum, maximum);
    // Seen from above: the rafter's eaves end and a point half way up.
    const double dMitteX = (minimum.x + maximum.x) / 2;
    const CPunkt traufe(dMitteX, std::min(minimum.y, maximum.y) + 0.05, 0.0),
        mitte(dMitteX, (minimum.y + maximum.y) / 2, 0.0);
    ASSERT_FALSE(cam_schritte::ZeigtHintergrund(*pBlatt, mitte, "ui-cam-eaves-boarding-sparren-vorher.bmp"));

    CGenericDialog* pDialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(pDialog = WaehleEnde(*pBlatt, *pSparren, traufe, CHolzFlaeche::kAnfangsKopf));
    ASSERT_NE(pDialog, nullptr);
    Bestaetige(*pDialog);

    ASSERT_NE(pSparren->GetKoerper(), nullptr) << "the rafter keeps its body";
    EXPECT_NEAR(Volumen(*pSparren->GetKoerper()), dVorher - 0.5 * 0.08 * 0.024, 1e-6)
        << "the seat in the rafter";
    EXPECT_FALSE(cam_schritte::ZeigtHintergrund(*pBlatt, mitte, "ui-cam-eaves-boarding-sparren.bmp"))
        << "the sheet still draws the rafter";
}
} // namespace cam_eaves_boarding_test
