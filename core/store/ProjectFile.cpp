// Reading a project file into the store and writing the store back.
#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "core/SwallowExceptions.h"
#include "core/TamArchive.h"
#include "core/store/DBFile.h"
#include "core/store/DataBase.h"
#include "core/store/DataBaseException.h"
#include "core/store/DataBaseObject.h"
#include "core/store/RemovableDisks.h"
#include "core/store/SetIter.h"
#include "core/store/StoreHost.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Path.h"

#include <cerrno>
#include <cstdio>
#include <deque>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Lets go of what the archive kept alive, once it is closed.
void ReleaseArchiveKeepers()
{
    CStoreHost::Get().ReleaseLoadedValues();
    g_DeferredRelease.RemoveAll();
}

// Every stored object a load created, followed without holding it, so that what the file created
// but nobody took (an object only a non-owning link refers to, or one read into an object that the
// damage then discarded) is freed when the load is over instead of lost.
class CCreatedObjects : public CArchiveLoadListener
{
public:
    CCreatedObjects() = default;
    CCreatedObjects(const CCreatedObjects&) = delete;
    CCreatedObjects& operator=(const CCreatedObjects&) = delete;

    void OnObjectCreated(CObject* pObject) override
    {
        if (auto* pRefObject = dynamic_cast<CRefObject*>(pObject))
            m_objects.emplace_back(pRefObject);
    }

    // Frees those that neither a count nor a set holds; call once no archive keeps them alive.
    // An object that dies meanwhile (also through the release of another) empties its entry.
    void FreeUnowned() noexcept
    {
        for (CPtr<CRefObject>& entry : m_objects)
        {
            CRefObject* pObject = entry;
            if (!pObject || pObject->IsDying() || pObject->m_pSet ||
                pObject->m_nRefCount > pObject->GetInternalRefCount())
                continue;
            entry = nullptr;
            pObject->AddRef(1);
            SwallowExceptions([&] { pObject->Release(1); });
        }
        m_objects.clear();
    }

private:
    // A deque, since each entry registers its own address with its object.
    std::deque<CPtr<CRefObject>> m_objects;
};

// A new file in the folder of the target, with a name nobody can predict, that takes the target's
// place once it is complete. Removed again unless Commit was called.
class CReplacementFile
{
public:
    explicit CReplacementFile(const CString& strTarget) : m_strTarget(AfxResolvePath(strTarget))
    {
        const int nSeparator = m_strTarget.ReverseFind('/');
        std::string pattern = std::string(m_strTarget.Left(nSeparator + 1).GetString()) + ".tamsaveXXXXXX";
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0)
            CFileException::ThrowErrno(errno, strTarget);
        m_strPath = CString(pattern);
        // The new file gets the permissions of the one it replaces, or the usual ones of a new file.
        struct stat st;
        mode_t mode = 0;
        if (::stat(m_strTarget, &st) == 0)
            mode = st.st_mode & 07777;
        else
        {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        ::fchmod(fd, mode);
        ::close(fd);
    }
    ~CReplacementFile()
    {
        if (!m_strPath.IsEmpty())
            ::unlink(m_strPath);
    }
    CReplacementFile(const CReplacementFile&) = delete;
    CReplacementFile& operator=(const CReplacementFile&) = delete;

    const CString& GetPath() const { return m_strPath; }
    // Puts the complete file in the target's place in one step.
    void Commit()
    {
        if (::rename(m_strPath, m_strTarget) != 0)
            CFileException::ThrowErrno(errno, m_strTarget);
        m_strPath.Empty();
    }

private:
    CString m_strTarget;
    CString m_strPath;
};

// The header and the store into an open file, through a project archive.
void WriteHeaderAndStore(CFile& file, CDataBase& store)
{
    g_DeferredRelease.RemoveAll();
    CTamArchive ar(&file, CArchive::store, 4096);
    try
    {
        CDBHeader header;
        header.InitForWrite(GetProjectOneLayerFlag(), 0);
        header.Serialize(ar);
        store.Serialize(ar);
        ar.Close();
    }
    catch (...)
    {
        ar.Abort();
        throw;
    }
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
        return CDataBaseException::generic;
    }
}
// The name with the part from its last "." replaced by ".bak".
CString BackupNameOf(const CString& strName)
{
    const int nDot = strName.ReverseFind('.');
    return (nDot >= 0 ? strName.Left(nDot) : strName) + ".bak";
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
    const CDBFileName path(lpszName ? lpszName : "");
    CCreatedObjects created;
    const BOOL bLoaded = LoadFrom(path, nCause, created);
    if (!bLoaded)
    {
        // Never a partial project under the file's name, which a later save would write over the
        // intact file.
        Clear();
        ReleaseArchiveKeepers();
    }
    created.FreeUnowned();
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
            if (nOpened != 1 || file.GetLength() <= CDBHeader::kFileSize)
                AfxThrowFileException(CFileException::fileNotFound, -1, path.GetPath());
            {
                CTamArchive ar(&file, CArchive::load, 4096);
                ar.SetLoadListener(&created);
                file.Seek(CDBHeader::kFileSize, CFile::begin);
                Serialize(ar);
                ar.Close();
            }
            ResetIterators(0);
            file.Close();
            ReleaseArchiveKeepers();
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
    // Whatever only the store holds goes, unless the store is to keep it; each removal may
    // release further objects, so the walk starts again after it.
    for (UINT i = 0; i < GetBucketCount(); ++i)
    {
        for (CHashSetNode* pNode = GetBucketHead(i); pNode; pNode = pNode->m_pNext)
        {
            CRefObject* pObject = pNode->m_pElement;
            if (auto* pStored = dynamic_cast<CDataBaseObject*>(pObject))
                pStored->SetModified(FALSE);
            else
                pObject->m_nFlags &= static_cast<WORD>(~flagModified);
            if (!(pObject->m_nFlags & flagKeep) && pObject->m_nRefCount - pObject->GetInternalRefCount() <= 1)
            {
                CHashSet::Remove(pObject);
                i = static_cast<UINT>(-1);
                break;
            }
        }
    }
}

void CDataBase::WriteProjectFile(const CString& strPath, BOOL bBackup)
{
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
    // The previous file stays whole until the new one is complete on the disk.
    CReplacementFile replacement(strPath);
    CFile file(replacement.GetPath(), CFile::modeCreate | CFile::modeWrite);
    try
    {
        WriteHeaderAndStore(file, *this);
        file.Flush();
        file.Close();
    }
    catch (...)
    {
        file.Abort();
        throw;
    }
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
        ReleaseArchiveKeepers();
        if (nCause)
            throw CDataBaseException(nCause);
        SetPath(path);
    }
    SetModifiedBit(FALSE);
}
