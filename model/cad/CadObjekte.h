// CGOCadObj: a free CAD element that the user draws on a sheet beside the building model, and its
// six kinds. This is the least that the object tests need of them; the graphic-objects subsystem
// fills them in with their geometry, placement and drawing.
#pragma once

#include "core/store/DataBaseObject.h"
#include "geometry/circles/Kreis.h"
#include "graphics/objects/GORegion.h"
#include "values/Int.h"

class CGOCadObj : public CDataBaseObject
{
    DECLARE_DYNAMIC(CGOCadObj)
public:
    // Whether the element draws its reference point.
    const Int& GetReferenzpunktZeichnen() const { return m_ReferenzpunktZeichnen; }
    virtual void SetReferenzpunktZeichnen(const Int& wert) { m_ReferenzpunktZeichnen = wert; }
    // The region the element shows, or null; the drawing area offers it with the element.
    CGORegion* GetRegion() const { return m_pRegion; }

protected:
    void SetRegion(CGORegion* pRegion) { m_pRegion = pRegion; }

private:
    Int m_ReferenzpunktZeichnen{0};
    CRefPointer<CGORegion> m_pRegion;
};
DECLARE_RUNTIME_CLASS_OF(CGOCadObj)

#define TAM_DECLARE_CAD_OBJEKT(class_name)                                                                   \
    class class_name : public CGOCadObj                                                                      \
    {                                                                                                        \
        DECLARE_DYNAMIC(class_name)                                                                          \
    };                                                                                                       \
    DECLARE_RUNTIME_CLASS_OF(class_name)

TAM_DECLARE_CAD_OBJEKT(CGOCadPlane)
TAM_DECLARE_CAD_OBJEKT(CGOCadPolyline)
TAM_DECLARE_CAD_OBJEKT(CGOCadRectangle)
TAM_DECLARE_CAD_OBJEKT(CGOCadLine)

#undef TAM_DECLARE_CAD_OBJEKT

// A full circle or an arc.
class CGOCadCircle : public CGOCadObj
{
    DECLARE_DYNAMIC(CGOCadCircle)
public:
    CKreis& GetKreis() { return m_Kreis; }
    const CKreis& GetKreis() const { return m_Kreis; }

private:
    CKreis m_Kreis;
};
DECLARE_RUNTIME_CLASS_OF(CGOCadCircle)

// The terrain line of a section: a hatched strip along a line or a hatched rectangle.
class CGOCadGelaende : public CGOCadObj
{
    DECLARE_DYNAMIC(CGOCadGelaende)
public:
    int m_nSchraffur = 0;
    // 0 line, 1 rectangle.
    int m_nForm = 0;
    // The width of the hatched strip and the lower edge of the rectangle, in metres.
    double m_dBreite = 0.0;
    double m_dUnterkante = 0.0;
};
DECLARE_RUNTIME_CLASS_OF(CGOCadGelaende)
