// The grid of text cells: a text entered over a selection of several cells goes to the source as
// one text for the selection, a column with choices is edited by a drop-down list, and a pending
// row becomes the first one shown once the grid can scroll. With a fixed column: the column styles,
// heights and spans, the selection as blocks, the clicks, widths, header drags and frame keys the
// source is told of.
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/ui/FrameWnd.h"
#include "platform/ui/GridCtrl.h"
#include "platform/ui/WxBridge.h"

#include <wx/grid.h>
#include <wx/valtext.h>

#include <string>
#include <vector>

namespace
{
// Rows of "r<row>c<column>" that log what the grid reports.
class LoggingSource : public CGridSource
{
public:
    int GetZeilenAnzahl() const override { return m_nZeilen; }
    CString GetZellenText(int nZeile, int nSpalte) const override
    {
        CString text;
        text.Format("r%dc%d", nZeile, nSpalte);
        return text;
    }
    void ZelleBearbeitet(int nZeile, int nSpalte, const CString& text) override
    {
        m_Log.push_back("cell " + std::to_string(nZeile) + " " + std::to_string(nSpalte) + " " +
                        std::string(text));
    }
    void TextFuerAuswahl(const CString& text) override { m_Log.push_back("selection " + std::string(text)); }
    void ZelleGewaehlt(int, int, int) override {}
    void ZeilenGeloescht(int, int) override {}
    void InsertTaste() override {}

    int m_nZeilen = 60;
    std::vector<std::string> m_Log;
};

class UiGridCtrl : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_Top.Create(nullptr, "grid", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(m_Grid.Create(CRect(0, 0, 380, 200), &m_Top, 1, m_Source));
        m_Grid.SetSpaltenAnzahl(2);
        m_Top.ShowWindow(SW_SHOW);
        AfxPumpMessages();
    }
    void TearDown() override
    {
        if (m_Top.m_hWnd)
            m_Top.DestroyWindow();
        UiTest::TearDown();
    }
    wxGrid& Grid() { return *dynamic_cast<wxGrid*>(TamWxWindow(&m_Grid)); }

    CWnd m_Top;
    LoggingSource m_Source;
    CGridCtrl m_Grid;
};
} // namespace

TEST_F(UiGridCtrl, TextOverSeveralSelectedCellsGoesToTheSourceAsOne)
{
    Grid().SetCellValue(1, 1, "0,5");
    Grid().SelectBlock(0, 1, 2, 1);
    Grid().SetCellValue(0, 1, "0,6");
    Grid().SelectBlock(3, 2, 3, 2);
    Grid().SetCellValue(3, 2, "10/20");
    EXPECT_EQ(m_Source.m_Log, (std::vector<std::string>{"cell 2 1 0,5", "selection 0,6", "cell 4 2 10/20"}));
}

TEST_F(UiGridCtrl, ColumnWithChoicesIsEditedByChoosing)
{
    m_Grid.SetSpaltenAuswahl(2, {"8/16", "10/20"});
    wxGridCellEditor* pChoice = Grid().GetCellEditor(5, 2);
    wxGridCellEditor* pText = Grid().GetCellEditor(5, 1);
    EXPECT_NE(dynamic_cast<wxGridCellChoiceEditor*>(pChoice), nullptr);
    EXPECT_EQ(dynamic_cast<wxGridCellChoiceEditor*>(pText), nullptr);
    pChoice->DecRef();
    pText->DecRef();
    m_Grid.SetSpaltenAuswahl(2, {});
    wxGridCellEditor* pTyped = Grid().GetCellEditor(5, 2);
    EXPECT_EQ(dynamic_cast<wxGridCellChoiceEditor*>(pTyped), nullptr) << "back to typing";
    pTyped->DecRef();
}

TEST_F(UiGridCtrl, PendingRowIsShownFirstWhenTheGridCanScroll)
{
    m_Grid.Aktualisiere();
    AfxPumpMessages();
    EXPECT_EQ(m_Grid.GetErsteZeile(), 1);
    m_Grid.SetScrollZeile(30);
    EXPECT_TRUE(PumpUntil([this] { return m_Grid.GetErsteZeile() == 30; }));

    // Without a scroll bar the grid stays where it is.
    m_Source.m_nZeilen = 3;
    m_Grid.Aktualisiere();
    AfxPumpMessages();
    m_Grid.SetScrollZeile(2);
    AfxPumpMessages();
    EXPECT_EQ(m_Grid.GetErsteZeile(), 1);
}

namespace
{
// A source that records the selection, clicks, widths and drags the grid reports, and keeps a
// selection to one column the way a spreadsheet of typed columns does.
class StyledSource : public LoggingSource
{
public:
    void AuswahlGeaendert() override
    {
        ++m_nAuswahlMeldungen;
        if (!m_pGrid || !m_bEineSpalte)
            return;
        std::vector<GridBlock> bloecke = m_pGrid->GetAuswahl();
        if (bloecke.size() == 1 && bloecke[0].nErsteSpalte != bloecke[0].nLetzteSpalte)
        {
            bloecke[0].nLetzteSpalte = bloecke[0].nErsteSpalte;
            m_pGrid->SetAuswahl(bloecke);
        }
    }
    void RechtsKlick(int nZeile, int nSpalte, CPoint) override
    {
        m_Log.push_back("right " + std::to_string(nZeile) + " " + std::to_string(nSpalte));
    }
    void SpaltenBreiteGeaendert(int nSpalte, int nBreite) override
    {
        m_Log.push_back("width " + std::to_string(nSpalte) + " " + std::to_string(nBreite));
    }
    void SpalteGezogen(int nVon, int nAuf) override
    {
        m_Log.push_back("drag " + std::to_string(nVon) + " " + std::to_string(nAuf));
    }

    CGridCtrl* m_pGrid = nullptr;
    bool m_bEineSpalte = false;
    int m_nAuswahlMeldungen = 0;
};

constexpr UINT kAcceleratorCommand = 0xE777;

// A frame whose accelerator F2 runs a command it counts.
class AcceleratorFrame : public CFrameWnd
{
public:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override
    {
        if (nID == kAcceleratorCommand && nCode == CN_COMMAND)
        {
            ++m_nBefehle;
            return TRUE;
        }
        return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
    int m_nBefehle = 0;
};

class UiGridCtrlFixedColumn : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        // The frame deletes itself when destroyed.
        m_pFrame = new AcceleratorFrame;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "grid", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
        const ACCEL f2{FVIRTKEY, VK_F2, static_cast<WORD>(kAcceleratorCommand)};
        m_pFrame->SetAccelerators(&f2, 1);
        ASSERT_TRUE(m_Grid.Create(CRect(0, 0, 580, 360), m_pFrame, 1, m_Source, true));
        m_Source.m_pGrid = &m_Grid;
        m_Grid.SetSpaltenAnzahl(4);
        m_pFrame->ShowWindow(SW_SHOW);
        AfxPumpMessages();
    }
    void TearDown() override
    {
        if (m_pFrame && m_pFrame->m_hWnd)
            m_pFrame->DestroyWindow();
        UiTest::TearDown();
    }
    wxGrid& Grid() { return *dynamic_cast<wxGrid*>(TamWxWindow(&m_Grid)); }
    void Klick(wxWindow& window, wxEventType typ, int x, bool bAlt)
    {
        wxMouseEvent e(typ);
        e.SetPosition(wxPoint(x, 5));
        e.SetAltDown(bAlt);
        e.SetEventObject(&window);
        window.HandleWindowEvent(e);
    }
    // The x of a point inside grid column nSpalte's header.
    int KopfMitte(int nSpalte) { return Grid().CellToRect(0, nSpalte - 1).GetLeft() + 10; }

    AcceleratorFrame* m_pFrame = nullptr;
    StyledSource m_Source;
    CGridCtrl m_Grid;
};
} // namespace

TEST_F(UiGridCtrlFixedColumn, ColumnZeroIsTheRowLabelsAndTheDataColumnsFollow)
{
    EXPECT_EQ(Grid().GetNumberCols(), 4);
    EXPECT_EQ(Grid().GetRowLabelValue(2), "r3c0");
    EXPECT_EQ(Grid().GetCellValue(2, 0), "r3c1");
    Grid().SetCellValue(1, 3, "x");
    EXPECT_EQ(m_Source.m_Log, std::vector<std::string>{"cell 2 4 x"});
}

TEST_F(UiGridCtrlFixedColumn, ColumnStyleSetsKindFontColoursAlignmentWidthAndTwoLineHeader)
{
    GridSpaltenStil stil;
    stil.art = GridZellArt::kNurLesen;
    stil.textFarbe = RGB(128, 128, 128);
    stil.hintergrund = RGB(192, 192, 192);
    stil.nAusrichtung = 2;
    stil.nBreite = 93;
    stil.titel = "Breite\n[cm]";
    stil.schrift.lfHeight = -17;
    m_Grid.SetSpaltenStil(2, stil);
    stil.art = GridZellArt::kGanzzahl;
    stil.nBreite = 41;
    m_Grid.SetSpaltenStil(3, stil);
    stil.nBreite = 55;
    stil.titel = "Nr.";
    m_Grid.SetSpaltenStil(0, stil);

    EXPECT_TRUE(Grid().IsReadOnly(4, 1));
    EXPECT_FALSE(Grid().IsReadOnly(4, 2));
    EXPECT_FALSE(Grid().IsReadOnly(4, 0));
    EXPECT_EQ(Grid().GetColSize(1), 93);
    EXPECT_EQ(Grid().GetRowLabelSize(), 55);
    EXPECT_EQ(Grid().GetColLabelValue(1), "Breite\n[cm]");
    EXPECT_EQ(Grid().GetCornerLabelValue(), "Nr.") << "the fixed column's header in the corner";
    EXPECT_EQ(Grid().GetCellTextColour(4, 1), wxColour(128, 128, 128));
    EXPECT_EQ(Grid().GetCellBackgroundColour(4, 1), wxColour(192, 192, 192));
    EXPECT_EQ(Grid().GetCellFont(4, 1).GetPixelSize().GetHeight(), 17);
    int nWaagerecht = 0, nSenkrecht = 0;
    Grid().GetCellAlignment(4, 1, &nWaagerecht, &nSenkrecht);
    EXPECT_EQ(nWaagerecht, wxALIGN_RIGHT);

    // Integer cells take digits and signs only.
    Grid().SetGridCursor(4, 2);
    Grid().EnableCellEditControl();
    wxGridCellEditor* pEditor = Grid().GetCellEditor(4, 2);
    ASSERT_NE(pEditor->GetControl(), nullptr);
    const auto* pValidator = dynamic_cast<const wxTextValidator*>(pEditor->GetControl()->GetValidator());
    ASSERT_NE(pValidator, nullptr);
    EXPECT_FALSE(pValidator->IsValid("4a").empty());
    EXPECT_TRUE(pValidator->IsValid("-42").empty());
    Grid().DisableCellEditControl();
    pEditor->DecRef();
}

TEST_F(UiGridCtrlFixedColumn, HeaderAndRowHeightsAndACellSpanningColumns)
{
    m_Grid.SetKopfHoehe(42);
    m_Grid.SetZeilenHoehe(3, 63);
    m_Grid.SetZellSpanne(2, 1, 3);
    EXPECT_EQ(Grid().GetColLabelSize(), 42);
    EXPECT_EQ(Grid().GetRowSize(2), 63);
    int nZeilen = 0, nSpalten = 0;
    Grid().GetCellSize(1, 0, &nZeilen, &nSpalten);
    EXPECT_EQ(nSpalten, 3);
    // Beyond the last column the span is cut to what the grid has.
    m_Grid.SetZellSpanne(2, 1, 30);
    Grid().GetCellSize(1, 0, &nZeilen, &nSpalten);
    EXPECT_EQ(nSpalten, 4);
    m_Grid.SetZellSpanne(2, 1, 1);
    Grid().GetCellSize(1, 0, &nZeilen, &nSpalten);
    EXPECT_EQ(nSpalten, 1);
}

TEST_F(UiGridCtrlFixedColumn, SelectionIsReportedAsBlocksAndTheSourceSelectsAnewUntold)
{
    m_Source.m_bEineSpalte = true;
    m_Source.m_nAuswahlMeldungen = 0;
    Grid().SelectBlock(1, 1, 4, 3);
    EXPECT_EQ(m_Grid.GetAuswahl(), (std::vector<GridBlock>{{2, 2, 5, 2}}));
    EXPECT_EQ(m_Source.m_nAuswahlMeldungen, 1) << "the source's own selection is not reported back";

    // A click on a row label selects the whole row: every data column.
    m_Source.m_bEineSpalte = false;
    Grid().SelectRow(6);
    EXPECT_EQ(m_Grid.GetAuswahl(), (std::vector<GridBlock>{{7, 1, 7, 4}}));

    m_Grid.SetAuswahl({{2, 3, 3, 3}, {5, 1, 5, 4}});
    EXPECT_EQ(m_Grid.GetAuswahl(), (std::vector<GridBlock>{{2, 3, 3, 3}, {5, 1, 5, 4}}));
    // Without a selection the cursor's cell stands for it.
    m_Grid.ClearAuswahl();
    Grid().SetGridCursor(3, 2);
    EXPECT_EQ(m_Grid.GetAuswahl(), (std::vector<GridBlock>{{4, 3, 4, 3}}));
}

TEST_F(UiGridCtrlFixedColumn, RightClicksAndWidthChangesReachTheSource)
{
    const struct
    {
        int nZeile, nSpalte;
        wxEventType typ;
        const char* erwartet;
    } klicks[] = {
        {2, 1, wxEVT_GRID_CELL_RIGHT_CLICK, "right 3 2"},
        {-1, 3, wxEVT_GRID_LABEL_RIGHT_CLICK, "right 0 4"},
        {4, -1, wxEVT_GRID_LABEL_RIGHT_CLICK, "right 5 0"},
    };
    std::vector<std::string> erwartet;
    for (const auto& klick : klicks)
    {
        wxGridEvent e(Grid().GetId(), klick.typ, &Grid(), klick.nZeile, klick.nSpalte);
        Grid().HandleWindowEvent(e);
        erwartet.push_back(klick.erwartet);
    }
    wxGridSizeEvent breite(Grid().GetId(), wxEVT_GRID_COL_SIZE, &Grid(), 1);
    Grid().SetColSize(1, 120);
    Grid().HandleWindowEvent(breite);
    erwartet.push_back("width 2 120");
    EXPECT_EQ(m_Source.m_Log, erwartet);
}

TEST_F(UiGridCtrlFixedColumn, HeaderDraggedWithAltIsReportedWithItsTargetColumn)
{
    wxWindow& kopf = *Grid().GetGridColLabelWindow();
    Klick(kopf, wxEVT_LEFT_DOWN, KopfMitte(3), true);
    Klick(kopf, wxEVT_MOTION, KopfMitte(2), true);
    Klick(kopf, wxEVT_LEFT_UP, KopfMitte(1), true);
    // Onto the fixed column and beyond the last column.
    Klick(kopf, wxEVT_LEFT_DOWN, KopfMitte(2), true);
    Klick(kopf, wxEVT_LEFT_UP, -20, true);
    Klick(kopf, wxEVT_LEFT_DOWN, KopfMitte(2), true);
    Klick(kopf, wxEVT_LEFT_UP, KopfMitte(4) + 500, true);
    // Without ALT, or on a column border, the grid handles the button itself.
    Klick(kopf, wxEVT_LEFT_DOWN, KopfMitte(3), false);
    Klick(kopf, wxEVT_LEFT_UP, KopfMitte(1), false);
    Klick(kopf, wxEVT_LEFT_DOWN, Grid().CellToRect(0, 1).GetRight(), true);
    Klick(kopf, wxEVT_LEFT_UP, KopfMitte(1), true);
    EXPECT_EQ(m_Source.m_Log, (std::vector<std::string>{"drag 3 1", "drag 2 0", "drag 2 -1"}));
}

TEST_F(UiGridCtrlFixedColumn, KeysOfTheFramesAcceleratorsRunTheirCommandBeforeTheGridTakesThem)
{
    wxKeyEvent f2(wxEVT_KEY_DOWN);
    f2.m_keyCode = WXK_F2;
    f2.SetEventObject(&Grid());
    Grid().HandleWindowEvent(f2);
    EXPECT_EQ(m_pFrame->m_nBefehle, 0) << "passed on only when asked for";
    m_Grid.SetRahmenTasten(true);
    Grid().HandleWindowEvent(f2);
    EXPECT_EQ(m_pFrame->m_nBefehle, 1);
    EXPECT_FALSE(Grid().IsCellEditControlEnabled());
}
