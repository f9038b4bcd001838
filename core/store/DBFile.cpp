/*
 * Routes project files on removable disks through a temporary file where needed and leaves other
 * files to CFile. Reading joins a disk set at once in ReadDisks, while writing fills the temporary
 * file, which Close later copies out through WriteDisk. Shared state steers the later calls: a
 * non-empty m_strTarget marks a set still to be written, and an empty one with m_nDisk above 0
 * marks a joined file that was read. CleanUp and Abort reset this state.
 */
#include "core/store/DBFile.h"

#include "core/SwallowExceptions.h"
#include "core/store/DataBaseException.h"
#include "core/store/RemovableDisks.h"
#include "core/store/StoreHost.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Path.h"
#include "sprache/common/ids/StoreIds.h"

#include <cstring>
#include <unistd.h>

namespace
{
CString DiskPrompt(UINT nTextId, int nDisk)
{
    CString strFormat;
    strFormat.LoadString(nTextId);
    CString strText;
    strText.Format(strFormat, nDisk);
    return strText;
}

CString LoadText(UINT nTextId)
{
    CString strText;
    strText.LoadString(nTextId);
    return strText;
}
} // namespace

CDBFile::CDBFile(LPCTSTR lpszFileName, UINT nOpenFlags)
{
    CFileException error;
    // A cancelled read returns -1 and therefore raises as well.
    if (Open(lpszFileName, nOpenFlags, &error) != 1)
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CDBFile::~CDBFile()
{
    // A destructor may not throw: a file still open here ends on a path that already handles a
    // failure.
    if (!m_strTarget.IsEmpty())
        SwallowExceptions([this] { Close(); });
    // Close has already removed the temporary file of a written set, so what is left here is the
    // joined file of a set that was read.
    if (m_bTemporary)
        CleanUp(TRUE);
}

BOOL CDBFile::OpenTemporary()
{
    const CString strTemporary = AfxCreateTempFile("tamdisk");
    if (strTemporary.IsEmpty())
        return FALSE;
    m_bTemporary = OpenPart(strTemporary, modeCreate | modeReadWrite);
    if (!m_bTemporary)
        ::unlink(AfxResolvePath(strTemporary));
    return m_bTemporary;
}

BOOL CDBFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (!lpszFileName || !*lpszFileName)
        return 0;
    const CString strRoot = CRemovableDisks::Get().GetDiskRoot(lpszFileName);
    if (!strRoot.IsEmpty())
    {
        m_strTarget = lpszFileName;
        m_strRoot = strRoot;
        m_nOpenFlags = nOpenFlags;
        // The low two bits hold the access mode. Read-write access, or a failure to open the
        // temporary file, ends in the plain opening below.
        switch (nOpenFlags & 3)
        {
        case modeRead:
        {
            const int nResult = ReadDisks(pError);
            // After success the joined file and m_nDisk have to stay for Close; after a failure or
            // a cancel the partly filled temporary file goes.
            CleanUp(nResult != 1);
            return nResult;
        }
        case modeWrite:
            if (OpenTemporary())
                return 1;
            break;
        default:
            break;
        }
    }
    // This keeps m_nDisk and m_strRoot, but the opening of CFile calls Abort first, which clears
    // them too.
    CleanUp(FALSE);
    return CFile::Open(lpszFileName, nOpenFlags, pError);
}

void CDBFile::ReadHeader(CFile& file, CDBHeader& header)
{
    header.InitForRead();
    CArchive ar(&file, CArchive::load, kBufferSize);
    header.Serialize(ar);
    ar.Close();
}

void CDBFile::CopyDisk(CFile& disk)
{
    ++m_nDisk;
    UINT nRead = 0;
    do
    {
        // A short read marks the end: 10000 bytes come as 4096, 4096 and 1808, while 8192 bytes
        // need a third read that returns 0.
        nRead = disk.Read(m_pBuffer.get(), kBufferSize);
        if (nRead)
            Write(m_pBuffer.get(), nRead);
    } while (nRead == kBufferSize);
    disk.Close();
}

int CDBFile::ReadDisks(CFileException* pError)
{
    try
    {
        CFile disk;
        if (!disk.Open(m_strTarget, m_nOpenFlags, pError))
            return 0;
        CDBHeader first;
        ReadHeader(disk, first);
        // A project on a single disk needs no joining and is read in place; m_nDisk stays 0, so
        // Close treats it as a plain file.
        if (!first.GetFurtherDisk())
        {
            disk.Close();
            return OpenPart(m_strTarget, m_nOpenFlags, pError);
        }
        if (!OpenTemporary())
            return 0;
        const CString strTitle = LoadText(IDS_STORE_DISK_LOAD);
        m_pBuffer.reset(new BYTE[kBufferSize]);
        // The first disk is copied whole, so that the joined file has its header at offset 0.
        disk.SeekToBegin();
        CopyDisk(disk);
        while (first.GetFurtherDisk())
        {
            // File names count from 0 and prompts from 1: with one disk copied, m_nDisk is 1, the
            // file name ends in 01 and the prompt asks for disk 2.
            SetDiskFileName(m_nDisk);
            const CString strText = DiskPrompt(IDS_STORE_DISK_PROMPT, m_nDisk + 1);
            for (;;)
            {
                const int nAnswer = CRemovableDisks::Get().PromptForDisk(strText, strTitle);
                if (nAnswer == IDCANCEL)
                    return -1;
                if (nAnswer != IDOK)
                    AfxThrowMemoryException();
                if (!disk.Open(m_strTarget, m_nOpenFlags))
                    continue;
                CDBHeader next;
                ReadHeader(disk, next);
                // A disk of another set, another version or out of order is refused.
                first.SetDisk(static_cast<BYTE>(m_nDisk), next.GetFurtherDisk());
                // SetDisk gave first the further-disk flag of next, so that flag cannot cause a
                // mismatch, and the outer loop ends after the disk whose flag is clear. The flag
                // of a refused disk has no effect, as the next try overwrites it.
                if (first == next)
                {
                    // Skipping the header keeps the joined data continuous.
                    disk.Seek(CDBHeader::kFileSize, begin);
                    CopyDisk(disk);
                    break;
                }
                disk.Close();
            }
        }
        SeekToBegin();
        return 1;
    }
    catch (CException* pException)
    {
        if (pError)
        {
            // The exception is deleted below, so its details are copied into the caller's object.
            if (auto* pFile = dynamic_cast<CFileException*>(pException))
            {
                pError->m_cause = pFile->m_cause;
                pError->m_lOsError = pFile->m_lOsError;
                pError->m_strFileName = pFile->m_strFileName;
            }
            else
            {
                pError->m_cause = CFileException::genericException;
                pError->m_lOsError = -1;
                pError->m_strFileName = m_strTarget;
            }
        }
        pException->Delete();
        return 0;
    }
}

void CDBFile::Close()
{
    // With no set pending, m_nDisk is 0 for a plain file, while a joined file has to be deleted as
    // well as closed.
    if (m_strTarget.IsEmpty())
    {
        if (m_nDisk == 0)
            CFile::Close();
        else
            CleanUp(TRUE);
        return;
    }
    if (m_nDisk != 0)
    {
        CleanUp(TRUE);
        return;
    }
    try
    {
        Flush();
        const CString strTitle = LoadText(IDS_STORE_DISK_SAVE);
        Seek(CDBHeader::kFileSize, begin); // every disk gets a header of its own
        m_pBuffer.reset(new BYTE[kBufferSize]);
        // WriteDisk returns TRUE with bytes left in the buffer, and also for a disk with too
        // little room; in the second case m_nDisk has not moved, so the prompt asks for the same
        // number again.
        while (WriteDisk())
        {
            if (CRemovableDisks::Get().PromptForDisk(DiskPrompt(IDS_STORE_DISK_PROMPT, m_nDisk + 1),
                                                     strTitle) != IDOK)
                throw CDataBaseException(CDataBaseException::cancelled);
        }
    }
    catch (...)
    {
        // Cancelling ends here too: the temporary file is removed before the exception goes on to
        // the caller.
        CleanUp(TRUE);
        throw;
    }
    CleanUp(TRUE);
}

BOOL CDBFile::WriteDisk()
{
    const DWORD nFree = GetDiskFree();
    if (nFree < kMinDiskFree)
        return TRUE;
    CFile disk(m_strTarget, m_nOpenFlags | modeCreate);
    CDBHeader header;
    header.InitForWrite(GetProjectOneLayerFlag(), 0);
    {
        // The archive has to be closed before data is written to the disk directly, or its
        // buffered header bytes could land behind that data.
        CArchive ar(&disk, CArchive::store, kBufferSize);
        header.Serialize(ar);
        ar.Close();
    }
    // The subtraction is unsigned, so kMinDiskFree must not be less than CDBHeader::kFileSize, or
    // the budget could wrap to a huge value.
    DWORD nBudget = nFree - CDBHeader::kFileSize;
    for (;;)
    {
        if (m_nBuffered)
        {
            const UINT nWrite = static_cast<UINT>(std::min<DWORD>(nBudget, m_nBuffered));
            disk.Write(m_pBuffer.get(), nWrite);
            nBudget -= nWrite;
            m_nBuffered -= nWrite;
            if (m_nBuffered)
            {
                // The rest moves to the front, where the next call starts writing: with a budget
                // of 1000 and 4096 bytes buffered, 3096 wait for the next disk.
                std::memmove(m_pBuffer.get(), m_pBuffer.get() + nWrite, m_nBuffered);
                break;
            }
        }
        if (!nBudget)
            break;
        m_nBuffered = Read(m_pBuffer.get(), kBufferSize);
        if (!m_nBuffered)
            break;
    }
    // These bytes overwrite part of the header only now, since the second one depends on what the
    // buffer still holds. The first disk has number 0.
    const BYTE diskBytes[2] = {static_cast<BYTE>(m_nDisk), static_cast<BYTE>(m_nBuffered ? 1 : 0)};
    ++m_nDisk;
    disk.Seek(CDBHeader::kDiskNumber, begin);
    disk.Write(diskBytes, sizeof(diskBytes));
    SetDiskFileName(m_nDisk);
    disk.Close();
    return m_nBuffered != 0;
}

BOOL CDBFile::SetDiskFileName(int nDisk)
{
    // Later disks carry the first disk's name in the drive's root, with the last two characters
    // replaced by the disk number: HAUS.tam, HAUS.t01, HAUS.t02.
    const int nSeparator = std::max(m_strTarget.ReverseFind('/'), m_strTarget.ReverseFind('\\'));
    const CString strName = m_strTarget.Mid(nSeparator + 1);
    if (m_strRoot.IsEmpty() || strName.GetLength() < 2)
        return FALSE;
    CString strNumber;
    strNumber.Format("%02i", nDisk);
    // This works on its own result as well: HAUS.t01 with number 2 keeps HAUS.t and gives
    // HAUS.t02. The root is joined as it stands, so it must end in a separator.
    m_strTarget = m_strRoot + strName.Left(strName.GetLength() - 2) + strNumber;
    return TRUE;
}

DWORD CDBFile::GetDiskFree() const
{
    return CRemovableDisks::Get().GetDiskFree(m_strRoot);
}

// With FALSE, m_nDisk, m_strRoot and m_bTemporary survive, so that Close can later recognise a
// joined file. An exception leaving this noexcept method would end the program, hence the handlers
// for everything below.
void CDBFile::CleanUp(BOOL bRemoveTemporary) noexcept
{
    m_strTarget.Empty();
    m_nBuffered = 0;
    m_nOpenFlags = 0;
    m_pBuffer.reset();
    if (!bRemoveTemporary)
        return;
    m_nDisk = 0;
    m_strRoot.Empty();
    if (!m_bTemporary)
        return;
    m_bTemporary = false;
    try
    {
        // The path is read before closing, after which the file may no longer know it.
        const CString strTemporary = GetFilePath();
        CFile::Close();
        CFile::Remove(strTemporary);
    }
    catch (CException* pException)
    {
        // A temporary file that cannot be removed stays behind; the disks hold the project.
        pException->Delete();
    }
    catch (...)
    {
        DropCaughtException("Exception in CDBFile::CleanUp()");
    }
}

BOOL CDBFile::OpenPart(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    // The guard resets the flag on every way out, exceptions included; Abort looks at it while
    // CFile::Open runs.
    struct CGuard
    {
        explicit CGuard(bool& b) : m_b(b) { m_b = true; }
        ~CGuard() { m_b = false; }
        bool& m_b;
    } guard(m_bOpeningPart);
    return CFile::Open(lpszFileName, nOpenFlags, pError);
}

void CDBFile::Abort()
{
    if (m_bOpeningPart)
    {
        // The framework's opening begins with an abort, which leaves the disk state alone.
        CFile::Abort();
        return;
    }
    m_strTarget.Empty();
    m_strRoot.Empty();
    m_nBuffered = 0;
    m_nOpenFlags = 0;
    m_nDisk = 0;
    m_pBuffer.reset();
    // A temporary file of a disk set would otherwise be left behind.
    const CString strTemporary = m_bTemporary ? GetFilePath() : CString();
    m_bTemporary = false;
    CFile::Abort();
    if (!strTemporary.IsEmpty())
        ::unlink(AfxResolvePath(strTemporary));
}
