// The project store of the benchmarks: a document named "Bench" whose user-data folder is a
// temporary folder of its own, made on first use and installed as the store's host.
#pragma once

#include "core/store/DataBase.h"
#include "core/store/StoreHost.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class CBenchHost : public CStoreHost
{
public:
    CBenchHost()
    {
        char szPattern[] = "/tmp/tam-project-bench-XXXXXX";
        if (::mkdtemp(szPattern) == nullptr)
            std::abort();
        m_strFolder = szPattern;
    }
    ~CBenchHost() override
    {
        std::error_code fehler;
        std::filesystem::remove_all(m_strFolder, fehler);
    }
    CBenchHost(const CBenchHost&) = delete;
    CBenchHost& operator=(const CBenchHost&) = delete;

    BOOL HasDocument() const override { return TRUE; }
    CString GetDocumentTitle() const override { return "Bench"; }
    CString GetProjectExtension() const override { return ".tam"; }
    CString GetUserDataFolder() const override { return CString(m_strFolder + "/"); }

    std::string Path(const char* pszName) const { return m_strFolder + "/" + pszName; }

private:
    std::string m_strFolder;
};

inline CBenchHost& Host()
{
    static CBenchHost s_host;
    CStoreHost::Install(&s_host);
    return s_host;
}

// An empty project store open while it lives, on the benchmarks' host.
struct SBenchProjekt
{
    SBenchProjekt()
    {
        Host();
        if (!GetDataBase()->Load(nullptr))
            std::abort();
    }
    ~SBenchProjekt() { GetDataBase()->CloseStore(FALSE); }
    SBenchProjekt(const SBenchProjekt&) = delete;
    SBenchProjekt& operator=(const SBenchProjekt&) = delete;
};
