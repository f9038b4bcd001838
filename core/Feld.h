// Feld<T>: a typed array of plain pointers that owns its objects only when emptied with
// RemoveAndDeleteAll.
#pragma once

#include "core/SwallowExceptions.h"
#include "platform/base/ObArray.h"
#include "platform/base/PtrArray.h"
#include "platform/base/TypedPtr.h"

#include <unordered_set>

// Over the framework's object array; an array of elements that are not objects (the pointers of
// Feld_Ptr) names the untyped one instead.
template <class T, class Array = CObArray> class Feld : public CTypedPtrArray<Array, T>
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
                std::unordered_set<const void*> deleted;
                while (this->GetSize() > 0)
                {
                    const INT_PTR nLast = this->GetSize() - 1;
                    auto* pEntry = Array::GetAt(nLast);
                    if (pEntry && deleted.insert(pEntry).second)
                    {
                        Array::SetAt(nLast, nullptr);
                        delete static_cast<T>(pEntry);
                    }
                    Array::RemoveAt(nLast, 1);
                }
                Array::SetSize(0, -1);
            });
    }
};
