// CBereichsAnsicht: what an area identifier asks of a work area to tell whether a view belongs to
// it: the kind of the area's orthogonal projection and its three view axes; and the kind of drawing
// it shows, by which a model object draws itself differently in a plan or an elevation. The drawing
// framework's work area answers it.
#pragma once

#include "platform/base/Types.h"

class CPunkt;

class CBereichsAnsicht
{
public:
    virtual ~CBereichsAnsicht() = default;

    // 0 to 3: the coordinate plane the area projects onto.
    virtual int GetProjektionsArt() const = 0;
    // The three view axes, mapped by the area's view and normalised; 0 when a target is null.
    virtual int GetAchsen(CPunkt* pX, CPunkt* pY, CPunkt* pZ) const = 0;
    // The kind of drawing the area shows (the architecture plan 2200, its elevation 2202); 0 for none.
    virtual int GetZeichnungsArt() const { return 0; }
};
