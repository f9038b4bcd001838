/*
 * Reads fixed-size records from the table file on demand and unpacks them field by field. The
 * constructor checks the first record and fixes the record count; Read then turns an id into an
 * index, seeks to it and decodes the bytes. The file stays open between calls, and a failed read
 * closes it for good.
 */
#include "app/start/DataTab.h"

#include "platform/base/Exceptions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace
{
using RecordBytes = std::array<BYTE, EDataTab::kRecordSize>;

DWORD U16(const RecordBytes& bytes, std::size_t at)
{
    // The low byte comes first: 0x28, 0x01 gives 0x0128 = 296.
    return static_cast<DWORD>(bytes[at]) | static_cast<DWORD>(bytes[at + 1]) << 8;
}

DWORD U32(const RecordBytes& bytes, std::size_t at)
{
    return U16(bytes, at) | U16(bytes, at + 2) << 16;
}

double F64(const RecordBytes& bytes, std::size_t at)
{
    // The bits are assembled as an integer and then copied, which avoids an unaligned or aliasing
    // access to the byte array.
    const std::uint64_t bits =
        static_cast<std::uint64_t>(U32(bytes, at)) | static_cast<std::uint64_t>(U32(bytes, at + 4)) << 32;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A text field of 80 bytes, kept up to its NUL; a field without one is cut to stay terminated.
void Text(const RecordBytes& bytes, std::size_t at, char (&target)[80])
{
    std::memcpy(target, &bytes[at], sizeof target);
    target[sizeof target - 1] = '\0';
}

EDataRecord::SLimits Limits(const RecordBytes& bytes, std::size_t at)
{
    // Bytes 4 to 7 of the block are skipped, as the first double starts at offset 8.
    return {U32(bytes, at), F64(bytes, at + 8), F64(bytes, at + 16), U16(bytes, at + 24),
            U16(bytes, at + 26)};
}

// The offsets are those of the file, gaps included, and not those of EDataRecord, so the struct's
// layout may change without touching the format.
EDataRecord Unpack(const RecordBytes& b)
{
    EDataRecord r;
    r.dwItemId = U16(b, 0);
    r.dwRecordSize = U16(b, 2);
    Text(b, 4, r.szName);
    r.dwLinkButtonFlag = U16(b, 84);
    r.dwInfoTextId = U16(b, 86);
    r.dwReserved1 = U16(b, 88);
    r.dwKind = U16(b, 90);
    r.dDefault = F64(b, 96);
    r.dwReserved2 = U16(b, 104);
    Text(b, 106, r.szListText);
    r.dwListStringId = U16(b, 186);
    r.dwListCount = U16(b, 188);
    r.soft = Limits(b, 192);
    r.hard = Limits(b, 224);
    r.dwInputId = U16(b, 256);
    r.dwLongLabelId = U16(b, 258);
    r.dwShortLabelId = U16(b, 260);
    r.dwUnitLabelId = U16(b, 262);
    r.dwLinkButtonId = U16(b, 264);
    r.dwMarkerButtonId = U16(b, 266);
    r.dwLongTextId = U16(b, 268);
    r.dwShortTextId = U16(b, 270);
    r.dwUnitTextId = U16(b, 272);
    r.dwReservedA = U32(b, 276);
    r.dwReservedB = U32(b, 280);
    r.dwLastEntryFlag = U32(b, 284);
    r.dwDefaultFlag = U32(b, 288);
    return r;
}
} // namespace

EDataTab::EDataTab(const CString& path) : m_pFile(std::make_unique<CFile>()), m_strPath(path)
{
    CFileException error;
    if (!m_pFile->Open(path, CFile::modeRead | CFile::shareDenyNone, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, path);
    const LONGLONG length = m_pFile->GetLength();
    if (length == 0)
        return;
    RecordBytes first{};
    // A table that does not hold even one whole record of the current size is not ours to read:
    // older 280-byte tables included, which only the table's own converter may rewrite.
    if (m_pFile->Read(first.data(), kRecordSize) != kRecordSize || U16(first, 2) != kRecordSize)
        AfxThrowFileException(CFileException::invalidFile, -1, path);
    // A partial record at the end is not counted: 1000 bytes give 3 records. The cap of 25536
    // keeps the last stored id at 65535, the largest a 16-bit id field can hold.
    m_nRecords = static_cast<UINT>(std::min<LONGLONG>(length / kRecordSize, 0x10000 - kFirstId));
}

EDataTab::~EDataTab() = default;

bool EDataTab::Read(UINT nItemId, EDataRecord& record)
{
    const UINT nIndex = nItemId - kFirstId; // ids below the first wrap to a large index
    if (!m_pFile || nIndex > m_nRecords)
        return false;
    RecordBytes bytes{};
    // At an index equal to the count nothing is read, and the zeroed bytes are unpacked as they
    // are.
    if (nIndex < m_nRecords)
    {
        try
        {
            m_pFile->Seek(static_cast<LONGLONG>(nIndex) * kRecordSize, CFile::begin);
            if (m_pFile->Read(bytes.data(), kRecordSize) != kRecordSize)
                AfxThrowFileException(CFileException::endOfFile, -1, m_strPath);
        }
        catch (CFileException* e)
        {
            // MFC exceptions caught by pointer must be deleted. With the file gone, every later
            // Read answers false at the first test; the caller's record stays untouched.
            e->Delete();
            m_pFile.reset();
            m_strPath = "<invalid>";
            return false;
        }
    }
    record = Unpack(bytes);
    return true;
}
