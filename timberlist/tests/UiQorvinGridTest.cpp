// The timber list's grid in the running program: edits and one text over a selection, rows
// inserted and deleted with the groups kept, copy and paste of timber rows, the selection kept to
// one column or whole rows, the pop-up lists of the classes and planing sides, and columns moved
// by their headers.
#include "platform/ui/ControlBar.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Messages.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/frame/QvMainFrame.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/tests/UiQorvin.h"
#include "timberlist/view/QvView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace ui_qorvin_grid_test
{
class UiQorvinGrid : public UiQorvin
{
protected:
    // The list of halle.hlz (a comment, "Sparren", the total), its group's end taken away, with
    // nNeu more timber rows before the total.
    void StarteMit(int nNeu)
    {
        ASSERT_TRUE(Starte(m_strListe));
        Doc().GetHolz(2)->SetIntermediateSum(false);
        for (int i = 0; i < nNeu; ++i)
            Doc().InsertRow(std::make_unique<CRowHolz>(), -1);
        Doc().RebuildSums();
        View().OnUpdate(nullptr, CQvView::kNeuAufbauen, nullptr);
    }

    CQvView& View() { return *m_App.GetMainFrame()->GetQvView(); }
    CQvDoc& Doc() { return *m_App.GetMainFrame()->GetQvDoc(); }
    CGridSource& Grid() { return View(); }
    CRowHolz& Holz(int i) { return *Doc().GetHolz(i); }
    int Spalte(int nTyp) { return View().GetSpalten()[nTyp].m_nPosition; }

    // Selects as the user's mouse does: the grid's selection changes, then it reports.
    void Waehle(const GridBlock& block)
    {
        View().GetGrid().SetAuswahl({block});
        Grid().AuswahlGeaendert();
    }
    void Befehl(UINT nBefehl) { View().SendMessage(WM_COMMAND, nBefehl, 0); }
};

// A second view of the same list that keeps the refresh hints it is given: how often an edit
// refreshes, seen from outside the view's own code.
class HinweisView : public CQvView
{
public:
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override
    {
        m_Hinweise.push_back(lHint);
        CQvView::OnUpdate(pSender, lHint, pHint);
    }
    std::vector<LPARAM> m_Hinweise;
};

// Made beside the frame's view on its document, its columns from the profile; its window owns it.
HinweisView& ZweiteAnsicht(CFrameWnd& frame, CQvDoc& doc)
{
    auto* pView = new HinweisView;
    CCreateContext kontext;
    kontext.m_pCurrentDoc = &doc;
    if (!pView->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 600, 400), &frame, AFX_IDW_PANE_FIRST + 1,
                       &kontext))
    {
        delete pView;
        throw std::runtime_error("the second view has no window");
    }
    // Its initial update would collect the list's equal rows: the rows are only set up.
    pView->OnUpdate(nullptr, CQvView::kNeuAufbauen, nullptr);
    pView->m_Hinweise.clear();
    return *pView;
}

TEST_F(UiQorvinGrid, EditsTakeTheColumnsUnitsAndOneTextFillsTheSelectedColumn)
{
    StarteMit(2);
    CSpalte& hoehe = View().GetSpalten()[5];
    hoehe.m_nEinheit = CSpalte::kZentimeter;
    hoehe.m_nDezimalen = 1;
    for (const char* pszText : {"8,5", "8.5"})
    {
        Grid().ZelleBearbeitet(2, Spalte(5), pszText);
        EXPECT_NEAR(Holz(2).m_dHoehe, 0.085, 1e-12) << pszText;
    }
    Holz(2).SetAllowance(0.1, nullptr);
    Holz(2).SetLengthStep(0.5, nullptr);
    Grid().ZelleBearbeitet(2, Spalte(6), "3,1");
    EXPECT_NEAR(Holz(2).m_dLaenge, 3.1, 1e-12);
    EXPECT_EQ(Holz(2).m_dZugabe, 0.0) << "a length typed clears the allowance";
    EXPECT_EQ(Holz(2).m_dSchrittweite, 0.0);
    Grid().ZelleBearbeitet(2, Spalte(22), "70000");
    EXPECT_EQ(Holz(2).m_nPositionsNummer, 70000) << "not cut to 16 bits";

    HinweisView& zweite = ZweiteAnsicht(*m_App.GetMainFrame(), Doc());
    CGridSource& zweitesGrid = zweite;
    zweite.GetSpalten()[5] = hoehe;
    zweitesGrid.ZelleBearbeitet(3, Spalte(5), "9");
    EXPECT_EQ(zweite.m_Hinweise, (std::vector<LPARAM>{CQvView::kZeileNeuZeichnen | (LPARAM{3} << 16),
                                                      CQvView::kSummenNeuZeichnen}))
        << "one edit: its row and the sums, once each";

    zweite.m_Hinweise.clear();
    zweite.GetGrid().SetAuswahl({{2, Spalte(5), 4, Spalte(5)}});
    zweitesGrid.AuswahlGeaendert();
    zweitesGrid.TextFuerAuswahl("16");
    EXPECT_EQ(zweite.m_Hinweise, std::vector<LPARAM>{CQvView::kNeuBerechnen}) << "one refresh for the three";
    for (int i = 2; i <= 4; ++i)
    {
        EXPECT_NEAR(Holz(i).m_dHoehe, 0.16, 1e-12) << i;
        EXPECT_NE(Zeile(zweite, i).Find("| 16,0 |"), -1) << "shown at once: " << Zeile(zweite, i);
    }
    zweite.DestroyWindow();

    // A block over several columns that the view did not see: the edit would land in one of them.
    View().GetGrid().SetAuswahl({{2, Spalte(4), 2, Spalte(6)}});
    Grid().ZelleBearbeitet(2, Spalte(5), "20");
    EXPECT_NEAR(Holz(2).m_dHoehe, 0.16, 1e-12);
    Beende();
}

TEST_F(UiQorvinGrid, InsertingAndDeletingKeepTheGroupsAndTheTotal)
{
    StarteMit(0);
    Holz(2).SetIntermediateSum(true);
    Doc().RebuildSums();
    View().OnUpdate(nullptr, CQvView::kNeuAufbauen, nullptr);
    ASSERT_NE(Doc().GetSumme(3), nullptr);

    // Rows: the comment, "Sparren" ending its group, its sum, the total.
    Waehle({3, 1, 3, 1});
    Befehl(ID_QV_INSERT_TIMBER);
    ASSERT_EQ(Doc().GetRowCount(), 5);
    EXPECT_FALSE(Holz(2).m_bZwischensumme);
    EXPECT_TRUE(Holz(3).m_bZwischensumme) << "the new row ends the group";
    EXPECT_EQ(Holz(3).m_nPositionsNummer, 0);
    EXPECT_NE(Doc().GetSumme(4), nullptr);

    Waehle({5, 1, 5, 1});
    Befehl(ID_QV_DELETE_ROWS);
    EXPECT_EQ(Doc().GetRowCount(), 5) << "the total stays";

    Waehle({4, 1, 4, 1});
    Befehl(ID_QV_DELETE_ROWS);
    ASSERT_EQ(Doc().GetRowCount(), 4);
    EXPECT_FALSE(Holz(3).m_bZwischensumme) << "the sum deleted, its timber row stays";
    EXPECT_EQ(Doc().CountTimber(), 2);

    Waehle({2, 1, 3, 1});
    Befehl(ID_QV_DELETE_ROWS);
    EXPECT_EQ(Doc().CountTimber(), 0);
    EXPECT_EQ(Doc().GetRowCount(), 2) << "the comment and the total";
    Beende();
}

TEST_F(UiQorvinGrid, PastedLinesStopAtTheFirstThatIsNoTimberRowWithOneMessage)
{
    StarteMit(0);
    Holz(2).SetDescription("Pfette, links");
    Waehle({2, 1, 2, 1});
    const CString strZeile = View().KopierZeilen();
    ASSERT_FALSE(strZeile.IsEmpty());

    View().FuegeZeilenEin(strZeile + strZeile + "Pfette\n" + strZeile);
    EXPECT_EQ(Doc().CountTimber(), 3) << "the two lines before the one without the marker";
    EXPECT_EQ(m_Boxen.Texts(), std::vector<std::string>{"Clipboard contains invalid data"});
    EXPECT_EQ(m_Boxen.Captions(), std::vector<std::string>{"Error!"});
    EXPECT_EQ(Holz(2).m_strBezeichnung, CString("Pfette, links")) << "pasted before the selected row";
    EXPECT_EQ(Holz(4).m_strBezeichnung, CString("Pfette, links"));

    // Through the clipboard.
    Waehle({2, 1, 2, 1});
    Befehl(ID_EDIT_COPY);
    Befehl(ID_EDIT_PASTE);
    int nPfetten = 0;
    for (int i = 1; i <= Doc().GetRowCount(); ++i)
        nPfetten += Doc().GetHolz(i) && Holz(i).m_strBezeichnung == "Pfette, links";
    EXPECT_EQ(nPfetten, 4);
    Beende();
}

TEST_F(UiQorvinGrid, ASelectionKeepsToOneColumnOrWholeRows)
{
    StarteMit(3);
    Waehle({2, 6, 2, 6});
    Waehle({2, 6, 5, 9});
    EXPECT_EQ(View().GetGrid().GetAuswahl(), (std::vector<GridBlock>{{2, 6, 5, 6}}))
        << "the column it began in";
    EXPECT_EQ(View().SelectedColumns(), std::vector<int>{6});
    EXPECT_EQ(View().SelectedRows(), (std::vector<int>{2, 3, 4, 5}));

    Waehle({3, 1, 4, CSpalte::kTypen - 1});
    EXPECT_EQ(View().SelectedColumns().size(), 24u) << "whole rows";
    EXPECT_EQ(View().SelectedRows(), (std::vector<int>{3, 4}));
    Beende();
}

TEST_F(UiQorvinGrid, ThePopUpListsOfferWhatPairsWithTheSelectedRows)
{
    StarteMit(1);
    Holz(2).m_strSchnittKlasse = "KVH";
    Holz(2).m_strQualitaetsKlasse = "si";
    Holz(3).m_strSchnittKlasse = "FSH";
    Holz(3).m_strQualitaetsKlasse = "Q";
    Waehle({2, Spalte(10), 3, Spalte(10)});
    View().WaehleSchnittKlasse("FSH");
    EXPECT_EQ(Holz(2).m_strQualitaetsKlasse, CString("-")) << "si does not pair with FSH";
    EXPECT_EQ(Holz(3).m_strQualitaetsKlasse, CString("Q"));
    EXPECT_EQ(Holz(2).m_strSchnittKlasse, CString("FSH"));

    Holz(2).m_strSchnittKlasse = "KVH";
    Holz(3).m_strSchnittKlasse = "BSH";
    Waehle({2, Spalte(11), 3, Spalte(11)});
    EXPECT_EQ(View().QualitaetsKlassenAuswahl(), std::vector<CString>{"-"});

    Waehle({2, Spalte(13), 3, Spalte(13)});
    std::vector<CString> seiten = View().HobelSeitenAuswahl();
    std::sort(seiten.begin(), seiten.end());
    EXPECT_EQ(seiten, (std::vector<CString>{"-", "B", "BB", "BBH", "BBHH", "BH", "BHH", "H", "HH"}));
    View().WaehleHobelSeiten("BH");
    EXPECT_EQ(Holz(2).GetPlaningSidesText(), CString("BH"));
    EXPECT_EQ(Holz(3).GetPlaningSidesText(), CString("BH"));
    Beende();
}

TEST_F(UiQorvinGrid, AHeaderDraggedWithAltMovesItsColumnAndTheOthersMakeRoom)
{
    StarteMit(0);
    const CQvSpalten vorher = View().GetSpalten();
    const int nTyp = View().FindColumnType(5);
    Grid().SpalteGezogen(5, 2);
    EXPECT_EQ(View().GetSpalten()[nTyp].m_nPosition, 2);
    for (const int nAlt : {2, 3, 4})
        EXPECT_EQ(View().FindColumnType(nAlt + 1), vorher.FindColumnType(nAlt)) << nAlt;
    EXPECT_EQ(View().FindColumnType(6), vorher.FindColumnType(6));
    EXPECT_TRUE(View().GetSpalten().HasValidPositions());
    EXPECT_EQ(View().GetCellText(0, 2), View().GetSpalten()[nTyp].GetHeader(nTyp))
        << "the grid shows it there";

    const CQvSpalten gezogen = View().GetSpalten();
    for (const int nAuf : {0, -1})
    {
        Grid().SpalteGezogen(3, nAuf);
        for (int i = 0; i < CSpalte::kTypen; ++i)
            EXPECT_EQ(View().GetSpalten()[i].m_nPosition, gezogen[i].m_nPosition) << nAuf << " " << i;
    }
    Beende();
}
} // namespace ui_qorvin_grid_test
