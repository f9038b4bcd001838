// CSelArray: a selection set of a work sheet: graphic objects shown highlighted while tools run (the
// picks so far, the points of a dimension being entered), with the key of the command or tool that
// made it and whether it is flagged (dropped when the next tool starts or the sheet rebuilds).
#pragma once

#include "core/GraphObjArray.h"
#include "core/RefObject.h"
#include "core/RefPointer.h"

class CDC;
class CZeichenBereich;

class CSelArray : public CRefObject
{
public:
    CSelArray(UINT nSchluessel, BOOL bMarkiert, BOOL bAusWahl);
    // Its objects go back to their normal display.
    ~CSelArray() override;
    CSelArray(const CSelArray&) = delete;
    CSelArray& operator=(const CSelArray&) = delete;

    // Takes every object back to its normal display and empties the set.
    void Leeren();
    // Paints the objects, in their selected display, through the area.
    void Zeichne(const CZeichenBereich& bereich, CDC* pDC) const;

    CRefPointer<CGraphObjArray> m_Objekte;
    UINT m_uiSchluessel;
    int m_bMarkiert;
    int m_bAusWahl;
};
DECLARE_RUNTIME_CLASS_OF_AS(CSelArray, RUNTIME_CLASS(CRefObject))
DECLARE_REFOBJECTARRAY_NAME(CSelArray, "CRefObjectArray_CSelArray")
