/*
 * Lets the user edit floor outlines on a sheet by handling the polygon messages itself and passing
 * them to the floor sheet. The dialogs and modes build a message, the sheet's handler answers it,
 * and after a changing code the edges are loaded afresh. In idle mode a click or double click on
 * an angle display goes to that display instead of the polygon. The operations that edit a vertex
 * or a point end in Zuruecksetzen, whether or not the dialog was confirmed.
 */
#include "sheets/tools/WZBodenEdit.h"

#include "dialogs/general/Cursor.h"
#include "dialogs/graphics/DlgWinkelEingabe.h"
#include "dialogs/handmade/DlgValue.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "graphics/objects/GoiWinkel.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/GoiWinkelWnd.h"
#include "sheets/ogl/WZAnsichtFilter.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/ViewIds.h"

#include <cmath>

using namespace polyedit;

namespace
{
// The codes after which the floors are no longer what the edges show.
bool IstAenderung(int nCode)
{
    // The listed codes only ask for edges. An unknown code counts as a change, which at worst
    // costs a needless reload, whereas the opposite default could leave stale edges.
    switch (nCode)
    {
    case kVorherige:
    case kNaechste:
    case kPolygon:
    case kErste:
    case kLetzte:
    case kSeitenFlaechen:
    case kInnenwandFlaechen:
        return false;
    default:
        return true;
    }
}
} // namespace

CWZBodenEdit::CWZBodenEdit(CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CBodenEditBlatt& bodenBlatt)
    : CWZPolyEdit(kToolId, pBlatt, pBereich, nullptr, kEcken | kKanten), m_BodenBlatt(bodenBlatt)
{
    // The callback base is constructed after CWZPolyEdit, so the base constructor gets null and
    // the tool enters itself here.
    SetCallback(this);
    LadeKanten();
    m_bGrafikEingabe = 1;
}

// Defined here because the unique pointer needs the complete type of CGoiWinkel_Wnd, which the
// header only declares.
CWZBodenEdit::~CWZBodenEdit() = default;

void CWZBodenEdit::LadeKanten()
{
    // The sheet only adds edges, so without clearing first a reload would leave the old ones
    // beside the new.
    RemoveAllObjekte();
    m_BodenBlatt.LadeKanten(*this);
}

int CWZBodenEdit::TCB_OnMsgPolyEdit(int nNachricht, void* pNachricht)
{
    if (!pNachricht)
        return 0;
    // The handler must have changed the floors before the reload reads them; its answer is kept
    // and returned unchanged.
    const int nAntwort =
        m_BodenBlatt.PolygonNachricht(nNachricht, *static_cast<PolyEditNachricht*>(pNachricht));
    if (IstAenderung(nNachricht))
        LadeKanten();
    return nAntwort;
}

// ---- angle displays

CGoiWinkel* CWZBodenEdit::WinkelUnter(const CPunkt2D& blatt) const
{
    const CArbeitsZeichnung* pZeichnung = m_pBereich ? m_pBereich->GetZeichnung() : nullptr;
    if (!pZeichnung)
        return nullptr;
    const CGraphObjArray& objekte = pZeichnung->GetGOListe();
    // The first hit in list order wins, not the nearest one. The distance is filled in by
    // GetAbstand but not compared.
    for (int i = 0; i < objekte.GetSize(); ++i)
    {
        CGraphObj* pObjekt = objekte.GetAt(i);
        double dAbstand = 0.0;
        if (pObjekt && pObjekt->IstGoiWinkel() && !(pObjekt->GetStatus() & kVersteckt) &&
            pObjekt->GetAbstand(m_pBereich, &blatt, &dAbstand))
            return static_cast<CGoiWinkel*>(pObjekt);
    }
    return nullptr;
}

int CWZBodenEdit::OnSetCursor(CWnd*, UINT, UINT)
{
    // Without a window there is no cursor position to test, so the polygon cursor applies.
    const bool bWinkel = m_pBlatt->GetSafeHwnd() && WinkelUnter(m_pBlatt->GetCursorPunkt());
    if (m_pCursor)
        m_pCursor->SetCursorId(bWinkel ? kCursorWinkel : IDC_POLYGON_WAHL);
    return bWinkel ? 1 : 0;
}

int CWZBodenEdit::OnPktLDown(const CPunkt2D& p, const CPunkt2D& vorher, UINT nFlags, CDC* pDC)
{
    // While an outline is being entered or moved, a click on an angle display still belongs to the
    // polygon.
    if (m_nModus == kLeerlauf)
        if (CGoiWinkel* pWinkel = WinkelUnter(p))
        {
            WinkelZiehen(*pWinkel);
            return kBehandelt;
        }
    return CWZPolyEdit::OnPktLDown(p, vorher, nFlags, pDC);
}

int CWZBodenEdit::OnPktLDblClk(const CPunkt2D& p, const CPunkt2D&, UINT, CDC*)
{
    if (m_nModus != kLeerlauf)
        return kNichtBehandelt;
    CGoiWinkel* pWinkel = WinkelUnter(p);
    if (!pWinkel)
        return kNichtBehandelt;
    // The sheet is rebuilt only after OK, as a cancelled dialog gives no reason to redraw.
    if (WinkelDialog(*pWinkel))
        m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    return kBehandelt;
}

void CWZBodenEdit::WinkelZiehen(CGoiWinkel& winkel)
{
    if (!m_pBlatt->GetSafeHwnd())
        return;
    // Replaces the window of an earlier drag. The member owns it beyond this call, because the
    // drag goes on after the function has returned.
    m_pWinkelFenster = std::make_unique<CGoiWinkel_Wnd>(*m_pBlatt, *m_pBereich, winkel);
    if (m_pWinkelFenster->Create())
        m_pWinkelFenster->Start();
}

void CWZBodenEdit::EntferneRueckmeldung()
{
    CWZPolyEdit::EntferneRueckmeldung();
    m_pWinkelFenster.reset();
}

int CWZBodenEdit::WinkelDialog(CGoiWinkel& winkel)
{
    CDlgWinkelEingabe dialog(m_pBlatt, winkel);
    return dialog.DoModal() == IDOK;
}

// ---- commands

int CWZBodenEdit::EigenerBefehl(UINT nBefehl)
{
    if (nBefehl != kBefehlPunktWerte)
        return 0;
    PunktWerteStarten(kPunktWerte);
    return 1;
}

void CWZBodenEdit::PunktAendern()
{
    if (m_pHoverKante && m_ZweiterPunkt && (m_nModus == kPunktVerschieben || m_nModus == kPunktWerte))
    {
        // An edge stands for the vertex at its end. With the vertex at (2,3) and a click at (5,7),
        // moving offers 3 and 4, and OK sends (5,7). In value mode the fields show 2 and 3 and the
        // typed numbers are the new position; the height stays as it was.
        const CPunkt ecke = m_pHoverKante->ende;
        const bool bVerschieben = m_nModus == kPunktVerschieben;
        // The shift from the vertex to the click, or the vertex's own position.
        double dx = bVerschieben ? m_ZweiterPunkt->x - ecke.x : ecke.x;
        double dy = bVerschieben ? m_ZweiterPunkt->y - ecke.y : ecke.y;
        if (VerschiebungDialog(dx, dy))
        {
            const CPunkt ziel = bVerschieben ? ecke + CPunkt(dx, dy, 0) : CPunkt(dx, dy, ecke.z);
            SendeKante(kEndeVerschieben, *m_pHoverKante, ziel);
        }
    }
    // Also reached when the condition fails or the dialog is cancelled, so the mode does not stay
    // open.
    Zuruecksetzen();
}

int CWZBodenEdit::VerschiebungDialog(double& dx, double& dy)
{
    CDlgValue2 dialog(AfxGetMainWnd(), IDS_PE_BODEN_PUNKT_BEARBEITEN, IDS_PE_BODEN_VERSCHIEBUNG,
                      IDS_PE_BODEN_X_RICHTUNG, IDS_PE_BODEN_METER, &dx, IDS_PE_BODEN_Y_RICHTUNG,
                      IDS_PE_BODEN_METER, &dy);
    return dialog.DoModal() == IDOK;
}

// ---- the operations of the modes

void CWZBodenEdit::Ausfuehren()
{
    // Modes without a case, such as kPunktVerschieben, do nothing here; that one is finished by
    // PunktAendern.
    switch (m_nModus)
    {
    case kNeuErsteKante:
        ErsteSeite(false);
        break;
    case kAnhaengen:
        NaechsteSeite(false);
        break;
    case kParallelVerschieben:
        ParallelAusfuehren(false);
        break;
    case kKanteBearbeiten:
        KanteBearbeiten();
        break;
    case polyedit::kPunktEinfuegen:
        PunktEinfuegen();
        break;
    default:
        break;
    }
}

int CWZBodenEdit::Ruecktaste()
{
    // The base class's answer is dropped: the key counts as handled even if there was nothing to
    // take back.
    CWZPolyEdit::Ruecktaste();
    return 1;
}

std::optional<PolyEditKante> CWZBodenEdit::ErsteSeiteAnlegen(const CPunkt& start, const CPunkt& ende)
{
    PolyEditNachricht nachricht;
    nachricht.kanten.emplace_back(&start, &ende, nullptr);
    Sende(kNeuesPolygon, nachricht);
    // The message's list is read back after sending, so the caller gets the edge as the handler
    // left it; an empty list means no side was made.
    if (nachricht.kanten.empty())
        return std::nullopt;
    return nachricht.kanten.front();
}

std::optional<PolyEditKante> CWZBodenEdit::SeiteAnlegen(const CPunkt&, const CPunkt& ende)
{
    PolyEditNachricht nachricht;
    // The current side tells the handler where to attach, which is why the start point is not
    // used.
    nachricht.kanten.push_back(m_AktuelleSeite);
    nachricht.punkt = ende;
    Sende(kKanteAnhaengen, nachricht);
    if (nachricht.kanten.empty())
        return std::nullopt;
    return nachricht.kanten.front();
}

void CWZBodenEdit::KanteBearbeiten()
{
    if (m_pHoverKante)
    {
        // A copy, because queries and a modal dialog run before the edge is sent.
        const PolyEditKante kante = *m_pHoverKante;
        const std::vector<PolyEditKante> vorher = Frage(kVorherige, kante);
        SeitenEingabe eingabe;
        eingabe.ende = kante.ende;
        eingabe.start = kante.start;
        if (!vorher.empty())
            eingabe.winkelBezug = vorher.front();
        eingabe.bBearbeiten = true;
        if (SeitenDialog(eingabe))
        {
            const std::vector<PolyEditKante> erste = Frage(kErste, kante);
            // For the last wall the typed end gives way to the start of the first edge, so the
            // outline closes exactly.
            if (eingabe.nLetzteWand && eingabe.winkelBezug && !erste.empty())
                eingabe.ende = erste.front().start;
            SendeKante(kEndeVerschieben, kante, eingabe.ende);
        }
    }
    Zuruecksetzen();
}

void CWZBodenEdit::PunktEinfuegen()
{
    if (m_pHoverKante && m_pHoverKante->objekt)
    {
        const PolyEditKante kante = *m_pHoverKante;
        PunktEingabeWerte werte;
        werte.nVorlage = IDD_PE_BODEN_PUNKT;
        // The dialog starts at the middle of the edge: from (0,0) to (4,2) that is (2,1).
        werte.punkt = 0.5 * (kante.start + kante.ende);
        werte.start = kante.start;
        werte.referenz = kante.start;
        // Direction of the edge in radians; atan2 copes with vertical edges and keeps the
        // quadrant, so (0,0) to (3,3) gives a quarter of pi.
        werte.dDrehwinkel = std::atan2(kante.ende.y - kante.start.y, kante.ende.x - kante.start.x);
        if (PunktDialog(werte))
            SendeKante(kEinfuegen, kante, werte.punkt);
    }
    Zuruecksetzen();
}
