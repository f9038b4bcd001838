// Files under the framework's names: CFile, CStdioFile (text lines), CMemFile and CFileStatus.
// Failures raise CFileException with the framework's cause numbers.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/base/Time.h"

#include <cstddef>
#include <memory>
#include <string>

class CFileException;
class CFileReadAhead;

struct CFileStatus
{
    CTime m_ctime;
    CTime m_mtime;
    CTime m_atime;
    LONGLONG m_size = 0;
    BYTE m_attribute = 0;
    char m_szFullName[MAX_PATH] = {};
};

class CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        // Refuses a symbolic link in the file's place (badPath) instead of opening what it points to.
        modeNoFollow = 0x0100,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum Attribute
    {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20
    };
    enum SeekPosition
    {
        begin = 0,
        current = 1,
        end = 2
    };

    CFile();
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags); // raises CFileException
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // The name passes through AfxResolvePath. FALSE with the cause in *pError (when given) instead
    // of raising. shareExclusive and shareDenyRead take an exclusive advisory lock, shareDenyWrite a
    // shared one; a conflicting lock gives sharingViolation.
    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
    virtual UINT Read(void* lpBuf, UINT nCount);
    // Up to nCount of the next bytes, fewer only at the end of the file or, while the file reads
    // ahead, where one of its pieces ends: rpBytes is set to where they lie, in the thread's piece
    // while reading ahead, else in lpBuf, which they are read into. They stay there until the next
    // call that reads, moves or closes the file.
    UINT ReadInPlace(const BYTE*& rpBytes, void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual LONGLONG Seek(LONGLONG lOff, UINT nFrom);
    void SeekToBegin() { Seek(0, begin); }
    LONGLONG SeekToEnd() { return Seek(0, end); }
    virtual LONGLONG GetPosition() const;
    virtual LONGLONG GetLength() const;
    virtual void SetLength(LONGLONG nNewLen);
    // Writes the file's data through to the disk.
    virtual void Flush();
    // From now on a thread of the file's own writes its bytes, in the order given, while the caller
    // goes on, and sets each mebibyte out for the disk as soon as it is written, so that a Flush after
    // a long write waits only for its last part. A write that failed there is raised by the next call
    // that writes, reads, moves, measures, flushes or closes the file.
    void WriteBehind();
    // The mirror for reading: from now on a thread of the file's own reads the file's next bytes
    // while the caller works on the ones it has. A failure there is raised where a plain read would
    // have met it; a seek goes on reading ahead from the new position, a write or a change of length
    // ends it. Not for a file that writes behind, nor where the rest of it is read in one go.
    virtual void ReadAhead();
    virtual void Close();
    // Closes without raising, whatever happens.
    virtual void Abort();
    virtual CString GetFileName() const;
    // The full path of the open file.
    virtual CString GetFilePath() const { return m_strFileName; }
    BOOL GetStatus(CFileStatus& rStatus) const;
    BOOL IsOpen() const { return m_hFile >= 0; }

    // FALSE when the file does not exist.
    static BOOL GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus);
    // Sets the read-only attribute and the times that are not zero.
    static void SetStatus(LPCTSTR lpszFileName, const CFileStatus& status);
    static void Remove(LPCTSTR lpszFileName);
    // Fails with accessDenied when the new name exists, never replacing a file.
    static void Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName);

    int m_hFile = -1; // the file descriptor, -1 when closed

protected:
    // Opens through the virtual Open and raises its CFileException on failure.
    void OpenOrThrow(LPCTSTR lpszFileName, UINT nOpenFlags);

    CString m_strFileName;

private:
    class CBehindWriter;
    // Waits until the thread writing behind has written every byte given it, raising its failure.
    void CatchUpBehind() const;
    // Ends the writing behind once it has written what it was given; a failure there is dropped.
    void StopBehind() noexcept;

    // Starts the thread reading ahead from the file position where it is worth one.
    void StartAhead() noexcept;
    // Ends the reading ahead, setting the file position after the last byte taken.
    void EndAhead() noexcept;
    // Ends it for good: the file is written or closed.
    void EndReadingAhead() noexcept
    {
        EndAhead();
        m_bReadAhead = false;
    }
    // The reading ahead under way, ended first where it met the end of the file or a failure.
    CFileReadAhead* Ahead() noexcept;
    // Takes the next bytes read ahead, raising a failure the thread met there.
    UINT TakeAhead(const BYTE*& rpBytes, UINT nCount);

    std::unique_ptr<CBehindWriter> m_pBehind;
    std::unique_ptr<CFileReadAhead> m_pAhead;
    // ReadAhead was asked for and no write ended it.
    bool m_bReadAhead = false;
};

class CStdioFile : public CFile
{
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile() = default;
    CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags); // raises CFileException

    // Text mode unless typeBinary is given.
    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;

    // Writes the text as it is; in text mode every "\n" is written as "\r\n".
    virtual void WriteString(LPCTSTR lpsz);
    // The next line without its end ("\n", in text mode also "\r\n"); FALSE at the end of the file.
    virtual BOOL ReadString(CString& rString);
    // At most nMax - 1 bytes up to and including the line's "\n" (text mode: "\r\n" read as "\n");
    // null at the end of the file.
    virtual LPTSTR ReadString(LPTSTR lpsz, UINT nMax);

    // Lines are read ahead; these keep the file position where the caller expects it.
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    LONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    LONGLONG GetPosition() const override;
    void SetLength(LONGLONG nNewLen) override;
    void Close() override;
    void Abort() override;
    // Reads its lines ahead itself: a thread's bytes would pass them by.
    void ReadAhead() override {}

private:
    // The next byte, or -1 at the end of the file.
    int NextByte();
    int PeekByte();
    // Gives the bytes read ahead back to the file.
    void DropReadAhead();

    bool m_bTextMode = true;
    std::string m_readAhead;
    std::size_t m_nReadPos = 0;
};

class CMemFile : public CFile
{
    DECLARE_DYNAMIC(CMemFile)
public:
    explicit CMemFile(UINT nGrowBytes = 1024);
    CMemFile(const BYTE* lpBuffer, UINT nBufferSize); // reads a copy of the bytes

    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    LONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    LONGLONG GetPosition() const override { return static_cast<LONGLONG>(m_nPosition); }
    LONGLONG GetLength() const override { return static_cast<LONGLONG>(m_data.size()); }
    void SetLength(LONGLONG nNewLen) override;
    void Flush() override {}
    // Frees the bytes.
    void Close() override;
    void Abort() override { Close(); }

    // The bytes written so far.
    const std::string& GetData() const { return m_data; }

private:
    std::string m_data;
    std::size_t m_nPosition = 0;
};
