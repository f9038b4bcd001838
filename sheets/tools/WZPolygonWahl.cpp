/*
 * Lets the user pick one CAD polygon, or choose a side of a line with the help of an inverted
 * arrow. The pick collects its candidates in ReloadObjekte, unless a hovered polygon already gives
 * the answer, and GetPolygon reads the result. The side choice does its work in UpdateXOR: the
 * lambda that draws also computes the side and the offset, so both belong to the last drawing.
 * Moves after the first call it twice, for the old cursor to erase and for the new one to draw.
 */
#include "sheets/tools/WZPolygonWahl.h"

#include "dialogs/general/Cursor.h"
#include "dialogs/general/StatusText.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/Kante2D.h"
#include "graphics/objects/GOPfeil.h"
#include "platform/ui/WindowDC.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/ViewIds.h"

#include <cmath>

namespace
{
// Even the only polygon waits for its click.
constexpr WORD kPolygonAuswahlFlags = CWZGOAuswahlBase::kKeinEinzelStart;
constexpr WORD kPolygonWahlOptionen = 2;
// The arrow's shaft and head in pixels: half width and length of each.
constexpr int kSchaftHalbeBreite = 8;
constexpr int kSchaftLaenge = 32;
constexpr int kSpitzeHalbeBreite = 16;
constexpr int kSpitzeLaenge = 16;
} // namespace

// ---- the polygon pick

CWZPolygonWahl::CWZPolygonWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                               CWZCallback* pCallback, CGraphObj* pVorgabe)
    : CWZGraphObjAuswahl<CGOCadPolyline>(nToolId, pBlatt, pBereich, nullptr, kPolygonAuswahlFlags, 1, nullptr,
                                         nullptr, 0, kPolygonWahlOptionen)
{
    m_wAnzahl = 1;
    // The base was given no callback; it is set here, together with a holder that gets null when
    // the callback is no CRefObject.
    SetCallback(pCallback);
    m_CallbackHalter = dynamic_cast<CRefObject*>(pCallback);
    ReloadObjekte();
    const WORD prompt = IDS_POLYGON_WAHL;
    const WORD cursor = IDC_POLYGON_WAHL;
    SetPrompts(&prompt, &cursor, 1);
    m_pVorgabe = dynamic_cast<CGOCadPolyline*>(pVorgabe);
}

CWZPolygonWahl::~CWZPolygonWahl()
{
    m_pVorgabe = nullptr;
}

void CWZPolygonWahl::ReloadObjekte()
{
    RemoveAllObjekte();
    // With a hovered polygon the candidate list stays empty: GetPolygon returns the preset before
    // it looks at the selection.
    if (auto* pHover = dynamic_cast<CGOCadPolyline*>(m_pBlatt->GetHover()))
    {
        m_pVorgabe = pHover;
        return;
    }
    const CArbeitsZeichnung* pZeichnung = m_pBereich ? m_pBereich->GetZeichnung() : nullptr;
    if (!pZeichnung)
        return;
    const CGraphObjArray& objekte = pZeichnung->GetGOListe();
    for (int i = 0; i < objekte.GetSize(); ++i)
        if (auto* pPolygon = dynamic_cast<CGOCadPolyline*>(objekte.GetAt(i)))
            AddObjekt(pPolygon, pPolygon, FALSE, FALSE);
}

CRefPointer<CGOCadPolyline> CWZPolygonWahl::GetPolygon()
{
    if (m_pVorgabe)
        return m_pVorgabe;
    CRefPointer<CGOCadPolyline> pPolygon;
    if (m_Paare.empty())
        return pPolygon;
    // Positions start at 1 and 0 ends the walk; GetAuswahlObjekt moves nPos on, so the last
    // selected polygon is the one left.
    for (int nPos = m_Ausgewaehlt.GetSize() > 0 ? 1 : 0; nPos != 0;)
        pPolygon = GetAuswahlObjekt(nPos);
    return pPolygon;
}

// ---- the side choice

CWZSeiteWaehlen::CWZSeiteWaehlen(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                 CWZCallback* pCallback, const CPunkt2D& a, const CPunkt2D& b,
                                 BOOL bVersatzZeigen)
    : CWZBase(nToolId, pBlatt, pBereich, pCallback, kPolygonWahlOptionen), m_A(a), m_B(b),
      m_bVersatzZeigen(bVersatzZeigen)
{
    SetStatusText(IDS_SEITE_WAEHLEN);
    m_pCursor = std::make_unique<CCursor>(IDC_SEITE_WAEHLEN, FALSE);
}

CWZSeiteWaehlen::~CWZSeiteWaehlen() = default;

void CWZSeiteWaehlen::UpdateXOR(CDC* pDC)
{
    if (!m_bGezeigt)
        return;
    Invertiert(
        pDC,
        [&](CDC& dc)
        {
            const CPunkt2D& p = m_Cursor;
            const bool bRechts = CKante2D(m_A, m_B).Seite(p) < 0;
            m_nSeite = bRechts ? 1 : 0;
            // The ends swap with the side, which turns the perpendicular below towards the cursor
            // without a second formula.
            const POINT F = m_pBlatt->BlattZuGeraet(&dc, bRechts ? m_B : m_A);
            const POINT S = m_pBlatt->BlattZuGeraet(&dc, bRechts ? m_A : m_B);
            const double dRichtung = bRechts ? m_A.GetRichtungZu(m_B) : m_B.GetRichtungZu(m_A);
            // In pixels: 40 from the middle of the line, across it towards the cursor.
            const int dx = F.x - S.x;
            const int dy = S.y - F.y;
            const double L = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
            CArbeitsBereich* pBereich = m_pBlatt->GetAktiverBereich();
            // A line whose ends fall on the same pixel has L = 0 and gets no arrow, as the anchor
            // divides by L.
            if (L > 0.0 && pBereich)
            {
                // For S (0, 0) and F (100, 0), dx is 100, dy 0 and L 100: the anchor is (50, 0)
                // plus (0, 40), so (50, 40). With the ends swapped dx is -100 and the anchor (50,
                // -40).
                const POINT anker{(F.x + S.x) / 2 + static_cast<int>(kPfeilAbstand * dy / L),
                                  (F.y + S.y) / 2 + static_cast<int>(kPfeilAbstand * dx / L)};
                const double dWinkel = -dRichtung;
                const CRefPointer<CGOPfeil> pfeil(new CGOPfeil(0, 1, kSchaftHalbeBreite, kSchaftLaenge,
                                                               kSpitzeHalbeBreite, kSpitzeLaenge, anker, &dWinkel,
                                                               CGOPfeil::kGefuellt));
                pfeil->Paint(pBereich, &dc, FALSE);
            }
            CPunkt2D fuss;
            double dAbstand = 0.0;
            // Has to come before the return below, since GetVersatz serves callers that show no
            // moved line too. Line (0, 0) to (100, 0) and cursor (30, 20): foot (30, 0), offset
            // (0, 20).
            CKante2D(m_A, m_B).GetLotfusspunkt(p, fuss, dAbstand);
            m_Versatz = p - fuss;
            if (!m_bVersatzZeigen)
                return;
            m_pBlatt->ZeichneLinie(m_A, m_A + m_Versatz, &dc);
            m_pBlatt->ZeichneLinie(m_B, m_B + m_Versatz, &dc);
            m_pBlatt->ZeichneLinie(m_A + m_Versatz, m_B + m_Versatz, &dc);
        });
}

int CWZSeiteWaehlen::OnPktMove(const CPunkt2D&, const CPunkt2D&, CPunkt2D*, UINT, int nErsteBewegung, CDC*)
{
    m_bGezeigt = 1;
    CClientDC dc(m_pBlatt);
    if (!nErsteBewegung)
        UpdateXOR(&dc);
    // Changed between the two calls: the first one must repeat the figure at the old cursor to
    // erase it.
    m_Cursor = m_AktuellerPunkt;
    UpdateXOR(&dc);
    return kBehandelt;
}

int CWZSeiteWaehlen::OnPktLDown(const CPunkt2D&, const CPunkt2D&, UINT, CDC* pDC)
{
    // Erases at m_Cursor, not at the click's own position, so side and offset remain those of the
    // last move. Before any move m_bGezeigt is 0 and nothing is drawn.
    UpdateXOR(pDC);
    return End();
}

int CWZSeiteWaehlen::OnEscape()
{
    UpdateXOR(nullptr);
    return Cancel();
}
