// CGOBohrMultiPlane: the drawing of a drilling of a timber member. Members hand one out for each of
// their drilling bodies: it draws the body, measures picks against its edges and offers its edge
// ends and edges for snapping, each together with the drilling axis.
#pragma once

#include "core/GraphObj.h"
#include "core/RefPointer.h"
#include "geometry/solids/BohrMultiPlane.h"

class CGOBohrMultiPlane : public CGraphObj
{
public:
    // Status bit of the axis ends among the collected points: drawn dotted.
    static constexpr DWORD kAchsStatus = 0x20;

    // Owned by pOwner, visible; with bBesitzt the object holds the body until it goes. Without a
    // body every operation does nothing.
    CGOBohrMultiPlane(CGraphObj* pOwner, CBohrMultiPlane* pKoerper, BOOL bBesitzt);

    CBohrMultiPlane* GetKoerper() const { return m_pKoerper; }

    // The body's edges in this object's pen; TRUE, with a body or without.
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    BOOL GetRect(const CZeichenBereich* pBereich, CRect2D* pRect) override;
    // The smallest distance to an edge whose foot of the perpendicular lies on it, however far: a
    // drilling is picked wherever it is the nearest.
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;
    // The body's edge ends, then the two axis ends marked kAchsStatus; the number of all of them.
    WORD SammlePunkte(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    // The edges of every face (an edge of two faces twice), owned by this object, then the axis; the
    // number of the face edges.
    WORD SammleKanten(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;

private:
    CPtr<CBohrMultiPlane> m_pKoerper;
    CRefPointer<CBohrMultiPlane> m_pEigenerKoerper;
};
