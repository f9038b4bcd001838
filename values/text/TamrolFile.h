// CTamrolFile: the program's file of numbers and texts, written either as text lines or as
// little-endian binary records. Reads and writes move raw bytes; the text form translates line
// feeds itself.
#pragma once

#include "platform/base/File.h"

class CTamrolFile : public CStdioFile
{
    DECLARE_DYNAMIC(CTamrolFile)
public:
    // Stored texts are at most this long.
    static constexpr int kMaxText = 255;

    explicit CTamrolFile(BOOL bTextMode = FALSE) : m_bTextMode(bTextMode) {}
    // Opens the file (binary). A failed open is not reported here: the file stays closed.
    CTamrolFile(LPCTSTR lpszPath, UINT nOpenFlags, BOOL bTextMode = FALSE);

    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;

    // Text form: "%ld" and a line end; binary form: 4 bytes little-endian.
    void WriteNumber(LONG nValue);
    // Text form: the bytes with every line feed as carriage return and line feed; binary form: the
    // length as a number, then the bytes.
    void WriteText(const CString& text);
    // nAlign 1 right-aligns the text in nWidth, 2 centres it; any other value writes it alone.
    void WriteAligned(int nWidth, const CString& text, int nAlign);
    // The bytes alone, without length or translation.
    virtual void WriteRaw(const CString& text);

    LONG ReadNumber();
    // A length and that many bytes. A stored length outside 0 to 255 is a damaged file.
    CString ReadText();

    BOOL IsTextMode() const { return m_bTextMode; }

private:
    BOOL m_bTextMode;
};
