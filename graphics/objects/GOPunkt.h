// CGOPunkt: a snap point of a drawing, a marker at a shared model point. The least that the arrays'
// snap collectors need of the point objects: it offers itself as a snap point and draws a small cross.
#pragma once

#include "core/GraphObj.h"
#include "geometry/ObjPunkt.h"

class CGOPunkt : public CGraphObj
{
public:
    // A marker of the kind at the point, owned by pOwner, with the status of the owner's root.
    CGOPunkt(CGraphObj* pOwner, CObjPunkt* pPunkt, WORD wArt);
    // The source's marker at another point: its owner, own pen, own layer and kind, visible.
    CGOPunkt(const CGOPunkt& quelle, CObjPunkt* pPunkt);

    CGraphObj* GetGOPunkt() override { return this; }
    WORD SammlePunkte(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    BOOL GetRect(const CZeichenBereich* pBereich, CRect2D* pRect) override;
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;

    CObjPunkt* GetPunkt() const { return m_pPunkt; }
    WORD GetArt() const { return m_wArt; }

private:
    CRefPointer<CObjPunkt> m_pPunkt;
    WORD m_wArt;
};
