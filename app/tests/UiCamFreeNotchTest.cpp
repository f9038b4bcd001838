// Free notching in the running program, on a project with a joist beside the computed house. Edit >
// 3D - CAM, "Comb, user defined", the joist clicked, then its corner at the foot: the notching's
// dialog opens on step 1; two steps entered, the second on the page the forward arrow turns to (its
// title names it), and OK cuts both notches into the joist and starts the next notching at once.
#include "app/tests/CamSchritte.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "model/machining/FreieAuskaemmung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cam_free_notch_test
{
class UiCamFreeNotch : public cam_schritte::CamTest
{
protected:
    static CFreie_Auskaemmung* AuskaemmungVon(const CHolz& holz)
    {
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
            if (auto* p = dynamic_cast<CFreie_Auskaemmung*>(pBearbeitung.operator CBaseBearbeitung*()))
                return p;
        return nullptr;
    }
    static void Eingeben(CFreie_Auskaemmung& auskaemmung, double d, double w, double t)
    {
        for (const auto& [pWert, dWert] :
             {std::pair{&auskaemmung.m_Abstand, d}, std::pair{&auskaemmung.m_Breite, w},
              std::pair{&auskaemmung.m_Tiefe, t}})
        {
            pWert->m_Value = dWert;
            pWert->m_Status = CBasisWert::kEntered;
        }
    }
    // The text typed into the value's row of the page shown, as the user leaves the row.
    static void Tippe(CGenericDialog& dialog, UINT nWert, const char* pszText)
    {
        CEingabeFeld* pFeld = dialog.GetFeld(nWert);
        ASSERT_NE(pFeld, nullptr) << nWert;
        pFeld->GetEditWindow()->SetWindowText(pszText);
        dialog.OnChange(nWert);
    }
    // Whether a corner of the member's body lies at x (to a tenth of a millimetre).
    static bool HatEckeBei(const CHolz& holz, double x)
    {
        CRefObjectArray<CObjPunkt> punkte;
        holz.GetKoerper()->GetPunkte(punkte);
        for (int i = 1; i <= punkte.GetSize(); ++i)
            if (std::fabs(punkte.GetAt(i)->x - x) < 1e-4)
                return true;
        return false;
    }

    ScratchFolder m_Folder;
    ScriptedUser m_User;
};

TEST_F(UiCamFreeNotch, TwoStepsPagedInTheDialogNotchTheJoistAndTheNextNotchingStartsAtOnce)
{
    CHolz* pHolz = nullptr;
    CBlattHolzedit* pBlatt = CamBlattAmBalken(pHolz);
    ASSERT_NE(pBlatt, nullptr);
    Menu(ID_HE_AUSKAEMMUNG_FREI);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_AUSKAEMMUNG_FREI_WAHL)) << "the member pick runs";
    erstes_haus::Klicke(*pBlatt, CPunkt(14.0, 0.05, 0.0));
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_AUSKAEMMUNG_FREI_PUNKT_WAHL))
        << "one click ends the member pick and the corner pick runs";
    erstes_haus::Klicke(*pBlatt, CPunkt(12.0, 0.0, 0.0));

    CFreie_Auskaemmung* pAuskaemmung = AuskaemmungVon(*pHolz);
    ASSERT_NE(pAuskaemmung, nullptr) << "the corner made the notching";
    EXPECT_EQ(pAuskaemmung->GetTyp(), 4);
    EXPECT_EQ(pAuskaemmung->GetRichtungswahl().m_Value, 1);
    auto* pDialog = dynamic_cast<CGenericDialog*>(pAuskaemmung->GetDialog());
    ASSERT_NE(pDialog, nullptr) << "its dialog is open";
    EXPECT_EQ(pDialog->GetCurrentPage(), 0);
    ASSERT_NE(pDialog->GetFeld(IDS_FREIE_AUSKAEMMUNG_RICHTUNG), nullptr) << "step 1 with the direction";

    // Step 1 typed into its rows; the rows of the later steps' page, hidden, take nothing of it.
    for (const auto& [nWert, pszText] :
         {std::pair{IDS_FREIE_AUSKAEMMUNG_ABSTAND, "0.1"}, std::pair{IDS_FREIE_AUSKAEMMUNG_BREITE, "0.2"},
          std::pair{IDS_FREIE_AUSKAEMMUNG_TIEFE, "0.03"}})
        Tippe(*pDialog, nWert, pszText);
    pDialog->OnNextPage();
    EXPECT_DOUBLE_EQ(pAuskaemmung->GetBreite(1).m_Value, 0.2) << "step 1 kept as typed";
    EXPECT_DOUBLE_EQ(pAuskaemmung->m_Tiefe.m_Value, 0.03) << "step 2 starts with step 1's values";
    EXPECT_EQ(pDialog->GetCurrentPage(), 1);
    EXPECT_EQ(pAuskaemmung->GetAktuellerSchritt(), 2);
    CString titel;
    pDialog->GetWindowText(titel);
    EXPECT_EQ(titel.Right(8), CString(" Nr. = 2"));
    EXPECT_EQ(pDialog->GetFeld(IDS_FREIE_AUSKAEMMUNG_RICHTUNG), nullptr) << "later steps without it";
    Eingeben(*pAuskaemmung, 0.3, 0.2, 0.05);
    pDialog->ReRead();
    // Back to step 1 and forward again: the second step keeps its values.
    pDialog->OnPrevPage();
    EXPECT_EQ(pAuskaemmung->GetAktuellerSchritt(), 1);
    EXPECT_EQ(pDialog->GetCurrentPage(), 0);
    EXPECT_DOUBLE_EQ(pAuskaemmung->m_Breite.m_Value, 0.2);
    pDialog->OnNextPage();
    EXPECT_DOUBLE_EQ(pAuskaemmung->m_Abstand.m_Value, 0.3);
    cam_schritte::BestaetigeDialog(*pDialog);

    ASSERT_EQ(pAuskaemmung->GetSchrittAnzahl(), 2);
    for (const double x : {12.1, 12.3, 12.6, 12.8})
        EXPECT_TRUE(HatEckeBei(*pHolz, x)) << "a notch flank at x " << x;
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_AUSKAEMMUNG_FREI_WAHL))
        << "the next notching starts at once";

    // Escape ends the pick; the notching stays with the joist.
    erstes_haus::Taste(*pBlatt, VK_ESCAPE);
    EXPECT_EQ(AuskaemmungVon(*pHolz), pAuskaemmung);
    m_User.Choose(CString(m_Folder / "Auskaemmung.tam"), 1);
    Menu(ID_FILE_SAVE_AS);
}
} // namespace cam_free_notch_test
