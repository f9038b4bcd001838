/*
 * Drives the grid table by calling directly what the grid and the delayed messages would call, and
 * reads from the owner's log what it was told. Edits and deletions take two steps: the Grid call
 * notes them, and the owner hears of them when the matching Nachricht method runs. Grid rows count
 * from 1, and grid column 0 shows the row number, so grid column 1 is data column 0 for the
 * elements and the owner. Separate tests cover the table position kept in a profile file and the
 * notice given when the table is destroyed.
 */
#include "dialogs/grid/GridWizTabelle.h"
#include "dialogs/tests/GridTestElements.h"

#include "platform/base/Profile.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A table of two data columns with four numbered elements. The order of the members matters: the
// table is declared last and so destroyed first, while the owner it tells of its closing and its
// elements still live.
class GridWizTabelleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int n = 1; n <= 4; ++n)
        {
            // The table gets a bare pointer and m_Elemente keeps the ownership; the unique_ptr
            // keeps the element's address steady when the vector grows.
            m_Elemente.push_back(std::make_unique<GridTestElement>(n));
            m_Tabelle.Add(m_Elemente.back().get());
        }
        m_Tabelle.SetSpaltenAnzahl(2);
    }

    GridTestOwner m_Owner;
    std::vector<std::unique_ptr<GridTestElement>> m_Elemente;
    CGridWizTabelle m_Tabelle{7, m_Owner};
};
} // namespace

TEST_F(GridWizTabelleTest, CellsShowRowNumbersAndElementTextsAndStayEmptyBeyondTheLastElement)
{
    // One element fills rows 5 to 7, so the "7" in column 0 must come from the row and not from
    // the element.
    m_Elemente.push_back(std::make_unique<GridTestElement>(5));
    for (int n = 5; n <= 7; ++n)
        m_Tabelle.Add(m_Elemente.back().get());
    EXPECT_EQ(std::string(m_Tabelle.GetZellenText(7, 0)), "7");
    EXPECT_EQ(std::string(m_Tabelle.GetZellenText(2, 2)), "e2.1");
    EXPECT_EQ(std::string(m_Tabelle.GetZellenText(8, 0)), "");
    EXPECT_EQ(std::string(m_Tabelle.GetZellenText(0, 1)), "");
}

TEST_F(GridWizTabelleTest, DeletingRowsBeyondTheElementsReportsTheExistingOnesFromTheLastUp)
{
    // A range is first row, last row, first column, last column: here rows 3 to 5.
    m_Tabelle.SetAuswahl({{3, 5, 1, 2}});
    // Three rows from row 3 on; row 5 has no element, so 4 and then 3 are reported.
    m_Tabelle.GridZeilenGeloescht(3, 3);
    EXPECT_TRUE(m_Tabelle.GetAuswahl().empty());
    EXPECT_TRUE(m_Owner.m_Log.empty()) << "the owner hears of it only when the message arrives";
    m_Tabelle.OnDeleteNachricht();
    EXPECT_EQ(m_Owner.m_Log, (std::vector<std::string>{"delete 4", "delete 3"}));
    EXPECT_EQ(m_Tabelle.GetAnzahl(), 2);
}

TEST_F(GridWizTabelleTest, InsertGoesAfterTheLastSelectedElementRowOrToTheStart)
{
    // Nothing is selected yet, so the owner gets null, which stands for the start.
    m_Tabelle.OnInsertTaste();
    // Row 5 is passed over because it has no element, which leaves 4; once a fifth element is
    // added below, the same row counts.
    m_Tabelle.SetAuswahl({{2, 2, 1, 1}, {5, 5, 1, 1}, {4, 4, 1, 1}});
    m_Tabelle.OnInsertTaste();
    m_Elemente.push_back(std::make_unique<GridTestElement>(5));
    m_Tabelle.Add(m_Elemente.back().get());
    m_Tabelle.SetAuswahl({{2, 2, 1, 1}, {5, 5, 1, 1}});
    m_Tabelle.OnInsertTaste();
    EXPECT_EQ(m_Owner.m_Log, (std::vector<std::string>{"insert null", "insert 4", "insert 5"}));
}

TEST_F(GridWizTabelleTest, EditsAreReportedLaterWithTheDataColumnAndOnlyForElementRows)
{
    m_Tabelle.GridZelleBearbeitet(2, 1, "0,625");
    m_Tabelle.OnEditNachricht();
    // Row 9 has no element, so this edit adds nothing to the log.
    m_Tabelle.GridZelleBearbeitet(9, 1, "1");
    m_Tabelle.OnEditNachricht();
    EXPECT_EQ(m_Owner.m_Log, (std::vector<std::string>{"value 2 0 0,625"}));
}

TEST_F(GridWizTabelleTest, TextForTheSelectionEditsEveryCellRowByRow)
{
    // Two cells and four cells, of which the one in row 5 drops out: five edits. With the single
    // edit below, one message delivers six.
    m_Tabelle.SetAuswahl({{4, 5, 1, 1}, {2, 3, 1, 2}});
    m_Tabelle.GridTextFuerAuswahl("0,8");
    EXPECT_TRUE(m_Owner.m_Log.empty()) << "the owner hears of it only when the message arrives";
    m_Tabelle.GridZelleBearbeitet(1, 2, "10/20");
    m_Tabelle.OnEditNachricht();
    EXPECT_EQ(m_Owner.m_Log, (std::vector<std::string>{"value 4 0 0,8", "value 2 0 0,8", "value 2 1 0,8",
                                                       "value 3 0 0,8", "value 3 1 0,8", "value 1 1 10/20"}))
        << "range by range, rows and columns ascending, row 5 without an element left out";
    m_Tabelle.OnEditNachricht();
    EXPECT_EQ(m_Owner.m_Log.size(), 6u) << "each edit told once";
}

TEST_F(GridWizTabelleTest, ColumnFlagDecidesWhetherASelectionCoversSeveralRows)
{
    // Column 2 gets the flag and column 1 does not, so the same row 3 with the same third argument
    // 1 gives row 3 alone in column 1 and rows 1 to 3 in column 2.
    m_Tabelle.SetSpaltenFlag(2, 1);
    const GridBereich eine = m_Tabelle.GridZelleGewaehlt(3, 1, 1);
    EXPECT_EQ(eine.nErsteZeile, 3);
    EXPECT_EQ(eine.nLetzteZeile, 3);
    const GridBereich mehrere = m_Tabelle.GridZelleGewaehlt(3, 2, 1);
    EXPECT_EQ(mehrere.nErsteZeile, 1);
    EXPECT_EQ(mehrere.nLetzteZeile, 3);
    m_Tabelle.SetAuswahl({mehrere});
    EXPECT_EQ(m_Tabelle.GetZellenAnzahl(), 3);
    EXPECT_TRUE(m_Tabelle.IsMehrfachauswahl());
    std::vector<CGridWizElement*> markiert;
    EXPECT_EQ(m_Tabelle.GetMarkierte(markiert, false), 1);
    EXPECT_EQ(markiert.front(), m_Elemente[3].get());
    // Row 0 holds no element, so the owner is told of a change from element 3 to null.
    m_Tabelle.OnZeilenNachricht(0);
    EXPECT_EQ(m_Owner.m_Log, (std::vector<std::string>{"row 3 null"}));
}

TEST(GridTabellenPosition, MissingOrMalformedEntriesGiveTheDefaultAndWrittenOnesComeBack)
{
    ScratchFolder folder;
    const CString profile = folder / "TAMROL.INI";
    // The profile does not exist yet, so the default comes back: 30 + 637 puts the right edge at
    // 667, the value by which the malformed entries are recognised below.
    const GridTabellenPosition fehlend = LeseTabellenPosition(profile, 3);
    EXPECT_EQ(fehlend.left, 30);
    EXPECT_EQ(fehlend.right - fehlend.left, 637);
    EXPECT_EQ(fehlend.top, 30);
    EXPECT_EQ(fehlend.bottom - fehlend.top, 270);

    // The order is left, right, top, bottom, unlike a Windows RECT, and the entry's name ends in
    // the table's number.
    SchreibeTabellenPosition(profile, 3, {40, 500, 60, 400});
    char text[64] = {};
    GetPrivateProfileString("Gridtabelle", "TabNr3", "", text, sizeof text, profile);
    EXPECT_STREQ(text, "40,500,60,400");
    EXPECT_EQ(LeseTabellenPosition(profile, 3).right, 500);

    // Too few numbers, a right edge before the left one, no numbers, and a stray character after
    // the last one. Each rejects the whole entry instead of keeping its readable part.
    for (const char* kaputt : {"1,2,3", "10,5,0,100", "a,b,c,d", "1,2,3,4x"})
    {
        WritePrivateProfileString("Gridtabelle", "TabNr3", kaputt, profile);
        EXPECT_EQ(LeseTabellenPosition(profile, 3).right, 667) << kaputt;
    }
}

TEST(GridWizTabelleLeben, DestroyingTheTableTellsTheOwner)
{
    GridTestOwner owner;
    {
        // Destroyed at the end of this block, while the owner is still there to be told.
        CGridWizTabelle tabelle(1, owner);
    }
    EXPECT_EQ(owner.m_Log, (std::vector<std::string>{"close"}));
}
