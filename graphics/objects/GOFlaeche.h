// CGOFlaeche: a face of a drawing, a polygon of model points with a pen and a layer. The least that
// the arrays' creation operations need of the face objects: it offers itself as a face and draws its
// outline.
#pragma once

#include "core/GraphObj.h"
#include "geometry/Punkt.h"

#include <vector>

class CGOFlaeche : public CGraphObj
{
public:
    CGOFlaeche(WORD wStift, WORD wLayer, const CPunkt* pPunkte, int nAnzahl);

    WORD SammleFlaechen(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    BOOL GetRect(const CZeichenBereich* pBereich, CRect2D* pRect) override;

    const std::vector<CPunkt>& GetPunkte() const { return m_Punkte; }

private:
    std::vector<CPunkt> m_Punkte;
};
