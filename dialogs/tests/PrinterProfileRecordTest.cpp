// The records of the printer-profile files: the version-4 layout against a golden record, the
// older versions, and damaged records refused without a crash.
#include "dialogs/printer/PrinterProfileRecord.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/tests/TestData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace printer_profile_record_test
{
namespace
{
std::string ReadDataFile(const std::string& name)
{
    std::ifstream in(TestDataFolder("dialogs") / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Bytes(CMemFile& file)
{
    const auto nLength = static_cast<UINT>(file.GetLength());
    std::string bytes(nLength, '\0');
    file.SeekToBegin();
    file.Read(bytes.data(), nLength);
    return bytes;
}

std::string Written(const PrinterProfileRecord& record)
{
    CMemFile file;
    WritePrinterProfileRecord(file, record);
    return Bytes(file);
}

// Reads the bytes as one record; the cause of the archive exception, or -1 when none was raised.
int ReadCause(const std::string& bytes, PrinterProfileRecord& rRecord)
{
    CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    try
    {
        ReadPrinterProfileRecord(file, rRecord);
        return -1;
    }
    catch (CArchiveException* pException)
    {
        const int cause = pException->m_cause;
        pException->Delete();
        return cause;
    }
}

std::string Int(int value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<char>(static_cast<unsigned>(value) >> (8 * i));
    return bytes;
}

std::string Text(const std::string& text)
{
    return Int(static_cast<int>(text.size())) + text;
}

// The fields from the driver's name on, as all versions store them: an 8-byte device mode, the
// second rectangle (left, right, top, bottom), the margins likewise and the two options.
std::string CommonTail()
{
    return Text("PDF") + Text("Print to File") + Text("FILE:") + Int(8) + std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8) +
           Int(1) + Int(2) + Int(3) + Int(4) + Int(150) + Int(250) + Int(100) + Int(200) + Int(1) + Int(0);
}

// The record of the golden file "printer/record-v4.bin".
PrinterProfileRecord GoldenRecord()
{
    PrinterProfileRecord record;
    record.further = {7, 8, 9};
    record.active = 1;
    record.count = 3;
    record.name = "Plotter A0";
    record.driver = "PDF";
    record.device = "Print to File";
    record.port = "FILE:";
    record.devMode.assign({1, 2, 3, 4, 5, 6, 7, 8});
    record.second = CRect(1, 3, 2, 4); // left, top, right, bottom
    record.margins = CRect(150, 100, 250, 200);
    record.penPlotter = 1;
    return record;
}

// "printer/record-v4.bin" was written by WritePrinterProfileRecord from GoldenRecord() and checked
// byte by byte with "xxd" against the layout: version 4, the three further integers, the active
// flag, the count, the name, driver, device and port as 32-bit length and bytes, the device mode's
// size and bytes, both rectangles as left, right, top, bottom, and the two options.
TEST(PrinterProfileRecord, WritesAndReadsTheGoldenRecord)
{
    const std::string golden = ReadDataFile("printer/record-v4.bin");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(golden, Int(4) + Int(7) + Int(8) + Int(9) + Int(1) + Int(3) + Text("Plotter A0") + CommonTail());
    EXPECT_EQ(Written(GoldenRecord()), golden);

    PrinterProfileRecord read;
    ASSERT_EQ(ReadCause(golden, read), -1);
    EXPECT_EQ(Written(read), golden);
    EXPECT_EQ(read.name, CString("Plotter A0"));
    EXPECT_EQ(read.second, CRect(1, 3, 2, 4));
    EXPECT_EQ(read.margins, CRect(150, 100, 250, 200));
}

TEST(PrinterProfileRecord, EveryTruncationIsRefused)
{
    const std::string golden = ReadDataFile("printer/record-v4.bin");
    for (size_t nLength = 0; nLength < golden.size(); ++nLength)
    {
        PrinterProfileRecord read;
        EXPECT_EQ(ReadCause(golden.substr(0, nLength), read), CArchiveException::endOfFile) << nLength << " bytes";
    }
}

TEST(PrinterProfileRecord, OlderVersionsLeaveOutTheirMissingFields)
{
    struct Case
    {
        int version;
        std::string head;
        int active;
        int count;
        bool hasName;
    };
    const Case cases[] = {
        {1, Int(1), 0, 1, false},
        {2, Int(2) + Int(2) + Text("Zwei"), 0, 2, true},
        {3, Int(3) + Int(1) + Int(5) + Text("Drei"), 1, 5, true},
    };
    for (const Case& c : cases)
    {
        PrinterProfileRecord read;
        ASSERT_EQ(ReadCause(c.head + CommonTail(), read), -1) << "version " << c.version;
        EXPECT_EQ(read.version, c.version);
        EXPECT_EQ(read.active, c.active);
        EXPECT_EQ(read.count, c.count);
        EXPECT_EQ(read.hasName, c.hasName);
        EXPECT_EQ(read.device, CString("Print to File"));
        EXPECT_EQ(read.margins, CRect(150, 100, 250, 200));
        EXPECT_EQ(read.blackOnly, 0);
    }
}

TEST(PrinterProfileRecord, DamagedFieldsAreRefused)
{
    const std::string v1 = Int(1);
    struct Case
    {
        const char* what;
        std::string bytes;
        int cause;
    };
    const Case cases[] = {
        {"version 0", Int(0) + CommonTail(), CArchiveException::badSchema},
        {"version 5", Int(5) + CommonTail(), CArchiveException::badSchema},
        {"negative text length", v1 + Int(-1) + "PDF", CArchiveException::badIndex},
        {"text of 256 bytes", v1 + Text(std::string(256, 'x')), CArchiveException::badIndex},
        {"negative device mode size", v1 + Text("PDF") + Text("P") + Text("F") + Int(-8), CArchiveException::badIndex},
        {"huge device mode size", v1 + Text("PDF") + Text("P") + Text("F") + Int(0x7FFFFFFF),
         CArchiveException::badIndex},
    };
    for (const Case& c : cases)
    {
        PrinterProfileRecord read;
        EXPECT_EQ(ReadCause(c.bytes, read), c.cause) << c.what;
    }
    // The longest text is still a text.
    PrinterProfileRecord read;
    EXPECT_EQ(ReadCause(v1 + Text(std::string(255, 'x')) + Text("P") + Text("F") + Int(0) + std::string(40, '\0'), read),
              -1);
    EXPECT_EQ(read.driver.GetLength(), 255);
}

TEST(PrinterProfileRecord, TooLongTextsAreNotWritten)
{
    PrinterProfileRecord record = GoldenRecord();
    record.name = CString(std::string(256, 'n').c_str());
    CMemFile file;
    try
    {
        WritePrinterProfileRecord(file, record);
        ADD_FAILURE() << "a name of 256 bytes was written";
    }
    catch (CArchiveException* pException)
    {
        EXPECT_EQ(pException->m_cause, CArchiveException::badIndex);
        pException->Delete();
    }
    EXPECT_EQ(file.GetLength(), 0);
}
} // namespace
} // namespace printer_profile_record_test
