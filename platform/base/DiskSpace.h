// Free space of the file system that holds a folder.
#pragma once

#include "platform/base/Types.h"

// lpRootPathName null: the current folder. As the platform did for old programs, the free and total sizes
// stop below 2 GB, so that sectors per cluster times bytes per sector times clusters fits 31 bits.
BOOL GetDiskFreeSpaceA(LPCSTR lpRootPathName, DWORD* lpSectorsPerCluster, DWORD* lpBytesPerSector,
                       DWORD* lpNumberOfFreeClusters, DWORD* lpTotalNumberOfClusters);

inline constexpr auto& GetDiskFreeSpace = GetDiskFreeSpaceA;
