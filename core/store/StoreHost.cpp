#include "core/store/StoreHost.h"

#include <utility>

namespace
{
CStoreHost* s_pInstalled = nullptr;
}

CStoreHost& CStoreHost::Get()
{
    static CStoreHost s_plain;
    return s_pInstalled ? *s_pInstalled : s_plain;
}

CStoreHost* CStoreHost::Install(CStoreHost* pHost)
{
    return std::exchange(s_pInstalled, pHost);
}
