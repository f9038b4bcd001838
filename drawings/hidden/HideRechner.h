// CHideRechner: the hidden-line view as the drawing pipeline asks for it: the faces of an area's
// display list taken with the graphic objects they came from, the view's axes and flags from the
// area, the two hidden-line options from the drawing settings.
#pragma once

#include "drawings/drawing/VerdecktRechner.h"

class CHideRechner : public CVerdecktRechner
{
public:
    // The first option gives the output the pens of the faces' objects, the second shows the
    // edges of faces turned away as broken lines.
    void Berechne(const CArbeitsBereich& bereich, const CGraphObjArray& flaechen, const Parameter& parameter,
                  CGraphObjArray& sichtbar) override;
};
