/*
 * Exercises a value map through a small dialog target: lookups, dialog events passed to the owner,
 * the value file and snapshots. The fixture registers three values under the ids 101 to 103. The
 * tests of loading and restoring save or snapshot them, overwrite them with ChangeAll and then
 * compare with the built state. Switches on the target decide what the owner answers, so the map's
 * own reaction shows. Each test runs on a fixture, target and folder of its own.
 */
#include "values/target/ValueMap.h"

#include "core/RefPointer.h"
#include "platform/tests/ScratchFolder.h"
#include "values/ValueArchive.h"
#include "values/target/DialogTarget.h"
#include "values/tests/ArchivTestHilfen.h"
#include "values/tests/DialogTargetSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace value_map_test
{
using namespace archiv_test;

namespace
{
// A String value as the value file writes it, after its class tag.
Bytes StringBody(std::uint32_t nState, const char* pszText)
{
    // The length goes into a single char and no terminator follows, so the helper suits short
    // texts only: "0\n" ends in the byte 2 and its two characters.
    return Le16(1) + Le32(nState) + Le32(0) + Le32(0) + Le16(1) + char(std::strlen(pszText)) + pszText;
}

// A target with three registered values and an answer of its own to the end of the dialog.
class CTestTarget : public CDialogTarget
{
public:
    // The base runs first, and the values are entered into the map afterwards.
    void CreateValueMap() override
    {
        CDialogTarget::CreateValueMap();
        RegisterWerte();
    }
    void RegisterWerte() override
    {
        // The type spelled out on the first pair serves the others too, and brings three different
        // value classes to one pointer type. The order here fixes the positions: 101 is at 0, 103
        // at 2.
        for (auto [nId, pWert] : {std::pair<int, CBasisWert*>{101, &m_Anzahl}, {102, &m_Name}, {103, &m_Neigung}})
        {
            AddWert(nId, pWert);
            pWert->m_Owner = this;
        }
    }
    // An exception comes before any answer. A nonzero m_nEndAnswer bypasses the base, so in that
    // case the base's clean-up does not run.
    int EndData(UINT nCBID, void* uData) override
    {
        if (m_bThrow)
            AfxThrowArchiveException(CArchiveException::genericException);
        return m_nEndAnswer ? m_nEndAnswer : CDialogTarget::EndData(nCBID, uData);
    }
    int OnDialogButton(UINT nID) override { return nID == 7 ? 1 : 0; }
    BOOL DOnRollBack(UINT nCBID, void*) override
    {
        m_nRolledBack = static_cast<int>(nCBID);
        return TRUE;
    }

    Int m_Anzahl{3};
    String m_Name{CString("Sparren")};
    Winkel m_Neigung{0.5};
    int m_nEndAnswer = 0;
    bool m_bThrow = false;
    int m_nRolledBack = 0;
};

class ValueMapTest : public ::testing::Test
{
protected:
    // The map is created on the finished object, so the virtual calls reach the overrides of
    // CTestTarget.
    ValueMapTest() { m_target->CreateValueMap(); }
    // g_WertKopien outlives a single test, so it is emptied here, while the target still exists.
    ~ValueMapTest() override { g_WertKopien.ReleaseAll(); }

    // Dereferences without a check, so it must not be called once a rollback has dropped the map.
    CValueMap& Map() { return *m_target->GetValueMap(); }
    // Every value of the target changed, and left unset where a value can be.
    void ChangeAll()
    {
        // The state is written after the value, so it holds whatever the assignment does to it.
        m_target->m_Anzahl = Int(9);
        m_target->m_Anzahl.m_Status = CBasisWert::kUnset;
        m_target->m_Name = CString("Pfette");
        m_target->m_Neigung.SetRadians(1.0);
        m_target->m_Neigung.m_Status = CBasisWert::kEntered;
    }
    void ExpectAsBuilt()
    {
        EXPECT_EQ(m_target->m_Anzahl.m_Value, 3);
        EXPECT_EQ(m_target->m_Anzahl.m_Status, CBasisWert::kSet);
        EXPECT_EQ(m_target->m_Name.GetString(), "Sparren");
        EXPECT_DOUBLE_EQ(m_target->m_Neigung.m_Value, 0.5);
        EXPECT_EQ(m_target->m_Neigung.m_Status, CBasisWert::kSet);
    }

    // Must stay declared before m_strPath, which is built from it: members are initialised in the
    // order of declaration.
    ScratchFolder m_folder;
    CString m_strPath = m_folder / "SAVEBUF.BFI";
    CRefPointer<CTestTarget> m_target{new CTestTarget};
};
} // namespace

TEST_F(ValueMapTest, LookupsByIdAndByValue)
{
    CValueMap leer(nullptr);
    EXPECT_EQ(leer.FindId(101), -1);
    EXPECT_EQ(leer.FindValue(&m_target->m_Anzahl), -1);
    EXPECT_EQ(leer.GetOwner(), nullptr);

    CValueMap& map = Map();
    ASSERT_EQ(map.GetCount(), 3);
    EXPECT_EQ(map.GetOwner(), m_target);
    EXPECT_EQ(map.FindId(103), 2);
    EXPECT_EQ(map.GetValue(1), &m_target->m_Name);
    Int fremd;
    // An unknown value has the id 0 but the position -1, because 0 is a valid position.
    EXPECT_EQ(map.GetId(&fremd), 0);
    EXPECT_EQ(map.FindValue(&fremd), -1);

    // A second entry under the first one's id: lookups take the first.
    map.Add(101, &fremd);
    EXPECT_EQ(map.FindId(101), 0);
    // The new entry is at position 3, yet the answer is 0: the value is found through its id 101,
    // which position 0 holds first.
    EXPECT_EQ(map.FindValue(&fremd), 0);
    map.ReplaceValue(&fremd, &m_target->m_Anzahl);
    EXPECT_EQ(map.GetValue(3), &m_target->m_Anzahl);

    CValueMap kopie(nullptr);
    kopie.Append(map);
    // Appending a map to itself must take the count from before the call: 4 entries become 8, and
    // the loop must not chase its own additions.
    kopie.Append(kopie);
    EXPECT_EQ(kopie.GetCount(), 8);
    kopie = leer;
    EXPECT_EQ(kopie.GetCount(), 8) << "assigning a map without entries changes nothing";
    kopie = map;
    EXPECT_EQ(kopie.GetCount(), 4);
}

TEST_F(ValueMapTest, EndOfTheDialogGoesToTheOwner)
{
    struct Fall
    {
        const char* name;
        int nAnswer;
        bool bThrow;
        int nExpected;
        BOOL bStillInDialog;
    };
    const Fall faelle[] = {
        {"refused", 5, false, 5, TRUE},
        {"failed", 0, true, CValueMap::kEndDataFailed, TRUE},
        {"taken over", 0, false, 0, FALSE},
    };
    // Must exist before the first EndData, so that the message of the failing case is recorded.
    CRecordingUmgebung umgebung;
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        m_target->m_nEndAnswer = fall.nAnswer;
        m_target->m_bThrow = fall.bThrow;
        m_target->m_bInDialog = TRUE;
        // Set again on each pass, so the check after the loop shows what the last case, the one
        // that reaches the base, did.
        m_target->m_Name.m_Changed = true;
        EXPECT_EQ(Map().EndData(1, nullptr), fall.nExpected);
        EXPECT_EQ(m_target->m_bInDialog, fall.bStillInDialog);
    }
    EXPECT_EQ(umgebung.m_Boxes.size(), 1u) << "the failure is told once";
    EXPECT_FALSE(m_target->m_Name.m_Changed) << "the base's EndData clears the changed flags";
    EXPECT_EQ(Map().CheckCommand(7), 1);
    EXPECT_EQ(Map().CheckCommand(8), 0);

    EXPECT_TRUE(Map().RollBack(42, nullptr));
    EXPECT_EQ(m_target->m_nRolledBack, 42);
    EXPECT_EQ(m_target->GetValueMap(), nullptr) << "the owner drops its map";

    // The map does not keep its owner alive. Once the last reference goes, GetOwner answers null
    // and the events get neutral answers instead of reaching a dead object.
    CValueMap verwaist(m_target);
    m_target = nullptr;
    EXPECT_EQ(verwaist.GetOwner(), nullptr);
    EXPECT_EQ(verwaist.EndData(1, nullptr), 0);
    EXPECT_EQ(verwaist.CheckCommand(7), 0);
    EXPECT_FALSE(verwaist.RollBack(1, nullptr));
}

TEST_F(ValueMapTest, AnEmptyMapWritesOnlyTheHeader)
{
    CValueMap leer(nullptr);
    ASSERT_TRUE(leer.Save(m_strPath));
    const CString strPfadZeile = m_strPath + "\n";
    // The archive names a class in full once, after the tag 0xFFFF. Later objects of that class
    // carry 0x8001 instead, the class bit plus index 1, so "String" appears a single time.
    const Bytes want = Le16(0xFFFF) + Le16(1) + Le16(6) + "String" + StringBody(2, "::HEADER\n") + Le16(0x8001) +
                       StringBody(2, strPfadZeile) + Le16(0x8001) + StringBody(0, "0\n") + Le16(0x8001) +
                       StringBody(2, "::EHEADER\n") + Le16(0x8001) + StringBody(2, "::DATA\n");
    EXPECT_EQ(m_folder.Get("SAVEBUF.BFI"), want);
    EXPECT_TRUE(leer.Load(m_strPath));
    EXPECT_EQ(leer.GetCount(), 0);
}

TEST_F(ValueMapTest, LoadRestoresValuesAndStatesByPosition)
{
    ASSERT_TRUE(Map().Save(m_strPath));
    ChangeAll();
    // Loading takes each entry's id from the file.
    Map().Add(104, &m_target->m_Anzahl);
    CValueMap& map = Map();
    // The file holds three entries and the map now four; the load succeeds all the same.
    ASSERT_TRUE(map.Load(m_strPath));
    ExpectAsBuilt();
    EXPECT_EQ(map.FindId(101), 0);

    // A file with more entries than the map fills the map's entries only.
    CValueMap kurz(m_target);
    Int einzeln(0);
    kurz.Add(500, &einzeln);
    ASSERT_TRUE(kurz.Load(m_strPath));
    // Entries are matched by position: the one added as 500 takes the value 3 and the id 101 of
    // the file's first entry.
    EXPECT_EQ(einzeln.m_Value, 3);
    EXPECT_EQ(kurz.FindId(101), 0);
}

TEST_F(ValueMapTest, ValueFilesAreReadInTheirObjectFormWhateverTheProjectVersion)
{
    ASSERT_TRUE(Map().Save(m_strPath));
    ChangeAll();
    const LONG nVorher = GetProjektVersion();
    SetProjektVersion(150000);
    // An EXPECT, not an ASSERT, so that a failure still reaches the line that puts the shared
    // project version back.
    EXPECT_TRUE(Map().Load(m_strPath));
    EXPECT_EQ(GetProjektVersion(), 150000);
    SetProjektVersion(nVorher);
    ExpectAsBuilt();
}

TEST_F(ValueMapTest, EveryCutOfAValueFileIsRefusedWithoutHarm)
{
    ASSERT_TRUE(Map().Save(m_strPath));
    const Bytes voll = m_folder.Get("SAVEBUF.BFI");
    // Covers each proper prefix, from the empty file to the one lacking just its last byte.
    for (std::size_t n = 0; n < voll.size(); ++n)
    {
        m_folder.Put("SAVEBUF.BFI", voll.substr(0, n));
        EXPECT_FALSE(Map().Load(m_strPath)) << n << " bytes";
    }
    // A damaged class name among the values.
    Bytes verdorben = voll;
    // The replacement has the same length, so the lengths and positions in the file stay right and
    // only the name is wrong.
    verdorben.replace(verdorben.find("Winkel"), 6, "Wonkel");
    m_folder.Put("SAVEBUF.BFI", verdorben);
    // Makes read and unread values distinguishable: a failed load does not undo what it has read,
    // so the count returns to 3 while the angle keeps 1.0.
    ChangeAll();
    EXPECT_FALSE(Map().Load(m_strPath));
    EXPECT_EQ(m_target->m_Anzahl.m_Value, 3) << "entries before the damage are read";
    EXPECT_DOUBLE_EQ(m_target->m_Neigung.m_Value, 1.0);
}

TEST_F(ValueMapTest, AValueFileIsNeverReachedThroughALink)
{
    // Another user could plant a link where the value file is written, to have the program empty
    // or fill a file of its choice.
    const CString strZiel = m_folder.Put("fremd.txt", "keep");
    std::filesystem::create_symlink(strZiel.GetString(), (m_folder / "link.bfi").GetString());
    // The target's content is compared as well, since a refusal that came after opening the file
    // for writing would already have emptied it.
    EXPECT_FALSE(Map().Save(m_folder / "link.bfi"));
    EXPECT_EQ(m_folder.Get("fremd.txt"), "keep");
    EXPECT_FALSE(Map().Load(m_folder / "link.bfi"));
    EXPECT_FALSE(Map().Load(m_folder / "fehlt.bfi"));
}

TEST_F(ValueMapTest, EachDialogRestoresItsOwnSnapshot)
{
    // A dialog opens over another on the same values: cancelling the inner one brings back what the
    // outer one had entered, cancelling the outer one what the values were before either.
    CValueSnapshot aussen;
    ASSERT_TRUE(aussen.Take(Map()));
    ChangeAll();
    CValueSnapshot innen;
    ASSERT_TRUE(innen.Take(Map()));
    // Three states now exist: 3 in the outer snapshot, 9 in the inner one and 77 in the live
    // value. Restoring from the inside out must pass through 9 to 3.
    m_target->m_Anzahl = Int(77);

    ASSERT_TRUE(innen.Restore(Map()));
    EXPECT_EQ(m_target->m_Anzahl.m_Value, 9);
    EXPECT_EQ(m_target->m_Anzahl.m_Status, CBasisWert::kUnset);
    ASSERT_TRUE(aussen.Restore(Map()));
    ExpectAsBuilt();

    // Never taken, so it has nothing to restore.
    CValueSnapshot nichts;
    EXPECT_FALSE(nichts.Restore(Map())) << "a failed restore is told";
}
} // namespace value_map_test
