// CGOCadObj: a free CAD element that the user draws on a sheet beside the building model, and its
// six kinds. This is the least that the object tests need of them; the graphic-objects subsystem
// fills them in with their geometry, placement and drawing.
#pragma once

#include "core/store/DataBaseObject.h"

class CGOCadObj : public CDataBaseObject
{
    DECLARE_DYNAMIC(CGOCadObj)
};
DECLARE_RUNTIME_CLASS_OF(CGOCadObj)

#define TAM_DECLARE_CAD_OBJEKT(class_name)                                                                   \
    class class_name : public CGOCadObj                                                                      \
    {                                                                                                        \
        DECLARE_DYNAMIC(class_name)                                                                          \
    };                                                                                                       \
    DECLARE_RUNTIME_CLASS_OF(class_name)

TAM_DECLARE_CAD_OBJEKT(CGOCadGelaende)
TAM_DECLARE_CAD_OBJEKT(CGOCadPlane)
TAM_DECLARE_CAD_OBJEKT(CGOCadPolyline)
TAM_DECLARE_CAD_OBJEKT(CGOCadRectangle)
TAM_DECLARE_CAD_OBJEKT(CGOCadCircle)
TAM_DECLARE_CAD_OBJEKT(CGOCadLine)

#undef TAM_DECLARE_CAD_OBJEKT
