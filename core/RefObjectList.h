// CRefObjectList<T>: the owning list of shared objects (the list itself follows with the
// framework's object list).
#pragma once

#include "core/RefObject.h"

class CBaseRefObjectList : public CObject
{
public:
    // Takes the first node holding a dying element out without releasing it; called only by the
    // element's reference part, once for each registration of the list.
    virtual void DetachObject(CBaseRefObject* pDying) noexcept = 0;
};
