// A test's own project store: installed with its user data in a scratch folder while the helper
// lives, empty when the helper is made and when it goes; the folder is removed last.
#pragma once

#include "core/RefObjectArray.h"
#include "core/ScopedInstall.h"
#include "core/store/DataBase.h"
#include "core/tests/StoredObjects.h"
#include "platform/tests/ScratchFolder.h"

class ScratchProjectStore
{
public:
    ScratchProjectStore()
    {
        m_Host.m_strFolder = CString(m_Folder.Path() + "/");
        GetDataBase()->Clear();
    }
    ~ScratchProjectStore() { Leere(); }
    ScratchProjectStore(const ScratchProjectStore&) = delete;
    ScratchProjectStore& operator=(const ScratchProjectStore&) = delete;

    // Empties the store and frees what waited for release; a fixture whose members the store's
    // objects lean on calls it before those members go.
    static void Leere()
    {
        GetDataBase()->Clear();
        ReleaseDeferred();
    }

private:
    ScratchFolder m_Folder;
    CTestStoreHost m_Host;
    CScopedInstall<CStoreHost> m_HostInstall{&m_Host};
};
