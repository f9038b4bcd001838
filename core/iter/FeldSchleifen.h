// The walks over arrays of counted objects: most loops of the building model run from the last
// element to the first, some from the first; empty entries are passed over.
#pragma once

#include "core/RefObjectArray.h"

template <class T, class Tun> void VomLetzten(const CRefObjectArray<T>& feld, Tun&& tun)
{
    for (int i = feld.GetUpperBound(); i >= feld.m_nBase; --i)
        if (T* pElement = feld.GetAt(i))
            tun(*pElement);
}

template <class T, class Tun> void VomErsten(const CRefObjectArray<T>& feld, Tun&& tun)
{
    for (int i = feld.m_nBase; i <= feld.GetUpperBound(); ++i)
        if (T* pElement = feld.GetAt(i))
            tun(*pElement);
}
