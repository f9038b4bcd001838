#include "platform/base/File.h"

#include "platform/base/Exceptions.h"
#include "platform/base/FileReadAhead.h"
#include "platform/base/Path.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CStdioFile, CFile)
IMPLEMENT_DYNAMIC(CMemFile, CFile)

namespace
{
BOOL Failed(CFileException* pError, int cause, int nErrno, LPCTSTR lpszFileName)
{
    if (pError)
    {
        pError->m_cause = cause;
        pError->m_lOsError = nErrno;
        pError->m_strFileName = lpszFileName;
    }
    return FALSE;
}

int OpenFlagsOf(UINT nOpenFlags)
{
    int flags = O_CLOEXEC;
    switch (nOpenFlags & 3)
    {
    case CFile::modeRead:
        flags |= O_RDONLY;
        break;
    case CFile::modeWrite:
        flags |= O_WRONLY;
        break;
    default:
        flags |= O_RDWR;
        break;
    }
    if (nOpenFlags & CFile::modeCreate)
        flags |= O_CREAT;
    if (nOpenFlags & CFile::modeNoFollow)
        flags |= O_NOFOLLOW;
    return flags;
}

// The advisory lock for the share flags, 0 for none.
int LockOf(UINT nOpenFlags)
{
    switch (nOpenFlags & 0x70)
    {
    case CFile::shareExclusive:
    case CFile::shareDenyRead:
        return LOCK_EX;
    case CFile::shareDenyWrite:
        return LOCK_SH;
    default:
        return 0;
    }
}

// Refuses folders, takes the share lock and truncates; the errno of the first step that fails, or 0.
// Truncation waits until the lock is held, so a refused opening leaves the file untouched.
int PrepareOpened(int fd, UINT nOpenFlags)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return errno;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    if (const int lock = LockOf(nOpenFlags); lock && ::flock(fd, lock | LOCK_NB) != 0)
        return errno;
    if ((nOpenFlags & CFile::modeCreate) && !(nOpenFlags & CFile::modeNoTruncate) && ::ftruncate(fd, 0) != 0)
        return errno;
    return 0;
}

void FillStatus(const struct stat& st, const CString& fullName, CFileStatus& rStatus)
{
    rStatus.m_ctime = CTime(st.st_ctime);
    rStatus.m_mtime = CTime(st.st_mtime);
    rStatus.m_atime = CTime(st.st_atime);
    rStatus.m_size = st.st_size;
    rStatus.m_attribute = CFile::normal;
    if (S_ISDIR(st.st_mode))
        rStatus.m_attribute |= CFile::directory;
    if (!(st.st_mode & S_IWUSR))
        rStatus.m_attribute |= CFile::readOnly;
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(fullName.GetLength()), MAX_PATH - 1);
    std::memcpy(rStatus.m_szFullName, fullName.GetString(), n);
    rStatus.m_szFullName[n] = '\0';
}

timespec TimeOrOmit(const CTime& time)
{
    timespec ts{};
    ts.tv_sec = time.GetTime();
    ts.tv_nsec = time.GetTime() == 0 ? UTIME_OMIT : 0;
    return ts;
}
} // namespace

CFile::CFile() = default;

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags)
{
    OpenOrThrow(lpszFileName, nOpenFlags);
}

CFile::~CFile()
{
    CFile::Abort();
}

void CFile::OpenOrThrow(LPCTSTR lpszFileName, UINT nOpenFlags)
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    Abort();
    const CString path = AfxFullPath(lpszFileName);
    if (path.IsEmpty())
        return Failed(pError, CFileException::fileNotFound, ENOENT, lpszFileName);
    const int fd = ::open(path, OpenFlagsOf(nOpenFlags), 0666);
    if (fd < 0)
        return Failed(pError, CFileException::ErrnoToException(errno), errno, lpszFileName);

    if (const int nErrno = PrepareOpened(fd, nOpenFlags))
    {
        ::close(fd);
        const int cause = nErrno == EWOULDBLOCK ? CFileException::sharingViolation
                                                : CFileException::ErrnoToException(nErrno);
        return Failed(pError, cause, nErrno, lpszFileName);
    }
    m_hFile = fd;
    m_strFileName = path;
    return TRUE;
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    CatchUpBehind();
    UINT nDone = 0;
    if (Ahead())
    {
        while (nDone < nCount && !m_pAhead->HasEnded())
        {
            const BYTE* pBytes = nullptr;
            const UINT n = TakeAhead(pBytes, nCount - nDone);
            std::memcpy(static_cast<BYTE*>(lpBuf) + nDone, pBytes, n);
            nDone += n;
        }
        return nDone;
    }
    while (nDone < nCount)
    {
        const ssize_t n = ::read(m_hFile, static_cast<BYTE*>(lpBuf) + nDone, nCount - nDone);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            CFileException::ThrowErrno(errno, m_strFileName);
        if (n == 0)
            break;
        nDone += static_cast<UINT>(n);
    }
    return nDone;
}

UINT CFile::ReadInPlace(const BYTE*& rpBytes, void* lpBuf, UINT nCount)
{
    if (Ahead())
        return TakeAhead(rpBytes, nCount);
    const UINT n = Read(lpBuf, nCount);
    rpBytes = static_cast<const BYTE*>(lpBuf);
    return n;
}

void CFile::ReadAhead()
{
    if (!IsOpen() || m_pBehind)
        return;
    m_bReadAhead = true;
    StartAhead();
}

void CFile::StartAhead() noexcept
{
    if (!m_bReadAhead || m_pAhead)
        return;
    // Only a plain file can be read at an offset of the thread's own.
    struct stat st;
    const off_t nPosition = ::lseek(m_hFile, 0, SEEK_CUR);
    if (nPosition < 0 || ::fstat(m_hFile, &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size - nPosition <= static_cast<off_t>(CFileReadAhead::nPiece))
        return;
    try
    {
        m_pAhead = std::make_unique<CFileReadAhead>(m_hFile, nPosition);
    }
    catch (const std::system_error&)
    {
        // No thread could be started: the file reads each piece itself when it is asked for.
    }
    catch (const std::bad_alloc&)
    {
        // No room for the pieces: as without a thread.
    }
}

void CFile::EndAhead() noexcept
{
    if (!m_pAhead)
        return;
    const LONGLONG nPosition = m_pAhead->GetPosition();
    m_pAhead.reset();
    // A plain file takes any position.
    ::lseek(m_hFile, nPosition, SEEK_SET);
}

CFileReadAhead* CFile::Ahead() noexcept
{
    if (m_pAhead && m_pAhead->HasEnded())
        EndAhead();
    return m_pAhead.get();
}

UINT CFile::TakeAhead(const BYTE*& rpBytes, UINT nCount)
{
    const CFileReadAhead::CTaken taken = m_pAhead->Take(nCount);
    if (taken.nErrno)
    {
        EndAhead();
        CFileException::ThrowErrno(taken.nErrno, m_strFileName);
    }
    rpBytes = taken.pBytes;
    return static_cast<UINT>(taken.nCount);
}

namespace
{
// Writes all the bytes at the file position; 0, or the errno of the failure (ENOSPC for a write
// that wrote nothing).
int WriteAll(int fd, const BYTE* pBytes, std::size_t nCount)
{
    for (std::size_t nDone = 0; nDone < nCount;)
    {
        const ssize_t n = ::write(fd, pBytes + nDone, nCount - nDone);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC;
        nDone += static_cast<std::size_t>(n);
    }
    return 0;
}
} // namespace

// The thread that writes a file behind its writer. The bytes are gathered into pieces of half a
// mebibyte, few enough that waking the thread for each costs little; a full piece goes to the thread
// once it has taken the one before, so that the writer runs at most two pieces ahead of the file.
// After a failure the thread writes nothing more.
class CFile::CBehindWriter
{
public:
    explicit CBehindWriter(int fd) : m_fd(fd)
    {
        // Every piece there is: the one being filled, the one waiting and the one being written.
        m_waiting.reserve(1);
        m_spare.reserve(3);
        m_thread = std::thread([this] { Run(); });
    }
    // Whatever was given is written first.
    ~CBehindWriter()
    {
        CatchUp();
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    CBehindWriter(const CBehindWriter&) = delete;
    CBehindWriter& operator=(const CBehindWriter&) = delete;

    // 0, or the errno of a write that failed.
    int Write(const BYTE* pBytes, std::size_t nCount)
    {
        while (nCount > 0)
        {
            m_filling.reserve(nPiece);
            const std::size_t n = std::min(nCount, nPiece - m_filling.size());
            m_filling.insert(m_filling.end(), pBytes, pBytes + n);
            pBytes += n;
            nCount -= n;
            if (m_filling.size() == nPiece)
                if (const int nErrno = HandOver())
                    return nErrno;
        }
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_nErrno;
    }
    // Waits until every byte given is written; 0, or the errno of a write that failed.
    int CatchUp() noexcept
    {
        if (const int nErrno = HandOver())
            return nErrno;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_bWriting || m_nErrno; });
        return m_nErrno;
    }

private:
    static constexpr std::size_t nPiece = std::size_t{512} << 10;
    static constexpr std::size_t nSetOutStep = std::size_t{1} << 20;

    // Hands the piece being filled to the thread as soon as it took the one before; the room was
    // reserved, so that nothing here allocates.
    int HandOver() noexcept
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_waiting.empty() || m_nErrno; });
        if (m_nErrno || m_filling.empty())
            return m_nErrno;
        m_waiting.push_back(std::move(m_filling));
        m_bWriting = true;
        m_filling.clear();
        if (!m_spare.empty())
        {
            m_filling.swap(m_spare.back());
            m_spare.pop_back();
        }
        lock.unlock();
        m_changed.notify_all();
        return 0;
    }
    void Run()
    {
        std::size_t nNotSetOut = 0;
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;)
        {
            m_changed.wait(lock, [this] { return !m_waiting.empty() || m_bStop; });
            if (m_waiting.empty())
                return;
            std::vector<BYTE> piece = std::move(m_waiting.front());
            m_waiting.erase(m_waiting.begin());
            lock.unlock();
            m_changed.notify_all();
            const int nErrno = WriteAll(m_fd, piece.data(), piece.size());
            nNotSetOut += piece.size();
            // Only a head start: where the file system cannot begin early, the Flush writes it all
            // the same.
            if (!nErrno && nNotSetOut >= nSetOutStep)
            {
                const off_t nEnd = ::lseek(m_fd, 0, SEEK_CUR);
                if (nEnd >= static_cast<off_t>(nNotSetOut))
                    ::sync_file_range(m_fd, nEnd - static_cast<off_t>(nNotSetOut),
                                      static_cast<off_t>(nNotSetOut), SYNC_FILE_RANGE_WRITE);
                nNotSetOut = 0;
            }
            piece.clear();
            lock.lock();
            m_nErrno = m_nErrno ? m_nErrno : nErrno;
            m_bWriting = !m_waiting.empty();
            m_spare.push_back(std::move(piece));
            m_changed.notify_all();
            if (m_nErrno)
                return;
        }
    }

    const int m_fd;
    // The piece being filled, which only the writer touches.
    std::vector<BYTE> m_filling;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Under m_mutex: the pieces handed over and not yet taken, whether one handed over is not yet
    // written, written pieces whose room serves again (so that a long write allocates no more after
    // its first pieces), the first failure, the end.
    std::vector<std::vector<BYTE>> m_waiting;
    bool m_bWriting = false;
    std::vector<std::vector<BYTE>> m_spare;
    int m_nErrno = 0;
    bool m_bStop = false;
    std::thread m_thread;
};

void CFile::WriteBehind()
{
    if (!IsOpen() || m_pBehind)
        return;
    EndReadingAhead();
    try
    {
        m_pBehind = std::make_unique<CBehindWriter>(m_hFile);
    }
    catch (const std::system_error&)
    {
        // No thread could be started: the file writes each piece itself when it is given, as
        // without writing behind, which loses nothing but the head start.
    }
}

void CFile::CatchUpBehind() const
{
    if (m_pBehind)
        if (const int nErrno = m_pBehind->CatchUp())
            CFileException::ThrowErrno(nErrno, m_strFileName);
}

void CFile::StopBehind() noexcept
{
    m_pBehind.reset();
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    EndReadingAhead();
    const auto* pBytes = static_cast<const BYTE*>(lpBuf);
    if (const int nErrno = m_pBehind ? m_pBehind->Write(pBytes, nCount) : WriteAll(m_hFile, pBytes, nCount))
        CFileException::ThrowErrno(nErrno, m_strFileName);
}

LONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    CatchUpBehind();
    static constexpr int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    if (nFrom > end)
        AfxThrowFileException(CFileException::badSeek, EINVAL, m_strFileName);
    EndAhead();
    const off_t pos = ::lseek(m_hFile, lOff, whence[nFrom]);
    const int nErrno = errno;
    StartAhead();
    if (pos < 0)
        AfxThrowFileException(nErrno == EINVAL ? CFileException::badSeek
                                               : CFileException::ErrnoToException(nErrno),
                              nErrno, m_strFileName);
    return pos;
}

LONGLONG CFile::GetPosition() const
{
    CatchUpBehind();
    if (m_pAhead)
        return m_pAhead->GetPosition();
    const off_t pos = ::lseek(m_hFile, 0, SEEK_CUR);
    if (pos < 0)
        CFileException::ThrowErrno(errno, m_strFileName);
    return pos;
}

LONGLONG CFile::GetLength() const
{
    CatchUpBehind();
    struct stat st;
    if (::fstat(m_hFile, &st) != 0)
        CFileException::ThrowErrno(errno, m_strFileName);
    return st.st_size;
}

void CFile::SetLength(LONGLONG nNewLen)
{
    CatchUpBehind();
    EndReadingAhead();
    if (::ftruncate(m_hFile, nNewLen) != 0)
        CFileException::ThrowErrno(errno, m_strFileName);
}

void CFile::Flush()
{
    CatchUpBehind();
    // Pipes and devices cannot be synchronised; there is nothing to write through for them.
    if (IsOpen() && ::fsync(m_hFile) != 0 && errno != EINVAL && errno != EROFS)
        CFileException::ThrowErrno(errno, m_strFileName);
}

void CFile::Close()
{
    if (!IsOpen())
        return;
    CatchUpBehind();
    StopBehind();
    EndReadingAhead();
    const int fd = m_hFile;
    m_hFile = -1;
    const CString name = m_strFileName;
    m_strFileName.Empty();
    // After EINTR the descriptor is released all the same.
    if (::close(fd) != 0 && errno != EINTR)
        CFileException::ThrowErrno(errno, name);
}

void CFile::Abort()
{
    StopBehind();
    EndReadingAhead();
    if (IsOpen())
        ::close(m_hFile);
    m_hFile = -1;
    m_strFileName.Empty();
}

CString CFile::GetFileName() const
{
    return m_strFileName.Mid(m_strFileName.ReverseFind('/') + 1);
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const
{
    // A failure of the writing behind stays for the next call that raises.
    if (m_pBehind)
        m_pBehind->CatchUp();
    struct stat st;
    if (!IsOpen() || ::fstat(m_hFile, &st) != 0)
        return FALSE;
    FillStatus(st, m_strFileName, rStatus);
    return TRUE;
}

BOOL CFile::GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus)
{
    const CString path = AfxFullPath(lpszFileName);
    struct stat st;
    if (path.IsEmpty() || ::stat(path, &st) != 0)
        return FALSE;
    FillStatus(st, path, rStatus);
    return TRUE;
}

void CFile::SetStatus(LPCTSTR lpszFileName, const CFileStatus& status)
{
    const CString path = AfxResolvePath(lpszFileName);
    struct stat st;
    if (::stat(path, &st) != 0)
        CFileException::ThrowErrno(errno, lpszFileName);
    constexpr mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;
    const mode_t mode = (status.m_attribute & readOnly) ? st.st_mode & ~writeBits : st.st_mode | S_IWUSR;
    if (mode != st.st_mode && ::chmod(path, mode & 07777) != 0)
        CFileException::ThrowErrno(errno, lpszFileName);
    const timespec times[2] = {TimeOrOmit(status.m_atime), TimeOrOmit(status.m_mtime)};
    if ((times[0].tv_nsec != UTIME_OMIT || times[1].tv_nsec != UTIME_OMIT) &&
        ::utimensat(AT_FDCWD, path, times, 0) != 0)
        CFileException::ThrowErrno(errno, lpszFileName);
}

void CFile::Remove(LPCTSTR lpszFileName)
{
    if (::unlink(AfxResolvePath(lpszFileName)) != 0)
        CFileException::ThrowErrno(errno, lpszFileName);
}

void CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    // Only the new name's folder is resolved: its own name stays as given, so a change of letter
    // case renames the file.
    CString newName = lpszNewName;
    newName.Replace('\\', '/');
    const int nSlash = newName.ReverseFind('/');
    const CString newPath =
        nSlash < 0 ? newName : AfxResolvePath(newName.Left(nSlash + 1)) + newName.Mid(nSlash + 1);
    if (::renameat2(AT_FDCWD, AfxResolvePath(lpszOldName), AT_FDCWD, newPath, RENAME_NOREPLACE) != 0)
        CFileException::ThrowErrno(errno, lpszOldName);
}

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags)
{
    OpenOrThrow(lpszFileName, nOpenFlags);
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    m_readAhead.clear();
    m_nReadPos = 0;
    m_bTextMode = !(nOpenFlags & typeBinary);
    return CFile::Open(lpszFileName, nOpenFlags, pError);
}

int CStdioFile::PeekByte()
{
    if (m_nReadPos == m_readAhead.size())
    {
        std::string chunk(4096, '\0');
        chunk.resize(CFile::Read(chunk.data(), static_cast<UINT>(chunk.size())));
        m_readAhead = std::move(chunk);
        m_nReadPos = 0;
        if (m_readAhead.empty())
            return -1;
    }
    return static_cast<BYTE>(m_readAhead[m_nReadPos]);
}

int CStdioFile::NextByte()
{
    const int c = PeekByte();
    if (c >= 0)
        ++m_nReadPos;
    return c;
}

void CStdioFile::DropReadAhead()
{
    const std::size_t nUnread = m_readAhead.size() - m_nReadPos;
    m_readAhead.clear();
    m_nReadPos = 0;
    if (nUnread)
        CFile::Seek(-static_cast<LONGLONG>(nUnread), current);
}

void CStdioFile::WriteString(LPCTSTR lpsz)
{
    if (!lpsz)
        return;
    std::string text;
    for (; *lpsz; ++lpsz)
    {
        if (*lpsz == '\n' && m_bTextMode)
            text += '\r';
        text += *lpsz;
    }
    Write(text.data(), static_cast<UINT>(text.size()));
}

BOOL CStdioFile::ReadString(CString& rString)
{
    int c = NextByte();
    if (c < 0)
    {
        rString.Empty();
        return FALSE;
    }
    std::string line;
    for (; c >= 0 && c != '\n'; c = NextByte())
        line += static_cast<char>(c);
    if (c == '\n' && m_bTextMode && !line.empty() && line.back() == '\r')
        line.pop_back();
    rString = CString(std::move(line));
    return TRUE;
}

LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax)
{
    if (!lpsz || nMax == 0)
        return nullptr;
    UINT n = 0;
    while (n + 1 < nMax)
    {
        int c = NextByte();
        if (c < 0)
            break;
        if (c == '\r' && m_bTextMode && PeekByte() == '\n')
            c = NextByte();
        lpsz[n++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    lpsz[n] = '\0';
    return n > 0 ? lpsz : nullptr;
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    const UINT nBuffered = static_cast<UINT>(std::min<std::size_t>(nCount, m_readAhead.size() - m_nReadPos));
    std::memcpy(lpBuf, m_readAhead.data() + m_nReadPos, nBuffered);
    m_nReadPos += nBuffered;
    return nBuffered +
           (nBuffered < nCount ? CFile::Read(static_cast<BYTE*>(lpBuf) + nBuffered, nCount - nBuffered) : 0);
}

void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    DropReadAhead();
    CFile::Write(lpBuf, nCount);
}

LONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom)
{
    DropReadAhead();
    return CFile::Seek(lOff, nFrom);
}

LONGLONG CStdioFile::GetPosition() const
{
    return CFile::GetPosition() - static_cast<LONGLONG>(m_readAhead.size() - m_nReadPos);
}

void CStdioFile::SetLength(LONGLONG nNewLen)
{
    DropReadAhead();
    CFile::SetLength(nNewLen);
}

void CStdioFile::Close()
{
    m_readAhead.clear();
    m_nReadPos = 0;
    CFile::Close();
}

void CStdioFile::Abort()
{
    m_readAhead.clear();
    m_nReadPos = 0;
    CFile::Abort();
}

CMemFile::CMemFile(UINT) {}

CMemFile::CMemFile(const BYTE* lpBuffer, UINT nBufferSize)
    : m_data(reinterpret_cast<const char*>(lpBuffer), lpBuffer ? nBufferSize : 0)
{
}

UINT CMemFile::Read(void* lpBuf, UINT nCount)
{
    const std::size_t nAvailable = m_nPosition < m_data.size() ? m_data.size() - m_nPosition : 0;
    const UINT n = static_cast<UINT>(std::min<std::size_t>(nCount, nAvailable));
    std::memcpy(lpBuf, m_data.data() + m_nPosition, n);
    m_nPosition += n;
    return n;
}

void CMemFile::Write(const void* lpBuf, UINT nCount)
{
    if (m_nPosition + nCount > m_data.size())
        m_data.resize(m_nPosition + nCount);
    std::memcpy(m_data.data() + m_nPosition, lpBuf, nCount);
    m_nPosition += nCount;
}

LONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom)
{
    const LONGLONG base = nFrom == begin     ? 0
                          : nFrom == current ? static_cast<LONGLONG>(m_nPosition)
                                             : static_cast<LONGLONG>(m_data.size());
    if (nFrom > end || base + lOff < 0)
        AfxThrowFileException(CFileException::badSeek, EINVAL);
    m_nPosition = static_cast<std::size_t>(base + lOff);
    return base + lOff;
}

void CMemFile::SetLength(LONGLONG nNewLen)
{
    if (nNewLen < 0)
        AfxThrowFileException(CFileException::badSeek, EINVAL);
    m_data.resize(static_cast<std::size_t>(nNewLen));
    m_nPosition = std::min(m_nPosition, m_data.size());
}

void CMemFile::Close()
{
    std::string().swap(m_data);
    m_nPosition = 0;
}
