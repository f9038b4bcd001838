// CGraphObjArray: the owning list of graphic objects that drawings, snap tools and picking work on,
// indexed from 0. The operations that make graphic objects into it and carry snap geometry into
// another work area need the drawing side: they are defined in graphics/GraphObjArrayZeichnen.cpp.
#pragma once

#include "core/GraphObj.h"

class CGraphObjArray : public CRefObjectArray<CGraphObj>
{
public:
    CGraphObjArray();
    CGraphObjArray(const CRefObjectArray<CGraphObj>& other);
    CGraphObjArray(const CGraphObjArray& other) : CGraphObjArray(static_cast<const CRefObjectArray<CGraphObj>&>(other)) {}
    CGraphObjArray& operator=(const CRefObjectArray<CGraphObj>& other);
    CGraphObjArray& operator=(const CGraphObjArray& other)
    {
        return *this = static_cast<const CRefObjectArray<CGraphObj>&>(other);
    }
    CGraphObjArray& operator+=(const CRefObjectArray<CGraphObj>& other);

    // The index of the object, -1 when it is not in the array.
    int Find(const CGraphObj* pObjekt) const { return CRefObjectArray<CGraphObj>::Find(pObjekt); }

    // Every element collects into the output in the area; the sum of the counts.
    WORD SammlePunkteImBereich(const CZeichenBereich* pBereich, CGraphObjArray* pOut) const;
    WORD SammleKantenImBereich(const CZeichenBereich* pBereich, CGraphObjArray* pOut) const;
    WORD SammleTexteImBereich(const CZeichenBereich* pBereich, CGraphObjArray* pOut) const;
    WORD SammleKreiseImBereich(const CZeichenBereich* pBereich, CGraphObjArray* pOut) const;
    WORD SammleFlaechenImBereich(const CZeichenBereich* pBereich, CGraphObjArray* pOut) const;

    // Clears selected and pre-selected on every element and every object linked with it.
    void Abwaehlen();
    // Keeps the elements whose root lies on layer 21 (DXF) or fits an object of the relation
    // array; nothing happens for an empty relation array.
    void BehalteZugehoerige(const CRefObjectArray<CGraphObj>& beziehungen);

    // Paints every element with its pen, from the first to the last; without a device context each
    // draws into the window of the area's sheet.
    void PaintAlle(const CZeichenBereich* pBereich, CDC* pDC) const;
};
