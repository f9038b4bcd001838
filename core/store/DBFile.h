// CDBFile: the file through which the store reads and writes a project file. On an ordinary drive
// it is a plain file. On a removable drive a project may be larger than one disk: writing goes to a
// temporary file first and closing splits it over as many disks as needed, each with its own
// header and disk number; reading asks for the disks one after another, checks each disk's header
// against the first one's and joins their data in a temporary file that the store reads.
#pragma once

#include "core/store/DBHeader.h"
#include "platform/base/File.h"

#include <memory>

class CDBFile : public CFile
{
public:
    static constexpr UINT kBufferSize = 4096;
    // A disk with less room than this is not written to.
    static constexpr DWORD kMinDiskFree = 512;

    CDBFile() = default;
    // Raises the framework's file exception when the file cannot be opened.
    CDBFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    ~CDBFile() override;

    // 1 on success, 0 on failure (described in pError), -1 when the user cancelled reading a set.
    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    // Closes the file, writes a pending disk set (raising CDataBaseException 23 when the user
    // cancels) or deletes the joined file of a set that was read.
    void Close() override;
    // Drops all disk state without writing and closes without raising.
    void Abort() override;

    // Disks written or read so far.
    int GetDiskCount() const { return m_nDisk; }

private:
    int ReadDisks(CFileException* pError);
    BOOL WriteDisk();
    BOOL SetDiskFileName(int nDisk);
    DWORD GetDiskFree() const;
    void CleanUp(BOOL bRemoveTemporary) noexcept;
    BOOL OpenTemporary();
    // Opens the file part, keeping the disk state.
    BOOL OpenPart(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
    // Appends the rest of an open disk file to the joined file.
    void CopyDisk(CFile& disk);
    static void ReadHeader(CFile& file, CDBHeader& header);

    CString m_strTarget;
    CString m_strRoot;
    UINT m_nOpenFlags = 0;
    std::unique_ptr<BYTE[]> m_pBuffer;
    UINT m_nBuffered = 0;
    int m_nDisk = 0;
    // The file part is open on a temporary file of this object's own, deleted when it is done.
    bool m_bTemporary = false;
    bool m_bOpeningPart = false;
};
