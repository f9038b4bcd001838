/*
 * Edits polygon edges on a sheet as a state machine kept in m_nModus. Hovering in kLeerlauf finds
 * an edge or corner, a command handled by Befehl starts an input mode, mouse moves fill
 * m_ErsterPunkt and m_ZweiterPunkt, and a click, key or sheet point completes the step. Questions
 * about neighbouring edges and changes to the polygon go to the callback as messages, and after a
 * change the hovered edge is dropped. The rubber band is drawn in XOR from the mode and the two
 * points, so it has to be off, through FeedbackAus, before any of them changes, and FeedbackAn
 * brings it back.
 */
#include "sheets/tools/WZPolyEdit.h"

#include "core/GraphObj.h"
#include "dialogs/general/Cursor.h"
#include "dialogs/groundplan/DlgAussenwand.h"
#include "dialogs/groundplan/DlgPeTraufeEdit.h"
#include "dialogs/groundplan/DlgPolygonEditor.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/Kante.h"
#include "geometry/Kante2D.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/circles/Kreis2D.h"
#include "graphics/objects/GOKante.h"
#include "graphics/objects/GOPunkt.h"
#include "graphics/objects/GOText.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/tools/Magnet.h"
#include "sheets/tools/WZCallback.h"
#include "sprache/common/ids/SheetIds.h"
#include "sprache/common/ids/ShellIds.h"
#include "sprache/common/ids/ViewIds.h"

#include <cmath>
#include <limits>

using namespace polyedit;

namespace
{
// The highlight graphics: pen 0, layer 1, marker shape 15.
constexpr WORD kMarkeStift = 0;
constexpr WORD kMarkeLayer = 1;
constexpr WORD kMarkeForm = 15;
constexpr WORD kEckenForm = 10;
constexpr WORD kDauerStift = 19;
// UpdateXOR paints only marks with this bit, DrawSelection only those with kAusgewaehlt.
constexpr DWORD kHervorgehoben = 0x04;
constexpr DWORD kAusgewaehlt = 0x01;
// The letters stand this far (sheet metres) outside their corners.
constexpr double kBuchstabenAbstand = 0.005;

// Corners that differ only by rounding count as the same, which is how Finde and SucheKante
// recognise edges that meet.
bool GleichePunkte(const CPunkt& a, const CPunkt& b)
{
    return a.AbstandQuadrat(b) < GeoEps2();
}
} // namespace

PolyEditKante::PolyEditKante(const CPunkt* pStart, const CPunkt* pEnde, CObject* pObjekt)
    : start(pStart ? *pStart : CPunkt()), ende(pEnde ? *pEnde : CPunkt()), objekt(pObjekt)
{
}

CWZPolyEdit::CWZPolyEdit(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                         CWZCallback* pCallback, int nPickOptionen)
    : CWZBase(nToolId, pBlatt, pBereich, pCallback, 0), m_nPickOptionen(nPickOptionen),
      m_dBesterAbstand(std::numeric_limits<double>::max())
{
    m_pCursor =
        std::make_unique<CCursor>(nToolId == ID_CAD_POLYGON_NEU ? IDC_CURSOR_MAIN : IDC_POLYGON_WAHL, FALSE);
}

CWZPolyEdit::~CWZPolyEdit() = default;

// Each edge is a heap object of its own, so a pointer such as m_pHoverKante stays valid while the
// vector grows. The answer is the index of the new edge.
int CWZPolyEdit::AddKante(const CPunkt& start, const CPunkt& ende, CObject* pObjekt)
{
    m_Kanten.push_back(std::make_unique<PolyEditKante>(&start, &ende, pObjekt));
    return static_cast<int>(m_Kanten.size()) - 1;
}

void CWZPolyEdit::RemoveAllObjekte()
{
    m_Kanten.clear();
    // The hovered edge is owned by m_Kanten, so the pointer would dangle once the list is cleared.
    m_pHoverKante = nullptr;
}

void CWZPolyEdit::EntferneMarkierung(PolyEditKante* pKante)
{
    if (pKante)
        pKante->markierung = nullptr;
}

void CWZPolyEdit::VerwirfMagnet()
{
    // The next Fange finds no magnet and builds one from the points, edges and circles the sheet
    // has then.
    m_pMagnet = nullptr;
}

// ---- geometry helpers

CPunkt2D CWZPolyEdit::ZuWelt(const CPunkt& modell) const
{
    CPunkt2D w;
    return m_pBereich->Projiziere(w, &modell);
}

CPunkt2D CWZPolyEdit::ZuBlatt(const CPunkt& modell) const
{
    return m_pBereich->WeltZuBlatt(ZuWelt(modell));
}

// The projection drops the depth, so a point comes back at depth 0; ZuModell(ZuWelt(p)) need not
// give p again.
CPunkt CWZPolyEdit::ZuModell(const CPunkt2D& welt) const
{
    return m_pBereich->RueckProjektion(welt, 0.0);
}

// Turns a sheet length into pixels. If one metre is 4000 pixels in the current view, 0.005 gives
// 20.
double CWZPolyEdit::Pixel(double dBlattLaenge) const
{
    // One metre through the view's mapping, so that one window context serves the whole search.
    static constexpr double kMeter = 1.0;
    return dBlattLaenge * m_pBlatt->GetPixelLaenge(nullptr, kMeter, FALSE);
}

// The direction counts: an edge stored from B to A is not found when asked for A to B. Null means
// that no loaded edge matches.
PolyEditKante* CWZPolyEdit::SucheKante(const CPunkt& start, const CPunkt& ende) const
{
    for (const auto& pKante : m_Kanten)
        if (GleichePunkte(pKante->start, start) && GleichePunkte(pKante->ende, ende))
            return pKante.get();
    return nullptr;
}

// Needs a hovered edge. Measures from the line through the edge, not just the stretch between its
// ends, and the callers multiply the result by normale to get the shift.
double CWZPolyEdit::ParallelAbstand(const CPunkt2D& welt, CPunkt2D& normale) const
{
    const CPunkt2D s = ZuWelt(m_pHoverKante->start);
    const CPunkt2D e = ZuWelt(m_pHoverKante->ende);
    const double dLaenge = std::hypot(e.x - s.x, e.y - s.y);
    // The unit normal is the edge direction turned left by 90 degrees: from (0, 0) to (4, 0) it is
    // (0, 1). An edge without length gives a zero normal, so a shift along it moves nothing
    // instead of dividing by zero.
    normale = dLaenge > 0.0 ? CPunkt2D(-(e.y - s.y) / dLaenge, (e.x - s.x) / dLaenge) : CPunkt2D(0.0, 0.0);
    return welt.AbstandZurGeraden(s, e);
}

// ---- messages

int CWZPolyEdit::Sende(int nCode, PolyEditNachricht& nachricht)
{
    // Stays 0 when there is no callback; the message then comes back as it was sent.
    int nAntwort = 0;
    if (CWZCallback* pCallback = GetCallback())
        Beschaeftigt([&] { nAntwort = pCallback->TCB_OnMsgPolyEdit(nCode, &nachricht); });
    return nAntwort;
}

// The callback answers by rewriting the edge list of the message. The list goes out holding the
// asked edge, so without a callback that same edge comes back; an empty list is an explicit
// answer, and the callers test for it.
std::vector<PolyEditKante> CWZPolyEdit::Frage(int nCode, const PolyEditKante& kante)
{
    PolyEditNachricht nachricht;
    nachricht.kanten.push_back(kante);
    Sende(nCode, nachricht);
    return nachricht.kanten;
}

// kante is often *m_pHoverKante itself. The message holds a copy, so it stays valid when the
// callback reloads the edges, but the caller must not use the hovered edge after this call.
int CWZPolyEdit::SendeKante(int nCode, const PolyEditKante& kante, const CPunkt& punkt, int nFlag)
{
    PolyEditNachricht nachricht;
    nachricht.kanten.push_back(kante);
    nachricht.punkt = punkt;
    nachricht.nFlag = nFlag;
    // The callback reloads the edges: the hovered one goes with them.
    m_pHoverKante = nullptr;
    return Sende(nCode, nachricht);
}

// ---- state

void CWZPolyEdit::LoeschePunkte()
{
    // An empty point means that nothing has been entered yet, and ZeichneGummiband then draws no
    // band.
    m_ErsterPunkt.reset();
    m_ZweiterPunkt.reset();
}

// Leaves the rubber band alone, so one still on screen has to be taken off with FeedbackAus first:
// after the change of mode ZeichneGummiband no longer draws the figure that would erase it.
void CWZPolyEdit::Zuruecksetzen()
{
    LoeschePunkte();
    if (m_pHoverKante)
        EntferneMarkierung(m_pHoverKante);
    m_pHoverKante = nullptr;
    m_nModus = kLeerlauf;
    m_nTreffer = kNichts;
}

// Drawing the same XOR figure a second time restores the pixels. m_bFeedback records whether the
// figure is on screen, so a repeated call does not bring it back.
void CWZPolyEdit::FeedbackAus()
{
    if (m_bFeedback)
        ZeichneGummiband(nullptr);
    m_bFeedback = false;
}

// The flag is set even in modes that draw nothing, such as kLeerlauf. On and off cancel out only
// if mode, points and hovered edge are the same for both.
void CWZPolyEdit::FeedbackAn()
{
    if (!m_bFeedback)
        ZeichneGummiband(nullptr);
    m_bFeedback = true;
}

// ---- hover search

PolyEditKante* CWZPolyEdit::Finde(const CPunkt2D& blatt, CRefPointer<CGraphObj>& markierung)
{
    // One pass over all edges finds the nearest hit. m_dBesterAbstand is a member because
    // GetContextMenu later compares it with the distance of other objects.
    m_dBesterAbstand = std::numeric_limits<double>::max();
    PolyEditKante* pAntwort = nullptr;
    int nArt = kNichts;
    bool bEckeGefunden = false;
    // The tolerances are fixed in pixels and turned into sheet lengths, so the catching range
    // looks the same at every zoom. For example, 8 pixels at 4000 pixels per metre are 0.002. If
    // the view gives no pixel length the tolerance is 0 and no corner can be hit.
    const double dKantenTol = Pixel(1.0) > 0.0 ? kKantenPixel / Pixel(1.0) : 0.0;
    const double dEckenTol = Pixel(1.0) > 0.0 ? kEckenPixel / Pixel(1.0) : 0.0;
    auto EckenMarke = [](const CPunkt& p)
    { return CRefPointer<CGraphObj>(new CGOPunkt(kMarkeStift, kMarkeLayer, new CObjPunkt(p), kMarkeForm)); };
    for (const auto& pKante : m_Kanten)
    {
        const CPunkt2D a = ZuBlatt(pKante->start);
        const CPunkt2D b = ZuBlatt(pKante->ende);
        // Once a corner is found no further edge is tested. An edge whose ends coincide has no
        // line to measure from and can be hit only at its corners.
        if ((m_nPickOptionen & kKanten) && !bEckeGefunden && !GleichePunkte(pKante->start, pKante->ende))
        {
            CPunkt2D fuss;
            double d = 0.0;
            if (blatt.AbstandZurStrecke(a, b, fuss, d) && d < dKantenTol && d < m_dBesterAbstand)
            {
                m_dBesterAbstand = d;
                pAntwort = pKante.get();
                nArt = kKante;
                markierung = new CGOKante(kMarkeStift, kMarkeLayer, pKante->start, pKante->ende, 0);
            }
        }
        if (!(m_nPickOptionen & kEcken))
            continue;
        for (const int nEcke : {kStartpunkt, kEndpunkt})
        {
            const CPunkt2D& q = nEcke == kStartpunkt ? a : b;
            const double d = std::hypot(blatt.x - q.x, blatt.y - q.y);
            // A corner beats an edge even when the edge is nearer: with an edge at 0.0005 and a
            // corner at 0.002, both in range, the corner wins and the best distance rises to
            // 0.002. From then on only a nearer corner replaces it.
            if (d < dEckenTol && (!bEckeGefunden || d < m_dBesterAbstand))
            {
                bEckeGefunden = true;
                m_dBesterAbstand = d;
                pAntwort = pKante.get();
                nArt = nEcke;
                markierung = EckenMarke(nEcke == kStartpunkt ? pKante->start : pKante->ende);
            }
        }
    }
    // A shared vertex is the end of the edge that arrives at it.
    if (nArt == kStartpunkt)
        for (const auto& pKante : m_Kanten)
            if (GleichePunkte(pKante->ende, pAntwort->start))
            {
                // In a triangle AB, BC, CA a pointer at A first hits the start of AB; this step
                // changes the hit to the end of CA. In an open chain no edge arrives at A, so the
                // hit stays kStartpunkt.
                pAntwort = pKante.get();
                nArt = kEndpunkt;
                markierung = EckenMarke(pKante->ende);
                break;
            }
    // An unchanged hit gives back the mark already on the edge instead of the new one, so
    // OnPktMove sees the same pointer and does not repaint on each move. m_nTreffer changes only
    // for a new hit.
    if (pAntwort && pAntwort == m_pHoverKante && nArt == m_nTreffer)
        markierung = m_pHoverKante->markierung;
    else
        m_nTreffer = nArt;
    if (!pAntwort)
        markierung = nullptr;
    return pAntwort;
}

int CWZPolyEdit::Fange(const CPunkt2D& welt, CPunkt& modell)
{
    // Built on first use and kept for the following moves.
    if (!m_pMagnet)
        InitMagnet(TRUE, 1);
    CPunkt2D gefangen;
    CKante2D kante;
    CKreis2D kreis;
    const int nAntwort =
        m_pMagnet->Fange(m_pBereich->GetFangModus(), m_pBereich->WeltZuBlatt(welt), gefangen, kante, kreis);
    // Only the answers from kFrei to kLot carry a position. For any other modell is left as it
    // was, so the caller has to test the same range before using it.
    if (nAntwort >= CMagnet::kFrei && nAntwort <= CMagnet::kLot)
        modell = ZuModell(m_pBereich->BlattZuWelt(gefangen));
    return nAntwort;
}

// Replaces any earlier magnet. With bUrsprung the model origin can be caught as well, even if
// nothing is drawn there.
void CWZPolyEdit::InitMagnet(BOOL bUrsprung, int nOption)
{
    m_pMagnet = new CMagnet(m_pBereich, nOption);
    CGraphObjArray punkte;
    m_pBlatt->SammleFangPunkte(punkte, TRUE);
    m_pMagnet->AddPunkte(punkte);
    if (bUrsprung)
    {
        const CRefPointer<CObjPunkt> pUrsprung(new CObjPunkt(CPunkt()));
        m_pMagnet->AddPunkt(pUrsprung);
    }
    CGraphObjArray kanten;
    m_pBlatt->SammleFangKanten(kanten, TRUE);
    m_pMagnet->AddKanten(kanten);
    CGraphObjArray kreise;
    m_pBlatt->SammleFangKreise(kreise, TRUE);
    m_pMagnet->AddKreise(kreise);
}

// ---- mouse

int CWZPolyEdit::OnPktMove(const CPunkt2D& p, const CPunkt2D&, CPunkt2D* pZweiter, UINT, int, CDC* pDC)
{
    if (!IsGestartet())
        return kBehandelt;
    switch (m_nModus)
    {
    case kLeerlauf:
    {
        CRefPointer<CGraphObj> markierung;
        PolyEditKante* pKante = Finde(p, markierung);
        const CGraphObj* pAlt = m_pHoverKante ? static_cast<CGraphObj*>(m_pHoverKante->markierung) : nullptr;
        // The mark is compared as well as the edge: going from one end of an edge to the other
        // keeps the edge but needs a new mark.
        if (static_cast<CGraphObj*>(markierung) != pAlt || pKante != m_pHoverKante)
        {
            const bool bWarMarkiert = pAlt != nullptr;
            if (m_pHoverKante)
                EntferneMarkierung(m_pHoverKante);
            m_pHoverKante = pKante;
            if (pKante)
            {
                pKante->markierung = markierung;
                // The mark is not null here. Finde returns an edge without one only for an
                // unchanged hit whose mark was taken off, and that does not pass the test above.
                markierung->SetStatusBit(kHervorgehoben);
            }
            // The old highlight is painted over; the sheet repaints without it.
            if (bWarMarkiert && m_pBlatt->GetSafeHwnd())
                m_pBlatt->Invalidate(FALSE);
            UpdateXOR(pDC);
        }
        break;
    }
    case kNeuErsterPunkt:
    case kPolygonGrundPunkt:
    case kInnenwandPunkt1:
    case kNeuErsteKante:
    case kAnhaengen:
    case kPunktVerschieben:
    case kInnenwandAnhaengen:
    case kInnenwandPunkt2:
    {
        // The first-point modes move m_ErsterPunkt. The others keep it as the fixed start, or do
        // not use it, and move m_ZweiterPunkt.
        const bool bErster =
            m_nModus == kNeuErsterPunkt || m_nModus == kPolygonGrundPunkt || m_nModus == kInnenwandPunkt1;
        std::optional<CPunkt>& ziel = bErster ? m_ErsterPunkt : m_ZweiterPunkt;
        FeedbackAus();
        // Cleared only after FeedbackAus, which needs the old point to erase the band. If the snap
        // gives no position the target stays empty and no band is drawn.
        ziel.reset();
        m_bGefangen = 0;
        const CPunkt2D welt = m_pBereich->BlattZuWelt(p);
        if (m_bGrafikEingabe)
        {
            CPunkt modell;
            const int nAntwort = Fange(welt, modell);
            if (nAntwort >= CMagnet::kFrei && nAntwort <= CMagnet::kLot)
            {
                ziel = modell;
                // A free position does not count as caught, so DialogUeberspringen will not skip
                // the side dialog for it.
                m_bGefangen = nAntwort != CMagnet::kFrei;
            }
        }
        else
            ziel = ZuModell(welt);
        // Hands the position actually used, after snapping, back to the caller in sheet
        // coordinates.
        if (ziel && pZweiter)
            *pZweiter = ZuBlatt(*ziel);
        FeedbackAn();
        break;
    }
    case kParallelVerschieben:
        if (m_pHoverKante)
        {
            FeedbackAus();
            CPunkt2D n;
            // The distance is taken from the unmoved edge on every move, so steps do not add up.
            // Both ends shift by the same d * n: with normal (0, 1) and d = 3 the edge (0, 0) to
            // (4, 0) is previewed as (0, 3) to (4, 3).
            const double d = ParallelAbstand(m_pBereich->BlattZuWelt(p), n);
            const CPunkt2D s = ZuWelt(m_pHoverKante->start);
            const CPunkt2D e = ZuWelt(m_pHoverKante->ende);
            m_ErsterPunkt = ZuModell(CPunkt2D(s.x + d * n.x, s.y + d * n.y));
            m_ZweiterPunkt = ZuModell(CPunkt2D(e.x + d * n.x, e.y + d * n.y));
            FeedbackAn();
        }
        break;
    default:
        break;
    }
    return kBehandelt;
}

// The clicked position is not used: the step works with the points set by the last OnPktMove or by
// PunktEingabe, so a snapped point is not replaced by the raw one.
int CWZPolyEdit::OnPktLDown(const CPunkt2D&, const CPunkt2D&, UINT, CDC*)
{
    const int nAntwort = Klick();
    ZeigeSchritt();
    return nAntwort;
}

int CWZPolyEdit::Klick()
{
    switch (m_nModus)
    {
    case kLeerlauf:
        return kBehandelt;
    case kNeuErsterPunkt:
        if (!m_ErsterPunkt)
            return kNichtBehandelt;
        FeedbackAus();
        // The dialog works on m_ErsterPunkt directly, so the first side starts at the typed
        // coordinates, not at the clicked ones.
        if (NeuesPolygonDialog(*m_ErsterPunkt))
        {
            // The band starts with no length and grows with the next move.
            m_ZweiterPunkt = m_ErsterPunkt;
            m_nModus = kNeuErsteKante;
        }
        else
            Zuruecksetzen();
        FeedbackAn();
        return kBehandelt;
    case kNeuErsteKante:
    case kAnhaengen:
    case kInnenwandAnhaengen:
    case kInnenwandPunkt2:
        if (m_ErsterPunkt && m_ZweiterPunkt)
        {
            FeedbackAus();
            Ausfuehren();
            FeedbackAn();
        }
        return kBehandelt;
    case kPolygonGrundPunkt:
        FeedbackAus();
        Ausfuehren();
        FeedbackAn();
        return kBehandelt;
    case kParallelVerschieben:
        if (m_pHoverKante)
        {
            FeedbackAus();
            // The mark goes before Ausfuehren because a message sent from there can reload the
            // edges and leave m_pHoverKante null.
            EntferneMarkierung(m_pHoverKante);
            Ausfuehren();
            FeedbackAn();
        }
        return kNichtBehandelt;
    case kPunktVerschieben:
        if (m_pHoverKante)
        {
            FeedbackAus();
            EntferneMarkierung(m_pHoverKante);
            PunktAendern();
            FeedbackAn();
        }
        return kBehandelt;
    case kInnenwandPunkt1:
        if (!m_ErsterPunkt)
            return kNichtBehandelt;
        FeedbackAus();
        // The clicked point becomes the fixed start of the wall; from now on moves change only
        // m_ZweiterPunkt.
        m_ZweiterPunkt = m_ErsterPunkt;
        m_nModus = kInnenwandPunkt2;
        FeedbackAn();
        return kBehandelt;
    default:
        return kNichtBehandelt;
    }
}

// Only x and y are taken from the dialog, and z is kept. On cancel punkt stays unchanged and the
// answer is 0.
int CWZPolyEdit::NeuesPolygonDialog(CPunkt& punkt)
{
    CDlgPeNeuerGrund dialog(AfxGetMainWnd(), punkt.x, punkt.y);
    if (dialog.DoModal() != IDOK)
        return 0;
    punkt.x = dialog.m_Dx.m_Value;
    punkt.y = dialog.m_Dy.m_Value;
    return 1;
}

// ---- context menu and commands

int CWZPolyEdit::GetContextMenu(const CPunkt2D& p, WORD& nMenuId)
{
    // A corner hit gets the corner menu straight away; only an edge hit has to compete with other
    // objects under the pointer.
    if (m_nTreffer == kStartpunkt || m_nTreffer == kEndpunkt)
    {
        nMenuId = static_cast<WORD>(GetMenuPunkt());
        return 1;
    }
    if (m_nTreffer != kKante)
        return 0;
    double dAbstand = 0.0;
    if (m_pBlatt->FindeGraphObjekt(m_pBlatt->BlattZuGeraet(nullptr, p), &dAbstand))
    {
        // While the edge is highlighted another object must be more than ten times nearer to win.
        // With the edge at 0.002, an object at 0.0001 counts as 0.001 and the answer is 0; one at
        // 0.0003 counts as 0.003 and the edge menu appears.
        const double dFaktor = m_pHoverKante && m_pHoverKante->markierung ? 10.0 : 1.0;
        if (dFaktor * dAbstand < m_dBesterAbstand)
            return 0;
    }
    nMenuId = static_cast<WORD>(GetMenuKante());
    return 1;
}

int CWZPolyEdit::OnCommand(UINT nId)
{
    return Befehl(nId) ? 1 : 0;
}

bool CWZPolyEdit::Befehl(UINT nBefehl)
{
    const int nModusVorher = m_nModus;
    // EigenerBefehl comes first; a command it accepts never reaches BasisBefehl.
    const bool bBekannt = EigenerBefehl(nBefehl) || BasisBefehl(nBefehl);
    // The command is noted only when it has led into a new input mode, so the prompt keeps naming
    // the command that started the running input.
    if (m_nModus != kLeerlauf && m_nModus != nModusVorher)
        m_nSchrittBefehl = nBefehl;
    ZeigeSchritt();
    return bBekannt;
}

void CWZPolyEdit::ZeigeSchritt()
{
    // Idle shows the text of the tool itself, a running input that of its command. An unchanged
    // text is not set again, since this runs after every click and key handled here.
    const UINT nText = m_nModus == kLeerlauf ? GetToolID() : m_nSchrittBefehl;
    if (m_nPromptText == nText)
        return;
    m_nPromptText = nText;
    SetPrompt(nText);
}

bool CWZPolyEdit::BasisBefehl(UINT nBefehl)
{
    const bool bEingabeMoeglich = m_bGrafikEingabe || !m_Kanten.empty();
    // The commands on a hovered edge do nothing without one.
    auto Kante = [&](bool bMarkeBehalten = false)
    {
        // True means the band is off and the hovered edge can be used. The mark is taken off as
        // well unless bMarkeBehalten asks to keep it.
        if (!m_pHoverKante)
            return false;
        FeedbackAus();
        if (!bMarkeBehalten)
            EntferneMarkierung(m_pHoverKante);
        return true;
    };
    switch (nBefehl)
    {
    case kBefehlGrundErstellen:
        FeedbackAus();
        if (bEingabeMoeglich)
        {
            InitMagnet(TRUE, 1);
            LoeschePunkte();
            m_nModus = kNeuErsterPunkt;
        }
        else
        {
            // With graphic input off and no edges yet, no first point is picked: the polygon
            // starts at the origin and the input goes straight to its first side.
            m_ErsterPunkt = CPunkt();
            m_ZweiterPunkt = CPunkt();
            m_nModus = kNeuErsteKante;
            FeedbackAn();
        }
        break;
    case kBefehlLoeschen:
        if (Kante())
        {
            // The code is chosen before sending, while the hit still describes the hovered edge.
            // Any hit other than the start corner deletes the end.
            const int nCode = m_nTreffer == kStartpunkt ? kStartLoeschen : kEndeLoeschen;
            SendeKante(nCode, *m_pHoverKante);
            // Without this the context menu would go on offering commands for a corner that is
            // gone.
            m_nTreffer = kNichts;
        }
        break;
    case kBefehlPolygonLoeschen:
        if (Kante())
        {
            SendeKante(kPolygonLoeschen, *m_pHoverKante);
            FeedbackAn();
        }
        break;
    case kBefehlPolygonSchliessen:
        if (Kante())
        {
            const std::vector<PolyEditKante> polygon = Frage(kPolygon, *m_pHoverKante);
            // Closing needs at least three edges. For A-B, B-C, C-D the end D is moved onto A,
            // which leaves the triangle A-B, B-C, C-A.
            if (polygon.size() >= 3)
                SendeKante(kEndeVerschieben, polygon.back(), polygon.front().start);
            // With fewer edges nothing was sent, so the hovered edge has to be dropped here.
            m_pHoverKante = nullptr;
        }
        break;
    case kBefehlBearbeiten:
        // The highlight stays on while the corner is being moved; Klick takes it off when the move
        // is finished.
        if (Kante(true))
        {
            m_ZweiterPunkt = m_pHoverKante->ende;
            m_nModus = kPunktVerschieben;
            FeedbackAn();
        }
        break;
    case kBefehlKanteBearbeiten:
        if (Kante())
        {
            // Ausfuehren takes no argument, so the mode has to be set before the call to tell it
            // what to do.
            m_nModus = kKanteBearbeiten;
            Ausfuehren();
        }
        break;
    case kBefehlInnenwandNeu:
        if (Kante())
        {
            m_nModus = kInnenwandNeu;
            Ausfuehren();
        }
        break;
    case kBefehlParallel:
        if (Kante())
        {
            // The preview starts on the edge itself and leaves it with the first move.
            m_ErsterPunkt = m_pHoverKante->start;
            m_ZweiterPunkt = m_pHoverKante->ende;
            m_nModus = kParallelVerschieben;
            FeedbackAn();
        }
        break;
    case kBefehlPunktEinfuegen:
        if (Kante())
        {
            m_ErsterPunkt = m_pHoverKante->start;
            m_ZweiterPunkt = m_pHoverKante->ende;
            m_nModus = kPunktEinfuegen;
            Ausfuehren();
        }
        break;
    case kBefehlVorherigeUebernehmen:
        VorherigeUebernehmen();
        break;
    case kBefehlKanteAnhaengen:
        AnhaengenStarten(kAnhaengen);
        break;
    case kBefehlKanteLoeschen:
        if (Kante())
            SendeKante(kKanteLoeschen, *m_pHoverKante);
        break;
    case kBefehlWandhoehe:
        if (Kante())
        {
            m_nModus = kWandhoeheBearbeiten;
            Ausfuehren();
        }
        break;
    case kBefehlInnenwandPunkte:
        // The input test comes first: if it fails, Kante is not run and the highlight and band
        // stay as they are.
        if (bEingabeMoeglich && Kante())
        {
            m_nModus = kInnenwandPunkt1;
            m_nTreffer = kNichts;
        }
        break;
    case kBefehlPolygonGrund:
        if (bEingabeMoeglich)
        {
            FeedbackAus();
            LoeschePunkte();
            m_nModus = kPolygonGrundPunkt;
        }
        break;
    case kBefehlSeiteTeilen:
    case kBefehlInnenwandTeilen:
        if (Kante())
        {
            m_nModus = polyedit::kTeilen;
            Ausfuehren();
        }
        break;
    default:
        // An unknown command changes nothing and makes OnCommand answer 0.
        return false;
    }
    return true;
}

// ---- keys

bool CWZPolyEdit::RichtungsSchritt(UINT nKey, CPunkt2D& schritt)
{
    // Key, numeric-pad key, direction in eighths of a turn.
    struct SRichtung
    {
        UINT nTaste, nZiffernblock;
        int nAchtel;
    };
    static constexpr SRichtung kRichtungen[] = {{0x27, 0x66, 0}, {0x21, 0x69, 1}, {0x26, 0x68, 2},
                                                {0x24, 0x67, 3}, {0x25, 0x64, 4}, {0x23, 0x61, 5},
                                                {0x28, 0x62, 6}, {0x22, 0x63, 7}};
    static constexpr double kSchritt = 10.0;
    for (const SRichtung& r : kRichtungen)
        if (nKey == r.nTaste || nKey == r.nZiffernblock)
        {
            // The diagonal steps are exactly (±5, ±5).
            const double dx = r.nAchtel % 4 == 2 ? 0.0 : (r.nAchtel < 2 || r.nAchtel > 6 ? 1.0 : -1.0);
            // Example: nAchtel 3 gives dx -1, dy 1 and length 5, so the step is (-5, 5); nAchtel 6
            // gives dx 0, dy -1 and length 10, so (0, -10).
            const double dy = r.nAchtel % 4 == 0 ? 0.0 : (r.nAchtel < 4 ? 1.0 : -1.0);
            const double dLaenge = r.nAchtel % 2 ? kSchritt / 2.0 : kSchritt;
            schritt = CPunkt2D(dx * dLaenge, dy * dLaenge);
            return true;
        }
    // For any other key schritt is left untouched.
    return false;
}

int CWZPolyEdit::OnKeyDown(UINT nKey, UINT, UINT)
{
    if (nKey == VK_BACK)
    {
        // Ruecktaste may change the points and the mode, so the old band has to be gone before it
        // runs.
        FeedbackAus();
        const int nAntwort = Ruecktaste();
        FeedbackAn();
        ZeigeSchritt();
        return nAntwort;
    }
    CPunkt2D schritt;
    // A step needs a first point to start from; without one the key is left to others.
    if (!m_ErsterPunkt || !RichtungsSchritt(nKey, schritt))
        return kNichtBehandelt;
    FeedbackAus();
    // The step is a drawing vector: mapped back at depth 0 and measured from the drawing origin.
    const CPunkt versatz = ZuModell(schritt) - ZuModell(CPunkt2D(0.0, 0.0));
    // The step starts from the first point and not from the end of the band, so the side is 10
    // long in the drawing, or about 7.07 on a diagonal, wherever the mouse stands.
    const CPunkt ziel = *m_ErsterPunkt + versatz;
    if (m_nModus == kNeuErsteKante || m_nModus == kAnhaengen || m_nModus == kInnenwandAnhaengen ||
        m_nModus == kInnenwandPunkt2)
        m_ZweiterPunkt = ziel;
    RichtungsTaste();
    FeedbackAn();
    ZeigeSchritt();
    return kBehandelt;
}

int CWZPolyEdit::OnEscape()
{
    switch (m_nModus)
    {
    case kNeuErsterPunkt:
    case kNeuErsteKante:
    case kAnhaengen:
    case kParallelVerschieben:
    case kPunktVerschieben:
    case kInnenwandAnhaengen:
    case kPolygonGrundPunkt:
    case kInnenwandPunkt1:
    case kInnenwandPunkt2:
        // The band is erased while mode and points still describe it; the other order would leave
        // it on the sheet.
        FeedbackAus();
        LoeschePunkte();
        m_nModus = kLeerlauf;
        // With the hit cleared, the next Finde treats even the same edge as new and makes a fresh
        // highlight for it.
        m_nTreffer = kNichts;
        break;
    default:
        break;
    }
    ZeigeSchritt();
    return kBehandelt;
}

// ---- points from the sheet

int CWZPolyEdit::IsPunktEingabe() const
{
    // These are the modes PunktEingabe accepts, and the two lists have to stay the same.
    // kParallelVerschieben and kPunktVerschieben take no point from there.
    switch (m_nModus)
    {
    case kNeuErsterPunkt:
    case kNeuErsteKante:
    case kAnhaengen:
    case kInnenwandAnhaengen:
    case kPolygonGrundPunkt:
    case kInnenwandPunkt1:
    case kInnenwandPunkt2:
        return 1;
    default:
        return 0;
    }
}

// Feeds a point given in drawing coordinates into the running input as if it had been clicked. In
// other modes it does nothing.
void CWZPolyEdit::PunktEingabe(const CPunkt2D& welt)
{
    const bool bErster =
        m_nModus == kNeuErsterPunkt || m_nModus == kPolygonGrundPunkt || m_nModus == kInnenwandPunkt1;
    const bool bZweiter = m_nModus == kNeuErsteKante || m_nModus == kAnhaengen ||
                          m_nModus == kInnenwandAnhaengen || m_nModus == kInnenwandPunkt2;
    if (!bErster && !bZweiter)
        return;
    FeedbackAus();
    (bErster ? m_ErsterPunkt : m_ZweiterPunkt) = ZuModell(welt);
    // The point is exact, so it counts as caught and the side dialog may be skipped.
    m_bGefangen = 1;
    const CPunkt2D blatt = m_pBereich->WeltZuBlatt(welt);
    // The click is called without a move before it: OnPktMove would clear the point and snap
    // again.
    OnPktLDown(blatt, blatt, 0, nullptr);
    if (bErster)
        m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisMittelpunkt, nullptr);
}

// ---- drawing

void CWZPolyEdit::ZeichneGummiband(CDC* pDC) const
{
    // Used both to draw and to erase, so the result may depend only on state that stays the same
    // between the two calls.
    auto Marke = [&](const CPunkt& p) { XorFadenkreuz(ZuBlatt(p), pDC); };
    auto Linie = [&](const CPunkt& a, const CPunkt& b) { XorLinie(ZuBlatt(a), ZuBlatt(b), pDC); };
    switch (m_nModus)
    {
    case kNeuErsterPunkt:
    case kPolygonGrundPunkt:
    case kInnenwandPunkt1:
        if (m_ErsterPunkt)
            Marke(*m_ErsterPunkt);
        break;
    case kNeuErsteKante:
    case kAnhaengen:
    case kInnenwandAnhaengen:
    case kInnenwandPunkt2:
        if (m_ErsterPunkt && m_ZweiterPunkt)
        {
            Linie(*m_ErsterPunkt, *m_ZweiterPunkt);
            Marke(*m_ZweiterPunkt);
        }
        break;
    case kParallelVerschieben:
        if (m_ErsterPunkt && m_ZweiterPunkt)
            Linie(*m_ErsterPunkt, *m_ZweiterPunkt);
        break;
    case kPunktVerschieben:
        if (m_pHoverKante && m_ZweiterPunkt)
        {
            // The two edges that meet at the moved vertex; the neighbour is asked for.
            auto* pSelbst = const_cast<CWZPolyEdit*>(this);
            // Example for edges A-B and B-C with the start of B-C moved to P: the previous edge is
            // asked for, and the lines A-P and P-C are drawn. At an open end the answer is empty
            // and only the line to the hovered edge's other corner appears.
            if (m_nTreffer == kStartpunkt)
            {
                const std::vector<PolyEditKante> vorher = pSelbst->Frage(kVorherige, *m_pHoverKante);
                if (!vorher.empty())
                    Linie(vorher.front().start, *m_ZweiterPunkt);
                Linie(*m_ZweiterPunkt, m_pHoverKante->ende);
            }
            else
            {
                const std::vector<PolyEditKante> nachher = pSelbst->Frage(kNaechste, *m_pHoverKante);
                Linie(m_pHoverKante->start, *m_ZweiterPunkt);
                if (!nachher.empty())
                    Linie(*m_ZweiterPunkt, nachher.front().ende);
            }
        }
        break;
    default:
        break;
    }
}

void CWZPolyEdit::DrawSelection(CDC* pDC)
{
    AufFenster(pDC,
               [&](CDC& dc)
               {
                   // Only selected marks belong to the lasting picture; the hover highlight is
                   // painted by UpdateXOR.
                   for (const auto& pKante : m_Kanten)
                       if (pKante->markierung && (pKante->markierung->GetStatus() & kAusgewaehlt))
                           pKante->markierung->Paint(m_pBereich, &dc, TRUE);
                   if (m_bUrsprungsMarke)
                   {
                       CGOPunkt ursprung(kDauerStift, kMarkeLayer, new CObjPunkt(CPunkt()), kMarkeForm);
                       ursprung.Paint(m_pBereich, &dc, TRUE);
                   }
                   if (m_nPickOptionen & kEcken)
                       for (const auto& pKante : m_Kanten)
                           for (const CPunkt& p : {pKante->start, pKante->ende})
                           {
                               CGOPunkt ecke(kDauerStift, kMarkeLayer, new CObjPunkt(p), kEckenForm);
                               ecke.Paint(m_pBereich, &dc, TRUE);
                           }
                   ZeichneBezugspunkte(&dc);
               });
    // The lasting marks paint over the feedback's pixels: it is drawn anew.
    if (m_bFeedback)
        ZeichneGummiband(pDC);
}

void CWZPolyEdit::UpdateXOR(CDC* pDC)
{
    AufFenster(pDC,
               [&](CDC& dc)
               {
                   for (const auto& pKante : m_Kanten)
                       if (pKante->markierung && (pKante->markierung->GetStatus() & kHervorgehoben))
                           pKante->markierung->Paint(m_pBereich, &dc, TRUE);
               });
}

void CWZPolyEdit::SetBezugspunkte(const std::vector<CPunkt>& ecken)
{
    m_Bezugspunkte.clear();
    // Projecting and mapping back puts each corner at depth 0, the plane in which the letters are
    // placed as well.
    for (const CPunkt& ecke : ecken)
        m_Bezugspunkte.push_back(ZuModell(ZuWelt(ecke)));
    if (!m_Bezugspunkte.empty())
        ZeichneBezugspunkte(nullptr);
}

void CWZPolyEdit::ZeichneBezugspunkte(CDC* pDC) const
{
    static const char* const kBuchstaben[] = {"A", "B", "C", "D"};
    // Each letter stands outside its corner, away from a neighbour: A from D, B from C, C from B, D from A.
    static constexpr int kNachbar[] = {3, 2, 1, 0};
    // The letters come as a set: fewer than four points draw nothing, and of more than four only
    // the first four are used.
    const size_t nAnzahl = std::min<size_t>(m_Bezugspunkte.size(), 4);
    if (nAnzahl < 4)
        return;
    AufFenster(pDC,
               [&](CDC& dc)
               {
                   for (size_t i = 0; i < nAnzahl; ++i)
                   {
                       const CPunkt2D ecke = ZuWelt(m_Bezugspunkte[i]);
                       const CPunkt2D nachbar = ZuWelt(m_Bezugspunkte[kNachbar[i]]);
                       double dx = ecke.x - nachbar.x;
                       double dy = ecke.y - nachbar.y;
                       const double dLaenge = std::hypot(dx, dy);
                       // The gap is a sheet length turned into drawing units, so it keeps its size
                       // on the sheet at any scale.
                       const double dAbstand = m_pBereich->BlattZuWeltLaenge(kBuchstabenAbstand);
                       if (dLaenge > 0.0)
                       {
                           // Scales the vector from the neighbour to the corner to the wanted gap.
                           // With neighbour (0, 0), corner (3, 4) and gap 0.5 the factor is 0.1
                           // and the letter stands at (3.3, 4.4). If the two coincide the letter
                           // sits on the corner itself.
                           dx *= dAbstand / dLaenge;
                           dy *= dAbstand / dLaenge;
                       }
                       const CPunkt ort = ZuModell(CPunkt2D(ecke.x + dx, ecke.y + dy));
                       CGOText text(m_pBereich, 0, kDauerStift, kMarkeLayer, CString(kBuchstaben[i]), ort,
                                    0.0, 0, 0, 0);
                       text.Paint(m_pBereich, &dc, TRUE);
                   }
               });
}

// ---- the shared operations of the chained input

bool CWZPolyEdit::DialogUeberspringen(bool bDialogImmer) const
{
    // All three must hold: the dialog is not forced by the caller, the point was caught or
    // constructed, and DialogImmer does not ask for it. A freely clicked point therefore brings up
    // the dialog.
    return !bDialogImmer && m_bGefangen && !DialogImmer();
}

void CWZPolyEdit::ErsteSeite(bool bDialogImmer)
{
    if (!m_ErsterPunkt || !m_ZweiterPunkt)
        return;
    SeitenEingabe eingabe;
    eingabe.ende = *m_ZweiterPunkt;
    // For the first side the start is also the first corner of the polygon, so both fields get the
    // same point.
    eingabe.referenz = *m_ErsterPunkt;
    eingabe.start = *m_ErsterPunkt;
    if (m_AktuelleSeite.objekt)
        eingabe.winkelBezug = m_AktuelleSeite;
    // Cancelling leaves mode and points as they were, so the same side can be entered again.
    if (!DialogUeberspringen(bDialogImmer) && !SeitenDialog(eingabe))
        return;
    const CPunkt start = *m_ErsterPunkt;
    m_pHoverKante = nullptr;
    if (const std::optional<PolyEditKante> neu = ErsteSeiteAnlegen(start, eingabe.ende))
        m_AktuelleSeite = *neu;
    m_nModus = kAnhaengen;
    // The next side starts at the end left by the dialog, which can differ from the clicked point.
    m_ErsterPunkt = eingabe.ende;
    m_ZweiterPunkt = eingabe.ende;
}

void CWZPolyEdit::NaechsteSeite(bool bDialogImmer)
{
    if (!m_ErsterPunkt || !m_ZweiterPunkt)
        return;
    // The start of the first edge is the corner at which the polygon closes.
    const std::vector<PolyEditKante> erste = Frage(kErste, m_AktuelleSeite);
    SeitenEingabe eingabe;
    eingabe.ende = *m_ZweiterPunkt;
    if (!erste.empty())
        eingabe.referenz = erste.front().start;
    eingabe.start = *m_ErsterPunkt;
    if (m_AktuelleSeite.objekt)
        eingabe.winkelBezug = m_AktuelleSeite;
    if (!DialogUeberspringen(bDialogImmer) && !SeitenDialog(eingabe))
        return;
    bool bSchliessen = false;
    // When the dialog marks the side as the last one, the entered end is replaced by the first
    // corner. For corners (0, 0), (4, 0), (4, 4), (0, 4) the last side then runs from (0, 4) to
    // (0, 0) whatever end was given.
    if (eingabe.nLetzteWand && eingabe.winkelBezug && eingabe.referenz)
    {
        eingabe.ende = *eingabe.referenz;
        bSchliessen = true;
    }
    const CPunkt start = *m_ErsterPunkt;
    m_pHoverKante = nullptr;
    if (const std::optional<PolyEditKante> neu = SeiteAnlegen(start, eingabe.ende))
        m_AktuelleSeite = *neu;
    // A side that ends on the first corner by itself closes the polygon too, if
    // SchliesstAnErsterEcke allows it.
    if (eingabe.referenz && SchliesstAnErsterEcke() && m_AktuelleSeite.ende == *eingabe.referenz)
        bSchliessen = true;
    if (bSchliessen)
    {
        // A closed polygon takes no further side, so the tool goes back to idle instead of
        // chaining on.
        LoeschePunkte();
        m_nModus = kLeerlauf;
        m_nTreffer = kNichts;
        return;
    }
    m_ErsterPunkt = eingabe.ende;
    m_ZweiterPunkt = eingabe.ende;
}

// Passing true forces the dialog even for a caught point: the step given by the key is a proposal
// to be confirmed or changed there.
void CWZPolyEdit::RichtungsTaste()
{
    if (m_nModus == kNeuErsteKante)
        ErsteSeite(true);
    else if (m_nModus == kAnhaengen)
        NaechsteSeite(true);
}

int CWZPolyEdit::Ruecktaste()
{
    // Outside kAnhaengen the key has nothing to take back, and 0 tells the caller so.
    if (m_nModus != kAnhaengen)
        return 0;
    RuecktasteAnhaengen();
    return 1;
}

// Opens the value input for the hovered corner at once, without waiting for a move and a click.
// The band is taken off while the old mode still describes it.
void CWZPolyEdit::PunktWerteStarten(int nModus)
{
    if (!m_pHoverKante)
        return;
    FeedbackAus();
    EntferneMarkierung(m_pHoverKante);
    m_ZweiterPunkt = m_pHoverKante->ende;
    m_nModus = nModus;
    PunktAendern();
}

void CWZPolyEdit::AnhaengenStarten(int nModus)
{
    if (!m_pHoverKante)
        return;
    FeedbackAus();
    LoeschePunkte();
    // Copied so that the question to the callback does not depend on the hovered edge staying in
    // place.
    const PolyEditKante hover = *m_pHoverKante;
    EntferneMarkierung(m_pHoverKante);
    // Appending continues at the end of the chain whichever edge was hovered: for A-B, B-C, C-D
    // with B-C hovered, both points become D.
    const std::vector<PolyEditKante> letzte = Frage(kLetzte, hover);
    if (!letzte.empty())
    {
        m_AktuelleSeite = letzte.front();
        m_AktuelleSeite.markierung = nullptr;
        // The points are set only if the answer is one of the loaded edges. Otherwise they stay
        // empty, no band is drawn and clicks do nothing until a point is entered.
        if (const PolyEditKante* pKante = SucheKante(m_AktuelleSeite.start, m_AktuelleSeite.ende))
        {
            m_ErsterPunkt = pKante->ende;
            m_ZweiterPunkt = pKante->ende;
        }
    }
    m_pHoverKante = nullptr;
    m_nTreffer = kNichts;
    m_nModus = nModus;
    FeedbackAn();
}

void CWZPolyEdit::VorherigeUebernehmen()
{
    // Adds a side as long as the current one and at the same angle to it as it has to its
    // predecessor. Needs a running append and a current side with an object.
    if (m_nModus != kAnhaengen || !m_ErsterPunkt || !m_AktuelleSeite.objekt)
        return;
    FeedbackAus();
    const CPunkt& a = m_AktuelleSeite.start;
    const CPunkt& b = m_AktuelleSeite.ende;
    const double dLaenge = std::hypot(b.x - a.x, b.y - a.y);
    const double dAlpha = std::atan2(b.y - a.y, b.x - a.x);
    double dBeta = dAlpha;
    const std::vector<PolyEditKante> vorher = Frage(kVorherige, m_AktuelleSeite);
    if (!vorher.empty())
    {
        const CKante vorherige(vorher.front().start, vorher.front().ende);
        dBeta = InnenwinkelUmrechnung(dAlpha, &vorherige);
    }
    // The new direction is the current one turned by pi minus the inner angle. If the current side
    // runs from (0, 0) to (4, 0) and dBeta is pi/2, dGamma is pi/2 and the new end is (4, 4).
    const double dGamma = dAlpha + kPi - dBeta;
    m_ZweiterPunkt = *m_ErsterPunkt + CPunkt(dLaenge * std::cos(dGamma), dLaenge * std::sin(dGamma), 0);
    // The computed point counts as caught, so the side can be added without the dialog.
    m_bGefangen = 1;
    Ausfuehren();
    FeedbackAn();
}

void CWZPolyEdit::RuecktasteAnhaengen()
{
    const PolyEditKante aktuelle = m_AktuelleSeite;
    // Asked before the deletion, because the question names the very edge that is about to go.
    const std::vector<PolyEditKante> vorher = Frage(kVorherige, aktuelle);
    SendeKante(kKanteLoeschen, aktuelle);
    if (!vorher.empty())
    {
        // After taking back B-C from A-B, B-C the current side is A-B and the input goes on from
        // B.
        m_AktuelleSeite = vorher.front();
        m_ErsterPunkt = m_AktuelleSeite.ende;
        m_ZweiterPunkt = m_AktuelleSeite.ende;
        return;
    }
    // The only side is gone: the input returns to the first side, still starting at the same
    // corner.
    m_AktuelleSeite = PolyEditKante();
    m_ErsterPunkt = aktuelle.start;
    m_ZweiterPunkt = aktuelle.start;
    m_nModus = kNeuErsteKante;
}

void CWZPolyEdit::ParallelAusfuehren(bool bSeitenFlag)
{
    if (m_pHoverKante && m_ErsterPunkt)
    {
        CPunkt2D n;
        // m_ErsterPunkt is the shifted start from the last move, so its distance from the edge is
        // the offset set with the mouse. The dialog begins with that value and may change it.
        double dAbstand = ParallelAbstand(ZuWelt(*m_ErsterPunkt), n);
        if (ParallelDialog(dAbstand))
        {
            const CPunkt2D s = ZuWelt(m_pHoverKante->start);
            // Recomputed from the confirmed distance. Only the new place of the start is sent,
            // since the shift is the same for the whole edge.
            const CPunkt ziel = ZuModell(CPunkt2D(s.x + dAbstand * n.x, s.y + dAbstand * n.y));
            // With bSeitenFlag the flag tells the side: 1 for a negative distance, 0 otherwise.
            // Without it the flag is always 1.
            SendeKante(kParallel, *m_pHoverKante, ziel, bSeitenFlag ? (dAbstand < 0.0 ? 1 : 0) : 1);
        }
    }
    // Runs after a cancelled dialog too, so the parallel move ends either way.
    Zuruecksetzen();
}

// ---- the dialogs

int CWZPolyEdit::SeitenDialog(SeitenEingabe& eingabe)
{
    // These locals are passed to the dialog by address and therefore have to live until DoModal
    // has returned. A missing reference point or angle reference is passed as null.
    std::optional<CKante> winkelBezug;
    if (eingabe.winkelBezug)
        winkelBezug.emplace(eingabe.winkelBezug->start, eingabe.winkelBezug->ende);
    Int letzteWand(eingabe.nLetzteWand);
    const CPunkt* pReferenz = eingabe.referenz ? &*eingabe.referenz : nullptr;
    const CKante* pWinkelBezug = winkelBezug ? &*winkelBezug : nullptr;
    std::unique_ptr<CDlgAussenwandNeu> pDialog;
    // Editing passes the layer structure held in eingabe, while a new side takes the one from
    // SeitenAufbau. The m_Eingabeart values are members, so whatever the dialog leaves in them is
    // there for the next side.
    if (eingabe.bBearbeiten)
        pDialog = std::make_unique<CDlgAussenwandEdit>(
            SeitenVorlage(), AfxGetMainWnd(), &eingabe.ende, pReferenz, &eingabe.start, pWinkelBezug,
            &m_Eingabeart[0], &m_Eingabeart[1], &m_Eingabeart[2], &letzteWand, eingabe.pAufbau);
    else
        pDialog = std::make_unique<CDlgAussenwandNeu>(
            SeitenVorlage(), AfxGetMainWnd(), &eingabe.ende, pReferenz, &eingabe.start, pWinkelBezug,
            &m_Eingabeart[0], &m_Eingabeart[1], &m_Eingabeart[2], &letzteWand, SeitenAufbau());
    if (pDialog->DoModal() != IDOK)
        return 0;
    // Taken over only on OK; after a cancel the callers do not use eingabe any more.
    eingabe.nLetzteWand = letzteWand;
    return 1;
}

int CWZPolyEdit::ParallelDialog(double& dAbstand)
{
    // The dialog edits a copy, so a cancelled input leaves dAbstand unchanged.
    Double wert(dAbstand);
    CDlgPeTraufeMove dialog(AfxGetMainWnd(), &wert);
    if (dialog.DoModal() != IDOK)
        return 0;
    dAbstand = wert;
    return 1;
}

int CWZPolyEdit::PunktDialog(PunktEingabeWerte& werte)
{
    // The dialog gets its own preview point beside the real one, both starting at the same place.
    // The preview and the three zeroed settings are local: they last for this one dialog and are
    // not handed back.
    CPunkt vorschau = werte.punkt;
    int nBezug = 0;
    int nKoordinaten = 0;
    int nWinkel = 0;
    CDlgPeTraufeEdit dialog(
        werte.nVorlage, AfxGetMainWnd(), [this] { UpdateXOR(nullptr); }, &werte.punkt, &vorschau,
        &werte.start, &werte.referenz, &werte.dDrehwinkel, &werte.dKippwinkel, &nBezug, &nKoordinaten,
        &nWinkel);
    return dialog.DoModal() == IDOK;
}
