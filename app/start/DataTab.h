// EDataTab: the item-description table "a.bdf" of the generated dialogs, a flat file of 296-byte
// little-endian records; record i describes the input item with id 40000 + i. The application
// opens it read-only at start-up and keeps it for the life of the program.
#pragma once

#include "platform/base/File.h"

#include <memory>

// The unpacked form of one record. Every 16-bit field of the file is widened to 32 bits.
struct EDataRecord
{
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
    char szName[80] = {};
    DWORD dwLinkButtonFlag = 0;
    DWORD dwInfoTextId = 0;
    DWORD dwReserved1 = 0;
    DWORD dwKind = 0;
    double dDefault = 0;
    DWORD dwReserved2 = 0;
    char szListText[80] = {};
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

class EDataTab
{
public:
    static constexpr UINT kRecordSize = 296;
    static constexpr UINT kFirstId = 40000;

    // Opens the table read-only. A file that cannot be read, or whose first record has another
    // size than 296, raises a CFileException with its cause.
    explicit EDataTab(const CString& path);
    virtual ~EDataTab();
    EDataTab(const EDataTab&) = delete;
    EDataTab& operator=(const EDataTab&) = delete;

    // Fills the record of the item id; false when the id lies outside the table or the file
    // cannot be read (the table then gives up its file). An id equal to the record count answers
    // an all-zero record.
    bool Read(UINT nItemId, EDataRecord& record);

    UINT GetRecordCount() const { return m_nRecords; }
    const CString& GetPath() const { return m_strPath; }

private:
    std::unique_ptr<CFile> m_pFile;
    UINT m_nRecords = 0;
    CString m_strPath;
};
