// holeString and GetDll_BuildNumber: linked into the libraries that carry them (the Italian library
// is an older build without them).
#include "platform/res/ResourceTableLookup.h"

#include <cstring>
#include <new>

// Defined with the library's resource data; hidden, so it is always this library's own table.
__attribute__((visibility("hidden"))) const TamResourceTable* TamOwnResourceTable();

namespace
{
constexpr char kBuildNumber[] = "00235";
}

extern "C"
{

    // Copies the text of string nID into the caller's buffer, without a terminator; nothing for an
    // unknown id. The caller provides a zeroed buffer with room for the longest text.
    char* holeString(unsigned int nID, char* pBuffer)
    {
        const TamResourceEntry* entry =
            nID <= 0xFFFF
                ? TamFindResourceEntry(*TamOwnResourceTable(), kResString, static_cast<std::uint16_t>(nID))
                : nullptr;
        if (entry != nullptr && pBuffer != nullptr)
            std::memcpy(pBuffer, entry->data, entry->size);
        return pBuffer;
    }

    // Stores a new copy of the library's build number in *ppszBuild; the caller frees it with delete[].
    int GetDll_BuildNumber(char** ppszBuild)
    {
        if (ppszBuild != nullptr)
        {
            *ppszBuild = new (std::nothrow) char[sizeof kBuildNumber];
            if (*ppszBuild != nullptr)
                std::memcpy(*ppszBuild, kBuildNumber, sizeof kBuildNumber);
        }
        return 0;
    }
}
