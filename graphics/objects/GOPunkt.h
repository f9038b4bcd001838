// CGOPunkt: a point marker at a model point. Every collector of snap points hands these out, so the
// snapping and point-picking tools get them back from a drawing's objects; the marker shares the
// model's point object, so moving the point moves the marker.
#pragma once

#include "core/GraphObj.h"
#include "geometry/GitterObj.h"
#include "geometry/ObjPunkt.h"

class CGOPunkt : public CGraphObj, public CPunktGitterObj
{
public:
    // The kind of every collected point; kind 16 is drawn as this while selected.
    static constexpr WORD kArtGesammelt = 15;
    static constexpr WORD kArtMarke = 16;
    // Shown on the screen only, never printed.
    static constexpr WORD kLayerNurBildschirm = 71;

    // A marker with its own pen and layer.
    CGOPunkt(WORD wStift, WORD wLayer, CObjPunkt* pPunkt, WORD wArt);
    // A collected point: the status word of pQuelle's topmost owner, no owner of its own.
    CGOPunkt(const CGraphObj& quelle, CObjPunkt* pPunkt, WORD wArt);
    // The source's marker at another point: its owner, own pen, own layer and kind, visible.
    CGOPunkt(const CGOPunkt& quelle, CObjPunkt* pPunkt);

    CGraphObj* GetGOPunkt() override { return this; }
    CPunkt* GetMathSet() override { return m_pPunkt; }
    WORD SammlePunkte(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    // The point on the sheet inside the rectangle, borders included, whole or not.
    BOOL IstImRechteck(const CZeichenBereich* pBereich, const CRect2D* pRect, int nModus) override;
    // A marker has no rectangle and is not picked itself: its point is.
    BOOL GetRect(const CZeichenBereich*, CRect2D*) override { return FALSE; }
    BOOL GetAbstand(const CZeichenBereich*, const CPunkt2D*, double* pAbstand) override;

    CObjPunkt* GetPunkt() const { return m_pPunkt; }
    WORD GetArt() const { return m_wArt; }

private:
    CRefPointer<CObjPunkt> m_pPunkt;
    WORD m_wArt;
};
