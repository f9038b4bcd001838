/*
 * Implements the Windows-style resource calls on top of a library's sorted table. FindResource
 * normalises the name and returns a pointer to the table's own entry; the other calls just read
 * that entry, so nothing is copied or needs freeing. AfxFindResourceData joins these steps and
 * falls back to the current resource handle.
 */
#include "platform/res/Resource.h"

#include "platform/res/ResourceTable.h"
#include "platform/res/ResourceTableLookup.h"

#include <cstdlib>
#include <string>

namespace
{

// Splits a resource name into id or upper-case name, as the table stores them.
bool ParseName(LPCTSTR lpName, std::uint16_t& id, std::string& name)
{
    if (IS_INTRESOURCE(lpName))
    {
        id = static_cast<std::uint16_t>(reinterpret_cast<UINT_PTR>(lpName));
        // Id 0 is refused because the table uses it to mark entries that have a name.
        return id != 0;
    }
    if (lpName[0] == '#')
    {
        char* end = nullptr;
        const unsigned long value = std::strtoul(lpName + 1, &end, 10);
        // The whole rest must be a number from 1 to 65535: "#123" gives 123, while "#", "#12a",
        // "#0" and "#70000" are refused.
        if (end == lpName + 1 || *end != '\0' || value == 0 || value > 0xFFFF)
            return false;
        id = static_cast<std::uint16_t>(value);
        return true;
    }
    id = 0;
    name = lpName;
    // Only a to z are folded, independent of the locale; other bytes must match the table exactly.
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return !name.empty();
}

} // namespace

HRSRC FindResource(HMODULE hModule, LPCTSTR lpName, LPCTSTR lpType)
{
    const TamResourceTable* table = AfxGetResourceTable(hModule);
    std::uint16_t id = 0;
    std::string name;
    if (table == nullptr || lpName == nullptr || !IS_INTRESOURCE(lpType) || !ParseName(lpName, id, name))
        return nullptr;
    const auto type = static_cast<std::uint16_t>(reinterpret_cast<UINT_PTR>(lpType));
    // ParseName leaves the name empty for a numeric id and never accepts an empty name, so
    // emptiness tells the two cases apart.
    return name.empty() ? TamFindResourceEntry(*table, type, id)
                        : TamFindResourceEntry(*table, type, name.c_str());
}

DWORD SizeofResource(HMODULE, HRSRC hResInfo)
{
    return hResInfo != nullptr ? hResInfo->size : 0;
}

HGLOBAL LoadResource(HMODULE, HRSRC hResInfo)
{
    return hResInfo != nullptr ? hResInfo->data : nullptr;
}

LPVOID LockResource(HGLOBAL hResData)
{
    return const_cast<void*>(hResData); // resource data is never written; the framework's type says void*
}

bool AfxFindResourceData(LPCTSTR lpszName, LPCTSTR lpszType, std::span<const std::uint8_t>& data,
                         HINSTANCE hInst)
{
    const HRSRC found = FindResource(hInst != nullptr ? hInst : AfxGetResourceHandle(), lpszName, lpszType);
    data = found != nullptr ? std::span<const std::uint8_t>(found->data, found->size)
                            : std::span<const std::uint8_t>();
    return found != nullptr;
}
