// The project store of the fuzzing inputs: a document whose user data lie in the process's fuzzing
// folder, installed for one input and the store emptied behind it.
#pragma once

#include "core/RefObjectArray.h"
#include "core/store/DataBase.h"
#include "core/store/DataBaseException.h"
#include "core/store/StoreHost.h"
#include "platform/tests/fuzz/FuzzSupport.h"

#include <cstdint>
#include <optional>
#include <span>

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

// The store's load of the input as a project file of that name. A verdict when the load decided
// the input: false when the store's answer and its cause disagree, else whether a refused load left
// the store empty and without a path; none when the project opened and the input goes on.
inline std::optional<bool> FuzzLoadVerdict(const char* pszName, std::span<const std::uint8_t> data,
                                           int& nCause)
{
    CDataBase& store = *GetDataBase();
    nCause = -1;
    const BOOL bLoaded = store.Load(CString(PutFuzzFile(pszName, data)), &nCause);
    if (bLoaded != (nCause == CDataBaseException::none || nCause == CDataBaseException::cancelled))
        return false;
    if (!bLoaded)
        return store.IsEmpty() && store.GetPath().IsEmpty();
    return std::nullopt;
}
