// Feld<T>: a typed array of plain pointers that owns its objects only when emptied with
// RemoveAndDeleteAll.
#pragma once

#include "core/SwallowExceptions.h"
#include "platform/base/ObArray.h"
#include "platform/base/TypedPtr.h"

#include <unordered_set>

template <class T> class Feld : public CTypedPtrArray<CObArray, T>
{
public:
    // Deletes the objects from the last entry to the first and empties the array. An object in
    // several entries is deleted once; a failure ends the walk quietly, and no entry left in the
    // array names a deleted object.
    void RemoveAndDeleteAll()
    {
        SwallowExceptions(
            [this]
            {
                // Entries are compared untyped: an entry may name an object deleted already.
                std::unordered_set<CObject*> deleted;
                while (this->GetSize() > 0)
                {
                    const INT_PTR nLast = this->GetSize() - 1;
                    CObject* pEntry = CObArray::GetAt(nLast);
                    if (pEntry && deleted.insert(pEntry).second)
                    {
                        CObArray::SetAt(nLast, nullptr);
                        delete static_cast<T>(pEntry);
                    }
                    CObArray::RemoveAt(nLast, 1);
                }
                CObArray::SetSize(0, -1);
            });
    }
};
