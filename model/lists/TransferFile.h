// CTransferFile: the timber-list transfer file (.HLZ), which the main program writes from a
// project's members and the timber list reads and writes back, and the address book, which is
// kept in its line form. One value per line, known by its place alone:
// - a text as it stands, a line feed inside it stored as the byte 0xFF and a carriage return as
//   0xFE (so these two bytes of the code page cannot be stored), cut to the writer's limit;
// - an integer as "%d" prints it, a real as "%lf" does (six decimals, a point), both read as atoi
//   and atof read them in the C locale.
// Lines end with CR LF; LF alone is read as well. A line holds at most 4094 characters before its
// line end: the main program cuts its values to 4094, the timber list to 4093.
//
// The records' forms (the record classes are TransferSaetze.h and TransferAdresse.h):
// - project block: file version (written 2, above 2 refused), block version (written 3, 1 to 3
//   read), name and short text (versions 2 and 3 only), long text, three dates, each as "1", its
//   version (written 1, 1 and 2 read) and its text;
// - address: 3 and the version following it, or any other first line being the version itself
//   (written 3, 4; versions 1 to 4 read), four display flags (versions 2 to 4), twelve texts;
// - timber record: version (written 2, 1 and 2 read), position number, comment and position list
//   (version 2 only), timber type, description, an empty text, item number, profile prefix,
//   profile, pieces, position class, machine number, length, width, height, planing length,
//   planing sides, quality class, cutting class, intermediate-sum flag, allowance, step, weight,
//   price, an empty text;
// - comment record: version (written 1, 1 and 2 read) and the text.
//
// Damaged input is refused with cannotRead, never read as something else: a line too long (never
// split), a number outside an integer or not finite, a version out of range, and the end of the
// file where a line is still to come (a truncated record).
#pragma once

#include "platform/base/String.h"

#include <cstdio>
#include <string>

class CTransferAdresse;
class CTransferHolz;
class CTransferInfo;
class CTransferKommentar;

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

// Who writes a file: each program cuts its texts to a limit of its own.
enum class CTransferSchreiber
{
    kHauptprogramm,
    kHolzliste
};

class CTransferFile
{
public:
    // The first line of each record of a list, its kind.
    static constexpr int kHolzSatz = 4;
    static constexpr int kKommentarSatz = 6;

    // Opens for reading. A file that cannot be opened throws cannotOpen when bFehlerWerfen, else
    // leaves the object without a file, so that its first read throws.
    CTransferFile(const CString& strPfad, bool bFehlerWerfen);
    // Opens for writing, created or emptied; without a file the first write throws.
    CTransferFile(const CString& strPfad, CTransferSchreiber schreiber, bool bFehlerWerfen);
    ~CTransferFile();
    CTransferFile(const CTransferFile&) = delete;
    CTransferFile& operator=(const CTransferFile&) = delete;

    bool IsOpen() const { return m_pFile != nullptr; }
    // Whether the last read ended at the end of the file: a line without a line end there is read
    // whole, but what was to follow is missing.
    bool IsAtEnd() const { return m_bAmEnde; }
    // Whether another line follows: false at the end of the file, and without a file.
    bool HasNextLine();

    // The next line without its line end, 0xFF and 0xFE turned back.
    CString ReadString();
    int ReadInt();
    double ReadDouble();
    // Throws cannotWrite without a file or when the disk refuses.
    void WriteString(const CString& strWert);
    void WriteInt(int nWert);
    void WriteDouble(double dWert);

    // The project block with its file-version line; answers the block's version, on which the
    // addresses that follow depend.
    int ReadInfo(CTransferInfo& info);
    void WriteInfo(const CTransferInfo& info);
    void ReadAdresse(CTransferAdresse& adresse);
    void WriteAdresse(const CTransferAdresse& adresse);
    // The records after their kind line, which the caller reads; the writers write it.
    void ReadHolz(CTransferHolz& holz);
    void WriteHolz(const CTransferHolz& holz);
    void ReadKommentar(CTransferKommentar& kommentar);
    void WriteKommentar(const CTransferKommentar& kommentar);

    // Flushes and closes; throws cannotWrite when the data did not reach the file.
    void Close();

private:
    std::FILE* m_pFile = nullptr;
    bool m_bSchreiben;
    bool m_bAmEnde = false;
    // The characters a written value keeps.
    int m_nTextGrenze = 0;
    // The line being read, kept for its buffer.
    std::string m_Zeile;
};
