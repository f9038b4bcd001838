// The elements of a hash set in its iteration order (bucket by bucket, each chain from its head),
// taken at once, for walks that change the set or its elements' keys as they go.
#pragma once

#include "core/store/HashSet.h"

#include <vector>

template <class T> std::vector<T*> SetElemente(const CTHashSet<T>& set)
{
    std::vector<T*> elemente;
    elemente.reserve(set.GetAnzahl());
    for (UINT b = 0; b < set.GetBucketCount(); ++b)
        for (const CHashSetNode* pKnoten = set.GetBucketHead(b); pKnoten; pKnoten = pKnoten->m_pNext)
            elemente.push_back(static_cast<T*>(pKnoten->m_pElement));
    return elemente;
}
