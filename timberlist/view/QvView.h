// CQvView: the timber list's window, a grid of the list: one grid row per list row under the
// header row, one grid column per column type at its position, the running number in the fixed
// column. It owns the 25 column records (CQvSpalten), read from the program's profile at the
// initial update and written back when the window goes, and recalculates the list with their
// rounding on every update.
//
// A selection is always one column or whole rows: a block dragged over several columns is kept in
// the column it started in. A row counts as selected when any of its cells is; the selected
// columns are the grid columns 1 to 24 holding a selected cell. Cell edits go into the rows, one
// text typed over a selection into each of its cells (FillSelection); the commands insert, delete,
// copy and paste rows, set allowances and rounding, sort by the selected column, and the context
// menus of the header and the rows and the pop-up lists of the class and planing columns act on
// the selection. A header dragged with ALT moves its column.
#pragma once

#include "platform/ui/GridCtrl.h"
#include "platform/ui/View.h"
#include "timberlist/columns/Spalten.h"
#include "timberlist/sums/HolzSumme.h"

#include <memory>
#include <vector>

class CCmdUI;
class CQvDoc;
class CQvStammdaten;
class CRowHolz;
class CDruckListe;
class CPrinterSettings;
class CSwListe;

// The grid's source: its reports come in through the CGridSource interface only.
class CQvView : public CView, public CGridSource
{
    DECLARE_DYNCREATE(CQvView)
public:
    // The refresh hints of the list (the low 16 bits; the high ones carry the row of
    // kZeileNeuZeichnen): repaint, recalculate and number, the same with every row set up anew,
    // redraw one row, redraw the sum rows.
    static constexpr LPARAM kNeuZeichnen = 1000;
    static constexpr LPARAM kNeuBerechnen = 1001;
    static constexpr LPARAM kNeuAufbauen = 1002;
    static constexpr LPARAM kZeileNeuZeichnen = 1003;
    static constexpr LPARAM kSummenNeuZeichnen = 1007;

    CQvView();
    ~CQvView() override;

    CQvDoc* GetDocument() const;
    CQvSpalten& GetSpalten() { return m_Spalten; }
    const CQvSpalten& GetSpalten() const { return m_Spalten; }
    CGridCtrl& GetGrid() { return m_Grid; }

    // The cells by grid row (0 the header, then the list's rows) and grid column (0 the running
    // number, then the column types in their positions).
    int FindColumnType(int nSpalte) const { return m_Spalten.FindColumnType(nSpalte); }
    CString GetCellText(int nZeile, int nSpalte) const;
    // The end of an edit: ignored while a selected block spans columns; a timber row's value
    // (SetTimberCellText), a comment row's text in grid column 1.
    void SetCellText(int nZeile, int nSpalte, const CString& strText);
    // One text into every selected cell of the list's rows and columns 1 to 24.
    void FillSelection(const CString& strText);

    // The selection: the selected rows in list order, the selected columns 1 to 24.
    std::vector<int> SelectedRows() const;
    std::vector<int> SelectedColumns() const;
    std::vector<CRowHolz*> CollectSelectedTimber() const;
    int CountSelectedTimber() const { return static_cast<int>(CollectSelectedTimber().size()); }
    // 0 when none.
    int FirstSelectedTimber() const;
    int LastSelectedRow() const;
    // Whether the type's column is selected, and with bNur the only one selected.
    bool IsOnlyColumnSelected(int nTyp, bool bNur = true) const;

    std::vector<CHolzSumme> BerechneSummen() const;
    void SortiereZeilen(int nTyp, bool bAufsteigend, int nErste, int nLetzte);
    void SortiereInGruppen(int nTyp, bool bAufsteigend);

    // Loads a layout file into the columns, or tells "Error in layout table file" and changes
    // nothing; the path becomes the profile's last layout file.
    bool LadeLayout(const CString& strPfad);
    bool SpeichereLayout(const CString& strPfad);
    // The grid as an HTML page (HtmlText) written to the path; a failure is told.
    bool SchreibeHtml(const CString& strPfad) const;

    // The rows' commands without their dialogs: an allowance or a length step in metres for the
    // selected or all timber rows; the clipboard lines of the selected timber rows, and lines
    // pasted before the last selected row (the message and a stop at the first that is no timber
    // row's).
    void SetzeZugabe(bool bAlle, double dMeter);
    void SetzeSchrittweite(bool bAlle, double dMeter);
    CString KopierZeilen() const;
    void FuegeZeilenEin(const CString& strText);
    // The texts the pop-up lists offer over the selection, and a choice taken into the selected
    // timber rows: a cutting class sets the quality classes it does not pair with to "-".
    std::vector<CString> SchnittKlassenAuswahl() const;
    std::vector<CString> QualitaetsKlassenAuswahl() const;
    std::vector<CString> HobelSeitenAuswahl() const;
    void WaehleSchnittKlasse(const CString& strKlasse);
    void WaehleQualitaetsKlasse(const CString& strKlasse);
    void WaehleHobelSeiten(const CString& strText);
    // The column at grid column nVon moved to grid column nAuf, the others between shifting one
    // over; a beep and nothing moved for column 0 or outside the grid.
    void VerschiebeSpalte(int nVon, int nAuf);

    // With bOptimieren the list's timber cut from the floor-batten stock (rows no stock length
    // takes are told), the list refreshed; else the saw-mill list chosen for printing builds its
    // bars from the list.
    void OptimiereGruppen(bool bOptimieren);

    // The print kinds: none, the timber list, the floor batten list, a saw-mill list, the outline
    // of the class combinations.
    enum DruckArt
    {
        kKeinDruck = 0,
        kHolzlisteDrucken = 1,
        kLagerholzDrucken = 2,
        kSaegewerkDrucken = 3,
        kUebersichtDrucken = 4
    };
    // The list the print kind prints; null for none.
    std::unique_ptr<CDruckListe> ErzeugeDruckListe(int nDruckArt);

    // Printing through the print preview: the kind's printer profile straight away, the dry run
    // counting the pages, each page in 0.1 mm.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // The price column set up again: its unit label follows the price settings' currency.
    void SetupPriceColumn();

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnInsertTimber();
    void OnInsertComment();
    void OnInsertSum();
    void OnDeleteRows();
    void OnAllowanceOrRounding(UINT nBefehl);
    void OnCopy();
    void OnPaste();
    // Cut has no action of its own.
    void OnCut() {}
    void OnSortAscending();
    void OnSortDescending();
    void OnSortByCriteria();
    void OnShowSums();
    void OnUnitsColumns();
    void OnLoadLayout();
    void OnSaveLayout();
    void OnExportHtml();
    void OnColumnActive();
    void OnColumnHeadline();
    void OnAlign(UINT nBefehl);
    void OnColumnFont();
    // The font of a part of the printed list, from the profile into the font dialog and back; the
    // list items' font is every column's too.
    void OnListFont(UINT nBefehl);
    void OnOptimize();
    void OnUpdateOptimize(CCmdUI* pCmdUI);
    // The print command's kind, then the print preview.
    void OnPrintList(UINT nBefehl);
    // The saw-mill list to print chosen in its dialog first.
    void OnPrintSawMill();
    void OnUpdateInsertTimber(CCmdUI* pCmdUI);
    void OnUpdateInsertSum(CCmdUI* pCmdUI);
    void OnUpdateSelectedTimber(CCmdUI* pCmdUI);
    void OnUpdateAnyTimber(CCmdUI* pCmdUI);
    void OnUpdateSortOneColumn(CCmdUI* pCmdUI);
    void OnUpdateSortByCriteria(CCmdUI* pCmdUI);
    void OnUpdatePaste(CCmdUI* pCmdUI);
    void OnUpdateOneColumn(CCmdUI* pCmdUI);
    void OnUpdateColumnActive(CCmdUI* pCmdUI);
    void OnUpdateAlign(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The grid's reports.
    int GetZeilenAnzahl() const override;
    CString GetZellenText(int nZeile, int nSpalte) const override { return GetCellText(nZeile, nSpalte); }
    void ZelleBearbeitet(int nZeile, int nSpalte, const CString& text) override
    {
        SetCellText(nZeile, nSpalte, text);
    }
    void TextFuerAuswahl(const CString& text) override { FillSelection(text); }
    void ZelleGewaehlt(int, int, int) override {}
    void ZeilenGeloescht(int, int) override {}
    void InsertTaste() override {}
    void AuswahlGeaendert() override { RestrictSelection(); }
    void RechtsKlick(int nZeile, int nSpalte, CPoint bildschirm) override;
    void SpaltenBreiteGeaendert(int nSpalte, int nBreite) override;
    void SpalteGezogen(int nVon, int nAuf) override { VerschiebeSpalte(nVon, nAuf); }

    void InitGrid();
    void SetupColumn(int nTyp);
    void SetupColumns();
    // Sets up the grid rows whose kind differs from what they showed.
    void SyncRows();
    void InitGridRow(int nZeile);
    void RestrictSelection();
    void Sortiere(bool bAufsteigend);
    void SetzeJeZeile(bool bAlle, double dMeter, bool bZugabe);
    // The type of the header clicked last; -1 when none.
    int KopfTyp() const { return m_nKopfSpalte >= 0 ? FindColumnType(m_nKopfSpalte) : -1; }
    // Loads the menu and shows its first submenu at the point; the rows' menu with the printers.
    void ShowContextMenu(UINT nMenu, CPoint bildschirm);
    CQvStammdaten* Stammdaten() const;
    CString CellText(int nZeile, int nSpalte, const std::vector<CHolzSumme>& summen) const;

    CQvSpalten m_Spalten;
    CGridCtrl m_Grid;
    // The grid column of the last right click on the header.
    int m_nKopfSpalte = -1;
    // The kind each grid row was set up for (element 0 the header).
    std::vector<int> m_ZeilenArten;
    // While FillSelection writes into many cells: no refresh per cell.
    bool m_bFuellen = false;
    // The column of the last selection in one column: a block dragged from it over others keeps
    // to it.
    int m_nAuswahlSpalte = -1;
    // The saw-mill list a print builds the bars of; null when none is chosen.
    CSwListe* m_pDruckSwListe = nullptr;
    int m_nDruckArt = kKeinDruck;
    // While a printout runs: its list and its printer profile.
    std::unique_ptr<CDruckListe> m_pDruckListe;
    const CPrinterSettings* m_pDruckProfil = nullptr;
};
