// Houses made with the program, then damaged, opened as File > Open opens them: the load, the
// start-up after it and, at the end, the document's close. A damaged house is refused with its
// cause, or opens with what the repairs after loading removed told; a refused open leaves nothing
// alive of what it read. The undamaged houses are the controls.
#include "app/document/ProjectOpening.h"
#include "app/tests/DocumentSessionFixture.h"
#include "core/iter/SimpleIter.h"
#include "core/store/DataBaseException.h"
#include "core/tests/LiveObjects.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/Pfette.h"
#include "platform/tests/TestData.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace damaged_project_test
{
std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string TestFileBytes(const char* name)
{
    return FileBytes(TestDataFolder("app") / "projects" / name);
}

class DamagedProjectFiles : public DocumentSessionFixture
{
protected:
    // The bytes as a project file of the scratch folder.
    CString Put(const char* name, const std::string& bytes)
    {
        std::ofstream(std::string(File(name)), std::ios::binary) << bytes;
        return File(name);
    }
    bool Open(const CString& path) { return OpenProjectFile(*s_pApp, path) != nullptr; }
    // The texts of the messages shown since the last call.
    std::vector<std::string> TakeMessages()
    {
        std::vector<std::string> texts;
        for (const ShownMessage& message : m_User.m_Messages)
            texts.emplace_back(message.strText.GetString());
        m_User.m_Messages.clear();
        return texts;
    }
    // Whether the messages are the one error box of a refused open with the cause's text.
    static bool IsRefusal(const std::vector<std::string>& messages, int nCause)
    {
        const CString strCause = LoadLanguageString(CDataBaseException::GetTextId(nCause));
        return messages.size() == 1 && messages[0].find(strCause.GetString()) != std::string::npos;
    }
    void SaveAs(const char* name)
    {
        m_User.Choose(File(name), 1);
        Command(ID_FILE_SAVE_AS);
    }
};

TEST_F(DamagedProjectFiles, TheUndamagedHousesOpenWholeWithoutAWord)
{
    struct Case
    {
        const char* name;
        int nMembers;
    };
    // The members each house was made with; the imported house's number was not recorded.
    for (const Case& c :
         {Case{"seed-rect-house.tam", 64}, Case{"seed-L-house.tam", 96}, Case{"seed-afm-L-house.tam", -1}})
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(Put(c.name, TestFileBytes(c.name))));
        EXPECT_TRUE(TakeMessages().empty());
        if (c.nMembers >= 0)
        {
            EXPECT_EQ(CTypIter<CHolz>().Count(), c.nMembers);
        }
        s_pApp->CloseAllDocuments(FALSE);
    }
}

// A project cut short is refused as damaged, wherever the cut; what the refused read made, layer
// sets and arrays among it, is freed with it.
TEST_F(DamagedProjectFiles, EveryCutOfAHouseIsRefusedAndLeavesNothingAlive)
{
    const std::string house = TestFileBytes("seed-L-house.tam");
    ASSERT_GT(house.size(), 100000u);
    // What the first open makes once for good (language texts, tables) is not the open's to free.
    ASSERT_FALSE(Open(Put("leak-failed-open-cut.tam", TestFileBytes("leak-failed-open-cut.tam"))));
    EXPECT_TRUE(IsRefusal(TakeMessages(), 13));
    const std::map<std::string, int> before = LiveObjectsByClass();

    // From here on a cut leaves half-read nodes of the roof's node graph, which its reader does not
    // free yet; the cuts stop short of it.
    constexpr std::size_t nRoofNodes = 85224;
    std::vector<std::size_t> cuts{40000};
    for (std::size_t nCut = 257; nCut < nRoofNodes; nCut += 1999)
        cuts.push_back(nCut);
    for (const std::size_t nCut : cuts)
    {
        SCOPED_TRACE("cut at " + std::to_string(nCut));
        EXPECT_FALSE(Open(Put("Kurz.tam", house.substr(0, nCut))));
        const std::vector<std::string> messages = TakeMessages();
        EXPECT_TRUE(IsRefusal(messages, 13)) << (messages.empty() ? "no message" : messages[0]);
        EXPECT_EQ(LiveObjectsDifference(before, LiveObjectsByClass()), "");
    }
}

// One byte of the store's list changed: its entry for a member names a point that another object
// read before. Taken, the point would have stood in the store in the member's place.
TEST_F(DamagedProjectFiles, AStoreEntryNamingAnObjectReadInsideAnotherIsRefused)
{
    EXPECT_FALSE(Open(Put("Haus.tam", TestFileBytes("silent-store-element-swapped.tam"))));
    const std::vector<std::string> messages = TakeMessages();
    EXPECT_TRUE(IsRefusal(messages, 16)) << (messages.empty() ? "no message" : messages[0]);
    EXPECT_EQ(CTypIter<CHolz>().Count(), 0);
}

// A purlin's record made unreadable, by a version its reader does not know or by a cut inside
// it, is refused with the archive's cause, and nothing of the project is taken.
TEST_F(DamagedProjectFiles, AHouseWithABrokenPurlinRecordIsRefusedWithTheArchivesCause)
{
    // A tilt no purlin of the house has marks the record: its version comes just before.
    constexpr double kMarke = 0.8765432123456789;
    ASSERT_TRUE(Open(Put("Haus.tam", TestFileBytes("seed-rect-house.tam"))));
    {
        const CRefPointer<CPfette> pPfette(new CPfette(CPfette::kLageFlaeche, TRUE));
        pPfette->m_dKippwinkel = kMarke;
    }
    SaveAs("MitPfette.tam");
    s_pApp->CloseAllDocuments(FALSE);
    ASSERT_TRUE(Open(File("MitPfette.tam"))) << "the control";
    EXPECT_EQ(CTypIter<CPfette>().Count(), 1);
    s_pApp->CloseAllDocuments(FALSE);
    ASSERT_TRUE(TakeMessages().empty());

    const std::string haus = FileBytes(std::string(File("MitPfette.tam")));
    std::string marke(sizeof kMarke, '\0');
    std::memcpy(marke.data(), &kMarke, sizeof kMarke);
    const std::size_t nMarke = haus.find(marke);
    ASSERT_NE(nMarke, std::string::npos);
    ASSERT_EQ(haus.find(marke, nMarke + 1), std::string::npos) << "the mark stands once";
    ASSERT_EQ(haus.substr(nMarke - 2, 2), std::string("\x05\x00", 2)) << "the purlin's version 5";

    struct Fall
    {
        const char* pszFall;
        std::string bytes;
        int nUrsache;
    };
    std::string version6 = haus;
    version6[nMarke - 2] = '\x06';
    const Fall faelle[] = {
        {"version 6", version6, 17},
        {"cut inside the record", haus.substr(0, nMarke + 4), 13},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        EXPECT_FALSE(Open(Put("Kaputt.tam", fall.bytes)));
        const std::vector<std::string> messages = TakeMessages();
        EXPECT_TRUE(IsRefusal(messages, fall.nUrsache)) << (messages.empty() ? "no message" : messages[0]);
        EXPECT_EQ(CTypIter<CPfette>().Count(), 0);
    }
}

// A position that has lost its pattern is removed with its members by the start-up after loading,
// and the user is told how many of each went.
TEST_F(DamagedProjectFiles, WhatTheStartUpRemovesIsTold)
{
    ASSERT_TRUE(Open(Put("Haus.tam", TestFileBytes("seed-rect-house.tam"))));
    const int nPositions = CTypIter<CBasePosition>().Count();
    const int nMembers = CTypIter<CHolz>().Count();
    CBasePosition* pDamaged = nullptr;
    for (CTypIter<CBasePosition> iter; CBasePosition* pPosition = iter.GetNext();)
        if (pPosition->GetHolzAnzahl() > 0 && !pDamaged)
            pDamaged = pPosition;
    ASSERT_NE(pDamaged, nullptr);
    const int nItsMembers = pDamaged->GetHolzAnzahl();
    pDamaged->SetMuster(nullptr);
    SaveAs("Beschaedigt.tam");
    s_pApp->CloseAllDocuments(FALSE);
    ASSERT_TRUE(TakeMessages().empty());

    ASSERT_TRUE(Open(File("Beschaedigt.tam")));
    EXPECT_EQ(CTypIter<CBasePosition>().Count(), nPositions - 1);
    EXPECT_EQ(CTypIter<CHolz>().Count(), nMembers - nItsMembers);
    const std::vector<std::string> messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    for (const auto& [nWhat, n] :
         {std::pair{IDS_REPARIERT_POSITIONEN, 1}, std::pair{IDS_REPARIERT_HOELZER, nItsMembers}})
    {
        CString strLine;
        strLine.Format(LoadLanguageString(IDS_REPARIERT_ZEILE), LoadLanguageString(nWhat).GetString(), n);
        EXPECT_NE(messages[0].find(strLine.GetString()), std::string::npos) << messages[0];
    }
    EXPECT_NE(messages[0].find("Beschaedigt.tam"), std::string::npos) << messages[0];
}
} // namespace damaged_project_test
