// Project files found by fuzzing the reader: each opens with a cause or succeeds, and never crashes.
#include "core/tests/StoreFixture.h"
#include "platform/tests/TestData.h"

#include <filesystem>

TEST_F(StoreTest, FoundDamagedProjectFilesNeverCrash)
{
    const std::filesystem::path folder = TestDataFolder("core") / "projectfiles";
    int nFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        SCOPED_TRACE(entry.path().filename().string());
        // The reader works on a copy in the test's own folder, under a .tam name whatever the
        // sample is called.
        const CString copy = m_folder.Put("Fund.tam",
                                          [&]
                                          {
                                              std::ifstream in(entry.path(), std::ios::binary);
                                              return std::string(std::istreambuf_iterator<char>(in), {});
                                          }());
        // Each file starts from an empty store, so nothing from the previous one can hide a
        // partial load.
        m_store.Clear();
        int nCause = -1;
        const BOOL bLoaded = m_store.Load(copy, &nCause);
        // Result and cause must agree. Starting at -1 also catches a load that succeeds without
        // setting the cause.
        EXPECT_EQ(bLoaded, nCause == 0);
        if (!bLoaded)
        {
            EXPECT_TRUE(m_store.IsEmpty());
            EXPECT_TRUE(m_store.GetPath().IsEmpty());
        }
        ++nFiles;
    }
    // An empty sample folder would otherwise pass without testing anything.
    EXPECT_GT(nFiles, 0);
}
