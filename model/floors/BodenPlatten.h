// CBodenPlatten: the plates of a floor. This is the least that the member keys read of them; the
// floor subsystem fills them in.
#pragma once

#include "values/identity/KennungsObject.h"

class CGeschoss;

class CBodenPlatten : public CKennungsObject
{
    DECLARE_DYNAMIC(CBodenPlatten)
public:
    // The storey of the floor the plates belong to, or null.
    virtual CGeschoss* GetGeschoss() const { return nullptr; }
};
DECLARE_RUNTIME_CLASS_OF(CBodenPlatten)
