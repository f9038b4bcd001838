/*
 * Draws what the printed lists have in common and runs a list page by page. ZaehleSeiten and
 * DruckeSeite set the mapping mode, build a CQvDruck, let SetupPageRect fix the page's rectangle
 * and hand the pass to the list, which reports through m_bWeiter whether more follows. The drawing
 * calls write at m_y and lower it by their step in the measuring pass too, so the steps must stay
 * outside the tests of m_bMessen. Widths and heights come from the font selected at the time, so a
 * font is selected before it is measured.
 */
#include "timberlist/printing/QvDruck.h"

#include "dialogs/printer/PrinterSettings.h"
#include "model/lists/TransferListe.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Rgn.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/columns/QvSchrift.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/printing/DruckTexte.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <array>
#include <vector>

namespace
{
struct SSchriftSchluessel
{
    UINT nSchluessel;
    UINT nVorgabe;
};
// The index is the value of CQvDruck::Schrift, so the rows must keep the order of that enum; two
// rows swapped here would swap the fonts of two kinds of text.
constexpr std::array<SSchriftSchluessel, 7> kSchriften = {{
    {IDS_QV_KEY_SENDER_FONT, IDS_QV_DEFAULT_SENDER_FONT},
    {IDS_QV_KEY_ADDRESS_FONT, IDS_QV_DEFAULT_ADDRESS_FONT},
    {IDS_QV_KEY_HEADER_FONT, IDS_QV_DEFAULT_HEADER_FONT},
    {IDS_QV_KEY_COMMENT_FONT, IDS_QV_DEFAULT_COMMENT_FONT},
    {IDS_QV_KEY_SUM_FONT, IDS_QV_DEFAULT_SUM_FONT},
    {IDS_QV_KEY_TAB_HEADER_FONT, IDS_QV_DEFAULT_TAB_HEADER_FONT},
    {IDS_QV_KEY_LIST_ITEM_FONT, IDS_QV_DEFAULT_LIST_ITEM_FONT},
}};

// What stands before gets the piece after the separator; an empty piece adds nothing.
void Haenge(CString& strZeile, const CString& strTeil, const char* pszTrenner)
{
    if (strTeil.IsEmpty())
        return;
    if (!strZeile.IsEmpty())
        strZeile += pszTrenner;
    strZeile += strTeil;
}

// The lines of a text broken at carriage returns and line feeds, as they stand (empty ones too).
std::vector<CString> Stuecke(const CString& strText)
{
    // One piece stands ready from the start, so that back() is valid and an empty text gives one
    // empty piece. Each break character opens another: "A\r\nB" gives "A", "" and "B".
    std::vector<CString> stuecke(1);
    for (int i = 0; i < strText.GetLength(); ++i)
        if (strText[i] == '\r' || strText[i] == '\n')
            stuecke.emplace_back();
        else
            stuecke.back() += strText[i];
    return stuecke;
}

// The short description's lines that print: the ones not empty.
std::vector<CString> KurzZeilen(const CString& strText)
{
    std::vector<CString> zeilen = Stuecke(strText);
    std::erase_if(zeilen, [](const CString& s) { return s.IsEmpty(); });
    return zeilen;
}

// The long description's pieces that print: those of two characters or more before a break, and
// what follows the last break when not empty.
std::vector<CString> LangZeilen(const CString& strText)
{
    std::vector<CString> stuecke = Stuecke(strText);
    std::vector<CString> zeilen;
    for (std::size_t i = 0; i < stuecke.size(); ++i)
    {
        // Only the last piece may be a single character. "A\r\nBC\r\nD" splits into "A", "", "BC",
        // "" and "D", of which "BC" and "D" remain.
        const bool bLetztes = i + 1 == stuecke.size();
        if (stuecke[i].GetLength() >= (bLetztes ? 1 : 2))
            zeilen.push_back(stuecke[i]);
    }
    return zeilen;
}

const CTransferAdresse& Adresse(const CQvDoc& liste, int nAdresse)
{
    return liste.m_Adressen[static_cast<std::size_t>(nAdresse)];
}

bool Zeigt(const CTransferAdresse& adresse, int nAnzeige)
{
    return adresse.m_nAnzeige[static_cast<std::size_t>(nAnzeige)] != 0;
}

const CString& TextVon(const CTransferAdresse& adresse, int nText)
{
    return adresse.m_Texte[static_cast<std::size_t>(nText)];
}

// Haenge leaves out a missing part together with its blank. With both parts missing the line is
// empty, and PrintAddressHeader then gives it neither a separator nor a row.
CString NamensZeile(const CTransferAdresse& adresse)
{
    CString strZeile;
    Haenge(strZeile, TextVon(adresse, CTransferAdresse::kVorname), " ");
    Haenge(strZeile, TextVon(adresse, CTransferAdresse::kName), " ");
    return strZeile;
}

CString OrtsZeile(const CTransferAdresse& adresse)
{
    CString strZeile;
    Haenge(strZeile, TextVon(adresse, CTransferAdresse::kPlz), " ");
    Haenge(strZeile, TextVon(adresse, CTransferAdresse::kOrt), " ");
    return strZeile;
}
} // namespace

CQvDruck::CQvDruck(CDC& dc, const CQvSeitenEinstellung& seite, bool bMessen)
    : m_DC(dc), m_Seite(seite), m_bMessen(bMessen)
{
    m_DC.SetBkMode(TRANSPARENT);
}

CQvDruck::~CQvDruck()
{
    // m_pSchrift goes with this object, while the context lives on and must not keep a deleted
    // font selected.
    RestorePrintFont();
}

void CQvDruck::SetupPageRect(const CPrinterSettings* pProfil)
{
    const CRect raender = pProfil ? pProfil->m_rcMargins : CRect(0, 0, 0, 0);
    // The page before may have moved the origin, which DPtoLP would count in, so it goes back to
    // zero first.
    m_DC.SetViewportOrg(0, 0);
    CRect flaeche(0, 0, m_DC.GetDeviceCaps(HORZRES), m_DC.GetDeviceCaps(VERTRES));
    // In MM_LOMETRIC the page's top becomes 0 and its bottom negative, which is why the top margin
    // is subtracted and the bottom one added. On page 1, with a height of 2970 and both margins
    // stored as 1000, top becomes -100 and bottom -2870, so y runs from 2770 down to 0.
    m_DC.DPtoLP(&flaeche);
    // The profile keeps hundredths of a millimetre.
    flaeche.top -= m_nSeite == 1 ? raender.top / 10 : m_Seite.m_nObererRand * 10;
    flaeche.bottom += raender.bottom / 10;
    flaeche.left += raender.left / 10;
    flaeche.right -= raender.right / 10;
    // SetViewportOrg wants device units, so the corner is converted while the origin is still
    // zero. The rectangle does not depend on whether the origin is then moved.
    CPoint untenLinks(flaeche.left, flaeche.bottom);
    m_DC.LPtoDP(&untenLinks);
    if (m_DC.IsPrinting())
        m_DC.SetViewportOrg(untenLinks.x, untenLinks.y);
    m_Rechteck = CRect(flaeche.left, flaeche.top - flaeche.bottom, flaeche.right, 0);
    m_y = m_Rechteck.top;
}

void CQvDruck::Waehle(const CQvSchrift& schrift)
{
    // Undoing the font before keeps m_pVorher pointing at the context's own font, not at one of
    // this class that is about to be deleted.
    RestorePrintFont();
    // The height is negative because GDI then takes it as the character height without internal
    // leading. 10 points are stored as 100 and give 100 * 254 / 720 = 35, that is 3.5 mm. The
    // product is formed in long long, so a large stored size does not overflow it.
    LOGFONT font = schrift.m_Font;
    // Tenths of a point in 0.1 mm.
    font.lfHeight = -static_cast<LONG>(static_cast<long long>(schrift.m_nPunktGroesse) * 254 / 720);
    font.lfWidth = 0;
    m_pSchrift = std::make_unique<CFont>();
    if (!m_pSchrift->CreateFontIndirect(&font))
    {
        // Without the new font the pass goes on in the context's own font and colour. The empty
        // m_pSchrift tells RestorePrintFont that there is nothing to undo.
        m_pSchrift.reset();
        return;
    }
    m_pVorher = m_DC.SelectObject(m_pSchrift.get());
    m_FarbeVorher = m_DC.SetTextColor(schrift.m_Farbe);
}

void CQvDruck::SelectPrintFont(int nArt, int nStil)
{
    // A kind outside 0 to 6 takes the nearest row instead of reading past the table.
    const SSchriftSchluessel& schluessel = kSchriften[static_cast<std::size_t>(std::clamp(nArt, 0, 6))];
    CQvSchrift schrift;
    schrift.ReadProfile(schluessel.nSchluessel, schluessel.nVorgabe);
    if (nStil != kWieGespeichert)
    {
        // A style sets both attributes: kNormal also removes a stored bold or italic, and kFett
        // removes a stored italic.
        schrift.m_Font.lfWeight = nStil == kFett || nStil == kFettKursiv ? FW_BOLD : FW_NORMAL;
        schrift.m_Font.lfItalic = nStil == kKursiv || nStil == kFettKursiv;
    }
    Waehle(schrift);
}

void CQvDruck::SelectColumnFont(const CQvSchrift& schrift)
{
    Waehle(schrift);
}

void CQvDruck::RestorePrintFont()
{
    if (!m_pSchrift)
        return;
    // The old font is selected first, since GDI does not properly delete a font that is still
    // selected in a context.
    m_DC.SelectObject(m_pVorher);
    m_DC.SetTextColor(m_FarbeVorher);
    m_pSchrift.reset();
    m_pVorher = nullptr;
}

int CQvDruck::HoeheX() const
{
    return m_DC.GetTextExtent("X").cy;
}

int CQvDruck::BreiteW() const
{
    return m_DC.GetTextExtent("W").cx;
}

int CQvDruck::TextBreite(const CString& strText) const
{
    return m_DC.GetTextExtent(strText).cx;
}

void CQvDruck::MissSchrift(int nArt)
{
    SelectPrintFont(nArt);
    m_nBuchstabenBreite = BreiteW();
    // Kept until the next call, so Zeilen gives equal steps whatever font is selected later. The
    // minimum of 1 keeps those steps from all becoming zero if the font reports no height.
    m_nZeilenHoehe = std::max(HoeheX(), 1);
    RestorePrintFont();
}

void CQvDruck::Text(int x, int y, const CString& strText)
{
    if (!m_bMessen)
        m_DC.TextOut(x, y, strText);
}

void CQvDruck::DrawCellText(const CString& strText, int nAusrichtung, int xLinks, int xRechts, int nSchritt)
{
    if (!m_bMessen)
    {
        const int nEinzug = static_cast<int>(0.2 * BreiteW());
        const int nBreite = TextBreite(strText);
        // With the cell from 100 to 300, a text 80 wide and an indent of 6, the text starts at 106
        // on the left, at 160 centred and at 214 on the right. The centred text takes no indent.
        int x = xLinks + nEinzug;
        if (nAusrichtung == kMitte)
            x = xLinks + (xRechts - nBreite - xLinks) / 2;
        else if (nAusrichtung == kRechts)
            x = xRechts - nBreite - nEinzug;
        // The rectangle reaches 100 mm above and below y, so in practice it is the cell's sides
        // and the page's right margin that cut the text.
        CRect zelle(std::min(xLinks, m_Rechteck.right), m_y + 1000, std::min(xRechts, m_Rechteck.right),
                    m_y - 1000);
        // Clip regions are in device units, unlike the drawing coordinates, and the mapping turns
        // y over; the edges are put in order before the region is made.
        m_DC.LPtoDP(&zelle);
        zelle.NormalizeRect();
        CRgn ausschnitt;
        ausschnitt.CreateRectRgnIndirect(&zelle);
        m_DC.SelectClipRgn(&ausschnitt);
        Text(x, m_y, strText);
        // The context holds its own copy of the region, so the clipping has to be lifted here or
        // it would cut whatever is drawn next.
        m_DC.SelectClipRgn(nullptr);
    }
    m_y -= nSchritt;
}

void CQvDruck::DrawTextRight(const CString& strText, int x, int nSchritt)
{
    Text(x - TextBreite(strText), m_y, strText);
    m_y -= nSchritt;
}

void CQvDruck::DrawTextCentred(const CString& strText, int x, int nSchritt)
{
    Text(x - TextBreite(strText) / 2, m_y, strText);
    m_y -= nSchritt;
}

void CQvDruck::DrawTextCentredBetween(const CString& strText, int xLinks, int xRechts, int nSchritt)
{
    // Each edge is halved by itself: 101 and 205 give 50 + 102 = 152. Callers pass a step of 0 to
    // stay on the row for its next column.
    DrawTextCentred(strText, xLinks / 2 + xRechts / 2, nSchritt);
}

void CQvDruck::DrawLine(int x1, int y1, int x2, int y2)
{
    if (m_bMessen)
        return;
    m_DC.MoveTo(x1, y1);
    m_DC.LineTo(x2, y2);
}

void CQvDruck::DrawRule(int xLinks, int xRechts, int nSchritt)
{
    DrawLine(xLinks, m_y, xRechts, m_y);
    m_y -= nSchritt;
}

void CQvDruck::PrintAddressHeader(const CTransferAdresse& adresse, const CTransferAdresse* pAbsender)
{
    // The minimum only ever lowers y: a block that begins further down the page, as in the closing
    // block, stays where it is.
    m_y = std::min(m_y, m_Rechteck.top - 530);
    if (pAbsender)
    {
        // Haenge sets a separator only between parts that are there: with the name hidden and an
        // empty street, the line is the first part, a comma and the town.
        CString strZeile;
        if (Zeigt(*pAbsender, CTransferAdresse::kZeigeBetriebsform))
            strZeile = TextVon(*pAbsender, CTransferAdresse::kBetriebsform);
        if (Zeigt(*pAbsender, CTransferAdresse::kZeigeName))
            Haenge(strZeile, NamensZeile(*pAbsender), " ");
        if (Zeigt(*pAbsender, CTransferAdresse::kZeigeStrasse))
            Haenge(strZeile, TextVon(*pAbsender, CTransferAdresse::kStrasse), ", ");
        if (Zeigt(*pAbsender, CTransferAdresse::kZeigeOrt))
            Haenge(strZeile, OrtsZeile(*pAbsender), ", ");
        SelectPrintFont(kAbsenderSchrift);
        DrawCellText(strZeile, kLinks, m_Rechteck.left, m_Rechteck.right, static_cast<int>(1.3 * HoeheX()));
        RestorePrintFont();
    }
    SelectPrintFont(kAdressSchrift);
    const int nSchritt = static_cast<int>(1.3 * HoeheX());
    DrawCellText(" ", kLinks, m_Rechteck.left, m_Rechteck.right, nSchritt);
    const std::array<std::pair<int, CString>, 4> zeilen = {{
        {CTransferAdresse::kZeigeBetriebsform, TextVon(adresse, CTransferAdresse::kBetriebsform)},
        {CTransferAdresse::kZeigeName, NamensZeile(adresse)},
        {CTransferAdresse::kZeigeStrasse, TextVon(adresse, CTransferAdresse::kStrasse)},
        {CTransferAdresse::kZeigeOrt, OrtsZeile(adresse)},
    }};
    for (const auto& [nAnzeige, strZeile] : zeilen)
        if (Zeigt(adresse, nAnzeige) && !strZeile.IsEmpty())
            DrawCellText(strZeile, kLinks, m_Rechteck.left, m_Rechteck.right, nSchritt);
    RestorePrintFont();
    if (m_nSeite == 1)
        m_y = std::min(m_y, m_Rechteck.top - 1150);
}

void CQvDruck::PrintListHead(const CString& strTitel, const CQvDoc* pProjekt)
{
    SelectPrintFont(kKopfSchrift);
    const int nSchritt = HoeheX();
    // The step of 0 keeps y, so the title and the page line share a row; the page line then moves
    // down.
    DrawTextCentred(strTitel, (m_Rechteck.left + m_Rechteck.right) / 2, 0);
    CString strSeite;
    strSeite.Format(DruckFormat(IDS_QV_PRINT_PAGE, "ld,ld", "Page %ld out of  %ld"),
                    static_cast<long>(m_nSeite), static_cast<long>(m_nSeiten));
    DrawTextRight(strSeite, m_Rechteck.right, nSchritt);
    DrawRule(m_Rechteck.left, m_Rechteck.right, 5);
    DrawRule(m_Rechteck.left, m_Rechteck.right, 5);
    if (pProjekt)
    {
        DrawCellText(LoadLanguageString(IDS_QV_PRINT_PROJECT) + " " + pProjekt->m_Projekt.m_strName +
                         "      ( " + pProjekt->GetTitle() + " )",
                     kLinks, m_Rechteck.left, m_Rechteck.right, nSchritt);
        DrawCellText(LoadLanguageString(IDS_QV_PRINT_DATE) + " " +
                         pProjekt->m_Projekt.m_Daten[CTransferInfo::kListenDatum].m_strText,
                     kLinks, m_Rechteck.left, m_Rechteck.right, nSchritt);
        DrawRule(m_Rechteck.left, m_Rechteck.right, 5);
    }
    m_y -= 2 * nSchritt;
    RestorePrintFont();
}

void CQvDruck::PrintClosingBlock(const CQvDoc& liste)
{
    SelectPrintFont(kKommentarSchrift);
    int nSchritt = static_cast<int>(1.3 * HoeheX());
    DrawCellText(LoadLanguageString(IDS_QV_PRINT_DELIVERY_DATE) + " " +
                     liste.m_Projekt.m_Daten[CTransferInfo::kLieferDatum].m_strText,
                 kLinks, m_Rechteck.left, m_Rechteck.right, nSchritt);
    DrawCellText(" ", kLinks, m_Rechteck.left, m_Rechteck.right, nSchritt);
    SelectPrintFont(kAdressSchrift);
    DrawCellText(" ", kLinks, m_Rechteck.left, m_Rechteck.right, static_cast<int>(1.3 * HoeheX()));
    RestorePrintFont();
    // The call leaves no print font selected, so the comment font is selected again below and its
    // step measured anew.
    PrintAddressHeader(Adresse(liste, CTransferListe::kAbsender), nullptr);
    SelectPrintFont(kKommentarSchrift);
    nSchritt = static_cast<int>(1.3 * HoeheX());
    const auto zeile = [&](const CString& strText)
    { DrawCellText(strText, kLinks, m_Rechteck.left, m_Rechteck.right, nSchritt); };
    if (liste.m_bTamrolMasse)
    {
        zeile(LoadLanguageString(IDS_QV_PRINT_TAMROL_MEASURES));
        zeile(" ");
    }
    if (!liste.m_Projekt.m_strKurztext.IsEmpty())
    {
        zeile(" ");
        for (const CString& strZeile : KurzZeilen(liste.m_Projekt.m_strKurztext))
            zeile(strZeile);
    }
    if (!liste.m_Projekt.m_strLangtext.IsEmpty())
    {
        zeile(" ");
        for (const CString& strZeile : LangZeilen(liste.m_Projekt.m_strLangtext))
            zeile(strZeile);
    }
    RestorePrintFont();
}

int CQvDruck::ClosingBlockLines(const CQvDoc& liste)
{
    // A filled kBetriebsform, the measures note and a long description of three printing lines,
    // without a short one, give 6 + 1 + 2 + 1 + 3 = 13. CSaegewerksListe compares the result, in
    // list line heights, with Rest() before it lets the block print.
    int nZeilen = 6;
    if (!TextVon(Adresse(liste, CTransferListe::kAbsender), CTransferAdresse::kBetriebsform).IsEmpty())
        nZeilen += 1;
    if (liste.m_bTamrolMasse)
        nZeilen += 2;
    if (!liste.m_Projekt.m_strKurztext.IsEmpty())
        nZeilen += 2;
    if (!liste.m_Projekt.m_strLangtext.IsEmpty())
        nZeilen += 1 + static_cast<int>(LangZeilen(liste.m_Projekt.m_strLangtext).size());
    return nZeilen;
}

int ZaehleSeiten(CDC& dc, CDruckListe& liste, const CPrinterSettings* pProfil,
                 const CQvSeitenEinstellung& seite)
{
    CQvDruck druck(dc, seite, true);
    // SetupPageRect converts between device and logical units, so the mapping mode has to be set
    // before it runs.
    dc.SetMapMode(MM_LOMETRIC);
    // The count begins at page 1 with no state left from an earlier run.
    liste.Zuruecksetzen();
    druck.m_nSeite = 0;
    // A page that places nothing still ends the list (the page routines see to it); the bound
    // keeps a damaged layout from running on.
    constexpr int kHoechsteSeite = 100000;
    do
    {
        ++druck.m_nSeite;
        // The total is not known yet, so each page passes for the last one; nothing of it is drawn
        // in this pass.
        druck.m_nSeiten = druck.m_nSeite;
        druck.SetupPageRect(pProfil);
        liste.DruckeSeite(druck);
    } while (druck.m_bWeiter && druck.m_nSeite < kHoechsteSeite);
    return druck.m_nSeite;
}

bool DruckeSeite(CDC& dc, CDruckListe& liste, const CPrinterSettings* pProfil,
                 const CQvSeitenEinstellung& seite, int nSeite, int nSeiten)
{
    // The list is not reset here: it goes on from what it kept for the page before, so
    // ZaehleSeiten or the printing of the earlier pages has to come first. m_bWeiter starts as
    // true in each new pass, and the list must clear it to end the printing.
    CQvDruck druck(dc, seite, false);
    dc.SetMapMode(MM_LOMETRIC);
    druck.m_nSeite = nSeite;
    druck.m_nSeiten = nSeiten;
    druck.SetupPageRect(pProfil);
    liste.DruckeSeite(druck);
    return druck.m_bWeiter;
}
