// The shared objects alive, counted: a test that counts before and after some work finds what the
// work left alive, an object whose last holder forgot it or a ring of objects that hold each other.
#pragma once

#include "core/RefObject.h"

// The number of shared objects alive that are a T.
template <class T = CRefObject> int CountLiveObjects()
{
    int nCount = 0;
    ForEachLiveRefObject([&](const CRefObject* pObject)
                         { nCount += dynamic_cast<const T*>(pObject) != nullptr; });
    return nCount;
}
