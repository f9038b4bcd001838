/*
 * Writes a text to a stream and reads it back, with two helpers that fix the byte order whatever
 * the machine's own. Read empties the object first and fills it only once the last byte has
 * arrived, so every early return leaves it empty. Read and Write both start with the base class's
 * part.
 */
#include "core/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{
constexpr std::uint32_t dwTextVersion = 1;
// The text is read in pieces of this size, so that a damaged length allocates no more than the
// stream really holds.
constexpr std::size_t nReadPiece = 64 * 1024;

void WriteLittleEndian(std::FILE* pFile, std::uint32_t dwValue)
{
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(dwValue), static_cast<unsigned char>(dwValue >> 8),
        static_cast<unsigned char>(dwValue >> 16), static_cast<unsigned char>(dwValue >> 24)};
    std::fwrite(bytes, 1, sizeof bytes, pFile);
}

bool ReadLittleEndian(std::FILE* pFile, std::uint32_t& rValue)
{
    unsigned char bytes[4];
    if (std::fread(bytes, 1, sizeof bytes, pFile) != sizeof bytes)
        return false;
    // The top byte is widened before its shift, since 0x80 or more shifted by 24 would not fit a
    // signed int.
    rValue = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    return true;
}
} // namespace

CText::CText(const char* pszText) : m_text(pszText ? pszText : "") {}

CText& CText::operator=(const char* pszText)
{
    m_text = pszText ? pszText : "";
    return *this;
}

void CText::Clear()
{
    m_text.clear();
}

int CText::Read(std::FILE* pFile)
{
    Clear();
    CBaseObj::Read(pFile);
    std::uint32_t dwVersion = 0;
    if (!ReadLittleEndian(pFile, dwVersion))
        return nReadShort;
    // Version 3 answers 2; version 1 never gets here, so 0 stays free for success.
    if (dwVersion != dwTextVersion)
        return static_cast<int>(dwVersion - 1);
    std::uint32_t dwLength = 0;
    if (!ReadLittleEndian(pFile, dwLength))
        return nReadShort;
    std::string text;
    while (text.size() < dwLength)
    {
        const std::size_t nOld = text.size();
        // A length of 150000 is read as 65536, 65536 and 18928 bytes.
        const std::size_t nPiece = std::min<std::size_t>(nReadPiece, dwLength - nOld);
        text.resize(nOld + nPiece);
        if (std::fread(text.data() + nOld, 1, nPiece, pFile) != nPiece)
            return nReadShort;
    }
    m_text = std::move(text);
    return 0;
}

void CText::Write(std::FILE* pFile)
{
    CBaseObj::Write(pFile);
    // Counts up to the first zero byte, so the stored length and the bytes written agree.
    const std::size_t nLength = std::strlen(m_text.c_str());
    WriteLittleEndian(pFile, dwTextVersion);
    WriteLittleEndian(pFile, static_cast<std::uint32_t>(nLength));
    std::fwrite(m_text.data(), 1, nLength, pFile);
}
