// The fixture of the tests of the store, its iterators and the project file: the stored objects
// and the host of StoredObjects.h over a scratch folder.
#pragma once

#include "core/ScopedInstall.h"
#include "core/tests/StoredObjects.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Installs the host on an empty, unnamed global store and leaves the store empty again.
class StoreTest : public ::testing::Test
{
public:
    void SetUp() override;
    void TearDown() override;

    // Adds a new object to the global store, kept there.
    template <class T> T* Stored(T* pObject)
    {
        pObject->AddToDataBase(FALSE);
        return pObject;
    }
    // Numbers of the stored beams, plates and rafters, in the order of a walk over the store.
    std::vector<int> Numbers(class CSetIter& iter);

    ScratchFolder m_folder;
    CTestStoreHost m_host;
    CScopedInstall<CStoreHost> m_hostInstall{&m_host};
    CDataBase& m_store = *GetDataBase();
};
