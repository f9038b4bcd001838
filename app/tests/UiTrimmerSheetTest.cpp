// The trimmer sheet in the running program: Edit > Roof timber... > "User defined trimmer" opens it
// with the whole building from above and its menu, and the roof-timber sheet's commands open that
// sheet in its place; on a computed house "Select plane" and "New trimmer" without a plane start
// the roof-plane pick, a picked plane is the one the trimmer's dialog reads while the sheet is
// active, and "New trimmer" then picks the plane's division members or says that there are none;
// "Edit trimmer" and "Delete trimmer" say that there is no trimmer to pick. On a house with the timber macros run, a lone trimmer is taken by Edit at once and its dialog
// opens; Delete with that dialog open closes it and takes the trimmer out of the project.
#include "app/shell/TamrolDialogFrame.h"
#include "app/shell/TamrolZeichnungsUmgebung.h"
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/Blaetter.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/general/DialogFrame.h"
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "drawings/kinds/Zeichnung3DDrauf.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/FreierWechsel.h"
#include "model/positions/WechselBlattAuswahl.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/SettingsTestSupport.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "sheets/tools/WZAuswahl.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/KantenPfetteIds.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui_trimmer_sheet_test
{
class UiTrimmerSheet : public TamrolShownSheetTest
{
};

// The sheet over the computed 10 x 8 hipped house.
class UiTrimmerSheetOfAHouse : public TamrolDachRechteckTest
{
protected:
    void SetUp() override
    {
        TamrolDachRechteckTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_pBlatt = OeffneBlatt<CBlattWechsel>(ID_INPUT_TRIMMERS);
        ASSERT_NE(m_pBlatt, nullptr);
    }
    // The command, sent as the menu sends it; the message boxes it showed.
    std::vector<std::string> Befehl(UINT nBefehl)
    {
        RecordedMessageBoxes boxen;
        m_pFrame->SendMessage(WM_COMMAND, nBefehl);
        AfxPumpMessages();
        return RecordedMessageBoxes::Texts();
    }
    UINT WerkzeugId() const
    {
        const CWZBase* pWerkzeug = m_pBlatt->GetAktuellesWerkzeug();
        return pWerkzeug ? pWerkzeug->GetToolID() : 0;
    }

    CBlattWechsel* m_pBlatt = nullptr;
};

// The same sheet with the timber macros run on the house, its roof planes carrying rafters.
class UiTrimmerSheetOfATimberedHouse : public UiTrimmerSheetOfAHouse
{
protected:
    void SetUp() override
    {
        m_Holzmakros.Installiere();
        UiTrimmerSheetOfAHouse::SetUp();
    }
    void TearDown() override
    {
        // A dialog still open closes as the user's Cancel closes it.
        for (CFlaechenPosition* pPosition : WechselPositionen())
            if (auto* pDialog = dynamic_cast<CWnd*>(pPosition->GetMuster()->GetDialog()))
                pDialog->SendMessage(WM_COMMAND, IDCANCEL);
        // So does one whose trimmer has gone, lest closing the project wait on it.
        if (auto* pDialog = dynamic_cast<CWnd*>(CDialogFrame::Get().GetGenericDialog()))
            pDialog->SendMessage(WM_COMMAND, IDCANCEL);
        UiTrimmerSheetOfAHouse::TearDown();
        m_Holzmakros.Entferne();
    }
    // The plane is picked as the plane pick ends, then the trimmer between two neighbouring rafters
    // as the member pick ends, and confirmed with a cross-section.
    void SetzeWechsel(CTraegerFlaeche& flaeche)
    {
        CRefPointer<CWZFlaechenAuswahl<CTraegerFlaeche>> pFlaechenWahl(
            new CWZFlaechenAuswahl<CTraegerFlaeche>(ID_WECHSEL_DACHFLAECHE, m_pBlatt, m_pBlatt->GetBereich(0),
                                                    m_pBlatt, 1, 1, nullptr, nullptr, 0, 2, TRUE));
        pFlaechenWahl->AddFlaecheMitStift(&flaeche, &flaeche, CBlattHolz::kWahlStift, TRUE, FALSE);
        m_pBlatt->DTCB_OnEnd(*pFlaechenWahl);
        const CTeilung* pTeilung = CTeilung::FindeTeilung(&flaeche);
        ASSERT_NE(pTeilung, nullptr);
        std::vector<CHolz*> sparren;
        for (POSITION pos = pTeilung->GetPositionen().GetHeadPosition(); pos;)
            if (const CTeilungsPosition* pPosition = pTeilung->GetPositionen().GetNext(pos);
                pPosition->GetHolzAnzahl() > 0)
                sparren.push_back(pPosition->GetHolzNr(0));
        ASSERT_GE(sparren.size(), 4u) << "the macros gave the plane rafters";
        CRefPointer<CWZGraphObjAuswahl<CHolz>> pHolzWahl(
            new CWZGraphObjAuswahl<CHolz>(ID_WECHSEL_NEU, m_pBlatt, m_pBlatt->GetBereich(0), m_pBlatt, 0, 2,
                                          nullptr, nullptr, 0, CWZBase::kOption2));
        const std::size_t nMitte = sparren.size() / 2;
        for (CHolz* pSparren : {sparren[nMitte - 1], sparren[nMitte]})
            pHolzWahl->AddObjekt(pSparren, pSparren, TRUE, FALSE);
        m_pBlatt->DTCB_OnEnd(*pHolzWahl);
        const std::vector<CFlaechenPosition*> positionen = WechselPositionen();
        ASSERT_EQ(positionen.size(), 1u) << "the trimmer is in the project";
        auto* pWechsel = dynamic_cast<CFreierWechsel*>(positionen.front()->GetMuster());
        ASSERT_NE(pWechsel->GetDialog(), nullptr) << "the new trimmer's dialog is open";
        // The user types the cross-section, leaving each field for OK, and presses OK.
        auto& dialog = dynamic_cast<CGenericDialog&>(*pWechsel->GetDialog());
        for (const auto& [nWert, pszText] : {std::pair{IDV_WECHSEL_BREITE, "0.08"},
                                             {IDV_WECHSEL_STAERKE, "0.2"},
                                             {IDV_FREIER_WECHSEL_PUNKT_Y, "2"}})
        {
            CEingabeFeld* pFeld = dialog.GetFeld(nWert);
            ASSERT_NE(pFeld, nullptr) << nWert;
            pFeld->GetEditWindow()->SetWindowText(pszText);
            pFeld->GetEditWindow()->SendMessage(WM_KILLFOCUS,
                                                reinterpret_cast<WPARAM>(dialog.GetDlgItem(IDOK)->m_hWnd));
        }
        RecordedMessageBoxes boxen;
        CWnd* pOk = dialog.GetDlgItem(IDOK);
        dialog.GotoDlgCtrl(pOk);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(pOk->m_hWnd));
        ASSERT_TRUE(RecordedMessageBoxes::Texts().empty());
        AfxPumpMessages();
        ASSERT_EQ(pWechsel->GetDialog(), nullptr) << "OK closed the dialog";
        ASSERT_EQ(positionen.front()->GetHolzAnzahl(), 1) << "the trimmer got its member";
    }
    // The project's trimmer positions.
    static std::vector<CFlaechenPosition*> WechselPositionen()
    {
        std::vector<CFlaechenPosition*> positionen;
        CTypIter<CFlaechenPosition> iter;
        while (CFlaechenPosition* pPosition = iter.GetNext())
            if (dynamic_cast<CFreierWechsel*>(pPosition->GetMuster()))
                positionen.push_back(pPosition);
        return positionen;
    }

    CHolzmakroProfil m_Holzmakros;
    CInstalledTamrolDialogFrame m_DialogFrame;
    // The sheet's top view reaches the roof and its members through the program's own environment.
    CTamrolZeichnungsUmgebung m_Umgebung;
    CScopedInstall<const CZeichnungsUmgebung> m_UmgebungInstalliert{&m_Umgebung};
};

TEST_F(UiTrimmerSheet, ShowsTheBuildingFromAboveWithItsMenu)
{
    auto* pBlatt = OeffneBlatt<CBlattWechsel>(ID_INPUT_TRIMMERS);
    ASSERT_NE(pBlatt, nullptr);
    ASSERT_NE(pBlatt->GetBereich(0), nullptr);
    EXPECT_NE(dynamic_cast<CZeichnung3DDrauf*>(pBlatt->GetBereich(0)->GetZeichnung()), nullptr);
    const struct
    {
        UINT nBefehl;
        const char* pszMenu;
    } eintraege[] = {{ID_WECHSEL_DACHFLAECHE, "Select roof &plane"},
                     {ID_WECHSEL_NEU, "&New trimmer..."},
                     {ID_WECHSEL_BEARBEITEN, "&Edit trimmer..."},
                     {ID_WECHSEL_LOESCHEN, "&Delete trimmer"}};
    for (const auto& eintrag : eintraege)
    {
        CString text;
        ASSERT_GT(m_pFrame->GetMenu()->GetMenuString(eintrag.nBefehl, text, MF_BYCOMMAND), 0)
            << eintrag.nBefehl;
        CString ohneKuerzel(eintrag.pszMenu);
        ohneKuerzel.Remove('&');
        EXPECT_TRUE(text == CString(eintrag.pszMenu) || text == ohneKuerzel) << static_cast<LPCTSTR>(text);
        EXPECT_TRUE(IsMenuEntryEnabled(*m_pFrame, eintrag.nBefehl)) << eintrag.nBefehl;
    }
    EXPECT_EQ(CWechselBlattAuswahl::Get().GetAktiveWechselFlaeche(), nullptr) << "no plane picked yet";
}

TEST_F(UiTrimmerSheet, TheRoofTimberCommandsOpenTheirOwnSheetInPlaceOfIt)
{
    // The active sheet is of exactly the class and shows the menu entry of its kind.
    const auto aktiv = [this](CRuntimeClass* pKlasse, UINT nMenuEintrag)
    {
        const auto* pBlatt = dynamic_cast<CArbeitsBlatt*>(m_pFrame->GetAktivesBlatt());
        CString text;
        return pBlatt && pBlatt->GetRuntimeClass() == pKlasse &&
               m_pFrame->GetMenu()->GetMenuString(nMenuEintrag, text, MF_BYCOMMAND) > 0;
    };
    // The trimmer sheet is built on the roof-timber sheet, yet is none to that one's commands.
    // The purlins' view shows its own menu.
    for (const auto& [nBefehl, nEintrag] : {std::pair<UINT, UINT>{ID_VIEW_TIMBER_SHEET, ID_SPARREN_ALLE_PROFILE},
                                           {ID_INPUT_PURLINS, ID_FIRSTPFETTEN_ALLE_FIRSTE}})
    {
        ASSERT_NE(OeffneBlatt<CBlattWechsel>(ID_INPUT_TRIMMERS), nullptr);
        EXPECT_TRUE(aktiv(RUNTIME_CLASS(CBlattWechsel), ID_WECHSEL_NEU));
        m_pFrame->SendMessage(WM_COMMAND, nBefehl);
        AfxPumpMessages();
        EXPECT_TRUE(aktiv(RUNTIME_CLASS(CBlattHolz), nEintrag)) << nBefehl;
    }
}

TEST_F(UiTrimmerSheetOfAHouse, APickedPlaneIsTheOneItsCommandsAndTheTrimmersDialogWorkOn)
{
    // Without a plane, "New trimmer" picks one first.
    for (const UINT nBefehl : {ID_WECHSEL_DACHFLAECHE, ID_WECHSEL_NEU})
    {
        EXPECT_TRUE(Befehl(nBefehl).empty()) << nBefehl;
        EXPECT_EQ(WerkzeugId(), nBefehl);
    }
    const std::vector<CTraegerFlaeche*> flaechen = CBlattHolz::SparrenFlaechen();
    ASSERT_FALSE(flaechen.empty());
    CTraegerFlaeche* pFlaeche = flaechen.front();
    CRefPointer<CWZFlaechenAuswahl<CTraegerFlaeche>> pWahl(
        new CWZFlaechenAuswahl<CTraegerFlaeche>(ID_WECHSEL_DACHFLAECHE, m_pBlatt, m_pBlatt->GetBereich(0),
                                                m_pBlatt, 1, 1, nullptr, nullptr, 0, 2, TRUE));
    pWahl->AddFlaecheMitStift(pFlaeche, pFlaeche, CBlattHolz::kWahlStift, TRUE, FALSE);
    m_pBlatt->DTCB_OnEnd(*pWahl);
    EXPECT_EQ(m_pBlatt->GetWechselFlaeche(), pFlaeche);
    EXPECT_EQ(CWechselBlattAuswahl::Get().GetAktiveWechselFlaeche(), pFlaeche);

    // The plane's division members are picked; a plane whose rafters have no members yet has none.
    bool bMitHoelzern = false;
    if (const CTeilung* pTeilung = CTeilung::FindeTeilung(pFlaeche))
        for (POSITION pos = pTeilung->GetPositionen().GetHeadPosition(); pos;)
            if (const CTeilungsPosition* pPosition = pTeilung->GetPositionen().GetNext(pos))
                bMitHoelzern = bMitHoelzern || pPosition->GetHolzAnzahl() > 0;
    const std::vector<std::string> meldungen = Befehl(ID_WECHSEL_NEU);
    if (bMitHoelzern)
    {
        EXPECT_TRUE(meldungen.empty());
        EXPECT_EQ(WerkzeugId(), static_cast<UINT>(ID_WECHSEL_NEU));
    }
    else
        EXPECT_EQ(meldungen,
                  std::vector<std::string>{std::string(LoadLanguageString(IDS_KEINE_HOELZER_ZUR_WAHL))});
}

TEST_F(UiTrimmerSheetOfAHouse, EditAndDeleteSayWhenThereIsNoTrimmerToPick)
{
    for (const UINT nBefehl : {ID_WECHSEL_BEARBEITEN, ID_WECHSEL_LOESCHEN})
    {
        EXPECT_EQ(Befehl(nBefehl),
                  std::vector<std::string>{std::string(LoadLanguageString(IDS_KEINE_HOELZER_ZUR_WAHL))})
            << nBefehl;
        EXPECT_EQ(m_pFrame->GetAktivesBlatt(), m_pBlatt);
        EXPECT_EQ(WerkzeugId(), 0u) << nBefehl;
    }
}

TEST_F(UiTrimmerSheetOfATimberedHouse, EditTakesALoneTrimmerAndDeleteClosesItsOpenDialog)
{
    const std::vector<CTraegerFlaeche*> flaechen = CBlattHolz::SparrenFlaechen();
    ASSERT_FALSE(flaechen.empty());
    ASSERT_NO_FATAL_FAILURE(SetzeWechsel(*flaechen.front()));
    const std::vector<CFlaechenPosition*> positionen = WechselPositionen();
    ASSERT_EQ(positionen.size(), 1u);
    CFreierWechsel* pWechsel = dynamic_cast<CFreierWechsel*>(positionen.front()->GetMuster());

    EXPECT_TRUE(Befehl(ID_WECHSEL_BEARBEITEN).empty()) << "a lone trimmer is no failure to pick";
    ASSERT_NE(pWechsel->GetDialog(), nullptr) << "its dialog is open";
    ASSERT_EQ(CDialogFrame::Get().GetGenericDialog(), pWechsel->GetDialog());

    EXPECT_TRUE(Befehl(ID_WECHSEL_LOESCHEN).empty());
    EXPECT_TRUE(WechselPositionen().empty()) << "the trimmer left the project";
    EXPECT_EQ(CDialogFrame::Get().GetGenericDialog(), nullptr) << "its dialog closed";
    EXPECT_EQ(Befehl(ID_WECHSEL_BEARBEITEN),
              std::vector<std::string>{std::string(LoadLanguageString(IDS_KEINE_HOELZER_ZUR_WAHL))});
}
} // namespace ui_trimmer_sheet_test
