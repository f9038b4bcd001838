#include "drawings/kinds/RechteckSammler.h"

#include "drawings/area/ArbeitsBereich.h"

CRechteckSammler::CRechteckSammler(const CArbeitsBereich* pBereich, CRect2D& rect)
    : m_pBereich(pBereich), m_Rect(rect)
{
    m_Rect.SetLeer();
}

void CRechteckSammler::Vereinige(CGraphObj* pObjekt)
{
    if (!pObjekt)
        return;
    if (m_bLeer)
        m_bLeer = !pObjekt->GetRect(m_pBereich, &m_Rect);
    else
        pObjekt->ErweitereRect(m_pBereich, &m_Rect);
}

void CRechteckSammler::StandardWennLeer()
{
    if (m_bLeer || m_Rect.IsLeer())
        m_Rect = CRect2D(-1.0, -1.0, 10.0, 10.0);
}
