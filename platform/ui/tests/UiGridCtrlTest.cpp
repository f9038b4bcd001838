// The grid of text cells: a text entered over a selection of several cells goes to the source as
// one text for the selection, a column with choices is edited by a drop-down list, and a pending
// row becomes the first one shown once the grid can scroll.
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/ui/GridCtrl.h"
#include "platform/ui/WxBridge.h"

#include <wx/grid.h>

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
