// Reading a project file into the store and writing the store back.
#include "core/ArchiveKeepers.h"
#include "core/LoadWatch.h"
#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "core/SwallowExceptions.h"
#include "core/TamArchive.h"
#include "core/compress/Compress.h"
#include "core/store/DBFile.h"
#include "core/store/DataBase.h"
#include "core/store/DataBaseException.h"
#include "core/store/DataBaseObject.h"
#include "core/store/RemovableDisks.h"
#include "core/store/SetIter.h"
#include "core/store/StoreHost.h"
#include "core/store/StoreWalk.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ObjectPool.h"
#include "platform/base/Path.h"
#include "platform/base/ReplacementFile.h"
#include "sprache/common/ids/OpeningIds.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The project archive's buffer: large enough that the system calls are a small share of a save or
// load.
constexpr int nArchiveBuffer = 64 * 1024;

// A stored object rarely takes fewer bytes than this: room made up front for the objects of a file
// of n bytes, n / nFewestBytesPerObject of them, is seldom outgrown, and the room not used is never
// touched.
constexpr std::size_t nFewestBytesPerObject = 16;

// Lets go of what the archive kept alive, once it is closed.
void ReleaseWhatTheArchiveKept()
{
    ReleaseArchiveKeepers();
    ReleaseDeferred();
}

// Every stored object a load created, followed without holding it, so that what the file created
// but nobody took (an object only a non-owning link refers to, one read into an object that the
// damage then discarded, objects that only hold each other) is freed when the load is over instead
// of lost.
class CCreatedObjects : public CLoadWatch
{
public:
    // Makes room up front for the objects the file can hold, so that the list of them is not copied
    // as it grows.
    explicit CCreatedObjects(const CDBFileName& path)
    {
        struct stat st;
        if (!path.IsEmpty() && !path.IsDefaulted() && ::stat(AfxResolvePath(path.GetPath()), &st) == 0)
            Reserve(static_cast<std::size_t>(st.st_size) / nFewestBytesPerObject);
    }
};

// The header and the store into an open file, through a project archive.
void WriteHeaderAndStore(CFile& file, CDataBase& store)
{
    ReleaseDeferred();
    CTamArchive ar(&file, CArchive::store, nArchiveBuffer);
    try
    {
        CDBHeader header;
        header.InitForWrite(GetProjectOneLayerFlag(), 0);
        header.Serialize(ar);
        RunStoreWalk([&] { store.Serialize(ar); });
        ar.Close();
    }
    catch (...)
    {
        ar.Abort();
        throw;
    }
}

// The header and the store into a plain file, which is complete on the disk when this returns.
void WriteCompleteFile(const CString& strPath, CDataBase& store)
{
    CFile file(strPath, CFile::modeCreate | CFile::modeWrite);
    file.WriteBehind();
    try
    {
        WriteHeaderAndStore(file, store);
        file.Flush();
        file.Close();
    }
    catch (...)
    {
        file.Abort();
        throw;
    }
}

// Whether a file holds a project header of this program followed by data, as a load needs it.
BOOL HoldsProject(const CString& strPath)
{
    CFileStatus status;
    CDBHeader header;
    header.InitForRead();
    return CFile::GetStatus(strPath, status) && status.m_size > CDBHeader::kFileSize &&
           ReadProjectHeader(strPath, header) == 0 && header.Check(0);
}

// The extension that the store's file names carry.
CString ProjectExtension()
{
    const CStoreHost& host = CStoreHost::Get();
    return host.HasDocument() ? host.GetProjectExtension() : CString();
}

// Runs a step of a save and turns its failure into the store's cause.
template <class Step> int CauseOf(Step step)
{
    try
    {
        step();
        return CDataBaseException::none;
    }
    catch (const CDataBaseException& e)
    {
        return e.m_nCause;
    }
    catch (CException* pException)
    {
        return CDataBaseException::FromException(pException);
    }
    catch (...)
    {
        // Anything else (memory, an internal failure) is the store's cause without a name.
        return CDataBaseException::generic;
    }
}
// What killed saves of the project file left: its own complete leftover, when it holds a whole
// project newer than the file, takes the file's place, and the user is told; a save about to
// replace the file (bSaving) outdates it. Nothing else in the folder is touched.
void RecoverKilledSaveOf(const CString& strPath, bool bSaving)
{
    const auto holdsProject = [](const CString& strLeftover) { return HoldsProject(strLeftover) != FALSE; };
    if (!RecoverKilledSave(strPath, holdsProject, bSaving))
        return;
    CString strFormat;
    strFormat.LoadString(IDS_NEUERER_STAND_WIEDERHERGESTELLT);
    CString strText;
    strText.Format(strFormat, AfxResolvePath(strPath).GetString());
    MessageBox(nullptr, strText, AfxGetAppName(), MB_OK | MB_ICONINFORMATION);
}

// Whether a save may put a file under the name: nothing is there, or a file (never a folder or a
// device, which would be moved away or replaced whole).
bool HoldsFileOrNothing(const CString& strName)
{
    struct stat st;
    return ::stat(AfxResolvePath(strName), &st) != 0 || S_ISREG(st.st_mode);
}
} // namespace

int ReadProjectHeader(const CString& strPath, CDBHeader& header)
{
    CFile file;
    CFileException error;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyWrite, &error))
        return CDataBaseException::FromFileCause(error.m_cause);
    try
    {
        // A shorter file leaves the rest of the header as it was.
        file.Read(header.GetBytes(), CDBHeader::kSize);
        file.Close();
    }
    catch (CException* pException)
    {
        return CDataBaseException::FromException(pException);
    }
    return 0;
}

int CheckProjectFile(const CDBFileName& path, BOOL bCreate, CDBHeader& header)
{
    CFileStatus status;
    const BOOL bExists = CFile::GetStatus(path.GetPath(), status);
    if (bExists && status.m_size == 0)
    {
        // An existing empty file is never written to by a load: it is answered as a file without
        // data.
        if (!bCreate)
            return 0;
        return CreateEmptyProjectFile(path.GetPath()) ? 0 : CDataBaseException::cannotCreate;
    }
    if (!bExists && bCreate)
        return CreateEmptyProjectFile(path.GetPath()) ? 0 : CDataBaseException::cannotCreate;
    const int nResult = ReadProjectHeader(path.GetPath(), header);
    if (nResult == CDataBaseException::fileNotFound)
        return 0; // a name without a file is accepted
    if (nResult)
        return nResult;
    return header.Check(0) ? 0 : CDataBaseException::badFormat;
}

BOOL CreateEmptyProjectFile(const CString& strPath)
{
    CDBHeader header;
    header.InitForWrite(GetProjectOneLayerFlag(), 0);
    CFile file;
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeReadWrite))
    {
        DeleteProjectFile(strPath);
        return FALSE;
    }
    try
    {
        CTamArchive ar(&file, CArchive::store, CDBHeader::kFileSize);
        try
        {
            header.Serialize(ar);
            ar.Close();
        }
        catch (...)
        {
            ar.Abort();
            throw;
        }
        file.Close();
    }
    catch (CException* pException)
    {
        pException->Delete();
        file.Abort();
        DeleteProjectFile(strPath);
        return FALSE;
    }
    return TRUE;
}

BOOL DeleteProjectFile(LPCTSTR lpszName)
{
    if (!lpszName || !*lpszName)
        return FALSE;
    const CDBFileName path(lpszName);
    CFileStatus status;
    if (path.IsEmpty() || !CFile::GetStatus(path.GetPath(), status))
        return FALSE;
    try
    {
        status.m_attribute = CFile::normal;
        CFile::SetStatus(path.GetPath(), status);
        CFile::Remove(path.GetPath());
    }
    catch (CException* pException)
    {
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CDataBase::MakeBackup(LPCTSTR lpszName)
{
    const CDBFileName path(lpszName);
    if (path.IsEmpty())
        return FALSE;
    const CString strBackup = BackupNameOf(lpszName);
    CFileStatus status;
    if (!CFile::GetStatus(path.GetPath(), status))
        return FALSE;
    CFileStatus backup;
    if (CFile::GetStatus(strBackup, backup))
    {
        try
        {
            backup.m_attribute = CFile::normal;
            CFile::SetStatus(strBackup, backup);
            CFile::Remove(strBackup);
        }
        catch (CException* pException)
        {
            pException->Delete();
        }
    }
    try
    {
        CFile::Rename(path.GetPath(), strBackup);
    }
    catch (CException* pException)
    {
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CDataBase::Load(LPCTSTR lpszName, int* pCause)
{
    int nCause = CDataBaseException::none;
    if (!IsEmpty())
    {
        if (IsModified())
        {
            if (pCause)
                *pCause = CDataBaseException::unsavedChanges;
            return FALSE;
        }
        Clear();
    }
    m_LoadRepairs.Clear();
    const CDBFileName path(lpszName ? lpszName : "");
    if (!path.IsEmpty() && !path.IsDefaulted())
        RecoverKilledSaveOf(path.GetPath(), false);
    CCreatedObjects created(path);
    const BOOL bLoaded = LoadFrom(path, nCause, created);
    if (!bLoaded)
    {
        // Never a partial project under the file's name, which a later save would write over the
        // intact file.
        Clear();
        ReleaseWhatTheArchiveKept();
    }
    created.FreeUnheld();
    if (pCause)
        *pCause = nCause;
    return bLoaded;
}

BOOL CDataBase::LoadFrom(const CDBFileName& path, int& nCause, CArchiveLoadListener& created)
{
    nCause = CDataBaseException::cannotCreate;
    if (path.IsEmpty())
        return FALSE;
    CDBHeader header;
    header.InitForRead();
    nCause = CheckProjectFile(path, FALSE, header);
    if (nCause)
        return FALSE;
    try
    {
        m_strVersion = header.GetVersionText();
        m_nVersion = header.GetVersionNumber();
        GetDataBase()->m_nVersion = m_nVersion;
        SetPath(path);
        if (!path.IsDefaulted())
        {
            CDBFile file;
            const int nOpened = file.Open(path.GetPath(), CFile::modeRead | CFile::shareDenyWrite);
            if (nOpened == -1)
            {
                nCause = CDataBaseException::cancelled;
                Clear();
                return TRUE;
            }
            if (nOpened != 1)
                AfxThrowFileException(CFileException::fileNotFound, -1, path.GetPath());
            // A file that ends before its store is there, but damaged.
            if (file.GetLength() <= CDBHeader::kFileSize)
                AfxThrowArchiveException(CArchiveException::endOfFile, path.GetPath());
            {
                // The objects' pieces take at least this many bytes for each of the file's: the
                // pool makes that much room ready while the file is read.
                constexpr std::size_t nPoolBytesPerFileByte = 6;
                const ObjectPool::CReservation room(static_cast<std::size_t>(file.GetLength()) *
                                                    nPoolBytesPerFileByte);
                CTamArchive ar(&file, CArchive::load, nArchiveBuffer);
                ar.SetLoadListener(&created);
                file.Seek(CDBHeader::kFileSize, CFile::begin);
                // So that the map of the objects read is not copied as it grows.
                ar.ExpectObjects(static_cast<std::size_t>(file.GetLength()) / nFewestBytesPerObject);
                // A smaller file comes out of the caches faster than a thread hands its pieces over.
                constexpr LONGLONG nReadAheadFrom = LONGLONG{16} << 20;
                if (file.GetLength() >= nReadAheadFrom)
                    file.ReadAhead();
                RunStoreWalk([&] { Serialize(ar); });
                // A damaged count can be lower than what the file holds: what a load left unread
                // would be lost to the next save.
                BYTE byFurther = 0;
                if (ar.Read(&byFurther, 1) != 0)
                    AfxThrowArchiveException(CArchiveException::badIndex, path.GetPath());
                ar.Close();
            }
            ResetIterators(0);
            file.Close();
            ReleaseWhatTheArchiveKept();
        }
    }
    catch (CException* pException)
    {
        nCause = CDataBaseException::FromException(pException);
        return FALSE;
    }
    SetModifiedBit(FALSE);
    nCause = CDataBaseException::none;
    return TRUE;
}

void CDataBase::DropUnreferenced()
{
    // Whatever only the store holds goes, unless the store is to keep it. Each walk takes out all
    // of them at once; what their removal lets go of in turn is found by the next walk, so that the
    // walks are as many as such objects hold each other in a chain, not as many as there are objects.
    const auto heldOnlyHere = [](CRefObject* pObject, DWORD_PTR) -> BOOL
    { return !(pObject->m_nFlags & flagKeep) && pObject->m_nRefCount - pObject->GetInternalRefCount() <= 1; };
    do
    {
        for (UINT i = 0; i < GetBucketCount(); ++i)
            for (CHashSetNode* pNode = GetBucketHead(i); pNode; pNode = pNode->m_pNext)
                pNode->m_pElement->m_nFlags &= static_cast<WORD>(~flagModified);
    } while (RemoveWhere(heldOnlyHere, 0) > 0);
}

void CDataBase::WriteProjectFile(const CString& strPath, BOOL bBackup)
{
    if (!HoldsFileOrNothing(strPath) || (bBackup && !HoldsFileOrNothing(BackupNameOf(strPath))))
        throw CDataBaseException(CDataBaseException::cannotCreate);
    if (!CRemovableDisks::Get().GetDiskRoot(strPath).IsEmpty())
    {
        if (bBackup)
            MakeBackup(strPath);
        // A disk set is written by the file itself when it is closed.
        CDBFile file(strPath, CFile::modeCreate | CFile::modeWrite);
        try
        {
            WriteHeaderAndStore(file, *this);
            file.Close();
        }
        catch (...)
        {
            file.Abort();
            DeleteProjectFile(strPath);
            throw;
        }
        return;
    }
    // A read-only project file stays as it is, although its folder would let it be replaced.
    if (::access(AfxResolvePath(strPath), F_OK) == 0 && ::access(AfxResolvePath(strPath), W_OK) != 0)
        AfxThrowFileException(CFileException::accessDenied, EACCES, strPath);
    RecoverKilledSaveOf(strPath, true);
    // The previous file stays whole until the new one is complete on the disk.
    CReplacementFile replacement(strPath);
    WriteCompleteFile(replacement.GetPath(), *this);
    replacement.MarkComplete();
    // Only a complete new file moves the previous one to its backup name.
    const BOOL bBackedUp = bBackup && MakeBackup(strPath);
    try
    {
        replacement.Commit();
    }
    catch (...)
    {
        if (bBackedUp)
            ::rename(AfxResolvePath(BackupNameOf(strPath)), AfxResolvePath(strPath));
        throw;
    }
}

void CDataBase::Save(LPCTSTR lpszName)
{
    if (m_Path.IsEmpty())
        throw CDataBaseException(CDataBaseException::noFileName);
    DropUnreferenced();
    if (!lpszName && !IsModified())
        return;
    CDBFileName path = m_Path;
    const BOOL bNewName = lpszName != nullptr;
    if (bNewName)
    {
        if (!path.Set(lpszName))
            throw CDataBaseException(CDataBaseException::cannotCreate);
        m_wModified |= 1;
    }
    if (IsModified())
    {
        const int nCause = CauseOf([&] { WriteProjectFile(path.GetPath(), bNewName); });
        ReleaseWhatTheArchiveKept();
        if (nCause)
            throw CDataBaseException(nCause);
        SetPath(path);
    }
    SetModifiedBit(FALSE);
}

void CDataBase::SaveCompressed(LPCTSTR lpszArchive, CString* pstrKept)
{
    if (!lpszArchive || !*lpszArchive)
        throw CDataBaseException(CDataBaseException::cannotCreate);
    DropUnreferenced();
    // The project file is written beside the archive under a name of its own, never over a project
    // file that the archive's name would point at.
    const CString strArchive = AfxResolvePath(lpszArchive);
    CString strTitle = strArchive.Mid(strArchive.ReverseFind('/') + 1);
    if (const int nDot = strTitle.ReverseFind('.'); nDot > 0)
        strTitle = strTitle.Left(nDot);
    std::unique_ptr<CReplacementFile> pProject;
    const int nCause = CauseOf(
        [&]
        {
            pProject = std::make_unique<CReplacementFile>(strArchive, strTitle + "-", ProjectExtension());
            WriteCompleteFile(pProject->GetPath(), *this);
        });
    ReleaseWhatTheArchiveKept();
    if (nCause)
        throw CDataBaseException(nCause);
    const CCompress compress(pProject->GetPath(), strArchive, FALSE);
    if (compress.GetStatus() != CCompress::statusOk)
    {
        // The written project is all that holds the user's work now: it stays.
        const CString strKept = pProject->Keep();
        if (pstrKept)
            *pstrKept = strKept;
        throw CDataBaseException(CDataBaseException::notSaved);
    }
}

BOOL CDataBase::LoadCompressed(LPCTSTR lpszArchive, LPCTSTR lpszProject, int* pCause)
{
    const auto Refuse = [pCause](int nCause)
    {
        if (pCause)
            *pCause = nCause;
        return FALSE;
    };
    if (IsModified())
        return Refuse(CDataBaseException::unsavedChanges);
    const CDBFileName project(lpszProject && *lpszProject ? lpszProject : "");
    if (project.IsEmpty() || project.IsDefaulted())
        return Refuse(CDataBaseException::cannotCreate);
    if (!lpszArchive || ::access(AfxResolvePath(lpszArchive), R_OK) != 0)
        return Refuse(CDataBaseException::fileNotFound);
    if (const int nCause = DecompressProjectArchive(lpszArchive, project.GetPath()))
        return Refuse(nCause);
    return Load(project.GetPath(), pCause);
}

int DecompressProjectArchive(const CString& strArchive, const CString& strProject)
{
    // Decompressed beside the chosen file first: only a project file takes its place.
    std::unique_ptr<CReplacementFile> pProject;
    if (CauseOf([&] { pProject = std::make_unique<CReplacementFile>(strProject); }))
        return CDataBaseException::cannotCreate;
    const CCompress decompress(AfxResolvePath(strArchive), pProject->GetPath(), TRUE);
    if (decompress.GetStatus() != CCompress::statusOk || !HoldsProject(pProject->GetPath()))
        return CDataBaseException::badFormat;
    return CauseOf([&] { pProject->Commit(); });
}
