// CTransferFile: the line form of the transfer files. Every value is one line; a line feed inside
// a value is stored as the byte 0xFF and a carriage return as 0xFE; numbers are decimal. Lines end
// with a carriage return and a line feed, and either ending is read.
#pragma once

#include "platform/base/String.h"

#include <cstdio>

class CTransferFileError
{
public:
    enum : int
    {
        cannotOpen = 0,
        cannotWrite = 1,
        cannotRead = 2
    };
    explicit CTransferFileError(int nCode) : m_nCode(nCode) {}
    int m_nCode;
};

class CTransferFile
{
public:
    // Opens for reading, or for writing (created or emptied); a file that cannot be opened throws
    // cannotOpen when bFailOnOpen, else leaves the object without a file.
    CTransferFile(const CString& strPath, bool bWrite, bool bFailOnOpen);
    ~CTransferFile();
    CTransferFile(const CTransferFile&) = delete;
    CTransferFile& operator=(const CTransferFile&) = delete;

    bool IsOpen() const { return m_pFile != nullptr; }
    // The next line; empty at the end of the file. Without a file, or on a read error, throws
    // cannotRead.
    CString ReadLine();
    int ReadInt();
    // Throws cannotWrite without a file or when the disk refuses.
    void WriteLine(const CString& value);
    void WriteInt(int nValue);
    // Flushes and closes; throws cannotWrite when the data did not reach the file.
    void Close();

private:
    std::FILE* m_pFile = nullptr;
    bool m_bWrite;
};
