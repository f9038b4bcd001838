// OpenIn: the command that inserts another project file into the current one at a picked point,
// as far as its point-picking tool sets that point. The command itself comes with the insertion.
#pragma once

#include "values/Double.h"

class CObjPunkt;

class OpenIn
{
public:
    // The picked point's x, y and z become the insertion point (state 2); a null point changes nothing.
    void SetEinfuegePunkt(const CObjPunkt* pPunkt);

    Double m_EinfuegeX;
    Double m_EinfuegeY;
    Double m_EinfuegeZ;
};
