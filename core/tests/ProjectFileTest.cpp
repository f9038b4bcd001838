#include "core/RefObjectArray.h"
#include "core/store/DBHeader.h"
#include "core/store/DataBaseException.h"
#include "core/store/SetIter.h"
#include "core/tests/StoreFixture.h"
#include "platform/base/MessageBox.h"
#include "platform/tests/ArchiveBytes.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/StoreIds.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr const char kHeaderStart[] = "20.1.512  <<>>  Kormo Systemhaus f\xFCr Zimmerei-Planung";

// The 256 bytes every project file begins with, for a one-layer project.
std::string ExpectedHeader(char nOneLayer)
{
    std::string header(256, '\0');
    header.replace(0, 53, kHeaderStart);
    header.replace(54, 17, "Version 20.1.512 ");
    header[103] = nOneLayer;
    return header;
}

// Describes a reopened store by its objects, so that two stores can be compared.
std::vector<std::string> Describe(CDataBase& store)
{
    std::vector<std::string> lines;
    CHashSetIter iter(&store);
    while (CRefObject* pObject = iter.GetNext())
    {
        std::string line = pObject->GetRuntimeClass()->m_lpszClassName;
        if (auto* pBeam = dynamic_cast<CStoredBeam*>(pObject))
        {
            line += " " + std::to_string(pBeam->m_nNumber) + " " + std::to_string(pBeam->m_dLength) + " " +
                    pBeam->m_strName.GetString();
            if (auto* pLinked = dynamic_cast<CStoredBeam*>(static_cast<CDataBaseObject*>(pBeam->m_pLink)))
                line += " -> " + std::to_string(pLinked->m_nNumber);
        }
        else if (auto* pPlate = dynamic_cast<CStoredPlate*>(pObject))
            line += " " + std::to_string(pPlate->m_nNumber);
        line += static_cast<CDataBaseObject*>(pObject)->IsKept() ? " kept" : "";
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

class ProjectFileTest : public StoreTest
{
protected:
    CString Path(const char* name) const { return m_folder / name; }
    // A small project: shared objects, a null link, three classes.
    void BuildProject()
    {
        auto* pShared = Stored(new CStoredPlate(7));
        for (int i = 1; i <= 3; ++i)
        {
            auto* pBeam = Stored(new CStoredBeam(i, i * 1.25));
            pBeam->m_strName = "Sparren";
            pBeam->m_pLink = i == 2 ? nullptr : pShared;
        }
        auto* pRafter = new CStoredRafter(9, -0.5);
        CRefPointer<CStoredRafter> pHolder(pRafter);
        pRafter->AddToDataBase(TRUE);
        Stored(new CStoredBeam(10))->m_pLink = pRafter;
    }
    int LoadCause(const CString& path)
    {
        m_store.Clear();
        int nCause = -1;
        m_store.Load(path, &nCause);
        return nCause;
    }
};
} // namespace

TEST_F(ProjectFileTest, SaveAndOpenGiveTheSameStoreAndTheExactHeader)
{
    BuildProject();
    const auto saved = Describe(m_store);
    m_store.Save(Path("Haus.tam"));
    EXPECT_FALSE(m_store.IsModified());
    const std::string bytes = m_folder.Get("Haus.tam");
    ASSERT_GT(bytes.size(), 256u);
    EXPECT_EQ(ExpectedHeader(1), bytes.substr(0, 256));

    m_store.Clear();
    int nCause = -1;
    ASSERT_TRUE(m_store.Load(Path("Haus"), &nCause));
    EXPECT_EQ(0, nCause);
    EXPECT_EQ(saved, Describe(m_store));
    EXPECT_EQ(201512, m_store.m_nVersion);
    EXPECT_EQ(CString("Version 20.1.512 "), m_store.m_strVersion);
    EXPECT_FALSE(m_store.IsModified());

    // Shared objects come back shared.
    CHashSetIter iter(&m_store);
    std::set<CDataBaseObject*> links;
    while (CRefObject* pObject = iter.GetNext())
        if (auto* pBeam = dynamic_cast<CStoredBeam*>(pObject);
            pBeam && pBeam->m_pLink && pBeam->m_nNumber < 5)
            links.insert(pBeam->m_pLink);
    EXPECT_EQ(1u, links.size());
}

TEST_F(ProjectFileTest, ManyObjectsUseTheLargeIndexForms)
{
    m_store.Load(nullptr);
    // Beyond 0x7FFF objects and classes the archive writes its 32-bit references.
    CStoredPlate* pFirst = Stored(new CStoredPlate(0));
    for (int i = 1; i < 0x8100; ++i)
    {
        auto* pBeam = Stored(new CStoredBeam(i));
        pBeam->m_pLink = pFirst;
    }
    const auto saved = Describe(m_store);
    m_store.Save(Path("Gross.tam"));
    m_store.Clear();
    ASSERT_TRUE(m_store.Load(Path("Gross.tam")));
    EXPECT_EQ(saved, Describe(m_store));
}

TEST_F(ProjectFileTest, OneLayerFlagFollowsTheConstructionMode)
{
    for (auto [nMode, nFlag] : {std::pair{-1, 1}, {0, 1}, {1, 1}, {2, 0}})
    {
        SCOPED_TRACE(nMode);
        m_host.m_nMode = nMode;
        m_store.Clear();
        m_store.Load(nullptr);
        Stored(new CStoredPlate(1));
        m_store.Save(Path("Modus.tam"));
        EXPECT_EQ(nFlag, m_folder.Get("Modus.tam")[103]);
    }
}

TEST_F(ProjectFileTest, DamagedFilesGiveTheirCause)
{
    BuildProject();
    m_store.Save(Path("Gut.tam"));
    const std::string good = m_folder.Get("Gut.tam");
    std::string macro = good;
    macro[102] = 31;
    std::string stranger = good;
    stranger.replace(16, 5, "Other");
    std::string lowCount = good;
    ASSERT_EQ(lowCount[256], 6); // the store's count of top-level objects
    lowCount[256] = 1;

    struct Case
    {
        const char* name;
        std::string bytes;
        int nCause;
    };
    const Case cases[] = {
        // Files that exist but end before their store are damaged, not missing.
        {"Leer.tam", "", 13},
        {"NurKopf.tam", good.substr(0, 256), 13},
        {"Kurz.tam", good.substr(0, 100), 13},
        {"Abgeschnitten.tam", good.substr(0, good.size() - 7), 13},
        // Objects behind the count are never left unread.
        {"Zaehler.tam", lowCount, 15},
        {"Muell.tam", ExpectedHeader(1) + std::string(64, '\xA5'), 15},
        {"Makro.tam", macro, 18},
        {"Fremd.tam", stranger, 18},
        {"Unsinn.tam", std::string(300, 'x'), 18},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_folder.Put(c.name, c.bytes);
        m_store.Clear();
        int nCause = -1;
        EXPECT_FALSE(m_store.Load(Path(c.name), &nCause));
        EXPECT_EQ(c.nCause, nCause);
        // No partial project is left under the file's name.
        EXPECT_TRUE(m_store.IsEmpty());
        EXPECT_TRUE(m_store.GetPath().IsEmpty());
        // Loading never writes into the file.
        EXPECT_EQ(c.bytes, m_folder.Get(c.name));
    }
    EXPECT_EQ(2, LoadCause(Path("Fehlt.tam")));
    EXPECT_EQ(20, LoadCause(Path("Haus.doc")));
}

// Every entry of the store's list stands for a stored object of its own: an entry that names an object
// named before, or an object of another kind, is damage; taken, it would put the object in the place
// of one the file lost.
TEST_F(ProjectFileTest, AStoreEntryNamingAnObjectTwiceOrOfAnotherKindIsRefused)
{
    Stored(new CStoredPlate(1));
    Stored(new CStoredPlate(2));
    m_store.Save(Path("Gut.tam"));
    const std::string good = m_folder.Get("Gut.tam");
    // The header, then the count of entries, the block size and the number of buckets.
    const std::string beforeEntries = good.substr(0, 256 + 4 + 2 + 2);
    const auto WithEntries = [&](const std::function<void(CArchive&)>& write)
    { return beforeEntries + StoredBytes(write); };
    CRefPointer<CStoredPlate> pPlate = new CStoredPlate(3);
    CRefPointer<CRefObjectArray<CRefObject>> pArray = new CRefObjectArray<CRefObject>;

    struct Case
    {
        const char* name;
        std::string bytes;
        int nCause;
    };
    const Case cases[] = {
        {"Zweimal.tam", WithEntries([&](CArchive& ar) { ar << pPlate << pPlate; }), 15},
        {"Fremd.tam", WithEntries([&](CArchive& ar) { ar << pPlate << pArray; }), 16},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_folder.Put(c.name, c.bytes);
        EXPECT_EQ(LoadCause(Path(c.name)), c.nCause);
        EXPECT_TRUE(m_store.IsEmpty());
    }
    EXPECT_EQ(LoadCause(Path("Gut.tam")), 0) << "the undamaged file";
}

TEST_F(ProjectFileTest, LoadRefusesToReplaceUnsavedChanges)
{
    BuildProject();
    int nCause = -1;
    EXPECT_FALSE(m_store.Load(Path("Anderes.tam"), &nCause));
    EXPECT_EQ(19, nCause);
    EXPECT_EQ(6u, m_store.GetAnzahl());
}

TEST_F(ProjectFileTest, SaveUnderANameKeepsOneBackup)
{
    m_store.Load(nullptr);
    Stored(new CStoredPlate(1));
    m_folder.Put("Haus.tam", "first");
    m_folder.Put("Haus.bak", "older");
    m_store.Save(Path("Haus.tam"));
    EXPECT_EQ("first", m_folder.Get("Haus.bak"));
    EXPECT_EQ(ExpectedHeader(1), m_folder.Get("Haus.tam").substr(0, 256));
    EXPECT_EQ(Path("Haus.tam"), m_store.GetPath().GetPath());

    // A save without a name writes only a modified store, and makes no backup.
    const std::string saved = m_folder.Get("Haus.tam");
    m_store.Save();
    Stored(new CStoredPlate(2));
    m_store.Save();
    EXPECT_EQ("first", m_folder.Get("Haus.bak"));
    EXPECT_NE(saved, m_folder.Get("Haus.tam"));
    // Nothing but the project file and its backup is left in the folder.
    int nFiles = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
        ++nFiles;
    EXPECT_EQ(2, nFiles);
}

TEST_F(ProjectFileTest, FailedSaveLeavesThePreviousFileAndBackup)
{
    // An object whose writing fails half-way.
    struct CFailingPlate : CStoredPlate
    {
        using CStoredPlate::CStoredPlate;
        void Serialize(CArchive& ar) override
        {
            CStoredPlate::Serialize(ar);
            if (ar.IsStoring())
                AfxThrowFileException(CFileException::diskFull);
        }
    };
    m_store.Load(nullptr);
    Stored(new CStoredPlate(1));
    m_folder.Put("Haus.tam", "previous");
    m_folder.Put("Haus.bak", "older");
    auto* pFailing = Stored(new CFailingPlate(2));
    try
    {
        m_store.Save(Path("Haus.tam"));
        FAIL() << "no cause raised";
    }
    catch (const CDataBaseException& e)
    {
        EXPECT_EQ(11, e.m_nCause);
    }
    EXPECT_EQ("previous", m_folder.Get("Haus.tam"));
    EXPECT_EQ("older", m_folder.Get("Haus.bak"));
    EXPECT_TRUE(m_store.IsModified());
    EXPECT_TRUE(m_store.GetPath().IsDefaulted());
    pFailing->RemoveFromDataBase();
}

// A folder under the project's name or its backup's name is neither moved nor replaced.
TEST_F(ProjectFileTest, SaveOntoAFolderIsRefused)
{
    m_store.Load(nullptr);
    Stored(new CStoredPlate(1));
    m_folder.Put("Ordner.tam/Inhalt.txt", "kept");
    m_folder.Put("Haus.tam", "previous");
    m_folder.Put("Haus.bak/Inhalt.txt", "kept");
    for (const char* name : {"Ordner.tam", "Haus.tam"})
    {
        SCOPED_TRACE(name);
        try
        {
            m_store.Save(Path(name));
            FAIL() << "no cause raised";
        }
        catch (const CDataBaseException& e)
        {
            EXPECT_EQ(20, e.m_nCause);
        }
        EXPECT_TRUE(m_store.IsModified());
    }
    EXPECT_EQ("kept", m_folder.Get("Ordner.tam/Inhalt.txt"));
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() + "/Ordner.bak"));
    EXPECT_EQ("previous", m_folder.Get("Haus.tam"));
    EXPECT_EQ("kept", m_folder.Get("Haus.bak/Inhalt.txt"));
    int nEntries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
        ++nEntries;
    EXPECT_EQ(3, nEntries) << "no file is left behind";
}

TEST_F(ProjectFileTest, ReadOnlyFileStaysAsItWas)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes read-only files";
    m_store.Load(nullptr);
    Stored(new CStoredPlate(1));
    m_store.Save(Path("Haus.tam"));
    const std::string saved = m_folder.Get("Haus.tam");
    ::chmod(Path("Haus.tam"), 0444);
    Stored(new CStoredPlate(2));
    try
    {
        m_store.Save();
        FAIL() << "no cause raised";
    }
    catch (const CDataBaseException& e)
    {
        EXPECT_EQ(5, e.m_nCause);
    }
    EXPECT_EQ(saved, m_folder.Get("Haus.tam"));
    EXPECT_TRUE(m_store.IsModified());
}

TEST_F(ProjectFileTest, SaveDropsWhatOnlyTheStoreHolds)
{
    m_store.Load(nullptr);
    Stored(new CStoredPlate(1));
    (new CStoredPlate(2))->AddToDataBase(TRUE);
    CRefPointer<CStoredPlate> pHeld(new CStoredPlate(3));
    pHeld->AddToDataBase(TRUE);
    // A chain of droppable beams, each held only by the one before it: each goes once the one
    // before it has gone.
    CDataBaseObject* pVorne = nullptr;
    for (int i = 0; i < 3; ++i)
    {
        auto* pBeam = new CStoredBeam(10 + i);
        pBeam->AddToDataBase(TRUE);
        pBeam->m_pLink = pVorne;
        pVorne = pBeam;
    }
    const int nBeamsAlive = CStoredBeam::s_nAlive;
    m_store.Save(Path("Haus.tam"));
    EXPECT_EQ(nBeamsAlive - 3, CStoredBeam::s_nAlive);
    EXPECT_EQ(2u, m_store.GetAnzahl());
    EXPECT_TRUE(pHeld->IsInDataBase());
    EXPECT_FALSE(pHeld->IsModified());
    m_store.Clear();
    ASSERT_TRUE(m_store.Load(Path("Haus.tam")));
    EXPECT_EQ((std::vector<std::string>{"CStoredPlate 1 kept", "CStoredPlate 3"}), Describe(m_store));
}

// A kept object and the droppable chain it holds, as a member position holds its members and they
// their machinings: nothing but the store holds the head once the project is opened again, and every
// later save keeps the whole chain.
TEST_F(ProjectFileTest, WhatAKeptObjectHoldsSurvivesEverySaveAfterAnOpen)
{
    m_store.Load(nullptr);
    CStoredBeam* pHolder = Stored(new CStoredBeam(1));
    for (int i = 2; i <= 3; ++i)
    {
        auto* pBeam = new CStoredBeam(i);
        pBeam->AddToDataBase(TRUE);
        pHolder->m_pLink = pBeam;
        pHolder = pBeam;
    }
    const std::vector<std::string> project{"CStoredBeam 1 0.000000  -> 2 kept",
                                           "CStoredBeam 2 0.000000  -> 3", "CStoredBeam 3 0.000000 "};
    m_store.Save(Path("Haus.tam"));
    for (int nOpen = 1; nOpen <= 2; ++nOpen)
    {
        m_store.Clear();
        ASSERT_TRUE(m_store.Load(Path("Haus.tam")));
        EXPECT_EQ(project, Describe(m_store)) << "opened " << nOpen << " times";
        m_store.Save(Path("Haus.tam"));
    }
}

TEST_F(ProjectFileTest, SaveWithoutANameNeedsANamedStore)
{
    try
    {
        m_store.Save(Path("Haus.tam"));
        FAIL() << "no cause raised";
    }
    catch (const CDataBaseException& e)
    {
        EXPECT_EQ(21, e.m_nCause);
    }
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() + "/Haus.tam"));
}

namespace
{
// The names of the files in a folder, sorted.
std::vector<std::string> FilesIn(const std::string& strFolder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(strFolder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

TEST_F(ProjectFileTest, CompressedArchiveOpensIntoTheChosenProjectFile)
{
    BuildProject();
    m_store.Save(Path("Haus.tam"));
    Stored(new CStoredPlate(99)); // not saved to Haus.tam
    const auto project = Describe(m_store);
    auto expectedFiles = FilesIn(m_folder.Path());
    expectedFiles.push_back("Haus.tac");
    std::sort(expectedFiles.begin(), expectedFiles.end());

    m_store.SaveCompressed(Path("Haus.tac"));
    EXPECT_EQ(FilesIn(m_folder.Path()), expectedFiles) << "the intermediate project file is gone";
    EXPECT_EQ(m_folder.Get("Haus.tac").substr(0, 3), "\x1F\x9D\x90");
    EXPECT_STREQ(m_store.GetPath().GetPath(), Path("Haus.tam")) << "the archive is a copy";
    EXPECT_TRUE(m_store.IsModified());

    int nCause = -1;
    EXPECT_FALSE(m_store.LoadCompressed(Path("Haus.tac"), Path("Entpackt.tam"), &nCause));
    EXPECT_EQ(nCause, CDataBaseException::unsavedChanges);
    EXPECT_EQ(m_folder.Get("Entpackt.tam"), "");

    m_store.Clear();
    ASSERT_TRUE(m_store.LoadCompressed(Path("Haus.tac"), Path("Entpackt.tam"), &nCause));
    EXPECT_EQ(nCause, 0);
    EXPECT_EQ(Describe(m_store), project);
    EXPECT_STREQ(m_store.GetPath().GetPath(), Path("Entpackt.tam"));
    EXPECT_FALSE(m_store.IsModified());
}

TEST_F(ProjectFileTest, CompressorFailureKeepsTheWrittenProject)
{
    BuildProject();
    const auto project = Describe(m_store);
    // A folder in the archive's place: the compressed file cannot take its name.
    std::filesystem::create_directory(m_folder.Path() + "/Haus.tac");

    CString strKept;
    int nCause = 0;
    try
    {
        m_store.SaveCompressed(Path("Haus.tac"), &strKept);
    }
    catch (const CDataBaseException& e)
    {
        nCause = e.m_nCause;
    }
    EXPECT_EQ(nCause, CDataBaseException::notSaved);
    ASSERT_FALSE(strKept.IsEmpty());
    EXPECT_TRUE(std::filesystem::is_directory(m_folder.Path() + "/Haus.tac"));

    m_store.Clear();
    ASSERT_TRUE(m_store.Load(strKept, &nCause));
    EXPECT_EQ(Describe(m_store), project);
}

TEST_F(ProjectFileTest, DamagedCompressedArchiveOpensNothing)
{
    BuildProject();
    m_store.SaveCompressed(Path("Gut.tac"));
    m_store.Clear();
    const std::string archive = m_folder.Get("Gut.tac");
    const std::string previous = "nicht angefasst";
    const struct
    {
        const char* pszName;
        std::string bytes;
        int nCause;
    } cases[] = {
        {"cut off", archive.substr(0, archive.size() * 2 / 3), CDataBaseException::badFormat},
        {"header only", archive.substr(0, 3), CDataBaseException::badFormat},
        {"not compressed", "20.1.512  <<>>  Kormo", CDataBaseException::badFormat},
        {"missing", "", CDataBaseException::fileNotFound},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        m_folder.Put("Ziel.tam", previous);
        const CString strArchive = c.nCause == CDataBaseException::fileNotFound
                                       ? Path("Fehlt.tac")
                                       : m_folder.Put("Defekt.tac", c.bytes);
        int nCause = -1;
        EXPECT_FALSE(m_store.LoadCompressed(strArchive, Path("Ziel.tam"), &nCause));
        EXPECT_EQ(nCause, c.nCause);
        EXPECT_TRUE(m_store.IsEmpty());
        EXPECT_EQ(m_folder.Get("Ziel.tam"), previous) << "the chosen project file stays as it was";
    }
}

TEST(DBHeaderTest, VersionNumbersAndChecks)
{
    struct Case
    {
        const char* text;
        LONG nNumber;
    };
    for (const Case& c : {Case{"Version 20.1.512 ", 201512}, Case{"V 9.2", 920000}, Case{"Version", 0},
                          Case{"Version 1.2.3.4.5.6.7", 1234567}, Case{"Version 99999999999999", 0x7FFFFFFF}})
    {
        CDBHeader header;
        header.InitForRead();
        std::memset(header.GetBytes() + 54, 0, 46);
        std::memcpy(header.GetBytes() + 54, c.text, std::strlen(c.text));
        EXPECT_EQ(c.nNumber, header.GetVersionNumber()) << c.text;
    }
    CDBHeader macro;
    macro.InitForWrite(0, 31);
    EXPECT_TRUE(macro.Check(31));
    EXPECT_FALSE(macro.Check(0));
    macro.GetBytes()[20] = 'X';
    EXPECT_FALSE(macro.Check(31));
}

TEST(DataBaseExceptionTest, CausesAndTheirTexts)
{
    struct Case
    {
        CException* pException;
        int nCause;
    };
    const Case cases[] = {
        {new CFileException(CFileException::fileNotFound), 2},
        {new CFileException(CFileException::accessDenied), 5},
        {new CFileException(CFileException::directoryFull), 6},
        {new CFileException(CFileException::diskFull), 11},
        {new CFileException(CFileException::endOfFile), 1},
        {new CArchiveException(CArchiveException::endOfFile), 13},
        {new CArchiveException(CArchiveException::badSchema), 17},
        {new CArchiveException(CArchiveException::genericException), 1},
        {new CUserException, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.nCause, CDataBaseException::FromException(c.pException));
    EXPECT_EQ(IDS_STORE_CAUSE_GENERIC, CDataBaseException::GetTextId(CDataBaseException::generic));
    EXPECT_EQ(IDS_STORE_CAUSE_UNSAVED_CHANGES,
              CDataBaseException::GetTextId(CDataBaseException::unsavedChanges));
    EXPECT_EQ(IDS_STORE_CAUSE_CANNOT_CREATE, CDataBaseException::GetTextId(CDataBaseException::cannotCreate));
    EXPECT_EQ(IDS_STORE_CAUSE_NOT_SAVED, CDataBaseException::GetTextId(CDataBaseException::notSaved));
    EXPECT_EQ(0u, CDataBaseException::GetTextId(CDataBaseException::cancelled));
    EXPECT_TRUE(CDataBaseException(0).ReportError());
    EXPECT_FALSE(CDataBaseException(23).ReportError());
}

namespace
{
// What a killed save leaves behind, made by hand: the hidden files of the save in the folder.
class KilledSaveTest : public ProjectFileTest
{
protected:
    void SetUp() override
    {
        ProjectFileTest::SetUp();
        s_messages.clear();
        AfxSetMessageBoxHandler(&NoteMessage);
    }
    void TearDown() override
    {
        AfxSetMessageBoxHandler(nullptr);
        ProjectFileTest::TearDown();
    }
    // A project of one plate with that number, saved under the name.
    std::string ProjectOfPlate(int nNumber)
    {
        m_store.Clear();
        m_store.Load(nullptr);
        Stored(new CStoredPlate(nNumber));
        m_store.Save(Path("Stand.tam"));
        m_store.Clear();
        const std::string bytes = m_folder.Get("Stand.tam");
        std::filesystem::remove(m_folder.Path() + "/Stand.tam");
        return bytes;
    }
    // The number of the plate of the project that the store holds; 0 for none.
    int PlateNumber()
    {
        CHashSetIter iter(&m_store);
        auto* pPlate = dynamic_cast<CStoredPlate*>(iter.GetNext());
        return pPlate ? pPlate->m_nNumber : 0;
    }
    // The plate number of a backup, opened under a project name of its own.
    int PlateOfBackup(const char* name)
    {
        m_folder.Put("Sicherung.tam", m_folder.Get(name));
        m_store.Clear();
        const int nNumber = m_store.Load(Path("Sicherung.tam")) ? PlateNumber() : 0;
        m_store.Clear();
        std::filesystem::remove(m_folder.Path() + "/Sicherung.tam");
        return nNumber;
    }
    std::vector<std::string> HiddenFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
            if (entry.path().filename().string()[0] == '.')
                names.push_back(entry.path().filename().string());
        return names;
    }
    static int NoteMessage(HWND, LPCTSTR lpText, LPCTSTR, UINT)
    {
        s_messages.push_back(lpText);
        return IDOK;
    }
    static inline std::vector<std::string> s_messages;
};
} // namespace

// Killed between its two renames, a save leaves the new project complete beside the backup; the
// next open in the folder finishes it and says so.
TEST_F(KilledSaveTest, TheNextOpenFinishesASaveKilledBetweenItsRenames)
{
    m_folder.Put("Haus.bak", ProjectOfPlate(1));
    m_folder.Put(".tamsave-Haus.tam", ProjectOfPlate(2));
    const ScopedLanguageLibrary language("Sprache.DLL");
    ASSERT_TRUE(m_store.Load(Path("Haus.tam")));
    EXPECT_EQ(PlateNumber(), 2);
    ASSERT_EQ(s_messages.size(), 1u);
    EXPECT_EQ(s_messages[0], "Aus einer abgebrochenen Speicherung wurde ein neuerer Stand von " +
                                 m_folder.Path() + "/Haus.tam wiederhergestellt.");
    EXPECT_TRUE(HiddenFiles().empty());
    m_store.Clear();
    EXPECT_EQ(PlateOfBackup("Haus.bak"), 1);
}

// Killed before its renames, a save leaves its new project beside the old one: the newer one takes
// the old one's place, which becomes the backup; an older one, and one written only in part, go.
TEST_F(KilledSaveTest, LeftoversAreFinishedWhenNewerAndRemovedOtherwise)
{
    m_folder.Put("Alt.tam", ProjectOfPlate(3));
    m_folder.Put(".tamsave-Alt.tam", ProjectOfPlate(4));
    m_folder.Put(".tamsaveAb12Cd-Alt.tam", "half a project");
    ASSERT_TRUE(m_store.Load(Path("Alt.tam")));
    EXPECT_EQ(PlateNumber(), 4);
    EXPECT_EQ(s_messages.size(), 1u);
    EXPECT_TRUE(HiddenFiles().empty());
    m_store.Clear();
    EXPECT_EQ(PlateOfBackup("Alt.bak"), 3);

    const std::string older = ProjectOfPlate(5);
    m_folder.Put(".tamsave-Alt.tam", older);
    const auto past = std::filesystem::last_write_time(m_folder.Path() + "/Alt.tam") - std::chrono::hours(1);
    std::filesystem::last_write_time(m_folder.Path() + "/.tamsave-Alt.tam", past);
    s_messages.clear();
    ASSERT_TRUE(m_store.Load(Path("Alt.tam")));
    EXPECT_EQ(PlateNumber(), 4);
    EXPECT_TRUE(s_messages.empty());
    EXPECT_TRUE(HiddenFiles().empty());
}

// A save in the folder clears the leftovers too; the new project of its own target that a killed
// save left is outdated by it and goes without a word, and a file a running save holds stays.
TEST_F(KilledSaveTest, ASaveClearsTheLeftoversAndSparesARunningSave)
{
    m_folder.Put(".tamsave-Haus.tam", ProjectOfPlate(6));
    m_folder.Put(".tamsaveQw12Er-Haus.tam", "half a project");
    const CString strRunning = m_folder.Put(".tamsaveRu12Nn-Haus.tam", "a save in progress");
    const int nRunning = ::open(strRunning, O_RDONLY);
    ASSERT_EQ(::flock(nRunning, LOCK_EX), 0);
    m_store.Load(nullptr);
    Stored(new CStoredPlate(7));
    m_store.Save(Path("Haus.tam"));
    EXPECT_TRUE(s_messages.empty());
    EXPECT_EQ(HiddenFiles(), std::vector<std::string>{".tamsaveRu12Nn-Haus.tam"});
    ::close(nRunning);
    m_store.Clear();
    ASSERT_TRUE(m_store.Load(Path("Haus.tam")));
    EXPECT_EQ(PlateNumber(), 7);
    EXPECT_TRUE(HiddenFiles().empty());
}

// A folder copied from elsewhere with leftovers of other files and a text under the project's
// leftover name: opening and saving the project touch none of them; only the project's own
// leftover that holds a whole newer project is put in its place.
TEST_F(KilledSaveTest, OnlyTheProjectsOwnCompleteLeftoverIsRecovered)
{
    const std::string haus = ProjectOfPlate(1);
    const std::map<std::string, std::string> foreign{
        {".tamsave-Haus.tam", "plain text in place of a project"},
        {".tamsave-notes.txt", "newer notes"},
        {".tamsave-Anderes.tam", ProjectOfPlate(2)},
        {".tamsaveQw12Er-Anderes.tam", "half of another project"},
        {".tamsaveQw12Er", "a leftover that names no file"},
        {"notes.txt", "notes"},
        {"notes.bak", "older notes"},
        {"Anderes.tam", ProjectOfPlate(3)}};
    m_folder.Put("Haus.tam", haus);
    for (const auto& [name, bytes] : foreign)
        m_folder.Put(name.c_str(), bytes);
    // The leftovers are newer than the files they are named after.
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {"Haus.tam", "notes.txt", "Anderes.tam"})
        std::filesystem::last_write_time(m_folder.Path() + "/" + name, past);
    const auto UnchangedBeside = [&](const char* what)
    {
        for (const auto& [name, bytes] : foreign)
            EXPECT_EQ(m_folder.Get(name.c_str()), bytes) << name << " " << what;
    };

    ASSERT_TRUE(m_store.Load(Path("Haus.tam")));
    EXPECT_EQ(PlateNumber(), 1);
    EXPECT_TRUE(s_messages.empty());
    EXPECT_EQ(m_folder.Get("Haus.tam"), haus);
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() + "/Haus.bak"));
    UnchangedBeside("after the open");

    // A save under the name leaves the text under its leftover name as it is.
    m_store.Save(Path("Haus.tam"));
    m_store.Clear();
    EXPECT_EQ(PlateOfBackup("Haus.tam"), 1);
    UnchangedBeside("after the save");

    const std::string neuer = ProjectOfPlate(5);
    m_folder.Put(".tamsave-Haus.tam", neuer);
    std::filesystem::last_write_time(m_folder.Path() + "/Haus.tam", past);
    ASSERT_TRUE(m_store.Load(Path("Haus.tam")));
    EXPECT_EQ(PlateNumber(), 5);
    EXPECT_EQ(s_messages.size(), 1u);
    m_store.Clear();
    EXPECT_EQ(PlateOfBackup("Haus.bak"), 1);
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() + "/.tamsave-Haus.tam"));
    for (const auto& [name, bytes] : foreign)
        if (name != ".tamsave-Haus.tam")
        {
            EXPECT_EQ(m_folder.Get(name.c_str()), bytes) << name << " after the recovery";
        }
}
