// One record of a printer-profile file ("list.prs", "graf.prs", "zv.prs"): the profile's name, its
// printer's three names and device mode, its two rectangles and its two options, as little-endian
// 32-bit integers and length-prefixed texts. Records are written in version 4; versions 1 to 3
// are read as well.
#pragma once

#include "platform/base/Rect.h"
#include "platform/base/String.h"

#include <array>
#include <vector>

class CFile;

struct PrinterProfileRecord
{
    static constexpr int kVersion = 4;
    // The longest text a record holds.
    static constexpr int kMaxText = 255;
    // The largest device mode a driver can declare: its public and its private part, each sized
    // by a 16-bit count.
    static constexpr int kMaxDevMode = 2 * 0xFFFF;

    int version = kVersion;
    std::array<int, 3> further{0, 0, 0};
    int active = 0;
    // The number of records in the file; 1 for a record older than version 2.
    int count = 1;
    // Absent from records older than version 2.
    bool hasName = false;
    CString name;
    CString driver;
    CString device;
    CString port;
    std::vector<BYTE> devMode;
    CRect second{0, 0, 0, 0};
    CRect margins{0, 0, 0, 0};
    int penPlotter = 0;
    int blackOnly = 0;
};

// Reads the next record. A version other than 1 to 4, a text longer than kMaxText, a device mode
// size outside 0 to kMaxDevMode or a record that ends early raises CArchiveException (badSchema,
// badIndex or endOfFile), with what was read so far in rRecord.
void ReadPrinterProfileRecord(CFile& file, PrinterProfileRecord& rRecord);
// Writes the record in version 4, whatever its version field says. Texts longer than kMaxText
// raise CArchiveException (badIndex) before anything is written.
void WritePrinterProfileRecord(CFile& file, const PrinterProfileRecord& record);
