// The two halves of the kill trial that scripts/kill-trial.sh runs: a process that saves a large
// project over and over until it is killed, and one that then opens what is left and saves once
// more. They run only when the script names the folder; otherwise they are skipped.
#include "platform/base/ReplacementFile.h"
#include "core/store/SetIter.h"
#include "core/tests/StoredObjects.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
constexpr const char* kSaverFolder = "TAM_KILL_TRIAL_SAVER";
constexpr const char* kCheckerFolder = "TAM_KILL_TRIAL_CHECKER";
constexpr int kObjects = 120000;

// A document in the trial's folder that shows no progress.
class CTrialHost : public CTestStoreHost
{
public:
    explicit CTrialHost(const std::string& folder)
    {
        m_strFolder = CString(folder + "/");
        CStoreHost::Install(this);
    }
    ~CTrialHost() override { CStoreHost::Install(nullptr); }
    CTrialHost(const CTrialHost&) = delete;
    CTrialHost& operator=(const CTrialHost&) = delete;
    void SetProgress(double) override {}
};

// Beams that lean on plates, as many objects as a large project holds.
void BuildProject(CDataBase& store)
{
    store.Load(nullptr);
    CStoredPlate* pPlate = nullptr;
    for (int i = 0; i < kObjects; ++i)
    {
        if (i % 10 == 0)
        {
            pPlate = new CStoredPlate(i);
            pPlate->AddToDataBase(FALSE);
            continue;
        }
        auto* pBeam = new CStoredBeam(i, i * 0.01);
        pBeam->m_strName = "Sparren";
        pBeam->m_pLink = pPlate;
        pBeam->AddToDataBase(FALSE);
    }
}
} // namespace

TEST(KillTrial, SavesUntilKilled)
{
    const char* pszFolder = std::getenv(kSaverFolder);
    if (!pszFolder)
        GTEST_SKIP() << "run by scripts/kill-trial.sh";
    const CTrialHost host(pszFolder);
    CDataBase& store = *GetDataBase();
    const CString strProject = CString(pszFolder) + "/Haus.tam";
    if (!store.Load(strProject))
    {
        store.Clear();
        BuildProject(store);
    }
    std::printf("saving\n");
    std::fflush(stdout);
    for (int nRound = 0;; ++nRound)
    {
        (new CStoredPlate(kObjects + nRound))->AddToDataBase(FALSE);
        store.Save(strProject);
    }
}

TEST(KillTrial, OpensWhatIsLeftAndSavesAgain)
{
    const char* pszFolder = std::getenv(kCheckerFolder);
    if (!pszFolder)
        GTEST_SKIP() << "run by scripts/kill-trial.sh";
    const CTrialHost host(pszFolder);
    CDataBase& store = *GetDataBase();
    const std::string folder = pszFolder;
    bool bOpened = store.Load(CString(folder + "/Haus.tam"));
    if (bOpened)
        std::printf("opened the project, %u objects\n", store.GetAnzahl());
    else
    {
        // The backup, opened under a project name of its own.
        store.Clear();
        std::filesystem::copy_file(folder + "/Haus.bak", folder + "/Sicherung.tam",
                                   std::filesystem::copy_options::overwrite_existing);
        bOpened = store.Load(CString(folder + "/Sicherung.tam"));
        if (bOpened)
            std::printf("opened the backup, %u objects\n", store.GetAnzahl());
        std::filesystem::remove(folder + "/Sicherung.tam");
    }
    ASSERT_TRUE(bOpened) << "neither the project nor its backup opens";
    store.Save(CString(folder + "/Haus.tam"));
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_NE(entry.path().filename().string().rfind(".tamsave", 0), 0u)
            << "left after the save: " << entry.path().filename().string();
    store.Clear();
}
