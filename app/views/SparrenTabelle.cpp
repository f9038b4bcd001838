/*
 * Shows the positions of a carrier plane's division in a grid window, lets the user edit, insert
 * and delete them, and recomputes the division after a change. The mode found for the command
 * decides the title, which positions become rows, which neighbours the distances refer to and what
 * the division keeps when it is computed again. The controller receives the grid's events and
 * passes them to the rows or to the two collectors for multiple entries. Each change ends in
 * RechneUndLadeNeu: the collected entries are spread, the division is computed, the sheet is
 * updated and the rows are rebuilt, in that order.
 */
#include "app/views/SparrenTabelle.h"

#include "core/SwallowExceptions.h"
#include "dialogs/general/MessageBoxes.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/Berechnungsabfragen.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/removal/Loeschen.h"
#include "model/services/AenderungsVermerk.h"
#include "platform/ui/WinApp.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BefehlsFehler.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/SparrenTabelleIds.h"
#include "values/numbers/UnitText.h"
#include "values/numbers/Units.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace
{
using EZeilen = STabellenModus::EZeilen;
constexpr int kPunkte = CTeilungsPosition::kNachbarnPunkte;
constexpr int kPositionen = CTeilungsPosition::kNachbarnPositionen;

// The last number is what the division's mode is set to after a change; the 0 of the general
// rafter table leaves that choice to the changed position, see
// STabellenModus::BehaltenNachAenderung.
constexpr STabellenModus kModi[] = {
    {ID_FESTSPARREN_TABELLE, IDS_FESTSPARRENTABELLE, EZeilen::kMitPunkt, kPunkte, 1},
    {ID_EINZELSPARREN_TABELLE, IDS_EINZELSPARRENTABELLE, EZeilen::kAlle, kPositionen, 2},
    {ID_SPARREN_TABELLE, IDS_SPARRENTABELLE, EZeilen::kAlle, kPositionen, 0},
    {ID_FESTSTAENDER_TABELLE, IDS_FESTSTAENDERTABELLE, EZeilen::kMitPunkt, kPunkte, 1},
    {ID_EINZELSTAENDER_TABELLE, IDS_EINZELSTAENDERTABELLE, EZeilen::kAlle, kPositionen, 2},
    {ID_FESTBALKEN_TABELLE, IDS_FESTBALKENTABELLE, EZeilen::kMitPunkt, kPunkte, 1},
    {ID_EINZELBALKEN_TABELLE, IDS_EINZELBALKENTABELLE, EZeilen::kAlle, kPositionen, 2},
};

// The seven columns: title, kind, whether a selection started in them may take several rows, and
// the width in pixels their titles need.
struct SSpalte
{
    UINT nTitel;
    int nArt;
    int nMehrereZeilen;
    int nBreite;
};
// The order here is the order of the columns, since InitTabelle numbers them by index.
// OnValueChanged tells columns apart by the kSpalte constants of CTeilungsPosition, so the two
// have to agree when a column is moved or added.
constexpr SSpalte kSpalten[] = {
    {IDS_TABELLE_BESCHREIBUNG, CGridTabellenFenster::kEingabe, 1, 95},
    {IDS_TABELLE_TEILUNG, CGridTabellenFenster::kAuswahl, 0, 80},
    {IDS_TABELLE_POSITION, CGridTabellenFenster::kEingabe, 0, 80},
    {IDS_ABSTAND_LINKER_SPARREN, CGridTabellenFenster::kEingabe, 1, 185},
    {IDS_ABSTAND_RECHTER_SPARREN, CGridTabellenFenster::kEingabe, 1, 190},
    {IDS_TABELLE_BREITE, CGridTabellenFenster::kEingabe, 1, 70},
    {IDS_TABELLE_STAERKE, CGridTabellenFenster::kEingabe, 1, 80},
};

// Runs a step of the table that the user started; its failure is told with the step's place.
template <class Schritt> void Versuche(LPCTSTR pszWo, Schritt&& schritt)
{
    // The bracket object is created inside the try, so it is already destroyed when the handler
    // reports. The step's exception ends here and does not travel on into the grid or the message
    // loop that made the call.
    try
    {
        const CBefehlsKlammer befehl;
        schritt();
    }
    catch (...)
    {
        MeldeBefehlsFehler(pszWo);
    }
}

// Runs a part of a step; its failure is shown with the part's place in catch mode and passes on.
template <class Teil> void Benenne(LPCTSTR pszWo, Teil&& teil)
{
    try
    {
        teil();
    }
    catch (...)
    {
        // The bare throw passes on the same exception unchanged, so the surrounding Versuche still
        // learns of the failure and the rest of the step is skipped.
        ReportCaughtFailure(pszWo);
        throw;
    }
}

// How many grid rows the selection covers.
int ZeilenDerAuswahl(const CGridWizTabelle& tabelle)
{
    // First and last row both belong to a range, hence the + 1: rows 3 to 5 count as 3. A row
    // covered by two ranges is counted twice.
    int nZeilen = 0;
    for (const GridBereich& bereich : tabelle.GetAuswahl())
        nZeilen += bereich.nLetzteZeile - bereich.nErsteZeile + 1;
    return nZeilen;
}

// The cast is unchecked and relies on init() putting nothing but CTeilungsPositionsZeile objects
// into the table. A null element gives a null position, which the event handlers test for.
CTeilungsPosition* PositionDer(CGridWizElement* pElement)
{
    auto* pZeile = static_cast<CTeilungsPositionsZeile*>(pElement);
    return pZeile ? pZeile->GetPosition() : nullptr;
}
} // namespace

// ---- the modes

int STabellenModus::BehaltenNachAenderung(const CTeilungsPosition& position) const
{
    // A fixed value of the mode wins. With 0 the position decides: 1 if it has a division point, 2
    // if it has none.
    if (nBehalten != 0)
        return nBehalten;
    return position.GetTeilungsPunkt() ? 1 : 2;
}

// A command outside the list gets its own number as the title and the row kind kKeine, so
// TabellenPositionen returns nothing for it and the table stays empty.
STabellenModus FindeTabellenModus(UINT nModus)
{
    const auto it = std::find_if(std::begin(kModi), std::end(kModi),
                                 [nModus](const STabellenModus& modus) { return modus.nModus == nModus; });
    return it != std::end(kModi) ? *it : STabellenModus{nModus, nModus, EZeilen::kKeine, 0, 2};
}

std::vector<CTeilungsPosition*> TabellenPositionen(const CTeilung& teilung, const STabellenModus& modus)
{
    std::vector<CTeilungsPosition*> positionen;
    if (modus.eZeilen == EZeilen::kKeine)
        return positionen;
    const CTeilungsListe& liste = teilung.GetPositionen();
    for (POSITION pos = liste.GetHeadPosition(); pos;)
        if (CTeilungsPosition* pPosition = liste.GetNext(pos);
            pPosition && (modus.eZeilen == EZeilen::kAlle || pPosition->GetTeilungsPunkt()))
            positionen.push_back(pPosition);
    // Ascending order makes the row above the nearest listed position to the left, which
    // VorherigeZeile and the insertion between two rows build on. Equal positions keep their order
    // in the division.
    std::stable_sort(positionen.begin(), positionen.end(),
                     [](const CTeilungsPosition* a, const CTeilungsPosition* b)
                     { return a->GetPosition() < b->GetPosition(); });
    return positionen;
}

// Null for the first row and when no row is given; the start value m_nBase - 1 makes the second
// case fail the comparison below.
CTeilungsPosition* VorherigeZeile(const Feld_Ptr<CTeilungsPosition>& zeilen, const CTeilungsPosition* pZeile)
{
    const int i = pZeile ? static_cast<int>(zeilen.Find(pZeile)) : zeilen.m_nBase - 1;
    return i > zeilen.m_nBase ? zeilen.GetAt(i - 1) : nullptr;
}

// Between rows at 1.0 and 1.8 the new value is 1.4. With only a following row at 0.9 it is 0.7,
// and without a following row it is 0, whatever pVorher holds.
double EinfuegeWert(const CTeilungsPosition* pVorher, const CTeilungsPosition* pVor)
{
    if (pVorher && pVor)
        return (pVorher->GetPosition() + pVor->GetPosition()) / 2;
    return pVor ? pVor->GetPosition() - 0.2 : 0.0;
}

// ---- the multiple entries

void CTabMehrfacheingabe::Nimm(CTeilungsPosition& position, const CString& text)
{
    // One text serves all collected positions, so the latest one replaces the earlier. A position
    // reported again is not added twice, as it would otherwise take up two steps when the distance
    // is spread.
    m_strText = text;
    if (!Contains(&position))
        Add(&position);
}

// Hands over the collected positions in the order they came in, with the entered distance in d. An
// empty result means there is nothing to spread, either because no position was collected or
// because the text is no number; d is then left untouched.
std::vector<CRefPointer<CTeilungsPosition>> CTabMehrfacheingabe::NimmHeraus(int nNachbarModus, double& d)
{
    std::vector<CRefPointer<CTeilungsPosition>> positionen;
    for (int i = m_nBase; i <= GetUpperBound(); ++i)
        if (CTeilungsPosition* pPosition = GetAt(i))
            positionen.emplace_back(pPosition);
    // Emptied before the text is read, so an unreadable entry is dropped and not tried again at
    // the next computation.
    RemoveAll();
    CString text = m_strText;
    Double zahl;
    if (!ParseDouble(text, &zahl, kFormatCurrent) || positionen.empty())
        return {};
    d = zahl.m_Value;
    // Only the outer neighbours are needed: the left one of the first position and the right one
    // of the last. They are determined while the positions still stand at their old places. With a
    // single position both ends are the same object.
    for (CTeilungsPosition* pEnde : {static_cast<CTeilungsPosition*>(positionen.front()),
                                     static_cast<CTeilungsPosition*>(positionen.back())})
        pEnde->BerechneNachbarn(nNachbarModus, pEnde->GetPosition());
    return positionen;
}

// A position that finds no room is deleted, not pushed back to the limit.
void CTabMehrfacheingabe::Setze(CTeilungsPosition& position, double dWert, bool bPasst)
{
    if (bPasst)
        position.SetPosition(dWert);
    else
        LoeschePosition(&position);
}

// Places the positions one distance apart, starting from the left neighbour of the first. With
// that neighbour at 1.0, a distance of 0.5 and three positions the values are 1.5, 2.0 and 2.5. If
// the right neighbour of the last stands at 2.5, the third is deleted, because a value equal to
// the limit no longer fits.
void CTabMehrfacheingabe::VerteileVonLinks(int nNachbarModus)
{
    double d = 0.0;
    const std::vector<CRefPointer<CTeilungsPosition>> positionen = NimmHeraus(nNachbarModus, d);
    if (positionen.empty())
        return;
    const double dBasis = positionen.front()->GetNachbarLinks();
    const CTeilungsPosition& letzte = *positionen.back();
    // Without a right neighbour the limit is the largest double, so it holds nothing back. Base
    // and limit are copied before the loop, since the loop moves or deletes the very positions
    // they were read from.
    const double dGrenze =
        letzte.IstOhneRechten() ? std::numeric_limits<double>::max() : letzte.GetNachbarRechts();
    for (size_t k = 1; k <= positionen.size(); ++k)
    {
        const double dWert = dBasis + static_cast<double>(k) * d;
        Setze(*positionen[k - 1], dWert, dWert < dGrenze);
    }
}

// The mirror image of VerteileVonLinks: steps are taken leftwards and the list is walked from its
// end. With the right neighbour at 5.0, a distance of 0.5 and three positions, the last gets 4.5,
// the middle one 4.0 and the first 3.5.
void CTabMehrfacheingabe::VerteileVonRechts(int nNachbarModus)
{
    double d = 0.0;
    const std::vector<CRefPointer<CTeilungsPosition>> positionen = NimmHeraus(nNachbarModus, d);
    if (positionen.empty())
        return;
    const CTeilungsPosition& erste = *positionen.front();
    // The negative of max() is meant as the lowest limit; min() of a double is the smallest
    // positive normal number and would cut off values at or below zero.
    const double dGrenze =
        erste.IstOhneLinken() ? -std::numeric_limits<double>::max() : erste.GetNachbarLinks();
    const CTeilungsPosition& letzte = *positionen.back();
    // Where the last position has no right neighbour, its own old place serves as the base for the
    // steps.
    const double dBasis = letzte.IstOhneRechten() ? letzte.GetPosition() : letzte.GetNachbarRechts();
    for (size_t k = 1; k <= positionen.size(); ++k)
    {
        const double dWert = dBasis - static_cast<double>(k) * d;
        Setze(*positionen[positionen.size() - k], dWert, dWert > dGrenze);
    }
}

// ---- the window

BEGIN_MESSAGE_MAP(CSparrenTabelle, CGridTabellenFenster)
ON_MESSAGE(CSparrenTabelle::kNachLoeschen, &CSparrenTabelle::OnNachLoeschen)
END_MESSAGE_MAP()

CSparrenTabelle::CSparrenTabelle(const STabellenModus& modus, CWZSparrenTabelleHolzWahl& controller,
                                 const CString& profile)
    : CGridTabellenFenster(static_cast<int>(modus.nModus), controller, profile), m_Modus(modus),
      m_Controller(controller), m_Arten{LoadLanguageString(IDS_POSITION_REGULAER),
                                        LoadLanguageString(IDS_POSITION_FEST),
                                        LoadLanguageString(IDS_POSITION_GRAT)}
{
}

// Needs the created window, so Oeffne calls it after Create.
void CSparrenTabelle::InitTabelle()
{
    Benenne("Fehler in  CSparrenTabelle::InitTabelle()",
            [&]
            {
                SetWindowText(LoadLanguageString(m_Modus.nTitel));
                SetSpaltenAnzahl(static_cast<int>(std::size(kSpalten)));
                for (int i = 0; i < static_cast<int>(std::size(kSpalten)); ++i)
                {
                    const SSpalte& spalte = kSpalten[i];
                    GridSpaltenStil stil;
                    stil.nBreite = spalte.nBreite;
                    // The grid's styles count columns from 1, whereas SetSpalte below counts them
                    // from 0.
                    GetGrid().SetSpaltenStil(i + 1, stil);
                    SetSpalte(i, spalte.nArt, LoadLanguageString(spalte.nTitel), m_Arten,
                              spalte.nMehrereZeilen);
                }
            });
}

// Reached through kNachLoeschen in the message map. It only passes the call on, because the
// controller holds the division remembered for the computation.
LRESULT CSparrenTabelle::OnNachLoeschen(WPARAM, LPARAM)
{
    m_Controller.NachLoeschen();
    return 0;
}

// ---- the controller

void CWZSparrenTabelleHolzWahl::Oeffne(UINT nModus, CArbeitsBlatt& blatt, CTraegerFlaeche& flaeche)
{
    // The window owns the controller once it stands: its end deletes both.
    auto* pWahl = new CWZSparrenTabelleHolzWahl(nModus, blatt, flaeche);
    Versuche("Fehler in CWZSparrenTabelleHolzWahl::CWZSparrenTabelleHolzWahl",
             [&]
             {
                 pWahl->m_pTabelle =
                     new CSparrenTabelle(pWahl->m_Modus, *pWahl, AfxGetApp()->m_pszProfileName);
                 if (!pWahl->m_pTabelle->Create(&blatt))
                     return;
                 // The columns are set up before init() fills in the rows.
                 pWahl->m_pTabelle->InitTabelle();
                 pWahl->init();
             });
}

CWZSparrenTabelleHolzWahl::CWZSparrenTabelleHolzWahl(UINT nModus, CArbeitsBlatt& blatt,
                                                     CTraegerFlaeche& flaeche)
    : m_Modus(FindeTabellenModus(nModus)), m_pBlatt(&blatt), m_pBezug(&flaeche)
{
}

CWZSparrenTabelleHolzWahl::~CWZSparrenTabelleHolzWahl()
{
    // The members marked for the shown rows are unmarked when the table ends. A destructor is
    // noexcept by default, so an exception leaving it would end the program; it is therefore
    // caught here.
    SwallowExceptions(
        [&]
        {
            const CBefehlsKlammer befehl;
            for (int i = m_Zeilen.GetUpperBound(); i >= m_Zeilen.m_nBase; --i)
                if (const CTeilungsPosition* pPosition = m_Zeilen.GetAt(i))
                    pPosition->MarkiereHoelzer(FALSE);
        },
        "Fehler in  CWZSparrenTabelleHolzWahl::~CWZSparrenTabelleHolzWahl()");
    m_Zeilen.RemoveAll();
}

// Looked up anew at each call and not kept, so init() reads the division as it stands after a
// computation. Null without a reference face.
CTeilung* CWZSparrenTabelleHolzWahl::GetTeilung() const
{
    return m_pBezug ? FindeTeilungZuKennung(m_pBezug) : nullptr;
}

void CWZSparrenTabelleHolzWahl::OnValueChanged(CGridWizTabelle& tabelle, CGridWizElement* pElement,
                                               int nSpalte, const CString& text)
{
    Versuche("Fehler in  CWZSparrenTabelleHolzWahl::OnValueChanged",
             [&]
             {
                 CTeilungsPosition* pPosition = PositionDer(pElement);
                 if (!pPosition)
                     return;
                 // Only noted here; the computation waits until the user leaves the row, see
                 // OnZeilenwechsel.
                 m_bGeaendert = TRUE;
                 // A distance typed over several rows can't be applied row by row, since each new
                 // place depends on the one before it. It is collected, and Rechnen spreads it
                 // over the positions together. Other entries go straight to the row, and columns
                 // outside the range from name to thickness are ignored.
                 if (ZeilenDerAuswahl(tabelle) > 1 && (nSpalte == CTeilungsPosition::kSpalteLinks ||
                                                       nSpalte == CTeilungsPosition::kSpalteRechts))
                     (nSpalte == CTeilungsPosition::kSpalteLinks ? m_Links : m_Rechts).Nimm(*pPosition, text);
                 else if (nSpalte >= CTeilungsPosition::kSpalteName &&
                          nSpalte <= CTeilungsPosition::kSpalteStaerke)
                     static_cast<CTeilungsPositionsZeile*>(pElement)->OnValueChanged(nSpalte, text);
             });
}

void CWZSparrenTabelleHolzWahl::OnInsertElement(CGridWizTabelle& /*tabelle*/, CGridWizElement* pVor)
{
    Versuche("Fehler in  pTeilungsPosition_Aktuell::OnInsertElement",
             [&]
             {
                 CTeilungsPosition* pGegeben = PositionDer(pVor);
                 CTeilungsPosition* pVorher = VorherigeZeile(m_Zeilen, pGegeben);
                 if (!pVor && m_Zeilen.GetSize() > 0)
                     pGegeben = m_Zeilen.GetAt(m_Zeilen.GetUpperBound());
                 // The row's own division is used only when the grid named a row to insert before;
                 // otherwise the one belonging to the reference face is taken.
                 CTeilung* pTeilung =
                     pGegeben && pVor && pGegeben->GetTeilung() ? pGegeben->GetTeilung() : GetTeilung();
                 if (!pTeilung)
                     return;
                 const double dWert = EinfuegeWert(pVor ? pVorher : nullptr, pGegeben);
                 // The mode is set before the point goes in, and thus also before the computation
                 // that follows.
                 pTeilung->SetModus(m_Modus.BehaltenNachEinfuegen());
                 // When the point is refused, the user is told and nothing is computed, so the
                 // rows stay as they are.
                 if (!pTeilung->FuegeTeilungsPunktEin(dWert, TRUE))
                 {
                     TamrolMessageBoxId(IDS_TABELLE_KEIN_PLATZ, MB_OK | MB_ICONINFORMATION, 0);
                     return;
                 }
                 RechneUndLadeNeu(*pTeilung);
             });
}

void CWZSparrenTabelleHolzWahl::OnDeleteElement(CGridWizTabelle& /*tabelle*/, CGridWizElement* pElement)
{
    Versuche("Fehler in  CWZSparrenTabelleHolzWahl::OnDeleteElement",
             [&]
             {
                 CTeilungsPosition* pPosition = PositionDer(pElement);
                 if (!pPosition)
                     return;
                 // Taken out before the position is deleted, because m_Zeilen is read again later,
                 // by an insertion or by the destructor. The loop also catches a position that is
                 // listed more than once.
                 while (m_Zeilen.Contains(pPosition))
                     m_Zeilen.RemoveAt(m_Zeilen.Find(pPosition));
                 CTeilung* pTeilung = pPosition->GetTeilung();
                 if (!pTeilung)
                     return;
                 // Has to come before the deletion, as the mode may ask the position whether it
                 // has a division point.
                 pTeilung->SetModus(m_Modus.BehaltenNachAenderung(*pPosition));
                 LoeschePosition(pPosition);
                 // The grid may report more deletions of the same keystroke: the rows stay until
                 // the computation after the last one.
                 m_pNachLoeschen = pTeilung;
                 if (m_pTabelle)
                     m_pTabelle->NachLoeschenMelden();
             });
}

void CWZSparrenTabelleHolzWahl::NachLoeschen()
{
    Versuche("Fehler in  CWZSparrenTabelleHolzWahl::OnDeleteElement",
             [&]
             {
                 // The remembered division is cleared as it is taken. However many notices arrive
                 // for one keystroke, the first computes and the others find null; a computation
                 // that fails is not repeated either.
                 const CPtr<CTeilung> pTeilung = std::exchange(m_pNachLoeschen, nullptr);
                 if (pTeilung)
                     RechneUndLadeNeu(*pTeilung);
             });
}

void CWZSparrenTabelleHolzWahl::OnZeilenwechsel(CGridWizTabelle& tabelle, CGridWizElement* pAlt,
                                                CGridWizElement* /*pNeu*/)
{
    Versuche("Fehler in  CWZSparrenTabelleHolzWahl::OnZeilenwechsel",
             [&]
             {
                 // Remembered before any computation, because init() empties the table and
                 // restores the selection from this copy.
                 m_Auswahl = tabelle.GetAuswahl();
                 // The position is fetched at the start since pAlt belongs to m_Elemente: init()
                 // clears that list during the reload, and pAlt must not be used afterwards.
                 CTeilungsPosition* pPosition = PositionDer(pAlt);
                 if (m_bGeaendert && pPosition && pPosition->GetTeilung())
                 {
                     // Cleared first: a computation that fails is told once, not at every row.
                     m_bGeaendert = FALSE;
                     CTeilung& teilung = *pPosition->GetTeilung();
                     teilung.SetModus(m_Modus.BehaltenNachAenderung(*pPosition));
                     RechneUndLadeNeu(teilung);
                 }
                 // Needed when nothing was changed, as no reload then adjusts the marking to the
                 // new selection.
                 Markiere();
             });
}

void CWZSparrenTabelleHolzWahl::OnCloseTabelle(CGridWizTabelle& /*tabelle*/)
{
    m_pTabelle = nullptr;
    // Must stay the last statement: the controller was created with new in Oeffne and no member
    // may be touched after this.
    delete this;
}

// The steps build on each other: the sheet and the rows are to show the computed state. If Rechnen
// throws, neither is refreshed.
void CWZSparrenTabelleHolzWahl::RechneUndLadeNeu(CTeilung& teilung)
{
    Rechnen(teilung);
    m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisSofort | CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    init();
}

void CWZSparrenTabelleHolzWahl::Rechnen(CTeilung& teilung)
{
    Benenne("Fehler in CWZSparrenTabelleHolzWahl::Rechnen ",
            [&]
            {
                m_pBlatt->BeginWaitCursor();
                // Its destructor ends the wait cursor on each way out, be it the early return
                // below or an exception from the computation.
                struct SEnde
                {
                    CArbeitsBlatt* pBlatt;
                    ~SEnde() { pBlatt->EndWaitCursor(); }
                } ende{m_pBlatt};
                // The collected distances are spread first so that the computation works with the
                // new places. Both calls do nothing when their collector is empty. The entries for
                // the right side come second and therefore start from what the left ones have
                // already moved.
                m_Links.VerteileVonLinks(m_Modus.nNachbarModus);
                m_Rechts.VerteileVonRechts(m_Modus.nNachbarModus);
                CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
                if (!pBerechnung)
                    return;
                Feld_Ptr<CTeilung> liste;
                liste.Add(&teilung);
                // The kinds are tested in turn and the first match decides. Only rafters need
                // SetBerechnen beforehand and are followed by the automatic processing; a division
                // of none of the three kinds is not computed.
                if (teilung.IsSparrenTeilung())
                {
                    pBerechnung->SetBerechnen(&teilung, 1);
                    pBerechnung->BerechneSparrenTeilungen(liste);
                    CBerechnungsPhasen::Get().AutomatischeBearbeitungen();
                }
                else if (teilung.IsPfostenTeilung())
                    pBerechnung->BerechnePfosten(&liste);
                else if (teilung.IsBalkenTeilung())
                    pBerechnung->BerechneBalken(liste);
            });
}

// Rebuilds the rows from the division. Without a window there is nothing to fill, and without a
// division the table ends up empty.
void CWZSparrenTabelleHolzWahl::init()
{
    Benenne("Fehler in CWZSparrenTabelleHolzWahl::init() ",
            [&]
            {
                if (!m_pTabelle)
                    return;
                CGridWizTabelle& tabelle = m_pTabelle->GetTabelle();
                // The table holds plain pointers to the row objects owned by m_Elemente, so it is
                // emptied before they are destroyed.
                tabelle.RemoveAll();
                m_Zeilen.RemoveAll();
                m_Elemente.clear();
                if (const CTeilung* pTeilung = GetTeilung())
                    for (CTeilungsPosition* pPosition : TabellenPositionen(*pTeilung, m_Modus))
                    {
                        // The distances the cells show are those to the mode's neighbours.
                        pPosition->BerechneNachbarn(m_Modus.nNachbarModus, pPosition->GetPosition());
                        m_Zeilen.Add(pPosition);
                        m_Elemente.push_back(std::make_unique<CTeilungsPositionsZeile>(*pPosition));
                        // The pointer stays valid while m_Elemente grows, since the vector moves
                        // the unique_ptr and not the row itself.
                        tabelle.Add(m_Elemente.back().get());
                    }
                // The remembered selection, where its rows are still there.
                std::vector<GridBereich> auswahl;
                std::vector<GridBlock> bloecke;
                // A range that reaches past the last row is dropped whole, not shortened: with
                // five rows left, rows 4 to 5 are selected again but rows 4 to 6 are not. The
                // surviving ranges are kept in two forms, one for the table and one for the grid.
                for (const GridBereich& bereich : m_Auswahl)
                    if (bereich.nLetzteZeile <= tabelle.GetAnzahl())
                    {
                        auswahl.push_back(bereich);
                        bloecke.push_back({bereich.nErsteZeile, bereich.nErsteSpalte, bereich.nLetzteZeile,
                                           bereich.nLetzteSpalte});
                    }
                tabelle.SetAuswahl(auswahl);
                m_pTabelle->Aktualisiere();
                m_pTabelle->GetGrid().SetAuswahl(bloecke);
                m_pTabelle->UpdateWindow();
                // Comes last so that the marked members follow the selection just restored.
                Markiere();
            });
}

void CWZSparrenTabelleHolzWahl::Markiere()
{
    if (!m_pTabelle)
        return;
    std::vector<CGridWizElement*> elemente;
    // Unmarking runs first, so a member reached through both an unselected and a selected row ends
    // up marked.
    for (const BOOL bMarkiert : {FALSE, TRUE})
    {
        m_pTabelle->GetTabelle().GetMarkierte(elemente, bMarkiert);
        for (CGridWizElement* pElement : elemente)
            if (const CTeilungsPosition* pPosition = PositionDer(pElement))
                pPosition->MarkiereHoelzer(bMarkiert);
    }
}
