// Drill in the running program, on a project with a joist beside the computed house. Edit > 3D - CAM,
// "Drill", the joist clicked and Enter, then its corner at the foot clicked: the drilling's dialog
// opens; with two holes set and OK the joist holds their drill bodies and the next "Drill" starts at
// once. (At the sheet's scale the holes are below a pixel, so no picture is compared.)
#include "app/tests/CamSchritte.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "dialogs/generated/GenericDialog.h"
#include "model/machining/Bohrung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <gtest/gtest.h>

namespace cam_drill_test
{
class UiCamDrill : public cam_schritte::CamTest
{
protected:
    static CBohrung* BohrungVon(const CHolz& holz)
    {
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
            if (auto* pBohrung = dynamic_cast<CBohrung*>(pBearbeitung.operator CBaseBearbeitung*()))
                return pBohrung;
        return nullptr;
    }

    ScratchFolder m_Folder;
    ScriptedUser m_User;
};

TEST_F(UiCamDrill, ACornerAndOkDrillTheJoistAndTheNextDrillStartsAtOnce)
{
    CHolz* pHolz = nullptr;
    CBlattHolzedit* pBlatt = CamBlattAmBalken(pHolz);
    ASSERT_NE(pBlatt, nullptr);
    Menu(ID_HE_BOHRUNG);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_BOHRUNG_WAHL)) << "the pick of the members runs";
    erstes_haus::Klicke(*pBlatt, CPunkt(14.0, 0.05, 0.0));
    erstes_haus::Taste(*pBlatt, VK_RETURN);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_BOHRUNG_PUNKT_WAHL))
        << "the pick of the corner runs";
    erstes_haus::Klicke(*pBlatt, CPunkt(12.0, 0.0, 0.0));

    CBohrung* pBohrung = BohrungVon(*pHolz);
    ASSERT_NE(pBohrung, nullptr) << "the corner made the drilling";
    auto* pDialog = dynamic_cast<CGenericDialog*>(pBohrung->GetDialog());
    ASSERT_NE(pDialog, nullptr) << "its dialog is open";
    ASSERT_NE(pDialog->GetFeld(IDS_BOHRUNG_ANZAHL), nullptr);
    // OK with the diameter left empty, then with a negative one: each is named and nothing is made.
    for (const auto& [dDurchmesser, pszMeldung] :
         {std::pair<double, const char*>{0.0, "Diameter: please enter a value."},
          {-3.0, "Diameter: the value must be above zero."}})
    {
        SCOPED_TRACE(pszMeldung);
        m_User.m_Messages.clear();
        pBohrung->m_Durchmesser.m_Value = dDurchmesser;
        pBohrung->m_Durchmesser.m_Status = dDurchmesser == 0.0 ? CBasisWert::kUnset : CBasisWert::kEntered;
        pDialog->ReRead();
        pDialog->GetDlgItem(IDOK)->SetFocus();
        pDialog->SendMessage(WM_COMMAND, IDOK);
        AfxPumpMessages();
        ASSERT_EQ(m_User.m_Messages.size(), 1u);
        EXPECT_EQ(m_User.m_Messages[0].strText, CString(pszMeldung));
        EXPECT_EQ(pBohrung->GetDialog(), pDialog) << "the dialog stays open";
        EXPECT_EQ(pHolz->GetBohrungen().GetSize(), 0) << "no hole is made";
        const auto* pWerkzeug = pBlatt->GetAktuellesWerkzeug();
        EXPECT_TRUE(!pWerkzeug || pWerkzeug->GetToolID() != static_cast<UINT>(IDS_HE_BOHRUNG_WAHL))
            << "no next drilling starts";
    }
    // The values as the user enters them: two holes of 16 mm, 1.0 and 2.0 from the corner, in the
    // middle of the joist's width.
    for (const auto& [pWert, dWert] : {std::pair<CBasisWert*, double>{&pBohrung->m_Anfang, 1.0},
                                       {&pBohrung->m_Seitenabstand, 0.05},
                                       {&pBohrung->m_Abstand, 1.0},
                                       {&pBohrung->m_Durchmesser, 0.016}})
    {
        static_cast<Double*>(pWert)->m_Value = dWert;
        pWert->m_Status = CBasisWert::kEntered;
    }
    pBohrung->m_Anzahl.m_Value = 2;
    pBohrung->m_Anzahl.m_Status = CBasisWert::kEntered;
    // The dialog's rows show them, as after typing; OK takes the rows' values.
    pDialog->ReRead();
    // A press on OK: the button has the focus.
    pDialog->GetDlgItem(IDOK)->SetFocus();
    pDialog->SendMessage(WM_COMMAND, IDOK);
    AfxPumpMessages();

    ASSERT_EQ(pHolz->GetBohrungen().GetSize(), 2);
    for (int i = 1; i <= 2; ++i)
    {
        const CPunkt start = pHolz->GetBohrungen().GetAt(i)->GetStartPunkt();
        EXPECT_NEAR(start.y, 0.05, 1e-9) << "across the middle of the joist's width";
    }
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_BOHRUNG_WAHL))
        << "the next drilling starts at once";

    // The project kept, so that closing it asks nothing.
    erstes_haus::Taste(*pBlatt, VK_ESCAPE);
    m_User.Choose(CString(m_Folder / "Bohrung.tam"), 1);
    Menu(ID_FILE_SAVE_AS);
}
} // namespace cam_drill_test
