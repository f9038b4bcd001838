/*
 * Tests the table file of dialog items at the level of its bytes and through its reading and
 * writing calls. Most tests put a golden file, or a changed copy of one, into a scratch folder,
 * open it as a table and compare records or raw bytes. They cover the field offsets, the range of
 * valid ids, the conversion of 280-byte records to 296 bytes on opening, and the behaviour on
 * damaged files. GoldenRecord, OldForm and the golden files depend on each other, so a change to
 * one calls for new golden files.
 */
#include "values/itemtable/DataTab.h"

#include "platform/base/Exceptions.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/tests/TestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>
#include <sstream>

namespace
{
// The golden tables in tests/data/itemtable were written by this project:
// two296.bdf is EDataTab::Write of GoldenRecord(40000) and GoldenRecord(40001) into an empty
// table; two280.bdf is OldForm() of the same two records, the layout of the old 280-byte tables.
// DISABLED_WriteGoldenTables below writes both again (run it with
// --gtest_also_run_disabled_tests in values/tests/data/itemtable).
EDataRecord GoldenRecord(UINT nId)
{
    // The control ids follow from the item id, so the two golden records differ: 40001 gives the
    // input 40001 and the marker button 45001. Most other numbers differ from field to field, so
    // that swapped fields show up in the bytes.
    EDataRecord r;
    r.dwItemId = nId;
    std::strcpy(r.szName, "Firsthoehe");
    r.dwLinkButtonFlag = 1;
    r.dwInfoTextId = 7001;
    r.dwReserved1 = 0x1234;
    r.dwKind = 1;
    r.dDefault = 2.5;
    r.dwReserved2 = 0x5678;
    std::strcpy(r.szListText, "Layer");
    r.dwListStringId = 101;
    r.dwListCount = 9999;
    r.soft = {1, 0.5, 8.0, 3, 4};
    r.hard = {2, 0.0, 10.0, 5, 6};
    r.dwInputId = nId;
    r.dwLongLabelId = nId + 1000;
    r.dwShortLabelId = nId + 2000;
    r.dwUnitLabelId = nId + 3000;
    r.dwLinkButtonId = nId + 4000;
    r.dwMarkerButtonId = nId + 5000;
    r.dwLongTextId = 5000;
    r.dwShortTextId = 5001;
    r.dwUnitTextId = 5002;
    r.dwReservedA = 11;
    r.dwReservedB = 12;
    r.dwLastEntryFlag = 1;
    r.dwDefaultFlag = 0;
    return r;
}

// The record in the old form: the same fields up to offset 273, size 280, no marker-button id.
std::string OldForm(const EDataRecord& record)
{
    const EDataRecordBytes bytes = PackDataRecord(record);
    std::string old(reinterpret_cast<const char*>(bytes.data()), EDataTab::kOldRecordSize);
    // The record size stands at offset 2, low byte first: 280 is 0x0118, stored as 0x18 and 0x01.
    old[2] = static_cast<char>(EDataTab::kOldRecordSize & 0xFF);
    old[3] = static_cast<char>(EDataTab::kOldRecordSize >> 8);
    // Offset 266 holds the marker-button id in the new form, which the old form does not have.
    old[266] = old[267] = '\0';
    old.replace(274, 6, 6, '\0');
    return old;
}

std::string ReadBytes(const CString& path)
{
    // Opened as binary so that no byte is translated. A file that cannot be opened gives an empty
    // string, which then fails the comparison in the caller.
    std::ifstream in(static_cast<LPCTSTR>(path), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Golden(const char* name)
{
    return ReadBytes((TestDataFolder("values") / "itemtable" / name).c_str());
}

unsigned At16(const std::string& bytes, std::size_t at)
{
    // The casts keep bytes from 0x80 up positive where char is signed. 40001 is stored as 0x41
    // 0x9C, and a negative 0x9C would spoil the result.
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

// The cause of the file exception that opening the bytes raises; -1 when none is raised.
int OpeningCause(const ScratchFolder& scratch, const char* name, const std::string& bytes)
{
    try
    {
        // The bytes are put into the file anew for each call, because opening an old table
        // rewrites it. The table is closed again at the end of the block.
        EDataTab table(scratch.Put(name, bytes), true);
        return -1;
    }
    catch (CFileException* e)
    {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
}

TEST(DataTab, DISABLED_WriteGoldenTables)
{
    {
        // The unnamed stream creates an empty file and closes it at the end of the statement,
        // before the table opens the same file.
        std::ofstream("two296.bdf", std::ios::binary | std::ios::trunc);
        EDataTab table("two296.bdf", false);
        ASSERT_TRUE(table.Write(40000, GoldenRecord(40000)));
        // An appended record counts once the table has been opened again; without this, 40001
        // would lie past the id that may be appended.
        table.Open("two296.bdf", false);
        ASSERT_TRUE(table.Write(40001, GoldenRecord(40001)));
    }
    std::ofstream("two280.bdf", std::ios::binary | std::ios::trunc)
        << OldForm(GoldenRecord(40000)) << OldForm(GoldenRecord(40001));
}

TEST(DataTab, WritesEveryFieldAtItsOffset)
{
    ScratchFolder scratch;
    const CString path = scratch.Put("a.bdf");
    {
        EDataTab table(path, false);
        ASSERT_TRUE(table.Write(40000, GoldenRecord(40000)));
        table.Open(path, false);
        ASSERT_TRUE(table.Write(40001, GoldenRecord(40001)));
    }
    // The table went out of scope above, so its file is closed before it is read here.
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes, Golden("two296.bdf"));
    ASSERT_EQ(bytes.size(), 592u);
    // A few fields by their offsets, against the layout rather than the code that wrote them.
    const std::string second = bytes.substr(296);
    EXPECT_EQ(At16(second, 0), 40001u);
    EXPECT_EQ(At16(second, 2), 296u);
    // Eleven characters, so the terminator after the ten letters is compared too.
    EXPECT_EQ(second.substr(4, 11), std::string("Firsthoehe\0", 11));
    EXPECT_EQ(At16(second, 90), 1u);
    double dDefault = 0;
    // Copied rather than read through a cast pointer, as the bytes in the string need not be
    // aligned for a double.
    std::memcpy(&dDefault, &second[96], 8);
    EXPECT_EQ(dDefault, 2.5);
    EXPECT_EQ(At16(second, 188), 9999u);
    EXPECT_EQ(At16(second, 224), 2u);
    double dHardMax = 0;
    std::memcpy(&dHardMax, &second[240], 8);
    EXPECT_EQ(dHardMax, 10.0);
    EXPECT_EQ(At16(second, 266), 45001u);
    EXPECT_EQ(At16(second, 272), 5002u);
    EXPECT_EQ(At16(second, 284), 1u);

    EDataTab table(path, true);
    EDataRecord read;
    ASSERT_TRUE(table.Read(40001, read));
    const EDataRecordBytes again = PackDataRecord(read);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(again.data()), again.size()), second)
        << "a record read and written back is the same bytes";
}

TEST(DataTab, IdsAddressRecordsUpToTheOneJustPastTheEnd)
{
    ScratchFolder scratch;
    // The file has 2 * 296 + 100 = 692 bytes, which makes two whole records and a rest.
    EDataTab table(scratch.Put("a.bdf", Golden("two296.bdf") + std::string(100, 'x')), true);
    EXPECT_EQ(table.GetRecordCount(), 2u) << "a cut-off tail is no record";
    EDataRecord record;
    ASSERT_TRUE(table.Read(40000, record));
    EXPECT_EQ(record.dwItemId, 40000u);
    EXPECT_STREQ(record.szName, "Firsthoehe");
    EXPECT_STREQ(record.szListText, "Layer");
    EXPECT_EQ(record.soft.dwReserved2, 4u);
    EXPECT_EQ(record.hard.dMax, 10.0);

    ASSERT_TRUE(table.Read(40002, record)) << "the id just past the records";
    EXPECT_EQ(record.dwItemId, 0u);
    EXPECT_EQ(record.dDefault, 0.0);
    EXPECT_EQ(record.szName[0], '\0');
    // A mark to recognise the record by: the two refused reads below must not overwrite it.
    record.dwKind = 7;
    EXPECT_FALSE(table.Read(40003, record));
    EXPECT_FALSE(table.Read(39999, record));
    EXPECT_EQ(record.dwKind, 7u) << "a refused id leaves the record alone";
    EXPECT_FALSE(table.Write(40000, record)) << "a read-only table writes nothing";
}

TEST(DataTab, WritesBackTheLowBitsOfTheReservedValuesAndTheFlags)
{
    ScratchFolder scratch;
    const CString path = scratch.Put("a.bdf", Golden("two296.bdf"));
    EDataTab table(path, false);
    EDataRecord record;
    ASSERT_TRUE(table.Read(40001, record));
    // These fields are 16 bits wide in the file, so the upper bits are lost: 70000 - 65536 = 4464,
    // 0x12345 becomes 0x2345 and 0x10001 becomes 1.
    record.dwReservedA = 70000;
    record.dwReservedB = 0x12345;
    record.dwLastEntryFlag = 0x10001;
    record.dDefault = std::numbers::pi / 2;
    ASSERT_TRUE(table.Write(40001, record));
    ASSERT_TRUE(table.Read(40001, record));
    EXPECT_EQ(record.dwReservedA, 4464u);
    EXPECT_EQ(record.dwReservedB, 0x2345u);
    EXPECT_EQ(record.dwLastEntryFlag, 1u);
    EXPECT_EQ(record.dDefault, std::numbers::pi / 2);

    ASSERT_TRUE(table.Write(40002, GoldenRecord(40002))) << "the id past the end appends";
    // Refused although 40002 has just been appended: the table still goes by the count from its
    // opening, and the new record shows after the next Open.
    EXPECT_FALSE(table.Write(40003, record));
    table.Open(path, true);
    EXPECT_EQ(table.GetRecordCount(), 3u);
    ASSERT_TRUE(table.Read(40002, record));
    EXPECT_EQ(record.dwItemId, 40002u);
}

TEST(DataTab, ConvertsOldRecordsInPlace)
{
    ScratchFolder scratch;
    const CString path = scratch.Put("a.bdf", Golden("two280.bdf") + std::string(100, 'y'));
    // Opened as read-only, yet the old file is converted: the conversion is part of opening and
    // does not depend on the write mode.
    EDataTab table(path, true);
    EXPECT_EQ(table.GetRecordCount(), 2u);
    EXPECT_EQ(table.GetPath(), path);
    const std::string bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 592u) << "a partial old record is dropped";
    const std::string old = Golden("two280.bdf");
    for (std::size_t i = 0; i < 2; ++i)
    {
        const std::string record = bytes.substr(i * 296, 296);
        const std::string oldRecord = old.substr(i * 280, 280);
        EXPECT_EQ(At16(record, 2), 296u);
        // The old record has no marker-button id, so the conversion derives it from the item id:
        // 40000 gives 45000.
        EXPECT_EQ(At16(record, 266), At16(record, 0) + 5000);
        EXPECT_EQ(record.substr(276), std::string(20, '\0'));
        // Offsets are inclusive and the same in both forms. The size at 2 and the marker-button id
        // at 266 are left out, as the conversion changes them.
        for (auto [first, last] : {std::pair{0, 1}, {4, 83}, {84, 91}, {96, 105}, {106, 185}, {186, 189},
                                   {192, 265}, {268, 273}})
            EXPECT_EQ(record.substr(first, last - first + 1), oldRecord.substr(first, last - first + 1))
                << "offsets " << first << " to " << last;
    }
    CFileStatus status;
    EXPECT_FALSE(CFile::GetStatus(path + ".temp", status)) << "the old copy is gone once the new table is complete";
    EDataRecord record;
    ASSERT_TRUE(table.Read(40001, record));
    EXPECT_EQ(record.dwMarkerButtonId, 45001u);
    EXPECT_EQ(record.dwUnitTextId, 5002u);
}

TEST(DataTab, ConversionThatCannotProceedKeepsTheOldRecords)
{
    ScratchFolder scratch;
    const CString path = scratch.Put("a.bdf", Golden("two280.bdf"));
    // A folder in the way of the old copy: the conversion cannot begin.
    scratch.Put("a.bdf.temp/inside");
    // Any cause will do here; what counts is that opening fails and the file below is unchanged.
    EXPECT_NE(OpeningCause(scratch, "a.bdf", Golden("two280.bdf")), -1);
    EXPECT_EQ(ReadBytes(path), Golden("two280.bdf"));
}

TEST(DataTab, RefusesEveryTruncationAndForeignSizesWithoutACrash)
{
    ScratchFolder scratch;
    for (const char* name : {"two296.bdf", "two280.bdf"})
    {
        const std::string whole = Golden(name);
        // Taken from the file's own size field, so the same loops serve both forms with 296 and
        // 280 bytes.
        const std::size_t nRecord = At16(whole, 2);
        // Starts at 1 because an empty file is a valid table without records, as the end of this
        // test shows.
        for (std::size_t length = 1; length < nRecord; ++length)
            EXPECT_EQ(OpeningCause(scratch, name, whole.substr(0, length)), CFileException::invalidFile)
                << name << " cut to " << length;
        // A whole first record with a cut-off second one opens with the whole records.
        for (std::size_t length : {nRecord, nRecord + 1, whole.size() - 1, whole.size()})
            EXPECT_EQ(OpeningCause(scratch, name, whole.substr(0, length)), -1) << name << " cut to " << length;
    }
    std::string foreign = Golden("two296.bdf");
    // Low byte first: 44 + 1 * 256 = 300, a size that is neither the old nor the new one.
    foreign[2] = 44; // 300
    foreign[3] = 1;
    EXPECT_EQ(OpeningCause(scratch, "foreign.bdf", foreign), CFileException::invalidFile);
    EXPECT_EQ(OpeningCause(scratch, "empty.bdf", ""), -1) << "an empty table has no records";
}

TEST(DataTab, AFileErrorEndsTheTableForGood)
{
    ScratchFolder scratch;
    const CString path = scratch.Put("a.bdf", Golden("two296.bdf"));
    EDataTab table(path, false);
    // The file shrinks under the open table: the second record can no longer be read.
    std::ofstream(static_cast<LPCTSTR>(path), std::ios::binary | std::ios::trunc) << Golden("two296.bdf").substr(0, 296);
    EDataRecord record;
    EXPECT_FALSE(table.Read(40001, record));
    EXPECT_EQ(table.GetPath(), CString(EDataTab::kInvalidPath));
    // The first record is still whole in the file, but after an error the table no longer reads
    // even that one.
    EXPECT_FALSE(table.Read(40000, record));
    EXPECT_FALSE(table.Write(40000, record));

    try
    {
        EDataTab missing("/nirgends/a.bdf", true);
        ADD_FAILURE() << "a missing table was opened";
    }
    catch (CFileException* e)
    {
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        e->Delete();
    }
}

TEST(DataTab, TextsWithoutTerminatorStopAtTheirField)
{
    std::string bytes = Golden("two296.bdf").substr(0, 296);
    // Fills all 80 bytes of the name field, and below those of the list text, so that neither has
    // room for a terminator. Reading has to stop at the field's end and supply the terminator
    // itself.
    std::memset(&bytes[4], 'A', 80);
    std::memset(&bytes[106], 'B', 80);
    ScratchFolder scratch;
    EDataTab table(scratch.Put("a.bdf", bytes), true);
    EDataRecord record;
    ASSERT_TRUE(table.Read(40000, record));
    EXPECT_EQ(std::string(record.szName), std::string(80, 'A'));
    EXPECT_EQ(std::string(record.szListText), std::string(80, 'B'));
    const EDataRecordBytes again = PackDataRecord(record);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(again.data()), 296), bytes) << "carried unchanged";
}
} // namespace
