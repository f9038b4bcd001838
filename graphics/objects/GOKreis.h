// CGOKreis: a circular arc in a work area's drawing plane: a centre in the model, a start angle and
// a sweep counter-clockwise, and a radius in drawing units. The least that the dimensions need of
// the circle objects; it draws as a polyline.
#pragma once

#include "core/GraphObj.h"
#include "geometry/Punkt.h"

#include <vector>

class CGOKreis : public CGraphObj
{
public:
    CGOKreis(CGraphObj* pOwner, const CPunkt& mitte, double dStartWinkel, double dOeffnung, double dRadius);

    CGraphObj* GetGOKreis() override { return this; }
    WORD SammleKreise(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    BOOL GetRect(const CZeichenBereich* pBereich, CRect2D* pRect) override;
    // The distance to the arc; false for a point off its sweep.
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;

    double GetStartWinkel() const { return m_dStartWinkel; }
    double GetOeffnung() const { return m_dOeffnung; }
    double GetRadius() const { return m_dRadius; }

private:
    // The points of the polyline in drawing coordinates.
    std::vector<CPunkt2D> Bogenpunkte(const CZeichenBereich* pBereich) const;

    CPunkt m_Mitte;
    double m_dStartWinkel;
    double m_dOeffnung;
    double m_dRadius;
};
