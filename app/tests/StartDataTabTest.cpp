/*
 * Builds table files byte by byte in a scratch folder and checks how EDataTab opens them and
 * unpacks their records. Record() supplies a valid 296-byte record that tests damage or extend.
 * Opening fails by a thrown CFileException, which OpeningCause() turns into a number, while Read()
 * reports an unknown id through its return value.
 */
#include "app/start/DataTab.h"

#include "platform/base/Exceptions.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Stores the low byte first, whatever the host's byte order: 40000 is 0x9C40 and becomes 0x40,
// 0x9C. Higher bits are dropped, and the record must reach at least to at + 1.
void Put16(std::string& record, std::size_t at, unsigned value)
{
    record[at] = static_cast<char>(value & 0xFF);
    record[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// The size parameter changes only the size stored at offset 2; the string stays 296 bytes long, so
// a test can make the two disagree.
std::string Record(unsigned id, unsigned size = 296)
{
    std::string record(296, '\0');
    Put16(record, 0, id);
    Put16(record, 2, size);
    // Copies the ten letters without a terminator; the zero fill behind them ends the name.
    std::memcpy(&record[4], "Firsthoehe", 10);
    Put16(record, 90, 1);
    const double dDefault = 2.5;
    std::memcpy(&record[96], &dDefault, 8);
    Put16(record, 256, 1234);
    Put16(record, 268, 5000);
    record[284] = 1;
    return record;
}

// The cause of the file exception that opening the bytes raises; -1 when none is raised.
int OpeningCause(const std::string& bytes)
{
    ScratchFolder scratch;
    try
    {
        EDataTab table(scratch.Put("a.bdf", bytes));
        return -1;
    }
    catch (CFileException* e)
    {
        // The cause has to be read before Delete(), which may free the exception.
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
}

TEST(DataTab, ReadsTheRecordsOfItsIds)
{
    ScratchFolder scratch;
    EDataTab table(scratch.Put("a.bdf", Record(40000) + Record(40001) + std::string(100, 'x')));
    EXPECT_EQ(table.GetRecordCount(), 2u) << "a cut-off tail is no record";
    EDataRecord record;
    ASSERT_TRUE(table.Read(40001, record));
    EXPECT_EQ(record.dwItemId, 40001u);
    EXPECT_STREQ(record.szName, "Firsthoehe");
    EXPECT_EQ(record.dwKind, 1u);
    EXPECT_DOUBLE_EQ(record.dDefault, 2.5);
    EXPECT_EQ(record.dwInputId, 1234u);
    EXPECT_EQ(record.dwLongTextId, 5000u);
    EXPECT_EQ(record.dwLastEntryFlag, 1u);
    EXPECT_EQ(record.dwDefaultFlag, 0u);

    // Two records cover 40000 and 40001. Id 40002 is still accepted and gives a record with item
    // id 0, whereas 40003 is refused.
    ASSERT_TRUE(table.Read(40002, record)) << "the id just past the records";
    EXPECT_EQ(record.dwItemId, 0u);
    // A marker value that would be lost if a refused Read() cleared or filled the record.
    record.dwKind = 7;
    EXPECT_FALSE(table.Read(40003, record));
    EXPECT_FALSE(table.Read(39999, record));
    EXPECT_EQ(record.dwKind, 7u) << "a refused id leaves the record alone";
}

TEST(DataTab, AnEmptyTableHasNoRecords)
{
    ScratchFolder scratch;
    EDataTab table(scratch.Put("a.bdf"));
    EXPECT_EQ(table.GetRecordCount(), 0u);
}

TEST(DataTab, AMissingOrDamagedFileRaisesItsCause)
{
    EXPECT_EQ(OpeningCause(Record(40000, 280)), CFileException::invalidFile);
    EXPECT_EQ(OpeningCause(Record(40000, 0xFFFF)), CFileException::invalidFile);
    // With no complete record before it, a 100-byte piece is an error, unlike the same length of
    // tail after whole records.
    EXPECT_EQ(OpeningCause(Record(40000).substr(0, 100)), CFileException::invalidFile);
    EXPECT_EQ(OpeningCause(Record(40000)), -1);

    try
    {
        EDataTab table("/nirgends/a.bdf");
        ADD_FAILURE() << "a missing table was opened";
    }
    catch (CFileException* e)
    {
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        e->Delete();
    }
}

TEST(DataTab, TextsWithoutTerminatorAreCut)
{
    std::string record = Record(40000);
    // Fills the 80 bytes of the name, offsets 4 to 83, leaving no terminator; 79 letters remain
    // because the last place is needed for the zero.
    std::memset(&record[4], 'A', 80);
    ScratchFolder scratch;
    EDataTab table(scratch.Put("a.bdf", record));
    EDataRecord unpacked;
    ASSERT_TRUE(table.Read(40000, unpacked));
    EXPECT_EQ(std::strlen(unpacked.szName), 79u);
}
} // namespace
