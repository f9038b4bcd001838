#include "core/compress/Compress.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/Path.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr BYTE kMagic1 = 0x1F;
constexpr BYTE kMagic2 = 0x9D;
constexpr int kHeaderBits = 3 * 8;
constexpr int kBitsMask = 0x1F;
constexpr int kBlockModeBit = 0x80;
constexpr int kMinBits = 9;
constexpr int kMaxBits = 16;
constexpr long kClear = 256;
constexpr long kFirstFree = 257;
// Twice the codes there can be, so that a full table is half empty and a search ends after a
// probe or two; a power of two, so that the probe wraps by a mask.
constexpr int kHashBits = 17;
constexpr long kHashSize = 1L << kHashBits;
constexpr long kHashMask = kHashSize - 1;
constexpr long kCheckGap = 10000;
// The file is read and written in pieces of this size, so that system calls are few.
constexpr int kInputPiece = 64 * 1024;
constexpr int kInputReserve = 64;
constexpr int kOutputPiece = 64 * 1024;

// The next free code at which the encoder widens its codes: one past the largest code of the width,
// except at the widest, where every code of the width is used.
long CodeLimit(int nBits, int nMaxBits)
{
    return nBits < nMaxBits ? (1L << nBits) + 1 : 1L << nBits;
}

// The decoder's counterpart: the largest code that the width still reads.
long LargestCode(int nBits, int nMaxBits)
{
    return nBits < nMaxBits ? (1L << nBits) - 1 : 1L << nMaxBits;
}

// Codes are written in groups of eight: when the width changes, the bit position moves on to the
// next group boundary counted from where the previous width started.
long NextGroupBoundary(long lBitPos, long lGroupStart, int nBits)
{
    const long lGroup = nBits * 8L;
    return lGroupStart + (lBitPos - lGroupStart + lGroup - 1) / lGroup * lGroup;
}

bool WriteAll(int fd, const BYTE* pBytes, long lCount)
{
    while (lCount > 0)
    {
        const ssize_t written = ::write(fd, pBytes, static_cast<std::size_t>(lCount));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        pBytes += written;
        lCount -= written;
    }
    return true;
}

// Runs an operation on the source; false when it raises, with the cause in errno for the coder's
// read error.
template <class Operation> bool OnSource(Operation&& operation)
{
    try
    {
        operation();
        return true;
    }
    catch (CFileException* e)
    {
        errno = static_cast<int>(e->m_lOsError);
        e->Delete();
        return false;
    }
}

// The bytes read, up to nCount (fewer only at the end), or -1. Kept out of the coding loops, whose
// registers its exception handling would otherwise crowd.
[[gnu::noinline]] long ReadSome(CFile& source, BYTE* pBytes, int nCount)
{
    UINT nRead = 0;
    if (!OnSource([&] { nRead = source.Read(pBytes, static_cast<UINT>(nCount)); }))
        return -1;
    return static_cast<long>(nRead);
}

bool EndsWith(const CString& str, const char* pszSuffix)
{
    const int nSuffix = static_cast<int>(std::strlen(pszSuffix));
    return str.GetLength() >= nSuffix && str.Right(nSuffix) == pszSuffix;
}
} // namespace

// Tables and buffers of one operation, allocated once for it. The encoder uses the hash table, the
// code table and the output buffer; the decoder the prefix (code table), suffix and length tables and
// the decoded bytes, into which each string is written in place from its end, as its length is known:
// they hold a piece and the longest string beyond it.
struct CCompress::CWorkspace
{
    std::int32_t hash[kHashSize];
    std::uint16_t codes[kHashSize];
    BYTE suffix[1L << kMaxBits];
    std::uint16_t lengths[1L << kMaxBits];
    BYTE in[kInputPiece + kInputReserve + 4];
    BYTE out[kOutputPiece + 2048];
    BYTE decoded[kOutputPiece + (1L << kMaxBits)];
};

CCompress::CCompress(LPCTSTR lpszSource, LPCTSTR lpszTarget, BOOL bDecompress) : m_strTarget(lpszTarget)
{
    m_iStatus = Main({"compress", bDecompress ? "-fd" : "-f", lpszSource});
}

CCompress::CCompress(const std::vector<CString>& arguments, LPCTSTR lpszTarget) : m_strTarget(lpszTarget)
{
    m_iStatus = Main(arguments);
}

CCompress::~CCompress() = default;

int CCompress::Main(const std::vector<CString>& arguments)
{
    const char* pszProgram = arguments.empty() ? "compress" : arguments.front().GetString();
    std::vector<CString> sources;
    for (std::size_t i = 1; i < arguments.size(); ++i)
    {
        const CString& arg = arguments[i];
        if (arg.IsEmpty() || arg[0] != '-')
        {
            sources.push_back(arg);
            continue;
        }
        for (int j = 1; j < arg.GetLength(); ++j)
        {
            switch (arg[j])
            {
            case 'C':
                m_iBlockMode = 0;
                break;
            case 'F':
            case 'f':
                m_bForce = TRUE;
                break;
            case 'R':
            case 'r':
                std::fprintf(stderr, "%s -r not availble (du to missing directory functions)\n", pszProgram);
                break;
            case 'b':
                if (j + 1 < arg.GetLength())
                    m_iMaxbits = std::atoi(arg.Mid(j + 1));
                else if (i + 1 < arguments.size())
                    m_iMaxbits = std::atoi(arguments[++i]);
                else
                    std::fputs("Missing m_iMaxbits\n", stderr);
                j = arg.GetLength();
                break;
            case 'd':
                m_bDecompress = TRUE;
                break;
            case 'n': // the header is always written and checked
                break;
            case 's':
            case 'q':
                m_bQuiet = TRUE;
                break;
            case 'v':
                m_bQuiet = FALSE;
                break;
            default:
                std::fprintf(stderr, "Unknown flag: '%c'; ", arg[j]);
                break;
            }
        }
    }
    m_iMaxbits = std::clamp(m_iMaxbits, kMinBits, kMaxBits);

    for (const CString& source : sources)
        ProcessFile(source);
    return m_iStatus == -1 ? statusError : m_iStatus;
}

void CCompress::ProcessFile(const CString& strSource)
{
    m_strSource = strSource;
    CString strPath = AfxResolvePath(strSource);
    struct stat source;
    if (::stat(strPath, &source) != 0)
    {
        if (!m_bDecompress || errno != ENOENT)
        {
            std::perror(m_strSource);
            m_iStatus = statusError;
            return;
        }
        if (!EndsWith(m_strSource, ".Z"))
        {
            m_strSource += ".Z";
            strPath += ".Z";
        }
        if (::stat(strPath, &source) != 0)
        {
            std::perror(m_strSource);
            m_iStatus = statusError;
            return;
        }
        if (!S_ISREG(source.st_mode))
        {
            std::fprintf(stderr, "%s: Not a regular file.\n", m_strSource.GetString());
            m_iStatus = statusError;
            return;
        }
    }
    if (S_ISDIR(source.st_mode))
    {
        if (!m_bQuiet)
            std::fprintf(stderr, "%s is a directory -- ignored\n", m_strSource.GetString());
        return;
    }
    if (!S_ISREG(source.st_mode))
    {
        std::fprintf(stderr, "%s is not a directory or a regular file - ignored\n", m_strSource.GetString());
        return;
    }

    CFile fileSource;
    CFileException openError;
    if (!fileSource.Open(strPath, CFile::modeRead | CFile::shareDenyNone, &openError))
    {
        errno = static_cast<int>(openError.m_lOsError);
        std::perror(m_strSource);
        m_iStatus = statusError;
        return;
    }
    const CString strTarget = AfxResolvePath(m_strTarget);
    if (!m_bForce && ::access(strTarget, F_OK) == 0)
    {
        std::fprintf(stderr, "%s already exists.\n", m_strTarget.GetString());
        std::fprintf(stderr, "%s not overwritten\n", m_strTarget.GetString());
        m_iStatus = statusError;
        return;
    }
    // The result is written beside the target under a name nobody can predict and replaces the
    // target only when complete, so a failed run leaves an existing target as it was.
    std::string temporary = strTarget.str() + ".XXXXXX";
    const int fdTarget = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fdTarget < 0)
    {
        std::perror(m_strTarget);
        return;
    }
    if (!m_bQuiet)
        std::fprintf(stderr, "%s: ", m_strSource.GetString());

    bool bDone = m_bDecompress ? Decompress(fileSource, fdTarget) : Compress(fileSource, fdTarget);
    // Nothing was written to the source: closing it has nothing to report.
    fileSource.Abort();
    if (::close(fdTarget) != 0 && bDone)
    {
        WriteError();
        bDone = false;
    }
    const CString strTemporary(temporary);
    // An empty source gives the header alone (and an empty archive nothing): the target is replaced
    // all the same, never left with what it held before.
    if (bDone)
        FinishTarget(strTarget, strTemporary, source);
    else if (::unlink(strTemporary) != 0)
    {
        std::fputs("\nunlink error (ignored) ", stderr);
        std::perror(strTemporary);
        m_iStatus = statusError;
    }
    if (m_iStatus == -1)
        m_iStatus = statusOk;
}

void CCompress::FinishTarget(const CString& strTarget, const CString& strTemporary, const struct stat& source)
{
    if (!m_bDecompress && m_lBytesOut >= m_lBytesIn && !m_bForce)
    {
        if (!m_bQuiet)
            std::fprintf(stderr, "No compression -- %s unchanged\n", m_strSource.GetString());
        if (::unlink(strTemporary) != 0)
        {
            std::fputs("unlink error (ignored) ", stderr);
            std::perror(strTemporary);
        }
        m_iStatus = statusNotSmaller;
        return;
    }
    if (!m_bQuiet)
    {
        std::fprintf(stderr, " -- replaced with %s", m_strTarget.GetString());
        if (!m_bDecompress)
        {
            std::fputs(" Compression: ", stderr);
            PrintRatio(m_lBytesIn - m_lBytesOut, m_lBytesIn);
        }
        std::fputs("\n", stderr);
    }
    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    if (::utimensat(AT_FDCWD, strTemporary, times, 0) != 0)
    {
        std::fputs("\nutime error (ignored) ", stderr);
        std::perror(m_strTarget);
        m_iStatus = statusError;
    }
    if (::chmod(strTemporary, source.st_mode & 07777) != 0)
    {
        std::fputs("\nchmod error (ignored) ", stderr);
        std::perror(m_strTarget);
        m_iStatus = statusError;
    }
    if (::rename(strTemporary, strTarget) != 0)
    {
        std::perror(m_strTarget);
        ::unlink(strTemporary);
        m_iStatus = statusError;
    }
}

bool CCompress::Compress(CFile& source, int fdOut)
{
    if (!m_pWork)
        m_pWork = std::make_unique<CWorkspace>();
    CWorkspace& work = *m_pWork;
    std::fill(std::begin(work.hash), std::end(work.hash), -1);
    std::fill(std::begin(work.out), std::end(work.out), 0);
    m_lBytesIn = 0;
    m_lBytesOut = 0;

    work.out[0] = kMagic1;
    work.out[1] = kMagic2;
    work.out[2] = static_cast<BYTE>(m_iMaxbits | m_iBlockMode);
    long lBitPos = kHeaderBits; // in the output buffer
    long lGroupStart = kHeaderBits;
    int nBits = kMinBits;
    long lLimit = CodeLimit(nBits, m_iMaxbits);
    // Without block mode no code is reserved for clearing, so new codes start right after the bytes.
    const long lFirstFree = m_iBlockMode ? kFirstFree : kClear;
    long lFreeCode = lFirstFree;
    bool bAddCodes = true;
    long lCheckpoint = kCheckGap;
    long lBestRatio = 0;
    long lPrefix = -1;
    // Counted locally: the output's byte stores could alias a member and force it to memory.
    long lBytesIn = 0;

    const auto output = [&](long lCode)
    {
        BYTE* p = work.out + (lBitPos >> 3);
        const long lShifted = lCode << (lBitPos & 7);
        p[0] |= static_cast<BYTE>(lShifted);
        p[1] |= static_cast<BYTE>(lShifted >> 8);
        p[2] |= static_cast<BYTE>(lShifted >> 16);
        lBitPos += nBits;
    };
    const auto flush = [&]
    {
        if (lBitPos < kOutputPiece * 8L)
            return true;
        if (!WriteAll(fdOut, work.out, kOutputPiece))
            return false;
        const long lKept = (lBitPos >> 3) + 1 - kOutputPiece;
        std::memmove(work.out, work.out + kOutputPiece, static_cast<std::size_t>(lKept));
        std::fill(work.out + lKept, std::end(work.out), 0);
        lBitPos -= kOutputPiece * 8L;
        lGroupStart -= kOutputPiece * 8L;
        m_lBytesOut += kOutputPiece;
        return true;
    };
    // After each written code the prefix is a single byte: the only moment at which the width may
    // grow, the table may be declared full and the ratio may be checked.
    const auto afterCode = [&]
    {
        if (bAddCodes && lFreeCode >= lLimit)
        {
            if (nBits < m_iMaxbits)
            {
                lBitPos = lGroupStart = NextGroupBoundary(lBitPos, lGroupStart, nBits);
                lLimit = CodeLimit(++nBits, m_iMaxbits);
            }
            else
                bAddCodes = false;
        }
        if (!bAddCodes && m_iBlockMode && lBytesIn >= lCheckpoint)
        {
            lCheckpoint = lBytesIn + kCheckGap;
            const long lOut = m_lBytesOut + (lBitPos >> 3);
            long lRatio;
            if (lBytesIn > 0x007FFFFF)
                lRatio = (lOut >> 8) == 0 ? 0x7FFFFFFF : lBytesIn / (lOut >> 8);
            else
                lRatio = (lBytesIn << 8) / lOut;
            if (lRatio >= lBestRatio)
                lBestRatio = lRatio;
            else
            {
                lBestRatio = 0;
                std::fill(std::begin(work.hash), std::end(work.hash), -1);
                output(kClear);
                lBitPos = lGroupStart = NextGroupBoundary(lBitPos, lGroupStart, nBits);
                nBits = kMinBits;
                lLimit = CodeLimit(nBits, m_iMaxbits);
                lFreeCode = lFirstFree;
                bAddCodes = true;
            }
        }
        return flush();
    };

    for (;;)
    {
        const long lRead = ReadSome(source, work.in, kInputPiece);
        if (lRead < 0)
        {
            ReadError();
            return false;
        }
        if (lRead == 0)
            break;
        for (long i = 0; i < lRead; ++i)
        {
            const long c = work.in[i];
            ++lBytesIn;
            if (lPrefix < 0)
            {
                lPrefix = c;
                continue;
            }
            const std::int32_t key = static_cast<std::int32_t>((lPrefix << 8) | c);
            // A multiplicative hash spreads the prefix and byte over the whole table, so that the
            // next slot is as likely free as any: a collision moves on to it.
            long lSlot = static_cast<long>((static_cast<std::uint32_t>(key) * 0x9E3779B1u) >> (32 - kHashBits));
            while (work.hash[lSlot] != key && work.hash[lSlot] != -1)
                lSlot = (lSlot + 1) & kHashMask;
            if (work.hash[lSlot] == key)
            {
                lPrefix = work.codes[lSlot];
                continue;
            }
            output(lPrefix);
            lPrefix = c;
            if (bAddCodes)
            {
                work.codes[lSlot] = static_cast<std::uint16_t>(lFreeCode++);
                work.hash[lSlot] = key;
            }
            if (!afterCode())
            {
                WriteError();
                return false;
            }
        }
    }
    m_lBytesIn = lBytesIn;
    if (lBytesIn > 0)
        output(lPrefix);
    const long lRest = (lBitPos + 7) >> 3;
    if (!WriteAll(fdOut, work.out, lRest))
    {
        WriteError();
        return false;
    }
    m_lBytesOut += lRest;
    return true;
}

bool CCompress::Decompress(CFile& source, int fdOut)
{
    // Without block mode the decoders of the compress tool and of gzip number new codes from 256 and
    // know no clear code, while the tool's own encoder writes a block-mode stream under that header.
    // A plain stream that is inconsistent is read again as that, from the start into an empty target.
    Decoded result = Decode(source, fdOut, false);
    if (result == Decoded::inconsistent)
    {
        if (!OnSource([&] { source.SeekToBegin(); }))
        {
            ReadError();
            return false;
        }
        if (::lseek(fdOut, 0, SEEK_SET) != 0 || ::ftruncate(fdOut, 0) != 0)
        {
            WriteError();
            return false;
        }
        result = Decode(source, fdOut, true);
    }
    return result == Decoded::ok;
}

CCompress::Decoded CCompress::Decode(CFile& source, int fdOut, bool bBlockModeAlways)
{
    if (!m_pWork)
        m_pWork = std::make_unique<CWorkspace>();
    CWorkspace& work = *m_pWork;
    m_lBytesIn = 0;
    m_lBytesOut = 0;

    long lInSize = 0;
    bool bEnd = false;
    const auto refill = [&]
    {
        const long lRead = ReadSome(source, work.in + lInSize, kInputPiece);
        if (lRead < 0)
            return false;
        bEnd = lRead == 0;
        lInSize += lRead;
        m_lBytesIn += lRead;
        return true;
    };
    while (lInSize < 3 && !bEnd)
    {
        if (!refill())
        {
            ReadError();
            return Decoded::failed;
        }
    }
    if (lInSize < 3 || work.in[0] != kMagic1 || work.in[1] != kMagic2)
    {
        if (lInSize == 0)
            return Decoded::ok;
        std::fprintf(stderr, "%s: not in compressed format\n", m_strSource.GetString());
        m_iStatus = statusError;
        return Decoded::failed;
    }
    m_iMaxbits = work.in[2] & kBitsMask;
    m_iBlockMode = bBlockModeAlways ? kBlockModeBit : work.in[2] & kBlockModeBit;
    if (m_iMaxbits > kMaxBits)
    {
        std::fprintf(stderr, "%s: compressed with %d bits, can only handle %d bits\n",
                     m_strSource.GetString(), m_iMaxbits, kMaxBits);
        m_iStatus = statusTooManyBits;
        return Decoded::failed;
    }
    if (m_iMaxbits < kMinBits) // no encoder writes this
    {
        std::fprintf(stderr, "%s: not in compressed format\n", m_strSource.GetString());
        m_iStatus = statusError;
        return Decoded::failed;
    }
    // A plain stream is still to be tried as a block-mode one when it turns out inconsistent.
    const bool bBlockModeToTry = !m_iBlockMode;

    const long lTableSize = 1L << m_iMaxbits;
    long lBitPos = kHeaderBits; // in the input buffer
    long lGroupStart = kHeaderBits;
    int nBits = kMinBits;
    long lLargest = LargestCode(nBits, m_iMaxbits);
    long lFreeCode = m_iBlockMode ? kFirstFree : kClear;
    long lOldCode = -1;
    long lOldLength = 0; // of the string of lOldCode
    BYTE finchar = 0;
    // Between codes fewer than a piece's bytes wait to be written.
    long lOutPos = 0;
    for (long c = 0; c < 256; ++c)
    {
        work.suffix[c] = static_cast<BYTE>(c);
        work.lengths[c] = 1;
    }

    // Takes the string of lLength bytes just decoded at lOutPos: a whole piece is written, and what
    // lies beyond it moves to the front.
    const auto put = [&](long lLength)
    {
        lOutPos += lLength;
        if (lOutPos < kOutputPiece) [[likely]]
            return true;
        if (!WriteAll(fdOut, work.decoded, kOutputPiece))
            return false;
        m_lBytesOut += kOutputPiece;
        lOutPos -= kOutputPiece;
        std::memmove(work.decoded, work.decoded + kOutputPiece, static_cast<std::size_t>(lOutPos));
        return true;
    };
    const auto corrupt = [&]
    {
        if (bBlockModeToTry)
            return Decoded::inconsistent;
        std::fputs("uncompress: corrupt input\n", stderr);
        m_iStatus = statusError;
        return Decoded::failed;
    };

    for (;;)
    {
        if (!bEnd && lInSize - (lBitPos >> 3) < kInputReserve)
        {
            const long lUsed = std::min(lBitPos >> 3, lInSize);
            std::memmove(work.in, work.in + lUsed, static_cast<std::size_t>(lInSize - lUsed));
            lInSize -= lUsed;
            lBitPos -= lUsed * 8;
            lGroupStart -= lUsed * 8;
            if (!refill())
            {
                ReadError();
                return Decoded::failed;
            }
            continue;
        }
        if (lFreeCode > lLargest)
        {
            lBitPos = lGroupStart = NextGroupBoundary(lBitPos, lGroupStart, nBits);
            lLargest = LargestCode(++nBits, m_iMaxbits);
            continue;
        }
        if (lBitPos + nBits > lInSize * 8)
            break;

        const BYTE* p = work.in + (lBitPos >> 3);
        const long lWord = p[0] | (p[1] << 8) | (p[2] << 16);
        long lCode = (lWord >> (lBitPos & 7)) & ((1L << nBits) - 1);
        lBitPos += nBits;

        if (lOldCode == -1)
        {
            if (lCode >= 256)
                return corrupt();
            lOldCode = lCode;
            lOldLength = 1;
            finchar = static_cast<BYTE>(lCode);
            work.decoded[lOutPos] = finchar;
            if (!put(1))
            {
                WriteError();
                return Decoded::failed;
            }
            continue;
        }
        if (lCode == kClear && m_iBlockMode)
        {
            lBitPos = lGroupStart = NextGroupBoundary(lBitPos, lGroupStart, nBits);
            nBits = kMinBits;
            lLargest = LargestCode(nBits, m_iMaxbits);
            lFreeCode = kClear;
            continue;
        }
        const long lInCode = lCode;
        BYTE* const pString = work.decoded + lOutPos;
        long lLength;
        long lFromChain;
        if (lCode >= lFreeCode)
        {
            if (lCode > lFreeCode)
                return corrupt();
            // The previous string followed by its own first byte.
            lLength = lOldLength + 1;
            lFromChain = lOldLength;
            pString[lOldLength] = finchar;
            lCode = lOldCode;
        }
        else
            lLength = lFromChain = work.lengths[lCode];
        // Each entry's prefix is an older one, a byte shorter, so that the chain ends at a single byte
        // after exactly its length less one steps.
        for (long i = lFromChain - 1; i > 0; --i)
        {
            pString[i] = work.suffix[lCode];
            lCode = work.codes[lCode];
        }
        if (lCode >= 256)
            return corrupt();
        pString[0] = finchar = static_cast<BYTE>(lCode);
        if (!put(lLength))
        {
            WriteError();
            return Decoded::failed;
        }
        if (lFreeCode < lTableSize)
        {
            work.codes[lFreeCode] = static_cast<std::uint16_t>(lOldCode);
            work.suffix[lFreeCode] = finchar;
            work.lengths[lFreeCode] = static_cast<std::uint16_t>(lOldLength + 1);
            ++lFreeCode;
        }
        lOldCode = lInCode;
        lOldLength = lLength;
    }

    // The encoder ends with its last code and fills the last byte with zero bits: anything else is a
    // cut-off or damaged stream.
    const long lLeft = lInSize * 8 - lBitPos;
    if (lLeft < 0 || lLeft >= 8 || (lLeft > 0 && (work.in[lInSize - 1] >> (8 - lLeft)) != 0))
        return corrupt();
    if (!WriteAll(fdOut, work.decoded, lOutPos))
    {
        WriteError();
        return Decoded::failed;
    }
    m_lBytesOut += lOutPos;
    return Decoded::ok;
}

void CCompress::ReadError()
{
    std::fputs("\nread error on", stderr);
    std::perror(m_strSource.IsEmpty() ? "stdin" : m_strSource.GetString());
    m_iStatus = statusError;
}

void CCompress::WriteError()
{
    std::fputs("\nwrite error on", stderr);
    std::perror(m_strTarget.IsEmpty() ? "stdout" : m_strTarget.GetString());
    m_iStatus = statusError;
}

void CCompress::PrintRatio(long lAmount, long lTotal)
{
    long q;
    if (lTotal <= 0)
        q = 10000;
    else if (lAmount > 214748L)
        q = lAmount / (lTotal / 10000L);
    else
        q = 10000L * lAmount / lTotal;
    if (q < 0)
    {
        std::fputc('-', stderr);
        q = -q;
    }
    std::fprintf(stderr, "%ld.%02ld%%", q / 100, q % 100);
}
