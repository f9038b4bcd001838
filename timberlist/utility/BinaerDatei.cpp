/*
 * Moves single values between memory and an open binary file and replaces a whole file only after
 * a complete write. The typed functions pass through two templates that copy a value's bytes, and
 * texts and counts build on the integer functions. Values carry no type mark, so a reader must ask
 * for them in the order they were written. A false result leaves the file position wherever the
 * transfer stopped, so reading cannot simply go on.
 */
#include "timberlist/utility/BinaerDatei.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Path.h"
#include "platform/base/ReplacementFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace
{
template <class T> bool Schreibe(std::FILE* pDatei, T wert)
{
    // The bytes are copied as they lie in memory. The check stops the whole file from compiling on
    // another byte order, so it covers Lies as well.
    static_assert(std::endian::native == std::endian::little, "the files are little-endian");
    return std::fwrite(&wert, sizeof wert, 1, pDatei) == 1;
}

template <class T> bool Lies(std::FILE* pDatei, T& wert)
{
    return std::fread(&wert, sizeof wert, 1, pDatei) == 1;
}

// The bytes from the read position to the end of the file.
long BytesUebrig(std::FILE* pDatei)
{
    // A failure gives 0, so that ReadBinCount then refuses each count that needs bytes.
    const long nHier = std::ftell(pDatei);
    if (nHier < 0 || std::fseek(pDatei, 0, SEEK_END) != 0)
        return 0;
    const long nEnde = std::ftell(pDatei);
    // The position is put back, as the caller goes on reading the records from there.
    std::fseek(pDatei, nHier, SEEK_SET);
    return nEnde - nHier;
}
} // namespace

bool WriteBinInt(std::FILE* pDatei, std::int32_t nWert)
{
    return Schreibe(pDatei, nWert);
}

bool ReadBinInt(std::FILE* pDatei, std::int32_t& nWert)
{
    return Lies(pDatei, nWert);
}

bool WriteBinDouble(std::FILE* pDatei, double dWert)
{
    return Schreibe(pDatei, dWert);
}

bool ReadBinDouble(std::FILE* pDatei, double& dWert)
{
    return Lies(pDatei, dWert);
}

bool WriteBinString(std::FILE* pDatei, const CString& strText)
{
    // Cut to the limit ReadBinString accepts, so a written text can be read back.
    const std::int32_t nLaenge = std::min(strText.GetLength(), kBinTextGrenze);
    return WriteBinInt(pDatei, nLaenge) &&
           std::fwrite(strText.GetString(), 1, static_cast<std::size_t>(nLaenge), pDatei) ==
               static_cast<std::size_t>(nLaenge);
}

bool ReadBinString(std::FILE* pDatei, CString& strText)
{
    std::int32_t nLaenge = 0;
    // The count is checked before it is used, because the buffer below holds just kBinTextGrenze
    // bytes.
    if (!ReadBinInt(pDatei, nLaenge) || nLaenge < 0 || nLaenge > kBinTextGrenze)
        return false;
    std::array<char, kBinTextGrenze> text{};
    if (std::fread(text.data(), 1, static_cast<std::size_t>(nLaenge), pDatei) !=
        static_cast<std::size_t>(nLaenge))
        return false;
    // Built with the explicit length, as the buffer has no terminator when full. strText stays
    // unchanged on failure.
    strText = CString(text.data(), nLaenge);
    return true;
}

bool ReadBinCount(std::FILE* pDatei, std::size_t nMindestBytes, std::int32_t& nAnzahl)
{
    // Measured after the count itself was read: with 100 bytes left and 12 a record, 8 records
    // pass (96) and 9 do not (108). The product is formed in 64 bits so that a huge count cannot
    // wrap round to a small one.
    return ReadBinInt(pDatei, nAnzahl) && nAnzahl >= 0 &&
           static_cast<unsigned long long>(nAnzahl) * nMindestBytes <=
               static_cast<unsigned long long>(BytesUebrig(pDatei));
}

CBinaerDatei::CBinaerDatei(const CString& strPfad, const char* pszModus)
    : m_pDatei(std::fopen(AfxResolvePath(strPfad), pszModus))
{
}

CBinaerDatei::~CBinaerDatei()
{
    if (m_pDatei)
        std::fclose(m_pDatei);
}

bool SchreibeBinaerDatei(const CString& strPfad, const std::function<bool(std::FILE*)>& schreibe)
{
    return WriteReplacing(strPfad,
                          [&](const CString& strNeu)
                          {
                              std::FILE* pDatei = std::fopen(AfxResolvePath(strNeu), "wb");
                              const bool bGeschrieben = pDatei && schreibe(pDatei);
                              // The file is closed even when schreibe failed, and the result of
                              // closing counts too, since buffered bytes may reach the disk only
                              // then.
                              const bool bGeschlossen = pDatei && std::fclose(pDatei) == 0;
                              // The callback returns nothing, so the exception is how it tells
                              // WriteReplacing that the new file must not take the old one's
                              // place.
                              if (!bGeschrieben || !bGeschlossen)
                                  AfxThrowFileException(CFileException::genericException, -1, strNeu);
                          });
}
