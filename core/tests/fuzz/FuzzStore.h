// The project store of the fuzzing inputs: a document whose user data lie in the process's fuzzing
// folder, installed for one input and the store emptied behind it.
#pragma once

#include "core/RefObjectArray.h"
#include "core/store/DataBase.h"
#include "core/store/StoreHost.h"
#include "platform/tests/fuzz/FuzzSupport.h"

// A document in the fuzzing folder, telling the store nothing back.
class CFuzzStoreHost : public CStoreHost
{
public:
    BOOL HasDocument() const override { return TRUE; }
    CString GetDocumentTitle() const override { return "Projekt"; }
    CString GetProjectExtension() const override { return ".tam"; }
    CString GetUserDataFolder() const override { return CString(FuzzFolder() + "/"); }
};

// Installs the host for one input and leaves the store empty behind it.
class CFuzzStore
{
public:
    explicit CFuzzStore(CStoreHost& host) { CStoreHost::Install(&host); }
    ~CFuzzStore()
    {
        GetDataBase()->Clear();
        ReleaseDeferred();
        CStoreHost::Install(nullptr);
    }
    CFuzzStore(const CFuzzStore&) = delete;
    CFuzzStore& operator=(const CFuzzStore&) = delete;
};
