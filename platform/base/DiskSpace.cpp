/*
 * Answers the free-space query from statvfs, taking the file system's fragment size as the
 * cluster; output pointers may be null, and after a failure none is written.
 */
#include "platform/base/DiskSpace.h"

#include "platform/base/Path.h"

#include <algorithm>
#include <sys/statvfs.h>

namespace
{
constexpr ULONGLONG kLargestReportedSize = 0x7FFFFFFF;
constexpr DWORD kSectorSize = 512;

void Store(DWORD* p, ULONGLONG n)
{
    if (p)
        *p = static_cast<DWORD>(n);
}
} // namespace

BOOL GetDiskFreeSpaceA(LPCSTR lpRootPathName, DWORD* lpSectorsPerCluster, DWORD* lpBytesPerSector,
                       DWORD* lpNumberOfFreeClusters, DWORD* lpTotalNumberOfClusters)
{
    struct statvfs fs = {};
    const CString strPath = lpRootPathName && *lpRootPathName ? AfxResolvePath(lpRootPathName) : CString(".");
    if (::statvfs(strPath, &fs) != 0 || fs.f_frsize == 0)
        return FALSE;
    const ULONGLONG nClusterSize = fs.f_frsize;
    const bool bWholeSectors = nClusterSize % kSectorSize == 0;
    // Both counts share this cap: clusters of 4096 bytes give 2147483647 / 4096 = 524287, so at
    // most 2147479552 bytes are reported. The lower bound of 1 keeps a cluster larger than the
    // limit from turning every count into 0.
    const ULONGLONG nMaxClusters = std::max<ULONGLONG>(kLargestReportedSize / nClusterSize, 1);
    Store(lpBytesPerSector, bWholeSectors ? kSectorSize : nClusterSize);
    Store(lpSectorsPerCluster, bWholeSectors ? nClusterSize / kSectorSize : 1);
    Store(lpNumberOfFreeClusters, std::min<ULONGLONG>(fs.f_bavail, nMaxClusters));
    Store(lpTotalNumberOfClusters, std::min<ULONGLONG>(fs.f_blocks, nMaxClusters));
    return TRUE;
}
