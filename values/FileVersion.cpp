/*
 * Keeps no version itself; both accessors work directly on the project store's field.
 */
#include "values/FileVersion.h"

#include "core/store/DataBase.h"

LONG CFileVersionHolder::GetProjektVersion() const
{
    return GetDataBase()->m_nVersion;
}

void CFileVersionHolder::SetProjektVersion(LONG nVersion)
{
    GetDataBase()->m_nVersion = nVersion;
}
