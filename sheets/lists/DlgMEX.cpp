/*
 * Fills the two list boxes and the tabs of the quantities dialog from the take-off's entries and
 * turns the user's commands into changes of the offer, of the entries and of files. List items
 * carry plain pointers to entries that the take-off owns, so after a change of entries or offer
 * the lists are refilled before their items are read again. The button states follow from the list
 * selections and therefore come after each refill. The outputs have the offer computed first; the
 * functions that write the files take the numbers as they stand and turn a file exception into a
 * message and FALSE.
 */
#include "sheets/lists/DlgMEX.h"

#include "core/SwallowExceptions.h"
#include "dialogs/general/DateiWahl.h"
#include "dialogs/general/MessageBoxes.h"
#include "dialogs/general/TextEditor.h"
#include "dialogs/handmade/DlgEdits.h"
#include "model/quantities/HWSDatei.h"
#include "model/quantities/MEELayout.h"
#include "model/quantities/MEXDatei.h"
#include "model/quantities/MEXEinheiten.h"
#include "model/quantities/MEXEintrag.h"
#include "model/quantities/MassenDienste.h"
#include "model/quantities/Massenermittlung.h"
#include "model/settings/SettingFunctions.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/OwnerDraw.h"
#include "sheets/lists/ListenHtml.h"
#include "sprache/common/ids/MassenAusgabeIds.h"
#include "sprache/common/ids/MassenIds.h"
#include "sprache/common/ids/MassenKatalogIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/String.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

namespace
{
// The folder of the take-off's files (the program's data folder) and the settings of the options.
constexpr int kDatenOrdner = 11;
// Both names are read in the constructor and written in OnOK; a changed name would lose the choice
// a user has stored under the old one.
constexpr const char* kSuchmaske = "HWSSuchmaske";
constexpr const char* kOhneNullmengen = "Nullmengen";
// The list font, in tenths of a point.
constexpr int kSchriftGroesse = 100;
// A fixed-pitch font, so that texts padded with blanks stand in columns in both lists.
constexpr const char* kSchrift = "Courier New";
// The place of the input dialogs' fields.
constexpr int kFeldLinks = 10;
constexpr int kFeldBreite = 360;

// An empty text counts as one line, and a line break at the end opens one more: "a\nb" gives 2,
// "a\nb\n" gives 3.
int Zeilen(const CString& text)
{
    int n = 1;
    for (int i = 0; i < text.GetLength(); ++i)
        n += text[i] == '\n';
    return n;
}

// The last line ends with a break too; an empty array gives an empty text.
CString Verbunden(const CStringArray& zeilen)
{
    CString text;
    for (int i = 0; i < zeilen.GetSize(); ++i)
        text += zeilen[i] + "\n";
    return text;
}
} // namespace

// ---- the positions' list

int CDlgMEXAngebot::EintragsHoehe(int nZeilenHoehe, const CString& text)
{
    return std::min(kMaxHoehe, nZeilenHoehe * Zeilen(text));
}

// Windows asks for the height of an item when it is added, so the list needs its font before it is
// filled; a font set later would not change the heights already answered.
void CDlgMEXAngebot::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    const int nItem = static_cast<int>(lpMeasureItemStruct->itemID);
    CString text;
    if (nItem < GetCount())
        GetText(nItem, text);
    // Measured on a context of the kind the entries are drawn on, in the list's font.
    CDC dc;
    // Without a context the height that came in with the structure stays as it is.
    if (!dc.CreateCompatibleDC(nullptr))
        return;
    if (GetFont())
        dc.SelectObject(GetFont());
    const int nZeilenHoehe = dc.GetTextExtent("X").cy;
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(EintragsHoehe(nZeilenHoehe, text));
}

// Paints one entry from back to front: ground, text, then the focus frame, which would be covered
// if it came earlier.
void CDlgMEXAngebot::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const int nItem = static_cast<int>(lpDrawItemStruct->itemID);
    // For an empty list Windows sends the item number -1 to have the focus shown; there is no text
    // to fetch then.
    if (nItem < 0 || nItem >= GetCount())
        return;
    CString text;
    GetText(nItem, text);
    if (text.IsEmpty())
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rect(lpDrawItemStruct->rcItem);
    const bool bGewaehlt = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    pDC->FillSolidRect(rect, GetSysColor(bGewaehlt ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    pDC->SetTextColor(GetSysColor(bGewaehlt ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    pDC->SetBkMode(TRANSPARENT);
    // The context belongs to the caller, so the font found in it is put back after the text.
    CFont* pAlt = GetFont() ? pDC->SelectObject(GetFont()) : nullptr;
    // DT_NOPREFIX keeps an ampersand in a position's text visible instead of underlining the next
    // letter. The line breaks in the text make the lines that MeasureItem counted.
    pDC->DrawText(text, rect, DT_LEFT | DT_TOP | DT_NOPREFIX);
    if (pAlt)
        pDC->SelectObject(pAlt);
    // The frame is four filled strips one pixel wide, lying inside the item's rectangle so that no
    // neighbouring item is touched.
    if (lpDrawItemStruct->itemState & ODS_FOCUS)
    {
        constexpr COLORREF kRot = RGB(255, 0, 0);
        pDC->FillSolidRect(rect.left, rect.top, rect.Width(), 1, kRot);
        pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, kRot);
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), kRot);
        pDC->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), kRot);
    }
}

// ---- the dialog

BEGIN_MESSAGE_MAP(CDlgMEX, CDlgTamrol)
ON_NOTIFY(TCN_SELCHANGE, IDC_MEX_GRUPPEN, &CDlgMEX::OnGruppe)
ON_LBN_SELCHANGE(IDC_MEX_VERFUEGBAR, &CDlgMEX::OnAuswahl)
ON_LBN_SELCHANGE(IDC_MEX_ANGEBOT, &CDlgMEX::OnAuswahl)
ON_BN_CLICKED(IDC_MEX_HINZUFUEGEN, &CDlgMEX::OnHinzufuegen)
ON_BN_CLICKED(IDC_MEX_ENTFERNEN, &CDlgMEX::OnEntfernen)
ON_BN_CLICKED(IDC_MEX_BERECHNEN, &CDlgMEX::OnBerechnen)
ON_BN_CLICKED(IDC_MEX_LADEN, &CDlgMEX::OnLaden)
ON_BN_CLICKED(IDC_MEX_SPEICHERN, &CDlgMEX::OnSpeichern)
ON_BN_CLICKED(IDC_MEX_HWS, &CDlgMEX::ExportHWS)
ON_BN_CLICKED(IDC_MEX_TEXTDATEI, &CDlgMEX::OnTextdatei)
ON_BN_CLICKED(IDC_MEX_WORD, &CDlgMEX::OnWord)
ON_BN_CLICKED(IDC_MEX_EXCEL, &CDlgMEX::OnExcel)
ON_BN_CLICKED(IDC_MEX_TEXT_NEU, &CDlgMEX::OnTextNeu)
ON_BN_CLICKED(IDC_MEX_TEXT_LOESCHEN, &CDlgMEX::OnTextLoeschen)
ON_BN_CLICKED(IDC_MEX_TEXT_AENDERN, &CDlgMEX::OnTextAendern)
ON_BN_CLICKED(IDC_MEX_TEXT_ZURUECK, &CDlgMEX::OnTextZuruecksetzen)
ON_BN_CLICKED(IDC_MEX_SUCHMASKE, &CDlgMEX::OnOptionen)
ON_BN_CLICKED(IDC_MEX_OHNE_NULLMENGEN, &CDlgMEX::OnOptionen)
END_MESSAGE_MAP()

CDlgMEX::CDlgMEX(CMassenermittlung& massen, bool bMitHolzrahmenbau, CWnd* pParent)
    : CDlgTamrol(IDD_MEX, pParent), m_Massen(massen), m_bMitHolzrahmenbau(bMitHolzrahmenbau),
      m_bSuchmaske(GetSettingInt(kSuchmaske) != 0), m_bOhneNullmengen(GetSettingInt(kOhneNullmengen) != 0)
{
}

CDlgMEX::~CDlgMEX() = default;

// The order matters: the base creates the controls, the units are set before a text is formatted
// with them, the lists get their font before their items, and the tabs choose the group before the
// lists are filled by it.
BOOL CDlgMEX::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    m_Massen.GetEinheiten().Copy(MEXEinheiten());
    m_Tabs.SubclassDlgItem(IDC_MEX_GRUPPEN, this);
    m_Verfuegbar.SubclassDlgItem(IDC_MEX_VERFUEGBAR, this);
    m_AngebotListe.SubclassDlgItem(IDC_MEX_ANGEBOT, this);
    // LoadBitmaps is tried only on a button that was taken over, and a failure of either is told
    // only in catch mode; the dialog opens all the same.
    if ((!m_Berechnen.SubclassDlgItem(IDC_MEX_BERECHNEN, this) ||
         !m_Berechnen.LoadBitmaps(IDB_MEX_BERECHNEN, IDB_MEX_BERECHNEN_GEDRUECKT, IDB_MEX_BERECHNEN_FOKUS,
                                  IDB_MEX_BERECHNEN_GESPERRT)) &&
        IsCatchMode())
        TamrolMessageBox("m_Berechnen-Bitmaps not loaded\n", MB_OK, 0);
    // The font is a member because a control keeps only its handle; it has to live as long as the
    // lists do.
    if (m_Schrift.CreatePointFont(kSchriftGroesse, kSchrift))
    {
        m_Verfuegbar.SetFont(&m_Schrift);
        m_AngebotListe.SetFont(&m_Schrift);
    }
    else
        TamrolMessageBoxId(IDS_MEX_SCHRIFT_FEHLT, MB_OK | MB_ICONEXCLAMATION, 0);
    CheckDlgButton(IDC_MEX_SUCHMASKE, m_bSuchmaske ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_MEX_OHNE_NULLMENGEN, m_bOhneNullmengen ? BST_CHECKED : BST_UNCHECKED);

    FuelleTabs();
    std::vector<CMEXEintrag*> eintraege;
    for (const auto& pEintrag : m_Massen.GetEintraege())
        eintraege.push_back(pEintrag.get());
    // The offer starts from the entries themselves, so a choice kept in them from an earlier
    // dialog is there again.
    m_Angebot.AusEintraegen(eintraege);
    FuelleListen();
    EnableToolTips();
    return TRUE;
}

// Keeps m_TabGruppen parallel to the tabs, since skipped groups make tab numbers differ from group
// numbers: of the groups A, steel, B the tabs are 0 for A and 1 for B. The steel group gets no tab
// in any project.
void CDlgMEX::FuelleTabs()
{
    m_Tabs.DeleteAllItems();
    m_TabGruppen.clear();
    const CString holzrahmenbau = LoadLanguageString(IDS_MEX_GRUPPE_HRB);
    const CString stahl = LoadLanguageString(IDS_MEX_GRUPPE_STAHL);
    const CStringArray& gruppen = m_Massen.GetGruppen();
    for (int i = 0; i < gruppen.GetSize(); ++i)
    {
        if ((gruppen[i] == holzrahmenbau && !m_bMitHolzrahmenbau) || gruppen[i] == stahl)
            continue;
        m_Tabs.InsertItem(static_cast<int>(m_TabGruppen.size()), gruppen[i]);
        m_TabGruppen.push_back(gruppen[i]);
    }
    // Setting the tab by code sends no change notification, so the group is set by hand. A refill
    // of the tabs thus also leads back to the first one.
    m_Tabs.SetCurSel(0);
    m_Gruppe = m_TabGruppen.empty() ? CString() : m_TabGruppen.front();
}

// A tab number outside the table leaves the group as it was. Only the left list depends on the
// group, so the positions keep their selection. pResult may be null for a direct call.
void CDlgMEX::OnGruppe(NMHDR* /*pNotify*/, LRESULT* pResult)
{
    const int nTab = m_Tabs.GetCurSel();
    if (nTab >= 0 && nTab < static_cast<int>(m_TabGruppen.size()))
        m_Gruppe = m_TabGruppen[static_cast<std::size_t>(nTab)];
    FuelleVerfuegbar();
    AktualisiereKnoepfe();
    if (pResult)
        *pResult = 0;
}

// An entry that is already in the offer is left out, so it cannot be picked a second time.
void CDlgMEX::FuelleVerfuegbar()
{
    m_Verfuegbar.ResetContent();
    const CStringArray& einheiten = m_Massen.GetEinheiten();
    for (const auto& pEintrag : m_Massen.GetEintraege())
        if (pEintrag->m_Gruppe == m_Gruppe && !pEintrag->m_bGewaehlt)
        {
            // The pointer is attached at the index AddString answers, which need not be the last
            // one if the list box sorts.
            const int nItem = m_Verfuegbar.AddString(pEintrag->GetTextMitEinheit(einheiten));
            m_Verfuegbar.SetItemDataPtr(nItem, pEintrag.get());
        }
}

// Item i has to be position i, because the selected item numbers are handed to m_Angebot as
// position numbers by OnHinzufuegen and OnEntfernen.
void CDlgMEX::FuelleAngebot()
{
    m_AngebotListe.ResetContent();
    m_Massen.m_nTextBreite = CMEXUmgebung::kBreiteListe;
    const CStringArray& einheiten = m_Massen.GetEinheiten();
    for (CMEXEintrag* pEintrag : m_Angebot.GetPositionen())
    {
        // FormatText writes m_Zeile anew, with the width for the list set just before, so the text
        // shown follows the latest numbers and user's text.
        pEintrag->FormatText(einheiten, 0);
        const int nItem = m_AngebotListe.AddString(pEintrag->m_Zeile);
        m_AngebotListe.SetItemDataPtr(nItem, pEintrag);
    }
}

// The refill drops the selections in both lists, hence the buttons last.
void CDlgMEX::FuelleListen()
{
    FuelleVerfuegbar();
    FuelleAngebot();
    AktualisiereKnoepfe();
}

std::vector<CMEXEintrag*> CDlgMEX::Gewaehlte(const CListBox& liste)
{
    std::vector<CMEXEintrag*> eintraege;
    for (int i : GewaehlteIndizes(liste))
        eintraege.push_back(static_cast<CMEXEintrag*>(liste.GetItemDataPtr(i)));
    return eintraege;
}

// GetSelCount answers -1 for a list box with single selection; that and 0 both give an empty
// result. The second resize cuts the vector to the number really copied.
std::vector<int> CDlgMEX::GewaehlteIndizes(const CListBox& liste)
{
    const int n = liste.GetSelCount();
    if (n <= 0)
        return {};
    std::vector<int> indizes(static_cast<std::size_t>(n));
    indizes.resize(static_cast<std::size_t>(liste.GetSelItems(n, indizes.data())));
    return indizes;
}

// Reads the whole state anew instead of tracking changes, so it can be called after any command.
void CDlgMEX::AktualisiereKnoepfe()
{
    const std::vector<CMEXEintrag*> verfuegbar = Gewaehlte(m_Verfuegbar);
    const std::vector<CMEXEintrag*> positionen = Gewaehlte(m_AngebotListe);
    // The group of free texts is known by its word in the current language, the same word
    // OnTextNeu puts before a text.
    const bool bTexte = m_Gruppe == LoadLanguageString(IDS_MEX_GRUPPE_TEXT);
    const bool bAngebot = !m_Angebot.IsLeer();
    const auto mitBenutzertext = [](const std::vector<CMEXEintrag*>& eintraege)
    {
        return std::any_of(eintraege.begin(), eintraege.end(),
                           [](const CMEXEintrag* p) { return !p->m_Benutzertext.IsEmpty(); });
    };
    // Changing a text needs exactly one entry over both lists together: one on the left and one on
    // the right make 2 and disable it. Adding looks at the left list only, removing at the right
    // only, and resetting at a user's text in either selection.
    const std::pair<int, bool> zustaende[] = {
        {IDC_MEX_TEXT_AENDERN, verfuegbar.size() + positionen.size() == 1},
        {IDC_MEX_HINZUFUEGEN, !verfuegbar.empty()},
        {IDC_MEX_ENTFERNEN, !positionen.empty()},
        {IDC_MEX_BERECHNEN, bAngebot},
        {IDC_MEX_SPEICHERN, bAngebot},
        {IDC_MEX_HWS, bAngebot},
        {IDC_MEX_TEXTDATEI, bAngebot},
        {IDC_MEX_WORD, bAngebot},
        {IDC_MEX_EXCEL, bAngebot},
        {IDC_MEX_TEXT_ZURUECK, mitBenutzertext(verfuegbar) || mitBenutzertext(positionen)},
        {IDC_MEX_TEXT_NEU, bTexte},
        {IDC_MEX_TEXT_LOESCHEN, bTexte},
    };
    for (const auto& [nId, bAn] : zustaende)
        if (CWnd* pKnopf = GetDlgItem(nId))
            pKnopf->EnableWindow(bAn ? TRUE : FALSE);
}

// Serves both lists, since a selection on either side can change the state of the same buttons.
void CDlgMEX::OnAuswahl()
{
    AktualisiereKnoepfe();
}

// The options count for the next output at once; the settings get them only in OnOK.
void CDlgMEX::OnOptionen()
{
    m_bSuchmaske = IsDlgButtonChecked(IDC_MEX_SUCHMASKE) == BST_CHECKED;
    m_bOhneNullmengen = IsDlgButtonChecked(IDC_MEX_OHNE_NULLMENGEN) == BST_CHECKED;
}

// The selections are read before the refill clears them. The offer gets the first selected
// position as the place, so with items 2 and 5 selected it is given 2, and with none -1.
void CDlgMEX::OnHinzufuegen()
{
    const std::vector<int> positionen = GewaehlteIndizes(m_AngebotListe);
    m_Angebot.Hinzufuegen(Gewaehlte(m_Verfuegbar), positionen.empty() ? -1 : positionen.front());
    FuelleListen();
}

// Both lists are filled again, as the left one shows an entry only while its m_bGewaehlt is false.
void CDlgMEX::OnEntfernen()
{
    m_Angebot.Entfernen(GewaehlteIndizes(m_AngebotListe));
    FuelleListen();
}

// The callers make sure that the offer is not empty, so the count handed on is at least 1.
void CDlgMEX::Berechne()
{
    m_Angebot.SetzeUnberechnet();
    m_Massen.BerechneEintraege(static_cast<int>(m_Angebot.GetPositionen().size()));
}

void CDlgMEX::OnBerechnen()
{
    if (m_Angebot.IsLeer())
        return;
    Berechne();
    // The numbers change only the positions' texts; the left list keeps its items and its
    // selection.
    FuelleAngebot();
    AktualisiereKnoepfe();
}

// Takes over the exception and deletes it, as MFC exceptions caught by pointer require; a caller
// must not touch it afterwards.
void CDlgMEX::MeldeDateiFehler(const CString& pfad, CException* pFehler)
{
    TamrolMessageBox(DateiNichtGeschrieben(pfad, *pFehler), MB_OK | MB_ICONEXCLAMATION, 0);
    pFehler->Delete();
}

// ---- the layout

void CDlgMEX::OnSpeichern()
{
    CString pfad;
    if (!m_Angebot.IsLeer() && WaehleDatei(this, true, "mee", LoadLanguageString(IDS_MEX_LAYOUT_FILTER),
                                           IDS_MEX_LAYOUT_SPEICHERN, kDatenOrdner, pfad))
        SpeichereLayout(pfad);
}

// The positions are copied because a vector of pointers does not convert to one of pointers to
// const. A plain refusal of the writer has a message of its own, apart from the one for a failed
// file.
BOOL CDlgMEX::SpeichereLayout(const CString& pfad)
{
    const std::vector<const CMEXEintrag*> positionen(m_Angebot.GetPositionen().begin(),
                                                     m_Angebot.GetPositionen().end());
    try
    {
        if (SchreibeMEELayout(pfad, positionen))
            return TRUE;
        TamrolMessageBoxId(IDS_MEX_TEXT_ZU_LANG, MB_OK | MB_ICONEXCLAMATION, 0);
    }
    catch (CException* pFehler)
    {
        MeldeDateiFehler(pfad, pFehler);
    }
    return FALSE;
}

void CDlgMEX::OnLaden()
{
    CString pfad;
    if (WaehleDatei(this, false, "mee", LoadLanguageString(IDS_MEX_LAYOUT_FILTER), IDS_MEX_LAYOUT_LADEN,
                    kDatenOrdner, pfad))
        LadeLayout(pfad);
}

// The offer is emptied before the file is read, so after a failed read it stays empty and the
// lists are filled to show that.
BOOL CDlgMEX::LadeLayout(const CString& pfad)
{
    m_Angebot.EntferneAlle();
    std::vector<SMEEPosition> positionen;
    try
    {
        positionen = LeseMEELayout(pfad);
    }
    catch (CException* pFehler)
    {
        pFehler->Delete();
        CString text;
        text.Format(LoadLanguageString(IDS_MEX_LAYOUT_UNGUELTIG), static_cast<LPCTSTR>(pfad));
        TamrolMessageBox(text, MB_OK | MB_ICONEXCLAMATION, 0);
        FuelleListen();
        return FALSE;
    }
    bool bNeueTexte = false;
    for (const SMEEPosition& position : positionen)
    {
        // A key chooses every catalogue entry of it; a text, or a key no entry has, comes back as
        // a free text.
        bool bGefunden = false;
        // The key "0:" stands for a free text and is not looked up in the catalogue.
        if (position.kennung != "0:")
            for (const auto& pEintrag : m_Massen.GetEintraege())
                if (pEintrag->m_Kennung == position.kennung)
                {
                    // An entry that is already chosen counts as found too; otherwise a key met
                    // again would come back as a free text.
                    bGefunden = true;
                    if (!pEintrag->m_bGewaehlt)
                        m_Angebot.Anhaengen(pEintrag.get());
                }
        if (!bGefunden)
        {
            // Runs after the search loop, since a new text joins the entries that the loop walks
            // through. The take-off owns the new entry, the offer keeps its address.
            m_Angebot.Anhaengen(&m_Massen.NeuerText(position.text));
            bNeueTexte = true;
        }
    }
    // The text file is written once for all new texts, not once for each.
    if (bNeueTexte)
        SchreibeTexte();
    FuelleTabs();
    FuelleListen();
    return TRUE;
}

// ---- the outputs

void CDlgMEX::ExportHWS()
{
    if (m_Angebot.IsLeer())
        return;
    // Computed before the file is asked for, so the new numbers stand even when the user cancels;
    // the lists are therefore refilled in either case.
    Berechne();
    CString pfad;
    if (WaehleDatei(this, true, "mas", LoadLanguageString(IDS_MEX_HWS_FILTER), 0, -1, pfad))
        SchreibeHWS(pfad);
    FuelleListen();
}

BOOL CDlgMEX::SchreibeHWS(const CString& pfad)
{
    try
    {
        SchreibeHWSDatei(
            pfad, m_Angebot.HWSSaetze(m_Massen.GetEinheiten(), m_Massen, m_bSuchmaske, m_bOhneNullmengen));
    }
    catch (CException* pFehler)
    {
        MeldeDateiFehler(pfad, pFehler);
        return FALSE;
    }
    return TRUE;
}

void CDlgMEX::OnTextdatei()
{
    if (m_Angebot.IsLeer())
        return;
    Berechne();
    CString pfad;
    // The editor starts only when a file was chosen and could be written.
    if (WaehleDatei(this, true, "txt", LoadLanguageString(IDS_FILTER_TEXT), 0, -1, pfad) &&
        SchreibeTextdatei(pfad))
        // The editor is started with the path as one argument, never through a shell.
        OeffneImTextEditor(GetTextEditor(), pfad);
    FuelleListen();
}

BOOL CDlgMEX::SchreibeTextdatei(const CString& pfad)
{
    try
    {
        SchreibeMEXTextDatei(
            pfad, Verbunden(m_Angebot.TextZeilen(m_Massen.GetEinheiten(), m_Massen, m_bOhneNullmengen)));
    }
    catch (CException* pFehler)
    {
        MeldeDateiFehler(pfad, pFehler);
        return FALSE;
    }
    return TRUE;
}

void CDlgMEX::OnWord()
{
    HtmlAusgabe(1);
}

void CDlgMEX::OnExcel()
{
    HtmlAusgabe(2);
}

// nZiel goes on to the opening of the page: 1 from the word processor's button, 2 from the
// spreadsheet's. The file is asked for before the computing, so a cancel leaves numbers and lists
// untouched.
void CDlgMEX::HtmlAusgabe(int nZiel)
{
    CString pfad;
    if (m_Angebot.IsLeer() ||
        !WaehleDatei(this, true, "htm", LoadLanguageString(IDS_FILTER_HTML), 0, -1, pfad))
        return;
    Berechne();
    // A failed write has already been told by SchreibeHTML; the message here is only for a page
    // that was written but could not be opened.
    if (SchreibeHTML(pfad) && !ListenHtml::Oeffne(pfad, nZiel))
        ShowLanguageErrorEx(IDS_LISTE_NICHT_GEOEFFNET, pfad);
    FuelleAngebot();
    AktualisiereKnoepfe();
}

BOOL CDlgMEX::SchreibeHTML(const CString& pfad)
{
    try
    {
        SchreibeMEXTextDatei(pfad, m_Angebot.HtmlSeite(m_Massen.GetEinheiten(), m_bOhneNullmengen));
    }
    catch (CException* pFehler)
    {
        MeldeDateiFehler(pfad, pFehler);
        return FALSE;
    }
    return TRUE;
}

// ---- the user's texts

BOOL CDlgMEX::SchreibeTexte()
{
    // Without a file name nothing is written, and that counts as success.
    const CString datei = CMassenDienste::Get().GetTextDatei();
    if (datei.IsEmpty())
        return TRUE;
    try
    {
        m_Massen.SchreibeTexte(datei);
    }
    catch (CException* pFehler)
    {
        MeldeDateiFehler(datei, pFehler);
        return FALSE;
    }
    return TRUE;
}

// Tests the text as one record: with the group "Text", the entry's text "abc" and the user's "def"
// it is "Text abc", a line break and "def".
bool CDlgMEX::PasstText(const CMEXEintrag& eintrag, const CString& text)
{
    if (CMassenermittlung::PasstInTextDatei(eintrag.m_Gruppe + " " + eintrag.m_Text + "\n" + text))
        return true;
    TamrolMessageBoxId(IDS_MEX_TEXT_ZU_LANG, MB_OK | MB_ICONEXCLAMATION, 0);
    return false;
}

void CDlgMEX::OnTextNeu()
{
    String text;
    CDlgEdits dialog(this, IDS_MEX_TEXT_NEU);
    dialog.AddString(text, {101, 1, CDlgEdits::kNoUnit, 0, kFeldLinks, kFeldLinks, 10, kFeldBreite, 20});
    // An empty text is treated like a cancel.
    if (dialog.DoModal() != IDOK || text.m_Text.IsEmpty())
        return;
    // A free text is kept as its group word, a blank and the text.
    const CString satz = LoadLanguageString(IDS_MEX_GRUPPE_TEXT) + " " + text.m_Text;
    // Tested before the entry is made, so a text that does not fit never reaches the take-off.
    if (!CMassenermittlung::PasstInTextDatei(satz))
    {
        TamrolMessageBoxId(IDS_MEX_TEXT_ZU_LANG, MB_OK | MB_ICONEXCLAMATION, 0);
        return;
    }
    m_Massen.NeuerText(text.m_Text);
    SchreibeTexte();
    FuelleListen();
}

// Takes the left list only: its entries are not in the offer, which would otherwise be left with
// pointers to deleted entries. Between the erasing and the refill the left items point at entries
// that are gone, so nothing may read them there.
void CDlgMEX::OnTextLoeschen()
{
    for (CMEXEintrag* pEintrag : Gewaehlte(m_Verfuegbar))
        pEintrag->m_bLoeschen = true;
    auto& eintraege = m_Massen.GetEintraege();
    eintraege.erase(std::remove_if(eintraege.begin(), eintraege.end(),
                                   [](const auto& pEintrag) { return pEintrag->m_bLoeschen; }),
                    eintraege.end());
    SchreibeTexte();
    FuelleListen();
}

// The left selection goes before the right one; the right is looked at only when nothing is
// selected on the left.
void CDlgMEX::OnTextAendern()
{
    std::vector<CMEXEintrag*> gewaehlt = Gewaehlte(m_Verfuegbar);
    if (gewaehlt.empty())
        gewaehlt = Gewaehlte(m_AngebotListe);
    if (gewaehlt.size() != 1)
        return;
    CMEXEintrag& eintrag = *gewaehlt.front();
    // The first field shows the present text for comparison; what is typed there is not taken
    // over.
    String alt(eintrag.GetAnzeigetext(false));
    String neu;
    CDlgEdits dialog(this, IDS_MEX_TEXT_AENDERN);
    dialog.AddString(alt, {101, 1, CDlgEdits::kNoUnit, 0, kFeldLinks, kFeldLinks, 10, kFeldBreite, 20});
    dialog.AddString(neu, {102, 2, CDlgEdits::kNoUnit, 0, kFeldLinks, kFeldLinks, 40, kFeldBreite, 20});
    if (dialog.DoModal() == IDOK && PasstText(eintrag, neu.m_Text))
    {
        // An empty new text does the same as a reset, because an empty m_Benutzertext means that
        // the user has none.
        eintrag.m_Benutzertext = neu.m_Text;
        FuelleListen();
    }
    SchreibeTexte();
    AktualisiereKnoepfe();
}

void CDlgMEX::OnTextZuruecksetzen()
{
    // The casts give both lists one common type, which the braced list needs.
    for (const CListBox* pListe :
         {static_cast<const CListBox*>(&m_Verfuegbar), static_cast<const CListBox*>(&m_AngebotListe)})
        for (CMEXEintrag* pEintrag : Gewaehlte(*pListe))
            pEintrag->m_Benutzertext.Empty();
    SchreibeTexte();
    FuelleListen();
}

// The base closes the dialog first; the options come from the members and not from the check
// boxes, so they can still be stored after that.
void CDlgMEX::OnOK()
{
    CDlgTamrol::OnOK();
    SetSettingLong(kSuchmaske, m_bSuchmaske ? 1 : 0);
    SetSettingLong(kOhneNullmengen, m_bOhneNullmengen ? 1 : 0);
}
