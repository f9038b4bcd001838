// CDBHeader: the 256-byte header at the start of every project and macro file, naming the maker
// and the program version that wrote the file and what kind of file it is.
#pragma once

#include "platform/base/Archive.h"

class CDBHeader
{
public:
    static constexpr UINT kFileSize = 256; // bytes in the file
    static constexpr UINT kSize = 104;     // bytes that carry content

    // The current texts, disk bytes and flags 0; callers then read a file's header into it.
    void InitForRead();
    void InitForWrite(BYTE nOneLayerFlag, BYTE nKind);
    // Reads 104 bytes or writes all 256; the archive is flushed afterwards either way.
    void Serialize(CArchive& ar);
    // Whether the kind matches and the id text names this maker.
    BOOL Check(int nKind) const;
    int GetOneLayerFlag() const { return static_cast<signed char>(m_bytes[kOneLayer]); }
    int GetKind() const { return static_cast<signed char>(m_bytes[kKind]); }
    // The version digits without dots, at least six of them (201512 for "Version 20.1.512 ").
    LONG GetVersionNumber() const;
    CString GetVersionText() const;
    bool operator==(const CDBHeader& other) const;

    BYTE GetDiskNumber() const { return m_bytes[kDiskNumber]; }
    BYTE GetFurtherDisk() const { return m_bytes[kFurtherDisk]; }
    void SetDisk(BYTE nNumber, BYTE nFurther)
    {
        m_bytes[kDiskNumber] = nNumber;
        m_bytes[kFurtherDisk] = nFurther;
    }
    const BYTE* GetBytes() const { return m_bytes; }
    BYTE* GetBytes() { return m_bytes; }

    // The byte offsets of the disk number and the further-disk byte.
    static constexpr UINT kDiskNumber = 100;
    static constexpr UINT kFurtherDisk = 101;

private:
    static constexpr UINT kVersion = 54;
    static constexpr UINT kKind = 102;
    static constexpr UINT kOneLayer = 103;

    BYTE m_bytes[kSize] = {};
};

// The one-layer flag of a project file: 0 when the current project is built in several layers,
// 1 otherwise and when there is no project.
BYTE GetProjectOneLayerFlag();
