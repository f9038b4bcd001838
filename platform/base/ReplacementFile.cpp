#include "platform/base/ReplacementFile.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Path.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr char kPrefix[] = ".tamsave";
constexpr char kCompletePrefix[] = ".tamsave-";

CString FolderOf(const CString& strPath)
{
    const int nSeparator = strPath.ReverseFind('/');
    return nSeparator > 0 ? strPath.Left(nSeparator) : CString(nSeparator == 0 ? "/" : ".");
}

bool NewerThan(const struct stat& a, const struct stat& b)
{
    return a.st_mtim.tv_sec != b.st_mtim.tv_sec ? a.st_mtim.tv_sec > b.st_mtim.tv_sec
                                                : a.st_mtim.tv_nsec > b.st_mtim.tv_nsec;
}

// Puts a complete leftover in its target's place when it is newer; removes it otherwise. The
// leftover is open and locked. TRUE when it took the target's place.
bool PutInPlace(const CString& strLeftover, const struct stat& leftover, const CString& strTarget,
                bool bSuperseded)
{
    struct stat target;
    const bool bTargetExists = ::stat(strTarget, &target) == 0;
    if (bTargetExists && !S_ISREG(target.st_mode))
        return false; // something else stands under the name: left as it is
    if (bSuperseded || (bTargetExists && !NewerThan(leftover, target)))
    {
        ::unlink(strLeftover);
        return false;
    }
    if (bTargetExists && ::rename(strTarget, BackupNameOf(strTarget)) != 0)
        return false;
    return ::rename(strLeftover, strTarget) == 0;
}
} // namespace

CString BackupNameOf(const CString& strName)
{
    const int nDot = strName.ReverseFind('.');
    const int nSeparator = strName.ReverseFind('/');
    return (nDot > nSeparator ? strName.Left(nDot) : strName) + ".bak";
}

CReplacementFile::CReplacementFile(const CString& strTarget, const CString& strBegin, const CString& strEnd)
    : m_strTarget(AfxResolvePath(strTarget))
{
    std::string pattern = std::string(FolderOf(m_strTarget).GetString()) + "/" + strBegin.GetString() +
                          "XXXXXX" + strEnd.GetString();
    const int fd = ::mkostemps(pattern.data(), strEnd.GetLength(), O_CLOEXEC);
    if (fd < 0)
        CFileException::ThrowErrno(errno, strTarget);
    // Locked for as long as the save runs, so that no other save takes it for a leftover.
    ::flock(fd, LOCK_EX | LOCK_NB);
    m_nLock = fd;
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
}

CReplacementFile::~CReplacementFile()
{
    if (!m_strPath.IsEmpty())
        ::unlink(m_strPath);
    if (m_nLock >= 0)
        ::close(m_nLock);
}

void CReplacementFile::MarkComplete()
{
    const CString strComplete =
        FolderOf(m_strTarget) + "/" + kCompletePrefix + m_strTarget.Mid(m_strTarget.ReverseFind('/') + 1);
    // A name too long for the folder keeps the file under its first name: it is complete all the
    // same, only a killed save cannot be finished from it.
    if (::rename(m_strPath, strComplete) == 0)
        m_strPath = strComplete;
}

CString CReplacementFile::Keep()
{
    const CString strPath = m_strPath;
    m_strPath.Empty();
    return strPath;
}

void CReplacementFile::Commit()
{
    if (::rename(m_strPath, m_strTarget) != 0)
        CFileException::ThrowErrno(errno, m_strTarget);
    m_strPath.Empty();
    SyncFolder(FolderOf(m_strTarget));
}

void SyncFolder(const CString& strFolder)
{
    const int fd = ::open(strFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

std::vector<CString> RecoverKilledSaves(const CString& strFolder, const CString& strSaving)
{
    std::vector<CString> recovered;
    const CString strResolved = AfxResolvePath(strFolder);
    DIR* pFolder = ::opendir(strResolved);
    if (!pFolder)
        return recovered;
    std::vector<CString> names;
    while (const dirent* pEntry = ::readdir(pFolder))
        if (CString(pEntry->d_name).Left(static_cast<int>(sizeof kPrefix) - 1) == kPrefix)
            names.emplace_back(pEntry->d_name);
    ::closedir(pFolder);

    const CString strSavingName = AfxResolvePath(strSaving);
    bool bChanged = false;
    for (const CString& strName : names)
    {
        const CString strPath = strResolved + "/" + strName;
        const int fd = ::open(strPath, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        // Only this user's files that no running save holds.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        {
            const int nComplete = static_cast<int>(sizeof kCompletePrefix) - 1;
            if (strName.Left(nComplete) != kCompletePrefix || strName.GetLength() == nComplete)
            {
                ::unlink(strPath); // written only in part
                bChanged = true;
            }
            else
            {
                const CString strTarget = strResolved + "/" + strName.Mid(nComplete);
                if (PutInPlace(strPath, st, strTarget, strTarget == strSavingName))
                    recovered.push_back(strTarget);
                bChanged = true;
            }
        }
        ::close(fd);
    }
    if (bChanged)
        SyncFolder(strResolved);
    return recovered;
}

bool WriteReplacing(const CString& strTarget, const std::function<void(const CString& strPath)>& write)
{
    try
    {
        CReplacementFile replacement(strTarget);
        write(replacement.GetPath());
        replacement.MarkComplete();
        replacement.Commit();
        return true;
    }
    catch (CException* pException)
    {
        pException->Delete();
        return false;
    }
}
