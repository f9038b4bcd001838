// CQvView: the timber list's window. It owns the 25 column records (CQvSpalten), read from the
// program's profile at the initial update and written back when the window goes, and recalculates
// the list with their rounding on every update. Until the grid comes it shows the list read-only,
// one line per grid row: the header (each column's title and unit label), then every row's cells
// in grid-column order, as the grid will show them (units, decimals, sum rows' values).
//
// Its commands that need no grid: sorting by one column (the column chosen in a small dialog while
// no column can be selected) and by criteria, the sums, the column units, loading and saving a
// column layout, and the fonts of the printed list.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/View.h"
#include "timberlist/columns/Spalten.h"
#include "timberlist/sums/HolzSumme.h"

#include <vector>

class CCmdUI;
class CQvDoc;

class CQvView : public CView
{
    DECLARE_DYNCREATE(CQvView)
public:
    // The refresh hints of the list: repaint, recalculate and number, and the same with every row
    // set up anew.
    static constexpr LPARAM kNeuZeichnen = 1000;
    static constexpr LPARAM kNeuBerechnen = 1001;
    static constexpr LPARAM kNeuAufbauen = 1002;

    CQvView() = default;

    CQvDoc* GetDocument() const;
    CQvSpalten& GetSpalten() { return m_Spalten; }
    const CQvSpalten& GetSpalten() const { return m_Spalten; }

    // The list's lines as shown: the header, then one per row.
    int GetLineCount() const;
    CString GetLine(int nIndex) const;

    // The cells by grid row (0 the header, then the list's rows) and grid column (0 the running
    // number, then the column types in their positions).
    int FindColumnType(int nSpalte) const { return m_Spalten.FindColumnType(nSpalte); }
    CString GetCellText(int nZeile, int nSpalte) const;
    // An edit of a cell: a timber row's value (SetTimberCellText), a comment row's text in grid
    // column 1; the list is shown again.
    void SetCellText(int nZeile, int nSpalte, const CString& strText);

    std::vector<CHolzSumme> BerechneSummen() const;
    void SortiereZeilen(int nTyp, bool bAufsteigend, int nErste, int nLetzte);
    void SortiereInGruppen(int nTyp, bool bAufsteigend);

    // Loads a layout file into the columns, or tells "Error in layout table file" and changes
    // nothing; the path becomes the profile's last layout file.
    bool LadeLayout(const CString& strPfad);
    bool SpeichereLayout(const CString& strPfad);

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnSortAscending();
    void OnSortDescending();
    void OnSortByCriteria();
    void OnShowSums();
    void OnUnitsColumns();
    void OnLoadLayout();
    void OnSaveLayout();
    // The font of a part of the printed list, from the profile into the font dialog and back; the
    // list items' font is every column's too.
    void OnListFont(UINT nBefehl);
    void OnUpdateSortOneColumn(CCmdUI* pCmdUI);
    void OnUpdateSortByCriteria(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void Sortiere(bool bAufsteigend);
    // Every timber row recalculated with the columns, the rows numbered and the lines shown anew.
    void ShowRows();
    CString LineOf(int nZeile, const std::vector<CHolzSumme>& summen) const;
    CString CellText(int nZeile, int nSpalte, const std::vector<CHolzSumme>& summen) const;

    CListBox m_Liste;
    CQvSpalten m_Spalten;
};
