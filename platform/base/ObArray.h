// CObArray: the framework's array of object pointers. It does not own the objects.
#pragma once

#include "platform/base/Array.h"

class CObArray : public CArray<CObject*, CObject*>
{
    DECLARE_SERIAL(CObArray)
};
