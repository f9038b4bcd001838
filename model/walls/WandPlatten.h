// CWandPlatten: the sheathing plates of one side of a wall. This is the least that the building
// computation collects them by and the stud division finds a wall's panels by; the wall-panel
// subsystem fills them in.
#pragma once

#include "core/RefPointer.h"
#include "values/identity/KennungsObject.h"

class CWand;

class CWandPlatten : public CKennungsObject
{
    DECLARE_DYNAMIC(CWandPlatten)
public:
    // The wall the plates sheathe; null while none.
    CWand* GetWand() const;
    void SetWand(CWand* pWand);

private:
    CPtr<CWand> m_pWand;
};
DECLARE_RUNTIME_CLASS_OF(CWandPlatten)
