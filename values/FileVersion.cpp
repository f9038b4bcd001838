#include "values/FileVersion.h"

#include "core/store/DataBase.h"

#include <utility>

namespace
{
CFileVersionHolder* s_pInstalled = nullptr;

class CStoreFileVersionHolder : public CFileVersionHolder
{
public:
    LONG GetProjektVersion() const override { return GetDataBase()->m_nVersion; }
    void SetProjektVersion(LONG nVersion) override { GetDataBase()->m_nVersion = nVersion; }
};
} // namespace

CFileVersionHolder& CFileVersionHolder::Get()
{
    static CFileVersionHolder s_plain;
    return s_pInstalled ? *s_pInstalled : s_plain;
}

CFileVersionHolder* CFileVersionHolder::Install(CFileVersionHolder* pHolder)
{
    return std::exchange(s_pInstalled, pHolder);
}

CFileVersionHolder* GetStoreFileVersionHolder()
{
    static CStoreFileVersionHolder s_storeHolder;
    return &s_storeHolder;
}
