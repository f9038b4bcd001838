// Files under the framework's names: CFile, CStdioFile (text lines), CMemFile and CFileStatus.
// Failures raise CFileException with the framework's cause numbers.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/base/Time.h"

class CFileException;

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

    // FALSE with the cause in *pError (when given) instead of raising.
    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual LONGLONG Seek(LONGLONG lOff, UINT nFrom);
    void SeekToBegin() { Seek(0, begin); }
    LONGLONG SeekToEnd() { return Seek(0, end); }
    virtual LONGLONG GetPosition() const;
    virtual LONGLONG GetLength() const;
    virtual void SetLength(LONGLONG nNewLen);
    virtual void Flush();
    virtual void Close();
    // Closes without raising, whatever happens.
    virtual void Abort();
    virtual CString GetFileName() const;
    virtual CString GetFilePath() const { return m_strFileName; }
    BOOL GetStatus(CFileStatus& rStatus) const;
    BOOL IsOpen() const { return m_hFile >= 0; }

    static BOOL GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus);
    static void SetStatus(LPCTSTR lpszFileName, const CFileStatus& status);
    static void Remove(LPCTSTR lpszFileName);
    static void Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName);

    int m_hFile = -1; // the file descriptor, -1 when closed

protected:
    CString m_strFileName;
};

class CStdioFile : public CFile
{
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile() = default;
    CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags);

    // In text mode, "\r\n" and "\n" end a line; written lines end with "\r\n".
    virtual void WriteString(LPCTSTR lpsz);
    // The next line without its end; FALSE at the end of the file.
    virtual BOOL ReadString(CString& rString);
    virtual LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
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
    void Close() override;
    void Abort() override { Close(); }

    // The bytes written so far.
    const std::string& GetData() const { return m_data; }

private:
    std::string m_data;
    std::size_t m_nPosition = 0;
};
