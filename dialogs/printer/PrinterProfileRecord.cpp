/*
 * Converts one printer profile between its fields and a byte layout of little-endian 32-bit
 * numbers, length-prefixed texts and a device block. The reader accepts each version from 1 to
 * kVersion, while the writer produces only kVersion, so saving raises an older record to the
 * current layout. Both sides must list the fields in the same order, and both report trouble by
 * raising an archive exception.
 */
#include "dialogs/printer/PrinterProfileRecord.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"


namespace
{
int ReadInt(CFile& file)
{
    BYTE bytes[4];
    if (file.Read(bytes, sizeof(bytes)) != sizeof(bytes))
        AfxThrowArchiveException(CArchiveException::endOfFile);
    // Each byte is widened to DWORD before shifting, so a high top byte does not overflow a signed
    // int. The bytes 2C 01 00 00 give 300.
    return static_cast<int>(static_cast<DWORD>(bytes[0]) | static_cast<DWORD>(bytes[1]) << 8 |
                            static_cast<DWORD>(bytes[2]) << 16 | static_cast<DWORD>(bytes[3]) << 24);
}

void ReadBytes(CFile& file, void* pTarget, int nCount)
{
    // A count of 0 reads nothing, so the target may then be null, as with an empty vector.
    if (nCount > 0 && file.Read(pTarget, static_cast<UINT>(nCount)) != static_cast<UINT>(nCount))
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

// A length read from the file, refused unless 0 to nMax.
int ReadLength(CFile& file, int nMax)
{
    const int nLength = ReadInt(file);
    if (nLength < 0 || nLength > nMax)
        AfxThrowArchiveException(CArchiveException::badIndex);
    return nLength;
}

CString ReadText(CFile& file)
{
    // The check has to come before the read, because the buffer holds only kMaxText bytes. A text
    // of exactly that length fits, since the length is passed on and no terminator is needed.
    const int nLength = ReadLength(file, PrinterProfileRecord::kMaxText);
    char buffer[PrinterProfileRecord::kMaxText];
    ReadBytes(file, buffer, nLength);
    return CString(buffer, nLength);
}

// The rectangles are stored left, right, top, bottom.
CRect ReadRect(CFile& file)
{
    CRect rect;
    rect.left = ReadInt(file);
    rect.right = ReadInt(file);
    rect.top = ReadInt(file);
    rect.bottom = ReadInt(file);
    return rect;
}

void AppendInt(std::vector<BYTE>& out, int nValue)
{
    const auto value = static_cast<DWORD>(nValue);
    // Lowest byte first, as ReadInt expects: 300 goes out as 2C 01 00 00, and -1 as four FF bytes
    // that read back as -1.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<BYTE>(value >> shift));
}

void AppendText(std::vector<BYTE>& out, const CString& text)
{
    AppendInt(out, text.GetLength());
    out.insert(out.end(), text.GetString(), text.GetString() + text.GetLength());
}

void AppendRect(std::vector<BYTE>& out, const CRect& rect)
{
    for (const LONG value : {rect.left, rect.right, rect.top, rect.bottom})
        AppendInt(out, value);
}
} // namespace

void ReadPrinterProfileRecord(CFile& file, PrinterProfileRecord& rRecord)
{
    rRecord.version = ReadInt(file);
    const int version = rRecord.version;
    if (version < 1 || version > PrinterProfileRecord::kVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    // Later versions put their fields in front of the older ones, hence the falling order of these
    // checks. A version 2 record starts with count and name; further and active then keep the
    // values the caller's record already had.
    if (version >= 4)
        for (int& further : rRecord.further)
            further = ReadInt(file);
    if (version >= 3)
        rRecord.active = ReadInt(file);
    if (version >= 2)
    {
        rRecord.count = ReadInt(file);
        rRecord.name = ReadText(file);
        rRecord.hasName = true;
    }
    rRecord.driver = ReadText(file);
    rRecord.device = ReadText(file);
    rRecord.port = ReadText(file);
    const int nDevMode = ReadLength(file, PrinterProfileRecord::kMaxDevMode);
    // Read into a local block first, so a file that ends here leaves the record's old devMode in
    // place.
    std::vector<BYTE> devMode(static_cast<size_t>(nDevMode));
    ReadBytes(file, devMode.data(), nDevMode);
    rRecord.devMode = std::move(devMode);
    rRecord.second = ReadRect(file);
    rRecord.margins = ReadRect(file);
    rRecord.penPlotter = ReadInt(file);
    rRecord.blackOnly = ReadInt(file);
}

void WritePrinterProfileRecord(CFile& file, const PrinterProfileRecord& record)
{
    // The limits match the reader's, so an oversized field is refused before any byte is written,
    // instead of producing a record that cannot be loaded.
    for (const CString* pText : {&record.name, &record.driver, &record.device, &record.port})
        if (pText->GetLength() > PrinterProfileRecord::kMaxText)
            AfxThrowArchiveException(CArchiveException::badIndex);
    if (record.devMode.size() > static_cast<size_t>(PrinterProfileRecord::kMaxDevMode))
        AfxThrowArchiveException(CArchiveException::badIndex);
    // The record goes out in one write, so that a failing disk leaves no half record behind it.
    std::vector<BYTE> out;
    // From here on the order mirrors the reader's with all its version branches taken; a new field
    // needs a new version and a branch there.
    AppendInt(out, PrinterProfileRecord::kVersion);
    for (const int further : record.further)
        AppendInt(out, further);
    AppendInt(out, record.active);
    AppendInt(out, record.count);
    AppendText(out, record.name);
    AppendText(out, record.driver);
    AppendText(out, record.device);
    AppendText(out, record.port);
    AppendInt(out, static_cast<int>(record.devMode.size()));
    out.insert(out.end(), record.devMode.begin(), record.devMode.end());
    AppendRect(out, record.second);
    AppendRect(out, record.margins);
    AppendInt(out, record.penPlotter);
    AppendInt(out, record.blackOnly);
    file.Write(out.data(), static_cast<UINT>(out.size()));
}
