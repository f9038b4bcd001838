/*
 * Carries out the ground-plan operations on house sides and inner walls once the base tool has
 * collected a mode, a hovered edge and clicked points. Ausfuehren reads the hovered wall into
 * m_WandWerte, looks up the side before it and hands both to the operation of the mode, which asks
 * for measures in a dialog and passes the result to m_WandBlatt or out through SendeKante.
 * Operations on an existing side or wall finish in Fertig. New inner walls can go on as a chain
 * instead: Weiter makes the wall just built the current one and stays in append mode until the
 * user connects it or cancels.
 */
#include "sheets/tools/WZGrundEdit.h"

#include "dialogs/general/MessageBoxes.h"
#include "dialogs/groundplan/DlgAussenwand.h"
#include "dialogs/groundplan/DlgInnenmauer.h"
#include "dialogs/groundplan/DlgPeWandhoehe.h"
#include "dialogs/groundplan/InnenwandLage.h"
#include "dialogs/handmade/DlgEdits.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/WinApp.h"
#include "sprache/common/ids/GroundPlanIds.h"

#include <cmath>

using namespace polyedit;

namespace
{
// The inner-wall dialog numbers its corners in the order of its radio group.
constexpr int kDialogEcke[] = {CDlgPeInnenmauerNeu::kEckeA, CDlgPeInnenmauerNeu::kEckeB,
                               CDlgPeInnenmauerNeu::kEckeC, CDlgPeInnenmauerNeu::kEckeD};

// Reverse lookup of kDialogEcke, giving the corner index 0 to 3 for A to D; a number not in the
// table counts as corner A.
int EckeAusDialog(int nDialog)
{
    for (int i = 0; i < 4; ++i)
        if (kDialogEcke[i] == nDialog)
            return i;
    return 0;
}

// Direction in the plan in radians, from -pi to pi, ignoring z: from (0, 0) to (0, 2) it is pi /
// 2, and for two equal points it is 0.
double Richtung(const CPunkt& a, const CPunkt& b)
{
    return std::atan2(b.y - a.y, b.x - a.x);
}
} // namespace

CWZGrundEdit::CWZGrundEdit(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                           CWZCallback* pCallback, CGrundEditBlatt& wandBlatt)
    : CWZPolyEdit(nToolId, pBlatt, pBereich, pCallback, kKanten), m_WandBlatt(wandBlatt)
{
}

// Corner indices 0 to 3 become the reference kinds 3, 4, 2, 1, and an index out of range is
// treated as corner 1. BezugsartZuEcke is the inverse and has to change together with this table:
// corner 0 gives 3, which leads back to 0.
int CWZGrundEdit::EckeZuBezugsart(int nEcke)
{
    static constexpr int kArt[] = {3, 4, 2, 1};
    return nEcke >= 0 && nEcke < 4 ? kArt[nEcke] : kArt[1];
}

// Kind 4 has no case of its own; it shares the default with unknown kinds and gives corner 1.
int CWZGrundEdit::BezugsartZuEcke(int nBezugsart)
{
    switch (nBezugsart)
    {
    case 1:
        return 3;
    case 2:
        return 2;
    case 3:
        return 0;
    default:
        return 1;
    }
}

// Fills just the length and the two angles; the other fields of werte keep what they held. From
// (0, 0) to (3, 4) the length is 5 and the absolute angle about 0.927. Without a previous side
// there is nothing to measure the inner angle against, so it equals the absolute one.
void CWZGrundEdit::BerechneSeitenWerte(const CPunkt& start, const CPunkt& ende,
                                       const PolyEditKante* pVorherige, WandWerte& werte)
{
    werte.dLaenge = std::hypot(ende.x - start.x, ende.y - start.y);
    werte.dAbsoluterWinkel = Richtung(start, ende);
    if (pVorherige)
    {
        const CKante vorherige(pVorherige->start, pVorherige->ende);
        werte.dInnenwinkel = InnenwinkelUmrechnung(werte.dAbsoluterWinkel, &vorherige);
    }
    else
        werte.dInnenwinkel = werte.dAbsoluterWinkel;
}

int CWZGrundEdit::OnUpdateCmdUI(CCmdUI* pCmdUI)
{
    if (pCmdUI->m_nID != kBefehlInnenwandAnhaengen)
        return 0;
    // A local copy, so that updating the menu does not overwrite the m_WandWerte an operation
    // works with.
    WandWerte werte;
    CObject* pWand = m_pHoverKante ? static_cast<CObject*>(m_pHoverKante->objekt) : nullptr;
    // The order of the tests matters: bInnenwand means something only after a successful read. An
    // inner wall that is already continued cannot take another one at its end.
    pCmdUI->Enable(pWand && m_WandBlatt.LeseWandWerte(pWand, werte) && werte.bInnenwand &&
                   !m_WandBlatt.IstFortgesetzt(pWand));
    return 1;
}

UINT CWZGrundEdit::GetMenuKante()
{
    if (!m_WandBlatt.IsInnenwandModus())
        return IDR_PE_HAUSSEITE;
    // The menu depends on the kind of the hovered wall, so its values are read afresh before
    // bInnenwand is tested; this replaces m_WandWerte.
    if (m_pHoverKante && m_pHoverKante->objekt)
        m_WandBlatt.LeseWandWerte(m_pHoverKante->objekt, m_WandWerte);
    return m_WandWerte.bInnenwand ? IDR_PE_INNENWAND : IDR_PE_SEITE_INNENWAND;
}

void CWZGrundEdit::Fertig()
{
    m_Bezugspunkte.clear();
    Zuruecksetzen();
}

// Flattens the two wall faces of the answer into the corners A, B, C, D: A-B is the first face,
// C-D the second. The result has either four points or none, so callers have to test the size
// before indexing.
std::vector<CPunkt> CWZGrundEdit::Ecken(int nCode, const PolyEditKante& wand)
{
    const std::vector<PolyEditKante> flaechen = Frage(nCode, wand);
    if (flaechen.size() < 2)
        return {};
    return {flaechen[0].start, flaechen[0].ende, flaechen[1].start, flaechen[1].ende};
}

// ---- commands

int CWZGrundEdit::EigenerBefehl(UINT nBefehl)
{
    switch (nBefehl)
    {
    case kBefehlInnenwandAnhaengen:
        AnhaengenStarten(kInnenwandAnhaengen);
        return 1;
    default:
        return 0;
    }
}

// ---- the operations of the modes

void CWZGrundEdit::Ausfuehren()
{
    std::optional<PolyEditKante> vorherige;
    std::optional<PolyEditKante> hover;
    if (m_pHoverKante)
    {
        // A copy, because operations such as Weiter clear m_pHoverKante while they still work with
        // this edge.
        hover = *m_pHoverKante;
        if (hover->objekt)
            m_WandBlatt.LeseWandWerte(hover->objekt, m_WandWerte);
        const std::vector<PolyEditKante> antwort = Frage(kVorherige, *hover);
        if (!antwort.empty())
            vorherige = PolyEditKante(&antwort.front().start, &antwort.front().ende, antwort.front().objekt);
    }
    // The operations on a side need a side that carries a wall.
    const bool bWand = hover && hover->objekt;
    switch (m_nModus)
    {
    case kNeuErsteKante:
        ErsteSeite(false);
        break;
    case kAnhaengen:
        NaechsteSeite(false);
        break;
    case kKanteBearbeiten:
        // The wall's kind comes from m_WandWerte, so the read above has to stay ahead of the
        // switch.
        if (!bWand)
            Fertig();
        else if (m_WandWerte.bInnenwand)
            InnenwandBearbeiten(*hover);
        else
            SeiteBearbeiten(*hover, vorherige);
        break;
    case polyedit::kPunktEinfuegen:
        bWand ? SeiteEinfuegen(*hover, vorherige) : Fertig();
        break;
    case kWandhoeheBearbeiten:
        bWand ? Wandhoehe(*hover, vorherige) : Fertig();
        break;
    case kPolygonGrundPunkt:
        if (m_ErsterPunkt)
        {
            const CPunkt p = *m_ErsterPunkt;
            // The message carries an edge, so the single point travels as the start of a dummy
            // edge one unit long in x: a click at (2, 3, 0) is sent as (2, 3, 0) to (3, 3, 0).
            const CPunkt q = p + CPunkt(1, 0, 0);
            SendeKante(kPolygonGrund, PolyEditKante(&p, &q, nullptr));
        }
        Fertig();
        break;
    case polyedit::kTeilen:
        bWand ? Teilen(*hover) : Fertig();
        break;
    case kInnenwandNeu:
        bWand ? InnenwandNeu(*hover) : Fertig();
        break;
    case kInnenwandAnhaengen:
        InnenwandAnhaengen(false);
        break;
    case kInnenwandPunkt2:
        bWand ? InnenwandPunkte() : Fertig();
        break;
    default:
        break;
    }
}

// For a second inner-wall point the key opens the small dialog where Ausfuehren would open the
// full one, and does nothing unless a wall is hovered. Modes without an inner wall go to the base
// class.
void CWZGrundEdit::RichtungsTaste()
{
    switch (m_nModus)
    {
    case kInnenwandAnhaengen:
        InnenwandAnhaengen(true);
        break;
    case kInnenwandPunkt2:
        if (m_pHoverKante && m_pHoverKante->objekt)
            InnenwandPunkteKlein();
        break;
    default:
        CWZPolyEdit::RichtungsTaste();
        break;
    }
}

int CWZGrundEdit::Ruecktaste()
{
    if (m_nModus != kInnenwandAnhaengen && m_nModus != kInnenwandPunkt2)
    {
        CWZPolyEdit::Ruecktaste();
        return 1;
    }
    // Inner walls: back to the inner wall before, or the chain ends.
    const PolyEditKante aktuelle = m_AktuelleSeite;
    // The predecessor is asked for before the deletion, while the current wall is still there to
    // ask about. The copy above is needed because m_AktuelleSeite is replaced further down.
    const std::vector<PolyEditKante> vorher = Frage(kVorherige, aktuelle);
    SendeKante(kKanteLoeschen, aktuelle);
    WandWerte werte;
    // Only an inner wall continues the chain backwards. With walls W1 and W2 the first press
    // deletes W2 and goes on from the end of W1; the second deletes W1, whose predecessor is no
    // inner wall, and finishes.
    if (!vorher.empty() && vorher.front().objekt && m_WandBlatt.LeseWandWerte(vorher.front().objekt, werte) &&
        werte.bInnenwand)
    {
        m_AktuelleSeite = vorher.front();
        m_ErsterPunkt = m_AktuelleSeite.ende;
        m_ZweiterPunkt = m_AktuelleSeite.ende;
    }
    else
    {
        m_AktuelleSeite = PolyEditKante();
        Fertig();
    }
    return 1;
}

// ---- house sides

std::optional<PolyEditKante> CWZGrundEdit::ErsteSeiteAnlegen(const CPunkt& start, const CPunkt& ende)
{
    // The message starts empty and the sheet fills it; its first edge is taken as the new side,
    // and an empty list means that none was made.
    PolyEditNachricht nachricht;
    m_WandBlatt.NeuerHausgrund(nachricht, start, ende);
    if (nachricht.kanten.empty())
        return std::nullopt;
    return nachricht.kanten.front();
}

std::optional<PolyEditKante> CWZGrundEdit::SeiteAnlegen(const CPunkt& start, const CPunkt& ende)
{
    PolyEditNachricht nachricht;
    // The message already contains the requested edge with the current side's object, so the list
    // is empty after the call only if the sheet took the edge out.
    nachricht.kanten.emplace_back(&start, &ende, m_AktuelleSeite.objekt);
    m_WandBlatt.HausseiteAnhaengen(nachricht, m_AktuelleSeite, start, ende);
    if (nachricht.kanten.empty())
        return std::nullopt;
    return nachricht.kanten.front();
}

void CWZGrundEdit::SeiteBearbeiten(const PolyEditKante& seite, const std::optional<PolyEditKante>& vorherige)
{
    SeitenEingabe eingabe;
    eingabe.ende = seite.ende;
    eingabe.start = seite.start;
    eingabe.winkelBezug = vorherige;
    eingabe.nLetzteWand = m_WandWerte.nPruefwert;
    eingabe.bBearbeiten = true;
    eingabe.pAufbau = m_WandBlatt.GetSeitenAufbau(seite.objekt);
    if (SeitenDialog(eingabe))
    {
        // The last side has to close the outline, so whatever end was entered is replaced by the
        // start of the first side. If that lies at (0, 0) and the dialog gave (0.1, 0), the side
        // still ends at (0, 0).
        if (eingabe.nLetzteWand && vorherige)
        {
            const std::vector<PolyEditKante> erste = Frage(kErste, seite);
            if (!erste.empty())
                eingabe.ende = erste.front().start;
        }
        // Comes after the end is settled, so that length and angles describe the side as it is
        // sent. The edge itself goes out with its old ends, the new end beside it.
        BerechneSeitenWerte(seite.start, eingabe.ende, vorherige ? &*vorherige : nullptr, m_WandWerte);
        SendeKante(kWandWerte, seite, eingabe.ende);
    }
    Fertig();
}

void CWZGrundEdit::SeiteEinfuegen(const PolyEditKante& seite, const std::optional<PolyEditKante>& vorherige)
{
    SeitenEingabe eingabe;
    eingabe.ende = seite.ende;
    eingabe.start = seite.start;
    eingabe.winkelBezug = vorherige;
    if (SeitenDialog(eingabe))
    {
        // Here the values describe the piece from the side's start to the entered point, not the
        // whole side. The side goes out unchanged, with that point as the extra corner.
        BerechneSeitenWerte(seite.start, eingabe.ende, vorherige ? &*vorherige : nullptr, m_WandWerte);
        SendeKante(kEinfuegen, seite, eingabe.ende);
    }
    Fertig();
}

void CWZGrundEdit::Wandhoehe(const PolyEditKante& seite, const std::optional<PolyEditKante>& vorherige)
{
    WandHoehen hoehen;
    // If the heights cannot be read, no dialog appears and nothing is written.
    if (m_WandBlatt.LeseWandhoehen(seite.objekt, hoehen) && WandhoehenDialog(hoehen))
    {
        // Written before the message goes out, because SendeKante passes on an edge and no
        // heights.
        m_WandBlatt.SchreibeWandhoehen(seite.objekt, hoehen);
        SendeKante(kWandhoehe, vorherige ? *vorherige : seite);
    }
    Fertig();
}

void CWZGrundEdit::Teilen(const PolyEditKante& seite)
{
    // The length is the one Ausfuehren read for this side. The middle is suggested, 2.5 for a side
    // of 5.
    const double dLaenge = m_WandWerte.dLaenge;
    double dAbstand = dLaenge / 2.0;
    if (TeilenDialog(dAbstand))
    {
        // Both pieces must be at least kMindestTeil long, with GeoEps as tolerance at the limits.
        // A side clearly shorter than twice that length is therefore refused at every distance.
        if (dAbstand < kMindestTeil - GeoEps() || dAbstand > dLaenge - kMindestTeil + GeoEps())
            Meldung(IDS_WANDLAENGE_UNGUELTIG);
        else
            SendeKante(kTeilenBeiAbstand, seite, CPunkt(dAbstand, 0, 0));
    }
    Fertig();
}

// ---- inner walls

void CWZGrundEdit::Weiter(const PolyEditNachricht& antwort, int nVerbinden)
{
    // Common end of the operations that build an inner wall. The hovered edge is dropped because
    // the walls have just changed, and the first edge of the answer becomes the current wall; an
    // empty answer leaves the current one as it was.
    m_pHoverKante = nullptr;
    if (!antwort.kanten.empty())
        m_AktuelleSeite = antwort.kanten.front();
    // 1 means that the wall was connected, which ends the chain. Any other value goes on in append
    // mode.
    if (nVerbinden == 1)
    {
        Fertig();
        return;
    }
    m_Bezugspunkte.clear();
    m_nModus = kInnenwandAnhaengen;
    m_nTreffer = kNichts;
    // Both points start at the end of the current wall, so m_AktuelleSeite has to be set before.
    // Until the second one moves, the next wall has length 0.
    m_ErsterPunkt = m_AktuelleSeite.ende;
    m_ZweiterPunkt = m_AktuelleSeite.ende;
}

void CWZGrundEdit::InnenwandNeu(const PolyEditKante& bezug)
{
    const std::vector<CPunkt> ecken = Ecken(kSeitenFlaechen, bezug);
    // Without the four corners the dialog has nothing to measure from, so the operation ends
    // before it opens.
    if (ecken.size() < 4)
    {
        Fertig();
        return;
    }
    SetBezugspunkte(ecken);
    InnenwandEingabe eingabe;
    eingabe.eArt = InnenwandEingabe::kNeu;
    std::copy(ecken.begin(), ecken.end(), eingabe.ecken.begin());
    // Corner D, half the face C-D, at right angles, one metre long.
    eingabe.nBezugsecke = 3;
    // For a face from (0, 0) to (3, 4) this is 2.5.
    eingabe.dLaengs = std::hypot(ecken[3].x - ecken[2].x, ecken[3].y - ecken[2].y) / 2.0;
    eingabe.dQuer = 0.0;
    eingabe.dLaenge = 1.0;
    eingabe.dWinkel = kPi / 2.0;
    eingabe.nVerbinden = 0;
    if (!InnenwandDialog(eingabe))
    {
        Fertig();
        return;
    }
    PolyEditNachricht nachricht;
    nachricht.kanten.push_back(bezug);
    // Start and end were not preset above; they come from the dialog, which InnenwandDialog gives
    // pointers to both. After the call below, Weiter reads the first edge of this message as the
    // new wall.
    nachricht.kanten.emplace_back(&eingabe.start, &eingabe.ende, nullptr);
    m_WandBlatt.InnenwandNeu(nachricht, bezug.objekt, eingabe.start, eingabe.ende, eingabe.nBezugsseite != 1,
                             EckeZuBezugsart(eingabe.nBezugsecke), eingabe.nVerbinden == 1);
    Weiter(nachricht, eingabe.nVerbinden);
}

void CWZGrundEdit::InnenwandAnhaengen(bool)
{
    // Without both points there is no wall to propose; the mode stays as it is.
    if (!m_ErsterPunkt || !m_ZweiterPunkt)
        return;
    const std::vector<CPunkt> ecken = Ecken(kInnenwandFlaechen, m_AktuelleSeite);
    InnenwandEingabe eingabe;
    eingabe.eArt = InnenwandEingabe::kAnhaengen;
    // Unlike in InnenwandNeu, missing corners do not stop the operation; the input then keeps its
    // initial corners.
    if (ecken.size() == 4)
        std::copy(ecken.begin(), ecken.end(), eingabe.ecken.begin());
    eingabe.start = *m_ErsterPunkt;
    eingabe.ende = *m_ZweiterPunkt;
    eingabe.nBezugsecke = 1;
    eingabe.dLaengs = 0.0;
    eingabe.dQuer = 0.0;
    // Length and direction are measured in drawing coordinates, while the points handed to the
    // dialog stay in model coordinates. Two equal points give length 0 and angle 0.
    const CPunkt2D a = ZuWelt(*m_ErsterPunkt);
    const CPunkt2D b = ZuWelt(*m_ZweiterPunkt);
    eingabe.dLaenge = std::hypot(b.x - a.x, b.y - a.y);
    eingabe.dWinkel = std::atan2(b.y - a.y, b.x - a.x);
    eingabe.nVerbinden = 0;
    if (!InnenwandDialog(eingabe))
    {
        Fertig();
        return;
    }
    PolyEditNachricht nachricht;
    nachricht.kanten.emplace_back(&eingabe.start, &eingabe.ende, m_AktuelleSeite.objekt);
    m_WandBlatt.InnenwandAnhaengen(nachricht, m_AktuelleSeite.objekt, eingabe.start, eingabe.ende,
                                   eingabe.nBezugsseite != 1, eingabe.nVerbinden == 1);
    Weiter(nachricht, eingabe.nVerbinden);
}

void CWZGrundEdit::InnenwandPunkte()
{
    // Needs a hovered wall and both clicked points, and copies them at once because the hover is
    // replaced below. The wall is built from the clicks first; the dialog then edits a wall that
    // already exists.
    const PolyEditKante bezug = *m_pHoverKante;
    const CPunkt p1 = *m_ErsterPunkt;
    const CPunkt p2 = *m_ZweiterPunkt;
    const std::vector<CPunkt> bezugsEcken = Ecken(kSeitenFlaechen, bezug);
    if (bezugsEcken.size() < 4)
    {
        Fertig();
        return;
    }
    // The two clicks measured from the reference wall's corner A, as its dialog measures them, so
    // that the dialog confirmed unchanged keeps the wall where it was clicked.
    std::array<CPunkt, 4> referenz;
    std::copy(bezugsEcken.begin(), bezugsEcken.begin() + 4, referenz.begin());
    // The dialog's angle counts from the direction of face C-D, so this is kept to work out the
    // absolute angle later.
    const double dLinienRichtung = Richtung(referenz[2], referenz[3]);
    SInnenwandLage lage{0};
    InnenwandLageAus(referenz, p1, p2, false, lage);
    WandWerte werte;
    werte.nBezugsecke = lage.nEcke;
    werte.dLaengsabstand = lage.dLaengs;
    werte.dQuerabstand = lage.dQuer;
    werte.dLaenge = std::hypot(p2.x - p1.x, p2.y - p1.y);
    werte.dInnenwinkel = lage.dWinkel;
    PolyEditNachricht nachricht;
    nachricht.kanten.push_back(bezug);
    nachricht.kanten.emplace_back(&p1, &p2, nullptr);
    // The clicks were measured from corner A, so the wall is created with the reference kind of
    // corner 0, which is 3.
    m_WandBlatt.InnenwandNeu(nachricht, bezug.objekt, p1, p2, 0, EckeZuBezugsart(0), 0);
    m_pHoverKante = nullptr;
    if (nachricht.kanten.empty())
    {
        Fertig();
        return;
    }
    const PolyEditKante neue = nachricht.kanten.front();
    m_AktuelleSeite = neue;
    // The hover moves from the reference wall to the new one, looked up by its ends.
    m_pHoverKante = SucheKante(neue.start, neue.ende);
    SetBezugspunkte(bezugsEcken);
    InnenwandEingabe eingabe;
    eingabe.eArt = InnenwandEingabe::kNeu;
    eingabe.ecken = referenz;
    eingabe.start = p1;
    eingabe.ende = p2;
    eingabe.nBezugsecke = werte.nBezugsecke;
    eingabe.dLaengs = werte.dLaengsabstand;
    eingabe.dQuer = werte.dQuerabstand;
    eingabe.nVerbinden = werte.nPruefwert;
    eingabe.dLaenge = werte.dLaenge;
    eingabe.dWinkel = werte.dInnenwinkel;
    // Stored before the dialog opens, so that m_WandWerte describes the clicked wall even after a
    // cancel.
    m_WandWerte = werte;
    // Cancel keeps the wall of the two clicks.
    if (InnenwandDialog(eingabe))
    {
        m_WandWerte.nBezugsecke = eingabe.nBezugsecke;
        m_WandWerte.dLaengsabstand = eingabe.dLaengs;
        m_WandWerte.dQuerabstand = eingabe.dQuer;
        m_WandWerte.nPruefwert = eingabe.nVerbinden;
        m_WandWerte.dLaenge = eingabe.dLaenge;
        m_WandWerte.dInnenwinkel = eingabe.dWinkel;
        m_WandWerte.dReserviert = 0.0;
        // With face C-D running at pi / 2 and a dialog angle of pi / 2, the wall's absolute
        // direction is pi.
        m_WandWerte.dAbsoluterWinkel = dLinienRichtung + eingabe.dWinkel;
        m_WandWerte.nSeitenCode = eingabe.nBezugsseite == 1 ? 5 : 6;
        m_WandWerte.bInnenwand = 1;
        SendeKante(kWandWerte, neue, p2);
    }
    Fertig();
}

void CWZGrundEdit::InnenwandPunkteKlein()
{
    // Nothing is built before the dialog is confirmed, so a cancel adds no wall. p2 is a copy the
    // dialog may change without touching m_ZweiterPunkt. Unlike InnenwandPunkte, this goes on
    // through Weiter and can start a chain.
    const PolyEditKante bezug = *m_pHoverKante;
    const CPunkt p1 = *m_ErsterPunkt;
    CPunkt p2 = *m_ZweiterPunkt;
    int nVerbinden = 0;
    if (!InnenwandKleinDialog(p1, p2, nVerbinden))
    {
        Fertig();
        return;
    }
    PolyEditNachricht nachricht;
    nachricht.kanten.emplace_back(&p1, &p2, bezug.objekt);
    m_WandBlatt.InnenwandNeu(nachricht, bezug.objekt, p1, p2, 0, 1, nVerbinden == 1);
    Weiter(nachricht, nVerbinden);
}

void CWZGrundEdit::InnenwandBearbeiten(const PolyEditKante& wand)
{
    // Works on the values Ausfuehren read into m_WandWerte for this wall, and changes them only
    // when the dialog is confirmed.
    const std::vector<CPunkt> ecken = m_WandBlatt.BezugsEcken(wand.objekt);
    SetBezugspunkte(ecken);
    InnenwandEingabe eingabe;
    eingabe.eArt = InnenwandEingabe::kBearbeiten;
    if (ecken.size() == 4)
        std::copy(ecken.begin(), ecken.end(), eingabe.ecken.begin());
    eingabe.start = wand.start;
    eingabe.ende = wand.ende;
    eingabe.nBezugsecke = m_WandWerte.nBezugsecke;
    eingabe.dLaengs = m_WandWerte.dLaengsabstand;
    // Beyond a half turn the distance across is shown with the side it lies on.
    eingabe.dQuer = m_WandWerte.dQuerabstand * (std::sin(m_WandWerte.dInnenwinkel) < 0.0 ? -1.0 : 1.0);
    eingabe.nVerbinden = m_WandWerte.nPruefwert;
    eingabe.dLaenge = m_WandWerte.dLaenge;
    eingabe.dWinkel = m_WandWerte.dInnenwinkel;
    if (InnenwandDialog(eingabe))
    {
        m_WandWerte.nBezugsecke = eingabe.nBezugsecke;
        m_WandWerte.dLaengsabstand = eingabe.dLaengs;
        // The sign is turned back by the new angle, not the old one: -0.3 confirmed at 3 pi / 2 is
        // stored as 0.3, but if the angle was changed to pi / 2 it stays -0.3.
        m_WandWerte.dQuerabstand = eingabe.dQuer * (std::sin(eingabe.dWinkel) < 0.0 ? -1.0 : 1.0);
        m_WandWerte.nPruefwert = eingabe.nVerbinden;
        m_WandWerte.dLaenge = eingabe.dLaenge;
        m_WandWerte.dInnenwinkel = eingabe.dWinkel;
        m_WandWerte.dReserviert = 0.0;
        // Without four corners there is no face to count from, and the dialog's angle is taken as
        // the absolute one.
        const double dLinie = ecken.size() == 4 ? Richtung(ecken[2], ecken[3]) : 0.0;
        m_WandWerte.dAbsoluterWinkel = dLinie + eingabe.dWinkel;
        PolyEditNachricht nachricht;
        nachricht.kanten.push_back(wand);
        // m_WandWerte goes along as a whole, so its fields have to be updated before this call. It
        // keeps the corner as an index, while the separate argument is the reference kind.
        m_WandBlatt.InnenwandAendern(nachricht, wand.objekt, eingabe.start, eingabe.ende,
                                     eingabe.nBezugsseite != 1, EckeZuBezugsart(eingabe.nBezugsecke),
                                     m_WandWerte.nPruefwert == 1, m_WandWerte);
    }
    Fertig();
}

// ---- the dialogs

UINT CWZGrundEdit::SeitenVorlage() const
{
    return AussenwandVorlage(m_WandBlatt.MitWandtypen(), FALSE);
}

int CWZGrundEdit::TeilenDialog(double& dAbstand)
{
    CDlgEdits dialog(AfxGetMainWnd(), IDS_WAND_TEILEN_TITEL);
    // The dialog edits this copy, so a cancel leaves the caller's distance untouched.
    Double wert(dAbstand);
    static constexpr CDlgEdits::SPlace kFeld{
        IDC_WAND_TEILEN_MASS, 0, CDlgEdits::kMetre, IDS_WAND_TEILEN_MASS, 8, 180, 8, 80, 14};
    dialog.AddDouble(wert, kFeld);
    if (dialog.DoModal() != IDOK)
        return 0;
    dAbstand = wert;
    return 1;
}

int CWZGrundEdit::WandhoehenDialog(WandHoehen& hoehen)
{
    CDlgPe_Wandhoehe dialog(AfxGetMainWnd());
    dialog.m_Wandhoehe = Double(hoehen.dWandhoehe);
    dialog.m_UntereHoehe = Double(hoehen.dDeckenOberkante);
    dialog.m_DachWandAbstand = Double(hoehen.dDachWandAbstand);
    if (dialog.DoModal() != IDOK)
        return 0;
    // Both arrays follow the order of geaendert, which may not have more entries than they do.
    const double neu[] = {dialog.m_Wandhoehe, dialog.m_UntereHoehe, dialog.m_DachWandAbstand};
    double* alt[] = {&hoehen.dWandhoehe, &hoehen.dDeckenOberkante, &hoehen.dDachWandAbstand};
    for (size_t i = 0; i < hoehen.geaendert.size(); ++i)
    {
        // Compared before the old value is overwritten, and exactly: changing just the wall height
        // from 2.75 to 2.5 sets the first flag alone, while a value entered again unchanged counts
        // as not changed.
        hoehen.geaendert[i] = neu[i] != *alt[i];
        *alt[i] = neu[i];
    }
    return 1;
}

// Serves all three kinds of input: editing has its own dialog class, and appending differs from a
// new wall by its template. It returns 1 on OK and 0 on cancel. The measures are written back only
// on OK, but start and end are handed over by address, so the dialog works on them directly.
int CWZGrundEdit::InnenwandDialog(InnenwandEingabe& eingabe)
{
    const UINT nVorlage =
        InnenwandVorlage(m_WandBlatt.MitWandtypen(), FALSE, eingabe.eArt == InnenwandEingabe::kAnhaengen);
    // A local copy for the dialog to write to, so the caller's side changes only on OK.
    int nBezugsseite = eingabe.nBezugsseite;
    // The dialog's wall width or type goes into the build-up the sheet gives new inner walls.
    CSchichten* pAufbau = m_WandBlatt.GetInnenwandAufbau();
    std::unique_ptr<CDlgPeInnenmauerNeu> pDialog;
    const auto& e = eingabe.ecken;
    if (eingabe.eArt == InnenwandEingabe::kBearbeiten)
        pDialog =
            std::make_unique<CDlgPeInnenmauerEdit>(nVorlage, AfxGetMainWnd(), &eingabe.start, &eingabe.ende,
                                                   &nBezugsseite, pAufbau, &e[0], &e[1], &e[2], &e[3]);
    else
        pDialog =
            std::make_unique<CDlgPeInnenmauerNeu>(nVorlage, AfxGetMainWnd(), &eingabe.start, &eingabe.ende,
                                                  &nBezugsseite, pAufbau, &e[0], &e[1], &e[2], &e[3]);
    // The clamp keeps the index inside the table of four: -1 is shown as corner A and 7 as corner
    // D.
    pDialog->m_Bezugsecke = Int(kDialogEcke[std::clamp(eingabe.nBezugsecke, 0, 3)]);
    pDialog->m_Laengsabstand = Double(eingabe.dLaengs);
    pDialog->m_Querabstand = Double(eingabe.dQuer);
    pDialog->m_Laenge = Double(eingabe.dLaenge);
    pDialog->m_Winkel.SetRadians(eingabe.dWinkel);
    pDialog->m_Verbinden = Int(eingabe.nVerbinden);
    pDialog->m_Bezugsseite = Int(nBezugsseite);
    if (pDialog->DoModal() != IDOK)
        return 0;
    // The dialog's own corner number is turned back into the index 0 to 3 that the operations and
    // EckeZuBezugsart expect.
    eingabe.nBezugsecke = EckeAusDialog(pDialog->m_Bezugsecke);
    eingabe.dLaengs = pDialog->m_Laengsabstand;
    eingabe.dQuer = pDialog->m_Querabstand;
    eingabe.dLaenge = pDialog->m_Laenge;
    eingabe.dWinkel = pDialog->m_Winkel;
    eingabe.nVerbinden = pDialog->m_Verbinden;
    eingabe.nBezugsseite = nBezugsseite;
    return 1;
}

// The start is fixed, while the end is open to the dialog through its address; nVerbinden is set
// only on OK.
int CWZGrundEdit::InnenwandKleinDialog(const CPunkt& start, CPunkt& ende, int& nVerbinden)
{
    CDlgInnenmauerNeuKlein dialog(IDD_INNENWAND_KLEIN, AfxGetMainWnd(), &start, &ende);
    if (dialog.DoModal() != IDOK)
        return 0;
    nVerbinden = dialog.m_nVerbinden;
    return 1;
}

void CWZGrundEdit::Meldung(UINT nTextId)
{
    TamrolMessageBoxId(nTextId, 0, 0);
}
