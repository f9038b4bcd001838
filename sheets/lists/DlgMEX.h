// CDlgMEX: the dialog "Computation of Quantities", in which the user composes an offer from the
// take-off's catalogue: the entries of the group on the current tab on the left, the offer's
// positions on the right, computed on request and written as a text file for the text editor, an
// HTML page for the word processor or the spreadsheet, an HWS file, or a layout of the positions
// that a later session loads. The dialog works on the take-off's entries, which the take-off owns
// and which keep the choice, the numbers and the user's texts after the dialog closes; the user's
// texts are written to the take-off's text file after every change of them.
//
// CDlgMEXAngebot: the positions' list, whose entries are the positions' text lines, a list entry
// one line per part, each entry as high as its lines (at most 255 pixels).
#pragma once

#include "dialogs/handmade/DlgTamrol.h"
#include "model/quantities/MEXAngebot.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/BitmapButton.h"
#include "platform/ui/CommonControls.h"
#include "platform/ui/Controls.h"

#include <vector>

class CMassenermittlung;
class CMEXEintrag;

class CDlgMEXAngebot : public CListBox
{
public:
    static constexpr int kMaxHoehe = 255;
    // The height of an entry of that text: one line's height for each of its lines, at most 255.
    static int EintragsHoehe(int nZeilenHoehe, const CString& text);

    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};

class CDlgMEX : public CDlgTamrol
{
public:
    // bMitHolzrahmenbau: the project is of the timber-frame kind, whose group has a tab of its own.
    CDlgMEX(CMassenermittlung& massen, bool bMitHolzrahmenbau, CWnd* pParent);
    ~CDlgMEX() override;

    BOOL OnInitDialog() override;

    const CMEXAngebot& GetAngebot() const { return m_Angebot; }
    // The group words on the tabs, in tab order.
    const std::vector<CString>& GetTabGruppen() const { return m_TabGruppen; }

    // The commands, also for the dialog's tests.
    void OnGruppe(NMHDR* pNotify, LRESULT* pResult);
    void OnHinzufuegen();
    void OnEntfernen();
    void OnBerechnen();
    void OnLaden();
    void OnSpeichern();
    void ExportHWS();
    void OnTextdatei();
    void OnWord();
    void OnExcel();
    void OnTextNeu();
    void OnTextLoeschen();
    void OnTextAendern();
    void OnTextZuruecksetzen();
    // Writes the layout of the positions, and loads one in place of them; FALSE, with the user
    // told, when the file could not be written or read.
    BOOL SpeichereLayout(const CString& pfad);
    BOOL LadeLayout(const CString& pfad);
    // The outputs to a file the caller names; FALSE, with the user told, when it could not be written.
    BOOL SchreibeHWS(const CString& pfad);
    BOOL SchreibeTextdatei(const CString& pfad);
    BOOL SchreibeHTML(const CString& pfad);

protected:
    // Close: the two options kept in the settings.
    void OnOK() override;
    void OnAuswahl();
    void OnOptionen();
    DECLARE_MESSAGE_MAP()

private:
    void FuelleTabs();
    void FuelleVerfuegbar();
    void FuelleAngebot();
    void FuelleListen();
    void AktualisiereKnoepfe();
    // The entries whose items are selected in the list box, in list order.
    static std::vector<CMEXEintrag*> Gewaehlte(const CListBox& liste);
    static std::vector<int> GewaehlteIndizes(const CListBox& liste);
    // The positions not computed since their last computation, computed.
    void Berechne();
    void HtmlAusgabe(int nZiel);
    // Writes the take-off's text file; FALSE, with the user told, when it could not be.
    BOOL SchreibeTexte();
    // Whether a text of the user fits the take-off's text file beside the entry's group and text;
    // the user is told when it does not.
    bool PasstText(const CMEXEintrag& eintrag, const CString& text);
    void MeldeDateiFehler(const CString& pfad, CException* pFehler);

    CMassenermittlung& m_Massen;
    bool m_bMitHolzrahmenbau;
    CMEXAngebot m_Angebot;
    CString m_Gruppe;
    std::vector<CString> m_TabGruppen;
    CTabCtrl m_Tabs;
    CListBox m_Verfuegbar;
    CDlgMEXAngebot m_AngebotListe;
    CBitmapButton m_Berechnen;
    CFont m_Schrift;
    bool m_bSuchmaske;
    bool m_bOhneNullmengen;
};
