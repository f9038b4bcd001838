// The collar-tie input dialog: nothing without the member sheet; its four pages with their titles
// and help topics, the items with their help numbers, the tie's own record on page 0, the trimming
// template's sizes on pages 2 and 3, the height disabled for a ridge tie and the sizes for a pattern
// whose record fixes them; the layer choice setting the mask; OK refusing a pattern without
// cross-section (8093) and a division whose ties cannot be made (8030), passing other failures of
// the computation on to the command, or giving the trimming's other members the sizes shown,
// recomputing the division and drawing the sheet again; pictures of the first page and of the
// trimmer's and the infill timber's in the three languages (ui-collar-ties-<D|E|I>.png,
// ui-collar-ties-trimmer-<D|E|I>.png, ui-collar-ties-infill-<D|E|I>.png).
#include "core/ProgramExceptions.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "model/computation/ZangenDienste.h"
#include "model/computation/ZangenTeilung.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/HolzMuster.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/target/DialogKeys.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogPage.h"
#include "values/target/ValueMap.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <string>

namespace ui_zangen_teilung_dialog_test
{
namespace
{
// The member sheet and the computation as the test sets them.
class FZangenDienste : public CZangenDienste
{
public:
    BOOL IstHolzBlattOffen() const override { return m_bOffen; }
    void ZeichneHolzBlatt() const override { ++m_nGezeichnet; }
    void BerechneZangenTeilungen(const std::vector<CZangenTeilung*>& teilungen) const override
    {
        m_nBerechnet += static_cast<int>(teilungen.size());
        if (m_nFehler)
            ThrowLanguageText(m_nFehler);
    }
    BOOL m_bOffen = TRUE;
    UINT m_nFehler = 0;
    mutable int m_nGezeichnet = 0;
    mutable int m_nBerechnet = 0;
};

class UiZangenTeilungDialog : public UiGeneratedDialogTest
{
protected:
    void SetUp() override
    {
        UiGeneratedDialogTest::SetUp();
        if (IsSkipped())
            return;
        m_pTeilung = new CZangenTeilung(TRUE);
        m_pTeilung->GetMuster()->SetBreite(0.06);
        m_pTeilung->GetMuster()->SetStaerke(0.2);
    }
    void TearDown() override
    {
        m_pTeilung = nullptr;
        UiGeneratedDialogTest::TearDown();
    }
    CGenericDialog* Zeige()
    {
        m_pTeilung->ZeigeDialog(33506);
        return dynamic_cast<CGenericDialog*>(m_pTeilung->GetDialog());
    }

    FZangenDienste m_Dienste;
    CScopedInstall<CZangenDienste> m_DiensteInstall{&m_Dienste};
    CRefPointer<CZangenTeilung> m_pTeilung;
};

TEST_F(UiZangenTeilungDialog, NothingWithoutTheMemberSheet)
{
    m_Dienste.m_bOffen = FALSE;
    EXPECT_EQ(m_pTeilung->ZeigeDialog(33506), 0);
    EXPECT_EQ(m_pTeilung->GetDialog(), nullptr);
}

TEST_F(UiZangenTeilungDialog, ItsPagesItemsAndHelpTopics)
{
    m_pTeilung->SetLagen(4);
    m_pTeilung->GetMuster()->GetQuerschnittsBezeichnung() = CString("KVH 6/20");
    m_pTeilung->GetWechselVorlage()->GetWechselUnten()->GetQuerschnittsBezeichnung() = CString("KVH 8/12");
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    const CDialogMapper5& mapper = *m_pTeilung->GetMapper();
    EXPECT_EQ(mapper.GetTitleId(), 1206u);
    ASSERT_EQ(mapper.GetLastPage(), 3);
    const UINT titel[] = {1206, 1206, 1208, 1207};
    const UINT hilfe[] = {48089, 480891, 48090, 48091};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(mapper.GetPage(i)->GetTitleId(), titel[i]) << i;
        EXPECT_EQ(mapper.GetPage(i)->GetHelpId(), hilfe[i]) << i;
    }
    for (UINT nWert : {40561u, 40179u, 40180u, 40181u, 40182u, 40183u, 40184u, 40215u})
        EXPECT_NE(mapper.GetItem(mapper.GetItemKey(nWert, PageKey(0))), nullptr) << "page 0 " << nWert;
    for (UINT nWert : {40382u, 40383u, 40429u})
        EXPECT_NE(mapper.GetItem(mapper.GetItemKey(nWert, PageKey(1))), nullptr) << "page 1 " << nWert;
    EXPECT_NE(mapper.GetItem(mapper.GetItemKey(40289, PageKey(2))), nullptr);
    // The template's trimmer and infill timber give their sizes to pages 2 and 3, each labelled.
    const struct
    {
        UINT nWert;
        int nSeite;
        UINT nText;
    } groessen[] = {{IDV_WECHSEL_BREITE, 2, IDS_WECHSEL_BREITE_TEXT},
                    {IDV_WECHSEL_STAERKE, 2, IDS_WECHSEL_STAERKE_TEXT},
                    {IDV_FUELLHOLZ_BREITE, 3, IDS_FUELLHOLZ_BREITE_TEXT},
                    {IDV_FUELLHOLZ_STAERKE, 3, IDS_FUELLHOLZ_STAERKE_TEXT}};
    for (const auto& groesse : groessen)
    {
        SCOPED_TRACE(groesse.nWert);
        EXPECT_NE(mapper.GetItem(mapper.GetItemKey(groesse.nWert, PageKey(groesse.nSeite))), nullptr);
        pDialog->ShowPage(groesse.nSeite);
        ASSERT_NE(pDialog->GetFeld(groesse.nWert), nullptr);
        EXPECT_EQ(pDialog->GetFeld(groesse.nWert)->GetLongText(), LoadLanguageString(groesse.nText));
        EXPECT_FALSE(LoadLanguageString(groesse.nText).IsEmpty());
    }
    pDialog->ShowPage(0);
    EXPECT_EQ(pDialog->GetFeld(IDS_ZANGEN_HOEHE)->GetLongText(), LoadLanguageString(IDS_ZANGEN_HOEHE));
    CString bezeichnung;
    pDialog->GetFeld(IDS_QUERSCHNITT_DATENSATZ)->GetEditWindow()->GetWindowText(bezeichnung);
    EXPECT_EQ(bezeichnung, CString("KVH 6/20")) << "the tie's record, not the template trimmer's";
    EXPECT_EQ(m_pTeilung->GetLagenWahl(), 3) << "the choice of mask 4";
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

// A new division distributes freely (mask 16), which the choice table does not hold: the dialog
// offers the standard choice, ties on both sides, and OK gives the mask of the choice shown.
TEST_F(UiZangenTeilungDialog, ANewDivisionShowsTheStandardChoice)
{
    ASSERT_EQ(m_pTeilung->GetLagen(), CZangenTeilung::kLageFrei);
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(m_pTeilung->GetLagenWahl(), CZangenTeilung::kStandardWahl);
    EXPECT_EQ(m_pTeilung->EndData(33506, nullptr), 0);
    EXPECT_EQ(m_pTeilung->GetLagen(), CZangenTeilung::kLageLinks | CZangenTeilung::kLageRechts);
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(UiZangenTeilungDialog, ARidgeTieKeepsItsHeightAndAFixedRecordItsSizes)
{
    const CRefPointer<CZangenTeilung> pFirst(new CZangenTeilung(nullptr, 1.0, TRUE));
    pFirst->GetMuster()->GetQuerschnitt().Querschnitt->m_nFlag1 = 0;
    pFirst->ZeigeDialog(33507);
    auto* pDialog = dynamic_cast<CGenericDialog*>(pFirst->GetDialog());
    ASSERT_NE(pDialog, nullptr);
    for (UINT nWert : {40179u, 40180u, 40181u})
        EXPECT_FALSE(pDialog->GetFeld(nWert)->GetEditWindow()->IsWindowEnabled()) << nWert;
    EXPECT_TRUE(pDialog->GetFeld(IDS_ZANGEN_ZWEITE_HOEHE)->GetEditWindow()->IsWindowEnabled());
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(UiZangenTeilungDialog, OkChecksTheCrossSectionAndTheComputation)
{
    RecordedMessageBoxes boxen;
    m_pTeilung->CreateValueMap();
    // The user's choice in the value the dialog edits, then OK.
    const auto bestaetige = [&](int nWahl)
    {
        const CValueMap& werte = *m_pTeilung->GetValueMap();
        auto* pWahl = dynamic_cast<Int*>(werte.GetValue(werte.FindId(IDS_ZANGEN_LAGEN)));
        if (!pWahl)
            return -2;
        *pWahl = Int(nWahl);
        return m_pTeilung->EndData(33506, nullptr);
    };
    struct Fall
    {
        const char* was;
        double dBreite;
        UINT nFehler;
        int nAntwort;
        UINT nMeldung;
        UINT nWeitergegeben;
    };
    const Fall faelle[] = {{"no cross-section", 0.0, 0, -1, 8093, 0},
                           {"a tie that cannot be made", 0.06, 8030, -1, 8030, 0},
                           {"another error of the computation", 0.06, 17, 0, 0, 17},
                           {"success", 0.06, 0, 0, 0, 0}};
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.was);
        RecordedMessageBoxes::Texts().clear();
        m_pTeilung->GetMuster()->SetBreite(fall.dBreite);
        m_Dienste.m_nFehler = fall.nFehler;
        m_Dienste.m_nBerechnet = 0;
        m_Dienste.m_nGezeichnet = 0;
        // The command tells of what the dialog passes on.
        int nAntwort = 0;
        UINT nWeitergegeben = 0;
        try
        {
            nAntwort = bestaetige(1);
        }
        catch (CLanguageTextException* e)
        {
            nWeitergegeben = e->m_nTextId;
            e->Delete();
        }
        EXPECT_EQ(nAntwort, fall.nAntwort);
        EXPECT_EQ(nWeitergegeben, fall.nWeitergegeben);
        EXPECT_EQ(m_pTeilung->GetLagen(), 2) << "the mask of the choice";
        if (fall.nMeldung)
        {
            ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u);
            EXPECT_EQ(RecordedMessageBoxes::Texts()[0], std::string(LoadLanguageString(fall.nMeldung)));
        }
        else
            EXPECT_TRUE(RecordedMessageBoxes::Texts().empty());
        EXPECT_EQ(m_Dienste.m_nBerechnet, fall.nMeldung == 8093 ? 0 : 1);
        EXPECT_EQ(m_Dienste.m_nGezeichnet, fall.nAntwort == 0 && fall.nFehler == 0 ? 1 : 0);
    }
}

// OK gives the template's second trimmer and right infill timber the sizes the dialog edits.
TEST_F(UiZangenTeilungDialog, OkGivesTheTrimmingsOtherMembersTheSizesShown)
{
    CGenericDialog* pDialog = Zeige();
    ASSERT_NE(pDialog, nullptr);
    CAuswechslung& vorlage = *m_pTeilung->GetWechselVorlage();
    const CValueMap& werte = *m_pTeilung->GetValueMap();
    const std::pair<UINT, double> eingaben[] = {{IDV_WECHSEL_BREITE, 0.1},
                                                {IDV_WECHSEL_STAERKE, 0.22},
                                                {IDV_FUELLHOLZ_BREITE, 0.08},
                                                {IDV_FUELLHOLZ_STAERKE, 0.16}};
    for (const auto& [nWert, d] : eingaben)
    {
        auto* pGroesse = dynamic_cast<Double*>(werte.GetValue(werte.FindId(static_cast<int>(nWert))));
        ASSERT_NE(pGroesse, nullptr) << nWert;
        pGroesse->m_Value = d;
    }
    EXPECT_EQ(m_pTeilung->EndData(33506, nullptr), 0);
    EXPECT_DOUBLE_EQ(vorlage.GetWechselOben()->GetBreiteMass(), 0.1);
    EXPECT_DOUBLE_EQ(vorlage.GetWechselOben()->GetStaerkeMass(), 0.22);
    EXPECT_DOUBLE_EQ(vorlage.GetFuellholzRechts()->GetBreiteMass(), 0.08);
    EXPECT_DOUBLE_EQ(vorlage.GetFuellholzRechts()->GetStaerkeMass(), 0.16);
    EXPECT_EQ(vorlage.GetWechselOben()->GetNameID(), static_cast<UINT>(IDS_KIND_TRIMMER));
    EXPECT_EQ(vorlage.GetFuellholzRechts()->GetNameID(), static_cast<UINT>(IDS_KIND_DOUBLE_TIE_FILLING));
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(UiZangenTeilungDialog, PictureInEveryLanguage)
{
    ShownDialogPictureInEveryLanguage("collar-ties", [this] { return Zeige(); });
    // The trimmer's and the infill timber's pages with the template's sizes.
    for (const auto& [name, nSeite] :
         {std::pair{"collar-ties-trimmer", 2}, std::pair{"collar-ties-infill", 3}})
        ShownDialogPictureInEveryLanguage(name,
                                          [this, nSeite = nSeite]
                                          {
                                              CGenericDialog* pDialog = Zeige();
                                              if (pDialog)
                                                  pDialog->ShowPage(nSeite);
                                              return pDialog;
                                          });
}

} // namespace
} // namespace ui_zangen_teilung_dialog_test
