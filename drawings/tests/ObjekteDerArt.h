// The objects of one class in a graphic-object list, in list order: what the drawing tests look
// for among the objects a drawing made.
#pragma once

#include "core/GraphObjArray.h"

#include <vector>

template <class T> std::vector<T*> Objekte(const CGraphObjArray& liste)
{
    std::vector<T*> objekte;
    for (int i = 0; i < liste.GetSize(); ++i)
        if (auto* p = dynamic_cast<T*>(liste.GetAt(i)))
            objekte.push_back(p);
    return objekte;
}
