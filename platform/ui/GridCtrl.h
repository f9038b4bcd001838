// A grid of text cells whose texts come from a source and whose edits, selections, row deletions
// and Insert key go back to it. Grid rows count from 1 below the header row (row 0); grid column 0
// shows the row numbers, the data columns follow.
//
// A grid made with a fixed column shows column 0 as the row labels: it scrolls with the rows but
// not sideways, and a click on it selects the whole row. Each column may have a style of its own
// (cell kind, font, colours, alignment, width and a header of up to two lines); a cell may span
// the columns after it.
#pragma once

#include "platform/gdi/GdiObject.h"
#include "platform/ui/Wnd.h"

#include <vector>

#define WC_GRIDTABLE "TamGridTable"

// A rectangle of selected cells in grid rows and columns, both ends included.
struct GridBlock
{
    int nErsteZeile = 0;
    int nErsteSpalte = 0;
    int nLetzteZeile = 0;
    int nLetzteSpalte = 0;
    bool operator==(const GridBlock&) const = default;
};

class CGridSource
{
public:
    virtual ~CGridSource() = default;
    virtual int GetZeilenAnzahl() const = 0;
    virtual CString GetZellenText(int nZeile, int nSpalte) const = 0;
    virtual void ZelleBearbeitet(int nZeile, int nSpalte, const CString& text) = 0;
    // The text entered while several cells were selected: it stands for each of them.
    virtual void TextFuerAuswahl(const CString& text) = 0;
    // A cell was selected; nBisZeile is the other end of the rows the user took in.
    virtual void ZelleGewaehlt(int nZeile, int nSpalte, int nBisZeile) = 0;
    // The Delete key over selected rows: they go from the grid after this call.
    virtual void ZeilenGeloescht(int nErste, int nAnzahl) = 0;
    virtual void InsertTaste() = 0;

    // The selection changed; the source may select anew (CGridCtrl::SetAuswahl) without being
    // told again.
    virtual void AuswahlGeaendert() {}
    // A right click on a cell, on the header (row 0) or on the fixed column (column 0), with the
    // mouse's screen point.
    virtual void RechtsKlick(int /*nZeile*/, int /*nSpalte*/, CPoint /*bildschirm*/) {}
    // The user dragged a column's border.
    virtual void SpaltenBreiteGeaendert(int /*nSpalte*/, int /*nBreite*/) {}
    // A header dragged with ALT held from column nVon onto column nAuf; -1 when dropped outside
    // the columns. The grid moves nothing itself: the source sets its columns up anew.
    virtual void SpalteGezogen(int /*nVon*/, int /*nAuf*/) {}
};

// How a column's cells are edited.
enum class GridZellArt
{
    kText,
    // Digits and signs only.
    kGanzzahl,
    kNurLesen
};

struct GridSpaltenStil
{
    GridZellArt art = GridZellArt::kText;
    // The cells' font; none (lfHeight and lfFaceName empty) for the grid's own.
    LOGFONT schrift{};
    COLORREF textFarbe = RGB(0, 0, 0);
    COLORREF hintergrund = RGB(255, 255, 255);
    // 0 left, 1 centred, 2 right.
    int nAusrichtung = 0;
    int nBreite = 70;
    // A line break starts the header's second line.
    CString titel;
};

class CGridCtrl : public CWnd
{
    DECLARE_DYNAMIC(CGridCtrl)
public:
    using CWnd::Create;
    // With bFesteSpalte, column 0 is the grid's fixed column of row labels.
    BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID, CGridSource& source, bool bFesteSpalte = false);

    // nSpalten data columns besides the row numbers.
    void SetSpaltenAnzahl(int nSpalten);
    void SetSpaltenTitel(int nSpalte, const CString& text);
    void SetSpaltenStil(int nSpalte, const GridSpaltenStil& stil);
    // The column's cells are edited by choosing one of the texts; an empty list: by typing.
    void SetSpaltenAuswahl(int nSpalte, const std::vector<CString>& auswahl);
    // The background of the header row and of the fixed column.
    void SetFesteFarbe(COLORREF farbe);
    void SetKopfHoehe(int nPixel);
    void SetZeilenHoehe(int nZeile, int nPixel);
    // The cell covers nSpalten columns from nSpalte on; 1 for itself alone.
    void SetZellSpanne(int nZeile, int nSpalte, int nSpalten);

    // The selected blocks; whole rows as blocks over every data column. Without a selection, the
    // cell of the grid's cursor.
    std::vector<GridBlock> GetAuswahl() const;
    // Selects the blocks instead of what was selected; the source is not told.
    void SetAuswahl(const std::vector<GridBlock>& bloecke);
    void ClearAuswahl() { SetAuswahl({}); }
    // The grid cell under a point of the grid's client area; -1 for none.
    int ZeileBei(CPoint punkt) const;
    int SpalteBei(CPoint punkt) const;

    // The keys of the accelerators of the windows around the grid run their commands there
    // before the grid takes them (F2 and Delete among them).
    void SetRahmenTasten(bool bWeiterreichen) { m_bRahmenTasten = bWeiterreichen; }
    // The cursor while a header can be, or is being, dragged with ALT.
    void SetZugCursor(HCURSOR hCursor) { m_hZugCursor = hCursor; }

    // The row shown first below the header once the grid is next painted, if it has a vertical
    // scroll bar then; 0 or less for none.
    void SetScrollZeile(int nZeile);
    // The row shown first below the header.
    int GetErsteZeile() const;
    // Reads the row count and every text from the source again.
    void Aktualisiere();

protected:
    BOOL CreatePeer(CREATESTRUCT& cs) override;

private:
    // Scrolls to the pending row when the grid can scroll.
    void ScrolleZurZeile();
    void BindeSpaltenZug();

    CGridSource* m_pSource = nullptr;
    bool m_bFesteSpalte = false;
    bool m_bRahmenTasten = false;
    // Selecting from SetAuswahl: the source is not told.
    bool m_bWaehltSelbst = false;
    HCURSOR m_hZugCursor = nullptr;
    // The column whose header is being dragged; -1 when none.
    int m_nZugSpalte = -1;
    int m_nScrollZeile = -1;
};
