// CGraphObj: the drawable-object base between CRefObject and the stored objects, with the members
// the object model relies on. The graphic-objects subsystem fills in the drawing itself.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"

class CGraphObjDaten;
class COGLDaten;

class CGraphObj : public CRefObject
{
public:
    CGraphObj() = default;
    // Members die in reverse order: the owner is emptied first, then the OpenGL data and then the
    // display data are released, before the CRefObject part dies.
    ~CGraphObj() override = default;

    // Display data, made on first use by the graphic-object code.
    CRefPointer<CGraphObjDaten> m_pDaten;
    CRefPointer<COGLDaten> m_pOGLDaten;
    CPtr<CGraphObj> m_pOwner;
};
// It has no run-time class of its own; its arrays keep a name of their own.
DECLARE_RUNTIME_CLASS_OF_AS(CGraphObj, RUNTIME_CLASS(CRefObject))
DECLARE_REFOBJECTARRAY_NAME(CGraphObj, "CRefObjectArray_CGraphObj")
