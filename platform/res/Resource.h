// Finding a resource by type and id (or name) in a library. Every lookup goes to the one library
// asked (the resource handle unless another is given); an id it lacks is not looked for elsewhere.
#pragma once

#include "platform/base/Types.h"
#include "platform/res/Library.h"

#include <cstdint>
#include <optional>
#include <span>

struct TamResourceEntry;

// A resource id passed where a name is expected, as the framework does: ids below 65536 travel
// as pointer values.
#define MAKEINTRESOURCE(i) (reinterpret_cast<LPTSTR>(static_cast<UINT_PTR>(static_cast<WORD>(i))))
#define IS_INTRESOURCE(p) ((reinterpret_cast<UINT_PTR>(p) >> 16) == 0)

#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)
#define RT_DLGINIT MAKEINTRESOURCE(240)
#define RT_TOOLBAR MAKEINTRESOURCE(241)

using HRSRC = const TamResourceEntry*;
using HGLOBAL = const void*;

// The resource of that type and id or name (names ignore letter case; "#123" stands for id 123);
// null when the library has none. Only numeric types are known.
HRSRC FindResource(HMODULE hModule, LPCTSTR lpName, LPCTSTR lpType);
DWORD SizeofResource(HMODULE hModule, HRSRC hResInfo);
HGLOBAL LoadResource(HMODULE hModule, HRSRC hResInfo);
LPVOID LockResource(HGLOBAL hResData);

// The bytes of a resource in the given library, or in the resource handle when hInst is null;
// empty (and false) when it is missing.
bool AfxFindResourceData(LPCTSTR lpszName, LPCTSTR lpszType, std::span<const std::uint8_t>& data,
                         HINSTANCE hInst = nullptr);

// A resource read by T::Parse; nullopt when it is missing or damaged.
template <class T> std::optional<T> AfxLoadResourceAs(LPCTSTR lpszName, LPCTSTR lpszType, HINSTANCE hInst)
{
    std::span<const std::uint8_t> data;
    if (!AfxFindResourceData(lpszName, lpszType, data, hInst))
        return std::nullopt;
    return T::Parse(data);
}
