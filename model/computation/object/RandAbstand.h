// CRandAbstand: one edge distance of a layout page's work area or of a drawing placed on it: the
// distance and the side along its axis from which it is measured.
#pragma once

#include "values/Double.h"

struct CRandAbstand
{
    Double m_Abstand;
    // 0: measured from the edge's first side; any other value from the opposite one.
    BYTE m_bSeite = 0;

    // Adds the other distance, each measured from the side its own flag names, for an extent L
    // along the axis; the distance is then computed (state 2), the flag stays. Measured from the
    // opposite side itself while the other counts from the first, the distance becomes L − d + e.
    void Addiere(double L, const CRandAbstand& andere);
};
