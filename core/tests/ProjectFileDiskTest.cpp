/*
 * Saves and loads a project across several simulated removable disks. Each disk file holds a
 * 256-byte header and a slice of the data, and the files are told apart by extension: .tam, then
 * .t01, .t02. A fake drive stands in for the real one while the fixture lives; it decides how much
 * space a disk has and what the user answers when asked for the next disk. Tests compare the
 * joined slices with a save in one piece, then offer wrong, full and cancelled disks.
 */
#include "core/ScopedInstall.h"
#include "core/store/DataBaseException.h"
#include "core/store/RemovableDisks.h"
#include "core/store/SetIter.h"
#include "core/tests/StoreFixture.h"

#include "platform/base/MessageBox.h"

#include <deque>
#include <functional>

namespace
{
// A removable drive whose disk files all lie in one folder; the prompts are answered by the test.
class CFakeDrive : public CRemovableDisks
{
public:
    CString GetDiskRoot(const CString& strPath) const override
    {
        // An empty root means the path is not on a removable drive, so a project outside the
        // folder is written in one piece.
        return strPath.Left(m_strRoot.GetLength()) == m_strRoot ? m_strRoot : CString();
    }
    DWORD GetDiskFree(const CString&) const override
    {
        // Queued sizes are used up one per query; after them m_nFree answers every further query.
        if (m_free.empty())
            return m_nFree;
        const DWORD nFree = m_free.front();
        m_free.pop_front();
        return nFree;
    }
    int PromptForDisk(const CString& strText, const CString&) override
    {
        ++m_nPrompts;
        return m_answer ? m_answer(strText) : IDOK;
    }

    CString m_strRoot;
    // Room for the header and 600 bytes of data on each disk.
    DWORD m_nFree = 256 + 600;
    mutable std::deque<DWORD> m_free;
    std::function<int(const CString&)> m_answer;
    int m_nPrompts = 0;
};

class DiskSetTest : public StoreTest
{
public:
    void SetUp() override
    {
        StoreTest::SetUp();
        // Creates the folder A, which the drive's files need.
        m_folder.Put("A/.keep");
        m_drive.m_strRoot = CString(m_folder.Path() + "/A/");
        for (int i = 1; i <= 12; ++i)
        {
            auto* pBeam = Stored(new CStoredBeam(i, i));
            // Long names give the project its size: 12 times 90 characters are 1080 bytes, which
            // the rest of the data lifts above two disks' 1200.
            pBeam->m_strName = CString(std::string(90, static_cast<char>('a' + i)));
        }
    }
    std::vector<int> AllNumbers()
    {
        CHashSetIter iter(&m_store);
        auto numbers = Numbers(iter);
        // The set iterates in no useful order, so the numbers are sorted before comparing.
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

    CFakeDrive m_drive;
    // Declared after m_drive, so it is destroyed first and never outlives the drive it points at.
    CScopedInstall<CRemovableDisks> m_driveInstall{&m_drive};
};
} // namespace

TEST_F(DiskSetTest, ProjectSpreadOverThreeDisksReadsBack)
{
    m_store.Save(m_folder / "Ganz.tam");
    const std::string whole = m_folder.Get("Ganz.tam");
    // The data must be more than two disks hold and less than three do, or the counts below would
    // not be 2 prompts and 3 files.
    ASSERT_GT(whole.size(), 256u + 1200u);
    ASSERT_LT(whole.size(), 256u + 1800u);

    m_store.Save(m_folder / "A/HAUS.tam");
    EXPECT_EQ(2, m_drive.m_nPrompts);
    const char* names[] = {"A/HAUS.tam", "A/HAUS.t01", "A/HAUS.t02"};
    std::string data;
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(names[i]);
        std::string disk = m_folder.Get(names[i]);
        ASSERT_GE(disk.size(), 256u);
        // Byte 100 is the disk's number from 0; byte 101 is 1 while another disk follows.
        EXPECT_EQ(i, disk[100]);
        EXPECT_EQ(i < 2 ? 1 : 0, disk[101]);
        // These two bytes are the only ones that differ from the header of the undivided file, so
        // they are cleared before the comparison.
        disk[100] = disk[101] = 0;
        EXPECT_EQ(whole.substr(0, 256), disk.substr(0, 256));
        data += disk.substr(256);
    }
    EXPECT_EQ(whole.substr(256), data);

    m_store.Clear();
    m_drive.m_nPrompts = 0;
    int nCause = -1;
    ASSERT_TRUE(m_store.Load(m_folder / "A/HAUS.tam", &nCause));
    EXPECT_EQ(0, nCause);
    EXPECT_EQ(2, m_drive.m_nPrompts);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), AllNumbers());
}

TEST_F(DiskSetTest, WrongDiskIsRefusedAndCancelIsSilent)
{
    m_store.Save(m_folder / "A/HAUS.tam");
    // The third disk offered when the second is asked for: refused, the prompt comes again.
    const std::string second = m_folder.Get("A/HAUS.t01");
    const std::string third = m_folder.Get("A/HAUS.t02");
    m_folder.Put("A/HAUS.t01", third);
    int nPrompt = 0;
    m_drive.m_answer = [&](const CString&)
    {
        // The first prompt finds disk number 2 where 1 is due. Before the second prompt returns,
        // the right file is put back; the third prompt asks for the last disk, which makes 3.
        if (++nPrompt == 2)
            m_folder.Put("A/HAUS.t01", second);
        return IDOK;
    };
    m_store.Clear();
    ASSERT_TRUE(m_store.Load(m_folder / "A/HAUS.tam"));
    EXPECT_EQ(3, nPrompt);
    EXPECT_EQ(12u, m_store.GetAnzahl());

    m_store.Clear();
    m_drive.m_answer = [](const CString&) { return IDCANCEL; };
    int nCause = -1;
    // A cancelled load returns true with an empty store, so only the cause tells it from a real
    // load.
    EXPECT_TRUE(m_store.Load(m_folder / "A/HAUS.tam", &nCause));
    EXPECT_EQ(CDataBaseException::cancelled, nCause);
    EXPECT_TRUE(m_store.IsEmpty());
    EXPECT_FALSE(CDataBaseException(nCause).ReportError());
}

TEST_F(DiskSetTest, FullDiskIsSkippedAndCancelledSaveRaises)
{
    m_drive.m_nFree = 100000;
    // The first disk offers 511 bytes and is passed over after one prompt; the next has room for
    // everything.
    m_drive.m_free = {511, 100000};
    m_store.Save(m_folder / "A/KLEIN.tam");
    EXPECT_EQ(1, m_drive.m_nPrompts);
    const std::string disk = m_folder.Get("A/KLEIN.tam");
    // The skipped disk uses up no number: the file is disk 0 with none following.
    EXPECT_EQ(0, disk[100]);
    EXPECT_EQ(0, disk[101]);
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() + "/A/KLEIN.t01"));

    m_drive.m_nFree = 256 + 600;
    m_drive.m_answer = [](const CString&) { return IDCANCEL; };
    // A change that is not yet saved, so that the modified flag can be checked after the failed
    // save.
    Stored(new CStoredPlate(99));
    try
    {
        m_store.Save(m_folder / "A/ABBRUCH.tam");
        FAIL() << "no cause raised";
    }
    catch (const CDataBaseException& e)
    {
        // Unlike a load, a cancelled save raises its cause, and no first part is left under the
        // project's name.
        EXPECT_EQ(CDataBaseException::cancelled, e.m_nCause);
    }
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() + "/A/ABBRUCH.tam"));
    EXPECT_TRUE(m_store.IsModified());
}
