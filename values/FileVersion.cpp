#include "values/FileVersion.h"

#include "core/store/DataBase.h"

namespace
{
CFileVersionHolder s_plainHolder;
CFileVersionHolder* s_pHolder = &s_plainHolder;

class CStoreFileVersionHolder : public CFileVersionHolder
{
public:
    LONG GetProjektVersion() const override { return GetDataBase()->m_nVersion; }
    void SetProjektVersion(LONG nVersion) override { GetDataBase()->m_nVersion = nVersion; }
};
} // namespace

CFileVersionHolder& CFileVersionHolder::Get()
{
    return *s_pHolder;
}

void CFileVersionHolder::Install(CFileVersionHolder* pHolder)
{
    s_pHolder = pHolder ? pHolder : &s_plainHolder;
}

void InstallStoreFileVersionHolder()
{
    static CStoreFileVersionHolder s_storeHolder;
    CFileVersionHolder::Install(&s_storeHolder);
}
