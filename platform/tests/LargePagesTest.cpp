#include "platform/base/LargePages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The flags of the mapping that holds the address, as the system lists them; empty where none does.
std::string MappingFlagsAt(const void* p)
{
    const auto nAddress = reinterpret_cast<std::uintptr_t>(p);
    std::ifstream smaps("/proc/self/smaps");
    bool bInside = false;
    for (std::string strLine; std::getline(smaps, strLine);)
    {
        std::uintptr_t nBegin = 0, nEnd = 0;
        char cDash = 0;
        std::istringstream range(strLine);
        if (range >> std::hex >> nBegin >> cDash >> nEnd && cDash == '-')
            bInside = nBegin <= nAddress && nAddress < nEnd;
        else if (bInside && strLine.rfind("VmFlags:", 0) == 0)
            return strLine;
    }
    return {};
}
} // namespace

TEST(LargePagesTest, RoomIsWholeAndLargeRoomIsAlignedForLargePages)
{
    constexpr std::size_t nLarge = LargePages::nSize;
    const bool bSystemHasLargePages = std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled");
    for (const std::size_t nBytes : {std::size_t{1}, std::size_t{4096}, nLarge - 1, nLarge, 3 * nLarge + 123})
    {
        SCOPED_TRACE(nBytes);
        auto* p = static_cast<unsigned char*>(LargePages::Allocate(nBytes));
        ASSERT_NE(p, nullptr);
        std::memset(p, 0xA5, nBytes);
        EXPECT_EQ(p[nBytes - 1], 0xA5);
        if (nBytes >= nLarge)
        {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % nLarge, 0u);
            // Memory given back earlier in the process, as a pool's spare chunks are, may come
            // advised already: only room that was not can show what the advice leaves out.
            const bool bAdvisedBefore = MappingFlagsAt(p).find(" hg") != std::string::npos;
            // Advised from its middle on: only the large pages whole inside are.
            LargePages::Advise(p + nLarge / 2, nBytes - nLarge / 2);
            if (bSystemHasLargePages && nBytes >= 2 * nLarge)
            {
                if (!bAdvisedBefore)
                {
                    EXPECT_EQ(MappingFlagsAt(p).find(" hg"), std::string::npos) << MappingFlagsAt(p);
                }
                EXPECT_NE(MappingFlagsAt(p + nLarge).find(" hg"), std::string::npos)
                    << MappingFlagsAt(p + nLarge);
            }
        }
        LargePages::Free(p, nBytes);
    }
}

// A load's map of objects: an array that grows into large room starts on a large page and is advised
// from its first entry on, although moving its entries writes there at once, and keeps its entries
// as it moves from small room to large.
TEST(LargePagesTest, AnArrayGrownIntoLargeRoomLiesOnLargePagesFromItsFirstEntry)
{
    std::vector<std::uintptr_t, LargePages::CAllocator<std::uintptr_t>> entries;
    for (std::uintptr_t n = 0; n < 1000; ++n)
        entries.push_back(n);
    entries.reserve(2 * LargePages::nSize / sizeof(std::uintptr_t));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(entries.data()) % LargePages::nSize, 0u);
    if (std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled"))
    {
        EXPECT_NE(MappingFlagsAt(entries.data()).find(" hg"), std::string::npos)
            << MappingFlagsAt(entries.data());
    }
    for (std::uintptr_t n = 0; n < entries.size(); ++n)
        ASSERT_EQ(entries[n], n);
}
