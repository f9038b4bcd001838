// Cut off > At edge in the running program, on a project with members saved and opened again: two
// joists beside the computed house, the second lying across the first short of its end. Edit > 3D - CAM, the
// first joist's end head clicked and Enter, then the second joist's edge clicked: the plane through that edge
// along the view cuts the head. The sheet then shows the background where the cut part was, and the project
// saved and opened again holds the same body and the same store.
#include "app/tests/CamSchritte.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "graphics/objects/GOText.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/crosssections/Querschnitt.h"
#include "model/machining/Abschneiden.h"
#include "model/machining/Holzbeschriftung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/positions/Balken.h"
#include "model/positions/BasePosition.h"
#include "model/tests/TraegerTestHilfen.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace cam_cut_off_test
{
class UiCamCutOff : public cam_schritte::CamTest
{
protected:
    CString File(const char* name) const { return m_Folder / name; }

    // A joist along x on a roof plane, its outline from a to b.
    static void Balken(const CPunkt& a, const CPunkt& b)
    {
        ASSERT_NE(cam_schritte::DachHolz(a, b, CPunkt(1, 0, 0)), nullptr);
    }
    // A new project with its roof computed and two joists beside the house, the second lying across
    // the first short of its end.
    void ZweiBalken()
    {
        ASSERT_TRUE(NeuesDach());
        Balken(CPunkt(12, 0, 0), CPunkt(16, 0.1, 0));
        Balken(CPunkt(14.5, -1, 0.2), CPunkt(14.6, 1, 0.2));
    }
    // The faces of the member's body in order: each its kind and its corners to the tenth of a
    // millimetre.
    static std::vector<std::string> Flaechen(const CHolz& holz)
    {
        std::vector<std::string> flaechen;
        const CHolzMultiPlane& koerper = *holz.GetKoerper();
        for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        {
            const CHolzFlaeche& flaeche = *koerper.GetFlaeche(i);
            std::string text = std::to_string(flaeche.GetFlaechenArt());
            for (int k = 1; k <= flaeche.GetAnzahlKanten(); ++k)
            {
                const CPunkt& p = *flaeche.GetKante(k, FALSE)->GetAnfangsPunkt();
                char ecke[64];
                std::snprintf(ecke, sizeof ecke, " (%.4f %.4f %.4f)", p.x, p.y, p.z);
                text += ecke;
            }
            flaechen.push_back(text);
        }
        return flaechen;
    }

    ScratchFolder m_Folder;
    ScriptedUser m_User;
};

TEST_F(UiCamCutOff, AnEdgeCutsTheClickedHeadAwayOnTheSheetAndTheCutIsStoredWithTheProject)
{
    // The project with its two joists, saved and opened again.
    ZweiBalken();
    ASSERT_FALSE(HasFatalFailure());
    m_User.Choose(File("Balken.tam"), 1);
    Menu(ID_FILE_SAVE_AS);
    Menu(ID_FILE_NEW);
    m_User.Choose(File("Balken.tam"), 0);
    Menu(ID_FILE_OPEN);
    CHolz* pHolz = cam_schritte::HolzAb(12.0);
    ASSERT_NE(pHolz, nullptr) << "the joist came back with its body";

    ASSERT_TRUE(IsMenuEntryEnabled(*m_pFrame, ID_EDIT_CAM)) << "a project with members";
    CBlattHolzedit* pBlatt = CamBlatt();
    ASSERT_NE(pBlatt, nullptr);
    // The part beyond the crossing joist, seen from above, and the part that stays.
    const CPunkt abgeschnitten(15.5, 0.05, 0.0), bleibt(13.0, 0.05, 0.0);
    ASSERT_FALSE(cam_schritte::ZeigtHintergrund(*pBlatt, abgeschnitten, "ui-cam-cut-off-vorher.bmp"));

    Menu(ID_HE_ABSCHNEIDEN_KANTE);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_ABSCHNEIDEN_KANTE_WAHL))
        << "the pick of the heads runs";
    erstes_haus::Klicke(*pBlatt, CPunkt(15.95, 0.05, 0.0));
    erstes_haus::Taste(*pBlatt, VK_RETURN);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_ABSCHNEIDEN_KANTE_SCHRITT))
        << "the pick of the edge runs";
    erstes_haus::Klicke(*pBlatt, CPunkt(14.5, 0.6, 0.2));

    ASSERT_EQ(pHolz->GetBearbeitungen().GetCount(), 1);
    ASSERT_NE(pHolz->GetKoerper(), nullptr);
    EXPECT_NE(
        dynamic_cast<CAbschneiden*>(static_cast<CBaseBearbeitung*>(*pHolz->GetBearbeitungen().GetHead())),
        nullptr);
    EXPECT_NEAR(cam_schritte::AusdehnungX(*pHolz).first, 12.0, 1e-9);
    EXPECT_NEAR(cam_schritte::AusdehnungX(*pHolz).second, 14.5, 1e-9) << "cut at the crossing joist's edge";
    EXPECT_TRUE(cam_schritte::ZeigtHintergrund(*pBlatt, abgeschnitten, "ui-cam-cut-off-nachher.bmp"));
    EXPECT_FALSE(cam_schritte::ZeigtHintergrund(*pBlatt, bleibt, "ui-cam-cut-off-nachher.bmp"));

    // The pick given up and the project saved again, opened again: the same member of its position with
    // the same body and its cut-off. Nothing but the store holds the positions then.
    const std::vector<std::string> koerper = Flaechen(*pHolz);
    erstes_haus::Taste(*pBlatt, VK_ESCAPE);
    Menu(ID_FILE_SAVE);
    Menu(ID_FILE_NEW);
    m_User.Choose(File("Balken.tam"), 0);
    Menu(ID_FILE_OPEN);
    pHolz = cam_schritte::HolzAb(12.0);
    ASSERT_NE(pHolz, nullptr);
    EXPECT_NE(pHolz->GetPosition(), nullptr);
    EXPECT_EQ(Flaechen(*pHolz), koerper);
    ASSERT_EQ(pHolz->GetBearbeitungen().GetCount(), 1);
    EXPECT_NE(
        dynamic_cast<CAbschneiden*>(static_cast<CBaseBearbeitung*>(*pHolz->GetBearbeitungen().GetHead())),
        nullptr);
}

// Timber Text K1/K2 on the same two joists: the first joist's end head clicked gives it an inscription
// whose "User text" dialog opens at once; the text typed into it shows on the joist's top face in the
// sheet's drawing as soon as the dialog takes it, while the dialog stays open.
TEST_F(UiCamCutOff, TimberTextOpensUserTextAndTheTypedTextShowsOnThePickedFace)
{
    ZweiBalken();
    ASSERT_FALSE(HasFatalFailure());
    CHolz* pHolz = cam_schritte::HolzAb(12.0);
    ASSERT_NE(pHolz, nullptr);
    CBlattHolzedit* pBlatt = CamBlatt();
    ASSERT_NE(pBlatt, nullptr);

    ASSERT_TRUE(IsMenuEntryEnabled(*m_pFrame, ID_HE_BESCHRIFTUNG));
    Menu(ID_HE_BESCHRIFTUNG);
    ASSERT_TRUE(cam_schritte::LaeuftSchritt(*pBlatt, IDS_HE_BESCHRIFTUNG_WAHL))
        << "the pick of the timber side runs";
    erstes_haus::Klicke(*pBlatt, CPunkt(15.95, 0.05, 0.0));

    ASSERT_EQ(pHolz->GetBearbeitungen().GetCount(), 1);
    auto* pText =
        dynamic_cast<CHolzbeschriftung*>(static_cast<CBaseBearbeitung*>(*pHolz->GetBearbeitungen().GetHead()));
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->m_Kopf.m_Value, CHolzFlaeche::kEndKopf) << "measured from the clicked head";
    auto* pDialog = dynamic_cast<CGenericDialog*>(pText->GetDialog());
    ASSERT_NE(pDialog, nullptr) << "its dialog is open";
    CString titel;
    pDialog->GetWindowText(titel);
    EXPECT_EQ(titel, LoadLanguageString(IDS_BESCHRIFTUNG_DIALOG));

    // The text typed: the drawing shows it at once, on the joist's top face.
    auto* pFeld = dynamic_cast<CEingabeFeld*>(pText->GetEingabe(IDS_BESCHRIFTUNG_TEXT, 0));
    ASSERT_NE(pFeld, nullptr);
    CWnd* pEdit = pFeld->GetEditWindow();
    ASSERT_NE(pEdit, nullptr);
    // Typed and left, where the dialog takes an entry; the leaving is told to the field itself, since
    // the window system's focus may come late on a busy machine.
    pEdit->SetWindowText("A-12");
    pEdit->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(pDialog->GetDlgItem(IDOK)->m_hWnd));
    AfxPumpMessages();
    EXPECT_EQ(pText->m_Text.GetString(), CString("A-12"));
    const CGOText* pGezeigt = nullptr;
    const CGraphObjArray& objekte = pBlatt->GetBereich(0)->GetZeichnung()->GetGOListe();
    for (int i = objekte.m_nBase; i <= objekte.GetUpperBound(); ++i)
        if (const auto* pGOText = dynamic_cast<const CGOText*>(objekte.GetAt(i));
            pGOText && pGOText->GetText() == CString("A-12"))
            pGezeigt = pGOText;
    ASSERT_NE(pGezeigt, nullptr) << "the typed text is drawn while the dialog is open";
    ASSERT_NE(pText->GetBezugskante(), nullptr);
    CPunkt minimum, maximum;
    pHolz->GetKoerper()->HuellKoerper(minimum, maximum, CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
    EXPECT_NEAR(pText->GetBezugskante()->GetAnfangsPunkt()->z, maximum.z, 1e-9) << "on the top face";
    EXPECT_NEAR(pText->GetBezugskante()->GetAnfangsPunkt()->x, maximum.x, 1e-9) << "at the end head";
    erstes_haus::NeuesBild(*pBlatt, "ui-cam-timber-text.bmp");
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    AfxPumpMessages();
}
} // namespace cam_cut_off_test
