// A grid of text cells whose texts come from a source and whose edits, selections, row deletions
// and Insert key go back to it. Grid rows count from 1 below the header row; grid column 0 shows the
// row numbers, the data columns follow.
#pragma once

#include "platform/ui/Wnd.h"

#include <vector>

#define WC_GRIDTABLE "TamGridTable"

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
};

class CGridCtrl : public CWnd
{
    DECLARE_DYNAMIC(CGridCtrl)
public:
    using CWnd::Create;
    BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID, CGridSource& source);

    // nSpalten data columns besides the row numbers.
    void SetSpaltenAnzahl(int nSpalten);
    void SetSpaltenTitel(int nSpalte, const CString& text);
    // The column's cells are edited by choosing one of the texts; an empty list: by typing.
    void SetSpaltenAuswahl(int nSpalte, const std::vector<CString>& auswahl);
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

    CGridSource* m_pSource = nullptr;
    int m_nScrollZeile = -1;
};
