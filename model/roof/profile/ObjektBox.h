// CObjektBox: the axis-parallel box of a body in a given frame: every corner of the faces' outer
// curves taken through the matrix. Members use it for their extents in their own frame. Invalid
// without a body, without a matrix or when the body has no corner.
#pragma once

#include "geometry/Punkt.h"

class CDataBaseObject;
class CMatrix;
class CObjectSystem;

class CObjektBox
{
public:
    // The body is read as a CMultiPlane; neither it nor the matrix is kept beyond the object.
    CObjektBox(CDataBaseObject* pObjekt, CMatrix* pMatrix);
    // The system's matrix; a null system gives an invalid box.
    CObjektBox(CDataBaseObject* pObjekt, CObjectSystem* pSystem);

    // The two corners when the box is valid; the arguments stay untouched otherwise.
    int GetMinMax(CPunkt& minimum, CPunkt& maximum) const;
    int IsGueltig() const { return m_nGueltig; }

private:
    int Berechne();

    int m_nGueltig = 0;
    CDataBaseObject* m_pObjekt;
    CMatrix* m_pMatrix;
    CPunkt m_Minimum;
    CPunkt m_Maximum;
};
