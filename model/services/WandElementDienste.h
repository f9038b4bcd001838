// What the member positions (model/positions) ask of the timber-frame walls above them: the frame
// element of a wall that holds a sill's position. The timber-frame walls install it once they keep
// frame elements; the plain one knows none.
#pragma once

#include "core/ScopedInstall.h"

class CBasePosition;
class CDataBaseObject;

class CWandElementDienste : public CInstallierbar<CWandElementDienste>
{
public:
    virtual ~CWandElementDienste() = default;

    // For the position of a timber-frame sill on a wall, the wall's frame element that holds it;
    // null for any other position.
    virtual CDataBaseObject* GetWandElement(const CBasePosition& position) const
    {
        (void)position;
        return nullptr;
    }
};
