#include "platform/base/ReplacementFile.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Path.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

CReplacementFile::CReplacementFile(const CString& strTarget, const CString& strBegin, const CString& strEnd)
    : m_strTarget(AfxResolvePath(strTarget))
{
    const int nSeparator = m_strTarget.ReverseFind('/');
    std::string pattern = std::string(m_strTarget.Left(nSeparator + 1).GetString()) + strBegin.GetString() +
                          "XXXXXX" + strEnd.GetString();
    const int fd = ::mkstemps(pattern.data(), strEnd.GetLength());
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

CReplacementFile::~CReplacementFile()
{
    if (!m_strPath.IsEmpty())
        ::unlink(m_strPath);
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
}
