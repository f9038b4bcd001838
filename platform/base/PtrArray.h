// CPtrArray: the framework's array of untyped pointers. It does not own what they point to.
#pragma once

#include "platform/base/Array.h"

class CPtrArray : public CArray<void*, void*>
{
    DECLARE_DYNAMIC(CPtrArray)
public:
    // Pointers are not stored.
    void Serialize(CArchive& ar) override { CObject::Serialize(ar); }
};
