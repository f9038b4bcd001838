// CGORegion: a face-like object whose area is computed: polygons are added to it as positive or
// negative parts, and the polygon booleans combine them, on first need, into result faces that are
// painted with the region's hatch. The architecture drawing fills its rooms with these (the room
// outline less the walls).
#pragma once

#include "core/GraphObj.h"
#include "core/RefObjectArray.h"
#include "geometry/ObjPunkt.h"
#include "geometry/areas/Flaeche.h"

class CGORegion : public CGraphObj
{
public:
    // The value is kept for the creator.
    explicit CGORegion(int nWert);

    // A face through the points (one curve, its plane through them) added as a positive or as a
    // negative part.
    void AddFlaeche(CRefObjectArray<CObjPunkt>& punkte);
    void SubFlaeche(CRefObjectArray<CObjPunkt>& punkte);
    // The positive parts less the negative ones; computed anew after a part was added.
    CRefObjectArray<CFlaeche> GetFlaechen();
    void Berechne();

    void SetSchraffur(int nArt) { m_nSchraffur = nArt; }
    int GetSchraffur() const { return m_nSchraffur; }
    int GetWert() const { return m_nWert; }
    // The model object the region shows, for the creator.
    void SetModellObjekt(CGraphObj* pObjekt) { m_pModellObjekt = pObjekt; }
    CGraphObj* GetModellObjekt() const override { return m_pModellObjekt; }

    // Every result face as a face object of this region with the region's hatch; TRUE.
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    // Widens the given rectangle by the outer curves of the result faces; TRUE, the rectangle left
    // as it was when there are none.
    BOOL GetRect(const CZeichenBereich* pBereich, CRect2D* pRect) override;
    // A marker on a copy of every edge's start, and a copy of every edge, over all curves.
    WORD SammlePunkte(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    WORD SammleKanten(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;

private:
    void AktualisiereWennNoetig() const;
    // Calls f with every edge of every curve of every result face, read along its curve.
    template <class F> void FuerJedeKante(F f) const;

    mutable CRefObjectArray<CFlaeche> m_Ergebnis;
    CRefObjectArray<CFlaeche> m_Plus;
    CRefObjectArray<CFlaeche> m_Minus;
    int m_nWert;
    mutable BOOL m_bVeraendert = TRUE;
    int m_nSchraffur = 0;
    CRefPointer<CGraphObj> m_pModellObjekt;
};
