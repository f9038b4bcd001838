// The list sheets: a list of the project shown as printed pages, a head line (file name, client,
// date), a foot line (page number, version) and between them the rows of a text table. CListenBlatt
// holds what every list sheet has: the table, the column format and the output lines that the
// HTML export writes, the current page and the number of pages, page turning with Page Up and Page
// Down, direct printing page by page with the list printer setup, the view of the page across the
// window, and the list context menu with the exports to the word processor and the spreadsheet.
// CZeichnung_Listen_Base paints a page's head, foot and body into whichever area of its sheet asks.
// A concrete list fills the format and the lines (and the table) and nothing else.
#pragma once

#include "drawings/drawing/ArbeitsZeichnung.h"
#include "drawings/table/Tabelle.h"
#include "platform/base/StringArray.h"
#include "sheets/ArbeitsBlatt.h"

#include <functional>
#include <memory>
#include <vector>

class CListenBlatt : public CArbeitsBlatt
{
    DECLARE_DYNAMIC(CListenBlatt)
public:
    static constexpr UINT kTasteBildAuf = 0x21;
    static constexpr UINT kTasteBildAb = 0x22;
    // The version text of the foot line.
    static constexpr const char* kVersion = "Version 20.1.512 ";

    ~CListenBlatt() override;

    BOOL IsListenBlatt() const override { return TRUE; }
    int KannListeExportieren() const override { return 1; }
    UINT GetKontextMenue() const override;
    // Page Up shows the previous page above page 1, Page Down the next below the last; a change
    // repaints. Every key is taken.
    int DOnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnTaste(UINT nTaste);
    // Zoom 1, the page's width across the window and its top at the window's top.
    virtual void InitAnsicht();
    // The sheet's areas made active once its window is there.
    void OnInitialUpdate() override;
    // The list as HTML for the word processor (1) or the spreadsheet (2): asks for the file, writes
    // it and opens it; nothing for an empty format or list. A failure is told with the file.
    void ExportiereHTML(int nZiel);
    // The same without the file dialog: FALSE when the page could not be written.
    BOOL SchreibeHTML(const CString& strPfad);

    CTabelle& GetTabelle() const { return *m_pTabelle; }
    const CString& GetFormat() const { return m_strFormat; }
    const CStringArray& GetZeilen() const { return m_Zeilen; }
    int GetSeite() const { return m_nSeite; }
    int GetSeiten() const { return m_nSeiten; }

    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

protected:
    CListenBlatt();
    // The areas shown; each kind activates its own.
    virtual void AktiviereBereiche() = 0;
    // How many areas each icon line stands for; icon k is drawn from area 3 + k x this.
    virtual int GetBereicheProIcon() const { return 1; }
    // Before the export writes: the block lists repaint at once, so that their icon areas are
    // current.
    virtual void VorExport() {}
    // The file to write the export to; FALSE when cancelled.
    virtual bool FrageHtmlDatei(CString& strPfad);
    // Tells the export's failure.
    virtual void MeldeFehler(UINT nId, const CString& strPfad);
    // Makes area k of the sheet with the view kind, flags and edge values, showing the page drawing.
    CArbeitsBereich* ErzeugeBereich(int k, int nAnsichtsArt, DWORD dwFlags, double dLinks, double dUnten,
                                    double dRechts, double dOben);
    // The text heights of pens 4 and 5 on the paper, in metres.
    static double TextHoehe(int nStift);
    // The update hint page turning sends.
    virtual LPARAM GetSeitenHinweis() const { return kHinweisMittelpunkt; }
    // The page on which area k shows what it shows, for its picture; the current one unless the
    // area stands on one page only.
    virtual int GetBereichsSeite(int k) const
    {
        (void)k;
        return m_nSeite;
    }
    // The export's picture of icon k: area 3 + k x the areas an icon stands for; a list whose
    // icons stand on several pages shows the icon's own page for it.
    virtual std::vector<BYTE> IconAlsJpeg(int k) { return BereichAlsJpeg(3 + k * GetBereicheProIcon()); }
    // The picture of area k as a JPEG file's bytes, empty when it cannot be made.
    std::vector<BYTE> BereichAlsJpeg(int k);

    void OnListeExport(UINT nId);
    void OnUpdateListeExport(CCmdUI* pCmdUI);
    // The sheet opens before its frame has fitted it to the window: unless the user has zoomed,
    // every new window size shows the page's top again, with its scroll bars.
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    std::unique_ptr<CTabelle> m_pTabelle;
    CString m_strFormat;
    CStringArray m_Zeilen;
    int m_nSeite = 1;
    int m_nSeiten = 1;
    CRefPointer<CArbeitsZeichnung> m_pZeichnung;
};

// The text, or when it is wider than the room by the measure, its end with "..." before it, as
// much of its end as fits; "..." alone when nothing of it does.
CString VorneGekuerzt(const CString& text, double dPlatz,
                      const std::function<double(const CString&)>& breite);

// The page drawing of the list sheets: its extent is (0, 0) to (1000, 1); it paints by the view
// kind of the area that asks, through the painters below.
class CZeichnung_Listen_Base : public CArbeitsZeichnung
{
public:
    // On a block list: the head, foot and body by the sheet's view kinds.
    BOOL Paint(const CArbeitsBereich* pBereich, CDC* pDC) override;
    BOOL GetRect(const CArbeitsBereich* pBereich, CRect2D& rect) override;
    // The text height of pen 4 in drawing units of the area.
    static double GetTextHoehe(const CArbeitsBereich* pBereich);
    // "Filename : <file>" and the client line at the top left, "Date : dd.MM.yyyy" at the top right;
    // a file name too long for the room before the date keeps its end.
    void ZeichneKopfzeile(const CArbeitsBereich* pBereich, CDC* pDC) const;
    // "- N -" in the middle, the version text at the right.
    void ZeichneFusszeile(const CArbeitsBereich* pBereich, CDC* pDC, int nSeite) const;
    // The table's rows of the page: page p shows the p-th window-high slice, the table placed at
    // the window's left (or centred across it) a quarter text height below its top.
    void ZeichneTabelle(const CArbeitsBereich* pBereich, CDC* pDC, CTabelle& tabelle, int nSeite,
                        bool bZentriert) const;

protected:
    // The sheet of the area, a list sheet, or null.
    static CListenBlatt* GetListenBlatt(const CArbeitsBereich* pBereich);
    // The width of a text in pen 4 on the area.
    static double TextBreite(const CArbeitsBereich* pBereich, CDC* pDC, const CString& text);
    // One text in pen 4 at the drawing point with the alignment word.
    static void Text(const CArbeitsBereich* pBereich, CDC* pDC, const CString& text, const CPunkt2D& p,
                     DWORD dwAusrichtung);
};
