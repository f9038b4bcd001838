// The take-off's binary files, the user texts (mexText.dat) and the layouts of offer positions
// (.mee): 32-bit little-endian numbers, and texts as their length in such a number followed by
// that many bytes, no terminator. A text is at most 255 bytes long: the writer refuses a longer one
// and the reader a stored length outside 0 to 255 or a file that ends inside a record.
#pragma once

#include "platform/base/String.h"

#include <string>

class CException;

class CMEXDateiSchreiber
{
public:
    static constexpr int kMaxText = 255;

    void Zahl(long nWert);
    // FALSE, and nothing written, for a text longer than kMaxText bytes.
    bool Text(const CString& text);
    const std::string& GetBytes() const { return m_Bytes; }

private:
    std::string m_Bytes;
};

// Reads the records of a file's bytes, which it does not own. Every read past the end or of a
// length outside the format raises a CFileException (invalidFile) naming the file.
class CMEXDateiLeser
{
public:
    CMEXDateiLeser(const std::string& bytes, const CString& datei) : m_Bytes(bytes), m_Datei(datei) {}

    long Zahl();
    CString Text();
    bool IsEnde() const { return m_nPos == m_Bytes.size(); }

private:
    [[noreturn]] void Beschaedigt() const;

    const std::string& m_Bytes;
    CString m_Datei;
    std::size_t m_nPos = 0;
};

// The whole file's bytes; a CFileException when it cannot be read.
std::string LeseMEXDatei(const CString& datei);
// The bytes as the whole file, an existing one replaced only once they are written; a
// CFileException when it cannot be written.
void SchreibeMEXDatei(const CString& datei, const std::string& bytes);
// A text file of the outputs (the text list, the HTML page, the HWS file): each line feed written
// as carriage return and line feed, as the programs that read them expect; written as above.
void SchreibeMEXTextDatei(const CString& datei, const CString& text);
// The user's message of a take-off's file that could not be written: its path and the cause.
CString DateiNichtGeschrieben(const CString& datei, const CException& fehler);
