/*
 * Checks the disk space query for three ways to name the root and for a missing folder.
 */
#include "platform/base/DiskSpace.h"

#include <gtest/gtest.h>

TEST(DiskSpaceTest, ReportsSizesThatOldProgramsCanMultiply)
{
    for (LPCSTR lpRoot : {"/", "\\", static_cast<LPCSTR>(nullptr)})
    {
        DWORD dwSectors = 0, dwBytes = 0, dwFree = 0, dwTotal = 0;
        ASSERT_TRUE(GetDiskFreeSpaceA(lpRoot, &dwSectors, &dwBytes, &dwFree, &dwTotal));
        const ULONGLONG nClusterSize = ULONGLONG{dwSectors} * dwBytes;
        EXPECT_GT(nClusterSize, 0u);
        // Cluster size times cluster count must fit a signed 32-bit number, at most 2^31 - 1.
        EXPECT_LE(nClusterSize * dwTotal, 0x7FFFFFFFu);
        EXPECT_LE(dwFree, dwTotal);
    }
    DWORD dwSectors = 0;
    EXPECT_FALSE(GetDiskFreeSpaceA("/no/such/folder", &dwSectors, nullptr, nullptr, nullptr));
}
