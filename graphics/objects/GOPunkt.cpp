/*
 * Implements a point marker that holds a reference to a point object and draws it as a symbol of a
 * given kind. Collecting from a marker hands out a fresh marker on the same point object, not on a
 * copy. The marker itself reports no pick distance; a rectangle selection tests its point
 * projected onto the sheet.
 */
#include "graphics/objects/GOPunkt.h"

#include "core/GraphObjArray.h"
#include "geometry/Rect2D.h"
#include "geometry/ZeichenBereich.h"
#include "platform/gdi/DC.h"

#include <limits>

CGOPunkt::CGOPunkt(WORD wStift, WORD wLayer, CObjPunkt* pPunkt, WORD wArt) : m_pPunkt(pPunkt), m_wArt(wArt)
{
    SetStift(wStift);
    SetLayer(wLayer);
}

// The status is taken from the root object, so a point collected from a nested part carries the
// state of the whole object.
CGOPunkt::CGOPunkt(const CGraphObj& quelle, CObjPunkt* pPunkt, WORD wArt) : m_pPunkt(pPunkt), m_wArt(wArt)
{
    SetStatus(quelle.GetRootObjekt()->GetStatus());
}

CGOPunkt::CGOPunkt(const CGOPunkt& quelle, CObjPunkt* pPunkt) : m_pPunkt(pPunkt), m_wArt(quelle.m_wArt)
{
    UebernimmDarstellung(quelle);
    // Set last, so the new marker ends up visible whatever the takeover of the display data did.
    SetStatus(CGraphObjDaten::GO_SICHTBAR);
}

WORD CGOPunkt::SammlePunkte(const CZeichenBereich*, CGraphObjArray* pArray)
{
    pArray->Add(new CGOPunkt(*this, m_pPunkt, kArtGesammelt));
    return 1;
}

int CGOPunkt::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    // A marker without a point counts as painted, not as a failure.
    if (!pBereich || !m_pPunkt)
        return TRUE;
    if (pDC && pDC->IsPrinting() && GetLayer() == kLayerNurBildschirm)
        return TRUE;
    const BOOL bGewaehlt = SelectStift(pDC, bStift);
    const BOOL bHervorgehoben =
        GetGesamtStatus(CGraphObjDaten::GO_AUSGEWAEHLT | CGraphObjDaten::GO_VORAUSGEWAEHLT);
    // Only the drawn symbol changes with the selection; m_wArt stays 16, so the marker returns to
    // its own symbol when deselected.
    const int nSymbol = (m_wArt == kArtMarke && bHervorgehoben) ? kArtGesammelt : m_wArt;
    const_cast<CZeichenBereich*>(pBereich)->ZeichnePunkt(*m_pPunkt, nSymbol, pDC, CZeichenBereich::kKeinStift,
                                                         GetGesamtStatus(CGraphObjDaten::GO_INVERTIERT),
                                                         CZeichenBereich::kStiftfarbe);
    // The pen is put back only when SelectStift reported that it chose one.
    if (bGewaehlt)
        ResetStift(pDC);
    return TRUE;
}

BOOL CGOPunkt::IstImRechteck(const CZeichenBereich* pBereich, const CRect2D* pRect, int)
{
    if (!pBereich || !m_pPunkt)
        return FALSE;
    // The point is projected anew at each call, so a moved point is tested where it now lies.
    CPunkt2D p;
    return pRect->Enthaelt(pBereich->ModellZuBlatt(p, m_pPunkt), TRUE);
}

BOOL CGOPunkt::GetAbstand(const CZeichenBereich*, const CPunkt2D*, double* pAbstand)
{
    *pAbstand = std::numeric_limits<double>::max();
    return FALSE;
}
