/*
 * Routes the list's commands to their handlers, answers the grid's requests for cell text, takes
 * edits back into the document's rows and keeps the selection in a shape the commands can use.
 * Columns can be moved, so a grid column is turned into its type through m_Spalten before a record
 * is read. The selection is asked of the grid afresh through SelectedRows and SelectedColumns.
 * Edits go through SetCellText, which passes OnUpdate a hint of what to redraw; m_bFuellen holds
 * these hints back while FillSelection writes many cells.
 */
#include "timberlist/view/QvView.h"

#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/columns/Zellen.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/frame/QvMainFrame.h"
#include "timberlist/program/QorvinApp.h"
#include "timberlist/rows/RowHolz.h"

#include <algorithm>
#include <set>

// A range entry sends every id between its two ends to one handler, so the ids of a group must
// stay contiguous and in order, with no foreign id among them.
IMPLEMENT_DYNCREATE(CQvView, CView)

BEGIN_MESSAGE_MAP(CQvView, CView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_COMMAND(ID_QV_INSERT_TIMBER, &CQvView::OnInsertTimber)
ON_COMMAND(ID_QV_INSERT_COMMENT, &CQvView::OnInsertComment)
ON_COMMAND(ID_QV_INSERT_SUM, &CQvView::OnInsertSum)
ON_COMMAND(ID_QV_DELETE_ROWS, &CQvView::OnDeleteRows)
ON_COMMAND_RANGE(ID_QV_ALLOWANCE_SELECTED, ID_QV_ALLOWANCE_ALL, &CQvView::OnAllowanceOrRounding)
ON_COMMAND_RANGE(ID_QV_ROUND_SELECTED, ID_QV_ROUND_ALL, &CQvView::OnAllowanceOrRounding)
ON_COMMAND(ID_EDIT_COPY, &CQvView::OnCopy)
ON_COMMAND(ID_EDIT_PASTE, &CQvView::OnPaste)
ON_COMMAND(ID_EDIT_CUT, &CQvView::OnCut)
ON_COMMAND(ID_QV_SORT_ASCENDING, &CQvView::OnSortAscending)
ON_COMMAND(ID_QV_SORT_DESCENDING, &CQvView::OnSortDescending)
ON_COMMAND(ID_QV_SORT_BY_CRITERIA, &CQvView::OnSortByCriteria)
ON_COMMAND(ID_QV_SHOW_SUMS, &CQvView::OnShowSums)
ON_COMMAND(ID_QV_UNITS_COLUMNS, &CQvView::OnUnitsColumns)
ON_COMMAND(ID_QV_LOAD_LAYOUT, &CQvView::OnLoadLayout)
ON_COMMAND(ID_QV_SAVE_LAYOUT, &CQvView::OnSaveLayout)
ON_COMMAND(ID_QV_COLUMN_ACTIVE, &CQvView::OnColumnActive)
ON_COMMAND(ID_QV_COLUMN_HEADLINE, &CQvView::OnColumnHeadline)
ON_COMMAND_RANGE(ID_QV_ALIGN_LEFT, ID_QV_ALIGN_RIGHT, &CQvView::OnAlign)
ON_COMMAND(ID_QV_COLUMN_FONT, &CQvView::OnColumnFont)
ON_COMMAND_RANGE(ID_QV_FONT_SENDER, ID_QV_FONT_SUMS, &CQvView::OnListFont)
ON_COMMAND(ID_QV_OPTIMIZE, &CQvView::OnOptimize)
ON_COMMAND_RANGE(ID_QV_PRINT_TIMBER_LIST, ID_QV_PRINT_FLOOR_BATTENS, &CQvView::OnPrintList)
ON_COMMAND_RANGE(ID_QV_PRINT_OUTLINE, ID_QV_PRINT_OUTLINE, &CQvView::OnPrintList)
ON_COMMAND(ID_QV_PRINT_SAW_MILL_LIST, &CQvView::OnPrintSawMill)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CQvView::OnFilePrintPreview)
ON_COMMAND(ID_FILE_PRINT, &CQvView::OnFilePrint)
ON_UPDATE_COMMAND_UI(ID_QV_OPTIMIZE, &CQvView::OnUpdateOptimize)
ON_UPDATE_COMMAND_UI(ID_QV_INSERT_TIMBER, &CQvView::OnUpdateInsertTimber)
ON_UPDATE_COMMAND_UI(ID_QV_INSERT_SUM, &CQvView::OnUpdateInsertSum)
ON_UPDATE_COMMAND_UI(ID_QV_INSERT_COMMENT, &CQvView::OnUpdateSelectedTimber)
ON_UPDATE_COMMAND_UI(ID_QV_ROUND_SELECTED, &CQvView::OnUpdateSelectedTimber)
ON_UPDATE_COMMAND_UI(ID_QV_ALLOWANCE_SELECTED, &CQvView::OnUpdateSelectedTimber)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, &CQvView::OnUpdateSelectedTimber)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, &CQvView::OnUpdateSelectedTimber)
ON_UPDATE_COMMAND_UI(ID_QV_DELETE_ROWS, &CQvView::OnUpdateAnyTimber)
ON_UPDATE_COMMAND_UI(ID_QV_ALLOWANCE_ALL, &CQvView::OnUpdateAnyTimber)
ON_UPDATE_COMMAND_UI(ID_QV_ROUND_ALL, &CQvView::OnUpdateAnyTimber)
// The exports of the list: the HWS file is the document's, the page is the grid's.
ON_UPDATE_COMMAND_UI(ID_QV_EXPORT_HWS, &CQvView::OnUpdateAnyTimber)
ON_UPDATE_COMMAND_UI(ID_QV_EXPORT_HTML, &CQvView::OnUpdateAnyTimber)
ON_COMMAND(ID_QV_EXPORT_HTML, &CQvView::OnExportHtml)
ON_UPDATE_COMMAND_UI(ID_QV_SORT_ASCENDING, &CQvView::OnUpdateSortOneColumn)
ON_UPDATE_COMMAND_UI(ID_QV_SORT_DESCENDING, &CQvView::OnUpdateSortOneColumn)
ON_UPDATE_COMMAND_UI(ID_QV_SORT_BY_CRITERIA, &CQvView::OnUpdateSortByCriteria)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, &CQvView::OnUpdatePaste)
ON_UPDATE_COMMAND_UI(ID_QV_COLUMN_HEADLINE, &CQvView::OnUpdateOneColumn)
ON_UPDATE_COMMAND_UI(ID_QV_COLUMN_ACTIVE, &CQvView::OnUpdateColumnActive)
ON_UPDATE_COMMAND_UI_RANGE(ID_QV_ALIGN_LEFT, ID_QV_ALIGN_RIGHT, &CQvView::OnUpdateAlign)
END_MESSAGE_MAP()

namespace
{
// A grid block taking in every data column: whole rows.
bool IstGanzeZeile(const GridBlock& block)
{
    // Column 0 holds the running number and need not be in the block: with 25 types, both 0 to 24
    // and 1 to 24 are whole rows.
    return block.nErsteSpalte <= 1 && block.nLetzteSpalte >= CSpalte::kTypen - 1;
}
} // namespace

CQvView::CQvView() = default;

CQvDoc* CQvView::GetDocument() const
{
    // Null without a document or with one of another class, so callers test the result.
    return dynamic_cast<CQvDoc*>(m_pDocument);
}

CQvStammdaten* CQvView::Stammdaten() const
{
    CQorvinApp* pApp = GetQorvinApp();
    CQvMainFrame* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    return pFrame ? &pFrame->GetStammdaten() : nullptr;
}

// ---- Cells

std::vector<CHolzSumme> CQvView::BerechneSummen() const
{
    const CQvDoc* pDoc = GetDocument();
    // The :: picks the free function; without it the member would be the one found. Without a
    // document the result still has one element, not none.
    return pDoc ? ::BerechneSummen(*pDoc) : std::vector<CHolzSumme>(1);
}

CString CQvView::GetCellText(int nZeile, int nSpalte) const
{
    // Computes the sums of the whole list for a single cell. Code that needs many cells can
    // compute them once and call CellText.
    return CellText(nZeile, nSpalte, BerechneSummen());
}

CString CQvView::CellText(int nZeile, int nSpalte, const std::vector<CHolzSumme>& summen) const
{
    const int nTyp = FindColumnType(nSpalte);
    const CQvDoc* pDoc = GetDocument();
    if (nTyp < 0)
        return CString();
    // The header is answered before the document is tested, so the headings show even without one.
    if (nZeile == 0)
        return m_Spalten[nTyp].GetHeader(nTyp);
    if (!pDoc)
        return CString();
    if (const CRowHolz* pHolz = pDoc->GetHolz(nZeile))
        return GetTimberCellText(*pHolz, m_Spalten, nTyp);
    // A comment goes by grid column, not by type, so its text stays in place when columns are
    // moved.
    if (const CRowText* pText = pDoc->GetKommentar(nZeile))
        return GetCommentCellText(*pText, nSpalte);
    if (pDoc->GetSumme(nZeile))
        return nTyp == 0 ? CString() : GetSumCellText(*pDoc, summen, m_Spalten, nZeile, nTyp);
    return CString();
}

int CQvView::GetZeilenAnzahl() const
{
    const CQvDoc* pDoc = GetDocument();
    return pDoc ? pDoc->GetRowCount() : 0;
}

void CQvView::SetCellText(int nZeile, int nSpalte, const CString& strText)
{
    CQvDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    // An edit typed while a block over several columns is selected would land in one of them.
    if (m_Grid.GetSafeHwnd())
        for (const GridBlock& block : m_Grid.GetAuswahl())
            if (block.nErsteSpalte != block.nLetzteSpalte)
                return;
    if (CRowHolz* pHolz = pDoc->GetHolz(nZeile))
    {
        // The row travels in the bits above the low 16: row 5 gives 5 * 65536 + 1003 = 328683.
        // OnUpdate needs both halves, so a hint value must never exceed 16 bits.
        if (SetTimberCellText(*pHolz, m_Spalten, FindColumnType(nSpalte), strText) && !m_bFuellen)
            OnUpdate(nullptr, kZeileNeuZeichnen | (static_cast<LPARAM>(nZeile) << 16), nullptr);
    }
    else if (CRowText* pText = pDoc->GetKommentar(nZeile); pText && nSpalte == 1)
    {
        pText->m_strText = strText;
        // The comment's text is written straight into the row, so the list is marked as modified
        // here.
        CQvDienste::Get().SetListModified(true);
    }
    // The sum rows are redrawn after a single edit whether or not the value was accepted; during a
    // fill the recalculation at its end covers them.
    if (!m_bFuellen)
        OnUpdate(nullptr, kSummenNeuZeichnen, nullptr);
}

void CQvView::FillSelection(const CString& strText)
{
    CQvDoc* pDoc = GetDocument();
    // The m_bFuellen test also turns away a second fill started while one is running.
    if (!pDoc || m_bFuellen || !m_Grid.GetSafeHwnd())
        return;
    m_bFuellen = true;
    // Rows are cut to the list, leaving out the header. SetCellText refuses each write while any
    // selected block spans several columns, so a text typed over whole rows changes nothing.
    for (const GridBlock& block : m_Grid.GetAuswahl())
        for (int nZeile = std::max(block.nErsteZeile, 1);
             nZeile <= std::min(block.nLetzteZeile, pDoc->GetRowCount()); ++nZeile)
            for (int nSpalte = block.nErsteSpalte;
                 nSpalte <= std::min(block.nLetzteSpalte, CSpalte::kTypen - 1); ++nSpalte)
                SetCellText(nZeile, nSpalte, strText);
    // The flag must fall before the one refresh that replaces those held back, or later single
    // edits would no longer be redrawn.
    m_bFuellen = false;
    OnUpdate(nullptr, kNeuBerechnen, nullptr);
}

// ---- The selection

std::vector<int> CQvView::SelectedRows() const
{
    // The set gives each row once and in ascending order even when blocks overlap. In a list of 10
    // rows, a block from 0 to 100 gives 1 to 10.
    std::set<int> zeilen;
    const int nZeilen = GetZeilenAnzahl();
    if (m_Grid.GetSafeHwnd())
        for (const GridBlock& block : m_Grid.GetAuswahl())
            for (int i = std::max(block.nErsteZeile, 1); i <= std::min(block.nLetzteZeile, nZeilen); ++i)
                zeilen.insert(i);
    return {zeilen.begin(), zeilen.end()};
}

std::vector<int> CQvView::SelectedColumns() const
{
    std::set<int> spalten;
    if (m_Grid.GetSafeHwnd())
        for (const GridBlock& block : m_Grid.GetAuswahl())
            for (int i = std::max(block.nErsteSpalte, 1);
                 i <= std::min(block.nLetzteSpalte, CSpalte::kTypen - 1); ++i)
                spalten.insert(i);
    return {spalten.begin(), spalten.end()};
}

// The pointers are borrowed from the document, which owns the rows, so they must not be kept
// beyond a change that removes rows. Selected comment and sum rows are left out.
std::vector<CRowHolz*> CQvView::CollectSelectedTimber() const
{
    std::vector<CRowHolz*> hoelzer;
    if (const CQvDoc* pDoc = GetDocument())
        for (const int i : SelectedRows())
            if (CRowHolz* pHolz = pDoc->GetHolz(i))
                hoelzer.push_back(pHolz);
    return hoelzer;
}

int CQvView::FirstSelectedTimber() const
{
    const CQvDoc* pDoc = GetDocument();
    // Without a document SelectedRows is empty, because GetZeilenAnzahl answers 0; the loop body
    // then never runs and pDoc is not used.
    for (const int i : SelectedRows())
        if (pDoc->GetHolz(i))
            return i;
    return 0;
}

int CQvView::LastSelectedRow() const
{
    const std::vector<int> zeilen = SelectedRows();
    // The rows are sorted, so the last element is the lowest one in the list. 0 can stand for none
    // because list rows start at 1.
    return zeilen.empty() ? 0 : zeilen.back();
}

bool CQvView::IsOnlyColumnSelected(int nTyp, bool bNur) const
{
    const std::vector<int> spalten = SelectedColumns();
    // Selected columns are grid positions, so the type is first turned into its present position.
    // A type at position 0 is never found, since SelectedColumns starts at 1.
    const int nSpalte = m_Spalten[nTyp].m_nPosition;
    const bool bGewaehlt = std::find(spalten.begin(), spalten.end(), nSpalte) != spalten.end();
    return bGewaehlt && (!bNur || spalten.size() == 1);
}

// Called whenever the grid reports a changed selection. Whole rows and single-column blocks pass;
// any other block shrinks to the remembered column if it covers it, else to its first. With column
// 4 remembered, a drag over 4 to 7 or back over 2 to 4 becomes column 4, and one over 6 to 8
// becomes column 6.
void CQvView::RestrictSelection()
{
    std::vector<GridBlock> bloecke = m_Grid.GetAuswahl();
    bool bGeaendert = false;
    for (GridBlock& block : bloecke)
    {
        if (IstGanzeZeile(block) || block.nErsteSpalte == block.nLetzteSpalte)
            continue;
        const bool bInnen = m_nAuswahlSpalte >= block.nErsteSpalte && m_nAuswahlSpalte <= block.nLetzteSpalte;
        block.nErsteSpalte = block.nLetzteSpalte = bInnen ? m_nAuswahlSpalte : block.nErsteSpalte;
        bGeaendert = true;
    }
    // Written back only after a change, so a report caused by this call would find nothing left to
    // narrow.
    if (bGeaendert)
        m_Grid.SetAuswahl(bloecke);
    // Only a lone single-column block is remembered; whole rows and multiple blocks leave the
    // earlier column in force.
    if (bloecke.size() == 1 && bloecke.front().nErsteSpalte == bloecke.front().nLetzteSpalte)
        m_nAuswahlSpalte = bloecke.front().nErsteSpalte;
}

// ---- Update rules

void CQvView::OnUpdateInsertTimber(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetDocument() && !SelectedColumns().empty());
}

void CQvView::OnUpdateInsertSum(CCmdUI* pCmdUI)
{
    const CQvDoc* pDoc = GetDocument();
    // A sum row can be inserted from three timber rows on, whether or not these are selected; the
    // selection only has to hold a column.
    pCmdUI->Enable(pDoc && pDoc->CountTimber() >= 3 && !SelectedColumns().empty());
}

void CQvView::OnUpdateSelectedTimber(CCmdUI* pCmdUI)
{
    // Counts timber rows alone, so a selection of nothing but comments or sums leaves the command
    // disabled.
    pCmdUI->Enable(CountSelectedTimber() > 0);
}

void CQvView::OnUpdateAnyTimber(CCmdUI* pCmdUI)
{
    const CQvDoc* pDoc = GetDocument();
    pCmdUI->Enable(pDoc && pDoc->CountTimber() >= 1);
}

void CQvView::OnUpdateSortOneColumn(CCmdUI* pCmdUI)
{
    const CQvDoc* pDoc = GetDocument();
    // Whole rows select every data column, so sorting by one column is offered only for a
    // selection within a single column.
    pCmdUI->Enable(pDoc && pDoc->CountTimber() >= 1 && SelectedColumns().size() == 1);
}

void CQvView::OnUpdateSortByCriteria(CCmdUI* pCmdUI)
{
    const CQvDoc* pDoc = GetDocument();
    pCmdUI->Enable(pDoc && pDoc->CountTimber() >= 2);
}

void CQvView::OnUpdateOneColumn(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(SelectedColumns().size() == 1);
}

void CQvView::OnUpdateColumnActive(CCmdUI* pCmdUI)
{
    // Goes by the header right-clicked last, not by the selection. Before the first such click the
    // type is -1 and no check is shown.
    const int nTyp = KopfTyp();
    pCmdUI->SetCheck(nTyp >= 0 && m_Spalten[nTyp].m_nAktiv ? 1 : 0);
}

void CQvView::OnUpdateAlign(CCmdUI* pCmdUI)
{
    const int nTyp = KopfTyp();
    // The stored alignment is the id's distance from ID_QV_ALIGN_LEFT: 0 for that id, 1 for the
    // next. The order of the ids is therefore tied to the stored values.
    pCmdUI->SetCheck(nTyp >= 0 && m_Spalten[nTyp].m_nAusrichtung ==
                                      static_cast<int>(pCmdUI->m_nID - ID_QV_ALIGN_LEFT)
                         ? 1
                         : 0);
}
