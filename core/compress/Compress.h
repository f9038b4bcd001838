// The .Z format of the compressed project archive (.tac): adaptive LZW with codes of 9 to 16 bits,
// block mode with the clear code 256 and the three-byte header 1F 9D 90, written byte for byte as the
// classic compress tool writes it. One object performs one whole operation inside its constructor;
// afterwards it holds only the target path and the status. Messages go to the standard error stream.
#pragma once

#include "platform/base/String.h"

#include <memory>
#include <vector>

class CFile;
struct stat;

class CCompress
{
public:
    enum Status
    {
        statusOk = 0,
        statusError = 1,
        statusNotSmaller = 2, // the compressed file was not smaller (only without force)
        statusTooManyBits = 4 // the source was compressed with codes wider than 16 bits
    };

    // Compresses the source file into the target file, or with bDecompress decompresses it; an existing
    // target is replaced. The source is never changed.
    CCompress(LPCTSTR lpszSource, LPCTSTR lpszTarget, BOOL bDecompress);
    // Runs as the compress tool would with this argument vector (the first is the program's name,
    // arguments beginning with "-" are groups of option letters, the others source files), writing
    // every source into the one target.
    CCompress(const std::vector<CString>& arguments, LPCTSTR lpszTarget);
    virtual ~CCompress();
    CCompress(const CCompress&) = delete;
    CCompress& operator=(const CCompress&) = delete;

    int GetStatus() const { return m_iStatus; }

private:
    struct CWorkspace;

    int Main(const std::vector<CString>& arguments);
    void ProcessFile(const CString& strSource);
    void FinishTarget(const CString& strTarget, const CString& strTemporary, const struct stat& source);
    bool Compress(CFile& source, int fdOut);
    bool Decompress(CFile& source, int fdOut);
    enum class Decoded
    {
        ok,
        failed,
        inconsistent // a stream marked without block mode that is not one
    };
    // One decoding from the start of the source; with bBlockModeAlways a stream marked without block
    // mode is read as one with it.
    Decoded Decode(CFile& source, int fdOut, bool bBlockModeAlways);
    void ReadError();
    void WriteError();
    static void PrintRatio(long lAmount, long lTotal);

    CString m_strTarget;
    BOOL m_bQuiet = TRUE; // no progress or success messages
    BOOL m_bDecompress = FALSE;
    BOOL m_bForce = FALSE;   // replace the target without asking, keep a compressed file that is larger
    int m_iBlockMode = 0x80; // 0 writes no clear codes
    int m_iMaxbits = 16;
    int m_iStatus = -1;

    // The operation in progress.
    CString m_strSource;
    long m_lBytesIn = 0;
    long m_lBytesOut = 0;
    std::unique_ptr<CWorkspace> m_pWork;
};
