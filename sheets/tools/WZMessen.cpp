/*
 * Shows distances while the pointer moves, in two independent tools that share only the text and
 * unit helpers' file. The free tool inverts a line from its start to the last pointer position, so
 * each change has to erase with the old ends before it draws with the new ones. The point tool
 * instead saves the window before painting its markers and restores it afterwards, with the
 * highlight bit of the hovered graphic deciding which of the two happens. Its two point references
 * outlive the hover, so the measurement stays readable between points.
 */
#include "sheets/tools/WZMessen.h"

#include "dialogs/general/Cursor.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "graphics/objects/GOPunkt.h"
#include "model/settings/AllgemeineEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/SheetIds.h"
#include "sprache/common/ids/ViewIds.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <limits>

namespace
{
// The general setting "Coordinates, point-to-point measure": 1 relative, 0 absolute.
constexpr int kKoordinatenRelativ = 1;
// The markers and the line of the point-to-point measurement.
constexpr WORD kMessStift = 19;
constexpr WORD kMessLayer = 1;
// A point is taken within one sheet unit of the pointer.
constexpr double kPickRadius = 1.0;

// The length of a sheet distance in drawing units of the area; the sheet's own without an area.
double WeltLaenge(const CArbeitsBereich* pBereich, double dBlattLaenge)
{
    return pBereich ? pBereich->BlattZuWeltLaenge(dBlattLaenge) : dBlattLaenge;
}

// Without the settings object the answer is false, so coordinates are shown as absolute.
bool KoordinatenRelativ()
{
    const CAllgemeineEinstellungen* pEinstellungen = GetEinstellungen<CAllgemeineEinstellungen>();
    return pEinstellungen && pEinstellungen->m_Grundeinstellung2_3 == kKoordinatenRelativ;
}
} // namespace

CString MessText(double dLaenge)
{
    CString text;
    // Three decimals, so a length of 2.5 ends the text as "=2.500".
    text.Format("%s=%.3lf", LoadLanguageString(IDS_PROJEKTIONSLAENGE), dLaenge);
    return text;
}

// ---- free measurement

CWZMessenFrei::CWZMessenFrei(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                             CWZCallback* pCallback)
    : CWZBase(nToolId, pBlatt, pBereich, pCallback, kOhneMessen)
{
    m_pCursor = std::make_unique<CCursor>(IDC_MESSEN, FALSE);
}

// Inverting makes this both the drawing and the erasing: a second call with the same two ends
// removes the line. The ends must therefore not change between a draw and its erase.
void CWZMessenFrei::UpdateXOR(CDC* pDC)
{
    if (!m_Start)
        return;
    XorLinie(*m_Start, m_VorherigerPunkt, pDC);
    SetStatusText(MessText(WeltLaenge(m_pBereich, m_Start->Abstand(m_VorherigerPunkt))));
}

int CWZMessenFrei::OnPktMove(const CPunkt2D&, const CPunkt2D&, CPunkt2D*, UINT, int, CDC* pDC)
{
    if (!m_Start)
        return kBehandelt;
    // The first call erases the line to the old position, the second draws it to the new one;
    // storing the position before the first call would leave the old line on the window.
    AufFenster(pDC,
               [&](CDC& dc)
               {
                   UpdateXOR(&dc);
                   m_VorherigerPunkt = m_AktuellerPunkt;
                   UpdateXOR(&dc);
               });
    return kBehandelt;
}

int CWZMessenFrei::OnPktLDown(const CPunkt2D& p, const CPunkt2D&, UINT, CDC* pDC)
{
    // Takes away the line of the previous measurement; before the first click there is no start
    // and nothing happens.
    UpdateXOR(pDC);
    m_Start = p;
    // Both ends lie on the click, so the next call draws a line without length and shows 0.000;
    // the next move erases exactly this line.
    m_VorherigerPunkt = p;
    UpdateXOR(pDC);
    return kNichtBehandelt;
}

// ---- point-to-point measurement

CWZMessenPunktPunkt::CWZMessenPunktPunkt(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                         CWZCallback* pCallback)
    : CWZGOAuswahlBase(nToolId, pBlatt, pBereich, pCallback, kKeinEinzelStart, 0, kOhneMessen)
{
    m_pCursor = std::make_unique<CCursor>(IDC_MESSEN_PUNKT_PUNKT, FALSE);
    if (pBereich && pBereich->GetZeichnung())
    {
        // A copy: the drawing may be rebuilt while the tool runs.
        const CGraphObjArray objekte(pBereich->GetZeichnung()->GetGOListe());
        AddPunkte(pBereich, objekte);
    }
}

CGraphObj* CWZMessenPunktPunkt::GetNearest(const CPunkt2D& p)
{
    CGraphObj* pBester = nullptr;
    double dBester = std::numeric_limits<double>::max();
    for (int i = 0; i < m_Kandidaten.GetSize(); ++i)
    {
        auto* pPunkt = dynamic_cast<CGOPunkt*>(m_Kandidaten.GetAt(i));
        // Candidates that are no point graphic, or carry no point, cannot be measured from.
        if (!pPunkt || !pPunkt->GetPunkt())
            continue;
        CPunkt2D blatt;
        // Compared on the sheet, not in the model, so points are judged by how near they look.
        // With distances 0.8, 0.3 and 0.3 the second candidate wins; one at exactly 1.0 is out of
        // reach.
        const double d = m_pBereich->ModellZuBlatt(blatt, pPunkt->GetPunkt()).Abstand(p);
        if (d < kPickRadius && d < dBester)
        {
            pBester = pPunkt;
            dBester = d;
        }
    }
    return pBester;
}

void CWZMessenPunktPunkt::Markiere(CObjPunkt* pPunkt, CDC& dc) const
{
    // UpdateXOR passes both points unchecked, and either may still be unset.
    if (!pPunkt)
        return;
    // The marker lives only for this one paint and never joins the candidates.
    const CRefPointer<CGOPunkt> marke(new CGOPunkt(kMessStift, kMessLayer, pPunkt, CGOPunkt::kArtGesammelt));
    marke->Paint(m_pBereich, &dc, TRUE);
}

void CWZMessenPunktPunkt::UpdateXOR(CDC* pDC)
{
    AufFenster(pDC,
               [&](CDC& dc)
               {
                   if (m_pHover && (m_pHover->GetStatus() & kHervorgehoben))
                   {
                       // Saved before the markers are painted, since the other branch can only
                       // bring back what the window showed at this moment.
                       SichereHintergrund(dc);
                       Markiere(m_pErster, dc);
                       Markiere(m_pZweiter, dc);
                       if (m_pErster && m_pZweiter)
                           m_pBereich->ZeichneLinie(*m_pErster, *m_pZweiter, &dc, kMessStift, FALSE,
                                                    CArbeitsBlatt::kKeineFarbe);
                   }
                   else
                       ZeigeHintergrund(&dc);
               });
    // Set in both branches: the points are kept when the hover ends, and so is their text.
    SetStatusText(GetMessText());
}

// Empty without a first point. A single point gives text only in the 3D sheet's view 0, where its
// coordinates are shown; two points always give the length, and in that view also their
// differences or the second point's coordinates.
CString CWZMessenPunktPunkt::GetMessText() const
{
    CString text;
    if (!m_pErster)
        return text;
    const bool b3D = m_pBlatt->GetSheetClassName() == "CBlatt3DAnsicht" && m_pBlatt->GetAnsicht() == 0;
    const bool bRelativ = KoordinatenRelativ();
    if (m_pZweiter)
    {
        CPunkt2D a;
        CPunkt2D b;
        // The distance between the two projections in the area, which can be shorter than the dx,
        // dy and dz printed beside it, as those come from the model points.
        const double d = m_pBereich->Projiziere(a, m_pErster).Abstand(m_pBereich->Projiziere(b, m_pZweiter));
        const CString laenge = LoadLanguageString(IDS_PROJEKTIONSLAENGE);
        if (!b3D)
            text.Format("%s =%.3lf", laenge, d);
        else if (bRelativ)
            text.Format("%s: %s =%.3lf   /   dx =%.3lf, dy =%.3f, dz =%.3lf",
                        LoadLanguageString(IDS_MESSEN_RELATIV_STARTPUNKT), laenge, d,
                        std::fabs(m_pZweiter->x - m_pErster->x), std::fabs(m_pZweiter->y - m_pErster->y),
                        std::fabs(m_pZweiter->z - m_pErster->z));
        else
            text.Format("%s: %s =%.3lf   /   x =%.3lf, y =%.3f, z =%.3lf",
                        LoadLanguageString(IDS_MESSEN_ABSOLUT), laenge, d, m_pZweiter->x, m_pZweiter->y,
                        m_pZweiter->z);
        return text;
    }
    if (!b3D)
        return text;
    // A copy, because the shift below must not move the model's point. With the point at (5, 2, 3)
    // and the reference point at (1, 2, 0) the text shows 4, 0 and 3.
    CPunkt p = *m_pErster;
    UINT nText = IDS_MESSEN_ABSOLUT;
    if (bRelativ)
    {
        nText = IDS_MESSEN_RELATIV_BEZUGSPUNKT;
        if (m_pBereich->GetFlags() & CArbeitsBereich::BEREICH_BEZUGSPUNKT)
            p = p - m_pBereich->GetBezugspunkt();
    }
    text.Format("%s: x =%.3lf, y =%.3f, z =%.3lf", LoadLanguageString(nText), p.x, p.y, p.z);
    return text;
}

int CWZMessenPunktPunkt::OnPktMove(const CPunkt2D& p, const CPunkt2D&, CPunkt2D*, UINT, int, CDC* pDC)
{
    CGraphObj* pNaechster = GetNearest(p);
    // While the pointer stays on the same point, or on none, nothing is repainted.
    if (pNaechster != m_pHover)
        AufFenster(pDC,
                   [&](CDC& dc)
                   {
                       // The measurement keeps its points when the pointer leaves every point.
                       UnhighlightObj(m_pHover, &dc);
                       // Changed only between the two highlight calls, so that the old graphic
                       // loses its highlight and the new one gets it.
                       m_pHover = pNaechster;
                       // An unset second point means that no click has happened yet: hovering then
                       // replaces the first point. After a click the first point is fixed and
                       // hovering replaces the second.
                       if (auto* pPunkt = dynamic_cast<CGOPunkt*>(pNaechster))
                           (m_pZweiter ? m_pZweiter : m_pErster) = pPunkt->GetPunkt();
                       HighlightObj(m_pHover, &dc);
                   });
    m_VorherigerPunkt = m_AktuellerPunkt;
    return kBehandelt;
}

int CWZMessenPunktPunkt::OnPktLDown(const CPunkt2D& p, const CPunkt2D&, UINT, CDC* pDC)
{
    // On a context either way, so that the old markers leave the window before it is saved again.
    AufFenster(pDC,
               [&](CDC& dc)
               {
                   UnhighlightObj(m_pHover, &dc);
                   m_pHover = GetNearest(p);
                   // A click beside every point keeps both points of the running measurement; only
                   // the hover is cleared.
                   if (auto* pPunkt = dynamic_cast<CGOPunkt*>(static_cast<CGraphObj*>(m_pHover)))
                   {
                       m_pErster = pPunkt->GetPunkt();
                       // Setting the second point, here to the first, is what switches hovering
                       // over to the second point; the new measurement starts at length 0.
                       m_pZweiter = m_pErster;
                   }
                   HighlightObj(m_pHover, nullptr);
                   // Paints on the context in hand, as the highlight call before it was given
                   // none.
                   UpdateXOR(&dc);
               });
    m_VorherigerPunkt = m_AktuellerPunkt;
    return kNichtBehandelt;
}
