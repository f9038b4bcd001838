#include "platform/base/ReplacementFile.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Path.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr char kPrefix[] = ".tamsave";
constexpr char kCompletePrefix[] = ".tamsave-";
// The random characters of a new file's name, which the system fills in.
constexpr char kRandom[] = "XXXXXX";
constexpr int nRandom = static_cast<int>(sizeof kRandom) - 1;

CString FolderOf(const CString& strPath)
{
    const int nSeparator = strPath.ReverseFind('/');
    return nSeparator > 0 ? strPath.Left(nSeparator) : CString(nSeparator == 0 ? "/" : ".");
}

CString NameOf(const CString& strPath)
{
    return strPath.Mid(strPath.ReverseFind('/') + 1);
}

// The ending of a new file's name that tells whose save left it: "-" and the target's name, or none
// where the whole name would be too long for the folder.
CString LeftoverEnding(const CString& strTarget)
{
    const CString strEnding = "-" + NameOf(strTarget);
    const long nMaxName = ::pathconf(FolderOf(strTarget), _PC_NAME_MAX);
    const int nName = static_cast<int>(sizeof kPrefix) - 1 + nRandom + strEnding.GetLength();
    return nMaxName < 0 || nName <= nMaxName ? strEnding : CString();
}

// Whether the name is that of an incomplete leftover of a save of the target named strName:
// ".tamsave", the six random characters, "-" and the name.
bool IsIncompleteLeftoverOf(const CString& strLeftover, const CString& strName)
{
    const int nPrefix = static_cast<int>(sizeof kPrefix) - 1;
    if (strLeftover.GetLength() != nPrefix + nRandom + 1 + strName.GetLength() ||
        strLeftover.Left(nPrefix) != kPrefix || strLeftover[nPrefix + nRandom] != '-' ||
        strLeftover.Mid(nPrefix + nRandom + 1) != strName)
        return false;
    for (int i = nPrefix; i < nPrefix + nRandom; ++i)
        if (!std::isalnum(static_cast<unsigned char>(strLeftover[i])))
            return false;
    return true;
}

bool NewerThan(const struct stat& a, const struct stat& b)
{
    return a.st_mtim.tv_sec != b.st_mtim.tv_sec ? a.st_mtim.tv_sec > b.st_mtim.tv_sec
                                                : a.st_mtim.tv_nsec > b.st_mtim.tv_nsec;
}

// A leftover that may be finished or removed: a file of this user that no running save holds. The
// lock that tells it is let go at once, so that the file's contents can be read to judge it.
class CUnheldLeftover
{
public:
    explicit CUnheldLeftover(const CString& strPath)
        : m_fd(::open(strPath, O_RDONLY | O_NOFOLLOW | O_CLOEXEC))
    {
        m_bUsable = m_fd >= 0 && ::fstat(m_fd, &m_status) == 0 && S_ISREG(m_status.st_mode) &&
                    m_status.st_uid == ::getuid() && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
        if (m_bUsable)
            ::flock(m_fd, LOCK_UN);
    }
    ~CUnheldLeftover()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CUnheldLeftover(const CUnheldLeftover&) = delete;
    CUnheldLeftover& operator=(const CUnheldLeftover&) = delete;

    bool IsUsable() const { return m_bUsable; }
    const struct stat& GetStatus() const { return m_status; }

private:
    int m_fd;
    struct stat m_status = {};
    bool m_bUsable = false;
};

// Puts a complete leftover in its target's place when it is newer; removes it otherwise, and when
// the save about to replace the target outdates it. True when it took the target's place.
bool PutInPlace(const CString& strLeftover, const struct stat& leftover, const CString& strTarget,
                bool bSaving)
{
    struct stat target;
    const bool bTargetExists = ::stat(strTarget, &target) == 0;
    if (bTargetExists && !S_ISREG(target.st_mode))
        return false; // something else stands under the name: left as it is
    if (bSaving || (bTargetExists && !NewerThan(leftover, target)))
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

CReplacementFile::CReplacementFile(const CString& strTarget)
    : CReplacementFile(strTarget, kPrefix, LeftoverEnding(AfxResolvePath(strTarget)))
{
}

CReplacementFile::CReplacementFile(const CString& strTarget, const CString& strBegin, const CString& strEnd)
    : m_strTarget(AfxResolvePath(strTarget))
{
    std::string pattern = std::string(FolderOf(m_strTarget).GetString()) + "/" + strBegin.GetString() +
                          kRandom + strEnd.GetString();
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
    const CString strComplete = FolderOf(m_strTarget) + "/" + kCompletePrefix + NameOf(m_strTarget);
    // A name too long for the folder, or taken by a file that is not this program's, keeps the file
    // under its first name: it is complete all the same, only a killed save cannot be finished
    // from it.
    if (::renameat2(AT_FDCWD, m_strPath, AT_FDCWD, strComplete, RENAME_NOREPLACE) == 0)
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

bool RecoverKilledSave(const CString& strTarget,
                       const std::function<bool(const CString& strPath)>& isComplete, bool bSaving)
{
    const CString strResolved = AfxResolvePath(strTarget);
    const CString strFolder = FolderOf(strResolved);
    const CString strName = NameOf(strResolved);
    bool bChanged = false;
    bool bRecovered = false;
    const CString strComplete = strFolder + "/" + kCompletePrefix + strName;
    if (const CUnheldLeftover complete(strComplete); complete.IsUsable() && isComplete(strComplete))
    {
        bRecovered = PutInPlace(strComplete, complete.GetStatus(), strResolved, bSaving);
        bChanged = true;
    }
    std::vector<CString> incomplete;
    if (DIR* pFolder = ::opendir(strFolder))
    {
        while (const dirent* pEntry = ::readdir(pFolder))
            if (IsIncompleteLeftoverOf(pEntry->d_name, strName))
                incomplete.emplace_back(strFolder + "/" + pEntry->d_name);
        ::closedir(pFolder);
    }
    for (const CString& strLeftover : incomplete)
        if (const CUnheldLeftover leftover(strLeftover); leftover.IsUsable())
        {
            ::unlink(strLeftover); // written only in part
            bChanged = true;
        }
    if (bChanged)
        SyncFolder(strFolder);
    return bRecovered;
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
