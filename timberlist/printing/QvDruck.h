// CQvDruck: one pass over the pages of a printed list, and the drawing every list shares. A page is
// drawn in 0.1 mm, y growing upwards, with the origin at the lower left of the page's margins: its
// rectangle runs from the left to the right margin and from 0 up to its height. The pass either
// prints or measures: measuring (the dry run that counts the pages) skips every drawing call and
// still moves y, so that both lay the same pages out.
//
// The lists' vertical steps are in line heights, the height of "X" in the list's measuring font.
#pragma once

#include "model/lists/TransferAdresse.h"
#include "platform/base/Rect.h"
#include "platform/gdi/GdiObject.h"
#include "timberlist/frame/QvProfilWerte.h"

#include <memory>

class CDC;
class CPrinterSettings;
class CQvDoc;
struct CQvSchrift;

class CQvDruck
{
public:
    // The print fonts, as their profile keys follow one another.
    enum Schrift
    {
        kAbsenderSchrift,
        kAdressSchrift,
        kKopfSchrift,
        kKommentarSchrift,
        kSummenSchrift,
        kTabellenKopfSchrift,
        kListenSchrift
    };
    // What SelectPrintFont makes of the stored weight and slant.
    enum Stil
    {
        kWieGespeichert,
        kNormal,
        kFett,
        kKursiv,
        kFettKursiv
    };
    enum Ausrichtung
    {
        kLinks = 0,
        kMitte = 1,
        kRechts = 2
    };

    // The lists' rows stand 1.4 line heights apart.
    static constexpr double kZeile = 1.4;

    CQvDruck(CDC& dc, const CQvSeitenEinstellung& seite, bool bMessen);
    ~CQvDruck();
    CQvDruck(const CQvDruck&) = delete;
    CQvDruck& operator=(const CQvDruck&) = delete;

    // The page's rectangle from the printer's printable area less the profile's margins (its top
    // margin on page 1, the top margin from page 2 on later pages); the origin moved to its lower
    // left corner, y at its top.
    void SetupPageRect(const CPrinterSettings* pProfil);

    // One print font at a time: the kind's font from the profile at its point size, the style
    // overriding weight and slant; a column's own font; back to the font before.
    void SelectPrintFont(int nArt, int nStil = kWieGespeichert);
    void SelectColumnFont(const CQvSchrift& schrift);
    void RestorePrintFont();
    // In the font selected now.
    int HoeheX() const;
    int BreiteW() const;
    int TextBreite(const CString& strText) const;
    // The line height and letter width of the font, which becomes the list's measure.
    void MissSchrift(int nArt);

    // The text between the two x in the alignment, its top at y, clipped to the cell and the
    // page; then y falls by the step.
    void DrawCellText(const CString& strText, int nAusrichtung, int xLinks, int xRechts, int nSchritt);
    void DrawTextRight(const CString& strText, int x, int nSchritt);
    void DrawTextCentred(const CString& strText, int x, int nSchritt);
    void DrawTextCentredBetween(const CString& strText, int xLinks, int xRechts, int nSchritt);
    // A horizontal line at y, then y falls by the step.
    void DrawRule(int xLinks, int xRechts, int nSchritt);
    void DrawLine(int x1, int y1, int x2, int y2);
    // Steps of line heights, rounded toward zero.
    int Zeilen(double dZeilen) const { return static_cast<int>(dZeilen * m_nZeilenHoehe); }
    // How far y stands above the bottom.
    int Rest() const { return m_y - m_Rechteck.bottom; }

    // The customer's address block (with the sender's line above it when given), no higher than
    // 53 mm below the top, and what follows on page 1 no higher than 115 mm below it.
    void PrintAddressHeader(const CTransferAdresse& adresse, const CTransferAdresse* pAbsender);
    // The title, the page line and rules; with the list, its project and date lines.
    void PrintListHead(const CString& strTitel, const CQvDoc* pProjekt);
    // The delivery date, the sender's block, the measures note and the descriptions.
    void PrintClosingBlock(const CQvDoc& liste);
    // The line heights the closing block takes.
    static int ClosingBlockLines(const CQvDoc& liste);

    CDC& m_DC;
    const CQvSeitenEinstellung m_Seite;
    const bool m_bMessen;
    CRect m_Rechteck;
    int m_y = 0;
    int m_nSeite = 1;
    int m_nSeiten = 1;
    // The page routine clears it when its list is complete.
    bool m_bWeiter = true;
    int m_nZeilenHoehe = 40;
    int m_nBuchstabenBreite = 30;

private:
    // Selects the font with the text colour.
    void Waehle(const CQvSchrift& schrift);
    void Text(int x, int y, const CString& strText);

    std::unique_ptr<CFont> m_pSchrift;
    CFont* m_pVorher = nullptr;
    COLORREF m_FarbeVorher = 0;
};

// A printed list's pages, laid out one after another from page 1. Zuruecksetzen starts the list
// over; DruckeSeite lays out the page of druck.m_nSeite and clears druck.m_bWeiter when the list
// is complete.
class CDruckListe
{
public:
    virtual ~CDruckListe() = default;
    virtual void Zuruecksetzen() = 0;
    virtual void DruckeSeite(CQvDruck& druck) = 0;
};

// The dry run: the pages the list takes, laid out as they will be printed.
int ZaehleSeiten(CDC& dc, CDruckListe& liste, const CPrinterSettings* pProfil,
                 const CQvSeitenEinstellung& seite);
// Prints page nSeite of nSeiten on the printer context in its page; false when the list is
// complete with it.
bool DruckeSeite(CDC& dc, CDruckListe& liste, const CPrinterSettings* pProfil,
                 const CQvSeitenEinstellung& seite, int nSeite, int nSeiten);
