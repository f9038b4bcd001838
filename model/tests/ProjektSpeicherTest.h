// A fixture whose tests put model objects into the project store: an unnamed store that makes its
// project file in a scratch user-data folder, emptied before and after each test.
#pragma once

#include "core/RefObjectArray.h"
#include "core/store/DataBase.h"
#include "core/store/StoreHost.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

// An unnamed project whose user data lie in the folder; the tests of other layers that need a
// store install it too.
class CProjektSpeicherHost : public CStoreHost
{
public:
    explicit CProjektSpeicherHost(const ScratchFolder& folder) : m_strFolder(CString(folder.Path() + "/")) {}
    BOOL HasDocument() const override { return TRUE; }
    CString GetDocumentTitle() const override { return "Projekt"; }
    CString GetProjectExtension() const override { return ".tam"; }
    CString GetUserDataFolder() const override { return m_strFolder; }

private:
    CString m_strFolder;
};

class ProjektSpeicherTest : public ::testing::Test
{
protected:

    void SetUp() override
    {
        CStoreHost::Install(&m_host);
        GetDataBase()->Clear();
        GetDataBase()->SetHashSize(17, 20);
    }
    void TearDown() override
    {
        GetDataBase()->Clear();
        ReleaseDeferred();
        CStoreHost::Install(nullptr);
    }

    ScratchFolder m_folder;
    CProjektSpeicherHost m_host{m_folder};
};
