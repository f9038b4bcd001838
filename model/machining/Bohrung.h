// CBohrung: the drilling, a series of holes of one diameter through one or more members, and its
// stored record. The member update applies drillings together after the joints; making the drill
// bodies and the drilling's dialog belong to the machining subsystem, which fills them in.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/ObjPunkt.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "model/machining/BaseBearbeitung.h"
#include "values/Double.h"
#include "values/Int.h"

class CBohrung : public CBaseBearbeitung
{
    DECLARE_SERIAL(CBohrung)
public:
    // Every value 0 and unset, no reference point, no distances and no drill bodies.
    CBohrung() = default;

    // The machining's part, then version 2 (1 and 2 read): the single distances, the depth and the
    // four counterbore values (version 2 only), then the reference point, kind, direction, start,
    // side distance, spacing, count, diameter and the drill bodies.
    void Serialize(CArchive& ar) override;
    // Whether the drilling is a cleat's bolt hole.
    virtual BOOL IstKnaggenBohrung() const { return FALSE; }

    // 0 for a drilling the user placed, else the kind of machining that made it.
    Int m_Art;
    // 0: the holes run across the member's height; else across its width.
    Int m_Richtung;
    CRefPointer<CObjPunkt> m_pReferenzpunkt;
    CRefObjectArray<Double> m_Einzelabstaende{1};
    Double m_Anfang;
    Double m_Seitenabstand;
    Double m_Abstand;
    Int m_Anzahl;
    Double m_Durchmesser;
    Double m_Tiefe;
    Double m_SenkDurchmesserOben;
    Double m_SenkDurchmesserUnten;
    Double m_SenkTiefeOben;
    Double m_SenkTiefeUnten;
    CRefObjectArray<CBohrMultiPlane> m_Bohrkoerper{1};
};
DECLARE_RUNTIME_CLASS_OF(CBohrung)
