// CPtrArray: the framework's array of untyped pointers. It does not own what they point to.
#pragma once

#include "platform/base/Array.h"

class CPtrArray : public CArray<void*, void*>
{
    DECLARE_DYNAMIC(CPtrArray)
};
