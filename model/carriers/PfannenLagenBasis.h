// CPfannenLagenBasis: a tile course as the carrier identification that owns one holds, stores and
// reads it; the course itself (CPfannenLage, model/rooflayers/PfannenLage.h) is the roof layers'.
// CPfannenLage is the one class derived from it, so no stored byte names this class.
#pragma once

#include "core/RefObject.h"
#include "core/RuntimeClassOf.h"

class CPfannenLage;

class CPfannenLagenBasis : public CRefObject
{
    DECLARE_DYNAMIC(CPfannenLagenBasis)
public:
    virtual CPfannenLage& AlsPfannenLage() = 0;
    // Clears the computed stages from the level on (0: the faces changed, everything anew);
    // whether anything changed.
    virtual BOOL Invalidiere(int nStufe) = 0;

protected:
    CPfannenLagenBasis() = default;
};
DECLARE_RUNTIME_CLASS_OF(CPfannenLagenBasis)
