// CTMergeMap<T>: when the content of one point/edge set is copied into another, the object of the
// target that stands for each object of the source.
#pragma once

#include "platform/base/Map.h"

template <class T> class CTMergeMap : public CMap<void*, void*, void*, void*>
{
public:
    explicit CTMergeMap(UINT nHashSize) { InitHashTable(nHashSize > 0 ? nHashSize : 1); }

    void Setze(const T* pQuelle, T* pZiel) { SetAt(const_cast<T*>(pQuelle), pZiel); }
    // The target object of a source object, or null.
    T* Lookup(const T* pQuelle) const
    {
        void* pZiel = nullptr;
        return CMap::Lookup(const_cast<T*>(pQuelle), pZiel) ? static_cast<T*>(pZiel) : nullptr;
    }
};
