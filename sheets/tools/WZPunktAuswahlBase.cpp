/*
 * Picks points with the mouse: existing ones, free ones, ones snapped by the magnet, or ones
 * constructed from two objects (intersection, perpendicular foot, tangent touch point). GetNearest
 * finds what lies under the cursor, SetHover turns it into the offered point, UpdateXOR shows it
 * and SelectCurrent takes it into the selection. In the three construction modes m_pErstesObjekt
 * holds the first object and m_pUnterCursor the second, while m_pHover is the point built from
 * both. In the other modes m_pFangPunkt carries a newly made point from the search to the click. A
 * change of snap mode drops the first object and the hover.
 */
#include "sheets/tools/WZPunktAuswahlBase.h"

#include "core/SwallowExceptions.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/Kante2D.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/Rect2D.h"
#include "geometry/circles/Kreis2D.h"
#include "geometry/grids/PunktGitter.h"
#include "graphics/objects/GOKante.h"
#include "graphics/objects/GOKreis.h"
#include "graphics/objects/GOPunkt.h"
#include "platform/ui/WindowDC.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/tools/FangSchnittpunkte.h"
#include "sheets/tools/Magnet.h"
#include "sprache/common/ids/ViewIds.h"

#include <cmath>
#include <limits>
#include <optional>

namespace
{
constexpr WORD kPunktArt = 15;
constexpr int kGitterPixel = 15;
constexpr int kVerbindungsStift = 59;
// The update that follows the last point of a pick at once.
constexpr LPARAM kHinweisPunktFertig = 0x1000000A;

// Accepts both a graphic edge, whose model edge it returns, and an object that is itself a model
// edge. Null and other objects give null, which Konstruiere uses to tell edges from circles.
const CObjKante* ObjektKante(const CGraphObj* pObjekt)
{
    if (auto* pKante = dynamic_cast<const CGOKante*>(pObjekt))
        return pKante->GetKante();
    return dynamic_cast<const CObjKante*>(pObjekt);
}

const CGOKreis* GraphikKreis(const CGraphObj* pObjekt)
{
    return dynamic_cast<const CGOKreis*>(pObjekt);
}

// Null for null and for objects that are no circle, so callers can test the result instead of the
// type.
const CKreis* KreisVon(const CGraphObj* pObjekt)
{
    const CGOKreis* pKreis = GraphikKreis(pObjekt);
    return pKreis ? &pKreis->GetKreis() : nullptr;
}
} // namespace

CWZPunktAuswahlBase::CWZPunktAuswahlBase(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                         CWZCallback* pCallback, WORD wOptionen, WORD wAuswahlFlags, WORD wAnzahl,
                                         int nRueckmeldung, const WORD* pPrompts, const WORD* pCursor, int nAnzahl)
    : CWZGOAuswahlBase(nToolId, pBlatt, pBereich, pCallback, wAuswahlFlags, wAnzahl, wOptionen),
      m_nRueckmeldung(nRueckmeldung)
{
    const WORD wPrompt = IDS_AUSWAHL_PUNKT;
    const WORD wCursor = IDC_AUSWAHL_PUNKT;
    // Without prompts from the caller a single general prompt and cursor serve the whole pick.
    if (nAnzahl > 0)
        SetPrompts(pPrompts, pCursor, nAnzahl);
    else
        SetPrompts(&wPrompt, &wCursor, 1);
}

CWZPunktAuswahlBase::~CWZPunktAuswahlBase() = default;

// Returns a new object that nobody holds yet; the caller has to store it in a counting pointer.
CGOPunkt* CWZPunktAuswahlBase::NeuerPunkt(const CPunkt& p)
{
    return new CGOPunkt(0, 1, new CObjPunkt(p), kPunktArt);
}

CObjPunkt* CWZPunktAuswahlBase::PunktVon(const CGraphObj* pObjekt)
{
    auto* pPunkt = dynamic_cast<const CGOPunkt*>(pObjekt);
    return pPunkt ? pPunkt->GetPunkt() : nullptr;
}

CRefPointer<CObjPunkt> CWZPunktAuswahlBase::GetPunkt() const
{
    const CObjPunkt* pGewaehlt = m_Ausgewaehlt.GetSize() > 0 ? PunktVon(m_Ausgewaehlt.GetAt(0)) : nullptr;
    if (!pGewaehlt)
        return CRefPointer<CObjPunkt>();
    CRefPointer<CObjPunkt> punkt(new CObjPunkt);
    // Assigns just the CPunkt part, so the caller gets its own point with the coordinates and can
    // change it without touching the selected one.
    static_cast<CPunkt&>(*punkt) = *pGewaehlt;
    return punkt;
}

// Goes from the sheet to the world and from there back into the model. m_pBereich must be set.
CPunkt CWZPunktAuswahlBase::BlattZuModell(const CPunkt2D& s) const
{
    return m_pBereich->RueckProjektion(m_pBereich->BlattZuWelt(s), 0.0);
}

bool CWZPunktAuswahlBase::BlattPunkt(const CGraphObj* pObjekt, CPunkt2D& s) const
{
    const CPunkt* pPunkt = PunktVon(pObjekt);
    if (!pPunkt)
        return false;
    m_pBereich->ModellZuBlatt(s, pPunkt);
    return true;
}

// On equal distances the earlier point stays, because the comparison is strict: distances 5, 3, 3
// give the second point. An empty list gives a default point, so Konstruiere checks for that case
// first.
CPunkt2D CWZPunktAuswahlBase::NaechsterPunkt(const std::vector<CPunkt2D>& punkte, const CPunkt2D& p)
{
    CPunkt2D bester;
    double dBester = std::numeric_limits<double>::max();
    for (const CPunkt2D& q : punkte)
        if (const double d = q.Abstand(p); d < dBester)
        {
            bester = q;
            dBester = d;
        }
    return bester;
}

// ---- what lies under the cursor

void CWZPunktAuswahlBase::SyncFangModus()
{
    if (!m_pBereich || m_nFangModus == m_pBereich->GetFangModus())
        return;
    // The status bits sit on the objects themselves and must be cleared while the pointers still
    // lead to them; otherwise they would stay highlighted or marked after the mode change.
    for (CGraphObj* pObjekt : {static_cast<CGraphObj*>(m_pHover), static_cast<CGraphObj*>(m_pUnterCursor)})
        if (pObjekt)
            pObjekt->ClearStatusBit(kHervorgehoben);
    if (m_pErstesObjekt)
        m_pErstesObjekt->ClearStatusBit(kMarkiert);
    m_pErstesObjekt = nullptr;
    if (HatHintergrund())
        ZeigeHintergrund(nullptr);
    m_nFangModus = m_pBereich->GetFangModus();
    m_pUnterCursor = nullptr;
    m_pHover = nullptr;
}

CGraphObj* CWZPunktAuswahlBase::GetNearest(const CPunkt2D& p)
{
    // Comes first, so that neither search meets a hover or a first object left from another snap
    // mode.
    SyncFangModus();
    return GetMagnet() ? GetNearestMitMagnet(p) : GetNearestOhneMagnet(p);
}

CGraphObj* CWZPunktAuswahlBase::FangPunktAus(const CPunkt2D& s)
{
    // The optional keeps the window DC alive until the function returns. A sheet without a window
    // passes null instead.
    std::optional<CClientDC> fenster;
    UnhighlightObj(m_pHover, m_pBlatt->GetSafeHwnd() ? &fenster.emplace(m_pBlatt) : nullptr);
    m_pHover = nullptr;
    // Kept in the member until the click, where SelectCurrent adds it to the selection.
    m_pFangPunkt = NeuerPunkt(BlattZuModell(s));
    return m_pFangPunkt;
}

// Centre and radius take different ways: the centre is a position and goes back into the model,
// the radius is a length and is just scaled to the world. An arc keeps its start and sweep angles
// unchanged.
CKreis CWZPunktAuswahlBase::ModellKreis(const CKreis2D& kreis) const
{
    CKreis modell;
    const CPunkt mitte = BlattZuModell(kreis.GetMittelpunkt());
    const double dRadius = m_pBereich->BlattZuWeltLaenge(kreis.GetRadius());
    if (kreis.IsVollkreis())
        modell.SetzeKreis(mitte, dRadius);
    else
        modell.SetzeBogen(mitte, kreis.GetStartwinkel(), kreis.GetBogenwinkel(), dRadius);
    return modell;
}

CGraphObj* CWZPunktAuswahlBase::GetNearestMitMagnet(const CPunkt2D& p)
{
    CMagnet& magnet = *GetMagnet();
    CPunkt2D s;
    CKante2D kante;
    CKreis2D kreis;
    // The snapped edge or circle as a new object of the model, held while it is offered.
    const auto objekt = [&](int nErgebnis) -> CGraphObj*
    {
        if (nErgebnis == CMagnet::kKante)
            return new CGOKante(0, 1, BlattZuModell(kante.a), BlattZuModell(kante.b),
                                CGraphObjDaten::GO_SICHTBAR);
        // A result that is neither edge nor circle gives null, so a caught point is not offered as
        // an object here.
        return nErgebnis == CMagnet::kKreis ? new CGOKreis(0, 0, 1, ModellKreis(kreis)) : nullptr;
    };
    const bool bOhneErstes = !m_pErstesObjekt;
    switch (m_nFangModus)
    {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    {
        const int n = magnet.Fange(m_nFangModus, p, s, kante, kreis);
        // Relies on the magnet's numbering: the results from kFrei to kLot count as points, and
        // anything outside that range offers nothing.
        return n >= CMagnet::kFrei && n <= CMagnet::kLot ? FangPunktAus(s) : nullptr;
    }
    case kSchnittpunkt:
        return objekt(magnet.Fange(kSchnittpunkt, p, s, kante, kreis));
    case kLotpunkt:
    case kTangentenpunkt:
    {
        // Nothing chosen yet: the first object may be a point in both modes, and a circle in the
        // tangent mode alone.
        if (bOhneErstes && m_Kandidaten.GetSize() == 0)
        {
            const int n = magnet.Fange(m_nFangModus == kLotpunkt ? 9 : 12, p, s, kante, kreis);
            if (n == CMagnet::kFrei || n == CMagnet::kPunkt)
                return FangPunktAus(s);
            if (m_nFangModus != kTangentenpunkt || n != CMagnet::kKreis)
                return nullptr;
            // Rewritten by each search that catches a circle until the click makes it the first
            // object; after that this branch is no longer reached. The value left is where the
            // circle was picked, which KonstruiereTangente needs to choose the side on it.
            m_ErsterKreisKlick = m_pBereich->BlattZuWelt(p);
            return objekt(n);
        }
        // The first candidate there is (cyclically the only one) is the first object.
        if (bOhneErstes)
            m_pErstesObjekt = m_Kandidaten.GetAt(1);
        // The second object is wanted now. For the perpendicular it is an edge or a circle, so the
        // search of the intersection mode serves here too.
        return objekt(magnet.Fange(m_nFangModus == kLotpunkt ? kSchnittpunkt : 12, p, s, kante, kreis));
    }
    default:
        return nullptr;
    }
}

CGraphObj* CWZPunktAuswahlBase::GetNearestOhneMagnet(const CPunkt2D& p)
{
    if (!m_pBereich)
        return nullptr;
    CBereichsID& id = m_pBereich->GetBereichsID();
    // The grid is built at the first search and again when the area's id differs from the one it
    // was built for; in between the searches share it.
    if (!m_pGitter || !m_pGitterID || !(*m_pGitterID == id))
    {
        // A copy, because a reference to the area's own id would change along with it and the
        // comparison could not notice.
        m_pGitterID = new CBereichsID(id);
        // The measure is set in pixels and converted to a world length, so it follows the scale of
        // the display and not the size of the drawing.
        m_pGitter = std::make_unique<CPunktGitter>(
            m_pBereich->BlattZuWeltLaenge(m_pBlatt->GetLaenge(nullptr, kGitterPixel, FALSE)));
        for (int i = m_Kandidaten.GetSize() - 1; i >= 0; --i)
            if (auto* pPunkt = dynamic_cast<CGOPunkt*>(m_Kandidaten.GetAt(i)))
                m_pGitter->Add(pPunkt);
        m_pGitter->Rebuild(m_pBereich, FALSE);
    }
    CGraphObj* pTreffer = dynamic_cast<CGOPunkt*>(m_pGitter->FindNaechste(m_pBereich->BlattZuWelt(p), 0, 0));
    // The old hover loses its highlight just when the hit is another object or none; staying on
    // the same point causes no redrawing.
    if (m_pHover && m_pHover != pTreffer)
    {
        std::optional<CClientDC> fenster;
        UnhighlightObj(m_pHover, m_pBlatt->GetSafeHwnd() ? &fenster.emplace(m_pBlatt) : nullptr);
        m_pHover = nullptr;
    }
    // Cleared before the hit is returned. Otherwise a click on an existing point would also add
    // the free point of an earlier search.
    m_pFangPunkt = nullptr;
    // An existing point goes before a free one, and a free one is made just when the flag allows
    // it.
    if (pTreffer || !(m_wAuswahlFlags & kFreierPunkt))
        return pTreffer;
    m_pFangPunkt = NeuerPunkt(BlattZuModell(p));
    return m_pFangPunkt;
}

int CWZPunktAuswahlBase::GetInRect(const CPunkt2D& start, const CPunkt2D& ende, CGraphObjArray& gefunden)
{
    // A rectangle takes existing points, so the single point of the last search must not be added
    // along with them.
    m_pFangPunkt = nullptr;
    const CRect2D rechteck(start, ende);
    int nAnzahl = 0;
    for (int i = m_Kandidaten.GetSize() - 1; i >= 0; --i)
    {
        CGraphObj* pObjekt = m_Kandidaten.GetAt(i);
        if (dynamic_cast<CGOPunkt*>(pObjekt) && pObjekt->IstImRechteck(m_pBereich, &rechteck, 0))
        {
            // Appends to what the caller's array already holds; the return value counts the
            // additions of this call alone.
            gefunden.Add(pObjekt);
            ++nAnzahl;
        }
    }
    return nAnzahl;
}

// ---- constructions

bool CWZPunktAuswahlBase::Konstruiere(CGraphObj* pObjekt, CPunkt& ergebnis,
                                      std::optional<CPunkt>& zweiterBeruehrpunkt) const
{
    const CGraphObj* pErstes = m_pErstesObjekt;
    // The cursor in world coordinates decides between several solutions, so moving the mouse can
    // change the offered point while both objects stay the same.
    const CPunkt2D w = m_pBereich->BlattZuWelt(m_AktuellerPunkt);
    const auto inModell = [&](const CPunkt2D& x) { return m_pBereich->RueckProjektion(x, 0.0); };
    if (m_nFangModus == kSchnittpunkt)
    {
        CPunkt2DFeld feld;
        const CObjKante* pKanteF = ObjektKante(pErstes);
        const CObjKante* pKanteO = ObjektKante(pObjekt);
        const CGOKreis* pKreisF = GraphikKreis(pErstes);
        const CGOKreis* pKreisO = GraphikKreis(pObjekt);
        // Lines unbounded, circles whole.
        if (pKanteF && pKanteO)
            SchnittpunktKanteKante(*m_pBereich, *pKanteF, *pKanteO, feld, FALSE, FALSE);
        else if (pKanteF && pKreisO)
            SchnittpunkteKanteKreis(*m_pBereich, *pKanteF, *pKreisO, feld, FALSE, FALSE);
        else if (pKreisF && pKanteO)
            SchnittpunkteKreisKante(*m_pBereich, *pKreisF, *pKanteO, feld, FALSE, FALSE);
        else if (pKreisF && pKreisO)
            SchnittpunkteKreisKreis(*m_pBereich, *pKreisF, *pKreisO, feld, FALSE, FALSE);
        // Empty for parallel lines or circles that do not meet, and also when one of the two
        // objects is neither edge nor circle, as no branch above ran then.
        if (feld.GetSize() == 0)
            return false;
        std::vector<CPunkt2D> punkte;
        for (int i = 0; i < feld.GetSize(); ++i)
            punkte.push_back(*feld.GetAt(i));
        // A line meeting a circle at (-3, 4) and (3, 4) with the cursor at (2, 5) gives (3, 4).
        ergebnis = inModell(NaechsterPunkt(punkte, w));
        return true;
    }
    if (m_nFangModus == kLotpunkt)
    {
        // The perpendicular starts from a point; any other first object has no solution.
        const CPunkt* pPunkt = PunktVon(pErstes);
        if (!pPunkt)
            return false;
        // The foot on the edge's infinite line, in model space.
        if (const CKante* pKante = ObjektKante(pObjekt))
            return pKante->GetAnfangsPunkt() && pKante->GetZweitesObjekt() &&
                   GetLotfusspunkt(ergebnis, *pKante->GetAnfangsPunkt(), *pKante->GetZweitesObjekt(),
                                   *pPunkt);
        const CKreis* pKreis = KreisVon(pObjekt);
        if (!pKreis)
            return false;
        // The circle's point nearest to the point; from the centre there is no such point.
        const CKreis2D kreis(*m_pBereich, *pKreis);
        // Point and circle are compared in the projection, where the circle was built, and the
        // result goes back into the model.
        CPunkt2D p;
        m_pBereich->Projiziere(p, pPunkt);
        if (p.Abstand(kreis.GetMittelpunkt()) <= GeoEps())
            return false;
        double dAbstand = 0.0;
        // Circle of radius 5 around (0, 0) and point (6, 8): the result is (3, 4).
        ergebnis = inModell(kreis.NaechsterPunkt(p, dAbstand));
        return true;
    }
    std::optional<CPunkt2D> zweiter;
    CPunkt2D beruehrpunkt;
    // Modes without a construction end here with false as well.
    if (m_nFangModus != kTangentenpunkt || !KonstruiereTangente(pObjekt, w, beruehrpunkt, zweiter))
        return false;
    ergebnis = inModell(beruehrpunkt);
    // Set for two circles alone; with a point and a circle the tangent has a single touch point to
    // report.
    if (zweiter)
        zweiterBeruehrpunkt = inModell(*zweiter);
    return true;
}

bool CWZPunktAuswahlBase::KonstruiereTangente(const CGraphObj* pObjekt, const CPunkt2D& w, CPunkt2D& ergebnis,
                                              std::optional<CPunkt2D>& zweiterBeruehrpunkt) const
{
    const CKreis* pKreisF = KreisVon(m_pErstesObjekt);
    const CKreis* pKreisO = KreisVon(pObjekt);
    // The touch point on the circle of the tangent from the point, the one nearer to the cursor;
    // none from a point inside the circle or on it.
    const auto vomPunkt = [&](const CKreis& kreis, const CPunkt* pPunkt)
    {
        // Circle of radius 6 around (0, 0) and point (10, 0): the tangents touch at (3.6, 4.8) and
        // (3.6, -4.8), and a cursor above the axis gets the first.
        CPunkt2D p;
        return pPunkt &&
               CKreis2D(*m_pBereich, kreis).GetTangentenpunkt(m_pBereich->Projiziere(p, pPunkt), w, ergebnis);
    };
    if (pKreisO && pKreisF)
    {
        // The cursor chooses the side on the second circle, the first circle's click on the first;
        // none for nested or concentric circles.
        CPunkt2D aufErstem;
        if (!CKreis2D(*m_pBereich, *pKreisO)
                 .GetTangente(w, CKreis2D(*m_pBereich, *pKreisF), m_ErsterKreisKlick, aufErstem, ergebnis))
            return false;
        // The touch point on the first circle goes out separately, while ergebnis holds the one on
        // the circle under the cursor.
        zweiterBeruehrpunkt = aufErstem;
        return true;
    }
    // Point and circle may be chosen in either order; the result lies on the circle both times.
    if (pKreisO)
        return vomPunkt(*pKreisO, PunktVon(m_pErstesObjekt));
    return pKreisF && vomPunkt(*pKreisF, PunktVon(pObjekt));
}

// In the construction modes the found object and the offered point are two things: the object goes
// to m_pUnterCursor and m_pHover gets the constructed point, or null. In the other modes the base
// offers the found object itself.
void CWZPunktAuswahlBase::SetHover(CGraphObj* pObjekt)
{
    if (m_nFangModus != kSchnittpunkt && m_nFangModus != kLotpunkt && m_nFangModus != kTangentenpunkt)
    {
        CWZGOAuswahlBase::SetHover(pObjekt);
        return;
    }
    if (m_pUnterCursor)
    {
        // The bit goes first, since UpdateXOR reads it to decide what is drawn highlighted.
        m_pUnterCursor->ClearStatusBit(kHervorgehoben);
        UpdateXOR(nullptr);
    }
    m_pUnterCursor = pObjekt;
    if (pObjekt)
        pObjekt->SetStatusBit(kHervorgehoben);
    // Only a constructed point is offered: without one nothing is, so a click cannot take a point
    // constructed for an object the cursor has left. The touch point on the first circle belongs
    // to the point offered with it.
    CPunkt konstruiert;
    std::optional<CPunkt> zweiter;
    // Reset before the construction, so a touch point from an earlier pair of circles cannot be
    // joined to the new point.
    m_pZweiterBeruehrpunkt = nullptr;
    if (pObjekt && m_pErstesObjekt && Konstruiere(pObjekt, konstruiert, zweiter))
    {
        m_pHover = NeuerPunkt(konstruiert);
        m_pHover->SetStatusBit(kHervorgehoben);
        if (zweiter)
            m_pZweiterBeruehrpunkt = NeuerPunkt(*zweiter);
    }
    else
        m_pHover = nullptr;
    UpdateXOR(nullptr);
}

// ---- clicks

int CWZPunktAuswahlBase::SelectCurrent(CDC* pDC, int nExtra)
{
    // A construction takes two clicks: the first keeps the object under the cursor, the second
    // takes the point built from both.
    if (m_nFangModus == kSchnittpunkt || m_nFangModus == kLotpunkt || m_nFangModus == kTangentenpunkt)
    {
        if (!m_pUnterCursor)
            return kBehandelt;
        ZeigeHintergrund(pDC);
        // With the saved picture gone, the next UpdateXOR saves a new one.
        GibBitmapFrei();
        if (!m_pErstesObjekt)
        {
            m_pErstesObjekt = m_pUnterCursor;
            m_pErstesObjekt->SetStatusBit(kMarkiert);
            // A point in the perpendicular mode or a circle in the tangent mode also enters the
            // selection, as the start of the resulting line. The first object of an intersection
            // just helps to build the point and stays out.
            const bool bNimmtKandidat = (m_nFangModus == kLotpunkt && PunktVon(m_pErstesObjekt)) ||
                                        (m_nFangModus == kTangentenpunkt && KreisVon(m_pErstesObjekt));
            if (bNimmtKandidat && m_Kandidaten.GetSize() == 0)
                AddGraphObj(m_pErstesObjekt, TRUE);
            if (m_nFangModus == kSchnittpunkt)
                UpdateXOR(pDC);
            return kBehandelt;
        }
        // No solution for this pair: the click has no effect and the first object stays, so
        // another second object can be tried.
        if (!dynamic_cast<CGOPunkt*>(static_cast<CGraphObj*>(m_pHover)))
            return kBehandelt;
        if (m_nFangModus == kTangentenpunkt && m_pZweiterBeruehrpunkt)
        {
            // The tangent runs from its touch point on the first circle, which stands in the
            // circle's place when the circle was picked.
            const int n = m_Ausgewaehlt.GetSize();
            if (n > 0 && m_Ausgewaehlt.GetAt(n - 1) == m_pErstesObjekt)
                m_Ausgewaehlt.RemoveAt(n - 1);
            // Has to come before the hover point is added, so that the order follows the line: the
            // selection goes from the circle to T1 and then to T1, T2.
            m_Ausgewaehlt.Add(m_pZweiterBeruehrpunkt);
            m_pZweiterBeruehrpunkt = nullptr;
        }
        AddGraphObj(m_pHover, FALSE);
        // Both bits are cleared before the pointers are dropped. The next point then starts with a
        // new first object.
        m_pErstesObjekt->ClearStatusBit(kMarkiert);
        m_pErstesObjekt = nullptr;
        m_pUnterCursor->ClearStatusBit(kHervorgehoben);
        m_pUnterCursor = nullptr;
        return CWZGOAuswahlBase::SelectCurrent(pDC, nExtra);
    }
    if (m_pFangPunkt)
    {
        // Adds the new point made by the search and clears the member at once, so a second click
        // without a new search does not add it again.
        AddGraphObj(m_pFangPunkt, FALSE);
        m_pFangPunkt = nullptr;
    }
    const int nAntwort = CWZGOAuswahlBase::SelectCurrent(pDC, nExtra);
    GibBitmapFrei();
    if (nAntwort == kFertig)
        m_pBlatt->OnUpdate(nullptr, kHinweisPunktFertig, nullptr);
    return nAntwort;
}

// ---- feedback

void CWZPunktAuswahlBase::DrawSelection(CDC* pDC)
{
    AufFenster(pDC,
               [&](CDC& dc)
               {
                   for (int i = 0; i < m_Ausgewaehlt.GetSize(); ++i)
                       m_Ausgewaehlt.GetAt(i)->Paint(m_pBereich, &dc, TRUE);
                   if (m_nRueckmeldung != kPolygon && m_nRueckmeldung != kPolygon2)
                       return;
                   // Joins neighbours in the order of picking: four points give three lines, and
                   // the outline stays open. A pair with a circle in it is left out, as PunktVon
                   // gives null there.
                   for (int i = 1; i < m_Ausgewaehlt.GetSize(); ++i)
                   {
                       const CPunkt* a = PunktVon(m_Ausgewaehlt.GetAt(i - 1));
                       const CPunkt* b = PunktVon(m_Ausgewaehlt.GetAt(i));
                       if (a && b)
                           m_pBereich->ZeichneLinie(*a, *b, &dc, kVerbindungsStift, FALSE,
                                                    static_cast<COLORREF>(-1));
                   }
               });
}

// Draws the preview shape from the last selected point to the offered one. Without a selection, or
// with a hover that is no point, there is nothing to span.
void CWZPunktAuswahlBase::ZeichneGummiband(CDC* pDC)
{
    const int n = m_Ausgewaehlt.GetSize();
    CPunkt2D h;
    CPunkt2D l;
    if (n == 0 || !BlattPunkt(m_pHover, h))
        return;
    const bool bLinie =
        m_nRueckmeldung == kLinie || m_nRueckmeldung == kPolygon || m_nRueckmeldung == kPolygon2;
    // A picked circle: the line runs from the tangent's touch point on it.
    if (!BlattPunkt(m_Ausgewaehlt.GetAt(n - 1), l) && !(bLinie && BlattPunkt(m_pZweiterBeruehrpunkt, l)))
        return;
    if (bLinie)
    {
        XorLinie(l, h, pDC);
        return;
    }
    switch (m_nRueckmeldung)
    {
    case kRechteck:
        XorRechteck(l, h, FALSE, pDC);
        break;
    // The last selected point is the centre and the cursor lies on the circle.
    case kKreis:
        XorKreis(l, h, pDC);
        break;
    // With one point at (0, 0) and the cursor at (10, 0) the circle has its centre at (5, 0). With
    // more than two points nothing is drawn.
    case kBogen:
        // One point: the circle on the diameter to the cursor; two: the arc through both to it.
        if (n == 1)
            XorKreis(0.5 * (l + h), h, pDC);
        else if (n == 2)
            ZeichneBogen(h, pDC);
        break;
    default:
        break;
    }
}

// Needs two selected elements, which the caller has checked, and a valid DC. Nothing is drawn if
// one of them is no point.
void CWZPunktAuswahlBase::ZeichneBogen(const CPunkt2D& h, CDC* pDC)
{
    CPunkt2D p0;
    CPunkt2D p1;
    if (!BlattPunkt(m_Ausgewaehlt.GetAt(0), p0) || !BlattPunkt(m_Ausgewaehlt.GetAt(1), p1))
        return;
    // Three points on a line make no arc.
    const CPunkt2D u = p1 - p0;
    const CPunkt2D v = h - p0;
    // The cross product is twice the triangle's area. For p0 (0, 0) and p1 (4, 0), h (2, 2) gives
    // 8 and an arc, h (2, 0) gives 0 and none. Coinciding points give 0 too.
    if (std::fabs(u.x * v.y - u.y * v.x) <= GeoEps2())
        return;
    CKreis2D bogen;
    bogen.SetzeBogenDurch(p0, h, p1);
    const CRefPointer<CGOKreis> kreis(new CGOKreis(0, 0, 1, ModellKreis(bogen)));
    // Painted normally and not inverted, so a second drawing does not remove it; that takes the
    // saved background.
    kreis->Paint(m_pBereich, pDC, FALSE);
}

// Draws by the state of the objects: with something highlighted the feedback goes on top of the
// picture, otherwise the saved background comes back with the selection on it. Callers therefore
// set or clear kHervorgehoben first. Without a DC and without a window it does nothing.
void CWZPunktAuswahlBase::UpdateXOR(CDC* pDC)
{
    std::optional<CClientDC> fenster;
    if (!pDC && m_pBlatt->GetSafeHwnd())
        pDC = &fenster.emplace(m_pBlatt);
    if (!pDC)
        return;
    // Drawing the feedback must not throw: the tool goes on without it.
    SwallowExceptions(
        [&]
        {
            const auto hervorgehoben = [](const CGraphObj* p) { return p && p->GetGesamtStatus(kHervorgehoben); };
            // Saved before the first feedback is drawn and then kept, so the copy does not contain
            // the highlights it is meant to remove.
            if (!HatHintergrund())
                SichereHintergrund(*pDC);
            if (hervorgehoben(m_pHover) || hervorgehoben(m_pUnterCursor))
            {
                // Shows both objects of a construction, also before a point can be built from
                // them.
                if (m_nFangModus == kSchnittpunkt || m_nFangModus == kLotpunkt || m_nFangModus == kTangentenpunkt)
                    for (CGraphObj* pObjekt : {static_cast<CGraphObj*>(m_pErstesObjekt),
                                               static_cast<CGraphObj*>(m_pUnterCursor)})
                        if (pObjekt)
                            pObjekt->Paint(m_pBereich, pDC, TRUE);
                // A hover that is no point is not painted here, and ZeichneGummiband skips it as
                // well.
                if (PunktVon(m_pHover))
                    m_pHover->Paint(m_pBereich, pDC, TRUE);
                ZeichneGummiband(pDC);
            }
            else
            {
                // The background must come first, as it would cover a selection drawn before it.
                ZeigeHintergrund(pDC);
                DrawSelection(pDC);
            }
        },
        "Fehler in\n>> CWZPunktAuswahlBase::UpdateXOR <<");
}
