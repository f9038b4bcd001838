// CVerdecktRechner: what the drawing pipeline asks of hidden-line removal: the visible edges of the
// faces a drawing shows, seen along its area's view. The solids side installs the solver; without
// one, hidden-line mode leaves the display list as its filters left it.
#pragma once

#include "core/GraphObjArray.h"

class CArbeitsBereich;

class CVerdecktRechner
{
public:
    // The numbers of the profile entry "HiddenLine" and the two area flags the solver reads.
    struct Parameter
    {
        int nErste = 1;
        int nZweite = 0;
        BOOL bFlag10000 = FALSE;
        BOOL bFlag800 = FALSE;
    };

    virtual ~CVerdecktRechner() = default;
    // Appends to sichtbar the visible edges of the faces, each carrying its face's pen and layer.
    virtual void Berechne(const CArbeitsBereich& bereich, const CGraphObjArray& flaechen,
                          const Parameter& parameter, CGraphObjArray& sichtbar) = 0;

    // Installs the solver and answers the one installed before; null removes it.
    static CVerdecktRechner* Install(CVerdecktRechner* pRechner);
    static CVerdecktRechner* Get();
};
