// CGraphObj: the drawable-object base between CRefObject and the stored objects, with the members
// the object model relies on and the graphic part that persistent objects store. The
// graphic-objects subsystem fills in the drawing itself.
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

    // The display data, made on first use.
    CGraphObjDaten& GetGraphObjDaten();
    void SetStift(WORD nStift);

    // The graphic part that persistent objects store or read first: version 10, then colour, pen,
    // the model objects shown, coordinate kind, an old flag word, layer, whether an area identifier
    // follows, tag and the identifier. Versions 1 to 10 are read, each holding the fields that
    // version had; a newer version is a bad schema, since the fields after it could not be found.
    void Serialize(CArchive& ar) override;

    // Display data, made on first use by GetGraphObjDaten.
    CRefPointer<CGraphObjDaten> m_pDaten;
    CRefPointer<COGLDaten> m_pOGLDaten;
    CPtr<CGraphObj> m_pOwner;
};
// It has no run-time class of its own; its arrays keep a name of their own.
DECLARE_RUNTIME_CLASS_OF_AS(CGraphObj, RUNTIME_CLASS(CRefObject))
DECLARE_REFOBJECTARRAY_NAME(CGraphObj, "CRefObjectArray_CGraphObj")
