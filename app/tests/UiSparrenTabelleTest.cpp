// The rafter tables of the roof-timber sheet in the running program, over the first roof plane of
// the computed 10 x 8 hipped house with its rafters: the table lists the plane's rafter positions; a distance
// typed into a row moves its position once the current row changes, and the division is computed again with
// its positions kept; a text that is no number moves nothing; a deleted row's position goes; a row inserted
// before another goes half-way to the row before it with a fixed point; the fixed rafter table lists only the
// positions with a division point (picture ui-rafter-table.png).
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/Blaetter.h"
#include "app/views/SparrenTabelle.h"

#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/TeilungsPunkt.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/tests/PositionsWerte.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/ui/WindowPicture.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/SparrenTabelleIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <vector>

namespace ui_sparren_tabelle_test
{
class UiSparrenTabelle : public TamrolDachRechteckTest
{
protected:
    void SetUp() override
    {
        TamrolDachRechteckTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_pBlatt = OeffneBlatt<CBlattHolz>(ID_VIEW_TIMBER_SHEET);
        ASSERT_NE(m_pBlatt, nullptr);
        const std::vector<CTraegerFlaeche*> flaechen = CBlattHolz::SparrenFlaechen();
        ASSERT_FALSE(flaechen.empty());
        m_pFlaeche = flaechen.front();
        m_pTeilung = CTeilung::FindeTeilung(m_pFlaeche);
        ASSERT_NE(m_pTeilung, nullptr);
        // The plane's rafters, 8/20 at a spacing of 0.625, as the rafter dialog's OK makes them.
        ASSERT_NE(m_pTeilung->GetMuster(), nullptr);
        m_pTeilung->GetMuster()->SetBreite(0.08);
        m_pTeilung->GetMuster()->SetStaerke(0.2);
        m_pTeilung->SetAbstand(0.625);
        CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
        ASSERT_NE(pBerechnung, nullptr);
        Feld_Ptr<CTeilung> liste;
        liste.Add(m_pTeilung);
        pBerechnung->SetBerechnen(m_pTeilung, 1);
        pBerechnung->BerechneSparrenTeilungen(liste);
    }
    // The table of the command opened on the plane.
    CSparrenTabelle* Oeffne(UINT nModus)
    {
        m_pBlatt->SetAuswahl({m_pFlaeche}, {});
        m_pFrame->SendMessage(WM_COMMAND, nModus);
        AfxPumpMessages();
        return Tabelle(nModus);
    }
    CSparrenTabelle* Tabelle(UINT nModus) const
    {
        CWnd* pFenster = m_pBlatt ? m_pBlatt->GetDlgItem(static_cast<int>(nModus)) : nullptr;
        return dynamic_cast<CSparrenTabelle*>(pFenster);
    }
    std::vector<double> Werte() const { return PositionsWerte(m_pTeilung->GetPositionen()); }
    // The user selects the cell of a data column in a grid row, which ends up current.
    static void Waehle(CSparrenTabelle& tabelle, int nZeile, int nSpalte)
    {
        CGridWizTabelle& grid = tabelle.GetTabelle();
        grid.SetAuswahl({grid.GridZelleGewaehlt(nZeile, nSpalte + 1, nZeile)});
        grid.OnZeilenNachricht(nZeile);
        AfxPumpMessages();
    }
    static void Tippe(CSparrenTabelle& tabelle, int nZeile, int nSpalte, const CString& text)
    {
        tabelle.GetTabelle().GridZelleBearbeitet(nZeile, nSpalte + 1, text);
        tabelle.GetTabelle().OnEditNachricht();
        AfxPumpMessages();
    }

    CBlattHolz* m_pBlatt = nullptr;
    CPtr<CTraegerFlaeche> m_pFlaeche;
    CPtr<CTeilung> m_pTeilung;
};

TEST_F(UiSparrenTabelle, ADistanceMovesItsRowOnceTheCurrentRowChanges)
{
    CSparrenTabelle* pTabelle = Oeffne(ID_SPARREN_TABELLE);
    ASSERT_NE(pTabelle, nullptr);
    CString titel;
    pTabelle->GetWindowText(titel);
    EXPECT_EQ(titel, LoadLanguageString(IDS_SPARRENTABELLE));
    const std::vector<double> vorher = Werte();
    ASSERT_GE(vorher.size(), 4u);
    ASSERT_EQ(pTabelle->GetTabelle().GetAnzahl(), static_cast<int>(vorher.size()));
    EXPECT_EQ(pTabelle->GetTabelle().GetZellenText(3, CTeilungsPosition::kSpalteWert + 1),
              LaengenText(vorher[2]));

    RecordedMessageBoxes boxen;
    Waehle(*pTabelle, 3, CTeilungsPosition::kSpalteLinks);
    Tippe(*pTabelle, 3, CTeilungsPosition::kSpalteLinks, "abc");
    Waehle(*pTabelle, 2, CTeilungsPosition::kSpalteWert);
    EXPECT_EQ(Werte(), vorher) << "a text that is no number moves nothing";

    // Inside the gap of about 0.6 to the next rafter.
    const double dAbstand = 0.3;
    Waehle(*pTabelle, 3, CTeilungsPosition::kSpalteLinks);
    Tippe(*pTabelle, 3, CTeilungsPosition::kSpalteLinks, LaengenText(dAbstand));
    Waehle(*pTabelle, 2, CTeilungsPosition::kSpalteWert);
    EXPECT_TRUE(RecordedMessageBoxes::Texts().empty());
    const std::vector<double> nachher = Werte();
    ASSERT_EQ(nachher.size(), vorher.size());
    EXPECT_NEAR(nachher[2], vorher[1] + dAbstand, 1e-6);
    EXPECT_EQ(m_pTeilung->GetModus(), 2) << "a regular row keeps the positions as the user left them";
    EXPECT_EQ(pTabelle->GetTabelle().GetZellenText(3, CTeilungsPosition::kSpalteWert + 1),
              LaengenText(nachher[2]))
        << "the rows reloaded";
    pTabelle->Aktualisiere();
    AfxPumpMessages();
    pTabelle->UpdateWindow();
    EXPECT_TRUE(SaveWindowPicture(pTabelle, "ui-rafter-table.png"));
}

TEST_F(UiSparrenTabelle, ALeftDistanceForThreeRowsSpreadsThemFromTheRowBefore)
{
    CSparrenTabelle* pTabelle = Oeffne(ID_SPARREN_TABELLE);
    ASSERT_NE(pTabelle, nullptr);
    const std::vector<double> vorher = Werte();
    ASSERT_GE(vorher.size(), 7u);
    // Rows 3 to 5 take 0.9 from row 2: the third would pass row 6 and goes.
    const double d = 0.9;
    ASSERT_GE(vorher[1] + 3 * d, vorher[5]);
    RecordedMessageBoxes boxen;
    CGridWizTabelle& grid = pTabelle->GetTabelle();
    grid.SetAuswahl({grid.GridZelleGewaehlt(3, CTeilungsPosition::kSpalteLinks + 1, 5)});
    grid.GridTextFuerAuswahl(LaengenText(d));
    grid.OnEditNachricht();
    AfxPumpMessages();
    EXPECT_EQ(Werte(), vorher) << "the distance waits for the row change";
    Waehle(*pTabelle, 2, CTeilungsPosition::kSpalteWert);
    EXPECT_TRUE(RecordedMessageBoxes::Texts().empty());
    const std::vector<double> nachher = Werte();
    ASSERT_EQ(nachher.size(), vorher.size() - 1);
    EXPECT_NEAR(nachher[2], vorher[1] + d, 1e-9);
    EXPECT_NEAR(nachher[3], vorher[1] + 2 * d, 1e-9);
    EXPECT_NEAR(nachher[4], vorher[5], 1e-9);
    EXPECT_EQ(grid.GetAnzahl(), static_cast<int>(nachher.size()));
}

TEST_F(UiSparrenTabelle, DeleteAndInsertChangeThePositionsAtOnce)
{
    CSparrenTabelle* pTabelle = Oeffne(ID_SPARREN_TABELLE);
    ASSERT_NE(pTabelle, nullptr);
    const std::vector<double> vorher = Werte();
    ASSERT_GE(vorher.size(), 4u);

    RecordedMessageBoxes boxen;
    pTabelle->GetTabelle().GridZeilenGeloescht(2, 1);
    pTabelle->GetTabelle().OnDeleteNachricht();
    AfxPumpMessages();
    std::vector<double> erwartet = vorher;
    erwartet.erase(erwartet.begin() + 1);
    EXPECT_EQ(Werte(), erwartet);
    EXPECT_EQ(pTabelle->GetTabelle().GetAnzahl(), static_cast<int>(erwartet.size()));

    // Insert with row 3 selected: half-way between rows 2 and 3, with a fixed point.
    Waehle(*pTabelle, 3, CTeilungsPosition::kSpalteName);
    pTabelle->GetTabelle().OnInsertTaste();
    AfxPumpMessages();
    EXPECT_TRUE(RecordedMessageBoxes::Texts().empty());
    const double dMitte = (erwartet[1] + erwartet[2]) / 2;
    const CTeilungsPosition* pNeu = m_pTeilung->FindePosition(dMitte);
    ASSERT_NE(pNeu, nullptr);
    ASSERT_NE(pNeu->GetTeilungsPunkt(), nullptr);
    EXPECT_TRUE(pNeu->GetTeilungsPunkt()->IstMitHolz());
    EXPECT_EQ(m_pTeilung->GetModus(), 2);
    EXPECT_EQ(pTabelle->GetTabelle().GetAnzahl(), static_cast<int>(Werte().size()));
}

TEST_F(UiSparrenTabelle, TheFixedRafterTableListsThePositionsWithAPoint)
{
    int nMitPunkt = 0;
    const CTeilungsListe& liste = m_pTeilung->GetPositionen();
    for (POSITION pos = liste.GetHeadPosition(); pos;)
        nMitPunkt += liste.GetNext(pos)->GetTeilungsPunkt() ? 1 : 0;
    CSparrenTabelle* pTabelle = Oeffne(ID_FESTSPARREN_TABELLE);
    ASSERT_NE(pTabelle, nullptr);
    EXPECT_EQ(pTabelle->GetTabelle().GetAnzahl(), nMitPunkt);
    for (int nZeile = 1; nZeile <= nMitPunkt; ++nZeile)
        EXPECT_NE(pTabelle->GetTabelle().GetZellenText(nZeile, CTeilungsPosition::kSpalteArt + 1),
                  LoadLanguageString(IDS_POSITION_REGULAER));
}

TEST_F(UiSparrenTabelle, WithoutASelectedPlaneThePlaneIsPickedFirst)
{
    m_pBlatt->SetAuswahl({}, {});
    m_pFrame->SendMessage(WM_COMMAND, ID_SPARREN_TABELLE);
    AfxPumpMessages();
    ASSERT_NE(m_pBlatt->GetAktuellesWerkzeug(), nullptr);
    EXPECT_EQ(m_pBlatt->GetAktuellesWerkzeug()->GetToolID(), static_cast<UINT>(ID_SPARREN_TABELLE));
    EXPECT_EQ(Tabelle(ID_SPARREN_TABELLE), nullptr);
}
} // namespace ui_sparren_tabelle_test
