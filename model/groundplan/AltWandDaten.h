// CAltWandDaten: what the house sides of versions 0 to 4 stored beyond today's fields. Then the
// inner walls of a side were stored as its sub-sides; the conversion of old projects turns them
// into inner walls and reads the old placement from here. Never stored.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "values/Double.h"
#include "values/Int.h"

class CWand;

class CAltWandDaten
{
public:
    CRefObjectArray<CWand> m_Teilwaende;
    // In version 4, the wall that this side, as a sub-side, stood against; the conversion puts the
    // inner wall made from that wall in its place.
    CPtr<CObject> m_pAnschluss;
    Int m_Bezugsart;
    Double m_Abstand;
    Double m_Wert1;
    Double m_Wert2;
    Int m_Wert3;
};
