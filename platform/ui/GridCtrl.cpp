#include "platform/ui/GridCtrl.h"

#include "platform/ui/WxBridge.h"

#include <wx/grid.h>

#include <vector>

IMPLEMENT_DYNAMIC(CGridCtrl, CWnd)

namespace
{
// The grid asks this table for its size and texts; wx rows and columns count from 0 below and
// beside the labels, the source's grid rows from 1.
class SourceTable : public wxGridTableBase
{
public:
    explicit SourceTable(CGridSource& source) : m_Source(source) {}

    // The sizes the grid was told last; Abgleichen tells it the source's.
    int GetNumberRows() override { return m_nZeilen; }
    int GetNumberCols() override { return m_nSpaltenBekannt; }
    wxString GetValue(int row, int col) override { return TamToWx(m_Source.GetZellenText(row + 1, col)); }
    void SetValue(int row, int col, const wxString& value) override
    {
        if (SelectedCells() > 1)
            m_Source.TextFuerAuswahl(TamFromWx(value));
        else
            m_Source.ZelleBearbeitet(row + 1, col, TamFromWx(value));
    }
    wxString GetColLabelValue(int col) override
    {
        return col < static_cast<int>(m_Titel.size()) ? m_Titel[static_cast<size_t>(col)] : wxString();
    }

    void Abgleichen(wxGrid& grid)
    {
        Melde(grid, m_nZeilen, m_Source.GetZeilenAnzahl(), wxGRIDTABLE_NOTIFY_ROWS_APPENDED,
              wxGRIDTABLE_NOTIFY_ROWS_DELETED);
        Melde(grid, m_nSpaltenBekannt, m_nSpalten + 1, wxGRIDTABLE_NOTIFY_COLS_APPENDED,
              wxGRIDTABLE_NOTIFY_COLS_DELETED);
    }

    int m_nSpalten = 0;
    std::vector<wxString> m_Titel;

private:
    long SelectedCells() const
    {
        long nCells = 0;
        if (const wxGrid* pGrid = GetView())
            for (const wxGridBlockCoords& block : pGrid->GetSelectedBlocks())
                nCells += static_cast<long>(block.GetBottomRow() - block.GetTopRow() + 1) *
                          (block.GetRightCol() - block.GetLeftCol() + 1);
        return nCells;
    }
    void Melde(wxGrid& grid, int& nBekannt, int nNeu, int nMehr, int nWeniger)
    {
        const int nAlt = nBekannt;
        nBekannt = nNeu;
        if (nNeu > nAlt)
        {
            wxGridTableMessage message(this, nMehr, nNeu - nAlt);
            grid.ProcessTableMessage(message);
        }
        else if (nNeu < nAlt)
        {
            wxGridTableMessage message(this, nWeniger, nNeu, nAlt - nNeu);
            grid.ProcessTableMessage(message);
        }
    }

    CGridSource& m_Source;
    int m_nZeilen = 0;
    int m_nSpaltenBekannt = 0;
};

wxGrid* Grid(const CWnd* pWnd)
{
    return dynamic_cast<wxGrid*>(TamWxWindow(pWnd));
}

SourceTable* Table(const CWnd* pWnd)
{
    wxGrid* pGrid = Grid(pWnd);
    return pGrid ? static_cast<SourceTable*>(pGrid->GetTable()) : nullptr;
}
} // namespace

BOOL CGridCtrl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, CGridSource& source)
{
    m_pSource = &source;
    return CWnd::Create(WC_GRIDTABLE, "", WS_CHILD | WS_VISIBLE, rect, pParentWnd, nID);
}

BOOL CGridCtrl::CreatePeer(CREATESTRUCT& cs)
{
    wxWindow* pHost = TamWxChildHost(cs.pParent);
    if (!pHost || !m_pSource)
        return FALSE;
    auto* pGrid = new wxGrid(pHost, wxID_ANY, TamPeerPosition(cs), TamPeerSize(cs));
    pGrid->SetTable(new SourceTable(*m_pSource), true, wxGrid::wxGridSelectCells);
    pGrid->SetRowLabelSize(0);
    pGrid->SetDefaultCellFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    // The grid scrolls by whole rows, so that a row can be the first one shown.
    pGrid->SetScrollLineY(pGrid->GetDefaultRowSize());
    CGridSource* pSource = m_pSource;
    pGrid->Bind(wxEVT_GRID_SELECT_CELL,
                [pSource](wxGridEvent& e)
                {
                    pSource->ZelleGewaehlt(e.GetRow() + 1, e.GetCol(), e.GetRow() + 1);
                    e.Skip();
                });
    pGrid->Bind(wxEVT_GRID_RANGE_SELECTED,
                [pSource](wxGridRangeSelectEvent& e)
                {
                    if (e.Selecting())
                        pSource->ZelleGewaehlt(e.GetBottomRow() + 1, e.GetLeftCol(), e.GetTopRow() + 1);
                    e.Skip();
                });
    pGrid->Bind(wxEVT_KEY_DOWN,
                [this, pGrid, pSource](wxKeyEvent& e)
                {
                    if (e.GetKeyCode() == WXK_INSERT)
                        pSource->InsertTaste();
                    else if (e.GetKeyCode() == WXK_DELETE && pGrid->IsSelection())
                    {
                        std::vector<wxGridBlockCoords> blocks;
                        for (const wxGridBlockCoords& block : pGrid->GetSelectedBlocks())
                            blocks.push_back(block);
                        // From the last block up, so that the rows of the earlier ones stay put.
                        for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
                            pSource->ZeilenGeloescht(it->GetTopRow() + 1,
                                                     it->GetBottomRow() - it->GetTopRow() + 1);
                        pGrid->ClearSelection();
                        Aktualisiere();
                    }
                    else
                        e.Skip();
                });
    // A pending row is scrolled to once the painting is done.
    pGrid->GetGridWindow()->Bind(wxEVT_PAINT,
                                 [this, pGrid](wxPaintEvent& e)
                                 {
                                     e.Skip();
                                     if (m_nScrollZeile > 0)
                                         pGrid->CallAfter([this] { ScrolleZurZeile(); });
                                 });
    pGrid->Show(false);
    TamAttachWx(this, pGrid);
    return TRUE;
}

void CGridCtrl::SetSpaltenAnzahl(int nSpalten)
{
    if (SourceTable* pTable = Table(this))
    {
        pTable->m_nSpalten = nSpalten;
        pTable->m_Titel.resize(static_cast<size_t>(nSpalten) + 1);
        Aktualisiere();
    }
}

void CGridCtrl::SetSpaltenTitel(int nSpalte, const CString& text)
{
    SourceTable* pTable = Table(this);
    if (pTable && nSpalte >= 0 && nSpalte < static_cast<int>(pTable->m_Titel.size()))
    {
        pTable->m_Titel[static_cast<size_t>(nSpalte)] = TamToWx(text);
        Aktualisiere();
    }
}

void CGridCtrl::SetSpaltenAuswahl(int nSpalte, const std::vector<CString>& auswahl)
{
    wxGrid* pGrid = Grid(this);
    if (!pGrid || nSpalte < 0)
        return;
    auto* pAttr = new wxGridCellAttr;
    if (!auswahl.empty())
    {
        wxArrayString texte;
        for (const CString& text : auswahl)
            texte.Add(TamToWx(text));
        pAttr->SetEditor(new wxGridCellChoiceEditor(texte));
    }
    pGrid->SetColAttr(nSpalte, pAttr);
}

void CGridCtrl::SetScrollZeile(int nZeile)
{
    m_nScrollZeile = nZeile;
    if (wxGrid* pGrid = Grid(this))
        pGrid->GetGridWindow()->Refresh();
}

void CGridCtrl::ScrolleZurZeile()
{
    wxGrid* pGrid = Grid(this);
    const int nZeile = m_nScrollZeile;
    if (!pGrid || nZeile <= 0 || nZeile > pGrid->GetNumberRows() || !pGrid->IsScrollbarShown(wxVERTICAL))
        return;
    int nEinheitX = 0, nEinheitY = 0;
    pGrid->GetScrollPixelsPerUnit(&nEinheitX, &nEinheitY);
    m_nScrollZeile = -1;
    if (nEinheitY <= 0)
        return;
    pGrid->Scroll(-1, pGrid->CellToRect(nZeile - 1, 0).GetTop() / nEinheitY);
    pGrid->Refresh();
}

int CGridCtrl::GetErsteZeile() const
{
    const wxGrid* pGrid = Grid(this);
    if (!pGrid || pGrid->GetNumberRows() == 0)
        return 1;
    int nX = 0, nY = 0;
    pGrid->GetViewStart(&nX, &nY);
    int nEinheitX = 0, nEinheitY = 0;
    pGrid->GetScrollPixelsPerUnit(&nEinheitX, &nEinheitY);
    return pGrid->YToRow(nY * nEinheitY, true) + 1;
}

void CGridCtrl::Aktualisiere()
{
    wxGrid* pGrid = Grid(this);
    if (!pGrid)
        return;
    static_cast<SourceTable*>(pGrid->GetTable())->Abgleichen(*pGrid);
    pGrid->ForceRefresh();
}
