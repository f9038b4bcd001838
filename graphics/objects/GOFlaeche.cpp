#include "graphics/objects/GOFlaeche.h"

#include "core/GraphObjArray.h"
#include "geometry/Rect2D.h"
#include "geometry/ZeichenBereich.h"

CGOFlaeche::CGOFlaeche(WORD wStift, WORD wLayer, const CPunkt* pPunkte, int nAnzahl)
    : CGraphObj(nullptr, CGraphObjDaten::GO_SICHTBAR, 0), m_Punkte(pPunkte, pPunkte + nAnzahl)
{
    SetStift(wStift);
    SetLayer(wLayer);
}

WORD CGOFlaeche::SammleFlaechen(const CZeichenBereich*, CGraphObjArray* pArray)
{
    pArray->Add(this);
    return 1;
}

int CGOFlaeche::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    if (!pBereich || m_Punkte.size() < 2)
        return 0;
    const BOOL bGewaehlt = SelectStift(pDC, bStift);
    auto* pZiel = const_cast<CZeichenBereich*>(pBereich);
    for (std::size_t i = 0; i < m_Punkte.size(); ++i)
        pZiel->ZeichneLinie(m_Punkte[i], m_Punkte[(i + 1) % m_Punkte.size()], pDC, CZeichenBereich::kKeinStift, FALSE,
                            CZeichenBereich::kStiftfarbe);
    if (bGewaehlt)
        ResetStift(pDC);
    return 1;
}

BOOL CGOFlaeche::GetRect(const CZeichenBereich* pBereich, CRect2D* pRect)
{
    if (!pBereich || m_Punkte.empty())
        return FALSE;
    CPunkt2D p;
    pBereich->Projiziere(p, &m_Punkte.front());
    pRect->Set(p, p);
    for (const CPunkt& punkt : m_Punkte)
        pRect->Erweitere(pBereich->Projiziere(p, &punkt));
    return TRUE;
}
