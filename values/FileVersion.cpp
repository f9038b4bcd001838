#include "values/FileVersion.h"

#include "core/store/DataBase.h"


namespace
{
class CStoreFileVersionHolder : public CFileVersionHolder
{
public:
    LONG GetProjektVersion() const override { return GetDataBase()->m_nVersion; }
    void SetProjektVersion(LONG nVersion) override { GetDataBase()->m_nVersion = nVersion; }
};
} // namespace

CFileVersionHolder* GetStoreFileVersionHolder()
{
    static CStoreFileVersionHolder s_storeHolder;
    return &s_storeHolder;
}
