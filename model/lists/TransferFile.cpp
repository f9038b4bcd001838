#include "model/lists/TransferFile.h"

#include "platform/base/Path.h"

#include <cstdlib>
#include <string>

CTransferFile::CTransferFile(const CString& strPath, bool bWrite, bool bFailOnOpen) : m_bWrite(bWrite)
{
    m_pFile = std::fopen(AfxResolvePath(strPath), bWrite ? "wb" : "rb");
    if (!m_pFile && bFailOnOpen)
        throw CTransferFileError(CTransferFileError::cannotOpen);
}

CTransferFile::~CTransferFile()
{
    if (m_pFile)
        std::fclose(m_pFile);
}

CString CTransferFile::ReadLine()
{
    if (!m_pFile)
        throw CTransferFileError(CTransferFileError::cannotRead);
    std::string line;
    int ch = 0;
    while ((ch = std::fgetc(m_pFile)) != EOF && ch != '\n')
        line += static_cast<char>(ch);
    if (ch == EOF && std::ferror(m_pFile))
        throw CTransferFileError(CTransferFileError::cannotRead);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    for (char& c : line)
        if (static_cast<unsigned char>(c) == 0xFF)
            c = '\n';
        else if (static_cast<unsigned char>(c) == 0xFE)
            c = '\r';
    return CString(line.c_str(), static_cast<int>(line.size()));
}

int CTransferFile::ReadInt()
{
    return std::atoi(ReadLine());
}

void CTransferFile::WriteLine(const CString& value)
{
    if (!m_pFile || !m_bWrite)
        throw CTransferFileError(CTransferFileError::cannotWrite);
    std::string line(value.GetString(), static_cast<size_t>(value.GetLength()));
    for (char& c : line)
        if (c == '\n')
            c = static_cast<char>(0xFF);
        else if (c == '\r')
            c = static_cast<char>(0xFE);
    line += "\r\n";
    if (std::fwrite(line.data(), 1, line.size(), m_pFile) != line.size())
        throw CTransferFileError(CTransferFileError::cannotWrite);
}

void CTransferFile::WriteInt(int nValue)
{
    CString text;
    text.Format("%d", nValue);
    WriteLine(text);
}

void CTransferFile::Close()
{
    if (!m_pFile)
        return;
    const bool bFailed = std::fclose(m_pFile) != 0;
    m_pFile = nullptr;
    if (bFailed && m_bWrite)
        throw CTransferFileError(CTransferFileError::cannotWrite);
}
