/*
 * Makes a drilling body drawable, pickable and snappable by walking its sets of edges and points.
 * All methods work through m_pKoerper, whether the body is borrowed or held, and do nothing
 * without it. The collecting methods append to the caller's array: some entries are new objects,
 * others are the body's own edges, whose owner and status they change.
 */
#include "graphics/objects/GOBohrMultiPlane.h"

#include "core/GraphObjArray.h"
#include "geometry/ObjKante.h"
#include "geometry/Punkt2D.h"
#include "geometry/SetElemente.h"
#include "geometry/ZeichenBereich.h"
#include "geometry/areas/Flaeche.h"
#include "graphics/objects/GOPunkt.h"

#include <cfloat>

namespace
{
// The snap-point kind of the drilling's points.
constexpr WORD kPunktSymbol = 15;
} // namespace

CGOBohrMultiPlane::CGOBohrMultiPlane(CGraphObj* pOwner, CBohrMultiPlane* pKoerper, BOOL bBesitzt)
    : CGraphObj(pOwner, CGraphObjDaten::GO_SICHTBAR, 0), m_pKoerper(pKoerper)
{
    if (bBesitzt)
        m_pEigenerKoerper = pKoerper;
}

int CGOBohrMultiPlane::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    if (!m_pKoerper || !m_pKoerper->GetGeoSet())
        return TRUE;
    const BOOL bGewaehlt = SelectStift(pDC, bStift);
    // The edges are told not to select a pen, so they all use the one selected above; it is reset
    // only if it was selected here.
    for (CObjKante* pKante : SetElemente(m_pKoerper->GetKantenSet()))
        pKante->Paint(pBereich, pDC, FALSE);
    if (bGewaehlt)
        ResetStift(pDC);
    return TRUE;
}

BOOL CGOBohrMultiPlane::GetRect(const CZeichenBereich* pBereich, CRect2D* pRect)
{
    return m_pKoerper ? m_pKoerper->GetRect(pBereich, pRect) : FALSE;
}

// Distances are measured on the sheet. For an edge from (0,0) to (4,0) the point (3,1) is 1 away,
// while (5,1) has its foot outside the edge and does not count. If no edge counts, the answer is
// FALSE and the distance stays at DBL_MAX.
BOOL CGOBohrMultiPlane::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    if (!m_pKoerper || !m_pKoerper->GetGeoSet() || !pBereich || !pPunkt || !pAbstand)
        return FALSE;
    BOOL bTreffer = FALSE;
    *pAbstand = DBL_MAX;
    for (const CObjKante* pKante : SetElemente(m_pKoerper->GetKantenSet()))
    {
        const CObjPunkt* pStart = pKante->GetAnfangsPunkt();
        const CObjPunkt* pEnde = pKante->GetEndPunkt();
        if (!pStart || !pEnde)
            continue;
        CPunkt2D a, b, fuss;
        pBereich->ModellZuBlatt(a, pStart);
        pBereich->ModellZuBlatt(b, pEnde);
        double dAbstand = 0.0;
        if (pPunkt->AbstandZurStrecke(a, b, fuss, dAbstand))
        {
            *pAbstand = std::min(*pAbstand, dAbstand);
            bTreffer = TRUE;
        }
    }
    return bTreffer;
}

WORD CGOBohrMultiPlane::SammlePunkte(const CZeichenBereich*, CGraphObjArray* pArray)
{
    if (!m_pKoerper || !m_pKoerper->GetGeoSet() || !pArray)
        return 0;
    WORD wAnzahl = 0;
    for (CObjPunkt* pPunkt : SetElemente(m_pKoerper->GetPunktSet()))
        if (pPunkt->IsKantenEnde())
        {
            CGOPunkt* pGO = new CGOPunkt(*this, pPunkt, kPunktSymbol);
            // The edge ends are there for snapping and are not to be drawn, unlike the axis ends
            // below, which keep their visible status.
            pGO->ClearStatusBit(CGraphObjDaten::GO_SICHTBAR);
            pArray->Add(pGO);
            ++wAnzahl;
        }
    for (const CPunkt& p : {m_pKoerper->GetStartPunkt(), m_pKoerper->GetEndPunkt()})
    {
        // The body gives its axis ends as plain points, so each needs a new CObjPunkt. They are
        // counted: 16 edge ends make an answer of 18.
        CGOPunkt* pGO = new CGOPunkt(*this, new CObjPunkt(p), kPunktSymbol);
        pGO->SetStatusBit(kAchsStatus);
        pArray->Add(pGO);
        ++wAnzahl;
    }
    return wAnzahl;
}

WORD CGOBohrMultiPlane::SammleKanten(const CZeichenBereich*, CGraphObjArray* pArray)
{
    if (!m_pKoerper || !pArray)
        return 0;
    WORD wAnzahl = 0;
    for (int i = 1; i <= m_pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche* pFlaeche = m_pKoerper->GetFlaeche(i);
        for (int k = 1; k <= pFlaeche->GetAnzahlKanten(); ++k)
        {
            CObjKante* pKante = pFlaeche->GetKante(k, TRUE);
            // This is the body's own edge, not a copy, so the new owner and the cleared status
            // stay with it after the call.
            pKante->SetOwner(this);
            pKante->ClearStatusBit(CGraphObjDaten::GO_SICHTBAR);
            pArray->Add(pKante);
            ++wAnzahl;
        }
    }
    // The axis is added without being counted: two faces of four edges answer 8, while the array
    // grows by 9.
    pArray->Add(new CObjKante(m_pKoerper->GetStartPunkt(), m_pKoerper->GetEndPunkt(), this));
    return wAnzahl;
}
