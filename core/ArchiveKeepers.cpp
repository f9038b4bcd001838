#include "core/ArchiveKeepers.h"

#include <vector>

namespace
{
// Made on first use, so that a layer's static initializer finds it whatever the order of the
// libraries' initialization.
std::vector<ArchiveKeeperRelease>& Releases()
{
    static std::vector<ArchiveKeeperRelease> releases;
    return releases;
}
} // namespace

bool RegisterArchiveKeeperRelease(ArchiveKeeperRelease pfnRelease)
{
    Releases().push_back(pfnRelease);
    return true;
}

void ReleaseArchiveKeepers()
{
    for (const ArchiveKeeperRelease pfnRelease : Releases())
        pfnRelease();
}
