// The element operations the template collections call. Model code may specialise them for its
// own element types, as the framework allows.
#pragma once

#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <algorithm>
#include <climits>
#include <type_traits>

template <class TYPE, class ARG_TYPE> BOOL CompareElements(const TYPE* pElement1, const ARG_TYPE* pElement2)
{
    return *pElement1 == *pElement2;
}

// Pointer and integer keys hash by their value without the low bits, which aligned addresses share.
template <class ARG_KEY> UINT HashKey(ARG_KEY key)
{
    using Key = std::remove_cvref_t<ARG_KEY>;
    static_assert(std::is_pointer_v<Key> || std::is_integral_v<Key> || std::is_enum_v<Key>,
                  "HashKey needs a specialisation for this key type");
    if constexpr (std::is_pointer_v<Key>)
        return static_cast<UINT>(reinterpret_cast<UINT_PTR>(key) >> 4);
    else
        return static_cast<UINT>(static_cast<UINT_PTR>(key) >> 4);
}

// Elements follow one another: strings in the archive's string form, pointers to framework objects
// in the persistent object format, anything else that can be copied trivially as its bytes. Other
// pointers and objects with virtual functions cannot be stored: their bytes would mean nothing when
// read back.
template <class TYPE> void SerializeElements(CArchive& ar, TYPE* pElements, INT_PTR nCount)
{
    if constexpr (std::is_same_v<TYPE, CString>)
    {
        for (INT_PTR i = 0; i < nCount; ++i)
        {
            if (ar.IsStoring())
                ar << pElements[i];
            else
                ar >> pElements[i];
        }
    }
    else if constexpr (std::is_convertible_v<TYPE, const CObject*>)
    {
        for (INT_PTR i = 0; i < nCount; ++i)
        {
            if (ar.IsStoring())
            {
                ar << static_cast<const CObject*>(pElements[i]);
                continue;
            }
            CObject* pObject = ar.ReadObject(nullptr);
            pElements[i] = dynamic_cast<TYPE>(pObject);
            if (pObject && !pElements[i])
                AfxThrowArchiveException(CArchiveException::badClass);
        }
    }
    else if constexpr (std::is_pointer_v<TYPE> || std::is_polymorphic_v<TYPE>)
    {
        if (nCount > 0)
            AfxThrowArchiveException(CArchiveException::genericException);
    }
    else
    {
        // An element with a constructor or destructor of its own (a shared object's pointer, which
        // registers with its target) means more than its bytes.
        static_assert(std::is_trivially_copyable_v<TYPE>,
                      "an element stored as its bytes must be trivially copyable");
        // The archive moves at most INT_MAX bytes at a time.
        constexpr INT_PTR nMaxPerCall = INT_MAX / sizeof(TYPE);
        for (INT_PTR nDone = 0; nDone < nCount;)
        {
            const INT_PTR n = std::min(nCount - nDone, nMaxPerCall);
            const auto nBytes = static_cast<UINT>(static_cast<std::size_t>(n) * sizeof(TYPE));
            if (ar.IsStoring())
                ar.Write(pElements + nDone, nBytes);
            else if (ar.Read(pElements + nDone, nBytes) != nBytes)
                AfxThrowArchiveException(CArchiveException::endOfFile);
            nDone += n;
        }
    }
}
