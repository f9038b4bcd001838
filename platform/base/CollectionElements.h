// The element operations the template collections call. Model code may specialise them for its
// own element types, as the framework allows.
#pragma once

#include "platform/base/Types.h"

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
