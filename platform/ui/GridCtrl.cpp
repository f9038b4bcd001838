/*
 * Shows a CGridSource in a wxGrid. The grid pulls its texts through a table adapter, while edits,
 * selections, right clicks, column widths and keys go back to the source as calls. Numbers are
 * shifted on the way: rows by one, columns by one only with a fixed column. The grid knows only
 * the size it was last told, so a changed source shows after Aktualisiere, which announces the
 * difference and repaints. One flag, m_bWaehltSelbst, keeps selections made by the program from
 * being reported as the user's.
 */
#include "platform/ui/GridCtrl.h"

#include "platform/ui/Cursor.h"
#include "platform/ui/ToolkitText.h"
#include "platform/ui/WxBridge.h"

#include <wx/grid.h>
#include <wx/valtext.h>

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CGridCtrl, CWnd)

namespace
{
// The grid asks this table for its size and texts; wx rows and columns count from 0 below and
// beside the labels, the source's grid rows from 1. With a fixed column the source's column 0 is
// the row labels and wx column c is the source's c + 1.
class SourceTable : public wxGridTableBase
{
public:
    SourceTable(CGridSource& source, bool bFesteSpalte) : m_nFest(bFesteSpalte ? 1 : 0), m_Source(source) {}

    // The sizes the grid was told last; Abgleichen tells it the source's.
    int GetNumberRows() override { return m_nZeilen; }
    int GetNumberCols() override { return m_nSpaltenBekannt; }
    wxString GetValue(int row, int col) override
    {
        return TamToWx(m_Source.GetZellenText(row + 1, col + m_nFest));
    }
    // With several cells selected, the typed text goes to the whole selection and the source is
    // not told which cell was edited. A cell that only holds the cursor counts as no selection, so
    // it takes the second branch.
    void SetValue(int row, int col, const wxString& value) override
    {
        if (SelectedCells() > 1)
            m_Source.TextFuerAuswahl(TamFromWx(value));
        else
            m_Source.ZelleBearbeitet(row + 1, col + m_nFest, TamFromWx(value));
    }
    wxString GetRowLabelValue(int row) override { return TamToWx(m_Source.GetZellenText(row + 1, 0)); }
    // The fixed column's header stands in the corner above the row labels.
    wxString GetCornerLabelValue() const override
    {
        return m_nFest && !m_Titel.empty() ? m_Titel.front() : wxString();
    }
    // A column that has no title yet gets an empty header. With a fixed column, wx column 0 reads
    // title 1, since title 0 belongs to the corner.
    wxString GetColLabelValue(int col) override
    {
        const auto i = static_cast<size_t>(col + m_nFest);
        return i < m_Titel.size() ? m_Titel[i] : wxString();
    }

    // m_nSpalten does not count column 0, which is a grid column only when it is not fixed. For 5
    // columns the grid is told 5 with a fixed column and 6 without.
    void Abgleichen(wxGrid& grid)
    {
        Melde(grid, m_nZeilen, m_Source.GetZeilenAnzahl(), wxGRIDTABLE_NOTIFY_ROWS_APPENDED,
              wxGRIDTABLE_NOTIFY_ROWS_DELETED);
        Melde(grid, m_nSpaltenBekannt, m_nSpalten + 1 - m_nFest, wxGRIDTABLE_NOTIFY_COLS_APPENDED,
              wxGRIDTABLE_NOTIFY_COLS_DELETED);
    }

    // The highest column number of the source; m_Titel holds one entry more, for column 0.
    int m_nSpalten = 0;
    std::vector<wxString> m_Titel;
    // Added to a wx column it gives the source's column, subtracted it gives the way back.
    const int m_nFest;

private:
    // Block corners are inclusive, hence the + 1: rows 2 to 4 by columns 1 to 2 count 3 * 2 = 6
    // cells.
    long SelectedCells() const
    {
        long nCells = 0;
        if (const wxGrid* pGrid = GetView())
            for (const wxGridBlockCoords& block : pGrid->GetSelectedBlocks())
                nCells += static_cast<long>(block.GetBottomRow() - block.GetTopRow() + 1) *
                          (block.GetRightCol() - block.GetLeftCol() + 1);
        return nCells;
    }
    // Tells the grid of a changed count as a change at its end. Going from 7 to 10 appends 3;
    // going from 10 to 7 deletes 3 starting at position 7. Equal counts send nothing.
    void Melde(wxGrid& grid, int& nBekannt, int nNeu, int nMehr, int nWeniger)
    {
        const int nAlt = nBekannt;
        // Stored before the message goes out, so that the grid gets the new count if it asks while
        // handling it.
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

// The static cast holds because CreatePeer gives the grid a SourceTable; setting a table of
// another type would break it here and in Fest.
SourceTable* Table(const CWnd* pWnd)
{
    wxGrid* pGrid = Grid(pWnd);
    return pGrid ? static_cast<SourceTable*>(pGrid->GetTable()) : nullptr;
}

// Needs a grid whose table is set; the callers check for a missing grid first.
int Fest(const wxGrid& grid)
{
    return static_cast<const SourceTable*>(grid.GetTable())->m_nFest;
}

// 1 is centred, 2 is right, and any other value falls back to left.
int WxAusrichtung(int nAusrichtung)
{
    return nAusrichtung == 1 ? wxALIGN_CENTRE : nAusrichtung == 2 ? wxALIGN_RIGHT : wxALIGN_LEFT;
}

// A key that a window around the grid has an accelerator for runs its command there.
bool RahmenBefehl(wxWindow* pGrid, const wxKeyEvent& e)
{
    // The search goes outwards from the parent, and the nearest window with a matching entry wins.
    for (wxWindow* pWindow = pGrid->GetParent(); pWindow; pWindow = pWindow->GetParent())
    {
        const wxAcceleratorTable* pTable = pWindow->GetAcceleratorTable();
        const int nCommand = pTable && pTable->IsOk() ? pTable->GetCommand(e) : -1;
        if (nCommand != -1)
        {
            wxCommandEvent befehl(wxEVT_MENU, nCommand);
            befehl.SetEventObject(pWindow);
            pWindow->HandleWindowEvent(befehl);
            // The key counts as used even if no handler took the command.
            return true;
        }
        // The top-level window is still asked, but nothing beyond it, so a key in a dialog does
        // not run commands of the window that owns the dialog.
        if (pWindow->IsTopLevel())
            break;
    }
    return false;
}
} // namespace

// Only the address of the source is kept, and the table and event handlers call through it, so the
// source must outlive the grid. It is stored before the base call because CreatePeer fails without
// it.
BOOL CGridCtrl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, CGridSource& source, bool bFesteSpalte)
{
    m_pSource = &source;
    m_bFesteSpalte = bFesteSpalte;
    return CWnd::Create(WC_GRIDTABLE, "", WS_CHILD | WS_VISIBLE, rect, pParentWnd, nID);
}

BOOL CGridCtrl::CreatePeer(CREATESTRUCT& cs)
{
    wxWindow* pHost = TamWxChildHost(cs.pParent);
    if (!pHost || !m_pSource)
        return FALSE;
    auto* pGrid = new wxGrid(pHost, wxID_ANY, TamPeerPosition(cs), TamPeerSize(cs));
    // The true hands the table to the grid, which deletes it.
    pGrid->SetTable(new SourceTable(*m_pSource, m_bFesteSpalte), true, wxGrid::wxGridSelectCells);
    // Without a fixed column the row labels are hidden, and the source's column 0 is the ordinary
    // wx column 0.
    if (!m_bFesteSpalte)
        pGrid->SetRowLabelSize(0);
    pGrid->SetDefaultCellFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    // The grid scrolls by whole rows, so that a row can be the first one shown.
    pGrid->SetScrollLineY(pGrid->GetDefaultRowSize());
    CGridSource* pSource = m_pSource;
    const int nFest = m_bFesteSpalte ? 1 : 0;
    // The source hears of each selection made, and may select anew without hearing of that.
    auto meldeAuswahl = [this, pSource]
    {
        m_bWaehltSelbst = true;
        pSource->AuswahlGeaendert();
        m_bWaehltSelbst = false;
    };
    pGrid->Bind(wxEVT_GRID_SELECT_CELL,
                [this, pGrid, pSource, nFest, meldeAuswahl](wxGridEvent& e)
                {
                    e.Skip();
                    if (m_bWaehltSelbst)
                        return;
                    pSource->ZelleGewaehlt(e.GetRow() + 1, e.GetCol() + nFest, e.GetRow() + 1);
                    // The grid moves its cursor after this event.
                    pGrid->CallAfter(meldeAuswahl);
                });
    pGrid->Bind(wxEVT_GRID_RANGE_SELECTED,
                [this, pSource, nFest, meldeAuswahl](wxGridRangeSelectEvent& e)
                {
                    e.Skip();
                    // Deselecting raises this event too; only blocks being selected are passed on.
                    if (m_bWaehltSelbst || !e.Selecting())
                        return;
                    // The bottom row goes first and the top row last; a single cell passes its row
                    // as both. With a fixed column, wx rows 2 to 4 from wx column 1 arrive as (5,
                    // 2, 3).
                    pSource->ZelleGewaehlt(e.GetBottomRow() + 1, e.GetLeftCol() + nFest, e.GetTopRow() + 1);
                    meldeAuswahl();
                });
    pGrid->Bind(wxEVT_GRID_CELL_RIGHT_CLICK,
                [pSource, nFest](wxGridEvent& e)
                {
                    // The mouse position is in screen coordinates, unlike the points that ZeileBei
                    // and SpalteBei take.
                    const wxPoint punkt = wxGetMousePosition();
                    pSource->RechtsKlick(e.GetRow() + 1, e.GetCol() + nFest, CPoint(punkt.x, punkt.y));
                });
    pGrid->Bind(wxEVT_GRID_LABEL_RIGHT_CLICK,
                [pSource, nFest](wxGridEvent& e)
                {
                    const wxPoint punkt = wxGetMousePosition();
                    // wx gives -1 for the part a label lacks. A column header therefore reports
                    // row 0, and a row label reports column 0 whether or not that column is fixed.
                    pSource->RechtsKlick(e.GetRow() + 1, e.GetCol() < 0 ? 0 : e.GetCol() + nFest,
                                         CPoint(punkt.x, punkt.y));
                });
    pGrid->Bind(wxEVT_GRID_COL_SIZE,
                [pGrid, pSource, nFest](wxGridSizeEvent& e)
                {
                    pSource->SpaltenBreiteGeaendert(e.GetRowOrCol() + nFest,
                                                    pGrid->GetColSize(e.GetRowOrCol()));
                    e.Skip();
                });
    pGrid->Bind(wxEVT_KEY_DOWN,
                [this, pGrid, pSource](wxKeyEvent& e)
                {
                    // Asked before Insert and Delete, so an accelerator of a surrounding window on
                    // one of those keys takes precedence over the grid's own use.
                    if (m_bRahmenTasten && RahmenBefehl(pGrid, e))
                        return;
                    if (e.GetKeyCode() == WXK_INSERT)
                        pSource->InsertTaste();
                    else if (e.GetKeyCode() == WXK_DELETE && pGrid->IsSelection())
                    {
                        // The blocks are copied so that they can be walked backwards and stay as
                        // they were if the source changes the selection during the calls.
                        std::vector<wxGridBlockCoords> blocks;
                        for (const wxGridBlockCoords& block : pGrid->GetSelectedBlocks())
                            blocks.push_back(block);
                        // From the last block up, so that the rows of the earlier ones stay put.
                        for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
                            pSource->ZeilenGeloescht(it->GetTopRow() + 1,
                                                     it->GetBottomRow() - it->GetTopRow() + 1);
                        // Cleared before the grid learns its new size, so that no selected block
                        // refers to rows that are gone.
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
    // Must follow the attaching, because it finds the grid through this window.
    BindeSpaltenZug();
    return TRUE;
}

// Lets the user drag a column by its header with Alt and the left button. m_nZugSpalte holds the
// dragged column from press to release and is negative otherwise; the grid only reports the move,
// and the source decides what comes of it.
void CGridCtrl::BindeSpaltenZug()
{
    wxGrid* pGrid = Grid(this);
    wxWindow* pKopf = pGrid->GetGridColLabelWindow();
    const int nFest = m_bFesteSpalte ? 1 : 0;
    // The grid column of a header point, 0 left of the data columns with a fixed column, -1
    // beyond them; with bMitte also -1 within 2 pixels of a column border.
    auto spalteBei = [pGrid, nFest](int x, bool bMitte)
    {
        int nX = 0, nY = 0;
        // Adds the horizontal scroll offset, since XToCol counts from the left edge of the first
        // data column.
        pGrid->CalcUnscrolledPosition(x, 0, &nX, &nY);
        const int nSpalte = pGrid->XToCol(nX);
        if (nSpalte == wxNOT_FOUND)
            return nX < 0 && nFest ? 0 : -1;
        // Leaves the borders to the grid's own width dragging. In a column over pixels 100 to 199,
        // the points 102 to 197 count and the two at either end do not.
        if (bMitte && (pGrid->XToCol(nX - 2) != nSpalte || pGrid->XToCol(nX + 2) != nSpalte))
            return -1;
        return nSpalte + nFest;
    };
    pKopf->Bind(wxEVT_LEFT_DOWN,
                [this, pKopf, spalteBei](wxMouseEvent& e)
                {
                    const int nSpalte = e.AltDown() && m_nZugSpalte < 0 ? spalteBei(e.GetX(), true) : -1;
                    // Column 0 cannot be dragged, and a press that starts no drag stays with the
                    // grid.
                    if (nSpalte <= 0)
                    {
                        e.Skip();
                        return;
                    }
                    m_nZugSpalte = nSpalte;
                    // With the mouse captured, a release outside the header still arrives here and
                    // ends the drag.
                    pKopf->CaptureMouse();
                    if (m_hZugCursor)
                        ::SetCursor(m_hZugCursor);
                });
    pKopf->Bind(wxEVT_MOTION,
                [this, spalteBei](wxMouseEvent& e)
                {
                    // During a drag, or with Alt over a draggable column, the grid does not get
                    // the motion, so its own header handling cannot interfere.
                    if (m_nZugSpalte < 0 && !(e.AltDown() && spalteBei(e.GetX(), true) > 0))
                        e.Skip();
                    else if (m_hZugCursor)
                        ::SetCursor(m_hZugCursor);
                });
    pKopf->Bind(wxEVT_LEFT_UP,
                [this, pKopf, spalteBei](wxMouseEvent& e)
                {
                    if (m_nZugSpalte < 0)
                    {
                        e.Skip();
                        return;
                    }
                    const int nVon = m_nZugSpalte;
                    // Reset before the source is called, so that the drag is over whatever the
                    // source does in SpalteGezogen.
                    m_nZugSpalte = -1;
                    if (pKopf->HasCapture())
                        pKopf->ReleaseMouse();
                    pKopf->SetCursor(wxNullCursor);
                    // The drop needs no distance from a border. The target may be 0 or -1, or the
                    // dragged column itself, and the source hears of each.
                    m_pSource->SpalteGezogen(nVon, spalteBei(e.GetX(), false));
                });
    // wx demands a handler for this event from a window that captures the mouse. The drag is
    // dropped without telling the source.
    pKopf->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_nZugSpalte = -1; });
}

// Comes before titles and styles, which are ignored for columns beyond this count. Titles already
// set are kept as far as the new count reaches, and the list is resized before the grid asks for
// new headers.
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

// Sets title, width and look in one go. Column 0 of a grid with a fixed column has no cell
// attribute, so only its width, alignment and text colour are used.
void CGridCtrl::SetSpaltenStil(int nSpalte, const GridSpaltenStil& stil)
{
    wxGrid* pGrid = Grid(this);
    SourceTable* pTable = Table(this);
    if (!pGrid || nSpalte < 0 || nSpalte >= static_cast<int>(pTable->m_Titel.size()))
        return;
    pTable->m_Titel[static_cast<size_t>(nSpalte)] = TamToWx(stil.titel);
    const int nWxSpalte = nSpalte - pTable->m_nFest;
    if (nWxSpalte < 0)
    {
        // The fixed column: the row labels.
        pGrid->SetRowLabelSize(stil.nBreite);
        pGrid->SetRowLabelAlignment(WxAusrichtung(stil.nAusrichtung), wxALIGN_CENTRE);
        pGrid->SetLabelTextColour(TamToWxColour(stil.textFarbe));
        pGrid->SetCornerLabelAlignment(WxAusrichtung(stil.nAusrichtung), wxALIGN_CENTRE);
        // The title was changed in the table without the grid noticing, so the labels are
        // repainted by hand.
        pGrid->GetGridColLabelWindow()->Refresh();
        pGrid->GetGridCornerLabelWindow()->Refresh();
        return;
    }
    auto* pAttr = new wxGridCellAttr;
    // A font description with neither height nor face name leaves the default cell font in place.
    if (stil.schrift.lfHeight != 0 || stil.schrift.lfFaceName[0])
        pAttr->SetFont(TamToolkitFont(stil.schrift));
    pAttr->SetTextColour(TamToWxColour(stil.textFarbe));
    pAttr->SetBackgroundColour(TamToWxColour(stil.hintergrund));
    pAttr->SetAlignment(WxAusrichtung(stil.nAusrichtung), wxALIGN_CENTRE);
    switch (stil.art)
    {
    case GridZellArt::kNurLesen:
        pAttr->SetReadOnly();
        break;
    case GridZellArt::kGanzzahl:
    {
        auto* pEditor = new wxGridCellTextEditor;
        wxTextValidator ziffern(wxFILTER_INCLUDE_CHAR_LIST);
        // The filter looks at single characters, so both 12 and 1-2 can be typed; whether the text
        // is a number is not decided here.
        ziffern.SetCharIncludes("0123456789+-");
        pEditor->SetValidator(ziffern);
        pAttr->SetEditor(pEditor);
        break;
    }
    case GridZellArt::kText:
        break;
    }
    // The grid takes over the attribute, so it is not deleted here.
    pGrid->SetColAttr(nWxSpalte, pAttr);
    pGrid->SetColSize(nWxSpalte, stil.nBreite);
    pGrid->GetGridColLabelWindow()->Refresh();
}

// Gives the cells of a column a drop-down with these texts as their editor; an empty list sets an
// attribute without an editor of its own. A missing grid and the fixed column both end up as -1
// and are left alone.
void CGridCtrl::SetSpaltenAuswahl(int nSpalte, const std::vector<CString>& auswahl)
{
    wxGrid* pGrid = Grid(this);
    const int nWxSpalte = pGrid ? nSpalte - Fest(*pGrid) : -1;
    if (nWxSpalte < 0)
        return;
    auto* pAttr = new wxGridCellAttr;
    if (!auswahl.empty())
    {
        wxArrayString texte;
        for (const CString& text : auswahl)
            texte.Add(TamToWx(text));
        pAttr->SetEditor(new wxGridCellChoiceEditor(texte));
    }
    pGrid->SetColAttr(nWxSpalte, pAttr);
}

// Applies to the column headers, the row labels and the corner together.
void CGridCtrl::SetFesteFarbe(COLORREF farbe)
{
    if (wxGrid* pGrid = Grid(this))
        pGrid->SetLabelBackgroundColour(TamToWxColour(farbe));
}

void CGridCtrl::SetKopfHoehe(int nPixel)
{
    if (wxGrid* pGrid = Grid(this))
        pGrid->SetColLabelSize(nPixel);
}

// Row 0, the header, is not covered; its height comes from SetKopfHoehe. New rows can be sized
// only after Aktualisiere has announced them.
void CGridCtrl::SetZeilenHoehe(int nZeile, int nPixel)
{
    wxGrid* pGrid = Grid(this);
    if (pGrid && nZeile >= 1 && nZeile <= pGrid->GetNumberRows())
        pGrid->SetRowSize(nZeile - 1, nPixel);
}

void CGridCtrl::SetZellSpanne(int nZeile, int nSpalte, int nSpalten)
{
    wxGrid* pGrid = Grid(this);
    if (!pGrid)
        return;
    const int nWxSpalte = nSpalte - Fest(*pGrid);
    if (nZeile < 1 || nZeile > pGrid->GetNumberRows() || nWxSpalte < 0 || nWxSpalte >= pGrid->GetNumberCols())
        return;
    // The span is cut at the last column: from wx column 4 of 6, a wish for 5 columns gives 2. A
    // count of 1 or less makes it a single cell again.
    pGrid->SetCellSize(nZeile - 1, nWxSpalte, 1, std::clamp(nSpalten, 1, pGrid->GetNumberCols() - nWxSpalte));
}

// Without a selected block, the cell under the cursor is returned as a block of one, so the result
// is empty only without a grid or a cursor.
std::vector<GridBlock> CGridCtrl::GetAuswahl() const
{
    std::vector<GridBlock> bloecke;
    const wxGrid* pGrid = Grid(this);
    if (!pGrid)
        return bloecke;
    const int nFest = Fest(*pGrid);
    for (const wxGridBlockCoords& block : pGrid->GetSelectedBlocks())
        bloecke.push_back({block.GetTopRow() + 1, block.GetLeftCol() + nFest, block.GetBottomRow() + 1,
                           block.GetRightCol() + nFest});
    const int nZeile = pGrid->GetGridCursorRow();
    const int nSpalte = pGrid->GetGridCursorCol();
    if (bloecke.empty() && nZeile >= 0 && nSpalte >= 0)
        bloecke.push_back({nZeile + 1, nSpalte + nFest, nZeile + 1, nSpalte + nFest});
    return bloecke;
}

void CGridCtrl::SetAuswahl(const std::vector<GridBlock>& bloecke)
{
    wxGrid* pGrid = Grid(this);
    if (!pGrid)
        return;
    const int nFest = Fest(*pGrid);
    // The old value is put back instead of false: when the source calls this from
    // AuswahlGeaendert, the flag must stay set until that call returns.
    const bool bWaehlte = m_bWaehltSelbst;
    m_bWaehltSelbst = true;
    pGrid->ClearSelection();
    // With a fixed column, the source's column 0 would become -1 and is raised to the first data
    // column. The true adds each block to those before it.
    for (const GridBlock& block : bloecke)
        pGrid->SelectBlock(block.nErsteZeile - 1, std::max(block.nErsteSpalte - nFest, 0),
                           block.nLetzteZeile - 1, std::max(block.nLetzteSpalte - nFest, 0), true);
    m_bWaehltSelbst = bWaehlte;
}

// Gives 0 in the header and -1 below the last row. With a header of 20 pixels and rows of 25, y =
// 50 in an unscrolled grid is 30 pixels into the rows, so wx row 1 and result 2.
int CGridCtrl::ZeileBei(CPoint punkt) const
{
    const wxGrid* pGrid = Grid(this);
    if (!pGrid)
        return -1;
    if (punkt.y < pGrid->GetColLabelSize())
        return 0;
    int nX = 0, nY = 0;
    pGrid->CalcUnscrolledPosition(0, punkt.y - pGrid->GetColLabelSize(), &nX, &nY);
    const int nZeile = pGrid->YToRow(nY);
    return nZeile == wxNOT_FOUND ? -1 : nZeile + 1;
}

// Works like ZeileBei, sideways. Without a fixed column the label width is 0, so nothing is taken
// off.
int CGridCtrl::SpalteBei(CPoint punkt) const
{
    const wxGrid* pGrid = Grid(this);
    if (!pGrid)
        return -1;
    const int nFest = Fest(*pGrid);
    if (nFest && punkt.x < pGrid->GetRowLabelSize())
        return 0;
    int nX = 0, nY = 0;
    pGrid->CalcUnscrolledPosition(punkt.x - pGrid->GetRowLabelSize(), 0, &nX, &nY);
    const int nSpalte = pGrid->XToCol(nX);
    return nSpalte == wxNOT_FOUND ? -1 : nSpalte + nFest;
}

// Only notes the row; the repaint asked for here leads to ScrolleZurZeile through the paint
// handler. A value of 0 or less cancels a pending row.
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
    // The row stays pending here, so a later paint tries again once the row exists and the
    // scrollbar is shown.
    if (!pGrid || nZeile <= 0 || nZeile > pGrid->GetNumberRows() || !pGrid->IsScrollbarShown(wxVERTICAL))
        return;
    int nEinheitX = 0, nEinheitY = 0;
    pGrid->GetScrollPixelsPerUnit(&nEinheitX, &nEinheitY);
    // Cleared before the refresh below, whose paint would otherwise schedule this scroll again and
    // again.
    m_nScrollZeile = -1;
    if (nEinheitY <= 0)
        return;
    // Scroll counts in units, not pixels, and -1 keeps the horizontal position. With units and
    // rows of 20 pixels, row 11 starts at 200 and becomes unit 10.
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
    // Turns the scroll position back into a row: unit 10 of 20 pixels is 200, wx row 10, result
    // 11. The true limits a position past the end to the last row.
    return pGrid->YToRow(nY * nEinheitY, true) + 1;
}

// To be called whenever the source's row count or texts change. The sizes are matched before the
// repaint, so that the grid does not ask for rows the source no longer has.
void CGridCtrl::Aktualisiere()
{
    wxGrid* pGrid = Grid(this);
    if (!pGrid)
        return;
    static_cast<SourceTable*>(pGrid->GetTable())->Abgleichen(*pGrid);
    pGrid->ForceRefresh();
}
