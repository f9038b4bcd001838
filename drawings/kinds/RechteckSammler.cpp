/*
 * Unites extents into a caller's rectangle, which the first extent replaces and later ones widen.
 */
#include "drawings/kinds/RechteckSammler.h"

#include "drawings/area/ArbeitsBereich.h"

#include <algorithm>

CRechteckSammler::CRechteckSammler(const CArbeitsBereich* pBereich, CRect2D& rect)
    : m_pBereich(pBereich), m_Rect(rect)
{
    m_Rect.SetLeer();
}

void CRechteckSammler::Vereinige(CGraphObj* pObjekt)
{
    if (!pObjekt)
        return;
    // The flag falls only once GetRect answers nonzero; until then the next object is again
    // treated as the first.
    if (m_bLeer)
        m_bLeer = !pObjekt->GetRect(m_pBereich, &m_Rect);
    else
        pObjekt->ErweitereRect(m_pBereich, &m_Rect);
}

void CRechteckSammler::Vereinige(const CPunkt2D& p)
{
    if (m_bLeer)
        m_Rect = CRect2D(p, p);
    else
        m_Rect = CRect2D(std::min(m_Rect.GetMin().x, p.x), std::min(m_Rect.GetMin().y, p.y),
                         std::max(m_Rect.GetMax().x, p.x), std::max(m_Rect.GetMax().y, p.y));
    m_bLeer = false;
}

void CRechteckSammler::StandardWennLeer()
{
    // A collected rectangle can itself count as empty, so both are tested.
    if (m_bLeer || m_Rect.IsLeer())
        m_Rect = CRect2D(-1.0, -1.0, 10.0, 10.0);
}
