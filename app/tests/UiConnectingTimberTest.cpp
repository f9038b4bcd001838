// The connecting timber in the running program: Edit > Roof timber... > "User defined timber" >
// "Connecting timber" over a joist beside the computed house and a beam across its end. The joist is
// clicked after its middle (its end is the one measured from), then the beam; the editor's dialog
// opens, and the distance and angle typed into it build the timber between the two, cut at both.
// Typing again moves the same two cuts; OK leaves the picks; "Edit..." on the timber opens the editor
// again with the values its points give, the angle never negative.
#include "app/tests/CamSchritte.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/views/BlattFreiesHolz.h"
#include "app/views/VerbindungsholzEdit.h"
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/SchnittBearbeitung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/members/VerbindungsholzGeometrie.h"
#include "model/positions/BasePosition.h"
#include "model/positions/FreiesHolz.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace ui_connecting_timber_test
{
namespace
{
// The cuts of the member, each with the member it is cut at.
std::vector<CSchnittBearbeitung*> Schnitte(const CHolz& holz)
{
    std::vector<CSchnittBearbeitung*> schnitte;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        if (auto* pSchnitt = dynamic_cast<CSchnittBearbeitung*>(pBearbeitung.operator CBaseBearbeitung*()))
            schnitte.push_back(pSchnitt);
    return schnitte;
}

// The least and greatest corner of the member's body along the world axes.
std::pair<CPunkt, CPunkt> Ausdehnung(const CHolz& holz)
{
    CPunkt minimum, maximum;
    holz.GetKoerper()->HuellKoerper(minimum, maximum, CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
    return {minimum, maximum};
}
} // namespace

class UiConnectingTimber : public cam_schritte::FreiesHolzBlattTest
{
protected:
    void SetUp() override
    {
        cam_schritte::FreiesHolzBlattTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The joist along x from 12 to 16; the beam along y across its end, from x 16 to 16.1.
        m_pBalken = cam_schritte::DachHolz(CPunkt(12, 0, 0), CPunkt(16, 0.1, 0), CPunkt(1, 0, 0));
        m_pTraeger = cam_schritte::DachHolz(CPunkt(16, -2, 0), CPunkt(16.1, 2, 0), CPunkt(0, 1, 0));
        ASSERT_TRUE(m_pBalken && m_pTraeger);
        m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    }
    CGenericDialog* Dialog() const
    {
        CVerbindungsholz_edit* pEditor = m_pBlatt->GetVerbindungsholzEditor();
        return pEditor ? dynamic_cast<CGenericDialog*>(pEditor->GetDialog()) : nullptr;
    }
    // The text typed into the value's row, as the user leaves the row.
    static void Tippe(CGenericDialog& dialog, UINT nWert, const char* pszText)
    {
        CEingabeFeld* pFeld = dialog.GetFeld(nWert);
        ASSERT_NE(pFeld, nullptr) << nWert;
        pFeld->GetEditWindow()->SetWindowText(pszText);
        dialog.OnChange(nWert);
        AfxPumpMessages();
    }
    // The timber's member, checked to join the joist at its start and the beam at its end, each by
    // one cut the computation made.
    CHolz* GeprueftesVerbindungsholz()
    {
        CVerbindungsholz_edit* pEditor = m_pBlatt->GetVerbindungsholzEditor();
        CHolz* pHolz = pEditor && pEditor->GetPosition() ? pEditor->GetPosition()->GetHolzNr(1) : nullptr;
        if (!pHolz || !pHolz->GetKoerper())
        {
            ADD_FAILURE() << "the connecting timber has a member with a body";
            return nullptr;
        }
        const std::vector<CSchnittBearbeitung*> schnitte = Schnitte(*pHolz);
        EXPECT_EQ(schnitte.size(), 2u) << "one cut at each member, however often it was built";
        for (CSchnittBearbeitung* pSchnitt : schnitte)
        {
            EXPECT_EQ(pSchnitt->GetModus(), CSchnittBearbeitung::kModusVerbindungsHolz);
            EXPECT_EQ(pSchnitt->IstUserBearbeitung(), 0);
        }
        for (CHolz* pAn : {m_pBalken, m_pTraeger})
            EXPECT_EQ(Schnitte(*pAn).size(), 1u) << "the member it is cut at lists the cut once";
        return pHolz;
    }

    CHolz* m_pBalken = nullptr;
    CHolz* m_pTraeger = nullptr;
};

TEST_F(UiConnectingTimber, TwoClickedMembersAreJoinedAtTheTypedAngleAndTheTimberOpensAgainWithItsValues)
{
    constexpr double kGrad = std::numbers::pi / 180.0;
    Menu(ID_FREIHOLZ_VERBINDUNGSHOLZ);
    ASSERT_EQ(WerkzeugId(), static_cast<UINT>(ID_FREIHOLZ_HOLZ1)) << "Timber1 is asked for";
    erstes_haus::Klicke(*m_pBlatt, CPunkt(15.0, 0.05, 0.0));
    ASSERT_EQ(WerkzeugId(), static_cast<UINT>(ID_FREIHOLZ_HOLZ2)) << "Timber2 is asked for";
    // Clicking the joist again picks nothing: it is chosen already.
    erstes_haus::Klicke(*m_pBlatt, CPunkt(13.0, 0.05, 0.0));
    ASSERT_EQ(WerkzeugId(), static_cast<UINT>(ID_FREIHOLZ_HOLZ2));
    erstes_haus::Klicke(*m_pBlatt, CPunkt(16.05, 1.0, 0.0));

    CVerbindungsholz_edit* pEditor = m_pBlatt->GetVerbindungsholzEditor();
    ASSERT_NE(pEditor, nullptr) << "the second member opened the editor";
    EXPECT_EQ(pEditor->GetTyp(), 5);
    EXPECT_EQ(pEditor->GetHolz1(), m_pBalken);
    EXPECT_EQ(pEditor->GetHolz2(), m_pTraeger);
    EXPECT_EQ(pEditor->GetEnde1(), kVerbindungsEndeEnde) << "the joist was clicked after its middle";
    EXPECT_EQ(pEditor->GetEnde2(), kVerbindungsEndeEnde);
    EXPECT_EQ(pEditor->GetVerbindungsholz().GetBenutzerBezeichnungId(), IDS_KIND_CONNECTING);
    CGenericDialog* pDialog = Dialog();
    ASSERT_NE(pDialog, nullptr) << "its dialog is open";
    for (const UINT nWert : {IDV_FREIESHOLZ_BREITE, IDV_FREIESHOLZ_STAERKE, IDV_VERBINDUNGSHOLZ_ABSTAND,
                             IDV_VERBINDUNGSHOLZ_WINKEL})
        EXPECT_NE(pDialog->GetFeld(nWert), nullptr) << nWert;

    // 1 m from the joist's end at 45 degrees: from (15, 0.05) to the beam's axis at x 16.05.
    Tippe(*pDialog, IDV_VERBINDUNGSHOLZ_ABSTAND, "1");
    Tippe(*pDialog, IDV_VERBINDUNGSHOLZ_WINKEL, "45");
    ASSERT_NO_FATAL_FAILURE();
    CFreiesHolz& holz = pEditor->GetVerbindungsholz();
    EXPECT_NEAR(holz.m_Anfangspunkt.x, 15.0, 1e-6);
    EXPECT_NEAR(holz.m_Endpunkt.x, 16.05, 1e-6);
    EXPECT_NEAR(holz.m_Endpunkt.y - holz.m_Anfangspunkt.y, 1.05, 1e-6) << "45 degrees";
    CHolz* pHolz = GeprueftesVerbindungsholz();
    ASSERT_NE(pHolz, nullptr);
    // Cut at the joist's side towards it and at the beam's side facing it.
    const auto [minimum, maximum] = Ausdehnung(*pHolz);
    EXPECT_GT(minimum.y, 0.1 - 1e-6);
    EXPECT_LT(maximum.x, 16.0 + 1e-6);
    EXPECT_GT(maximum.x, 15.9);
    erstes_haus::NeuesBild(*pDialog, "ui-connecting-timber-dialog.bmp");
    erstes_haus::NeuesBild(*m_pBlatt, "ui-connecting-timber-45.bmp");

    // A negative angle takes the other side of the beam; the same two cuts follow.
    Tippe(*pDialog, IDV_VERBINDUNGSHOLZ_WINKEL, "-45");
    EXPECT_NEAR(holz.m_Endpunkt.y - holz.m_Anfangspunkt.y, -1.05, 1e-6);
    ASSERT_EQ(GeprueftesVerbindungsholz(), pHolz);
    cam_schritte::BestaetigeDialog(*pDialog);
    EXPECT_EQ(Dialog(), nullptr) << "OK closed the dialog";
    EXPECT_FALSE(m_pBalken->GetStatus() & CGraphObjDaten::GO_AUSGEWAEHLT) << "the picks are left";

    // "Edit..." on the timber: its values back from its points, the angle positive.
    Menu(ID_FREIHOLZ_BEARBEITEN);
    erstes_haus::Klicke(*m_pBlatt, 0.5 * (holz.m_Anfangspunkt + holz.m_Endpunkt));
    CVerbindungsholz_edit* pWieder = m_pBlatt->GetVerbindungsholzEditor();
    ASSERT_NE(pWieder, nullptr);
    EXPECT_EQ(&pWieder->GetVerbindungsholz(), &holz);
    EXPECT_EQ(pWieder->GetHolz1(), m_pBalken);
    EXPECT_EQ(pWieder->GetHolz2(), m_pTraeger);
    EXPECT_NEAR(pWieder->m_VerbindungsAbstand.m_Value, 1.0, 1e-6);
    EXPECT_NEAR(pWieder->m_VerbindungsWinkel.m_Value, 45.0 * kGrad, 1e-6);
    EXPECT_TRUE(m_pBalken->GetStatus() & CGraphObjDaten::GO_AUSGEWAEHLT) << "its members highlighted";
    pDialog = Dialog();
    ASSERT_NE(pDialog, nullptr) << "the editor's dialog opened again";
    // Building it again with the values read back changes nothing and adds no cut.
    Tippe(*pDialog, IDV_VERBINDUNGSHOLZ_ABSTAND, "1");
    EXPECT_NEAR(holz.m_Endpunkt.y - holz.m_Anfangspunkt.y, 1.05, 1e-6);
    ASSERT_EQ(GeprueftesVerbindungsholz(), pHolz);
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    AfxPumpMessages();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_FALSE(m_pBalken->GetStatus() & CGraphObjDaten::GO_AUSGEWAEHLT);
    ASSERT_NE(pWieder->GetPosition(), nullptr);
    EXPECT_TRUE(pWieder->GetPosition()->IsInDataBase()) << "Cancel keeps the timber";
}

TEST_F(UiConnectingTimber, EscapeInEitherPickGivesTheTimberUpAndTheDialogShowsInEveryLanguage)
{
    for (const int nSchritte : {1, 2})
    {
        Menu(ID_FREIHOLZ_VERBINDUNGSHOLZ);
        if (nSchritte == 2)
            erstes_haus::Klicke(*m_pBlatt, CPunkt(15.0, 0.05, 0.0));
        erstes_haus::Taste(*m_pBlatt, VK_ESCAPE);
        EXPECT_EQ(WerkzeugId(), 0u) << nSchritte;
        EXPECT_EQ(m_pBlatt->GetVerbindungsholzEditor(), nullptr);
    }
    for (const char* pszSprache : {"Sprache.DLL", "SpracheE.DLL", "SpracheI.DLL"})
    {
        const ScopedLanguageLibrary sprache(pszSprache);
        ASSERT_TRUE(sprache.IsLoaded()) << pszSprache;
        Menu(ID_FREIHOLZ_VERBINDUNGSHOLZ);
        // Picked before the joist's middle, the distance runs from its start.
        erstes_haus::Klicke(*m_pBlatt, CPunkt(13.0, 0.05, 0.0));
        erstes_haus::Klicke(*m_pBlatt, CPunkt(16.05, 1.0, 0.0));
        CVerbindungsholz_edit* pEditor = m_pBlatt->GetVerbindungsholzEditor();
        ASSERT_NE(pEditor, nullptr) << pszSprache;
        EXPECT_EQ(pEditor->GetEnde1(), kVerbindungsEndeAnfang);
        CGenericDialog* pDialog = Dialog();
        ASSERT_NE(pDialog, nullptr) << pszSprache;
        erstes_haus::NeuesBild(*pDialog,
                               (std::string("ui-connecting-timber-") + pszSprache + ".bmp").c_str());
        pDialog->SendMessage(WM_COMMAND, IDCANCEL);
        AfxPumpMessages();
    }
}
} // namespace ui_connecting_timber_test
