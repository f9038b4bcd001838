// EDataTab: the item-description table "a.bdf" of the generated dialogs, a flat file of 296-byte
// little-endian records; record i describes the input item with id 40000 + i. The application
// opens it read-only at start-up and keeps it for the life of the program; the per-item settings
// dialogs reopen it read-write to write one record back. A table of the old 280-byte records is
// converted on opening.
#pragma once

#include "platform/base/File.h"

#include <array>
#include <memory>

// The unpacked form of one record. Every 16-bit field of the file is widened to 32 bits.
struct EDataRecord
{
    // The two texts hold up to 80 bytes of the file and stay terminated.
    static constexpr std::size_t kTextBytes = 80;

    struct SLimits
    {
        DWORD dwSwitch = 0;
        double dMin = 0;
        double dMax = 0;
        DWORD dwReserved1 = 0;
        DWORD dwReserved2 = 0;
    };

    DWORD dwItemId = 0;
    DWORD dwRecordSize = 0;
    char szName[kTextBytes + 1] = {};
    DWORD dwLinkButtonFlag = 0;
    DWORD dwInfoTextId = 0;
    DWORD dwReserved1 = 0;
    DWORD dwKind = 0;
    double dDefault = 0;
    DWORD dwReserved2 = 0;
    char szListText[kTextBytes + 1] = {};
    DWORD dwListStringId = 0;
    DWORD dwListCount = 0;
    SLimits soft;
    SLimits hard;
    DWORD dwInputId = 0;
    DWORD dwLongLabelId = 0;
    DWORD dwShortLabelId = 0;
    DWORD dwUnitLabelId = 0;
    DWORD dwLinkButtonId = 0;
    DWORD dwMarkerButtonId = 0;
    DWORD dwLongTextId = 0;
    DWORD dwShortTextId = 0;
    DWORD dwUnitTextId = 0;
    DWORD dwReservedB = 0;
    DWORD dwReservedA = 0;
    DWORD dwLastEntryFlag = 0;
    DWORD dwDefaultFlag = 0;
};

// Whether a row is filled from its default value or from the user's last entry. Both flags set or
// both clear is Off.
enum class EItemPriority
{
    Default,
    LastEntry,
    Off
};
EItemPriority PriorityOf(const EDataRecord& record);
// Sets the two flags of the priority; Off clears both.
void SetPriority(EDataRecord& record, EItemPriority priority);

// The record in the file's form and back. Packing writes the record size as 296 and the reserved
// values and flags as their low 16 bits.
using EDataRecordBytes = std::array<BYTE, 296>;
EDataRecord UnpackDataRecord(const EDataRecordBytes& bytes);
EDataRecordBytes PackDataRecord(const EDataRecord& record);

class EDataTab
{
public:
    static constexpr UINT kRecordSize = 296;
    static constexpr UINT kOldRecordSize = 280;
    static constexpr UINT kFirstId = 40000;
    // The path of a table that gave up its file after an error.
    static constexpr const char* kInvalidPath = "<invalid>";

    // Opens the table (see Open).
    EDataTab(const CString& path, bool bReadOnly);
    virtual ~EDataTab();
    EDataTab(const EDataTab&) = delete;
    EDataTab& operator=(const EDataTab&) = delete;

    // (Re)opens the table, read-only or read-write. A file that cannot be opened, or whose first
    // record has another size than 296 or 280, raises a CFileException with its cause and leaves
    // the table without a file and with the invalid path. A table of 280-byte records is first
    // converted in place; its records are never lost on the way.
    void Open(const CString& path, bool bReadOnly);

    // Fills the record of the item id. Refused (false, the record left alone) when the table has
    // no file or the id lies beyond the records; the id just past the last record reads an all-zero
    // record. A file error makes the table give up its file for good.
    bool Read(UINT nItemId, EDataRecord& record);
    // Writes the record under the item id, on the same terms; the id just past the last record
    // appends one, which only a reopened table reads back.
    bool Write(UINT nItemId, const EDataRecord& record);

    UINT GetRecordCount() const { return m_nRecords; }
    const CString& GetPath() const { return m_strPath; }
    bool IsReadOnly() const { return m_bReadOnly; }

private:
    // The file offset of the id's record; false when the id lies beyond the records.
    bool OffsetOf(UINT nItemId, LONGLONG& offset) const;
    void GiveUpFile();

    std::unique_ptr<CFile> m_pFile;
    UINT m_nRecords = 0;
    CString m_strPath;
    bool m_bReadOnly = true;
};

// Rewrites a table of 280-byte records as 296-byte records: the old file is kept under its name
// with ".temp" appended until the new one is complete in its place. Raises a CFileException and
// leaves the old file where it was when it cannot; answers the number of records converted.
UINT ConvertOldDataTab(const CString& path);
