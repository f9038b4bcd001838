/*
 * Writes numbers and texts in one of two forms, chosen by m_bTextMode: readable lines, or
 * four-byte numbers and texts preceded by their length. The read methods understand the second
 * form only and throw on short or invalid data.
 */
#include "values/text/TamrolFile.h"

#include "platform/base/Exceptions.h"

#include <array>

IMPLEMENT_DYNAMIC(CTamrolFile, CStdioFile)

CTamrolFile::CTamrolFile(LPCTSTR lpszPath, UINT nOpenFlags, BOOL bTextMode) : m_bTextMode(bTextMode)
{
    Open(lpszPath, nOpenFlags);
}

BOOL CTamrolFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    // Binary in both modes, since WriteText adds the carriage returns itself and a number may
    // contain the byte 10.
    return CStdioFile::Open(lpszFileName, (nOpenFlags & ~typeText) | typeBinary, pError);
}

void CTamrolFile::WriteNumber(LONG nValue)
{
    if (m_bTextMode)
    {
        CString text;
        text.Format("%ld\n", static_cast<long>(nValue));
        WriteText(text);
        return;
    }
    // Lowest byte first, whatever the machine's order: 258 is written as 2, 1, 0, 0.
    const auto value = static_cast<DWORD>(nValue);
    const std::array<BYTE, 4> bytes = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8),
                                       static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 24)};
    Write(bytes.data(), 4);
}

void CTamrolFile::WriteText(const CString& text)
{
    if (!m_bTextMode)
    {
        // WriteNumber calls back into WriteText only in text mode, so the two cannot recurse
        // endlessly.
        WriteNumber(text.GetLength());
        WriteRaw(text);
        return;
    }
    CString translated;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        if (text[i] == '\n')
            translated += '\r';
        translated += text[i];
    }
    WriteRaw(translated);
}

void CTamrolFile::WriteAligned(int nWidth, const CString& text, int nAlign)
{
    // A 4-character text in width 10 gets 6 blanks for alignment 1 and 3 for alignment 2. A longer
    // text gives a negative count, hence no blanks, and is not cut.
    int nBlanks = nWidth - text.GetLength();
    if (nAlign == 2)
        nBlanks /= 2;
    else if (nAlign != 1)
        nBlanks = 0;
    for (int i = 0; i < nBlanks; ++i)
        WriteText(" ");
    WriteText(text);
}

void CTamrolFile::WriteRaw(const CString& text)
{
    Write(static_cast<LPCTSTR>(text), static_cast<UINT>(text.GetLength()));
}

LONG CTamrolFile::ReadNumber()
{
    std::array<BYTE, 4> bytes{};
    if (Read(bytes.data(), 4) != 4)
        AfxThrowFileException(CFileException::endOfFile, -1, GetFilePath());
    return static_cast<LONG>(static_cast<DWORD>(bytes[0]) | static_cast<DWORD>(bytes[1]) << 8 |
                             static_cast<DWORD>(bytes[2]) << 16 | static_cast<DWORD>(bytes[3]) << 24);
}

CString CTamrolFile::ReadText()
{
    const LONG nLength = ReadNumber();
    // Checked before reading, because the length comes from the file and the buffer holds kMaxText
    // bytes.
    if (nLength < 0 || nLength > kMaxText)
        AfxThrowFileException(CFileException::invalidFile, -1, GetFilePath());
    std::array<char, kMaxText> buffer{};
    if (Read(buffer.data(), static_cast<UINT>(nLength)) != static_cast<UINT>(nLength))
        AfxThrowFileException(CFileException::endOfFile, -1, GetFilePath());
    return CString(buffer.data(), static_cast<int>(nLength));
}
