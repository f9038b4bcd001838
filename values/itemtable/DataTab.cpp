/*
 * Reads and writes a file of fixed-size records, each found by its item id, and translates between
 * the packed bytes and EDataRecord. Open comes first: it judges the format by the size field of
 * the first record and has a table in the old form converted before use. Read and Write then
 * compute the position from the id and transfer one whole record. If a transfer fails, the file is
 * given up, and further calls answer false until Open succeeds again.
 */
#include "values/itemtable/DataTab.h"

#include "platform/base/Exceptions.h"
#include "platform/base/ReplacementFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{
// Ids are 16-bit, so the table describes ids up to 65535.
constexpr UINT kMaxRecords = 0x10000 - EDataTab::kFirstId;
// The offset of the record size field; the first four bytes decide the format.
constexpr std::size_t kSizeField = 2;
// The marker-button id that a converted record gets: its item id + 5000.
constexpr DWORD kMarkerOffset = 5000;

using OldRecordBytes = std::array<BYTE, EDataTab::kOldRecordSize>;

// Built byte by byte with the low byte first, so neither the machine's byte order nor alignment
// matters: the bytes 0x34, 0x12 give 0x1234.
template <std::size_t N> DWORD U16(const std::array<BYTE, N>& bytes, std::size_t at)
{
    return static_cast<DWORD>(bytes[at]) | static_cast<DWORD>(bytes[at + 1]) << 8;
}

template <std::size_t N> DWORD U32(const std::array<BYTE, N>& bytes, std::size_t at)
{
    // The shift binds tighter than the |, so only the second word moves into the upper half.
    return U16(bytes, at) | U16(bytes, at + 2) << 16;
}

double F64(const EDataRecordBytes& bytes, std::size_t at)
{
    const std::uint64_t bits =
        static_cast<std::uint64_t>(U32(bytes, at)) | static_cast<std::uint64_t>(U32(bytes, at + 4)) << 32;
    double value;
    // Copies the bit pattern; a cast would convert the integer's value instead.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Keeps the low 16 bits only: 70000 is stored as 4464.
template <std::size_t N> void Put16(std::array<BYTE, N>& bytes, std::size_t at, DWORD value)
{
    bytes[at] = static_cast<BYTE>(value & 0xFF);
    bytes[at + 1] = static_cast<BYTE>((value >> 8) & 0xFF);
}

void Put32(EDataRecordBytes& bytes, std::size_t at, DWORD value)
{
    Put16(bytes, at, value & 0xFFFF);
    Put16(bytes, at + 2, value >> 16);
}

void PutF64(EDataRecordBytes& bytes, std::size_t at, double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Put32(bytes, at, static_cast<DWORD>(bits & 0xFFFFFFFF));
    Put32(bytes, at + 4, static_cast<DWORD>(bits >> 32));
}

// A text field: up to its NUL, never beyond its 80 bytes.
template <std::size_t N> void GetText(const std::array<BYTE, N>& bytes, std::size_t at, char* target)
{
    const auto* first = reinterpret_cast<const char*>(&bytes[at]);
    // A text that fills the field has no NUL in the file, so the target needs one byte more than
    // kTextBytes for the terminator added below.
    const std::size_t length = strnlen(first, EDataRecord::kTextBytes);
    std::memcpy(target, first, length);
    target[length] = '\0';
}

// Writes no terminator and does not clear the rest of the field; it relies on the caller having
// zeroed the array.
template <std::size_t N> void PutText(std::array<BYTE, N>& bytes, std::size_t at, const char* text)
{
    std::memcpy(&bytes[at], text, strnlen(text, EDataRecord::kTextBytes));
}

// Bytes 4 to 7 and 28 to 31 of a block are not read, and PutLimits leaves them untouched. The two
// blocks of a record start 32 bytes apart, at 192 and 224.
EDataRecord::SLimits GetLimits(const EDataRecordBytes& bytes, std::size_t at)
{
    return {U32(bytes, at), F64(bytes, at + 8), F64(bytes, at + 16), U16(bytes, at + 24), U16(bytes, at + 26)};
}

void PutLimits(EDataRecordBytes& bytes, std::size_t at, const EDataRecord::SLimits& limits)
{
    Put32(bytes, at, limits.dwSwitch);
    PutF64(bytes, at + 8, limits.dMin);
    PutF64(bytes, at + 16, limits.dMax);
    Put16(bytes, at + 24, limits.dwReserved1);
    Put16(bytes, at + 26, limits.dwReserved2);
}

// The 16-bit fields of the tail of a record, in the order of the file from offset 256.
DWORD EDataRecord::*const kControlAndTextIds[] = {
    &EDataRecord::dwInputId,      &EDataRecord::dwLongLabelId, &EDataRecord::dwShortLabelId,
    &EDataRecord::dwUnitLabelId,  &EDataRecord::dwLinkButtonId, &EDataRecord::dwMarkerButtonId,
    &EDataRecord::dwLongTextId,   &EDataRecord::dwShortTextId,  &EDataRecord::dwUnitTextId};
// The nine ids take two bytes each, from 256 to 273. The marker-button id has index 5 and so lies
// at 256 + 10 = 266, the place that ConvertOldRecord fills. Reordering the table above would
// change the file format.
constexpr std::size_t kFirstControlId = 256;

[[noreturn]] void ThrowFileError(int nCause, const CString& path)
{
    // The -1 stands in the place of a system error code, since the failure was found here and not
    // reported by the system.
    AfxThrowFileException(nCause, -1, path);
}

// Converts one old record: the fields it shares with the new form are copied, the marker-button id
// is made from the item id and the tail stays zero.
EDataRecordBytes ConvertOldRecord(const OldRecordBytes& old)
{
    EDataRecordBytes bytes{};
    // Both ends are included, hence the + 1 for the end pointer. The shared fields have the same
    // offsets in both forms.
    auto copy = [&](std::size_t first, std::size_t last) { std::copy(&old[first], &old[last] + 1, &bytes[first]); };
    Put16(bytes, 0, U16(old, 0));
    // The new size must replace the old one, because Open would otherwise take the converted table
    // for an old one again.
    Put16(bytes, kSizeField, EDataTab::kRecordSize);
    // Stops at the NUL, so stray bytes behind the old text are not carried over.
    PutText(bytes, 4, reinterpret_cast<const char*>(&old[4]));
    copy(84, 91);
    copy(96, 105);
    PutText(bytes, 106, reinterpret_cast<const char*>(&old[106]));
    copy(186, 189);
    copy(192, 265);
    copy(268, 273);
    // Item id 1200 gives 6200; a sum above 65535 wraps to its low 16 bits.
    Put16(bytes, 266, (U16(old, 0) + kMarkerOffset) & 0xFFFF);
    return bytes;
}

void ClearReadOnly(const CString& path)
{
    CFileStatus status;
    if (CFile::GetStatus(path, status) && status.m_attribute != 0)
    {
        // Clears all attributes, not just the read-only one.
        status.m_attribute = 0;
        CFile::SetStatus(path, status);
    }
}
} // namespace

EItemPriority PriorityOf(const EDataRecord& record)
{
    const bool bLast = record.dwLastEntryFlag != 0;
    const bool bDefault = record.dwDefaultFlag != 0;
    // Equal flags, both set as well as neither, count as no priority.
    if (bLast == bDefault)
        return EItemPriority::Off;
    return bLast ? EItemPriority::LastEntry : EItemPriority::Default;
}

void SetPriority(EDataRecord& record, EItemPriority priority)
{
    // At most one flag is set afterwards, so PriorityOf answers the same priority again; Off
    // clears both.
    record.dwLastEntryFlag = priority == EItemPriority::LastEntry ? 1 : 0;
    record.dwDefaultFlag = priority == EItemPriority::Default ? 1 : 0;
}

EDataRecord UnpackDataRecord(const EDataRecordBytes& b)
{
    EDataRecord r;
    r.dwItemId = U16(b, 0);
    r.dwRecordSize = U16(b, kSizeField);
    GetText(b, 4, r.szName);
    r.dwLinkButtonFlag = U16(b, 84);
    r.dwInfoTextId = U16(b, 86);
    r.dwReserved1 = U16(b, 88);
    r.dwKind = U16(b, 90);
    r.dDefault = F64(b, 96);
    r.dwReserved2 = U16(b, 104);
    GetText(b, 106, r.szListText);
    r.dwListStringId = U16(b, 186);
    r.dwListCount = U16(b, 188);
    r.soft = GetLimits(b, 192);
    r.hard = GetLimits(b, 224);
    // Uses the same table of members as PackDataRecord, so reading and writing cannot disagree
    // about the order.
    for (std::size_t i = 0; i < std::size(kControlAndTextIds); ++i)
        r.*kControlAndTextIds[i] = U16(b, kFirstControlId + 2 * i);
    r.dwReservedA = U32(b, 276);
    r.dwReservedB = U32(b, 280);
    r.dwLastEntryFlag = U32(b, 284);
    r.dwDefaultFlag = U32(b, 288);
    return r;
}

EDataRecordBytes PackDataRecord(const EDataRecord& r)
{
    // The zeroed start matters: gaps between fields and the bytes behind short texts are not
    // written below.
    EDataRecordBytes b{};
    Put16(b, 0, r.dwItemId);
    // The size in r is ignored; Open decides the format by this field, so the true record size is
    // written in any case.
    Put16(b, kSizeField, EDataTab::kRecordSize);
    PutText(b, 4, r.szName);
    Put16(b, 84, r.dwLinkButtonFlag);
    Put16(b, 86, r.dwInfoTextId);
    Put16(b, 88, r.dwReserved1);
    Put16(b, 90, r.dwKind);
    PutF64(b, 96, r.dDefault);
    Put16(b, 104, r.dwReserved2);
    PutText(b, 106, r.szListText);
    Put16(b, 186, r.dwListStringId);
    Put16(b, 188, r.dwListCount);
    PutLimits(b, 192, r.soft);
    PutLimits(b, 224, r.hard);
    for (std::size_t i = 0; i < std::size(kControlAndTextIds); ++i)
        Put16(b, kFirstControlId + 2 * i, r.*kControlAndTextIds[i]);
    // Of these four fields only the low 16 bits are written, although UnpackDataRecord reads all
    // 32.
    Put32(b, 276, r.dwReservedA & 0xFFFF);
    Put32(b, 280, r.dwReservedB & 0xFFFF);
    Put32(b, 284, r.dwLastEntryFlag & 0xFFFF);
    Put32(b, 288, r.dwDefaultFlag & 0xFFFF);
    return b;
}

// Moves the old table aside to the ".temp" name, writes the converted records to a replacement
// file and commits that under the original name. The old records are removed only after the
// commit; a failure before it puts them back and passes the exception on. The answer is the number
// of records converted.
UINT ConvertOldDataTab(const CString& path)
{
    const CString temp = path + ".temp";
    ClearReadOnly(path);
    // A copy left by a conversion that was stopped: the table in its place is still the whole
    // old one, since the new one only ever takes its place complete.
    CFileStatus leftover;
    if (CFile::GetStatus(temp, leftover))
        CFile::Remove(temp);
    CFile::Rename(path, temp);
    UINT nRecords = 0;
    try
    {
        CFile old(temp, CFile::modeRead | CFile::shareDenyWrite);
        CReplacementFile replacement(path, ".a.bdf");
        {
            CFile converted(replacement.GetPath(), CFile::modeWrite);
            OldRecordBytes record{};
            // Ends at the first incomplete read, so a partial record at the end of the old file is
            // dropped.
            while (old.Read(record.data(), EDataTab::kOldRecordSize) == EDataTab::kOldRecordSize)
            {
                const EDataRecordBytes bytes = ConvertOldRecord(record);
                converted.Write(bytes.data(), EDataTab::kRecordSize);
                ++nRecords;
            }
            converted.Flush();
            // Closed before Commit, and inside the try block, so that an error in closing still
            // brings the old table back.
            converted.Close();
        }
        old.Close();
        replacement.Commit();
    }
    catch (CException*)
    {
        // The old records go back under their name.
        CFileStatus status;
        // Leaving the try block has closed the old file, so it can be renamed. It goes back only
        // if nothing stands under the original name.
        if (!CFile::GetStatus(path, status))
            CFile::Rename(temp, path);
        // Passes on the same exception object, which is why it is not deleted here.
        throw;
    }
    CFile::Remove(temp);
    return nRecords;
}

EDataTab::EDataTab(const CString& path, bool bReadOnly)
{
    Open(path, bReadOnly);
}

EDataTab::~EDataTab() = default;

void EDataTab::Open(const CString& path, bool bReadOnly)
{
    // An earlier file is let go of before anything can fail, so a failed Open never leaves the
    // previous table in use.
    m_pFile.reset();
    m_nRecords = 0;
    m_strPath = path;
    m_bReadOnly = bReadOnly;
    try
    {
        auto openFile = [&]
        {
            // Opening for writing would fail on a file marked read-only; a read-only opening
            // leaves the mark alone.
            if (!bReadOnly)
                ClearReadOnly(path);
            auto pFile = std::make_unique<CFile>();
            CFileException error;
            const UINT nMode = bReadOnly ? CFile::modeRead : CFile::modeReadWrite;
            if (!pFile->Open(path, nMode | CFile::shareDenyNone, &error))
                AfxThrowFileException(error.m_cause, error.m_lOsError, path);
            return pFile;
        };
        auto pFile = openFile();
        LONGLONG length = pFile->GetLength();
        // An empty file is a valid table with no records yet, and it has no size field to check.
        if (length == 0)
        {
            m_pFile = std::move(pFile);
            return;
        }
        std::array<BYTE, 4> head{};
        if (pFile->Read(head.data(), 4) != 4)
            ThrowFileError(CFileException::invalidFile, path);
        const DWORD nSize = U16(head, kSizeField);
        if (nSize == kOldRecordSize)
        {
            if (length < kOldRecordSize)
                ThrowFileError(CFileException::invalidFile, path);
            // The file must be closed first, because the conversion renames it. This happens for a
            // table opened read-only too, since Read knows only the new form.
            pFile.reset();
            ConvertOldDataTab(path);
            pFile = openFile();
            // Asked again because the converted records have another size than the old ones.
            length = pFile->GetLength();
        }
        else if (nSize != kRecordSize || length < kRecordSize)
            // Another record size is no table of ours: told at start-up, never read on.
            ThrowFileError(CFileException::invalidFile, path);
        // The division leaves out an incomplete record at the end, and the cap keeps the ids
        // within 16 bits.
        m_nRecords = static_cast<UINT>(std::min<LONGLONG>(length / kRecordSize, kMaxRecords));
        m_pFile = std::move(pFile);
    }
    catch (CException*)
    {
        // m_pFile is still empty here, as it is assigned only after the last step that can throw.
        m_nRecords = 0;
        m_strPath = kInvalidPath;
        throw;
    }
}

bool EDataTab::OffsetOf(UINT nItemId, LONGLONG& offset) const
{
    const UINT nIndex = nItemId - kFirstId; // ids below the first wrap to a large index
    // The place right behind the last record is accepted as well: with 10 records the indexes 0 to
    // 10 pass and 11 fails. An id one below the first wraps to 4294967295 and fails too.
    if (!m_pFile || nIndex > m_nRecords)
        return false;
    offset = static_cast<LONGLONG>(nIndex) * kRecordSize;
    return true;
}

void EDataTab::GiveUpFile()
{
    // Abort closes without throwing, unlike Close, so this can run while another file error is
    // being handled.
    if (m_pFile)
        m_pFile->Abort();
    m_pFile.reset();
    m_nRecords = 0;
    m_strPath = kInvalidPath;
}

bool EDataTab::Read(UINT nItemId, EDataRecord& record)
{
    LONGLONG offset = 0;
    if (!OffsetOf(nItemId, offset))
        return false;
    EDataRecordBytes bytes{};
    // The place behind the last record is not read from the file; its zero bytes unpack to a
    // record with id 0, empty texts and zero numbers.
    if (offset < static_cast<LONGLONG>(m_nRecords) * kRecordSize)
    {
        try
        {
            m_pFile->Seek(offset, CFile::begin);
            // A short read is turned into an exception so that it takes the same way out as a
            // system error.
            if (m_pFile->Read(bytes.data(), kRecordSize) != kRecordSize)
                ThrowFileError(CFileException::endOfFile, m_strPath);
        }
        catch (CFileException* e)
        {
            // Framework exceptions are thrown by pointer, and a handler that does not pass one on
            // has to delete it.
            e->Delete();
            GiveUpFile();
            return false;
        }
    }
    // Assigned only after success, so on a false answer the caller's record is unchanged.
    record = UnpackDataRecord(bytes);
    return true;
}

bool EDataTab::Write(UINT nItemId, const EDataRecord& record)
{
    LONGLONG offset = 0;
    if (m_bReadOnly || !OffsetOf(nItemId, offset))
        return false;
    // The place comes from nItemId alone; the id inside the record is stored as given and not
    // compared with it.
    const EDataRecordBytes bytes = PackDataRecord(record);
    try
    {
        m_pFile->Seek(offset, CFile::begin);
        m_pFile->Write(bytes.data(), kRecordSize);
        // Flushed inside the try block, so an error that shows only then still makes the answer
        // false.
        m_pFile->Flush();
    }
    catch (CFileException* e)
    {
        e->Delete();
        GiveUpFile();
        return false;
    }
    return true;
}
