// The trimmer sheet in the running program: Edit > Roof timber... > "User defined trimmer" opens it
// with the whole building from above and its menu; on a computed house "Select plane" and "New
// trimmer" without a plane start the roof-plane pick, a picked plane is the one the trimmer's
// dialog reads while the sheet is active, and "New trimmer" then picks the plane's division members
// or says that there are none; "Edit trimmer" and "Delete trimmer" say that there is no trimmer to
// pick.
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/Blaetter.h"
#include "drawings/kinds/Zeichnung3DDrauf.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/positions/WechselBlattAuswahl.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "sheets/tools/WZAuswahl.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <string>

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
} // namespace ui_trimmer_sheet_test
